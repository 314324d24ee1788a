/*
 * Pins the parsers for the three tables in an RTF header. ParseFontTable, ParseColorTable and
 * ParseStyleSheet each take the inside of their group and fill an RtfHeaderTables, which later
 * answers look-ups by font number, colour position or style number. With the optimize option the
 * font and colour parsers also add patterns to the HtmlLineWriter they are given, so those tests
 * inspect the writer as well. MergeStyleCodes, which combines a style with the one it is based on,
 * is tested alone at the end.
 */
#include "conversion/RtfHeaderTables.h"
#include "ConversionTestSupport.h"
#include "conversion/ConversionError.h"
#include "conversion/HtmlLineWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace RtfHeader;

// Slots are filled in the order of reading, and the font's own number is stored inside the slot.
// The two agree here only because the numbers start at 0 and have no gaps.
TEST(RtfFontTable, FillsSlotsInOrder) {
    RtfHeaderTables t;
    // Without the optimize option no writer is needed, so a null pointer is enough.
    ParseFontTable(
        QStringLiteral("{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}"), t, {},
        nullptr);
    EXPECT_EQ(t.fontCount, 2);
    EXPECT_EQ(t.fonts[0].Name, QStringLiteral("Arial"));
    EXPECT_EQ(t.fonts[0].Number, 0);
    EXPECT_EQ(t.fonts[1].Name, QStringLiteral("Symbol"));
    EXPECT_EQ(t.fonts[1].Number, 1);
    EXPECT_EQ(t.fontName(1), QStringLiteral("Symbol"));
}

// The digits of the \panose group must not become part of the name, and the name in \falt replaces
// "Times New Roman". Font number 2 still lands in slot 0.
TEST(RtfFontTable, PanoseIsPassedOverAndAlternativeNameWins) {
    RtfHeaderTables t;
    ParseFontTable(QStringLiteral("{\\f2\\froman{\\*\\panose 02020603050405020304}Times New "
                                  "Roman{\\*\\falt Times};}"),
                   t, {}, nullptr);
    EXPECT_EQ(t.fonts[0].Name, QStringLiteral("Times"));
    EXPECT_EQ(t.fonts[0].Number, 2);
    RtfHeaderTables u;
    ParseFontTable(QStringLiteral("{\\f3\\froman{\\*\\panose 0202}Georgia;}"), u, {}, nullptr);
    EXPECT_EQ(u.fonts[0].Name, QStringLiteral("Georgia"));
}

TEST(RtfFontTable, NameEndsAtBackslashAfterFirstSpace) {
    // The name starts after the first space; a control word after it ends the name.
    RtfHeaderTables t;
    ParseFontTable(QStringLiteral("{\\f5\\fbidi \\froman\\fcharset0 Times;}"), t, {}, nullptr);
    // Nothing stands between the space after \fbidi and the backslash of \froman, so the name is
    // empty. The number was read before that and is kept.
    EXPECT_EQ(t.fonts[0].Name, QString());
    EXPECT_EQ(t.fonts[0].Number, 5);
}

// Without braces the ";" ends the entry. An empty table text leaves the count at 0.
TEST(RtfFontTable, UnbracedEntriesAndEmptyTable) {
    RtfHeaderTables t;
    ParseFontTable(QStringLiteral("\\f0\\fswiss\\fcharset0 Helvetica;"), t, {}, nullptr);
    EXPECT_EQ(t.fontCount, 1);
    EXPECT_EQ(t.fonts[0].Name, QStringLiteral("Helvetica"));
    RtfHeaderTables empty;
    ParseFontTable(QString(), empty, {}, nullptr);
    EXPECT_EQ(empty.fontCount, 0);
}

TEST(RtfFontTable, NoFontsStoresNothing) {
    RtfHeaderTables t;
    RtfHtmlOptions o;
    o.noFonts = true;
    ParseFontTable(QStringLiteral("{\\f0 Arial;}"), t, o, nullptr);
    EXPECT_EQ(t.fontCount, 0);
}

TEST(RtfFontTable, UnknownNumberGivesLastSlotName) {
    RtfHeaderTables t;
    ParseFontTable(QStringLiteral("{\\f1 Arial;}"), t, {}, nullptr);
    // Number 7 is nowhere: the last slot, empty while the table is not full.
    EXPECT_EQ(t.fontName(7), QString());
    // Number 0 matches the first unused slot (numbers start as 0), whose name is empty.
    EXPECT_EQ(t.fontName(0), QString());
    RtfHeaderTables full;
    QString text;
    // The entries are numbered from 1 to 205. A single arg() fills both places marked %1, so entry
    // 7 reads "\f7 F7;".
    for (int k = 0; k < 205; ++k)
        text += QStringLiteral("{\\f%1 F%1;}").arg(k + 1);
    ParseFontTable(text, full, {}, nullptr);
    // The table holds 201 fonts and the entries after that are dropped. The last slot is now in
    // use, so an unknown number gives its name, F201.
    EXPECT_EQ(full.fontCount, 201);
    EXPECT_EQ(full.fontName(999), QStringLiteral("F201"));
}

// Fonts A, B and C add two patterns each to the seven sizes; D adds none. New patterns go to the
// front, so C leads and the first one added, A's empty pair, has moved back to position 5.
TEST(RtfFontTable, OptimizeAddsFacePatternsForFirstThree) {
    const QString text = QStringLiteral("{\\f0 A;}{\\f1 B;}{\\f2 C;}{\\f3 D;}");
    RtfHtmlOptions o;
    o.optimize = true;
    HtmlLineWriter w(true);
    RtfHeaderTables t;
    ParseFontTable(text, t, o, &w);
    const QStringList p = w.patterns();
    EXPECT_EQ(p.size(), 7 + 6);
    EXPECT_EQ(p[0], QStringLiteral("</FONT><FONT FACE=\"C\">"));
    EXPECT_EQ(p[1], QStringLiteral("<FONT FACE=\"C\"></FONT>"));
    EXPECT_EQ(p[5], QStringLiteral("<FONT FACE=\"A\"></FONT>"));

    // This option leaves out the "</FONT><FONT FACE=...>" joints, so one pattern for each of the
    // three fonts remains.
    o.onlyDefiniteOpt = true;
    HtmlLineWriter w2(true);
    RtfHeaderTables t2;
    ParseFontTable(text, t2, o, &w2);
    EXPECT_EQ(w2.patterns().size(), 7 + 3);
    EXPECT_EQ(w2.patterns()[0], QStringLiteral("<FONT FACE=\"C\"></FONT>"));
}

// The ";" at the start is an entry without components and is stored as black. It keeps the
// positions right: red is number 1 with it and number 0 without it.
TEST(RtfColorTable, AutomaticFirstEntry) {
    RtfHeaderTables t;
    ParseColorTable(QStringLiteral(";\\red255\\green0\\blue0;\\red0\\green0\\blue255;"), t, {},
                    nullptr);
    EXPECT_EQ(t.colors, QStringList({QStringLiteral("#000000"), QStringLiteral("#FF0000"),
                                     QStringLiteral("#0000FF")}));
    RtfHeaderTables u;
    ParseColorTable(QStringLiteral("\\red255\\green0\\blue0;\\red0\\green0\\blue255;"), u, {},
                    nullptr);
    EXPECT_EQ(u.colors, QStringList({QStringLiteral("#FF0000"), QStringLiteral("#0000FF")}));
}

// Traced: \green18 alone gives 00 12 00, \redx has no number and counts as 0, \blue300 is limited
// to 255, and \ctextone is passed over without disturbing the components behind it.
TEST(RtfColorTable, MissingOrBadComponentsAreZeroAndLargeOnesClamp) {
    RtfHeaderTables t;
    ParseColorTable(QStringLiteral("\\green18;\\redx\\blue300;\\ctextone\\red10\\green11\\blue12;"),
                    t, {}, nullptr);
    EXPECT_EQ(t.colors, QStringList({QStringLiteral("#001200"), QStringLiteral("#0000FF"),
                                     QStringLiteral("#0A0B0C")}));
}

// Seven sizes plus one pattern for red make eight. The automatic entry adds none.
TEST(RtfColorTable, OptimizeAddsColourPatternsButNotForAutomatic) {
    RtfHtmlOptions o;
    o.optimize = true;
    HtmlLineWriter w(true);
    RtfHeaderTables t;
    ParseColorTable(QStringLiteral(";\\red255\\green0\\blue0;"), t, o, &w);
    EXPECT_EQ(w.patterns().size(), 8);
    EXPECT_EQ(w.patterns()[0], QStringLiteral("<FONT COLOR=\"#FF0000\"></FONT>"));
}

TEST(RtfStyleSheet, HeadingStyleCodesAndLevel) {
    RtfHeaderTables t;
    ParseStyleSheet(QStringLiteral("{\\ql \\li0\\ri0\\widctlpar\\f0\\fs24 Normal;}"
                                   "{\\s1\\ql\\li0\\ri0\\widctlpar\\sb240\\sa60\\keepn\\b\\f1\\fs32"
                                   "\\lang2057\\sbasedon0 \\snext0 heading 1;}"),
                    t);
    EXPECT_EQ(t.styles[0].Name, QStringLiteral("Normal"));
    EXPECT_EQ(t.styles[0].Codes, QStringLiteral("\\ql\\li0\\ri0\\f0\\fs24"));
    EXPECT_EQ(t.styles[1].Name, QStringLiteral("heading 1"));
    // Style 0's codes go in front without their indent (style 1 has its own); the merge at
    // "sbasedon" and the one at the end of the entry each put them there.
    EXPECT_EQ(t.styles[1].Codes,
              QStringLiteral("\\ql\\ri0\\f0\\fs24\\ql\\ri0\\f0\\fs24\\ql\\li0\\ri0\\b\\f1\\fs32"));
    // The index is the heading level and the value the style number; -1 means that no style has
    // that level.
    EXPECT_EQ(t.headingStyle[1], 1);
    EXPECT_EQ(t.tocStyle[1], -1);

    // The same style without a style 0 before it: there are no base codes to put in front, so just
    // its own remain, without the spacing, language and widow codes.
    RtfHeaderTables bare;
    ParseStyleSheet(QStringLiteral("{\\s1\\ql\\li0\\ri0\\widctlpar\\sb240\\sa60\\keepn\\b\\f1\\fs32"
                                   "\\lang2057\\sbasedon0 \\snext0 heading 1;}"),
                    bare);
    EXPECT_EQ(bare.styles[1].Codes, QStringLiteral("\\ql\\li0\\ri0\\b\\f1\\fs32"));
}

// Names are compared with their case. "heading" and "toc" without a digit set no level, which is
// why level 1 of the headings stays at -1.
TEST(RtfStyleSheet, TocAndHeadingLevels) {
    RtfHeaderTables t;
    ParseStyleSheet(
        QStringLiteral("{\\s20 toc 1;}{\\s21 toc 2;}{\\s3\\b heading 3;}"
                       "{\\s4 heading;}{\\s5 toc;}{\\s6 Heading 2;}{\\s7 My heading 4;}"),
        t);
    EXPECT_EQ(t.tocStyle[1], 20);
    EXPECT_EQ(t.tocStyle[2], 21);
    EXPECT_EQ(t.headingStyle[3], 3);
    EXPECT_EQ(t.headingStyle[2], -1); // "Heading" is not "heading"
    // The level is the last digit from the eighth character on, counted from the name's start.
    EXPECT_EQ(t.headingStyle[4], 7);
    EXPECT_EQ(t.headingStyle[1], -1);
}

// Character and section styles have no \s number. They must be passed over and not stored as style
// 0, which would give their codes to other styles. A nested group adds nothing to the name, and a
// number far too large ends up in slot 300.
TEST(RtfStyleSheet, PassedOverAndStyleZeroEntries) {
    RtfHeaderTables t;
    ParseStyleSheet(QStringLiteral("{\\*\\cs10 \\additive Default Paragraph Font;}"
                                   "{\\ds1\\b Section;}{\\s2{\\*\\x nested}\\i Quote\\'e9;}"
                                   "{\\s99999999999 Big;}"),
                    t);
    EXPECT_EQ(t.styles[0].Name, QString());
    EXPECT_EQ(t.styles[2].Name, QString::fromUtf8("Quote\u00e9"));
    EXPECT_EQ(t.styles[2].Codes, QStringLiteral("\\i"));
    EXPECT_EQ(t.styles[300].Name, QStringLiteral("Big"));
}

TEST(RtfStyleSheet, BasedOnCodesGoInFront) {
    RtfHeaderTables t;
    ParseStyleSheet(QStringLiteral("{\\s1\\f2\\fs20 Base;}{\\s2\\i\\sbasedon1 \\snext2 Derived;}"
                                   "{\\s3\\sbasedon2\\b Later;}{\\s4\\li360\\sbasedon5 Ahead;}"),
                    t);
    // Style 2 gets the codes of style 1 in front of its own \i. Its stored codes are already
    // merged, so style 3, based on 2, takes over the whole chain.
    EXPECT_EQ(t.styles[2].Codes, QStringLiteral("\\f2\\fs20\\i"));
    // Ended by a backslash: the based-on codes are taken and put in front at the end.
    EXPECT_EQ(t.styles[3].Codes, QStringLiteral("\\f2\\fs20\\i\\b"));
    // Based on a later style (not read yet) while ended by a space: nothing is taken.
    EXPECT_EQ(t.styles[4].Codes, QStringLiteral("\\li360"));
}

// "zz" is not a hex number. The parser throws instead of dropping the character, and the
// conversion has to catch it.
TEST(RtfStyleSheet, BadEscapeInNameIsAnError) {
    RtfHeaderTables t;
    EXPECT_THROW(ParseStyleSheet(QStringLiteral("{\\s1 Bad\\'zz;}"), t), ConversionError);
}

TEST(RtfStyleSheet, EmptySheetStoresNothing) {
    RtfHeaderTables t;
    ParseStyleSheet(QString(), t);
    for (const ss& slot : t.styles) {
        EXPECT_TRUE(slot.Name.isEmpty());
        EXPECT_TRUE(slot.Codes.isEmpty());
    }
}

// Paragraph layout codes such as \sa, \sb and \tx are dropped, and \sautoupd must go as a whole
// although it begins like \sa. Own codes that already start with the base do not get it a second
// time. An own \li removes both \li and \fi from the base, while without one the base keeps its
// indent.
TEST(MergeStyleCodes, Steps) {
    struct Case {
        const char* base;
        const char* own;
        const char* merged;
    } cases[] = {
        {"", "\\widctlpar\\adjustright\\nowidctlpar\\keepn\\cgrid\\widctl\\b", "\\b"},
        {"",
         "\\sbasedon1\\snext2\\sa120\\sb60\\lang1033\\langfe1033\\slmult1\\sl240"
         "\\outlinelevel0\\kerning28\\expndtw10\\expnd2\\tx720\\i",
         "\\i"},
        {"", "\\sautoupd\\b", "\\b"},
        {"\\b\\f1", "\\b\\f1\\i", "\\b\\f1\\i"},
        {"\\b\\f1", "\\i", "\\b\\f1\\i"},
        {"\\fi-360\\li720\\b", "\\li360", "\\b\\li360"},
        {"\\fi-360\\b", "\\i", "\\fi-360\\b\\i"},
        {"\\b", "", "\\b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeStyleCodes(QString::fromLatin1(c.base), QString::fromLatin1(c.own)),
                  QString::fromLatin1(c.merged))
            << c.base << " | " << c.own;
}

} // namespace
