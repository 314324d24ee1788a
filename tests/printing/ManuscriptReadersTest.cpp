// Compiled manuscripts read back by other programs: what a reader of each format sees.
#include "printing/Manuscript.h"
#include "printing/ManuscriptWriter.h"

#include "document/NodeTreeModel.h"
#include "formats/RtfWriter.h"

#include "ManuscriptTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "support/IndependentReaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

using Manuscript::Format;

namespace {

// A page with the features readers lose most easily, as RTF.
const QByteArray kFeaturesRtf =
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
    "\\pard \\tab Indented start with *stars* and [brackets]\\par"
    "\\pard * * *\\par"
    "\\pard After the scene break.\\par"
    "\\trowd\\cellx1000\\cellx2000\\cellx3000\\cellx4000\\pard\\intbl A\\cell B\\cell C\\cell"
    "\\cell\\row"
    "\\trowd\\cellx1000\\cellx2000\\cellx3000\\cellx4000\\pard\\intbl 1\\cell 2\\cell 3\\cell "
    "4\\cell\\row"
    "\\pard Words mc{\\super 2} and H{\\sub 2}O, {\\strike struck}, {\\cf1 red}, "
    "{\\highlight2 marked}, {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/\"}}"
    "{\\fldrslt example link}}, {\\field{\\*\\fldinst{HYPERLINK \"example.net\"}}{\\fldrslt "
    "typed}}, "
    "{\\field{\\*\\fldinst{HYPERLINK \"notes.rtf\"}}{\\fldrslt nowhere}}.\\par"
    "\\pard\\rtlpar \\u1513?\\u1500?\\u1493?\\u1501? \\u1506?\\u1493?\\u1500?\\u1501?\\par"
    "\\pard\\rtlpar \\u1605?\\u1585?\\u1581?\\u1576?\\u1575?\\par"
    "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}\\fi-360\\li720 "
    "first\\par "
    "second\\par third\\par"
    "\\pard Last words.\\par}";

// Lists: "1. a / aa / ab / 2. b / 3. c" with a bulleted list inside, then a list whose first
// item is at the second level.
QByteArray listsRtf() {
    // Building the lists with QTextCursor gives real QTextList objects for RtfWriter to write, so
    // this page also runs the program's own RTF output, while the features page is RTF written by
    // hand.
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Before the lists."));
    QTextListFormat decimal;
    decimal.setStyle(QTextListFormat::ListDecimal);
    decimal.setIndent(1);
    cursor.insertBlock();
    QTextList* outer = cursor.createList(decimal);
    cursor.insertText(QStringLiteral("a"));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(2);
    cursor.insertBlock();
    QTextList* inner = cursor.createList(bullets);
    cursor.insertText(QStringLiteral("aa"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("ab"));
    // insertBlock copies the list membership of the block before it, so `b` starts out as a third
    // bullet and has to be handed over to the outer list. That the same QTextList object takes it
    // back is what makes `b` number 2 and `c` number 3 instead of starting a new list at 1.
    for (const char* item : {"b", "c"}) {
        cursor.insertBlock();
        inner->remove(cursor.block());
        outer->add(cursor.block());
        cursor.insertText(QLatin1String(item));
    }
    // A fresh QTextBlockFormat carries no list membership. A plain insertBlock() here would turn
    // this sentence into item 4 of the ordered list.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("Between the lists."));
    cursor.insertBlock();
    // The bullet format still has indent 2, but no first-level item stands before this list. That
    // is the case a writer can get wrong if it expects each deeper level to have a parent.
    cursor.createList(bullets);
    cursor.insertText(QStringLiteral("Deep first"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Deep second"));
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("After the lists."));
    return RtfWriter::write(document);
}

// A document of two nodes, the features page and the lists page, compiled to `format`.
QString compileFeatures(Format format) {
    // The ids 0 and 1 given to the nodes are also the names of their page files, 0.rtf and 1.rtf,
    // so an id and its file name must be changed together. The names are appended to workDir
    // without a separator and rely on freshDir returning a path that ends in one.
    NodeTreeModel tree;
    tree.addNode(nullptr, QStringLiteral("Features"), 0);
    tree.addNode(nullptr, QStringLiteral("Lists"), 1);
    const QString workDir = TestEnvironment::freshDir(QStringLiteral("work"));
    TestFiles::writeBytes(workDir + QStringLiteral("0.rtf"), kFeaturesRtf);
    TestFiles::writeBytes(workDir + QStringLiteral("1.rtf"), listsRtf());
    // The title and author written here are the ones the DOCX test expects to find in the document
    // properties. Having a title also puts a title page before the first node, which the count of
    // page breaks in the Markdown test includes.
    TestFiles::writeBytes(
        workDir + QStringLiteral("File.ini"),
        TestFiles::crlf({"[Properties]", "Title=Reader Test", "Author=A. Writer"}));
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("book.") +
                        Manuscript::extensionOf(format);
    QString error;
    // EXPECT rather than ASSERT, because ASSERT macros can't be used in a function that returns a
    // value. After a failed compile the path is still returned, and the caller's own checks then
    // fail as well.
    EXPECT_TRUE(Manuscript::compile(tree, workDir, out, format, {}, {}, &error))
        << error.toStdString();
    return out;
}

// pandoc's reading of `path` as `from`, written as `to`.
QString pandoc(const QString& path, const QString& from, const QString& to) {
    // With --wrap=none pandoc doesn't break long paragraphs into lines, so the tests can look for
    // phrases of several words without allowing for a line end in between.
    const auto run =
        runReader(QStringLiteral("pandoc"), {QStringLiteral("-f"), from, QStringLiteral("-t"), to,
                                             QStringLiteral("--wrap=none"), path});
    if (!run)
        return QStringLiteral("<pandoc did not run>");
    // What pandoc wrote to its error stream is appended, so its complaints show up in the failure
    // messages that print this string.
    return QString::fromUtf8(run->out) + QString::fromUtf8(run->err);
}

int count(const QString& text, const QString& piece) {
    return int(text.count(piece));
}

} // namespace

// Markdown as a CommonMark reader sees it: the table is a table, nothing becomes code, the
// scene-break words stay words, lists nest and count on, and the rich runs are kept.
TEST(ManuscriptReaders, MarkdownReadsBackAsThePagesHoldIt) {
    SKIP_UNLESS_PROGRAM("pandoc", "pandoc");
    const QString html =
        pandoc(compileFeatures(Format::Markdown), QStringLiteral("gfm"), QStringLiteral("html"));
    EXPECT_EQ(count(html, QStringLiteral("<table>")), 1) << html.toStdString();
    // A table in this Markdown dialect needs a header row, so the first row, A, B, C and an empty
    // cell, comes back as header cells. The count of 4 shows that the empty last cell was kept.
    // The closing tag is counted because `<th` would also match `<thead>`.
    EXPECT_EQ(count(html, QStringLiteral("</th>")), 4) << html.toStdString();
    // The first paragraph begins with a tab, which Markdown reads as the start of an indented code
    // block if it is written out as it stands.
    EXPECT_FALSE(html.contains(QStringLiteral("<pre"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<code"))) << html.toStdString();
    // The stars and brackets have to be escaped in the file to come back as plain characters;
    // unescaped stars would arrive here as `<em>`.
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Indented start with *stars* and [brackets]</p>")))
        << html.toStdString();
    // Three spaced stars alone on a line are a horizontal rule in Markdown, so this paragraph
    // survives just when the writer escapes them.
    EXPECT_TRUE(html.contains(QStringLiteral("<p>* * *</p>"))) << html.toStdString();
    // One rule: the page break between the title page and the first node, and between nodes.
    EXPECT_EQ(count(html, QStringLiteral("<hr")), 2) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("mc<sup>2</sup>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("H<sub>2</sub>O"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<del>struck</del>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://example.org/\">example link</a>")))
        << html.toStdString();
    // "1. a / aa / ab / 2. b / 3. c": one ordered list of three, the bullets inside its first.
    const QRegularExpression list(QStringLiteral(
        "<ol[^>]*>\\s*<li>a\\s*<ul>\\s*<li>aa</li>\\s*<li>ab</li>\\s*</ul>\\s*</li>\\s*<li>b</li>"
        "\\s*<li>c</li>\\s*</ol>"));
    // The pattern wants item `b` right after the item that holds the bullets, inside the same
    // `<ol>`. A second ordered list that merely starts at 2 would look the same on screen but fail
    // here.
    EXPECT_TRUE(list.match(html).hasMatch()) << html.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<ul>\\s*<li>Deep first</li>\\s*<li>Deep second"))
                    .match(html)
                    .hasMatch())
        << html.toStdString();
}

// HTML and EPUB: the ordered list counts on after the list inside it, links, superscript,
// subscript, strike-through, colour and highlight are kept, right-to-left paragraphs say so.
TEST(ManuscriptReaders, HtmlAndEpubKeepListsRunsAndDirection) {
    SKIP_UNLESS_PROGRAM("pandoc", "pandoc");
    for (const auto& [format, from] : {std::pair{Format::Html, QStringLiteral("html")},
                                       std::pair{Format::Epub, QStringLiteral("epub")}}) {
        const QString path = compileFeatures(format);
        // The numbers are checked in pandoc's plain output because HTML leaves the counting to the
        // browser, while plain text spells out `2.` and `3.`. The patterns begin at a line start,
        // so an item that slid into the inner list and got indented doesn't match.
        const QString plain = pandoc(path, from, QStringLiteral("plain"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n2\\.\\s+b\\n")).match(plain).hasMatch())
            << from.toStdString() << plain.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\n3\\.\\s+c\\n")).match(plain).hasMatch())
            << from.toStdString();
        const QString html = pandoc(path, from, QStringLiteral("html"));
        for (const char* piece : {"mc<sup>2</sup>", "H<sub>2</sub>O", "<del>struck</del>",
                                  "<a href=\"https://example.org/\">example link</a>",
                                  "<a href=\"http://example.net\">typed</a>", ", nowhere.",
                                  "color:#ff0000", "background-color:#ffff00"})
            EXPECT_TRUE(html.contains(QLatin1String(piece)))
                << from.toStdString() << ": " << piece << "\n"
                << html.toStdString();
        // pandoc keeps no paragraph attributes: the direction is read from the file itself.
        QString raw;
        // An EPUB is a zip archive, so the text of its members is joined into one string; the
        // checks below then needn't know which chapter file holds the paragraph.
        if (format == Format::Html)
            raw = QString::fromUtf8(TestFiles::readBytes(path));
        else
            for (const auto& entry : ManuscriptTestSupport::readZip(path))
                raw += QString::fromUtf8(entry.bytes);
        // The RTF marks these paragraphs as right-to-left but names no language. Hebrew and Arabic
        // must therefore be told apart by their letters to get `he` here and `ar` below.
        EXPECT_TRUE(
            raw.contains(QString::fromUtf8("<p dir=\"rtl\" lang=\"he\" xml:lang=\"he\">שלום")))
            << from.toStdString();
        EXPECT_TRUE(
            raw.contains(QString::fromUtf8("<p dir=\"rtl\" lang=\"ar\" xml:lang=\"ar\">مرحبا")))
            << from.toStdString();
        // The space before `lang` keeps an `xml:lang` attribute from satisfying the pattern, and
        // `[a-z]` rules out an empty value.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("<html[^>]* lang=\"[a-z]")).match(raw).hasMatch())
            << from.toStdString();
    }
}

// DOCX as python-docx reads it: the page setup of the locale, the body font and size, the
// footer's page number, the title and author, the runs' fonts, links, super- and subscript,
// strike-through, colour and highlight, and right-to-left paragraphs.
TEST(ManuscriptReaders, DocxCarriesLayoutPropertiesAndRuns) {
    SKIP_UNLESS_PYTHON_MODULE("docx", "python3-docx");
    const QString path = compileFeatures(Format::Docx);
    // The script prints one fact per line, a keyword and then its values, to be compared with the
    // list below. Word stores font sizes in half-points, so a stored 24 is printed as 12.0. The
    // highlight is read from the shading of the run, and a link's address through the relationship
    // that its id names.
    const QString script = QStringLiteral(R"(
import sys, docx
from docx.oxml.ns import qn
d = docx.Document(sys.argv[1])
s = d.sections[0]
print("page", round(s.page_width.mm), round(s.page_height.mm))
print("margins", round(s.left_margin.mm), round(s.top_margin.mm), round(s.bottom_margin.mm))
print("title", d.core_properties.title, "|", d.core_properties.author)
defaults = d.styles.element.find(qn("w:docDefaults"))
fonts = defaults.find(".//" + qn("w:rFonts"))
size = defaults.find(".//" + qn("w:sz"))
print("defaults", fonts.get(qn("w:ascii")), int(size.get(qn("w:val"))) / 2)
footer = "".join(e.text or "" for e in s.footer._element.iter(qn("w:instrText")))
print("footer", footer.strip())
for p in d.paragraphs:
    for r in p.runs:
        if r.font.superscript: print("super", r.text)
        if r.font.subscript: print("sub", r.text)
        if r.font.strike: print("strike", r.text)
        if r.font.color is not None and r.font.color.rgb is not None: print("colour", r.text, r.font.color.rgb)
        shd = r._element.find(qn("w:rPr") + "/" + qn("w:shd"))
        if shd is not None: print("highlight", r.text, shd.get(qn("w:fill")))
    if p._p.pPr is not None and p._p.pPr.find(qn("w:bidi")) is not None: print("rtl", p.text)
for link in d.element.body.iter(qn("w:hyperlink")):
    target = d.part.rels[link.get(qn("r:id"))].target_ref
    print("link", "".join(t.text for t in link.iter(qn("w:t"))), target)
)");
    const std::optional<QString> out = runPython(script, {path});
    // ASSERT, because `out` is dereferenced below.
    ASSERT_TRUE(out.has_value());
    // The paper size depends on the locale of the machine, so the expected line is worked out from
    // the same function instead of being fixed to A4 or Letter.
    const QSizeF paper = Manuscript::localPageSize().size(QPageSize::Millimeter);
    const QStringList expected = {
        QStringLiteral("page %1 %2").arg(qRound(paper.width())).arg(qRound(paper.height())),
        QStringLiteral("margins 20 20 15"),
        QStringLiteral("title Reader Test | A. Writer"),
        QStringLiteral("defaults Times New Roman 12.0"),
        QStringLiteral("footer PAGE"),
        QStringLiteral("super 2"),
        QStringLiteral("sub 2"),
        QStringLiteral("strike struck"),
        QStringLiteral("colour red FF0000"),
        QStringLiteral("highlight marked FFFF00"),
        QString::fromUtf8("rtl שלום עולם"),
        QString::fromUtf8("rtl مرحبا"),
        QStringLiteral("link example link https://example.org/"),
    };
    // Whole lines are compared, so `sub 2` can't be met by a longer line that contains it. The
    // order of the lines isn't checked, and lines that aren't expected are ignored.
    const QStringList lines = out->split(u'\n');
    for (const QString& line : expected)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin:\n" << out->toStdString();
}

// Each list of the pages counts from 1 in DOCX, as pandoc reads it; the ordered list goes on
// after the list inside it.
TEST(ManuscriptReaders, DocxListsCountEachFromOne) {
    SKIP_UNLESS_PROGRAM("pandoc", "pandoc");
    const QString plain =
        pandoc(compileFeatures(Format::Docx), QStringLiteral("docx"), QStringLiteral("plain"));
    // Word paragraphs carry a reference to a numbering and not the number itself; the reader does
    // the counting. If the list on the second page shared the numbering of `first`, `second`,
    // `third` on the first page, `a` would come out as 4 instead of 1.
    for (const char* item : {"\\n1\\.\\s+first\\n", "\\n3\\.\\s+third\\n", "\\n1\\.\\s+a\\n",
                             "\\n2\\.\\s+b\\n", "\\n3\\.\\s+c\\n"})
        EXPECT_TRUE(QRegularExpression(QLatin1String(item)).match(plain).hasMatch())
            << item << "\n"
            << plain.toStdString();
}

// ODT as pandoc reads it: links, superscript, subscript and strike-through are kept.
TEST(ManuscriptReaders, OdtKeepsLinksAndRunAttributes) {
    SKIP_UNLESS_PROGRAM("pandoc", "pandoc");
    const QString html =
        pandoc(compileFeatures(Format::Odt), QStringLiteral("odt"), QStringLiteral("html"));
    for (const char* piece : {"<a href=\"https://example.org/\">example link</a>", "<sup>2</sup>",
                              "<sub>2</sub>", "<del>struck</del>"})
        EXPECT_TRUE(html.contains(QLatin1String(piece))) << piece << "\n" << html.toStdString();
}

// Text in scripts the body font lacks, ligatures, emoji and mathematical letters.
const QString kScripts = QString::fromUtf8("We definitely find five flowers.\n"
                                           "Tibetan བོད་ཡིག Cherokee ᏣᎳᎩ Ethiopic አማርኛ\n"
                                           "CJK 日本語 emoji 😃 math 𝐀𝐁𝑥");

// Compiles three nodes to PDF: a page in many scripts, a page with a character that fonts lack,
// and a child node without a page file, which is there for its heading. `warnings` may be null, as
// in the bookmarks test, when the caller doesn't want them. This call to compile takes the
// warnings list just before the error, unlike the calls without one.
QString compileScripts(QStringList* warnings = nullptr) {
    NodeTreeModel tree;
    tree.addNode(nullptr, QStringLiteral("Heading One"), 0);
    QStandardItem* second = tree.addNode(nullptr, QStringLiteral("Heading Two"), 1);
    tree.addNode(second, QStringLiteral("Inner Heading"), 2);
    const QString workDir = TestEnvironment::freshDir(QStringLiteral("work"));
    QTextDocument page;
    page.setPlainText(kScripts);
    TestFiles::writeBytes(workDir + QStringLiteral("0.rtf"), RtfWriter::write(page));
    QTextDocument missing;
    // U+F0001 lies in one of Unicode's private use planes, where no character is assigned, so
    // installed fonts can be expected to lack it.
    missing.setPlainText(QString::fromUtf8("Unknown \U000F0001 sign."));
    TestFiles::writeBytes(workDir + QStringLiteral("1.rtf"), RtfWriter::write(missing));
    TestFiles::writeBytes(
        workDir + QStringLiteral("File.ini"),
        TestFiles::crlf({"[Properties]", "Title=Script Test", "Author=A. Writer"}));
    const QString out =
        TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("book.pdf");
    QString error;
    EXPECT_TRUE(Manuscript::compile(tree, workDir, out, Format::Pdf, {}, {}, warnings, &error))
        << error.toStdString();
    return out;
}

// pdftotext finds every character the pages hold, ligatures as their letters; a character no
// installed font has is named, and the compile still succeeds.
TEST(ManuscriptReaders, PdfTextLayerHoldsEveryCharacter) {
    SKIP_UNLESS_PROGRAM("pdftotext", "poppler-utils");
    QStringList warnings;
    const QString path = compileScripts(&warnings);
    QFile::remove("/tmp/h33-s.pdf");
    // The last argument `-` sends the text to standard output, so no second file is needed.
    const auto run =
        runReader(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_TRUE(run.has_value());
    const QString text = QString::fromUtf8(run->out);
    // Single words are looked for, since line breaks and spacing in the extracted text depend on
    // the layout. The words of the first line hold `fi` and `fl`; if a ligature glyph weren't
    // mapped back to its two letters, `find` or `flowers` would be missing.
    for (const QString& line : kScripts.split(u'\n'))
        for (const QString& word : line.split(u' '))
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\nin:\n"
                                             << text.toStdString();
    // U+FFFD is the replacement character, which would show that something in the text layer
    // couldn't be turned back into a character.
    EXPECT_FALSE(text.contains(QChar(0xFFFD))) << text.toStdString();
    // Exactly one warning means that the scripts of the first page all found a font and that the
    // lacking character is reported once. ASSERT, because first() needs a list that isn't empty.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    // The character takes two UTF-16 units in a QString. The warning must name the whole code
    // point and not one of its halves.
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("U+F0001")))
        << warnings.first().toStdString();
    // Every font is embedded.
    const auto fonts = runReader(QStringLiteral("pdffonts"), {path});
    ASSERT_TRUE(fonts.has_value());
    // pdffonts begins with a line of column titles and a line of dashes, which mid(2) drops. The
    // check for an empty list below matters because the loop would pass over no rows without a
    // complaint.
    const QStringList rows = QString::fromUtf8(fonts->out).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(rows.isEmpty());
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(QStringLiteral(" yes "))) << row.toStdString();
}

// The PDF's outline holds the headings by level, and its information the title and author.
TEST(ManuscriptReaders, PdfHasBookmarksTitleAndAuthor) {
    SKIP_UNLESS_PROGRAM("pdfinfo", "poppler-utils");
    const QString path = compileScripts();
    const auto info = runReader(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.has_value());
    const QString infoText = QString::fromUtf8(info->out);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("Title:\\s+Script Test\\n")).match(infoText).hasMatch())
        << infoText.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("Author:\\s+A. Writer\\n")).match(infoText).hasMatch())
        << infoText.toStdString();
    // qpdf is asked for this late so that the title and author are still checked on a machine that
    // has pdfinfo but not qpdf.
    SKIP_UNLESS_PROGRAM("qpdf", "qpdf");
    const auto check = runReader(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    ASSERT_TRUE(check.has_value());
    // qpdf reports warnings as well as errors through its exit code, so 0 stands for a file whose
    // structure it accepts without remarks.
    EXPECT_EQ(check->exitCode, 0) << check->out.toStdString() << check->err.toStdString();
    const auto outline =
        runReader(QStringLiteral("qpdf"),
                  {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), path});
    ASSERT_TRUE(outline.has_value());
    const QJsonArray outlines =
        QJsonDocument::fromJson(outline->out).object().value(QStringLiteral("outlines")).toArray();
    // Two entries at the top, not three: the inner heading belongs under its parent, as the tree
    // has it.
    ASSERT_EQ(outlines.size(), 2) << outline->out.toStdString();
    EXPECT_EQ(outlines[0].toObject().value(QStringLiteral("title")).toString(),
              QStringLiteral("Heading One"));
    // Pages are counted from 1 here. The title page is page 1, so the first heading stands on page
    // 2.
    EXPECT_EQ(outlines[0].toObject().value(QStringLiteral("destpageposfrom1")).toInt(), 2);
    const QJsonObject two = outlines[1].toObject();
    EXPECT_EQ(two.value(QStringLiteral("title")).toString(), QStringLiteral("Heading Two"));
    const QJsonArray kids = two.value(QStringLiteral("kids")).toArray();
    ASSERT_EQ(kids.size(), 1);
    EXPECT_EQ(kids[0].toObject().value(QStringLiteral("title")).toString(),
              QStringLiteral("Inner Heading"));
}

// The EPUB passes epubcheck without errors or warnings.
TEST(ManuscriptReaders, EpubPassesEpubcheck) {
    SKIP_UNLESS_PROGRAM("epubcheck", "epubcheck");
    const auto run = runEpubcheck(compileFeatures(Format::Epub));
    ASSERT_TRUE(run.has_value());
    const QString report = QString::fromUtf8(run->out + run->err);
    // Both the exit code and the closing sentence are checked, because a run with mere warnings
    // can still exit with 0.
    EXPECT_EQ(run->exitCode, 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("No errors or warnings detected")))
        << report.toStdString();
}
