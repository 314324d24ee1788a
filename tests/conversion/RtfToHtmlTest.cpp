/*
 * Checks the RTF to HTML conversion by comparing the produced page with an expected one. Most
 * cases pass through body, which verifies the fixed head and tail around the page and hands back
 * just the lines between them; runCases repeats this for a list of inputs with the same options.
 * Cases about errors, titles and files call the converter directly, because they need the error
 * text, the whole page or the disk. On a format error the page made so far is still closed and
 * returned along with the message.
 */
#include "conversion/RtfToHtml.h"
#include "ConversionTestSupport.h"
#include "platform/TextEncoding.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The head contains the title "T", so a test that compares against it has to pass that same title
// to the converter.
const QString kHead = crlfLines(
    {QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"),
     QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">"),
     QStringLiteral("<TITLE>T</TITLE>"), QStringLiteral("</HEAD>"),
     QStringLiteral("<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#3333FF\" VLINK=\"#999999\" "
                    "ALINK=\"#FF0000\">")});
const QString kTail = crlfLines({QStringLiteral("</BODY>"), QStringLiteral("</HTML>")});

// The lines between the BODY line and "</BODY>", each with its CR LF.
QString body(const QString& rtf, const QStringList& options = {}) {
    const RtfToHtml::RtfToHtmlResult r =
        RtfToHtml::RtfTextToHtml(rtf, options, QStringLiteral("T"));
    // These are EXPECT and not ASSERT because a fatal assertion needs a function that returns
    // void. After a failure here the returned text may be cut in the wrong places, so read the
    // first message first.
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_TRUE(r.html.startsWith(kHead));
    EXPECT_TRUE(r.html.endsWith(kTail));
    return r.html.mid(kHead.size(), r.html.size() - kHead.size() - kTail.size());
}

// The texts are read as Latin-1, so expectations with other characters use QString::fromUtf8
// instead. A last "" stands for the line end that closes the body after a final <BR>.
QString L(std::initializer_list<const char*> lines) {
    QString out;
    for (const char* line : lines)
        out += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return out;
}

struct Case {
    const char* rtf;
    QString html; // the body lines
};

// Without options the output is not optimized, so empty tag pairs remain visible to the cases. The
// RTF source is printed on failure to tell which case of the list broke.
void runCases(std::initializer_list<Case> cases, const QStringList& options = {}) {
    for (const Case& c : cases)
        EXPECT_EQ(body(QString::fromLatin1(c.rtf), options), c.html) << c.rtf;
}

TEST(RtfToHtml, EmptyFileGivesFrameAndOneEmptyLine) {
    // A line end in the source is not text, so this input is as empty as an empty string; the one
    // blank line comes from the end of the body.
    const RtfToHtml::RtfToHtmlResult r =
        RtfToHtml::RtfTextToHtml(QStringLiteral("\r\n"), {}, QStringLiteral("T"));
    EXPECT_EQ(r.html, kHead + QStringLiteral("\r\n") + kTail);
    EXPECT_TRUE(r.error.isEmpty());
}

TEST(RtfToHtml, TitleIsWrittenUnchanged) {
    const RtfToHtml::RtfToHtmlResult r =
        RtfToHtml::RtfTextToHtml(QString(), {}, QStringLiteral("A <b>&amp; \u00e9"));
    EXPECT_TRUE(r.html.contains(QStringLiteral("\r\n<TITLE>A <b>&amp; \u00e9</TITLE>\r\n")));
}

// 8-bit characters are read in the code page of their font (\\fcharset, \\cpg) or of the
// document (\\ansicpg), so each comes out as itself; Windows-1252 keeps its entities.
TEST(RtfToHtml, EightBitCharactersFollowTheirCodePage) {
    // The order of choice shows in the second case: \'c8 is read by the font's charset 238 as the
    // Czech letter, and under \f1, which names no charset, by the document's 1252 as È. With code
    // page 932 two escapes make one character, so bytes must be gathered before they are decoded.
    // A font that comes from \deff0 sets the code page but writes no FONT tag.
    struct CodePageCase {
        const char* rtf;
        const char* html; // the body's first line, UTF-8
    } cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", "Привет"},
        {"{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset238 Calibri;}{\\f1 "
         "Arial;}}\\f0 \\'c8l\\'e1nek \\f1 \\'c8}",
         "<FONT FACE=\"Calibri\">Článek </FONT><FONT FACE=\"Arial\">È</FONT>"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Times;}}\\deff0 \\'c3\\'eb\\'e0\\'e2\\'e0}",
         "Глава"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg1253 Greek;}}\\f0 \\'e1}",
         "<FONT FACE=\"Greek\">α</FONT>"},
        {"{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}", "日本"},
        {"{\\rtf1\\ansi\\ansicpg1251 {\\caps \\'ef}\\'3c}", "П<"},
        {"{\\rtf1\\ansi \\'e4\\'e9}", "&auml;é"},
    };
    // The option "x" is unknown and has no effect. Cutting at the first CR leaves the text without
    // its line end.
    for (const CodePageCase& c : cases)
        EXPECT_EQ(body(QString::fromLatin1(c.rtf), {QStringLiteral("x")}).section(u'\r', 0, 0),
                  QString::fromUtf8(c.html))
            << c.rtf;
    // Faces off: the font still names the code page.
    EXPECT_EQ(body(QStringLiteral("{\\rtf1{\\fonttbl{\\f3\\fcharset238 C;}}\\f3 \\'c8}"),
                   {QStringLiteral("noFonts")}),
              QString::fromUtf8("Č\r\n"));
}

// Cocoa writes a backslash before a line end where a paragraph ends; Word's math properties
// use control words with capitals, in groups this converter passes over.
TEST(RtfToHtml, CocoaLineEndsAndWordMathProperties) {
    runCases({
        {"{\\rtf1 a hyperlink\\\nFirst\\\r\nSecond}",
         L({"a hyperlink<BR>", "First<BR>", "Second"})},
        {"{\\rtf1 B {\\mmathPr\\mmathFont34\\mbrkBin0\\mbrkBinSub0\\mdispDef1}C\\par}",
         L({"B C<BR>", ""})},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl x{\\mmathPr\\mjc1}\\\ny\\cell\\row\\pard z}",
         L({"<BR>", "<TABLE BORDER=2><TR><TD>x<BR>", "y</TD></TR></TABLE><BR>", "z"})},
    });
}

TEST(RtfToHtml, GroupsAndCharacterAttributes) {
    runCases({
        {"{\\rtf1 {\\b bold}plain\\par}", L({"<B>bold</B>plain<BR>", ""})},
        {"{\\rtf1 {\\caps x}y}", L({"Xy"})},
        {"{\\rtf1 {\\v hidden}seen}", L({"seen"})},
        {"{\\rtf1 \\i\\ul a\\ulnone b\\i0 c}", L({"<I><U>a</U></I><I>b</I>c"})},
        {"{\\rtf1 \\b a\\b b\\b0\\b0 c}", L({"<B>ab</B>c"})},
        {"{\\rtf1 \\up6 x\\nosupersub y\\dn4 z\\plain w}", L({"<SUP>x</SUP>y<SUB>z</SUB>w"})},
        {"{\\rtf1 \\strike a\\strike0 b}", L({"<S>a</S>b"})},
        {"{\\rtf1 a\\plain b}", L({"ab"})},
    });
}

TEST(RtfToHtml, HexEscapes) {
    // German umlauts, sharp s and the middle dot become named entities, while é and the curly
    // quotes are written as the characters themselves. \caps picks the capital entity even when
    // the escape is for the small letter.
    runCases({
        {"{\\rtf1 \\'e4\\'C4\\'f6\\'d6\\'fc\\'dc\\'df\\'b7}",
         L({"&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig;&middot;"})},
        {"{\\rtf1 \\caps \\'e4\\'f6\\'fc}", L({"&Auml;&Ouml;&Uuml;"})},
        {"{\\rtf1 \\'e9\\'3c\\'26}", QString::fromUtf8("\u00e9<&\r\n")},
        {"{\\rtf1 \\'93q\\'94}", QString::fromUtf8("\u201cq\u201d\r\n")},
        {"{\\rtf1 <a&b>}", L({"&lt;a&amp;b&gt;"})},
    });
}

TEST(RtfToHtml, FontSizes) {
    // \fs counts half-points and is halved to whole points first: 17 gives 8 points and SIZE=-2.
    // Twelve points are the base, SIZE=+0, so 11 gives -1 and 13 gives +1. The steps grow wider
    // above that: 20 points give +2, 28 give +3 and 29 give +4.
    runCases({
        {"{\\rtf1 \\fs24 a}", L({"<FONT SIZE=+0>a</FONT>"})},
        {"{\\rtf1 \\fs22 a}", L({"<FONT SIZE=-1>a</FONT>"})},
        {"{\\rtf1 \\fs26 a}", L({"<FONT SIZE=+1>a</FONT>"})},
        {"{\\rtf1 \\fs17 a}", L({"<FONT SIZE=-2>a</FONT>"})},
        // 41 half-points are 20 points, as 40 are: no change, no new tag.
        {"{\\rtf1 \\fs40 a\\fs41 b\\fs56 c\\fs58 d}",
         L({"<FONT SIZE=+2>ab</FONT><FONT SIZE=+3>c</FONT><FONT SIZE=+4>d</FONT>"})},
    });
}

TEST(RtfToHtml, SpecialCharactersAndWords) {
    // A tab is eight non-breaking spaces, an em space two and an en space one. \_ leaves a plain
    // hyphen, \- leaves nothing. Hidden text must silence these words and symbols too, not just
    // letters.
    runCases({
        {"{\\rtf1 a\\tab b}", L({"a&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;b"})},
        {"{\\rtf1 a\\emdash b\\endash c\\emspace d\\enspace e\\~f}",
         L({"a--b-c&nbsp;&nbsp;d&nbsp;e&nbsp;f"})},
        {"{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote}", L({"'a'\"b\""})},
        {"{\\rtf1 a\\page b}", L({"a<BR>", "<HR><BR>", "b"})},
        {"{\\rtf1 a\\line b}", L({"a<BR>", "b"})},
        {"{\\rtf1 \\\\\\{\\}\\_\\-x}", L({"\\{}-x"})},
        {"{\\rtf1 {\\v \\tab\\emdash\\~\\{}x}", L({"x"})},
    });
}

TEST(RtfToHtml, AlignmentBlocks) {
    // The closing tag of a block comes before the <BR> of its paragraph, and \pard puts the next
    // paragraph back to the left, which has no tag.
    runCases({
        {"{\\rtf1 \\pard\\qc Mid\\par\\pard\\qr Right\\par\\pard Left\\par}",
         L({"<CENTER>Mid</CENTER><BR>", "<DIV ALIGN=right>Right</DIV><BR>", "Left<BR>", ""})},
        // The closing steps close the alignment of the outermost format...
        {"\\qc x", L({"<CENTER>x</CENTER>"})},
        {"\\qr x", L({"<DIV ALIGN=right>x</DIV>"})},
        // ...which a group's end has restored.
        {"{\\rtf1 \\qc x}", L({"<CENTER>x"})},
    });
}

TEST(RtfToHtml, FontsAndColours) {
    // The leading ";" makes entry 0 the empty default colour, written as black, so red is 1 and
    // blue is 2. Number 9 lies past the end and takes the last entry, blue. The colour tag is the
    // outer one, so a new colour closes the face as well and opens it again.
    const char* doc = "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times;}}"
                      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "\\f1\\cf1 red\\cf0 black\\cf9 blue}";
    EXPECT_EQ(body(QString::fromLatin1(doc)),
              L({"<FONT COLOR=\"#FF0000\"><FONT FACE=\"Times\">red</FONT></FONT><FONT "
                 "COLOR=\"#000000\"><FONT FACE=\"Times\">black</FONT></FONT><FONT "
                 "COLOR=\"#0000FF\"><FONT FACE=\"Times\">blue</FONT></FONT>",
                 ""}));
    // noFonts drops the FACE tags and leaves the colours in place.
    EXPECT_EQ(body(QString::fromLatin1(doc), {QStringLiteral("noFonts")}),
              L({"<FONT COLOR=\"#FF0000\">red</FONT><FONT COLOR=\"#000000\">black</FONT><FONT "
                 "COLOR=\"#0000FF\">blue</FONT>"}));
}

TEST(RtfToHtml, OptionsAreExactAndCaseSensitive) {
    const QString rtf = QStringLiteral("{\\rtf1 {\\b}x\\par}");
    // Without optimize the empty bold pair stays.
    EXPECT_EQ(body(rtf, {QStringLiteral("Optimize"), QString(), QStringLiteral("x")}),
              L({"x<BR>", ""}));
    // Hidden text opens the tags of its format and writes nothing inside them.
    EXPECT_EQ(body(QStringLiteral("{\\rtf1 \\b{\\v h}\\b0 x\\par}")), L({"<B></B>x<BR>", ""}));
    // The hidden letter is what opens <B> here; in the group "{\b}" above no character arrives, so
    // no tag is written for it at all.
    EXPECT_EQ(body(QStringLiteral("{\\rtf1 \\b{\\v h}\\b0 x\\par}"), {QStringLiteral("optimize")}),
              L({"x<BR>", ""}));
}

TEST(RtfToHtml, OptimizeRemovesEmptyFaceColourAndSizeTags) {
    // The hidden letter opens colour, face and size, in that order from outside to inside, and the
    // end of its group closes the three with nothing between them. The x then opens its own set.
    const QString rtf =
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                       "\\f0\\fs24\\cf1{\\v h}x\\par}");
    EXPECT_EQ(body(rtf),
              L({"<FONT COLOR=\"#FF0000\"><FONT FACE=\"Arial\"><FONT SIZE=+0></FONT></FONT>"
                 "</FONT><FONT COLOR=\"#FF0000\"><FONT FACE=\"Arial\"><FONT SIZE=+0>x</FONT></FONT>"
                 "</FONT><BR>",
                 ""}));
    // The size, face and colour patterns clean the empty set away; the face joint
    // "</FONT><FONT FACE=..." is removed as well unless only definite ones are asked for.
    EXPECT_EQ(body(rtf, {QStringLiteral("optimize")}),
              L({"<FONT COLOR=\"#FF0000\"><FONT FACE=\"Arial\"><FONT SIZE=+0>x</FONT></FONT></FONT>"
                 "<BR>",
                 ""}));
}

TEST(RtfToHtml, IndentListLevels) {
    // An indent is in twips and gives one list level for each 360 and one more: 720 gives three
    // and 360 gives two. A negative \fi counts if it comes before \li, so -360 and 720 make 360,
    // two levels; after \li it no longer changes the paragraph. A second \li is ignored as well.
    // The depth stops at 21, and a negative indent gives no list. An equal indent after \pard
    // keeps the open list, so B follows A without new tags.
    runCases({
        {"{\\rtf1 \\pard\\li720 A\\par B\\par\\pard C\\par}",
         L({"<UL><UL><UL>A<BR>", "B<BR>", "</UL></UL></UL>C<BR>", ""})},
        {"{\\rtf1 \\pard\\li720 A\\par\\pard\\li720 B\\par}",
         L({"<UL><UL><UL>A<BR>", "B<BR>", "</UL></UL></UL>"})},
        {"{\\rtf1 \\pard\\fi-360\\li720 A\\par}", L({"<UL><UL>A<BR>", "</UL></UL>"})},
        {"{\\rtf1 \\pard\\li720\\fi-360 A\\par}", L({"<UL><UL><UL>A<BR>", "</UL></UL></UL>"})},
        {"{\\rtf1 \\pard\\li360\\li2000 A\\par}", L({"<UL><UL>A<BR>", "</UL></UL>"})},
        {"{\\rtf1 \\pard\\li-360 A\\lin720 B\\par}", L({"AB<BR>", ""})},
        {"{\\rtf1 \\pard\\li100000 A\\par}",
         QString(QStringLiteral("<UL>").repeated(21) + QStringLiteral("A<BR>\r\n") +
                 QStringLiteral("</UL>").repeated(21) + QStringLiteral("\r\n"))},
    });
}

TEST(RtfToHtml, NumberedParagraphs) {
    // The number is built from the text before it, the counter and the text after it: "(" and 3
    // and ")" give "(3)", and the next \par raises the counter to 4. The \pntext group repeats the
    // number for readers that don't know \pn, so it is skipped; otherwise it would appear twice.
    // \pard ends the numbering.
    runCases({
        {"{\\rtf1 \\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}First\\par Second\\par}",
         L({"1.First<BR>", "2.Second<BR>", ""})},
        {"{\\rtf1 \\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxtb (}{\\pntxta )}}"
         "{\\pntext 3)}A\\par B\\par\\pard C\\par}",
         L({"(3)A<BR>", "(4)B<BR>", "C<BR>", ""})},
        // Without a number style the start is not taken.
        {"{\\rtf1 \\pard{\\*\\pn\\pnlvlbody\\pnstart5{\\pntxta .}}A\\par}", L({".A<BR>", ""})},
        {"{\\rtf1 \\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstartx}A\\par B\\par}",
         L({"xA<BR>", "2B<BR>", ""})},
    });
}

TEST(RtfToHtml, BulletItems) {
    // A list item replaces the line break: paragraphs are closed by </LI> without <BR> or line
    // end. The bullet character itself is not copied, since the LI tag draws one. \pnlvl7 gives
    // the same bullets as \pnlvlblt.
    runCases({
        {"{\\rtf1 \\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}One\\par Two\\par\\pard After\\par}",
         L({"<UL><LI type=disc>One</LI><LI type=disc>Two</LI></UL>After<BR>", ""})},
        {"{\\rtf1 \\pard{\\*\\pn\\pnlvl7}One\\par}", L({"<UL><LI type=disc>One</LI></UL>"})},
    });
}

TEST(RtfToHtml, Tables) {
    // After \row it is not yet known whether another row follows, so the converter reads ahead
    // before it writes either <TR> or </TABLE>. Text met on the way, such as x in the first case,
    // has to come out after the table and in its old order. The cell widths in \cellx leave no
    // trace in the HTML.
    runCases({
        {"{\\rtf1 \\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row\\pard x\\par"
         "\\pard y\\par}",
         L({"<BR>", "<TABLE BORDER=2><TR><TD>A</TD><TD>B</TD></TR></TABLE><BR>", "x<BR>", "y<BR>",
            ""})},
        // The input ends inside the table: no closing tag.
        {"{\\rtf1 \\trowd\\cellx1000\\pard\\intbl A\\cell\\row",
         L({"<BR>", "<TABLE BORDER=2><TR><TD>A</TD></TR>"})},
        // ...and the text retained for the look-ahead is converted outside it.
        {"{\\rtf1 \\trowd\\pard\\intbl A\\cell\\row\\pard B",
         L({"<BR>", "<TABLE BORDER=2><TR><TD>A</TD></TR>B"})},
        // A brace that closes the group around the table ends the table.
        {"{\\rtf1 \\trowd\\cellx1000\\pard\\intbl A\\cell\\row}",
         L({"<BR>", "<TABLE BORDER=2><TR><TD>A</TD></TR></TABLE><BR>", ""})},
        // Two rows, formatting inside cells, a paragraph in a later cell.
        {"{\\rtf1 \\trowd\\pard\\intbl {\\b A}\\cell B\\par C\\cell\\row"
         "\\trowd\\pard\\intbl D\\cell E\\cell\\row\\pard\\pard Z\\par}",
         L({"<BR>", "<TABLE BORDER=2><TR><TD><B>A</B></TD><TD>B<BR>",
            "C</TD></TR><TR><TD>D</TD><TD>E</TD></TR></TABLE><BR>", "Z<BR>", ""})},
        // Cells after a row without a new \trowd open a row of their own.
        {"{\\rtf1 \\trowd\\pard\\intbl A\\cell\\row\\pard\\intbl B\\cell\\row\\pard\\pard}",
         L({"<BR>", "<TABLE BORDER=2><TR><TD>A</TD></TR><TR><TD>B</TD></TR></TABLE><BR>", ""})},
    });
}

// Compare the picture outside a table in the next test, which leaves a marker line; here the
// skipped group leaves nothing.
TEST(RtfToHtml, TableLookAheadPassesGroupsSkippedOnce) {
    // The picture inside the look-ahead is cut out: it is not seen again outside the table.
    runCases(
        {{"{\\rtf1 \\trowd\\pard\\intbl A\\cell\\row\\pard{\\pict 0102}x\\par\\pard y\\par}",
          L({"<BR>", "<TABLE BORDER=2><TR><TD>A</TD></TR></TABLE><BR>", "x<BR>", "y<BR>", ""})}});
}

TEST(RtfToHtml, PicturesAndSkippedGroups) {
    // A skipped group ends at its matching brace, so nested groups have to be counted. \bin3
    // breaks that count: the three characters after its space are raw data, so in "\bin3 }}}x}"
    // the first three braces are passed over and the fourth one closes the group.
    runCases({
        {"{\\rtf1 a{\\pict\\wmetafile8 0102{\\x}}b}", L({"a<P>", "[*** picture ***]<P>", "b"})},
        {"{\\rtf1 {\\info{\\title x}}{\\header h}{\\footnote f}{\\*\\generator g}t}", L({"t"})},
        {"{\\rtf1 {\\*\\comment \\bin3 }}}x}t}", L({"t"})},
        {"{\\rtf1 {\\pntext \\'b7\\tab}t}", L({"t"})},
    });
}

TEST(RtfToHtml, BookmarksBreakOncePerParagraph) {
    // The break comes with the start mark. The end mark in the same paragraph adds none, so b and
    // c stay on one line, and \par allows a new break for the mark in the next paragraph.
    runCases({
        {"{\\rtf1 a{\\*\\bkmkstart x}b{\\*\\bkmkend x}c\\par d{\\*\\bkmkstart y}e\\par}",
         L({"a<P>", "bc<BR>", "d<P>", "e<BR>", ""})},
    });
}

TEST(RtfToHtml, TocLinksAndHeadingAnchors) {
    // Styles are recognized by their names in the sheet, not by their numbers: \s20 is "toc 1" and
    // \s1 is "heading 1". A contents line stands before its heading, so the link target has to be
    // known before the heading is written. Both sides use the same pair of numbers, and the anchor
    // encloses the first letter of the heading alone. A contents line without a heading stays
    // plain text.
    const char* sheet = "{\\stylesheet{\\s20 toc 1;}{\\s1 heading 1;}{\\s21 toc 2;}}";
    const QString rtf = QStringLiteral("{\\rtf1") + QString::fromLatin1(sheet) +
                        QStringLiteral("\\pard\\s20 Chapter\\par \\pard\\s20 Two\\par"
                                       "\\pard\\s21 NoHeading\\par"
                                       "\\pard\\s1 Chapter\\par \\pard\\s1 Two\\par}");
    EXPECT_EQ(body(rtf), L({"<A HREF=\"#1-1\">Chapter</A><BR>", "<A HREF=\"#1-2\">Two</A><BR>",
                            "NoHeading<BR>", "<A NAME=\"1-1\">C</A>hapter<BR>",
                            "<A NAME=\"1-2\">T</A>wo<BR>", ""}));
}

TEST(RtfToHtml, StyleCodesAreReplayed) {
    // The codes of \s2 supply both the centring and the bold of the first paragraph. \s999 is not
    // in the sheet and is passed over without an error.
    const QString rtf = QStringLiteral(
        "{\\rtf1{\\stylesheet{\\s2\\qc\\b Big;}{\\s3\\s3 Loop;}}\\pard\\s2 the title\\par"
        "\\pard\\s3 x\\par\\pard\\s999 y\\par}");
    // The replayed codes end at their own end, so "the" stays text; a style that names itself
    // is replayed once.
    // \\pard resets the paragraph, not the characters: x and y stay bold.
    EXPECT_EQ(body(rtf),
              L({"<CENTER><B>the title</B></CENTER><BR>", "<B>x</B><BR>", "<B>y</B><BR>", ""}));
}

TEST(RtfToHtml, UnicodeCharactersReachTheHtml) {
    runCases({
        {"{\\rtf1 a\\u8201?b\\u-3913 ?c}", QString::fromUtf8("a\u2009b\uf0b7c\r\n")},
        {"{\\rtf1\\uc2 \\u20320\\'a1\\'a2x}", QString::fromUtf8("\u4f60x\r\n")},
        {"{\\rtf1 \\u55357 \\u56835 }", QString::fromUtf8("\U0001F603\r\n")},
        {"{\\rtf1\\uc0 \\u26580 x}", QString::fromUtf8("\u67d4x\r\n")},
        {"{\\rtf1 \\u60 }", L({"&lt;"})},
    });
}

TEST(RtfToHtml, LineEndsEndWordsButAreNotText) {
    // The line end closes the control word, so "\fs24", line end, "0" is size 24 followed by the
    // text 0, and not size 240.
    runCases({
        {"{\\rtf1 \\b\r\nx\r\ny\\fs24\r\n0}", L({"<B>xy</B><B><FONT SIZE=+0>0</FONT></B>"})},
    });
}

TEST(RtfToHtml, TextAfterDocumentGroupAndOuterBrace) {
    // The outermost level goes on after the document's group; a brace there ends everything.
    runCases({{"{\\rtf1 a}b}c", L({"ab"})}});
}

TEST(RtfToHtml, LongParagraphsAreCutAfterTags) {
    QString rtf = QStringLiteral("{\\rtf1 ");
    for (int k = 0; k < 30; ++k)
        rtf += QStringLiteral("{\\b word}");
    // The thirty groups make one paragraph of 30 * 11 = 330 characters of HTML, without any line
    // break in the source.
    rtf += u'}';
    const QString html = body(rtf);
    const QStringList lines = html.split(QStringLiteral("\r\n"));
    // An uncut paragraph would split into two parts, the text and the empty rest after the final
    // CR LF, so more than two means that it was cut.
    ASSERT_GT(lines.size(), 2);
    EXPECT_GT(lines[0].size(), 100);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("</B>")));
    // With the line ends taken out the text must be whole again: a cut may add a CR LF but not
    // lose, repeat or split a tag.
    EXPECT_EQ(QString(html).remove(QStringLiteral("\r\n")),
              QStringLiteral("<B>word</B>").repeated(30));
}

TEST(RtfToHtml, DeepNestingDoesNotOverflow) {
    // A converter that called itself once for each group would run out of stack at this depth, so
    // open groups have to be kept in memory of their own. The groups without text must not write
    // tags either.
    const int depth = 200000;
    const QString rtf = QStringLiteral("{\\rtf1 ") + QString(depth, u'{') +
                        QStringLiteral("\\b x") + QString(depth, u'}') + QStringLiteral("y}");
    EXPECT_EQ(body(rtf), L({"<B>x</B>y"}));
    // Unclosed groups end with the input.
    EXPECT_EQ(body(QString(depth, u'{') + QStringLiteral("\\i z")), L({"<I>z</I>"}));
}

TEST(RtfToHtml, ErrorsEndTheConversionAfterTheClosingSteps) {
    // The errors are, in order: an escape that is not hex, a colour without a colour table, a
    // negative colour, a bad escape inside the style sheet, and an escape cut off by the end of
    // input. What came before the error is kept, and its open tags are closed.
    struct ErrorCase {
        const char* rtf;
        const char* body;
    } cases[] = {
        {"{\\rtf1 \\b a\\'zz b}", "<B>a</B>"},
        {"{\\rtf1 \\pard\\li720 a\\cf1 b}", "<UL><UL><UL>a</UL></UL></UL>"},
        {"{\\rtf1 {\\colortbl;\\red1\\green2\\blue3;}a\\cf-1 b}", "a"},
        {"{\\rtf1{\\stylesheet{\\s1 x\\'g1;}}a}", ""},
        {"{\\rtf1 \\'4", ""},
    };
    for (const ErrorCase& c : cases) {
        const RtfToHtml::RtfToHtmlResult r =
            RtfToHtml::RtfTextToHtml(QString::fromLatin1(c.rtf), {}, QStringLiteral("T"));
        EXPECT_FALSE(r.error.isEmpty()) << c.rtf;
        EXPECT_EQ(r.html, kHead + QString::fromLatin1(c.body) + QStringLiteral("\r\n") + kTail)
            << c.rtf;
    }
}

TEST(RtfToHtml, FilesAndTheirErrors) {
    const QString dir = TestEnvironment::freshDir();
    const QString rtfPath = dir + QStringLiteral("/in.rtf");
    const QString htmlPath = dir + QStringLiteral("/out.html");
    {
        // The inner block closes the file when f goes out of scope, so the bytes are on disk
        // before the converter opens it.
        QFile f(rtfPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 caf\\'e9 \\u8364?\\par}");
    }
    {
        QFile f(htmlPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "old content that is longer than the new one will be ............................."
            "..................................................................................");
    }
    QString error;
    EXPECT_TRUE(RtfToHtml::ConvertRtfToHtml(rtfPath, htmlPath, {}, QStringLiteral("T"), &error));
    EXPECT_TRUE(error.isEmpty());
    QFile out(htmlPath);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The file is UTF-8, as its head declares.
    EXPECT_EQ(out.readAll(),
              (kHead + QString::fromUtf8("caf\u00e9 \u20ac<BR>\r\n\r\n") + kTail).toUtf8());
    // The same path is written again further down, so the handle is given back first.
    out.close();

    // A source that can't be read must not leave an output file behind, which the check on x.html
    // below makes sure of.
    EXPECT_FALSE(RtfToHtml::ConvertRtfToHtml(dir + QStringLiteral("/missing.rtf"),
                                             dir + QStringLiteral("/x.html"), {},
                                             QStringLiteral("T"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.rtf"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/x.html")));
    // The source is readable here but the target directory does not exist, so the message has to
    // name the HTML file and not the RTF file.
    EXPECT_FALSE(RtfToHtml::ConvertRtfToHtml(rtfPath, dir + QStringLiteral("/no/such/dir/x.html"),
                                             {}, QStringLiteral("T"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.html"))) << error.toStdString();

    // A format error still leaves a complete file.
    {
        QFile f(rtfPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\\rtf1 a\\cf2 b}");
    }
    // The string still holds the message of the call before; emptied, it proves that the next
    // message comes from the format error.
    error.clear();
    // False does not mean that nothing was written: \cf2 without a colour table stops the
    // conversion, yet the page up to that point is stored with its closing lines.
    EXPECT_FALSE(RtfToHtml::ConvertRtfToHtml(rtfPath, htmlPath, {}, QStringLiteral("T"), &error));
    EXPECT_FALSE(error.isEmpty());
    QFile again(htmlPath);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().endsWith("a\r\n</BODY>\r\n</HTML>\r\n"));
}

} // namespace
