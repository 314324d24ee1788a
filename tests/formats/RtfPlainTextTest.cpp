// The plain-text reading of a page (no document built) gives byte for byte the text that reading
// the page into a document and taking RtfFile::plainTextOf() gives.
#include "formats/RtfFile.h"
#include "formats/RtfReader.h"

#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <random>

namespace {

// The reference side of the comparisons. The result of read() is not checked here; the text is
// taken from whatever the document holds afterwards.
QString documentText(const QByteArray& rtf) {
    QTextDocument document;
    RtfReader::read(rtf, document);
    return RtfFile::plainTextOf(document);
}

// The side under test. A page that readPlainText() refuses fails here, even when both texts happen
// to be empty.
QString plainText(const QByteArray& rtf) {
    QString text;
    EXPECT_TRUE(RtfReader::readPlainText(rtf, text));
    return text;
}

// Every RTF file under `dir` (any name: the fuzz corpora have none), read both ways.
int compareFolder(const QString& dir) {
    int compared = 0;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Files that cannot be opened are skipped without a failure and not counted, so they only
        // show in the minimum the caller expects.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Keeps other files away from plainText(), which fails the test when its input is refused.
        if (!RtfReader::looksLikeRtf(bytes))
            continue;
        EXPECT_EQ(plainText(bytes), documentText(bytes)) << path.toStdString();
        ++compared;
    }
    return compared;
}

TEST(RtfPlainText, EveryFixtureReadsAsItsDocumentText) {
    // The minimums catch a wrong or emptied folder, for which compareFolder() would return 0
    // without a failure. Adding fixtures needs no change here; removing some may.
    EXPECT_GE(compareFolder(TestEnvironment::fixture(QString())), 30);
    EXPECT_GE(compareFolder(TestEnvironment::sharedFixture(QStringLiteral("rtf"))), 12);
}

TEST(RtfPlainText, PagesWithTablesAndBreaksReadAsTheirDocumentText) {
    // Binds \ls1 to list 7 so that the bodies can use it. The outer group is left open; the
    // closing brace is added after the body.
    const QByteArray head =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
        "{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
        "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}";
    // The trailing space ends the control word \row, so text placed right after ROW is not taken
    // as part of it.
    const QByteArray row = "\\trowd\\cellx1000\\cellx2000\\intbl a\\cell\\intbl b\\cell\\row ";
    const char* const bodies[] = {
        "", // an empty page
        "plain\\par two",
        "\\trowd\\cellx1000\\intbl first\\cell\\row\\pard after\\par",
        "before\\par\\trowd\\cellx1000\\intbl x\\cell\\row\\pard\\par",
        "before\\par\\par ROW",
        "ROW ROW",
        "ROW\\pard\\par ROW",
        "ROW\\pard mid ROW\\pard end",
        "text \\intbl into a table\\cell\\row\\pard out",
        "{\\pict\\pngblip 89504e470d0a1a0a}\\par ROW",
        "\\par{\\pict\\pngblip 00}ROW",
        "\\intbl\\cell\\cell\\row\\row\\intbl\\cell\\row\\pard",
        "\\trowd\\cellx100 \\intbl one\\par two\\line three\\cell\\row\\pard",
        "break\\u64976?inside\\u64977?and\\u8232?line\\u8233?para",
        "\\intbl c\\u64976?d\\cell\\row\\pard",
        "\\ls1 item one\\par item two\\par\\pard ROW\\ls1 more\\par",
        "\\v hidden\\v0 shown\\page next\\par{\\field{\\*\\fldinst HYPERLINK \"http://x\"}"
        "{\\fldrslt link}}\\par\\'e9\\u8364?\\tab end",
        "\\pard\\intbl a\\cell b\\cell c\\cell d\\cell e\\cell f\\cell g\\cell\\row\\pard z"};
    for (const char* body : bodies) {
        QByteArray rtf = head + QByteArray(body) + "}";
        // Runs over the whole page, so the head must not contain an upper-case ROW itself.
        rtf.replace("ROW", row);
        EXPECT_EQ(plainText(rtf), documentText(rtf)) << body;
    }
    // More cells in a row than a table may have columns join the last one.
    QByteArray wide = head + "\\intbl ";
    // The cells hold the numbers 0 to 69, so a lost or misplaced one shows in the text.
    for (int c = 0; c < 70; ++c)
        wide += QByteArray::number(c) + "\\cell ";
    wide += "\\row\\pard}";
    EXPECT_EQ(plainText(wide), documentText(wide));
}

// Pages made at random from the pieces tables, paragraphs, pictures and lists are made of.
TEST(RtfPlainText, RandomPagesReadAsTheirDocumentText) {
    // The pieces start with a backslash, a brace or a space, so none of them can lengthen the
    // control word before it, whatever the order.
    const char* const pieces[] = {"\\trowd",
                                  "\\cellx1500",
                                  "\\intbl",
                                  "\\cell",
                                  "\\row",
                                  "\\par",
                                  "\\pard",
                                  " word",
                                  "{",
                                  "}",
                                  "\\line",
                                  "\\u64976?",
                                  "\\u8232?",
                                  "{\\pict\\pngblip 89504e47}",
                                  "\\page",
                                  "\\v hid\\v0",
                                  "\\b bold\\b0",
                                  "\\ls1",
                                  "\\tab",
                                  "\\'e9",
                                  "\\u1055?",
                                  "{\\*\\fldinst X}",
                                  "{\\fldrslt r}",
                                  "\\plain",
                                  "\\sect",
                                  "\\nestcell",
                                  "\\lastrow",
                                  "\\pntext 1.",
                                  "\\pn\\pnlvlbody",
                                  " ",
                                  "\\~"};
    // The fixed seed repeats the same pages on each run. Another standard library may draw other
    // numbers from the distributions, so the RTF printed on failure is the dependable way to
    // reproduce a page.
    std::mt19937 random(37);
    // Both bounds are inclusive, hence the size less one.
    std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
    std::uniform_int_distribution<int> length(1, 60);
    for (int page = 0; page < 400; ++page) {
        QByteArray rtf = "{\\rtf1\\ansi{\\*\\listtable{\\list{\\listlevel\\levelnfc0"
                         "{\\leveltext\\'02\\'00.;}}\\listid7}}"
                         "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}";
        const int n = length(random);
        // Braces are drawn like the other pieces, so groups may close too early or stay open; the
        // two readings have to agree on such pages as well.
        for (int i = 0; i < n; ++i)
            rtf += pieces[piece(random)];
        rtf += "}";
        ASSERT_EQ(plainText(rtf), documentText(rtf)) << rtf.constData();
    }
}

TEST(RtfPlainText, LongTableReadsAsItsDocumentText) {
    QByteArray rtf = "{\\rtf1\\ansi Before.\\par\n";
    for (int r = 0; r < 3000; ++r)
        rtf += "\\trowd\\cellx2000\\cellx4500\\intbl Row " + QByteArray::number(r) +
               "\\cell\\intbl\\i x\\i0\\cell\\row\n";
    rtf += "\\pard After.\\par}";
    const QString text = plainText(rtf);
    EXPECT_EQ(text, documentText(rtf));
    // Pins the real text, because the comparison above would also hold if both readings were wrong
    // in the same way. Cells end in a line break, and no blank line comes between the table and
    // the paragraph after it.
    EXPECT_TRUE(text.contains(QLatin1String("\r\nRow 2999\r\nx\r\nAfter.")));
}

TEST(RtfPlainText, NotRtfIsRefusedAndFilesLoadAsTheirDocumentText) {
    // Starts with text in it to show that a refused read empties the output.
    QString text = QStringLiteral("stale");
    QString error;
    EXPECT_FALSE(RtfReader::readPlainText("just text", text, &error));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(error.isEmpty());

    const QString dir = TestEnvironment::freshDir();
    const QString plainFile = dir + QStringLiteral("/plain.txt");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Mixes LF, CR LF and a lone CR with the Unicode separators, U+FDD0 and U+FFFC, the character
    // that stands for an embedded object in a QTextDocument.
    file.write(QStringLiteral(u"line one\nline two\r\nthree\rfour\u2028five\u2029six\ufdd0seven"
                              u"\ufffc\teight\r\n")
                   .toUtf8());
    // Closing flushes the buffered bytes, which the loads below read from disk.
    file.close();
    QTextDocument document;
    ASSERT_TRUE(RtfFile::load(plainFile, document));
    ASSERT_TRUE(RtfFile::loadPlainText(plainFile, text));
    EXPECT_EQ(text, RtfFile::plainTextOf(document));

    const QString rtfFile = TestEnvironment::fixture(QStringLiteral("rtf/abiword-table.rtf"));
    // The document and `text` still hold plain.txt, so leftovers in just one of them would show as
    // a difference.
    ASSERT_TRUE(RtfFile::load(rtfFile, document));
    ASSERT_TRUE(RtfFile::loadPlainText(rtfFile, text));
    EXPECT_EQ(text, RtfFile::plainTextOf(document));

    // `text` holds the table at this point, so finding it empty shows that a file that cannot be
    // read clears it too.
    EXPECT_FALSE(RtfFile::loadPlainText(dir + QStringLiteral("/missing.rtf"), text, &error));
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
