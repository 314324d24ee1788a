/*
 * Compiles a small sample tree to each of the seven output formats and checks what lands in the
 * file. makeSample supplies the tree and its page files, compileSample turns them into a file in a
 * fresh folder, and readBack reduces that file to plain text, so one parameterised test can hold
 * all formats to the same phrases in the same order. The tests after it look at what is special to
 * a format: markup, package members, styles, page positions. The table tests leave the tree out
 * and drive a writer directly, then compare the rows, cells and spans found in its XML.
 */
#include "printing/Manuscript.h"
#include "printing/ManuscriptWriter.h"

#include "conversion/HtmlToRtf.h"
#include "document/NodeTreeModel.h"
#include "formats/RtfFile.h"
#include "formats/RtfReader.h"

#include "ManuscriptTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace ManuscriptTestSupport;
using Manuscript::Format;

namespace {

// Compiles the sample and returns the path of the file. `titlePage` goes to makeSample and not
// into `options`: the sample decides whether there is a title to print, and Options::titlePage can
// still suppress it, as the options test shows.
QString compileSample(Format format, const Manuscript::Options& options = {},
                      bool titlePage = false) {
    const SampleDocument sample = makeSample(titlePage);
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("book.") +
                        Manuscript::extensionOf(format);
    QString error;
    // A failure is recorded but the path is returned all the same, since ASSERT can't be used in a
    // function with a return value. The calling test then fails again on reading the file.
    EXPECT_TRUE(Manuscript::compile(*sample.tree, sample.workDir, out, format, options, {}, &error))
        << error.toStdString();
    return out;
}

// Extracts the text layer with pdftotext, which closes each page with a form feed; the page layout
// test splits on it. Without the tool a sentence is returned in place of the text, so the checks
// that print the text show what to install.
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

// Reads the file by way of the program's own HTML import: HTML to RTF, RTF to a document, document
// to plain text. A phrase missing here can therefore come from the writer or from the import.
QString htmlText(const QString& path) {
    const QString rtf = HtmlToRtf::HtmlTextToRtf(QString::fromUtf8(TestFiles::readBytes(path)),
                                                 QFileInfo(path).absolutePath(), false);
    QTextDocument document;
    // Latin-1 has no room for a character such as 竜, so the RTF must hold it as an escape by this
    // point for the comparison to succeed.
    RtfReader::read(rtf.toLatin1(), document);
    return RtfFile::plainTextOf(document);
}

// Joins the chapters in the order they have in the archive, so they must be stored in reading
// order. The name filter leaves out nav.xhtml, whose links repeat the titles and would upset the
// search for phrases in order.
QString epubText(const QString& path) {
    QString text;
    for (const ZipMember& entry : readZip(path))
        if (entry.name.startsWith(QStringLiteral("OEBPS/chapter")))
            text += xmlText(entry.bytes);
    return text;
}

// The text of a compiled manuscript, read back the way its readers read it.
QString readBack(Format format, const QString& path) {
    // There is no default case, so compilers that check switches over enumerations can point here
    // when a format is added.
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
    // Reached just for a value outside the enumeration; the empty text makes the search for the
    // first phrase fail.
    return {};
}

// One run of the format test. `name` becomes the last part of the test's name, so it must be
// unique among the cases and hold letters, digits or underscores.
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
    // The phrases run through headings and page text alike, in the order in which the tree is
    // walked. They are kept short and free of markup so that the Markdown source, which readBack
    // returns unparsed, contains them too.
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
    // Each search starts after the previous hit, so a phrase that stands too early counts as
    // missing. If the lone 竜 were lost, its search would hit the one in `Zwei 竜`, and `Zwei 竜`
    // would then be looked for behind its own place.
    for (const QString& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << piece.toStdString() << "\nin:\n"
                            << text.toStdString();
        // After a miss the position stays where it was, so one lost phrase doesn't drag down the
        // ones after it.
        if (found >= 0)
            at = found + piece.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("HIDDENWORD"))) << text.toStdString();
}

// The lambda names the runs after their format, which gives names ending in `/docx` or `/pdf`
// instead of a running number, so one format can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(
    Manuscript, ManuscriptFormats,
    testing::Values(FormatCase{"txt", Format::Text}, FormatCase{"md", Format::Markdown},
                    FormatCase{"html", Format::Html}, FormatCase{"odt", Format::Odt},
                    FormatCase{"docx", Format::Docx}, FormatCase{"epub", Format::Epub},
                    FormatCase{"pdf", Format::Pdf}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(Manuscript, FormatsFollowNamesAndExtensions) {
    // The extension is compared without regard to case, and `.htm` below is accepted beside
    // `.html`.
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("/a/Book.DOCX")), Format::Docx);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.epub")), Format::Epub);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.md")), Format::Markdown);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.htm")), Format::Html);
    EXPECT_EQ(Manuscript::formatFromName(QStringLiteral("txt")), Format::Text);
    // RTF is what the pages are stored in and not a format to compile to. It gives nullopt, as
    // does a name without an extension, rather than falling back to some format.
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book.rtf")), std::nullopt);
    EXPECT_EQ(Manuscript::formatFromPath(QStringLiteral("book")), std::nullopt);
    // What extensionOf returns must be accepted by formatFromName, for each format. A new format
    // has to be added to this list to be covered.
    for (Format format : {Format::Odt, Format::Docx, Format::Epub, Format::Pdf, Format::Markdown,
                          Format::Html, Format::Text})
        EXPECT_EQ(Manuscript::formatFromName(Manuscript::extensionOf(format)), format);
}

TEST(Manuscript, HtmlKeepsFormattingListsAndPictures) {
    const QString html = QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Html)));
    bool wellFormed = false;
    // With the doctype taken out, the page has to parse as XML. This is stricter than HTML asks
    // for: an unclosed `<img>` or `<br>` would fail.
    xmlText(html.toUtf8().replace("<!DOCTYPE html>", ""), &wellFormed);
    EXPECT_TRUE(wellFormed);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Prolog</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>Kapitel Eins</h2>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Szene äöü</h3>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Bold words</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<i>italic words</i>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<u>underlined words</u>")));
    // These two patterns begin inside the style attribute, so other declarations may come before
    // the one that is checked, but none may follow it.
    EXPECT_TRUE(html.contains(QStringLiteral("text-align:center;\">Centred line")));
    // 48 pixels at 96 to the inch are half an inch, or 36 points. The same line is expected with
    // 36.00pt in ODT and with 720 twentieths of a point in DOCX.
    EXPECT_TRUE(html.contains(QStringLiteral("margin-left:48px;\">Indented line")));
    EXPECT_TRUE(html.contains(QStringLiteral("<ul><li>First bullet</li>"))) << html.toStdString();
    // The picture is written into the page as a data URI, so the HTML file needs no files beside
    // it.
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"data:image/png;base64,")));

    // Read back through our own HTML reader: the bold run stays bold.
    QTextDocument document;
    RtfReader::read(HtmlToRtf::HtmlTextToRtf(html, QString(), false).toLatin1(), document);
    const qsizetype bold = document.toPlainText().indexOf(QStringLiteral("Bold words"));
    // Makes sure the phrase survived before its weight is looked at; find() would return a null
    // cursor for missing text.
    ASSERT_GE(bold, 0);
    // find() returns a cursor with the phrase selected and its position at the end. charFormat()
    // describes the character before that position, here the last letter of the bold run.
    EXPECT_TRUE(document.find(QStringLiteral("Bold words")).charFormat().fontWeight() >=
                QFont::Bold);
}

TEST(Manuscript, MarkdownWritesHeadingsOfTheirLevelAndEmphasis) {
    const QString markdown =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Markdown)));
    // startsWith shows that neither a title page nor a page break comes before the first heading
    // when the sample has no title. The number of `#` signs follows the depth in the tree, from
    // one for Prolog to three for the scene.
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("# Prolog\n")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("\n## Kapitel Eins\n")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("\n### Szene äöü\n")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("**Bold words**")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("*italic words*")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("](data:image/png;base64,")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("- First bullet")));
    EXPECT_TRUE(markdown.contains(QStringLiteral("\n---\n"))) << "page breaks between nodes";
}

// Node titles with characters Markdown gives a meaning read back as they were typed.
TEST(Manuscript, MarkdownHeadingsKeepTitlesWithMarkdownCharacters) {
    const QStringList titles = {QStringLiteral("Part <draft> & *notes*"),
                                QStringLiteral("Chapter #"), QStringLiteral("_A_ [b] `c` \\ d")};
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, titles.at(0), 0);
    tree.addNode(root, titles.at(1), 1);
    tree.addNode(root, titles.at(2), 2);
    // The folder stays empty on purpose. Nodes without a page file still compile and give their
    // headings, which are all this test needs.
    const QString workDir = TestEnvironment::freshDir(QStringLiteral("work"));
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("t.md");
    QString error;
    ASSERT_TRUE(Manuscript::compile(tree, workDir, out, Format::Markdown, {}, {}, &error))
        << error.toStdString();
    QTextDocument readBack;
    // Qt's own Markdown parser is the judge, so the test doesn't depend on which way of escaping
    // the writer uses.
    readBack.setMarkdown(QString::fromUtf8(TestFiles::readBytes(out)));
    QStringList headings;
    // Ordinary paragraphs have heading level 0. Comparing the whole list also catches a title that
    // broke into two headings or lost its heading mark.
    for (QTextBlock block = readBack.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    EXPECT_EQ(headings, titles);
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
    // The same parts without the picture, as these are the ones that must parse as XML.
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
    // The first heading asks for a page break because a title page stands before it. The pattern
    // also fixes the order of the elements, since Word's schema lists paragraph properties in a
    // set sequence.
    EXPECT_TRUE(document.contains(
        QStringLiteral("<w:pStyle w:val=\"Heading1\"/><w:pageBreakBefore/></w:pPr><w:r><w:t "
                       "xml:space=\"preserve\">Prolog</w:t>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:pStyle w:val=\"Heading3\"/>")));
    // Runs carry their font and size besides their emphasis.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("<w:r><w:rPr>(<w:rFonts [^>]*/>)?<w:b/><w:bCs/>"
                                          "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr><w:t "
                                          "xml:space=\"preserve\">Bold words</w:t></w:r>"))
            .match(document)
            .hasMatch())
        << document.toStdString();
    // In Word `w:i` doesn't reach text in complex scripts such as Hebrew or Arabic; its twin
    // `w:iCs` does. The pattern for the bold run above expects the same pair, and its size of 24
    // half-points is 12 points.
    EXPECT_TRUE(document.contains(QStringLiteral("<w:i/><w:iCs/>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:u w:val=\"single\"/>")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:jc w:val=\"center\"/>")));
    // Word counts indents in twentieths of a point: 36 points × 20 = 720.
    EXPECT_TRUE(document.contains(QStringLiteral("<w:ind w:left=\"720\"")));
    EXPECT_TRUE(document.contains(QStringLiteral("<w:numId w:val=\"1\"/>")));
    // The picture is found through its relationship id. The id in the page and the one in the
    // relationships part must be the same, or the picture has no source.
    EXPECT_TRUE(document.contains(QStringLiteral("r:embed=\"rIdImage1\"")));
    EXPECT_TRUE(QString::fromUtf8(member(members, QStringLiteral("word/_rels/document.xml.rels")))
                    .contains(QStringLiteral("Id=\"rIdImage1\"")));
}

TEST(Manuscript, EpubPassesAStructuralCheck) {
    const auto members = readZip(compileSample(Format::Epub, {}, true));
    ASSERT_FALSE(members.empty());
    // The type must be the first member and uncompressed, so that a program can recognise the file
    // from its opening bytes without unpacking it.
    EXPECT_EQ(members.front().name, QStringLiteral("mimetype"));
    EXPECT_TRUE(members.front().stored);
    EXPECT_EQ(members.front().bytes, QByteArray("application/epub+zip"));

    const QString container =
        QString::fromUtf8(member(members, QStringLiteral("META-INF/container.xml")));
    // The package document is looked up through the container, as a reading system does it, so its
    // name and folder may change without touching this test.
    const QRegularExpression rootfile(QStringLiteral("full-path=\"([^\"]+)\""));
    const QString opfPath = rootfile.match(container).captured(1);
    ASSERT_FALSE(opfPath.isEmpty()) << container.toStdString();
    // The references in the package document are relative to its folder. The + 1 keeps the slash,
    // so `OEBPS/x.opf` gives `OEBPS/`; for a path without a slash lastIndexOf returns -1 and the
    // folder is empty, which is right as well.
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
        // `<missing>` is what member returns for a name that isn't in the archive.
        EXPECT_NE(bytes, QByteArray("<missing>")) << match.captured(2).toStdString();
        if (match.captured(3).contains(QStringLiteral("properties=\"nav\"")))
            ++navigationItems;
        // Chapters and the navigation are XHTML and must parse as XML. Pictures and style sheets
        // are checked for their presence alone.
        if (match.captured(3).contains(QStringLiteral("application/xhtml+xml"))) {
            bool wellFormed = false;
            xmlText(bytes, &wellFormed);
            EXPECT_TRUE(wellFormed) << match.captured(2).toStdString();
        }
    }
    EXPECT_EQ(navigationItems, 1);
    // The picture must be declared as an item of its own, since a member that the package document
    // doesn't list is not part of the book.
    EXPECT_TRUE(ids.contains(QStringLiteral("picture1")));
    const QRegularExpression itemref(QStringLiteral("<itemref idref=\"([^\"]+)\"/>"));
    int spineEntries = 0;
    for (auto it = itemref.globalMatch(opf); it.hasNext(); ++spineEntries)
        EXPECT_TRUE(ids.contains(it.next().captured(1)));
    // The sample has four nodes, each starting a page by default: 1 title page + 4 chapters = 5.
    EXPECT_EQ(spineEntries, 5) << "the title page and one chapter per page break";
    EXPECT_TRUE(opf.contains(QStringLiteral("<dc:title>The Long Saga</dc:title>")));
    EXPECT_TRUE(opf.contains(QStringLiteral("<meta property=\"dcterms:modified\">")));

    // The table of contents nests as the tree does.
    const QString nav = QString::fromUtf8(member(members, opfFolder + QStringLiteral("nav.xhtml")));
    // Chapter and anchor count the nodes in reading order, from 1. Kapitel Eins has the id 1 in
    // the tree, as the options test shows, but is the second node and so `node2`. The title page
    // isn't counted as a chapter.
    EXPECT_TRUE(
        nav.contains(QStringLiteral(">Prolog</a><ol><li><a href=\"chapter0002.xhtml#node2\">"
                                    "Kapitel Eins</a><ol><li>")))
        << nav.toStdString();
}

TEST(Manuscript, OdtIsAPackageWithRealHeadingsAndFormatting) {
    const auto members = readZip(compileSample(Format::Odt, {}, true));
    ASSERT_FALSE(members.empty());
    // As in the EPUB, the type comes first and uncompressed so that the file can be recognised
    // from its opening bytes.
    EXPECT_EQ(members.front().name, QStringLiteral("mimetype"));
    EXPECT_TRUE(members.front().stored);
    EXPECT_EQ(members.front().bytes, QByteArray("application/vnd.oasis.opendocument.text"));
    for (const char* xmlPart : {"META-INF/manifest.xml", "content.xml", "styles.xml", "meta.xml"}) {
        bool wellFormed = false;
        xmlText(member(members, QLatin1String(xmlPart)), &wellFormed);
        EXPECT_TRUE(wellFormed) << xmlPart;
    }
    // Every picture travels inside the package and is listed in the manifest.
    const QString manifest =
        QString::fromUtf8(member(members, QStringLiteral("META-INF/manifest.xml")));
    int pictures = 0;
    for (const ZipMember& entry : members)
        if (entry.name.startsWith(QStringLiteral("Pictures/"))) {
            ++pictures;
            EXPECT_TRUE(
                manifest.contains(QStringLiteral("manifest:full-path=\"%1\"").arg(entry.name)));
            // PNG data is compressed already, so storing it as it is costs next to nothing.
            EXPECT_TRUE(entry.stored);
        }
    // Without this count the loop above would pass for a package that lost its picture.
    EXPECT_EQ(pictures, 1);

    const QString content = QString::fromUtf8(member(members, QStringLiteral("content.xml")));
    EXPECT_TRUE(content.contains(
        QStringLiteral("<text:p text:style-name=\"Title\">The Long Saga</text:p>")));
    // The title is matched as text free of tags, so a heading split into several runs wouldn't be
    // found and would be missing from the list below.
    const QRegularExpression heading(QStringLiteral(
        "<text:h text:style-name=\"([^\"]+)\" text:outline-level=\"(\\d)\">([^<]*)</text:h>"));
    QStringList headings;
    QString firstHeadingStyle;
    for (auto it = heading.globalMatch(content); it.hasNext();) {
        const auto match = it.next();
        headings << match.captured(2) + u' ' + match.captured(3);
        // The style of the first heading is kept for the page break check further down.
        if (firstHeadingStyle.isEmpty())
            firstHeadingStyle = match.captured(1);
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("1 Prolog"), QStringLiteral("2 Kapitel Eins"),
                                     QStringLiteral("3 Szene äöü"), QStringLiteral("1 Zwei 竜")}));
    const QString styles = QString::fromUtf8(member(members, QStringLiteral("styles.xml")));
    // `_20_` is how the format writes a space inside a style name, by its hexadecimal code; the
    // display name keeps the real space.
    for (int level = 1; level <= 3; ++level)
        EXPECT_TRUE(styles.contains(QStringLiteral("style:name=\"Heading_20_%1\" "
                                                   "style:display-name=\"Heading %1\"")
                                        .arg(level)));
    // The page number is looked for in styles.xml because footers belong to the page style and not
    // to the text.
    EXPECT_TRUE(styles.contains(QStringLiteral("<text:page-number")));

    // The style a run or paragraph names holds its formatting.
    auto definitionOf = [&](const QString& name) {
        // Returns what stands inside the definition of the automatic style `name`, or an empty
        // string if there is none, which makes the caller's check fail. The lazy `.*?` stops at
        // the first closing tag, and as the dot doesn't match a line end, a definition has to
        // stand on one line. The name goes into the pattern unescaped.
        const QRegularExpression definition(
            QStringLiteral("<style:style style:name=\"%1\"[^>]*>(.*?)</style:style>").arg(name));
        return definition.match(content).captured(1);
    };
    auto styleOf = [&](const QString& element, const QString& text) {
        // Takes two steps, from the text to the style its element names, and from there to the
        // definition. Style names are therefore free to change. The text must follow the opening
        // tag directly.
        const QRegularExpression named(
            QStringLiteral("<%1 text:style-name=\"([^\"]+)\">%2").arg(element, text));
        return definitionOf(named.match(content).captured(1));
    };
    EXPECT_TRUE(styleOf(QStringLiteral("text:span"), QStringLiteral("Bold words"))
                    .contains(QStringLiteral("fo:font-weight=\"bold\"")));
    EXPECT_TRUE(styleOf(QStringLiteral("text:span"), QStringLiteral("italic words"))
                    .contains(QStringLiteral("fo:font-style=\"italic\"")));
    EXPECT_TRUE(styleOf(QStringLiteral("text:span"), QStringLiteral("underlined words"))
                    .contains(QStringLiteral("style:text-underline-style=\"solid\"")));
    EXPECT_TRUE(styleOf(QStringLiteral("text:p"), QStringLiteral("Centred line"))
                    .contains(QStringLiteral("fo:text-align=\"center\"")));
    EXPECT_TRUE(styleOf(QStringLiteral("text:p"), QStringLiteral("Indented line"))
                    .contains(QStringLiteral("fo:margin-left=\"36.00pt\"")));
    // The heading has a style of its own that inherits from Heading 1. The page break can thus be
    // added to this one heading while its look still comes from the shared style.
    EXPECT_TRUE(content.contains(QStringLiteral("style:name=\"%1\" style:family=\"paragraph\" "
                                                "style:parent-style-name=\"Heading_20_1\"")
                                     .arg(firstHeadingStyle)));
    EXPECT_TRUE(
        definitionOf(firstHeadingStyle).contains(QStringLiteral("fo:break-before=\"page\"")))
        << "the first heading after the title page starts a new page";
    // A bullet in ODF is a matter of nesting and the list style; no bullet sign may be written
    // into the text of the item.
    EXPECT_TRUE(content.contains(
        QStringLiteral("<text:list text:style-name=\"LBullet\">\n<text:list-item><text:p "
                       "text:style-name=\"Standard\">First bullet</text:p></text:list-item>")))
        << content.toStdString();
    EXPECT_TRUE(
        content.contains(QStringLiteral("<draw:image xlink:href=\"Pictures/picture1.png\"")));
    EXPECT_FALSE(content.contains(QStringLiteral("HIDDENWORD")));
}

TEST(Manuscript, PdfHoldsThePageLayout) {
    // Page breaks between nodes: every node after the first starts a new page, and the pages
    // are numbered at their foot.
    const QStringList pages = pdfText(compileSample(Format::Pdf)).split(u'\f', Qt::SkipEmptyParts);
    // Four nodes give four pages. The split drops the empty piece after the last form feed, and
    // ASSERT protects the access to pages 2 and 3 below.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages.at(2).contains(QStringLiteral("Szene äöü")));
    // The footer is the last thing on a page, so the text of the fourth page ends with its number.
    EXPECT_TRUE(pages.at(3).trimmed().endsWith(u'4')) << pages.at(3).toStdString();
}

// The text stands two centimetres (about 57 points) from the left edge of the page, and the
// page number sits in the right margin's corner at the foot.
TEST(Manuscript, PdfKeepsTwoCentimetreMargins) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "scripts/setup.sh installs poppler-utils";
    QProcess process;
    // `-bbox` lists each word with its box in points, measured from the top left corner. `-f 1 -l
    // 1` keeps to the first page, so the `1` searched for below is its page number.
    process.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                         QStringLiteral("-l"), QStringLiteral("1"), compileSample(Format::Pdf),
                         QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const auto pageMatch = page.match(boxes);
    ASSERT_TRUE(pageMatch.hasMatch()) << boxes.toStdString();
    const double width = pageMatch.captured(1).toDouble();
    const double height = pageMatch.captured(2).toDouble();
    // -1 stays in place if a word isn't found, and the comparisons at the end then fail instead of
    // reading a random value.
    double titleLeft = -1;
    double numberRight = -1;
    double numberTop = -1;
    // Words are compared whole, so a `1` inside a longer word doesn't count. Were there several
    // matches, the last one on the page would win, which for the number is the footer.
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(5) == u"Prolog")
            titleLeft = match.captured(1).toDouble();
        if (match.captured(5) == u"1") {
            numberRight = match.captured(3).toDouble();
            numberTop = match.captured(2).toDouble();
        }
    }
    // 20 mm / 25.4 × 72 = 56.7 points. The tolerance of 3 points leaves room for the blank edge a
    // glyph has beside its ink.
    EXPECT_NEAR(titleLeft, 56.7, 3) << boxes.toStdString();
    EXPECT_NEAR(numberRight, width - 56.7, 3);
    // y grows downwards, so a top edge beyond height - 56.7 lies inside the strip of two
    // centimetres at the foot.
    EXPECT_GT(numberTop, height - 56.7);
}

TEST(Manuscript, OptionsChooseBranchHeadingsBreaksAndTitlePage) {
    Manuscript::Options branch;
    // Id 1 is Kapitel Eins. Its child, the scene, is compiled with it; its parent Prolog and the
    // later Zwei 竜 are not.
    branch.branchId = 1;
    branch.nodeBreak = Manuscript::NodeBreak::Scene;
    const QString text =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Text, branch)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kapitel Eins\n\nBold words")));
    // With scene breaks a line of stars separates the nodes, where page breaks are the default.
    EXPECT_TRUE(text.contains(QStringLiteral("\n* * *\n\nSzene äöü\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Prolog")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zwei")));
    EXPECT_FALSE(text.contains(u'\f'));

    // The sample is compiled with its title available, so the missing title page is the work of
    // the option and not of a sample without one.
    Manuscript::Options bare;
    bare.headings = false;
    bare.titlePage = false;
    const QString plain =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Text, bare, true)));
    // With the headings gone, blank lines alone separate the nodes: one page's last line, two
    // empty lines, the next page's first.
    EXPECT_TRUE(plain.startsWith(QStringLiteral("The prologue begins.\n\n\nBold words")))
        << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("Kapitel Eins")));

    const QString titled =
        QString::fromUtf8(TestFiles::readBytes(compileSample(Format::Text, {}, true)));
    // Title and author stand on lines of their own, followed by two empty lines before the first
    // heading.
    EXPECT_TRUE(titled.startsWith(QStringLiteral("The Long Saga\nAna Écrivain\n\n\nProlog")));
}

// Text files of this platform: LF line ends and no form feeds, also for line breaks inside a
// paragraph; the page files keep their own line ends.
TEST(Manuscript, TextAndMarkdownUseThisPlatformsLineEnds) {
    for (Format format : {Format::Text, Format::Markdown}) {
        // The sample with a title page is used so that the break after it is covered as well as
        // the ones between nodes.
        const QByteArray bytes = TestFiles::readBytes(compileSample(format, {}, true));
        EXPECT_FALSE(bytes.contains('\r')) << int(format);
        EXPECT_FALSE(bytes.contains('\f')) << int(format);
        // An empty file would pass the two checks above; this one makes sure there are lines at
        // all.
        EXPECT_TRUE(bytes.contains('\n')) << int(format);
    }
}

TEST(Manuscript, FailuresAreReportedAndLeaveNoFile) {
    const SampleDocument sample = makeSample();
    const QString dir = TestEnvironment::freshDir(QStringLiteral("out"));
    Manuscript::Options missing;
    // No node of the sample has this id. The error must name it, and the file must not have been
    // created by the time the branch turns out to be missing.
    missing.branchId = 42;
    QString error;
    EXPECT_FALSE(Manuscript::compile(*sample.tree, sample.workDir, dir + QStringLiteral("a.txt"),
                                     Format::Text, missing, {}, &error));
    EXPECT_EQ(error, QStringLiteral("there is no node with id 42"));
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("a.txt")));

    // compile is expected not to create missing folders but to report that the file can't be
    // written. The list mixes plain text, zip packages and PDF, since each kind of output has to
    // pass its failure on.
    for (Format format : {Format::Text, Format::Docx, Format::Epub, Format::Pdf, Format::Odt}) {
        // Cleared on each round; otherwise the message of an earlier format would satisfy the
        // check below.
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
    // The callback comes once per node, with the count of finished nodes first. There is no
    // opening call with 0, and the last one has done equal to total, so a progress bar reaches its
    // end.
    const std::vector<std::pair<int, int>> expected = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(calls, expected);
}

namespace {

// A page with a paragraph, a 3 × 3 table and a paragraph after it. "A1" spans the first two
// columns of the top row; "C2" spans the last column of the two lower rows.
void makeTablePage(QTextDocument& page) {
    QTextCursor cursor(&page);
    cursor.insertText(QStringLiteral("Before the table"));
    cursor.insertBlock();
    QTextTable* table = cursor.insertTable(3, 3);
    // The arguments are row, column, number of rows, number of columns. The first merge joins
    // (0,0) and (0,1), the second joins (1,2) and (2,2).
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 2, 2, 1);
    // Lists the seven cells left of nine. The positions (0,1) and (2,2) are left out, as cellAt
    // would return the merged cell covering them and the text would be added to A1 or C2.
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{0, 0, "A1"}, {0, 2, "C1"}, {1, 0, "A2"}, {1, 1, "B2 äöü"},
                 {1, 2, "C2"}, {2, 0, "A3"}, {2, 1, "B3"}};
    for (const auto& cell : cells)
        table->cellAt(cell.row, cell.column)
            .firstCursorPosition()
            .insertText(QString::fromUtf8(cell.text));
    // After insertTable the cursor is inside the table. Moving to the end puts the next text into
    // the paragraph Qt keeps behind a table.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("After the table"));
}

// Writes the table page with a single writer, without a tree or page files. A format not named in
// the switch gets the HTML writer, so a new table case needs a case here too.
QString writeTablePage(Format format) {
    std::unique_ptr<Manuscript::Writer> writer;
    switch (format) {
    case Format::Docx:
        writer = Manuscript::makeDocxWriter();
        break;
    case Format::Odt:
        writer = Manuscript::makeOdtWriter();
        break;
    case Format::Epub:
        writer = Manuscript::makeEpubWriter();
        break;
    default:
        writer = Manuscript::makeHtmlWriter();
    }
    QTextDocument page;
    makeTablePage(page);
    // The writer is used in the order it needs: a node is begun, its page is added, and finish
    // writes the file to the path it is given.
    writer->beginNode({1, QStringLiteral("Tables"), true, Manuscript::NodeBreak::None});
    writer->page(page);
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("t.") +
                        Manuscript::extensionOf(format);
    QString error;
    EXPECT_TRUE(writer->finish(out, &error)) << error.toStdString();
    return out;
}

// The XML of the part of a compiled file that holds the page.
QByteArray pageXml(Format format, const QString& path) {
    switch (format) {
    case Format::Docx:
        return member(readZip(path), QStringLiteral("word/document.xml"));
    case Format::Odt:
        return member(readZip(path), QStringLiteral("content.xml"));
    case Format::Epub:
        // One node without a title page makes one chapter, hence chapter0001.
        return member(readZip(path), QStringLiteral("OEBPS/chapter0001.xhtml"));
    default:
        return TestFiles::readBytes(path).replace("<!DOCTYPE html>", "");
    }
}

struct TableShape {
    QList<QStringList> rows; // the text of each cell, row by row
    QStringList spans;       // the span attributes of each cell that has one, as name=value
    QString textAround;      // the text outside the table
};

// The tables of an XML document read element by element: rows named `rowName`, cells named
// `cellName` (local names); attributes whose names contain "span" or "Merge" are collected.
TableShape readTables(const QByteArray& xml, const QString& rowName, const QString& cellName) {
    TableShape shape;
    QXmlStreamReader reader(xml);
    // Greater than 0 while the reader is inside a cell; it decides whether text belongs to the
    // last cell or to the surroundings of the table.
    int cellDepth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // name() is the local name without its prefix, so `tr` matches the HTML element and
            // also Word's `w:tr`.
            if (reader.name() == rowName)
                shape.rows.append(QStringList());
            // The check for rows keeps last() from being called on an empty list if a cell turns
            // up before any row.
            if (reader.name() == cellName && !shape.rows.isEmpty()) {
                shape.rows.last().append(QString());
                ++cellDepth;
            }
            // Covers HTML and ODF, which put spans in attributes: `colspan`, `rowspan`,
            // `number-columns-spanned`, `number-rows-spanned`.
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (attribute.name().contains(u"span", Qt::CaseInsensitive))
                    shape.spans << attribute.name().toString() + u'=' + attribute.value();
            // Word puts spans in child elements with a `w:val` attribute. A continued vertical
            // merge may leave the value out, which is recorded as `vMerge=`.
            if (reader.name() == u"gridSpan" || reader.name() == u"vMerge")
                shape.spans << reader.name().toString() + u'=' +
                                   reader.attributes().value(QStringLiteral("w:val"));
        } else if (reader.isEndElement() && reader.name() == cellName) {
            --cellDepth;
            // Trimmed at the end of the cell, because line ends and indentation between the tags
            // arrive as text too.
            shape.rows.last().last() = shape.rows.last().last().trimmed();
        } else if (reader.isCharacters()) {
            if (cellDepth > 0)
                shape.rows.last().last() += reader.text();
            else
                shape.textAround += reader.text();
        }
    }
    // atEnd() is also true after a parse error, so broken XML would otherwise pass for a short
    // document.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return shape;
}

// One format of the table test: the local names of its row and cell elements and the shape
// expected back. The spans are listed in document order, the one of A1 before the one of C2.
struct TableCase {
    const char* name;
    Format format;
    const char* rowName;
    const char* cellName;
    QList<QStringList> rows;
    QStringList spans;
};

class ManuscriptTables : public testing::TestWithParam<TableCase> {};

// Covered positions have no entry. The first row has two cells because A1 takes two columns, and
// the last has two because C2 reaches down from the row above.
const QList<QStringList> kMergedRows = {
    {QStringLiteral("A1"), QStringLiteral("C1")},
    {QStringLiteral("A2"), QStringLiteral("B2 äöü"), QStringLiteral("C2")},
    {QStringLiteral("A3"), QStringLiteral("B3")}};
const QStringList kHtmlSpans = {QStringLiteral("colspan=2"), QStringLiteral("rowspan=2")};

} // namespace

// Tables stay tables: their rows and cells, with merged cells spanning, between the
// paragraphs around them.
TEST_P(ManuscriptTables, KeepRowsCellsAndSpans) {
    const TableCase& c = GetParam();
    const TableShape shape = readTables(pageXml(c.format, writeTablePage(c.format)),
                                        QLatin1String(c.rowName), QLatin1String(c.cellName));
    // Comparing the full lists catches extra rows and cells as well as lost ones, such as an empty
    // cell written at a covered position in HTML.
    EXPECT_EQ(shape.rows, c.rows);
    EXPECT_EQ(shape.spans, c.spans);
    EXPECT_TRUE(shape.textAround.contains(QStringLiteral("Before the table")));
    EXPECT_TRUE(shape.textAround.contains(QStringLiteral("After the table")));
    // Shows that the cell text isn't written a second time as a paragraph beside the table.
    EXPECT_FALSE(shape.textAround.contains(QStringLiteral("A1")));
}

// ODF has a separate element name for covered cells, which isn't `table-cell`, so they don't count
// as cells and the rows are the same as in HTML. Word's last row has a third, empty cell below C2,
// which belongs to the second `vMerge`.
INSTANTIATE_TEST_SUITE_P(
    Manuscript, ManuscriptTables,
    testing::Values(
        TableCase{"html", Format::Html, "tr", "td", kMergedRows, kHtmlSpans},
        TableCase{"epub", Format::Epub, "tr", "td", kMergedRows, kHtmlSpans},
        TableCase{
            "odt",
            Format::Odt,
            "table-row",
            "table-cell",
            kMergedRows,
            {QStringLiteral("number-columns-spanned=2"), QStringLiteral("number-rows-spanned=2")}},
        // Word marks the cells a merged cell covers below it, so they are cells of their own.
        TableCase{
            "docx",
            Format::Docx,
            "tr",
            "tc",
            {kMergedRows.at(0), kMergedRows.at(1), kMergedRows.at(2) + QStringList{QString()}},
            {QStringLiteral("gridSpan=2"), QStringLiteral("vMerge=restart"),
             QStringLiteral("vMerge=")}}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });
