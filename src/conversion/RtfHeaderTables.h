#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

class HtmlLineWriter;

// The switches of an RTF to HTML conversion.
struct RtfHtmlOptions {
    bool noFonts = false;
    bool optimize = false;
    bool onlyDefiniteOpt = false;
};

// The font table, colour list and style sheet of an RTF document, and their readers.
namespace RtfHeader {

// A font table slot.
struct font {
    QString Name;
    int Number = 0;
};

// A style table slot: the style's name and the control words it stands for.
struct ss {
    QString Name;
    QString Codes;
};

// The font table, colour list and style sheet of one RTF document, with the styles that mark
// table-of-contents entries and headings.
struct RtfHeaderTables {
    static constexpr int kFontSlots = 201;
    static constexpr int kStyleSlots = 301;
    static constexpr int kLevels = 9;

    std::array<font, kFontSlots> fonts{};
    int fontCount = 0;
    // The code page of each font that names one (\\fcharset or \\cpg), kept also without fonts:
    // the 8-bit characters written in that font are in it.
    QHash<int, int> fontCodePages;
    QStringList colors;
    std::array<ss, kStyleSlots> styles{};
    // Index 1 to 9; -1 when no style marks that level.
    std::array<int, kLevels + 1> tocStyle{};
    std::array<int, kLevels + 1> headingStyle{};

    RtfHeaderTables();
    // The name of the first slot whose number matches; the last slot's name when none does.
    QString fontName(int number) const;
};

// The readers take the text of a table's group after its keyword and its delimiting space, up to
// (not including) the brace that closes the group, with line ends removed. The writer, when
// given and optimizing, receives the clean-up patterns of faces and colours.
void ParseFontTable(const QString& text, RtfHeaderTables& tables, const RtfHtmlOptions& options,
                    HtmlLineWriter* writer);
void ParseColorTable(const QString& text, RtfHeaderTables& tables, const RtfHtmlOptions& options,
                     HtmlLineWriter* writer);
// Throws ConversionError for a \' escape in a style name that is not two hexadecimal digits.
void ParseStyleSheet(const QString& text, RtfHeaderTables& tables);

// The codes stored for a style: its own codes without the words that only matter to a word
// processor, behind the codes of the style it is based on.
QString MergeStyleCodes(const QString& base, const QString& own);

} // namespace RtfHeader

// Helpers shared with the converter.
namespace RtfText {
// The integer of `text`, or `fallback` when it is not a valid one.
int toInt(const QString& text, int fallback = 0);
bool isWordChar(QChar c);
bool isHexDigit(QChar c);
// Index of the brace that closes the group whose contents start at `from` (escaped braces and
// backslashes do not count); text.size() when it is not closed.
qsizetype groupEnd(const QString& text, qsizetype from);
} // namespace RtfText
