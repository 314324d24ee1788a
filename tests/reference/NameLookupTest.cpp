/*
 * Checks the name lookup from list file to finished page. loadList reads a file into lines,
 * readLine splits a line into spellings and meaning, and buildPage writes an HTML page with a
 * paragraph for each line that holds the wanted name. The other spellings on that line become
 * LOOKUP links, and lookupTarget turns such a link back into a name. Pages are compared as whole
 * strings where possible, so the helpers here rebuild the expected HTML exactly. The last test
 * applies the same reader to the lists beside the built program.
 */
#include "reference/NameLookup.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace NameLookup;

namespace {

// The two page heads differ in background colour and heading. They are compared character for
// character, so a change of the page's markup must be made here as well.
const QString kMaleStart =
    QStringLiteral("<HTML><HEAD><TITLE>Name Search Results</TITLE></HEAD>\n"
                   "<body bgcolor=\"#92C5EF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" "
                   "alink=\"#FF0000\">\n"
                   "<H1 align=\"center\">Boy's Name Lookup</h1>\n");
const QString kFemaleStart =
    QStringLiteral("<HTML><HEAD><TITLE>Name Search Results</TITLE></HEAD>\n"
                   "<body bgcolor=\"#D294ED\" text=\"#000000\" link=\"#0000FF\" vlink=\"#0000FF\" "
                   "alink=\"#FF0000\">\n"
                   "<H1 align=\"center\">Girls's Name Lookup</h1>\n");
const QString kEnd = QStringLiteral("</BODY>\n</HTML>\n");
const QString kSeparator = QStringLiteral("<HR Width=30% align=\"center\">");

// The lines cover the forms a list may hold: a single spelling, several joined by hyphens, an
// empty meaning, a meaning with a comma in it and a line that stops after its first field. Jim
// stands in two lines, once in the middle and once at the end.
const QStringList kBoys{
    QStringLiteral("\"Aaron\",\"High mountain\""),
    QStringLiteral("\"James-Jamie-Jim-Jimmy-Jack\",\"English form of Jacob meaning the "
                   "supplanter\""),
    QStringLiteral("\"Jimbo-Jim\",\"\""),
    QStringLiteral("\"Jimmy\",\"Pet form, of James\""),
    QStringLiteral("\"Kevin\","),
};

// Both places of %1 are filled by the one arg call. The name keeps its case in the address as well
// as in the visible text.
QString link(const QString& name) {
    return QStringLiteral("<A href=\"LOOKUP://%1\">%1</a><BR>").arg(name);
}

// Builds the paragraph expected for one matching line. The derivatives are the line's other
// spellings in list order, without the variant that was looked up.
QString entry(const QString& variant, const QString& meaning, const QStringList& derivatives) {
    QString links;
    for (const QString& d : derivatives)
        links += link(d);
    // The three texts go in through one arg call, so a percent sign inside one of them would not
    // be taken for a place to fill.
    return QStringLiteral("<P><B>Name</B> (<I>%1</I>) means %2\n<h3>Derivatives</h3><P>%3</P>")
               .arg(variant, meaning, links) +
           kSeparator + u'\n';
}

} // namespace

// In the James line Jim is the third of five spellings, so the other four become links. The
// Jimbo-Jim line has an empty meaning, which is shown as "Unknown?". The line for Jimmy adds
// nothing, because Jim is only the start of that spelling.
TEST(NameLookup, PageForJimShowsEachMatchingLineWithItsDerivatives) {
    const QString expected =
        kMaleStart +
        entry(QStringLiteral("Jim"), QStringLiteral("English form of Jacob meaning the supplanter"),
              {QStringLiteral("James"), QStringLiteral("Jamie"), QStringLiteral("Jimmy"),
               QStringLiteral("Jack")}) +
        entry(QStringLiteral("Jim"), QStringLiteral("Unknown?"), {QStringLiteral("Jimbo")}) + kEnd;
    EXPECT_EQ(buildPage(kBoys, QStringLiteral("Jim"), Gender::Male), expected);
    // Case of A to Z and surrounding blanks do not matter.
    EXPECT_EQ(buildPage(kBoys, QStringLiteral("  jim "), Gender::Male), expected);
}

// Kevin's line has no second field at all and is treated like one with an empty meaning. A name
// without a match still gives a complete page, with a heading in place of the paragraphs.
TEST(NameLookup, PageCases) {
    const struct {
        const char* name;
        QString body;
    } cases[] = {
        // A single spelling: the Derivatives heading with no links.
        {"Aaron", entry(QStringLiteral("Aaron"), QStringLiteral("High mountain"), {})},
        {"Kevin", entry(QStringLiteral("Kevin"), QStringLiteral("Unknown?"), {})},
        // A name found only inside a longer spelling adds nothing.
        {"Jam", QStringLiteral("<h3>No Name Matches Found</h3>\n")},
        {"Nobody", QStringLiteral("<h3>No Name Matches Found</h3>\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildPage(kBoys, QString::fromLatin1(c.name), Gender::Male),
                  kMaleStart + c.body + kEnd);
    }
    // The girls' list holds no Jim.
    const QStringList girls{QStringLiteral("\"Jemima-Mima\",\"Dove\"")};
    // The caller hands in the list, and the gender shows in the head of the page. The two have to
    // be chosen together.
    EXPECT_EQ(buildPage(girls, QStringLiteral("Jim"), Gender::Female),
              kFemaleStart + QStringLiteral("<h3>No Name Matches Found</h3>\n") + kEnd);
    // Each line that holds the name adds its own paragraph; a meaning ends at its first comma.
    const QString jimmy = buildPage(kBoys, QStringLiteral("Jimmy"), Gender::Male);
    // Jimmy is found twice: as the fourth spelling of the James line and as the single spelling of
    // its own line.
    EXPECT_EQ(jimmy.count(QStringLiteral("<B>Name</B> (<I>Jimmy</I>)")), 2);
    EXPECT_TRUE(jimmy.contains(QStringLiteral("(<I>Jimmy</I>) means Pet form\n")));
    EXPECT_TRUE(jimmy.contains(link(QStringLiteral("Jim"))));
}

// A blank name gives an empty string and not the page for "no matches", so a caller can tell that
// nothing was asked.
TEST(NameLookup, BlankNameGivesNoPage) {
    EXPECT_TRUE(buildPage(kBoys, QString(), Gender::Male).isEmpty());
    EXPECT_TRUE(buildPage(kBoys, QStringLiteral("  \t"), Gender::Male).isEmpty());
}

TEST(NameLookup, ReadsLinesAndLinks) {
    // The quotes go, the spellings are split at the hyphens, and the blanks around the meaning are
    // trimmed. variantsField keeps the spellings unsplit.
    const NameLine line = readLine(QStringLiteral("\"Abigail-Abi-Abbie\",\" Father rejoices \""));
    EXPECT_EQ(line.variantsField, QStringLiteral("Abigail-Abi-Abbie"));
    EXPECT_EQ(line.variants, QStringList({"Abigail", "Abi", "Abbie"}));
    EXPECT_EQ(line.meaning, QStringLiteral("Father rejoices"));
    EXPECT_EQ(firstName(QStringLiteral("\"Abigail-Abi\",\"x\"")), QStringLiteral("Abigail"));
    EXPECT_EQ(firstName(QStringLiteral("\"Acacia\",\"x\"")), QStringLiteral("Acacia"));

    EXPECT_EQ(lookupTarget(QStringLiteral("LOOKUP://James")), QStringLiteral("James"));
    // The scheme matches in either case, while the name keeps its own. An address with another
    // scheme, or a name with none, gives an empty result.
    EXPECT_EQ(lookupTarget(QStringLiteral("lookup://Jamie")), QStringLiteral("Jamie"));
    EXPECT_TRUE(lookupTarget(QStringLiteral("https://example.org/James")).isEmpty());
    EXPECT_TRUE(lookupTarget(QStringLiteral("James")).isEmpty());
}

TEST(NameLookup, DamagedListLoadsWithoutHarm) {
    const QString dir = TestEnvironment::freshDir();
    const QString path = dir + QStringLiteral("names.txt");
    // Three of these lines survive loading although they hold no usable name: the one with the
    // broken quote, the commas and the pair of empty fields. With the two lines added below that
    // makes the five counted later.
    QByteArray bytes = "\"Broken-Quote,\"never closed\r\n\r\n\n,,,,\n\"\",\"\"\n";
    // A spelling of 100000 letters and a meaning of 5000 characters check that the reader has no
    // short fixed limit. Jim at the end must still be found.
    bytes += "\"" + QByteArray(100000, 'J') + "-Jim\",\"" + QByteArray(5000, 'x') + "\"\n";
    bytes += "\"Jos\xc3\xa9-Jim\",\"Spanish \xe2\x80\x94 form\"\n";
    TestFiles::writeBytes(path, bytes);
    // A list in the Windows code page.
    const QString ansiPath = dir + QStringLiteral("ansi.txt");
    // The byte E9 followed by a hyphen is not valid UTF-8, so the loader has to read this file in
    // the code page, where E9 is an accented e.
    TestFiles::writeBytes(ansiPath, "\"Ren\xe9-Jim\",\"Reborn\"\r\n\"\xff\xfe\"");

    QStringList lines;
    QString error;
    ASSERT_TRUE(loadList(path, &lines, &error)) << error.toStdString();
    EXPECT_EQ(lines.size(), 5); // blank lines are dropped
    const QString page = buildPage(lines, QStringLiteral("Jim"), Gender::Male);
    // The two hits are the very long line and the UTF-8 line. The broken lines before them do not
    // stop the search.
    EXPECT_EQ(page.count(QStringLiteral("<B>Name</B> (<I>Jim</I>)")), 2);
    EXPECT_TRUE(page.contains(link(QString::fromUtf8("Jos\xc3\xa9"))));
    EXPECT_FALSE(buildPage(lines, QStringLiteral("\""), Gender::Male).isEmpty());

    // The same list variable is used again. A size of 2 and not 7 shows that loading replaces the
    // earlier lines.
    ASSERT_TRUE(loadList(ansiPath, &lines, &error));
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(buildPage(lines, QStringLiteral("Jim"), Gender::Male)
                    .contains(link(QString::fromUtf8("Ren\xc3\xa9"))));

    EXPECT_FALSE(loadList(dir + QStringLiteral("missing.txt"), &lines, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The shipped lists: enough entries, each of the form the reader expects, in order, with
// distinct first spellings and no comma inside a meaning (it would cut the meaning short).
TEST(NameLookup, ShippedListsAreCompleteAndWellFormed) {
    // Stricter than the reader, which accepts damaged lines: both fields must be quoted, spellings
    // consist of A to Z joined by single hyphens, and the meaning is not empty.
    const QRegularExpression form(QStringLiteral("^\"[A-Za-z]+(-[A-Za-z]+)*\",\"[^\",]+\"$"));
    const struct {
        const char* file;
        // A lower bound, so names can be added to a list without a change here.
        int minimum;
    } lists[] = {{"Names/Boys.txt", 645}, {"Names/Girls.txt", 740}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.file);
        QStringList lines;
        QString error;
        ASSERT_TRUE(
            loadList(QDir(TestEnvironment::buildBinDir()).filePath(QLatin1String(list.file)),
                     &lines, &error))
            << error.toStdString();
        EXPECT_GE(lines.size(), list.minimum);
        QStringList firsts;
        for (const QString& line : lines) {
            EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
            firsts.append(firstName(line));
        }
        QStringList sorted = firsts;
        // The order ignores case, while the check for duplicates below compares exactly.
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(firsts, sorted);
        // A set drops repeats, so it is as large as the list only when no first spelling occurs
        // twice.
        EXPECT_EQ(QSet<QString>(firsts.begin(), firsts.end()).size(), firsts.size());
    }
}
