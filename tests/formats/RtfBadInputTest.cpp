/*
 * Feeds malformed RTF to RtfReader and checks that the text a case names still comes through. A
 * case's bytes are read into a document, whose plain text is searched for the wanted piece; the
 * document is then written by RtfWriter and read back, and the two plain texts must match. The
 * result of the first read is not checked, only the text it leaves, while the second read has to
 * succeed.
 */
#include "formats/RtfFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct BadInput {
    const char* name;
    // A QByteArray and not a C string, so that a case can hold a NUL byte and the long inputs
    // joined at run time.
    QByteArray rtf;
    const char16_t* keeps; // text that must still load
};

QByteArray repeated(const char* piece, int count) {
    return QByteArray(piece).repeated(count);
}

class RtfBadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(RtfBadInputTest, LoadsWhatCanBeLoaded) {
    QTextDocument document;
    RtfReader::read(GetParam().rtf, document);
    // An empty `keeps` is contained in any text, so closing_before_content only asks that reading
    // comes to an end and that the result survives the round trip.
    EXPECT_TRUE(RtfFile::plainTextOf(document).contains(QString::fromUtf16(GetParam().keeps)))
        << RtfFile::plainTextOf(document).left(200).toStdString();
    // Whatever loaded can be written and read again.
    QTextDocument again;
    EXPECT_TRUE(RtfReader::read(RtfWriter::write(document), again));
    EXPECT_EQ(RtfFile::plainTextOf(again), RtfFile::plainTextOf(document));
}

// The numbers are picked to strain integer handling: 2147483647 is the largest 32-bit signed
// value, and 99999999999 does not fit in 32 bits at all. The nul_bytes case gives its length
// because a QByteArray made from a bare C string stops at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RtfBadInputTest,
    ::testing::Values(
        BadInput{"unclosed_groups", "{\\rtf1 {\\b bold {\\i both", u"bold both"},
        BadInput{"stray_closing_braces", "{\\rtf1 a}}}}", u"a"},
        BadInput{"closing_before_content", "{\\rtf1 }}}{{{ x", u""},
        BadInput{"truncated_control_word", "{\\rtf1 text\\", u"text"},
        BadInput{"truncated_escape", "{\\rtf1 text\\'4", u"text"},
        BadInput{"bogus_escape", "{\\rtf1 a\\'zzb\\'4xc}", u"a"},
        BadInput{"huge_bin", "{\\rtf1 before{\\bin2147483647 }", u"before"},
        BadInput{"huge_bin_in_picture", "{\\rtf1 x{\\pict\\pngblip\\bin99999999999 abc}}", u"x"},
        BadInput{"negative_bin", "{\\rtf1 a\\bin-5 b}", u"a"},
        BadInput{"huge_parameters", "{\\rtf1 \\fs999999999999999999 \\u99999999999 a\\uc99999 b}",
                 u"b"},
        BadInput{"deep_nesting",
                 "{\\rtf1 start" + repeated("{", 200000) + "deep" + repeated("}", 200000) + " end}",
                 u"deep end"},
        BadInput{"deep_unclosed_nesting", "{\\rtf1 start" + repeated("{\\b ", 100000) + "deep",
                 u"startdeep"},
        BadInput{"broken_png", "{\\rtf1 a{\\pict\\pngblip 89504e470d0a1a0a0000}b}", u"ab"},
        BadInput{"broken_dib", "{\\rtf1 a{\\pict\\dibitmap0 28000000ffffff7f}b}", u"ab"},
        BadInput{"absurd_bitmap_size",
                 "{\\rtf1 a{\\pict\\wbitmap0\\picw2000000000\\pich2000000000\\wbmbitspixel24"
                 "\\wbmwidthbytes6000000000 00}b}",
                 u"ab"},
        BadInput{"cells_without_table", "{\\rtf1 a\\cell b\\row c\\cell\\cell\\row}", u"a"},
        BadInput{"empty_cells_in_a_row",
                 "{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\cell\\cell b\\cell\\row}", u"a"},
        BadInput{"many_cells", "{\\rtf1 \\intbl" + repeated("x\\cell ", 500) + "\\row}", u"x"},
        BadInput{"field_without_result", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}} after}",
                 u"after"},
        BadInput{
            "lists_with_bad_references",
            "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'ff;}}\\listid1}}"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\ls1\\ilvl99 item\\par"
            "\\ls7 other}",
            u"item\r\nother"},
        BadInput{"color_and_font_indexes_out_of_range", "{\\rtf1 \\cf999\\highlight-3\\f77 text}",
                 u"text"},
        BadInput{"nul_bytes", QByteArray("{\\rtf1 a\0b}", 10), u"ab"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
