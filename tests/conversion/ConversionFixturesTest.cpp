/*
 * Runs the RTF and HTML converters over stored fixture files and checks the text they write.
 * Results are checked as raw bytes, as decoded text, and by reading them back through pandoc, when
 * it is installed, and through RtfFile. Converted pages go into a fresh folder, or are deleted as
 * soon as they are read when written beside the fixtures. The last test starts the built
 * varnel-tool as a separate process, so that binary must exist before the tests run.
 */
#include "ConversionTestSupport.h"
#include "conversion/HtmlToRtf.h"
#include "conversion/RtfToHtml.h"
#include "formats/RtfFile.h"
#include "platform/TextEncoding.h"
#include "support/IndependentReaders.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// EXPECT is used because ASSERT returns without a value and so compiles only in void functions.
// After a failed open the caller goes on with empty bytes, and its own checks then fail as well.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Real RTF files from other programs: each converts to a whole page holding its text.
TEST(ConversionFixtures, RtfFilesBecomePages) {
    struct Fixture {
        const char* file;
        std::vector<const char*> expected; // pieces of the HTML, in order
    } fixtures[] = {
        {"richedit-attributes-handmade.rtf",
         {"<FONT FACE=\"Arial\"><FONT SIZE=-1>Plain text, </FONT></FONT><B>",
          "<FONT COLOR=\"#FF0000\"><FONT FACE=\"Arial\"><FONT SIZE=-1>red</FONT></FONT></FONT>",
          "Visible after hidden text.",
          "<CENTER><FONT COLOR=\"#000000\"><FONT FACE=\"Arial\"><FONT SIZE=+1>Centred heading",
          "<DIV ALIGN=right>",
          "<UL><LI type=disc><FONT COLOR=\"#000000\"><FONT FACE=\"Arial\"><FONT SIZE=-1>First "
          "bullet</FONT></FONT></FONT></LI>\r\n<LI type=disc>",
          "</UL>", "H</FONT></FONT></FONT><SUB>",
          "tab&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;here.", "<BR>\r\n\r\n</BODY>"}},
        {"handwritten-nbsp-minimal.rtf",
         {"This is some <B>bold</B> text with non&nbsp;breaking&nbsp;spaces.<BR>\r\n"}},
        {"abiword-table.rtf",
         {"<TABLE BORDER=2><TR><TD>", ">foo<", ">bar<", "</TD>\r\n</TR><TR><TD>",
          "</TR></TABLE><BR>"}},
        {"word2010-lists-nested.rtf", {"A short ordered list:", "2.&nbsp;", "A nested list:"}},
        {"libreoffice34-lists.rtf", {"A short ordered list:", " 1.&nbsp;", "<UL><UL><UL>"}},
        {"cocoa-textedit-hyperlinks.rtf", {"First one is: striprtf.dev (plain)"}},
        {"cocoa-credits-bullets-links.rtf",
         {"<B><FONT COLOR=\"#000000\"><FONT FACE=\"Helvetica\">"}},
        {"cocoa-emoji-surrogates.rtf", {"This text has \U0001F603emojis"}},
        {"minimal-pngblip.rtf", {"<P>\r\n[*** picture ***]<P>"}},
        {"wordpad-czech-cp1250.rtf", {"<FONT FACE=\"Calibri\"><FONT SIZE=-1>"}},
        {"libreoffice6-unicode-cjk.rtf", {"\u67d4\u9053"}},
        {"richedit-cyrillic-cp1251-handmade.rtf", {"Hello, world."}},
    };
    const QString dir = TestEnvironment::freshDir();
    for (const Fixture& f : fixtures) {
        const QString in =
            TestEnvironment::fixture(QStringLiteral("conversion/") + QLatin1String(f.file));
        const QString out =
            dir + QStringLiteral("/") + QLatin1String(f.file) + QStringLiteral(".html");
        QString error;
        // A failed conversion ends the whole test, so later fixtures are not tried. The checks on
        // the converted text below use EXPECT and let the loop go on.
        ASSERT_TRUE(RtfToHtml::ConvertRtfToHtml(in, out, {}, QStringLiteral("Fixture"), &error))
            << f.file << ": " << error.toStdString();
        const QString html = TextEncoding::decode(readBytes(out));
        EXPECT_TRUE(
            html.startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" "
                                           "CONTENT=\"text/html; charset=UTF-8\">\r\n"
                                           "<TITLE>Fixture</TITLE>")));
        EXPECT_TRUE(html.endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n"))) << f.file;
        // The search for each piece starts where the previous one was found, not after its end.
        // Pieces must therefore appear in the listed order but may overlap. A missing piece leaves
        // the position alone, so the remaining pieces are still checked from the last match.
        qsizetype at = 0;
        for (const char* piece : f.expected) {
            const qsizetype found = html.indexOf(QString::fromUtf8(piece), at);
            EXPECT_GE(found, 0) << f.file << ": " << piece;
            if (found >= 0)
                at = found;
        }
    }
}

// Every converted page is UTF-8 as it declares, and another HTML reader sees the characters of
// each code page the RTF used; the HTML converter reads them back unchanged.
TEST(ConversionFixtures, RtfPagesReadBackInEveryCodePage) {
    struct Fixture {
        const char* file;
        const char* words; // as a reader sees them
    } fixtures[] = {
        {"richedit-cyrillic-cp1251-handmade.rtf", "Привет, мир!"},
        {"wordpad-czech-cp1250.rtf", "Článek"},
        {"libreoffice34-lists.rtf", "A short ordered list"},
        {"libreoffice6-unicode-cjk.rtf", "柔道"},
        {"cocoa-emoji-surrogates.rtf", "\U0001F603"},
        {"cocoa-textedit-hyperlinks.rtf", "First one is"},
        {"word2010-lists-nested.rtf", "A short ordered list"},
    };
    const QString dir = TestEnvironment::freshDir();
    // Looked up once, before the loop. Without pandoc only the outside reader's checks drop out;
    // the UTF-8 check and the way back to RTF still run for each fixture.
    const bool pandoc = !QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty();
    for (const Fixture& f : fixtures) {
        const QString in =
            TestEnvironment::fixture(QStringLiteral("conversion/") + QLatin1String(f.file));
        const QString html =
            dir + QStringLiteral("/") + QLatin1String(f.file) + QStringLiteral(".html");
        ASSERT_TRUE(RtfToHtml::ConvertRtfToHtml(in, html, {}, QStringLiteral("Fixture")));
        const QByteArray bytes = readBytes(html);
        // Checked on the raw bytes, because decoding first could hide a malformed sequence.
        EXPECT_TRUE(TextEncoding::isValidUtf8(bytes)) << f.file;
        EXPECT_FALSE(bytes.contains("PrFont") || bytes.contains("Bin0")) << f.file;
        const QString words = QString::fromUtf8(f.words);
        if (pandoc) {
            const auto run =
                runReader(QStringLiteral("pandoc"),
                          {QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"),
                           QStringLiteral("plain"), QStringLiteral("--wrap=none"), html});
            ASSERT_TRUE(run.has_value());
            const QString plain = QString::fromUtf8(run->out);
            EXPECT_TRUE(plain.contains(words)) << f.file << ": " << run->out.toStdString();
            // The check for the expected words cannot catch this: "hyperlinkFirst one is" still
            // contains "First one is". Text glued to the front of the link needs its own check.
            EXPECT_FALSE(plain.contains(QStringLiteral("hyperlinkFirst"))) << f.file;
        }
        // Back to RTF: the page's first words are its own, not the title, in their characters.
        const QString rtf = HtmlToRtf::ConvertHtmlToRtf(html, dir, false);
        ASSERT_FALSE(rtf.isEmpty()) << f.file;
        QTextDocument page;
        ASSERT_TRUE(RtfFile::load(rtf, page)) << f.file;
        // The converter returned the path of a file it wrote. The page is already in memory, so
        // the file can go before the checks that follow.
        QFile::remove(rtf);
        const QString text = page.toPlainText();
        // "Fixture" was passed as the page title above, so finding it here would mean that the
        // HTML head had leaked into the body text.
        EXPECT_FALSE(text.contains(QStringLiteral("Fixture"))) << f.file;
        EXPECT_TRUE(text.contains(words)) << f.file << ": " << text.toStdString();
    }
    // Skipping comes after the loop so that the checks that don't need pandoc have already run.
    // The test is then reported as skipped instead of passing with less coverage.
    if (!pandoc)
        GTEST_SKIP() << "pandoc is not installed: scripts/setup.sh installs it";
}

// Real HTML pages: each becomes an ASCII RTF document with its paragraphs and emphasis.
TEST(ConversionFixtures, HtmlPagesBecomeRtf) {
    struct Fixture {
        const char* file;
        std::vector<const char*> expected;
    } fixtures[] = {
        {"oldstyle-story-handmade.html",
         {"\\pard\\fs48 \\qc ", "\\pard\\b\\i\\fs32 ", "\\b ", "\\i ", "\\'e9", "\\pard\\f2\\fs20 ",
          "MISSING"}},
        {"ncurses-man2html-curs_beep.html", {"\\pard\\fs48 ", "\\pard\\f2\\fs20 ", "\\b "}},
        {"jsoup-table-invalid-elements.html", {"\t"}},
    };
    for (const Fixture& f : fixtures) {
        const QString in =
            TestEnvironment::fixture(QStringLiteral("html/") + QLatin1String(f.file));
        const QString written = HtmlToRtf::ConvertHtmlToRtf(in, QFileInfo(in).absolutePath(), true);
        const QByteArray rtf = readBytes(written);
        // Removed before the first check, so that a failing ASSERT below cannot leave the file
        // behind.
        QFile::remove(written);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << f.file;
        EXPECT_TRUE(rtf.endsWith("\r\n}\r\n")) << f.file;
        // The cast matters where char is signed: byte 0xE9 would be -23 there and pass as less
        // than 0x80. As uchar it is 233 and fails.
        for (char c : rtf)
            ASSERT_LT(uchar(c), 0x80) << f.file;
        for (const char* piece : f.expected) {
            // "MISSING" is a marker in the table, not text to look for. It asks for the picture
            // block that the converter writes for an image it cannot find.
            if (QByteArray(piece) == "MISSING")
                EXPECT_TRUE(rtf.contains("{\\rtf1 {\\pict\\dibitmap0 28000000")) << f.file;
            else
                EXPECT_TRUE(rtf.contains(piece)) << f.file << ": " << piece;
        }
    }
}

// Inputs the fuzzers found worth keeping: each converts without a crash or hang.
TEST(ConversionFixtures, FuzzFindingsReplay) {
    for (const char* harness : {"fuzz_rtf_to_html", "fuzz_html_to_rtf"}) {
        const QDir dir(TestEnvironment::fixture(QStringLiteral("fuzz/") + QLatin1String(harness)));
        // The folder is listed at run time, so a new input is replayed as soon as its file is
        // added, with no change here.
        for (const QString& name : dir.entryList(QDir::Files)) {
            const QString text = TextEncoding::decode(readBytes(dir.filePath(name)));
            // Wrapping one side in QByteArray compares the characters; == on two const char
            // pointers would compare addresses.
            if (QByteArray(harness) == "fuzz_rtf_to_html") {
                const RtfToHtml::RtfToHtmlResult r =
                    RtfToHtml::RtfTextToHtml(text, {QStringLiteral("optimize")}, {});
                EXPECT_TRUE(r.html.endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n")))
                    << name.toStdString();
            } else {
                // This call returns the RTF itself, unlike ConvertHtmlToRtf, which returns the
                // path of a written file.
                const QString rtf = HtmlToRtf::HtmlTextToRtf(text, QStringLiteral("/b"), false);
                EXPECT_TRUE(rtf.endsWith(QStringLiteral("}\r\n"))) << name.toStdString();
            }
        }
    }
}

// varnel-tool runs exactly these converters.
TEST(ConversionTool, Commands) {
    const QString tool = TestEnvironment::buildBinDir() + QStringLiteral("/varnel-tool");
    const QString dir = TestEnvironment::freshDir();
    const QString rtf = dir + QStringLiteral("/in.rtf");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bold group closes before the x, so no bold applies to it. The page must show a bare "x"
    // followed by the line break that \par gives.
    f.write("{\\rtf1 {\\b}x\\par}");
    f.close();
    // Starts the tool, waits up to 60 seconds and hands back its exit code. A timeout is recorded
    // as a failure, but the test goes on.
    const auto run = [&](const QStringList& args) {
        QProcess p;
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return p.exitCode();
    };
    const QString html = dir + QStringLiteral("/out.html");
    EXPECT_EQ(
        run({QStringLiteral("rtf2html"), rtf, html, QStringLiteral("--title"),
             QStringLiteral("My Title"), QStringLiteral("--option"), QStringLiteral("optimize")}),
        0);
    const QByteArray page = readBytes(html);
    EXPECT_TRUE(page.contains("<TITLE>My Title</TITLE>\r\n"));
    EXPECT_TRUE(page.contains("\r\nx<BR>\r\n"));

    const QString htmlIn = dir + QStringLiteral("/page.htm");
    QFile h(htmlIn);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    // gone.png is never created. Without --images the output must hold no picture at all; with
    // --images it must hold a picture block even though the file is absent.
    h.write("<p>Hi <i>there</i></p><img src=gone.png>");
    h.close();
    const QString out = dir + QStringLiteral("/out.rtf");
    EXPECT_EQ(run({QStringLiteral("html2rtf"), htmlIn, out}), 0);
    EXPECT_TRUE(readBytes(out).contains("\r\n\\pard Hi \\i there\\i0 \\par \r\n"));
    EXPECT_FALSE(readBytes(out).contains("\\pict"));
    EXPECT_EQ(run({QStringLiteral("html2rtf"), htmlIn, out, QStringLiteral("--images")}), 0);
    EXPECT_TRUE(readBytes(out).contains("{\\pict\\dibitmap0 "));

    // The exit codes tell two kinds of error apart. An input that cannot be read gives 1. A wrong
    // command line gives 2, here a missing output path and an --option without its value.
    EXPECT_EQ(run({QStringLiteral("rtf2html"), dir + QStringLiteral("/none.rtf"), html}), 1);
    EXPECT_EQ(run({QStringLiteral("html2rtf"), htmlIn}), 2);
    EXPECT_EQ(run({QStringLiteral("rtf2html"), rtf, html, QStringLiteral("--option")}), 2);
}

} // namespace
