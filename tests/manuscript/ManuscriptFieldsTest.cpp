/*
 * Exercises the reading and writing of a node's manuscript fields, first on single property files
 * and then through an open document. The file-level tests write fields, read them back and check
 * that everything else in the file is left as it was. The session-level tests store fields by node
 * id and ask which nodes are left out, which depends on the nodes above as well as on the node
 * itself. The last test saves the document and opens it in a second session, so what it compares
 * has been through the archive.
 */
#include "manuscript/ManuscriptFields.h"
#include "formats/ArticleProperties.h"
#include "formats/IniFile.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

using namespace ManuscriptFieldFiles;

namespace {

// Joins numbered words with spaces: longText(2) gives "wörd0 wörd1". The ö takes two bytes in
// UTF-8, so character and byte counts differ, and the numbers make a lost or swapped piece show up
// in a comparison.
QString longText(int words) {
    QStringList parts;
    for (int i = 0; i < words; ++i)
        parts.append(QStringLiteral("wörd%1").arg(i));
    return parts.join(u' ');
}

} // namespace

TEST(ManuscriptFields, RoundTripThroughThePropertyFile) {
    // Each case is hard to keep in a line-based file: outer spaces, a real line break beside a
    // typed backslash and n, blank lines inside a long text. In the last case the emoji is a
    // surrogate pair at UTF-16 units 127 and 128, so a long text cut between those two units would
    // not come back whole.
    const QList<ManuscriptFields> cases = {
        {},
        {false, QStringLiteral("First draft"), QStringLiteral("She leaves."),
         QStringLiteral("Ann")},
        {true, QStringLiteral(" spaced "), QStringLiteral("two\nlines \\n and a \\ sign"), {}},
        {true, {}, longText(200), {}}, // beyond one line
        {false, {}, longText(60) + QStringLiteral("\n\n") + longText(90), {}},
        {true, {}, QString(300, QChar(0x00E9)) + QStringLiteral("\U0001F600"), {}},
        {true, {}, QString(127, u'a') + QStringLiteral("\U0001F600") + QString(200, u'b'), {}},
    };
    const QString dir = TestEnvironment::freshDir();
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString path = dir + QString::number(i) + QStringLiteral(".ini");
        ASSERT_TRUE(write(path, cases.at(i)));
        EXPECT_EQ(read(path), cases.at(i)) << "case " << i;
        // Written again with another synopsis: nothing of the longer one is left over.
        ManuscriptFields shorter = cases.at(i);
        shorter.synopsis = QStringLiteral("short");
        ASSERT_TRUE(write(path, shorter));
        EXPECT_EQ(read(path), shorter) << "case " << i;
        // A short synopsis needs no section of its own, so the section a long one was stored in
        // has to be gone after the second write.
        EXPECT_FALSE(IniFile(path).sectionExists(kSynopsisSection)) << "case " << i;
    }
}

TEST(ManuscriptFields, TheRestOfThePropertyFileStaysAsItWas) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("7.ini");
    ArticleProperties properties;
    properties.title = QStringLiteral("Chapter One");
    properties.notes = {QStringLiteral("a note"), longText(80)};
    properties.fields = {{QStringLiteral("Mood"), QStringLiteral("grim")}};
    ASSERT_TRUE(PropertyFiles::writeArticle(path, properties));
    {
        IniFile ini(path);
        // A key the fields know nothing of, placed in their own section, shows that a write
        // changes single keys and does not replace the section.
        ini.writeString(QStringLiteral("Manuscript"), QStringLiteral("Other"), QStringLiteral("x"));
        ASSERT_TRUE(ini.close());
    }
    // Taken after the extra key is in, so the comparison below covers it too.
    const QByteArray before = fileBytes(path);
    // A file without the fields reads as an included node, and writing the defaults keeps it.
    EXPECT_EQ(read(path), ManuscriptFields{});
    ASSERT_TRUE(write(path, {}));
    EXPECT_EQ(fileBytes(path), before);

    ASSERT_TRUE(write(path, {false, QStringLiteral("Final"), longText(100), QStringLiteral("Bo")}));
    // Going from full fields back to the defaults must remove the status key and the long
    // synopsis, which the first write has just put there.
    ASSERT_TRUE(write(path, {}));
    const ArticleProperties after = PropertyFiles::readArticle(path, {});
    EXPECT_EQ(after.title, properties.title);
    // Compared as joined text, so the test does not depend on how the long note is divided into
    // entries when read back.
    EXPECT_EQ(after.notes.join(u' '), properties.notes.join(u' '));
    EXPECT_EQ(after.fields, properties.fields);
    const IniFile ini(path);
    EXPECT_EQ(ini.readString(QStringLiteral("Manuscript"), QStringLiteral("Other"), {}), "x");
    EXPECT_EQ(ini.readString(kSection, kIncludeKey, {}), "1"); // once written, stays explicit
    EXPECT_FALSE(ini.valueExists(kSection, kStatusKey));
    EXPECT_FALSE(ini.sectionExists(kSynopsisSection));
    // A missing file stays missing when there is nothing to say.
    const QString none = TestEnvironment::freshDir() + QStringLiteral("9.ini");
    ASSERT_TRUE(write(none, {}));
    EXPECT_FALSE(QFile::exists(none));
}

TEST(ManuscriptFields, IncludeReadsTheWaysAWriterMayHaveTypedIt) {
    // Of these values the ones that read as zero leave the node out, with a leading space or in
    // hexadecimal too. Empty text and a word such as "yes" keep it in, so an unclear value does
    // not drop text from the manuscript.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false},  {" 0", false},
                                                  {"", true},  {"yes", true}, {"0x0", false}};
    const QString dir = TestEnvironment::freshDir();
    for (const auto& [value, included] : cases) {
        const QString path = dir + QStringLiteral("n.ini");
        // The bytes are written directly, with section and key in lower case, so the names must be
        // found whatever their case. Each round replaces the same file.
        ASSERT_TRUE(putFile(path, QByteArray("[manuscript]\r\ninclude=") + value + "\r\n"));
        EXPECT_EQ(read(path).include, included) << value;
    }
}

TEST(ManuscriptFields, ANodeLeftOutLeavesOutItsBranch) {
    OpenDocumentFixture d;
    NodeTreeModel& tree = d.session.tree();
    QStandardItem* book = tree.item(0);
    QStandardItem* notes = tree.addNode(book, QStringLiteral("Notes"), 1);
    QStandardItem* deep =
        tree.addNode(tree.addNode(notes, QStringLiteral("Cast"), 2), QStringLiteral("Ann"), 3);
    QStandardItem* chapter = tree.addNode(book, QStringLiteral("Chapter"), 4);
    ASSERT_TRUE(writeNode(d.session, 1, {false, {}, {}, {}}));
    // The node between, id 2, gets no fields at all; it is left out only because of Notes above
    // it.
    ASSERT_TRUE(writeNode(d.session, 3, {true, QStringLiteral("Final"), {}, {}}));
    EXPECT_TRUE(isIncluded(d.session, book));
    EXPECT_FALSE(isIncluded(d.session, notes));
    EXPECT_FALSE(isIncluded(d.session, deep)); // its own Include=1 does not bring it back
    EXPECT_TRUE(isIncluded(d.session, chapter));
    EXPECT_EQ(leftOutNodes(d.session), (QSet<int>{1, 2, 3}));
    // Id 0 is the book at the top, so leaving it out takes the chapter along although nothing was
    // written for the chapter itself.
    ASSERT_TRUE(writeNode(d.session, 0, {false, {}, {}, {}}));
    EXPECT_FALSE(isIncluded(d.session, chapter));
    EXPECT_EQ(leftOutNodes(d.session), (QSet<int>{0, 1, 2, 3, 4}));
}

TEST(ManuscriptFields, TheStatusListIsTheDocumentsAndSurvivesASave) {
    OpenDocumentFixture d;
    EXPECT_EQ(documentStatuses(d.session),
              (QStringList{"To do", "First draft", "Revised", "Final"}));
    const QStringList mine = {QStringLiteral("Idea"), QStringLiteral("Written"), QString()};
    ASSERT_TRUE(setDocumentStatuses(d.session, mine));
    // Goes from three entries to two, so nothing of the longer list may remain.
    ASSERT_TRUE(setDocumentStatuses(d.session, mine.mid(0, 2)));
    EXPECT_EQ(documentStatuses(d.session), mine.mid(0, 2));
    // An empty list is the writer's choice too, not the defaults.
    ASSERT_TRUE(setDocumentStatuses(d.session, {}));
    EXPECT_EQ(documentStatuses(d.session), QStringList());
    ASSERT_TRUE(setDocumentStatuses(d.session, mine.mid(0, 2)));

    NodeTreeModel& tree = d.session.tree();
    tree.addNode(tree.item(0), QStringLiteral("Chapter"), 1);
    const ManuscriptFields fields{false, QStringLiteral("Written"), longText(120),
                                  QStringLiteral("Ann")};
    ASSERT_TRUE(writeNode(d.session, 1, fields));
    const QString path = TestEnvironment::freshDir() + QStringLiteral("book.bnl");
    ASSERT_TRUE(d.file.SaveDocument(path));

    // A second fixture has a session of its own; the values compared below can only come from the
    // saved file.
    OpenDocumentFixture again;
    ASSERT_TRUE(again.file.OpenDocument(path));
    EXPECT_EQ(readNode(again.session, 1), fields);
    EXPECT_EQ(documentStatuses(again.session), mine.mid(0, 2));
}
