// The compile presets read back by other programs: the standard manuscript format of a DOCX as
// python-docx sees it, the reading copy's EPUB as epubcheck sees it, and which nodes go in.
#include "printing/Manuscript.h"

#include "document/NodeTreeModel.h"

#include "ChildProcess.h"
#include "ManuscriptTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "support/IndependentReaders.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using Manuscript::Format;
using Manuscript::Preset;

namespace {

// A page of `words` words ("w1 w2 ..." after `start`), in 9-point Arial as pages are.
QByteArray pageRtf(const QString& start, int words) {
    QString text = start;
    for (int k = 1; k < words; ++k)
        text += QStringLiteral(" w%1").arg(k);
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs18 " + text.toLatin1() + "\\par}";
}

struct Book {
    std::unique_ptr<NodeTreeModel> tree;
    QString workDir;
};

// A book "The Long Way Home" (the one top node, no title in File.ini) with two chapters of
// scenes, 260 words in all, and character sketches that are left out of the manuscript (the
// sketch below them is marked included, but goes with its branch).
Book makeBook() {
    Book book{std::make_unique<NodeTreeModel>(), TestEnvironment::freshDir(QStringLiteral("book"))};
    NodeTreeModel& tree = *book.tree;
    QStandardItem* top = tree.addNode(nullptr, QStringLiteral("The Long Way Home"), 0);
    QStandardItem* one = tree.addNode(top, QStringLiteral("Chapter One"), 1);
    tree.addNode(one, QStringLiteral("Arrival"), 2);
    tree.addNode(one, QStringLiteral("Departure"), 3);
    QStandardItem* two = tree.addNode(top, QStringLiteral("Chapter Two"), 4);
    tree.addNode(two, QStringLiteral("Return"), 5);
    QStandardItem* cast = tree.addNode(top, QStringLiteral("Character sketches"), 6);
    tree.addNode(cast, QStringLiteral("Villain"), 7);
    const QString& dir = book.workDir;
    TestFiles::writeBytes(dir + QStringLiteral("2.rtf"), pageRtf(QStringLiteral("ARRIVAL"), 120));
    TestFiles::writeBytes(dir + QStringLiteral("3.rtf"), pageRtf(QStringLiteral("DEPART"), 70));
    TestFiles::writeBytes(dir + QStringLiteral("5.rtf"), pageRtf(QStringLiteral("RETURN"), 70));
    TestFiles::writeBytes(dir + QStringLiteral("6.rtf"), pageRtf(QStringLiteral("CASTNOTE"), 5));
    TestFiles::writeBytes(dir + QStringLiteral("7.rtf"), pageRtf(QStringLiteral("SECRET"), 500));
    TestFiles::writeBytes(dir + QStringLiteral("6.ini"),
                          TestFiles::crlf({"[Manuscript]", "Include=0"}));
    TestFiles::writeBytes(dir + QStringLiteral("7.ini"),
                          TestFiles::crlf({"[Manuscript]", "Include=1"}));
    TestFiles::writeBytes(
        dir + QStringLiteral("File.ini"),
        TestFiles::crlf({"[Properties]", "Author=Jane Q. Writer", "Email=jane@example.org"}));
    return book;
}

QString compileBook(const Book& book, Format format, const Manuscript::Options& options) {
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("book.") +
                        Manuscript::extensionOf(format);
    QString error;
    EXPECT_TRUE(Manuscript::compile(*book.tree, book.workDir, out, format, options, {}, &error))
        << error.toStdString();
    return out;
}

Manuscript::Options presetOptions(Preset preset) {
    Manuscript::Options options;
    options.preset = preset;
    return options;
}

// The paragraphs of a DOCX as python-docx reads them: "style|page break before|text".
const QString kParagraphsScript = QStringLiteral(R"(
import sys, docx
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    print("%s|%s|%s" % (p.style.name, bool(p.paragraph_format.page_break_before), p.text))
)");

} // namespace

TEST(ManuscriptPreset, NamesAndWordCountRounding) {
    for (const Preset preset : {Preset::Draft, Preset::Manuscript, Preset::Reading})
        EXPECT_EQ(Manuscript::presetFromName(Manuscript::presetName(preset).toUpper()), preset);
    EXPECT_FALSE(Manuscript::presetFromName(QStringLiteral("novel")).has_value());
    const std::pair<int, int> cases[] = {{0, 0},          {12, 100},       {149, 100},
                                         {150, 200},      {9949, 9900},    {9950, 10000},
                                         {10499, 10000},  {10500, 11000},  {84321, 84000},
                                         {99999, 100000}, {123456, 123000}};
    for (const auto& [words, rounded] : cases)
        EXPECT_EQ(Manuscript::approximateWordCount(words), rounded) << words;
}

// The standard manuscript format as python-docx reads it: page, margins, styles, the title page,
// the running header after it, chapters on new pages, "#" between scenes, "END", and nothing of
// the nodes left out.
TEST(ManuscriptPreset, ManuscriptDocxHasTheStandardFormat) {
    SKIP_UNLESS_PYTHON_MODULE("docx", "python3-docx");
    const Book book = makeBook();
    const QString path = compileBook(book, Format::Docx, presetOptions(Preset::Manuscript));
    const QString script = QStringLiteral(R"(
import sys, docx
from docx.oxml.ns import qn
d = docx.Document(sys.argv[1])
s = d.sections[0]
print("margins", *(round(m.inches, 2) for m in (s.left_margin, s.right_margin, s.top_margin, s.bottom_margin)))
print("first page header", s.different_first_page_header_footer)
h = s.header.paragraphs[0]
print("header", h.alignment, repr(h.text), "".join(e.text for e in s.header._element.iter(qn("w:instrText"))).strip())
print("first header", repr("".join(p.text for p in s.first_page_header.paragraphs)))
n = d.styles["Normal"]
defaults = d.styles.element.find(qn("w:docDefaults"))
print("font", defaults.find(".//" + qn("w:rFonts")).get(qn("w:ascii")), int(defaults.find(".//" + qn("w:sz")).get(qn("w:val"))) / 2)
pf = n.paragraph_format
print("normal", pf.line_spacing, round(pf.first_line_indent.inches, 2), pf.alignment)
print("core", d.core_properties.title, "|", d.core_properties.author)
fonts = set(r.font.name for p in d.paragraphs for r in p.runs if r.font.name)
sizes = set(r.font.size for p in d.paragraphs for r in p.runs if r.font.size)
print("run fonts", sorted(fonts), "sizes", sorted(sizes))
)");
    const std::optional<QString> out = runPython(script, {path});
    ASSERT_TRUE(out.has_value());
    const QStringList lines = out->split(u'\n');
    for (const QString& line : {
             QStringLiteral("margins 1.0 1.0 1.0 1.0"),
             QStringLiteral("first page header True"),
             QStringLiteral("header RIGHT (2) 'Writer / The Long Way Home / 2' PAGE"),
             QStringLiteral("first header ''"),
             QStringLiteral("font Times New Roman 12.0"),
             QStringLiteral("normal 2.0 0.5 LEFT (0)"),
             QStringLiteral("core The Long Way Home | Jane Q. Writer"),
             QStringLiteral("run fonts [] sizes []"),
         })
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin:\n" << out->toStdString();

    const std::optional<QString> paragraphs = runPython(kParagraphsScript, {path});
    ASSERT_TRUE(paragraphs.has_value());
    QStringList seen = paragraphs->trimmed().split(u'\n');
    // The scene pages: only their first words, enough to see the order.
    for (QString& line : seen)
        line = line.section(u'|', 0, 1) + u'|' + line.section(u'|', 2).section(u' ', 0, 0);
    const QStringList expected = {
        QStringLiteral("Normal|False|Jane"),    QStringLiteral("Normal|False|jane@example.org"),
        QStringLiteral("Title|False|The"),      QStringLiteral("Title|False|by"),
        QStringLiteral("Title|False|Jane"),     QStringLiteral("Heading 1|True|Chapter"),
        QStringLiteral("Normal|False|ARRIVAL"), QStringLiteral("Normal|False|#"),
        QStringLiteral("Normal|False|DEPART"),  QStringLiteral("Heading 1|True|Chapter"),
        QStringLiteral("Normal|False|RETURN"),  QStringLiteral("Normal|False|END"),
    };
    EXPECT_EQ(seen, expected) << paragraphs->toStdString();
    EXPECT_TRUE(paragraphs->contains(QStringLiteral("Heading 1|True|Chapter Two")));
    EXPECT_TRUE(paragraphs->contains(QStringLiteral("Jane Q. Writer\tabout 300 words")))
        << paragraphs->toStdString();
    EXPECT_FALSE(paragraphs->contains(QStringLiteral("SECRET")));
    EXPECT_FALSE(paragraphs->contains(QStringLiteral("CASTNOTE")));
    EXPECT_FALSE(paragraphs->contains(QStringLiteral("Character sketches")));
}

// Courier New is the other body font of the manuscript preset.
TEST(ManuscriptPreset, ManuscriptTakesCourierWhenChosen) {
    const Book book = makeBook();
    Manuscript::Options options = presetOptions(Preset::Manuscript);
    options.bodyFont = Manuscript::BodyFont::Courier;
    const auto members = ManuscriptTestSupport::readZip(compileBook(book, Format::Docx, options));
    const QByteArray styles =
        ManuscriptTestSupport::member(members, QStringLiteral("word/styles.xml"));
    EXPECT_TRUE(styles.contains("w:ascii=\"Courier New\"")) << styles.constData();
    EXPECT_FALSE(styles.contains("Times New Roman"));
}

// Every preset leaves out what is not included; the draft keeps the top node as a heading,
// the other presets make it the title and start the headings below it.
TEST(ManuscriptPreset, IncludedNodesAndTheBookTitle) {
    const Book book = makeBook();
    struct Case {
        Preset preset;
        bool topAsHeading;
        bool sceneTitles;
    };
    for (const Case& c : {Case{Preset::Draft, true, true}, Case{Preset::Manuscript, false, false},
                          Case{Preset::Reading, false, false}}) {
        const QString html = QString::fromUtf8(
            TestFiles::readBytes(compileBook(book, Format::Html, presetOptions(c.preset))));
        const std::string name = Manuscript::presetName(c.preset).toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("SECRET"))) << name;
        EXPECT_FALSE(html.contains(QStringLiteral("Character sketches"))) << name;
        EXPECT_TRUE(html.contains(QStringLiteral("RETURN"))) << name;
        EXPECT_EQ(html.contains(QStringLiteral("<h1>The Long Way Home</h1>")), c.topAsHeading)
            << name << html.toStdString();
        EXPECT_EQ(html.contains(QStringLiteral("<h1>Chapter One</h1>")), !c.topAsHeading) << name;
        EXPECT_EQ(html.contains(QStringLiteral(">Arrival<")), c.sceneTitles) << name;
    }
}

// A chapter long enough to be laid out and painted in parts (a part ends at the next page break,
// or after 200,000 characters without one): every paragraph comes out once, none lost or drawn
// twice where a part ends, although a double-spaced paragraph often begins on the page after
// the one its box starts on.
TEST(ManuscriptPreset, ManuscriptPdfOfALongChapterKeepsEveryParagraph) {
    SKIP_UNLESS_PROGRAM("pdftotext", "poppler-utils");
    auto tree = std::make_unique<NodeTreeModel>();
    const QString dir = TestEnvironment::freshDir(QStringLiteral("long"));
    QStandardItem* chapter =
        tree->addNode(tree->addNode(nullptr, QStringLiteral("The Long Night"), 0),
                      QStringLiteral("Chapter One"), 1);
    constexpr int kScenes = 40;
    constexpr int kParagraphs = 120;
    // Paragraphs of twelve words of different lengths: some take two lines.
    const char* const words[] = {"the",    "harbour", "lantern", "quietly", "storm",  "letter",
                                 "across", "before",  "window",  "promise", "silver", "road"};
    quint32 seed = 20260101;
    for (int scene = 0; scene < kScenes; ++scene) {
        const int id = scene + 2;
        tree->addNode(chapter, QStringLiteral("Scene %1").arg(scene + 1), id);
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
        for (int k = 0; k < kParagraphs; ++k) {
            rtf += QByteArray("P") +
                   QByteArray::number(scene * kParagraphs + k).rightJustified(5, '0');
            for (int w = 0; w < 11 + int(seed % 4); ++w) {
                seed = seed * 1664525u + 1013904223u;
                rtf += QByteArray(" ") + words[(seed >> 16) % std::size(words)];
            }
            rtf += ".\\par\r\n";
        }
        TestFiles::writeBytes(dir + QString::number(id) + QStringLiteral(".rtf"), rtf + "}");
    }
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("n.pdf");
    QString error;
    ASSERT_TRUE(Manuscript::compile(*tree, dir, out, Format::Pdf, presetOptions(Preset::Manuscript),
                                    {}, &error))
        << error.toStdString();
    const auto run = runReader(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    ASSERT_TRUE(run.has_value());
    QHash<int, int> seen;
    static const QRegularExpression marker(QStringLiteral("\\bP(\\d{5})\\b"));
    for (auto match = marker.globalMatch(QString::fromUtf8(run->out)); match.hasNext();)
        ++seen[match.next().captured(1).toInt()];
    QList<int> wrong;
    for (int k = 0; k < kScenes * kParagraphs; ++k)
        if (seen.value(k) != 1)
            wrong << k;
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " paragraphs lost or doubled, the first P"
                                 << (wrong.isEmpty() ? 0 : wrong.first());
    EXPECT_GT(run->out.count('\f'), 200) << "the chapter fills the pages of several parts";
}

// The levels of the tree that hold the chapters and the scenes: a chapter (and every level above
// it) starts a new page with its heading, scenes are parted by the preset's mark, the nodes
// between and below run on. Read as the HTML's sequence of page breaks, headings, scene marks and
// the first word of each page.
TEST(ManuscriptPreset, ChapterAndSceneLevelsChooseBreaksAndHeadings) {
    const Book book = makeBook();
    struct Case {
        Preset preset;
        int chapterLevel;
        int sceneLevel;
        const char* expected;
    };
    const Case cases[] = {
        {Preset::Manuscript, 1, 2,
         "page|h1 Chapter One|ARRIVAL|#|DEPART|page|h1 Chapter Two|RETURN|END"},
        {Preset::Manuscript, 1, 0,
         "page|h1 Chapter One|ARRIVAL|DEPART|page|h1 Chapter Two|RETURN|END"},
        {Preset::Manuscript, 2, 0,
         "page|h1 Chapter One|page|h2 Arrival|ARRIVAL|page|h2 Departure|DEPART|page|h1 Chapter "
         "Two|page|h2 Return|RETURN|END"},
        {Preset::Reading, 1, 2, "page|h1 Chapter One|ARRIVAL|*|DEPART|page|h1 Chapter Two|RETURN"},
    };
    for (const Case& c : cases) {
        Manuscript::Options options = presetOptions(c.preset);
        options.chapterLevel = c.chapterLevel;
        options.sceneLevel = c.sceneLevel;
        const QString html =
            QString::fromUtf8(TestFiles::readBytes(compileBook(book, Format::Html, options)));
        QStringList seen;
        static const QRegularExpression part(
            QStringLiteral("page-break-after|<h(\\d)>([^<]*)</h\\d>|<p[^>]*>([^<]*)</p>"));
        for (auto match = part.globalMatch(html.section(QStringLiteral("<body>"), 1));
             match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (m.captured(0).startsWith(u"page"))
                seen << QStringLiteral("page");
            else if (!m.captured(1).isEmpty())
                seen << QStringLiteral("h%1 %2").arg(m.captured(1), m.captured(2));
            else if (!m.captured(3).trimmed().isEmpty())
                seen << m.captured(3).section(u' ', 0, 0);
        }
        // What comes before the first chapter is the title page.
        while (!seen.isEmpty() && seen.first() != u"page")
            seen.removeFirst();
        EXPECT_EQ(seen.join(u'|').toStdString(), c.expected)
            << Manuscript::presetName(c.preset).toStdString() << " " << c.chapterLevel << "/"
            << c.sceneLevel;
    }
    QString error;
    Manuscript::Options scenesAbove = presetOptions(Preset::Manuscript);
    scenesAbove.chapterLevel = 2;
    scenesAbove.sceneLevel = 1;
    EXPECT_FALSE(Manuscript::compile(*book.tree, book.workDir,
                                     TestEnvironment::freshDir() + QStringLiteral("x.html"),
                                     Format::Html, scenesAbove, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("level 1"))) << error.toStdString();
}

// The reading copy's EPUB passes epubcheck and names the title, the author and the language.
TEST(ManuscriptPreset, ReadingEpubPassesEpubcheckWithItsMetadata) {
    SKIP_UNLESS_PROGRAM("epubcheck", "epubcheck");
    const Book book = makeBook();
    const QString path = compileBook(book, Format::Epub, presetOptions(Preset::Reading));
    const auto run = runEpubcheck(path);
    ASSERT_TRUE(run.has_value());
    const QString report = QString::fromUtf8(run->out + run->err);
    EXPECT_EQ(run->exitCode, 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("No errors or warnings detected")))
        << report.toStdString();
    const QString opf = QString::fromUtf8(ManuscriptTestSupport::member(
        ManuscriptTestSupport::readZip(path), QStringLiteral("OEBPS/content.opf")));
    EXPECT_TRUE(opf.contains(QStringLiteral("<dc:title>The Long Way Home</dc:title>")))
        << opf.toStdString();
    EXPECT_TRUE(opf.contains(QStringLiteral("<dc:creator>Jane Q. Writer</dc:creator>")));
    EXPECT_TRUE(opf.contains(QStringLiteral("<dc:language>")));
}

// The standard manuscript format in ODT as odfpy reads it: the body font, double spacing and
// indent in the styles, the running header on the pages after the title page, the title page,
// the chapters on new pages and nothing of the nodes left out.
TEST(ManuscriptPreset, ManuscriptOdtHasTheStandardFormat) {
    SKIP_UNLESS_PYTHON_MODULE("odf", "python3-odf");
    const Book book = makeBook();
    const QString path = compileBook(book, Format::Odt, presetOptions(Preset::Manuscript));
    for (const char* name : {"styles.xml", "content.xml"}) {
        bool wellFormed = false;
        ManuscriptTestSupport::xmlText(
            ManuscriptTestSupport::member(ManuscriptTestSupport::readZip(path),
                                          QLatin1String(name)),
            &wellFormed);
        EXPECT_TRUE(wellFormed) << name;
    }
    const QString script = QStringLiteral(R"(
import sys
from odf.opendocument import load
from odf import style, text, teletype
d = load(sys.argv[1])
for s in d.styles.getElementsByType(style.DefaultStyle):
    for p in s.getElementsByType(style.ParagraphProperties):
        print("line-height", p.getAttribute("lineheight"))
    for t in s.getElementsByType(style.TextProperties):
        print("font", t.getAttribute("fontfamily"), t.getAttribute("fontsize"))
for s in d.styles.getElementsByType(style.Style):
    if s.getAttribute("name") == "Standard":
        for p in s.getElementsByType(style.ParagraphProperties):
            print("indent", p.getAttribute("textindent"))
for m in d.masterstyles.getElementsByType(style.MasterPage):
    h = m.getElementsByType(style.Header)
    print("master", m.getAttribute("name"), teletype.extractText(h[0]) if h else "-")
for l in d.automaticstyles.getElementsByType(style.PageLayout):
    for p in l.getElementsByType(style.PageLayoutProperties):
        print("margins", p.getAttribute("margintop"), p.getAttribute("marginleft"))
breaks = set()
for s in d.automaticstyles.getElementsByType(style.Style):
    for p in s.getElementsByType(style.ParagraphProperties):
        if p.getAttribute("breakbefore") == "page": breaks.add(s.getAttribute("name"))
for e in d.text.childNodes:
    if getattr(e, "qname", ("", ""))[1] in ("p", "h"):
        print("para", e.getAttribute("stylename") in breaks, teletype.extractText(e).split(" ")[0])
)");
    const std::optional<QString> out = runPython(script, {path});
    ASSERT_TRUE(out.has_value());
    const QStringList lines = out->split(u'\n');
    for (const QString& line : {
             QStringLiteral("line-height 200%"),
             QStringLiteral("font Times New Roman 12pt"),
             QStringLiteral("indent 0.5in"),
             QStringLiteral("master Standard Writer / The Long Way Home / 2"),
             QStringLiteral("master First -"),
             QStringLiteral("margins 25.4mm 25.4mm"),
         })
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin:\n" << out->toStdString();
    QStringList paragraphs;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("para ")))
            paragraphs << line.mid(5);
    const QStringList expected = {
        QStringLiteral("False Jane"),    QStringLiteral("False jane@example.org"),
        QStringLiteral("False The"),     QStringLiteral("False by"),
        QStringLiteral("False Jane"),    QStringLiteral("True Chapter"),
        QStringLiteral("False ARRIVAL"), QStringLiteral("False #"),
        QStringLiteral("False DEPART"),  QStringLiteral("True Chapter"),
        QStringLiteral("False RETURN"),  QStringLiteral("False END"),
    };
    EXPECT_EQ(paragraphs, expected) << out->toStdString();
    EXPECT_FALSE(out->contains(QStringLiteral("SECRET")));
}

// The standard manuscript format in PDF as pdftotext and pdffonts read it: the title page with
// the word count and no header, the running header with the page number after it, each chapter
// on a page of its own, "END", nothing left out, and a font with Times New Roman's metrics.
TEST(ManuscriptPreset, ManuscriptPdfHasTheTitlePageHeaderAndChapterPages) {
    SKIP_UNLESS_PROGRAM("pdftotext", "poppler-utils");
    const Book book = makeBook();
    const QString path = compileBook(book, Format::Pdf, presetOptions(Preset::Manuscript));
    const auto run =
        runReader(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_TRUE(run.has_value());
    QStringList pages = QString::fromUtf8(run->out).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), 3) << run->out.constData();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("about 300 words"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("jane@example.org")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("The Long Way Home")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Writer /")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("ARRIVAL")));
    for (int page = 1; page < 3; ++page)
        EXPECT_TRUE(
            pages[page].contains(QStringLiteral("Writer / The Long Way Home / %1").arg(page + 1)))
            << pages[page].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Chapter One")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("#")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Chapter Two")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("END")));
    EXPECT_FALSE(run->out.contains("SECRET"));
    const auto fonts = runReader(QStringLiteral("pdffonts"), {path});
    ASSERT_TRUE(fonts.has_value());
    const QString table = QString::fromUtf8(fonts->out);
    EXPECT_TRUE(table.contains(QStringLiteral("LiberationSerif")) ||
                table.contains(QStringLiteral("TimesNewRoman")))
        << table.toStdString();
}

// The manuscript preset takes the fonts and colours off every stretch of a page; stretches that
// then read alike join. The walk over a paragraph's stretches once went on into the joined ones
// without end, taking memory until the system ran out; it runs in a child here, bounded in time
// and memory.
TEST(ManuscriptPreset, ManuscriptPlainsAPageWhoseStretchesJoin) {
    Book book{std::make_unique<NodeTreeModel>(), TestEnvironment::freshDir(QStringLiteral("book"))};
    QStandardItem* top = book.tree->addNode(nullptr, QStringLiteral("Book"), 0);
    book.tree->addNode(top, QStringLiteral("Attributes"), 1);
    TestFiles::writeBytes(
        book.workDir + QStringLiteral("1.rtf"),
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;"
        "\\red0\\green0\\blue255;\\red255\\green255\\blue0;}\\pard\\f0\\fs20 Plain text, \\b bold"
        "\\b0 , \\i italic\\i0 , \\ul underlined\\ulnone , \\strike struck\\strike0 , \\cf1 red"
        "\\cf0 , \\highlight3 highlighted\\highlight0 .\\par\n"
        "\\v This sentence is hidden.\\v0 Visible after hidden text.\\par}");
    const QString out = TestEnvironment::freshDir(QStringLiteral("out")) + QStringLiteral("m.txt");
    const int result = runInChild([&] {
        alarm(60);
        if (!limitMemoryGrowth(qint64(512) << 20))
            return 3;
        QString error;
        if (!Manuscript::compile(*book.tree, book.workDir, out, Format::Text,
                                 presetOptions(Preset::Manuscript), {}, &error))
            return 2;
        const QString text = QString::fromUtf8(TestFiles::readBytes(out));
        return text.contains(QStringLiteral("Plain text, bold, italic, underlined, struck, red, "
                                            "highlighted.")) &&
                       text.contains(QStringLiteral("Visible after hidden text.")) &&
                       !text.contains(QStringLiteral("hidden."))
                   ? 0
                   : 1;
    });
    EXPECT_EQ(result, 0) << (result == kChildOutOfMemory ? "out of memory"
                             : result == 128 + SIGALRM   ? "did not end"
                             : result == 2               ? "the compile failed"
                             : result == 1               ? "the text is not as written"
                                                         : "another failure")
                         << " (exit " << result << ")";
}
