/*
 * Checks the HTML to RTF conversion by comparing whole output documents, so that a changed space
 * or line end anywhere in the result shows up. Page text goes through rtfOf, and documentOf builds
 * the expected document around the body lines that a case lists. Other cases drive the tokenizer
 * directly: lines go in, Execute runs, and the items are read back in page order. The picture and
 * file cases work in a fresh directory and put any input files they need there first.
 */
#include "conversion/HtmlToRtf.h"
#include "ConversionTestSupport.h"
#include "conversion/HtmlParser.h"
#include "platform/TextEncoding.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The text that opens an expected document. It ends by selecting \f0 and \fs24, and this is why
// headings and preformatted text in the cases below close with \f0 and \fs24: they go back to the
// state the page began in.
const QString kHeader = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab709{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times "
    "New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\froman\\fprq1\\fcharset0 Courier "
    "New;}{\\f3\\fnil\\fcharset0 Arial;}{\\f4\\fnil\\fcharset0 Times New "
    "Roman;}}\\viewkind4\\uc1\\lang2057\\f0\\fs24 ");

// Pictures are off unless a case asks for them. The base directory comes into play where a page
// has links or pictures, so the other cases leave it at its default.
QString rtfOf(const QString& html, const QString& base = QStringLiteral("/in"),
              bool images = false) {
    return HtmlToRtf::HtmlTextToRtf(html, base, images);
}

// The whole document for the given body lines: header, the empty paragraph, the lines, "}".
QString documentOf(std::initializer_list<const char*> bodyLines) {
    // The empty paragraph comes before any page content, so even a page without tags has it. Lines
    // end in CR LF whatever the platform.
    QString out = kHeader + QStringLiteral("\r\n\\pard \\par \r\n");
    for (const char* line : bodyLines)
        out += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return out + QStringLiteral("}\r\n");
}

// The RTF side is a QString because documentOf builds it. The unnamed namespace keeps this type
// apart from the Case of the RTF to HTML tests, which has other fields.
struct Case {
    const char* html;
    QString rtf;
};

TEST(HtmlToRtf, TagsBecomeFixedRtf) {
    // RTF counts font sizes in half-points: \fs48 is 24 points for H1, \fs32 is 16 for H2 and
    // \fs28 is 14 for H3. A page that ends in a closed paragraph, heading, table or list gets one
    // more "\pard \par " line, because a new paragraph has been started by then; one that ends in
    // </li> or </div> does not.
    const Case cases[] = {
        {"<h1 align=center>Title</h1>",
         documentOf({"\\pard\\fs48 \\qc Title\\f0\\fs24\\par ", "\\pard \\par "})},
        {"<p>Hello <b>world</b></p>",
         documentOf({"\\pard Hello \\b world\\b0 \\par ", "\\pard \\par "})},
        {"<tr><td>a</td><td>b</td></tr>", documentOf({"\\pard \ta\t\tb\t\\par ", "\\pard \\par "})},
        {"<li>item</li>",
         documentOf(
             {"\\pard{\\pntext\\f5\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf5\\pnindent0{\\pntxtb\\'B7}}"
              "\\fi-200\\li200 item\\par "})},
        {"<H2 ALIGN=right>A</H2><h3 align=justify>B</h3>",
         documentOf({"\\pard\\b\\i\\fs32 \\qr A\\f0\\b0\\i0\\fs24\\par ",
                     "\\pard\\b\\i\\fs28 B\\b0\\i0\\f0\\fs24\\par ", "\\pard \\par "})},
        {"<p align=left>a</p><p align=full>b</p><p align=justify>c</p><P ALIGN=Center>d</P>",
         documentOf({"\\pard \\ql a\\par ", "\\pard \\qj b\\par ", "\\pard \\ql c\\par ",
                     "\\pard \\qc d\\par ", "\\pard \\par "})},
        {"<strong>s</strong><em>e</em><i>i</i><u>u</u><br>x",
         documentOf(
             {"\\pard \\b s\\b0 \\i e\\i0 \\i i\\i0 \\ul u\\ul0 \\par ", "\\pard x \\par "})},
        {"<pre>a  b</pre><table><tr><td>c</td></tr></table>",
         documentOf({"\\pard\\f2\\fs20 a b\\f0\\fs24\\par \\pard \tc\t\\par ", "\\pard \\par "})},
        {"<ul><li>one</li></ul>",
         documentOf(
             {"\\pard{\\pntext\\f5\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf5\\pnindent0{\\pntxtb\\'B7}}"
              "\\fi-200\\li200 one\\par \\par  ",
              "\\pard \\par "})},
        {"<div><span class=x>plain</span><font color=red>f</font></div>",
         documentOf({"\\pard plainf\\par "})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtfOf(QString::fromLatin1(c.html)), c.rtf) << c.html;
}

TEST(HtmlToRtf, PageWithoutTagsAndTitle) {
    // The line feed between the words becomes a space. A page that ends in bare text also has a
    // space before the last \par, while one that ends in a tag has none.
    EXPECT_EQ(rtfOf(QStringLiteral("hello\nworld")), documentOf({"\\pard hello world \\par "}));
    // The title names the page and is no paragraph of it.
    EXPECT_EQ(rtfOf(QStringLiteral("<title>My page</title><p>x</p>")),
              documentOf({"\\pard x\\par ", "\\pard \\par "}));
    // HTML and BODY are never closed here; the document must still end with its last \par and
    // brace.
    EXPECT_EQ(rtfOf(QStringLiteral("<HTML><HEAD><TITLE>Node</TITLE></HEAD><BODY>First line<BR>")),
              documentOf({"\\pard First line\\par ", "\\pard \\par "}));
    // Style and script text is copied like any other text; braces are escaped.
    EXPECT_EQ(rtfOf(QStringLiteral("<style>p{color:red}</style>")),
              documentOf({"\\pard p\\{color:red\\}\\par "}));
}

TEST(HtmlToRtf, TextIsEscapedAndEncoded) {
    struct TextCase {
        const char* html;
        const char* line;
    } cases[] = {
        {"a\\b{c}", "\\pard a\\\\b\\{c\\} \\par "},
        {"&eacute;&#65;&#x41;&#X41;&nbsp;z", "\\pard \\'e9AAA z \\par "},
        {"&#8220;q&#8221;", "\\pard \\'93q\\'94 \\par "},
        {"&#x4F60;&#20320;", "\\pard \\u20320?\\u20320? \\par "},
        {"&#65536;", "\\pard \\u-10240?\\u-9216? \\par "},
        {"&#0065;&#9999999;&#xZZ;&#;&bogus;&Eacute",
         "\\pard &#0065;&#9999999;&#xZZ;&#;&bogus;&Eacute \\par "},
        {"a &amp; b &lt;c&gt; &quot;", "\\pard a & b <c> \" \\par "},
        {"&amp;lt; &AMP &NbSp;x", "\\pard < &  x \\par "},
        {"&#10;&#160;&#150;", "\\pard   \\'96 \\par "},
        {"&#65 x", "\\pard Ax \\par "},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(rtfOf(QString::fromLatin1(c.html)), documentOf({c.line})) << c.html;
}

TEST(HtmlToRtf, LinkTargetsAsText) {
    // The resolved target is written in front of the link text. Base and reference are joined with
    // "/" even after a Windows path, and the backslash of the base is doubled because it is
    // escaped like other text.
    EXPECT_EQ(rtfOf(QStringLiteral("<a href=\"page2.htm\">next</a>"), QStringLiteral("C:\\In")),
              documentOf({"\\pard C:\\\\In/page2.htm next\\par "}));
    // A double slash inside a web address is kept, whereas in the file path of the next case
    // "sub//a.htm" becomes "sub/a.htm".
    EXPECT_EQ(rtfOf(QStringLiteral("<a href=\"http://x.org/a//b\">x</a>")),
              documentOf({"\\pard http://x.org/a//b x\\par "}));
    // Two HREF parameters in one tag give two targets, in the order of the tag.
    EXPECT_EQ(rtfOf(QStringLiteral("<A HREF=\"sub//a.htm\" href=../b.htm>t</A>"),
                    QStringLiteral("/home/u/in")),
              documentOf({"\\pard /home/u/in/sub/a.htm /home/u/b.htm t\\par "}));
    EXPECT_EQ(rtfOf(QStringLiteral("<a name=x>t</a>")), documentOf({"\\pard t\\par "}));
}

TEST(HtmlToRtf, ResolveReference) {
    struct R {
        const char* base;
        const char* ref;
        const char* result;
    } cases[] = {
        {"C:\\In", "page2.htm", "C:\\In/page2.htm"},
        {"/home/u/in", "a.htm", "/home/u/in/a.htm"},
        {"/home/u/in/", " a.htm ", "/home/u/in/a.htm"},
        {"/home/u/in", "/x.htm", "/x.htm"},
        {"/home/u/in", "../up.htm", "/home/u/up.htm"},
        {"/home/u/in", "../../../../x", "/x"},
        {"/home/u/in", "./a/./b.htm", "/home/u/in/a/b.htm"},
        {"http://host/dir", "x.htm", "http://host/dir/x.htm"},
        {"http://host/dir", "/x.htm", "http://host/x.htm"},
        {"http://host", "x", "http://host/x"},
        {"http://host/a/b", "../../../x", "http://host/x"},
        {"/base", "/../x", "/x"},
    };
    for (const R& c : cases)
        EXPECT_EQ(
            HtmlToRtf::ResolveReference(QString::fromLatin1(c.base), QString::fromLatin1(c.ref)),
            QString::fromLatin1(c.result))
            << c.base << " + " << c.ref;
}

TEST(HtmlToRtf, ImagesOnlyWhenAsked) {
    const QString dir = TestEnvironment::freshDir();
    // One pixel differs from the rest, so that swapped rows, mirrored columns or a wrong colour
    // order would change the expected digits. Its colour AABBCC appears as CCBBAA, blue first.
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(QColor(0x11, 0x22, 0x33));
    small.setPixel(0, 0, qRgb(0xAA, 0xBB, 0xCC));
    ASSERT_TRUE(small.save(dir + QStringLiteral("/small.png")));
    QFile junk(dir + QStringLiteral("/junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    EXPECT_EQ(rtfOf(QStringLiteral("<img src=small.png>"), dir, false),
              documentOf({"\\pard \\par "}));

    // 3 x 2 pixels, 24 bits, rows of 12 bytes (9 padded to 12), bottom row first.
    const QString pixels = QStringLiteral("332211332211332211000000"   // bottom row
                                          "CCBBAA332211332211000000"); // top row
    const QString header = QStringLiteral("28000000030000000200000001001800000000001800000"
                                          "0C40E0000C40E00000000000000000000");
    const QString picture =
        QStringLiteral("{\\rtf1 {\\pict\\dibitmap0 ") + header + pixels + QStringLiteral(" }}");
    // The pointer from constData() lives as long as the temporary byte array, that is to the end
    // of this full expression. Moving it into a variable of its own would leave it dangling before
    // documentOf reads it.
    EXPECT_EQ(
        rtfOf(QStringLiteral("<img align=right src=\"small.png\">"), dir, true),
        documentOf({QString(QStringLiteral("\\pard \\qr ") + picture + QStringLiteral("\\par "))
                        .toLatin1()
                        .constData()}));
    // An unreadable picture is left out.
    EXPECT_EQ(rtfOf(QStringLiteral("<img src=junk.png>"), dir, true),
              documentOf({"\\pard \\par "}));
}

TEST(HtmlToRtf, MissingPictureIsAPlaceholder) {
    const QImage missing = HtmlToRtf::MissingPicture();
    EXPECT_EQ(missing.size(), QSize(150, 150));
    EXPECT_EQ(missing.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(missing.pixelColor(149, 149), QColor(Qt::black));
    EXPECT_EQ(missing.pixelColor(75, 30), QColor(Qt::white));
    // The red drawing is pinned loosely: more than 50 pixels, none above row 75. Its exact shape
    // may change without breaking the test. The outer columns are left out of the count.
    int red = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 1; x < 149; ++x)
            if (missing.pixelColor(x, y) == QColor(Qt::red)) {
                ++red;
                EXPECT_GE(y, 75);
            }
    EXPECT_GT(red, 50);

    // A picture file that does not exist gets the placeholder, unlike the unreadable file of the
    // test before, which leaves nothing in the output.
    const QString rtf =
        rtfOf(QStringLiteral("<img src=nothere.png>"), TestEnvironment::freshDir(), true);
    const qsizetype start = rtf.indexOf(QStringLiteral("{\\pict\\dibitmap0 "));
    ASSERT_GE(start, 0);
    // The searched text is 17 characters long, so the digits begin at start + 17 and run to the
    // next space.
    const QString hex = rtf.mid(start + 17, rtf.indexOf(u' ', start + 17) - start - 17);
    // A row is 150 * 3 = 450 bytes, padded to 452 as a multiple of 4. With the 40 byte header that
    // makes 67840 bytes, or 135680 hex digits.
    EXPECT_EQ(hex.size(), (40 + 452 * 150) * 2);
    EXPECT_TRUE(hex.startsWith(QStringLiteral("28000000960000009600000001001800")));
    EXPECT_EQ(hex, hex.toUpper());
}

TEST(HtmlTokenizer, ItemsOfAPage) {
    TvelmHTMLParser p;
    p.Lines = {QStringLiteral("a <B>b"), QStringLiteral("c</b> x>y <i <u>z"), QStringLiteral("<p")};
    p.Execute();
    QStringList seen;
    // isTag() decides which of the two types an item is, and the static casts rely on it. Raw is
    // compared, so entities and line feeds would show undecoded.
    for (const auto& item : p.Items) {
        if (item->isTag())
            seen << u'<' + static_cast<const THTMLTag&>(*item).Name + u'>';
        else
            seen << static_cast<const THTMLText&>(*item).Raw;
    }
    // A line end inside text is a line feed; '>' outside a tag gives an empty tag; '<' inside a
    // tag is dropped; an unclosed tag is flushed at the end.
    // Text goes on across the stray '>'.
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("a "), QStringLiteral("<B>"), QStringLiteral("b\nc"),
                           QStringLiteral("</B>"), QStringLiteral("<>"), QStringLiteral(" xy "),
                           QStringLiteral("<I>"), QStringLiteral("z\n"), QStringLiteral("<P>")}));
}

TEST(HtmlTokenizer, TagsAndParameters) {
    THTMLTag tag;
    // Keys are compared in upper case while Raw keeps the spelling of the page. Quotes around a
    // value are removed, but a lone quote, as in the last parameter, is the value itself.
    tag.SetTag(QStringLiteral("a  href=\"x y.htm\" Target=_top checked title=\"\" v=\""));
    EXPECT_EQ(tag.Name, QStringLiteral("A"));
    ASSERT_EQ(tag.Params.size(), 5u);
    EXPECT_EQ(tag.Params[0].Key, QStringLiteral("HREF"));
    EXPECT_EQ(tag.Params[0].Value, QStringLiteral("x y.htm"));
    EXPECT_EQ(tag.Params[0].Raw, QStringLiteral("href=\"x y.htm\""));
    EXPECT_EQ(tag.Params[1].Key, QStringLiteral("TARGET"));
    EXPECT_EQ(tag.Params[1].Value, QStringLiteral("_top"));
    EXPECT_EQ(tag.Params[2].Key, QStringLiteral("CHECKED"));
    // QString compares null and empty as equal, so this doesn't tell a parameter without a value
    // from one with an empty value.
    EXPECT_EQ(tag.Params[2].Value, QString());
    EXPECT_EQ(tag.Params[3].Value, QString());
    EXPECT_EQ(tag.Params[4].Value, QStringLiteral("\""));

    THTMLText text;
    text.SetText(QStringLiteral("a\n  b&amp;c &eacute; &lt"));
    EXPECT_EQ(text.Text, QString::fromUtf8("a b&c \u00e9 &lt"));
}

TEST(HtmlTokenizer, EntityTable) {
    const auto& table = HtmlEntities::namedEntities();
    // The order is pinned as well as the size: index 4 holds code 160 and index 99 holds code 255,
    // which leaves exactly one place for each code between them.
    ASSERT_EQ(table.size(), 100u);
    EXPECT_EQ(table.front().name, QStringLiteral("&quot;"));
    EXPECT_EQ(table[1].code, 38);
    EXPECT_EQ(table[4].name, QStringLiteral("&nbsp;"));
    EXPECT_EQ(table[4].code, 160);
    EXPECT_EQ(table.back().name, QStringLiteral("&yuml;"));
    EXPECT_EQ(table.back().code, 255);
    for (const auto& e : table)
        EXPECT_EQ(HtmlEntities::decode(e.name), QString(HtmlEntities::codeTableChar(e.code)))
            << e.name.toStdString();
    // A control code comes out as a space, and 128 is read as in Windows-1252, where it is the
    // euro sign.
    EXPECT_EQ(HtmlEntities::codeTableChar(9), QChar(u' '));
    EXPECT_EQ(HtmlEntities::codeTableChar(128), QChar(0x20AC));
}

TEST(HtmlToRtf, FilesAreNewAndErrorsReachTheCaller) {
    const QString dir = TestEnvironment::freshDir();
    const QString html = dir + QStringLiteral("/page.htm");
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>caf\xe9 \xe2\x82\xac</p>"); // not valid UTF-8: read as Windows-1252
    f.close();
    // Converting the same page twice must give two different paths, so that a later call can't
    // overwrite an earlier result.
    const QString first = HtmlToRtf::ConvertHtmlToRtf(html, dir, false);
    const QString second = HtmlToRtf::ConvertHtmlToRtf(html, dir, false);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    QFile out(first);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    // One invalid byte decides for the whole file: the three bytes after the space would be a
    // valid UTF-8 euro sign, yet they come out as three separate characters.
    EXPECT_EQ(bytes, TextEncoding::encodeCp1252(
                         documentOf({"\\pard caf\\'e9 \\'e2\\'82\\'ac\\par ", "\\pard \\par "})));
    // Close the file before removing it, since Windows refuses to delete a file that is held open.
    out.close();
    QFile::remove(first);
    QFile::remove(second);
    QString error;
    // Failure shows as an empty path, and the message names the file that could not be read.
    EXPECT_TRUE(HtmlToRtf::ConvertHtmlToRtf(dir + QStringLiteral("/none.htm"), dir, false, &error)
                    .isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("none.htm"))) << error.toStdString();
}

} // namespace
