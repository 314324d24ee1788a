/*
 * Checks a text search over node titles and pages, and the replacing built on it, against small
 * RTF pages whose match positions are known. The fixture writes page files into the session's
 * workspace and holds the index through which searches read them. A match names its node, a line
 * (0 for the title, 1 and up in the page) and a column from 0. That place is then turned into a
 * position in the editor's document, or handed on for replacing. Later tests count file reads to
 * show when the index uses what it already holds.
 */
#include "manuscript/DocumentSearch.h"
#include "manuscript/PageTextIndex.h"

#include "document/StructureHistory.h"
#include "formats/RtfFile.h"

#include "../document/DocumentTestSupport.h"
#include "TestEnvironment.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using DocumentSearch::Match;
using DocumentSearch::Options;

// Root (0) with "Chapter One" (1), "Cast" (2) holding "Jon" (3), and "Ünïcode" (4).
// Node 1 has a "Jon" split over a bold and an italic run, node 3 a "Jon" in hidden text.
struct SearchFixture : OpenDocumentFixture {
    // Built from the base class's session before the constructor body below writes any page, so
    // the index starts with nothing read.
    PageTextIndex index{session};

    SearchFixture() {
        // Node 2 gets no page file, which is why a search of the whole tree reads three files and
        // not four. Matches come in tree order, title before page: 1, then 3 inside 2, then 4.
        QStandardItem* root = session.tree().item(0);
        session.tree().addNode(root, QStringLiteral("Chapter One"), 1);
        QStandardItem* cast = session.tree().addNode(root, QStringLiteral("Cast"), 2);
        session.tree().addNode(cast, QStringLiteral("Jon"), 3);
        session.tree().addNode(root, QStringLiteral("Ünïcode"), 4);
        writePage(1, "{\\rtf1\\ansi Jon met John.\\par {\\b Jo}{\\i n} left Jonathan.}");
        writePage(3, "{\\rtf1\\ansi Note: {\\v hidden Jon note}}");
        writePage(4, "{\\rtf1\\ansi Stra\\'dfe \\u252?ber jon.}");
    }

    // Writes straight to the workspace file without telling the index, so a test that calls this
    // after a search also checks that the index sees the change.
    void writePage(int id, const QByteArray& rtf) {
        putFile(session.nodeFilePath(id, QStringLiteral(".rtf")), rtf);
    }

    QList<Match> find(const Options& options) {
        QList<Match> matches;
        QString error;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed search is reported here and the test goes on with whatever
        // list it has.
        EXPECT_TRUE(DocumentSearch::search(session, index, options, &matches, &error))
            << error.toStdString();
        return matches;
    }
};

struct Place {
    int node;
    int line;
    int column;
    // EXPECT_EQ on lists of places needs this comparison; being defaulted, it leaves the struct an
    // aggregate, so the tables can write {1, 2, 9}.
    bool operator==(const Place&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Place.
// Without it a failure would print raw bytes.
void PrintTo(const Place& p, std::ostream* os) {
    *os << "{node " << p.node << ", line " << p.line << ", column " << p.column << "}";
}

QList<Place> placesOf(const QList<Match>& matches) {
    QList<Place> places;
    for (const Match& m : matches)
        places.append({m.nodeId, m.line, m.column});
    return places;
}

// The pattern is taken as UTF-8 so that cases such as "ÜBER" arrive intact. The defaults give a
// plain search in any case over the whole document.
Options optionsFor(const char* pattern, bool regex = false, bool caseSensitive = false,
                   bool wholeWord = false, int branch = DocumentSearch::kWholeDocument) {
    Options options;
    options.pattern = QString::fromUtf8(pattern);
    options.regularExpression = regex;
    options.caseSensitive = caseSensitive;
    options.wholeWord = wholeWord;
    options.branchNodeId = branch;
    return options;
}

} // namespace

TEST(DocumentSearch, FindsEachMatchInTitlesAndPagesByNodeAndPlace) {
    SearchFixture d;
    struct Case {
        const char* what;
        Options options;
        QList<Place> expected;
    };
    // In page 1 the second line is "Jon left Jonathan.", so "jon" matches at columns 0 and 9, and
    // asking for whole words drops the 9. The pattern "John\.\s+Jon" would match over the break
    // between the two lines if the page were searched as one string. No text here holds an "x", so
    // "x*" can only match emptily and must give nothing. A branch includes its own node: branch 4
    // yields its title and its page.
    const QList<Case> cases = {
        {"text, any case, across runs and in hidden text",
         optionsFor("jon"),
         {{1, 1, 0}, {1, 2, 0}, {1, 2, 9}, {3, 0, 0}, {3, 1, 13}, {4, 1, 12}}},
        {"whole word",
         optionsFor("jon", false, false, true),
         {{1, 1, 0}, {1, 2, 0}, {3, 0, 0}, {3, 1, 13}, {4, 1, 12}}},
        {"case-sensitive", optionsFor("jon", false, true), {{4, 1, 12}}},
        {"non-ASCII in any case", optionsFor("ÜBER"), {{4, 1, 7}}},
        {"regular expression",
         optionsFor("Jo(h)?n\\b", true),
         {{1, 1, 0}, {1, 1, 8}, {1, 2, 0}, {3, 0, 0}, {3, 1, 13}, {4, 1, 12}}},
        {"regular expression, case and whole word",
         optionsFor("J\\w+", true, true, true),
         {{1, 1, 0}, {1, 1, 8}, {1, 2, 0}, {1, 2, 9}, {3, 0, 0}, {3, 1, 13}}},
        {"a match never spans a line end", optionsFor("John\\.\\s+Jon", true), {}},
        {"an empty match is none", optionsFor("x*", true), {}},
        {"one branch only", optionsFor("jon", false, false, false, 2), {{3, 0, 0}, {3, 1, 13}}},
        {"a leaf as branch", optionsFor("o", false, false, false, 4), {{4, 0, 4}, {4, 1, 13}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placesOf(d.find(c.options)), c.expected) << c.what;
}

TEST(DocumentSearch, MatchesCarryTitleLengthAndTheirLine) {
    SearchFixture d;
    const QList<Match> matches = d.find(optionsFor("jonathan"));
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].title, QStringLiteral("Chapter One"));
    EXPECT_EQ(matches[0].length, 8);
    EXPECT_EQ(matches[0].lineText, QStringLiteral("Jon left Jonathan."));
    // For a match in the title, the line text is the title itself.
    const QList<Match> inTitle = d.find(optionsFor("ïco"));
    ASSERT_EQ(inTitle.size(), 1);
    EXPECT_EQ(inTitle[0].lineText, QStringLiteral("Ünïcode"));
}

TEST(DocumentSearch, RefusesWhatCannotBeSearched) {
    SearchFixture d;
    struct Case {
        Options options;
        const char* reason;
    };
    const QList<Case> cases = {
        {optionsFor(""), "nothing to search"},
        {optionsFor("(unclosed", true), "not valid"},
        {optionsFor("jon", false, false, false, 99), "no node 99"},
    };
    for (const Case& c : cases) {
        // The list starts with one entry so that a refused search which cleared or filled it would
        // show.
        QList<Match> matches{Match{}};
        QString error;
        EXPECT_FALSE(DocumentSearch::search(d.session, d.index, c.options, &matches, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_EQ(matches.size(), 1) << "the result list is left alone";
    }
}

TEST(DocumentSearch, AMatchLeadsToItsNodeAndItsTextInThePage) {
    SearchFixture d;
    const QList<Match> matches = d.find(optionsFor("jonathan"));
    ASSERT_EQ(matches.size(), 1);
    // The page has to be in the editor before its position is worked out, since textPage() is the
    // document of the current node.
    ASSERT_TRUE(d.pages.SelectNodeById(matches[0].nodeId));
    EXPECT_EQ(d.session.currentNodeId(), 1);
    QTextDocument& page = d.session.textPage();
    const int start = DocumentSearch::pagePosition(page, matches[0].line, matches[0].column);
    QTextCursor cursor(&page);
    cursor.setPosition(start);
    cursor.setPosition(start + matches[0].length, QTextCursor::KeepAnchor);
    EXPECT_EQ(cursor.selectedText(), QStringLiteral("Jonathan"));
}

TEST(DocumentSearch, PagePositionsFollowLineBreaksAndSkipPictures) {
    QTextDocument page;
    QTextCursor cursor(&page);
    cursor.insertText(QStringLiteral("ab"));
    cursor.insertImage(QImage(2, 2, QImage::Format_RGB32));
    // The picture takes position 2 in the document but no column in the plain text, so "c" is at
    // column 2 and position 3, and "d" at column 3 and position 4. The line separator ends a plain
    // line though the block goes on.
    cursor.insertText(QStringLiteral("cd") + QChar(QChar::LineSeparator) + QStringLiteral("ef"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("gh"));
    // Plain lines: "abcd", "ef", "gh".
    struct Case {
        int line, column, position;
    };
    const QList<Case> cases = {{1, 0, 0}, {1, 2, 2},  {1, 3, 4},  {1, 4, 5},  {2, 0, 6},
                               {2, 2, 8}, {3, 1, 10}, {3, 2, 11}, {1, 5, -1}, {4, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(DocumentSearch::pagePosition(page, c.line, c.column), c.position)
            << c.line << ":" << c.column;
}

TEST(DocumentSearch, TheIndexReadsAPageOnceAndAgainWhenItChanged) {
    SearchFixture d;
    d.find(optionsFor("jon"));
    const int firstRead = d.index.filesRead();
    EXPECT_EQ(firstRead, 3);
    d.find(optionsFor("jon"));
    EXPECT_EQ(d.index.filesRead(), firstRead) << "unchanged pages come from the index";

    // The page in the editor counts as it is now, and is read again once it was left.
    ASSERT_TRUE(d.pages.SelectNodeById(4));
    d.session.textPage().setPlainText(QStringLiteral("Maria and Mara"));
    EXPECT_EQ(placesOf(d.find(optionsFor("mara"))), (QList<Place>{{4, 1, 10}}));
    // Selecting another node stores page 4, so the same match must now come from its file instead
    // of the editor.
    ASSERT_TRUE(d.pages.SelectNodeById(1));
    EXPECT_EQ(placesOf(d.find(optionsFor("mara"))), (QList<Place>{{4, 1, 10}}));

    // There is no call to invalidate() here: the search has to find out by itself that the file
    // changed.
    d.writePage(3, "{\\rtf1\\ansi Mara again, a longer page}");
    EXPECT_EQ(placesOf(d.find(optionsFor("mara"))), (QList<Place>{{3, 1, 0}, {4, 1, 10}}))
        << "a page file written meanwhile is read again";
}

TEST(DocumentSearch, ReplacingKeepsTheFormatAndIsOneUndoStep) {
    QTextDocument page;
    QTextCursor cursor(&page);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Jo"), bold);
    // The "n" is plain while "Jo" is bold, so the first match covers two formats.
    cursor.insertText(QStringLiteral("n and Jon, Ørjan"), QTextCharFormat());
    const QString before = page.toPlainText();
    DocumentSearch::Matcher matcher;
    ASSERT_TRUE(matcher.compile(optionsFor("jon", false, false, true)));
    QList<Match> matches;
    for (const auto& [start, length] : matcher.findAll(RtfFile::plainTextOf(page)))
        matches.append({0, QString(), 1, int(start), int(length), QString()});
    ASSERT_EQ(matches.size(), 2);

    // Both matches were located before any change, and the new text is one character longer.
    // Replacing the first must not make the second miss its place.
    EXPECT_EQ(DocumentSearch::replaceInPage(page, matches, QStringLiteral("Jóan")), 2);
    EXPECT_EQ(page.toPlainText(), QStringLiteral("Jóan and Jóan, Ørjan"));
    QTextCursor first(&page);
    // charFormat() tells the format of the character before the cursor, so this looks at the
    // second character of the replacement.
    first.setPosition(2);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold) << "the first character's format";
    page.undo();
    EXPECT_EQ(page.toPlainText(), before);
}

TEST(DocumentSearch, ReplaceAllChangesEveryPageAndTellsWhatWasThereBefore) {
    SearchFixture d;
    ASSERT_TRUE(d.pages.SelectNodeById(4));
    // Cleared after the setup, so that the check for a modified session below does not pass on a
    // flag left from it.
    d.session.setModified(false);
    const QList<Match> matches = d.find(optionsFor("jon", false, false, true));
    QStringList before;
    const DocumentSearch::Replaced replaced = DocumentSearch::replaceAll(
        d.session, d.index, matches, QStringLiteral("Jóan"),
        [&](int id, const QTextDocument& page) {
            // Called with the page as it was before its matches are replaced, once for a page and
            // not for each match: page 1 has two matches but one entry.
            before.append(QString::number(id) + u':' + page.toPlainText());
        });
    EXPECT_EQ(replaced.inPages, 4);
    EXPECT_EQ(replaced.inTitles, 1);
    EXPECT_EQ(before, (QStringList{QStringLiteral("1:Jon met John.\nJon left Jonathan."),
                                   QStringLiteral("3:Note: hidden Jon note"),
                                   QStringLiteral("4:Straße über jon.")}));
    EXPECT_TRUE(d.session.isModified());
    // The index joins lines with \r\n, while toPlainText() above uses \n. No invalidate() is
    // needed after replaceAll().
    EXPECT_EQ(d.index.pageText(1), QStringLiteral("Jóan met John.\r\nJóan left Jonathan."));
    EXPECT_EQ(d.index.pageText(3), QStringLiteral("Note: hidden Jóan note"));
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("Straße über Jóan."));
    EXPECT_EQ(NodeTreeModel::caption(d.session.tree().findById(3)), QStringLiteral("Jóan"));
    EXPECT_TRUE(d.find(optionsFor("jon", false, false, true)).isEmpty())
        << "titles are replaced with the pages";
}

// Titles and pages come back together in one undo, and come again in one redo.
TEST(DocumentSearch, ReplaceAllIsOneUndoStepWithTheTitles) {
    SearchFixture d;
    ASSERT_TRUE(d.pages.SelectNodeById(4));
    const QList<Match> matches = d.find(optionsFor("jon", false, false, true));
    ASSERT_EQ(matches.size(), 5);
    const int stepsBefore = d.session.history().index();
    DocumentSearch::replaceAll(d.session, d.index, matches, QStringLiteral("Joan"), {});
    EXPECT_EQ(d.session.history().index(), stepsBefore + 1);
    EXPECT_EQ(d.session.history().undoText(), QStringLiteral("Replace All"));

    QString error;
    ASSERT_TRUE(d.session.history().undo(&error)) << error.toStdString();
    // Undo puts back pages 1 and 3 outside the editor, so the index is told to drop them before
    // the next search. Page 4 is in the editor, whose text is used as it stands.
    d.index.invalidate(1);
    d.index.invalidate(3);
    EXPECT_EQ(placesOf(d.find(optionsFor("jon", false, false, true))), placesOf(matches));
    EXPECT_EQ(NodeTreeModel::caption(d.session.tree().findById(3)), QStringLiteral("Jon"));
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("Straße über jon."));

    ASSERT_TRUE(d.session.history().redo(&error)) << error.toStdString();
    d.index.invalidate(1);
    d.index.invalidate(3);
    EXPECT_TRUE(d.find(optionsFor("jon", false, false, true)).isEmpty());
    EXPECT_EQ(d.session.textPage().toPlainText(), QStringLiteral("Straße über Joan."));
}

TEST(DocumentSearch, ATitleIsReplacedAtEachOfItsMatches) {
    const QList<Match> matches{{7, QStringLiteral("Jon and jon"), 0, 0, 3, {}},
                               {7, QStringLiteral("Jon and jon"), 0, 8, 3, {}},
                               {8, QStringLiteral("Jon"), 0, 0, 3, {}},
                               {7, QString(), 1, 0, 3, {}}};
    EXPECT_EQ(DocumentSearch::replacedTitle(QStringLiteral("Jon and jon"), 7, matches,
                                            QStringLiteral("Joanna")),
              QStringLiteral("Joanna and Joanna"));
}

// A search reads the pages of many nodes together (on several threads): the texts, matches and
// word counts are those a reading page by page gives, and nothing is read twice.
TEST(DocumentSearch, PagesReadTogetherGiveWhatReadingOneByOneGives) {
    SearchFixture d;
    QStandardItem* root = d.session.tree().item(0);
    const Options jon = optionsFor("jon", false, false, true);
    QList<int> ids{1, 2, 3, 4};
    int expected = int(d.find(jon).size()); // the fixture's own
    for (int id = 10; id < 310; ++id) {
        d.session.tree().addNode(root, QStringLiteral("Scene %1").arg(id), id);
        ids.append(id);
        QByteArray page = "{\\rtf1\\ansi Page " + QByteArray::number(id) + " of Jon";
        if (id % 3 == 0)
            page += "\\par {\\b Jo}n again, and jon";
        d.writePage(id, page + "}");
        // Pages whose id divides by 3 hold "Jon" three times, one of them split over a bold run
        // and one in lower case. That is 100 pages with 3 and 200 with 1, so 500 on top of the
        // fixture's 5.
        expected += id % 3 == 0 ? 3 : 1;
    }
    // The search above already read the fixture's three pages. Emptying the index makes the next
    // one read them too: 300 + 3 = 303 files.
    d.index.clear();
    const int before = d.index.filesRead();
    EXPECT_EQ(d.find(jon).size(), expected);
    const int read = d.index.filesRead();
    EXPECT_EQ(read - before, 303);

    PageTextIndex oneByOne(d.session);
    for (const int id : std::as_const(ids))
        EXPECT_EQ(d.index.pageText(id), oneByOne.pageText(id)) << id;
    EXPECT_EQ(d.index.documentWords(), oneByOne.documentWords());
    EXPECT_EQ(d.index.filesRead(), read) << "the pages read for the search are not read again";

    d.writePage(42, "{\\rtf1\\ansi Jon, Jon, Jon}");
    // The texts come back in the order of the ids asked for, with an entry for node 2 as well,
    // which has no page file.
    const QList<QString> texts = d.index.pageTexts(ids);
    EXPECT_EQ(d.index.filesRead(), read + 1) << "only the page changed is read again";
    ASSERT_EQ(texts.size(), ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(texts.at(i), oneByOne.pageText(ids.at(i))) << ids.at(i);
    // This index gave its total before page 42 was rewritten, so the page is dropped to have its
    // new words counted.
    oneByOne.invalidate(42);
    EXPECT_EQ(d.index.documentWords(), oneByOne.documentWords());
}

// Just after opening, the pages whose files are as the document file holds them are read from
// the document file; a page written since, or every page once another program replaced the
// document file, from its file: the texts are the workspace's in every case.
TEST(DocumentSearch, PagesOfADocumentJustOpenedReadAsTheirFilesHoldThem) {
    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    const QString other = TestEnvironment::freshDir() + QStringLiteral("other.bnl");
    for (const QString& document : {path, other}) {
        OpenDocumentFixture d;
        for (int id = 1; id <= 40; ++id) {
            d.session.tree().addNode(d.session.tree().item(0), QStringLiteral("Scene %1").arg(id),
                                     id);
            // The names have three letters and id + 100 has three digits, so all pages of both
            // documents have the same size and size alone cannot tell one from another.
            const QByteArray who = document == path ? "Jon" : "Ann";
            putFile(d.session.nodeFilePath(id, QStringLiteral(".rtf")),
                    "{\\rtf1\\ansi " + who + " in scene " + QByteArray::number(id + 100) + ".}");
        }
        ASSERT_TRUE(d.file.SaveDocument(document));
        ASSERT_TRUE(ageMembers(document, 946684800));
    }
    const auto expected = [](int id, const char* who) {
        return QStringLiteral("%1 in scene %2.").arg(QLatin1String(who)).arg(id + 100);
    };
    SearchFixture d;
    ASSERT_TRUE(d.file.OpenDocument(path));
    QList<int> ids;
    for (int id = 1; id <= 40; ++id)
        ids.append(id);
    d.writePage(7, "{\\rtf1\\ansi Bob in scene 107.}"); // same size, written since
    QList<QString> texts = d.index.pageTexts(ids);
    ASSERT_EQ(texts.size(), 40);
    EXPECT_EQ(texts.at(0), expected(1, "Jon"));
    EXPECT_EQ(texts.at(6), expected(7, "Bob"));
    EXPECT_EQ(texts.at(39), expected(40, "Jon"));
    // All 40 pages but page 7, which now says "Bob". Opening the document also replaced the
    // fixture's own nodes, whose "Jon" would add to this.
    EXPECT_EQ(d.find(optionsFor("Jon", false, true)).size(), 39);

    // QFile::copy() does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(other, path));
    // Without this the texts already held could answer, and the replaced document file would not
    // be put to the test.
    d.index.clear();
    texts = d.index.pageTexts(ids);
    EXPECT_EQ(texts.at(0), expected(1, "Jon"));
    EXPECT_EQ(texts.at(6), expected(7, "Bob"));
    EXPECT_EQ(d.find(optionsFor("Ann", false, true)).size(), 0);
}
