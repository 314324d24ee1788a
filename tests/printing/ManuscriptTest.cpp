#include "printing/Manuscript.h"

#include "conversion/HtmlToRtf.h"
#include "editing/RtfFile.h"
#include "editing/RtfReader.h"

#include "ManuscriptTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace ManuscriptTestSupport;
using Manuscript::Format;

namespace {

QString compileSample(Format format, const Manuscript::Options& options = {},
                      bool titlePage = false) {
    const SampleDocument sample = makeSample(titlePage);
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("book.") +
                        Manuscript::extensionOf(format);
    QString error;
    EXPECT_TRUE(Manuscript::compile(*sample.tree, sample.workDir, out, format, options, {}, &error))
        << error.toStdString();
    return out;
}

QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("<pdftotext is missing: scripts/setup.sh installs poppler-utils>");
    QProcess process;
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString htmlText(const QString& path) {
    const QString rtf = HtmlTextToRtf(QString::fromUtf8(TestFiles::readBytes(path)),
                                      QFileInfo(path).absolutePath(), false);
    QTextDocument document;
    RtfReader::read(rtf.toLatin1(), document);
    return plainTextOf(document);
}

QString epubText(const QString& path) {
    QString text;
    for (const ZipMember& entry : readZip(path))
        if (entry.name.startsWith(QStringLiteral("OEBPS/chapter")))
            text += xmlText(entry.bytes);
    return text;
}

// The text of a compiled manuscript, read back the way its readers read it.
QString readBack(Format format, const QString& path) {
    switch (format) {
    case Format::Text:
    case Format::Markdown:
        return QString::fromUtf8(TestFiles::readBytes(path));
    case Format::Html:
        return htmlText(path);
    case Format::Odt:
        return xmlText(member(readZip(path), QStringLiteral("content.xml")));
    case Format::Docx:
        return xmlText(member(readZip(path), QStringLiteral("word/document.xml")));
    case Format::Epub:
        return epubText(path);
    case Format::Pdf:
        return pdfText(path);
    }
    return {};
}

struct FormatCase {
    const char* name;
    Format format;
};

class ManuscriptFormats : public testing::TestWithParam<FormatCase> {};

} // namespace

// Every format holds the titles and the pages in tree order, with text outside ASCII intact
// and without the hidden text.
TEST_P(ManuscriptFormats, KeepTheTextInTreeOrderWithoutHiddenText) {
    const Format format = GetParam().format;
    const QString text = readBack(format, compileSample(format));
    const QStringList inOrder = {
        QStringLiteral("Prolog"),       QStringLiteral("The prologue begins."),
        QStringLiteral("Kapitel Eins"), QStringLiteral("Bold words"),
        QStringLiteral("Centred line"), QStringLiteral("Indented line"),
        QStringLiteral("ends here."),   QStringLiteral("First bullet"),
        QStringLiteral("Last line."),   QStringLiteral("Szene äöü"),
        QStringLiteral("Grün und"),     QStringLiteral("竜"),
        QStringLiteral("Zwei 竜"),      QStringLiteral("Der zweite Teil – fertig."),
    };
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << piece.toStdString() << "\nin:\n"
                            << text.toStdString();
        if (found >= 0)
            at = found + piece.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("HIDDENWORD"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Manuscript, ManuscriptFormats,
    testing::Values(FormatCase{"txt", Format::Text}, FormatCase{"md", Format::Markdown},
                    FormatCase{"html", Format::Html}, FormatCase{"odt", Format::Odt},
                    FormatCase{"docx", Format::Docx}, FormatCase{"epub", Format::Epub},
                    FormatCase{"pdf", Format::Pdf}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(Manuscript, FormatsFollowNamesAndExtensions) {
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("/a/Book.DOCX")), Format::Docx);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.epub")), Format::Epub);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.md")), Format::Markdown);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.htm")), Format::Html);
    EXPECT_EQ(Manuscript::formatFromName(QStringLiteral("txt")), Format::Text);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.rtf")), std::nullopt);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book")), std::nullopt);
    for (Format format : {Format::Odt, Format::Docx, Format::Epub, Format::Pdf, Format::Markdown,
                          Format::Html, Format::Text})
        EXPECT_EQ(Manuscript::formatFromName(Manuscript::extensionOf(format)), format);
}

TEST(Manuscript, HtmlKeepsFormattingListsAndPictures) {
    const QString html = QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Html)));
    bool wellFormed = false;
    xmlText(html.toUtf8().replace("<!DOCTYPE html>", ""), &wellFormed);
    EXPECT_TRUE(wellFormed);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Prolog</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>Kapitel Eins</h2>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Szene äöü</h3>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Bold words</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>italic words</i>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<u>underlined words</u>")));
    EXPECT_TRUE(html.contains(QStringLiteral("text-align:center;\">Centred line")));
    EXPECT_TRUE(html.contains(QStringLiteral("margin-left:48px;\">Indented line")));
    EXPECT_TRUE(html.contains(QStringLiteral("<ul><li>First bullet</li>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"data:image/png;base64,")));

    // Read back through our own HTML reader: the bold run stays bold.
    QTextDocument document;
    RtfReader::read(HtmlTextToRtf(html, QString(), false).toLatin1(), document);
    const qsizetype bold = document.toPlainText().indexOf(QStringLiteral("Bold words"));
    ASSERT_GE(bold, 0);
    EXPECT_TRUE(document.find(QStringLiteral("Bold words")).charFormat().fontWeight() >=
                QFont::Bold);
}

TEST(Manuscript, MarkdownWritesHeadingsOfTheirLevelAndEmphasis) {
    const QString markdown =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Markdown)));
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("# Prolog\n")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("\n## Kapitel Eins\n")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("\n### Szene äöü\n")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("**Bold words**")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("*italic words*")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("](data:image/png;base64,")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("- First bullet")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("\n---\n"))) << "page breaks between nodes";
}

TEST(Manuscript, DocxIsASmallValidPackageWithHeadingsAndRunProperties) {
    const auto members = readZip(compileSample(Format::Docx, {}, true));
    QStringList names;
    for (const ZipMember& entry : members)
        names << entry.name;
    for (const char* required :
         {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
          "word/styles.xml", "word/numbering.xml", "word/media/image1.png"})
        EXPECT_TRUE(names.contains(QLatin1String(required))) << required;
    for (const char* xmlPart :
         {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
          "word/styles.xml", "word/numbering.xml"}) {
        bool wellFormed = false;
        xmlText(member(members, QLatin1String(xmlPart)), &wellFormed);
        EXPECT_TRUE(wellFormed) << xmlPart;
    }
    const QString document =
        QString::fromUtf8(member(members, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:pStyle w:val=\"Title\"/></w:pPr><w:r><w:t "
                                                 "xml:space=\"preserve\">The Long Saga")));
    EXPECT_TRUE(document.contains(
        QStringLiteral("<w:pStyle w:val=\"Heading1\"/><w:pageBreakBefore/></w:pPr><w:r><w:t "
                       "xml:space=\"preserve\">Prolog</w:t>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:pStyle w:val=\"Heading3\"/>")));
    EXPECT_TRUE(document.contains(QStringLiteral(
        "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Bold words</w:t></w:r>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:rPr><w:i/></w:rPr>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:u w:val=\"single\"/>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:jc w:val=\"center\"/>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:ind w:left=\"720\"")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:numId w:val=\"1\"/>")));
    EXPECT_TRUE(document.contains(QStringLiteral("r:embed=\"rIdImage1\"")));
    EXPECT_TRUE(QString::fromUtf8(member(members, QStringLiteral("word/_rels/document.xml.rels")))
                    .contains(QStringLiteral("Id=\"rIdImage1\"")));
}

TEST(Manuscript, EpubPassesAStructuralCheck) {
    const auto members = readZip(compileSample(Format::Epub, {}, true));
    ASSERT_FALSE(members.empty());
    EXPECT_EQ(members.front().name, QStringLiteral("mimetype"));
    EXPECT_TRUE(members.front().stored);
    EXPECT_EQ(members.front().bytes, QByteArray("application/epub+zip"));

    const QString container =
        QString::fromUtf8(member(members, QStringLiteral("META-INF/container.xml")));
    const QRegularExpression rootfile(QStringLiteral("full-path=\"([^\"]+)\""));
    const QString opfPath = rootfile.match(container).captured(1);
    ASSERT_FALSE(opfPath.isEmpty()) << container.toStdString();
    const QString opfFolder = opfPath.left(opfPath.lastIndexOf(u'/') + 1);
    const QString opf = QString::fromUtf8(member(members, opfPath));

    // Every manifest item exists, every spine entry names an item, one item is the navigation.
    QStringList ids;
    int navigationItems = 0;
    const QRegularExpression item(
        QStringLiteral("<item id=\"([^\"]+)\" href=\"([^\"]+)\"([^>]*)/>"));
    for (auto it = item.globalMatch(opf); it.hasNext();) {
        const auto match = it.next();
        ids << match.captured(1);
        const QByteArray bytes = member(members, opfFolder + match.captured(2));
        EXPECT_NE(bytes, QByteArray("<missing>")) << match.captured(2).toStdString();
        if (match.captured(3).contains(QStringLiteral("properties=\"nav\"")))
            ++navigationItems;
        if (match.captured(3).contains(QStringLiteral("application/xhtml+xml"))) {
            bool wellFormed = false;
            xmlText(bytes, &wellFormed);
            EXPECT_TRUE(wellFormed) << match.captured(2).toStdString();
        }
    }
    EXPECT_EQ(navigationItems, 1);
    EXPECT_TRUE(ids.contains(QStringLiteral("picture1")));
    const QRegularExpression itemref(QStringLiteral("<itemref idref=\"([^\"]+)\"/>"));
    int spineEntries = 0;
    for (auto it = itemref.globalMatch(opf); it.hasNext(); ++spineEntries)
        EXPECT_TRUE(ids.contains(it.next().captured(1)));
    EXPECT_EQ(spineEntries, 5) << "the title page and one chapter per page break";
    EXPECT_TRUE(opf.contains(QStringLiteral("<dc:title>The Long Saga</dc:title>")));
    EXPECT_TRUE(opf.contains(QStringLiteral("<meta property=\"dcterms:modified\">")));

    // The table of contents nests as the tree does.
    const QString nav = QString::fromUtf8(member(members, opfFolder + QStringLiteral("nav.xhtml")));
    EXPECT_TRUE(
        nav.contains(QStringLiteral(">Prolog</a><ol><li><a href=\"chapter0002.xhtml#node2\">"
                                    "Kapitel Eins</a><ol><li>")))
        << nav.toStdString();
}

TEST(Manuscript, OdtAndPdfHoldThePageLayout) {
    const auto odt = readZip(compileSample(Format::Odt));
    const QString content = QString::fromUtf8(member(odt, QStringLiteral("content.xml")));
    EXPECT_TRUE(content.contains(QStringLiteral("Bold words")));
    bool picture = false;
    for (const ZipMember& entry : odt)
        picture = picture || entry.name.startsWith(QStringLiteral("Pictures/"));
    EXPECT_TRUE(picture) << "the picture travels inside the package";

    // Page breaks between nodes: every node after the first starts a new page, and the pages
    // are numbered at their foot.
    const QStringList pages = pdfText(compileSample(Format::Pdf)).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages.at(2).contains(QStringLiteral("Szene äöü")));
    EXPECT_TRUE(pages.at(3).trimmed().endsWith(u'4')) << pages.at(3).toStdString();
}

TEST(Manuscript, OptionsChooseBranchHeadingsBreaksAndTitlePage) {
    Manuscript::Options branch;
    branch.branchId = 1;
    branch.nodeBreak = Manuscript::NodeBreak::Scene;
    const QString text =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Text, branch)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kapitel Eins\r\n\r\nBold words")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n* * *\r\n\r\nSzene äöü\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Prolog")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zwei")));
    EXPECT_FALSE(text.contains(u'\f'));

    Manuscript::Options bare;
    bare.headings = false;
    bare.titlePage = false;
    const QString plain =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Text, bare, true)));
    EXPECT_TRUE(plain.startsWith(QStringLiteral("The prologue begins.\r\n\fBold words")))
        << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("Kapitel Eins")));

    const QString titled =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Text, {}, true)));
    EXPECT_TRUE(titled.startsWith(QStringLiteral("The Long Saga\r\nAna Écrivain\r\n\fProlog")));
}

TEST(Manuscript, FailuresAreReportedAndLeaveNoFile) {
    const SampleDocument sample = makeSample();
    const QString dir = TestEnvironment::freshDir(QStringLiteral("out"));
    Manuscript::Options missing;
    missing.branchId = 42;
    QString error;
    EXPECT_FALSE(Manuscript::compile(*sample.tree, sample.workDir, dir + QStringLiteral("a.txt"),
                                     Format::Text, missing, {}, &error));
    EXPECT_EQ(error, QStringLiteral("there is no node with id 42"));
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("a.txt")));

    for (Format format : {Format::Text, Format::Docx, Format::Epub, Format::Pdf, Format::Odt}) {
        error.clear();
        const QString out =
            dir + QStringLiteral("no-such-folder/book.") + Manuscript::extensionOf(format);
        EXPECT_FALSE(Manuscript::compile(*sample.tree, sample.workDir, out, format, {}, {}, &error))
            << Manuscript::extensionOf(format).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Manuscript, ProgressCountsEveryNode) {
    const SampleDocument sample = makeSample();
    std::vector<std::pair<int, int>> calls;
    ASSERT_TRUE(Manuscript::compile(
        *sample.tree, sample.workDir,
        TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("a.txt"), Format::Text,
        {}, [&](int done, int total) { calls.emplace_back(done, total); }));
    const std::vector<std::pair<int, int>> expected = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(calls, expected);
}
