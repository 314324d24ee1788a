/*
 * Carries paragraph styles between a section of the INI store, the ParagraphStyle struct and the
 * formatting of text at a cursor. A style read from the store can be applied to text, and the
 * style of the text can be taken back as a struct, to be stored or compared with a stored one. The
 * struct holds the alignment as a word while the text formats use a code, so both directions pass
 * through the two conversion functions at the end.
 */
#include "editing/ParagraphStyle.h"

#include "editing/TextFormatting.h"
#include "formats/ColorParts.h"
#include "formats/IniFile.h"
#include "formats/TextAttributes.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace ParagraphStyles {

namespace {

// Reading and writing share these key names. If one changes, styles already stored fall back to
// the default for that attribute.
const QString kAlignment = QStringLiteral("Alignment");
const QString kFirstIndent = QStringLiteral("FirstIndent");
const QString kLineSpacing = QStringLiteral("LineSpacing");
const QString kFontName = QStringLiteral("FontName");
const QString kFontSize = QStringLiteral("FontSize");
const QString kDisabled = QStringLiteral("Disabled");
const QString kHidden = QStringLiteral("Hidden");
const QString kProtected = QStringLiteral("Protected");
const QString kBold = QStringLiteral("Bold");
const QString kItalic = QStringLiteral("Italic");
const QString kUnderline = QStringLiteral("Underline");
const QString kStrikeOut = QStringLiteral("StrikeOut");

// A colour kept as three keys (prefix + "R", "G", "B"). Without any of its keys the colour is
// the automatic one: a style written without colours must not come out black on black.
qint32 readColour(const IniFile& store, const QString& name, const QString& prefix,
                  qint32 automatic) {
    const QString r = prefix + u'R', g = prefix + u'G', b = prefix + u'B';
    if (!store.valueExists(name, r) && !store.valueExists(name, g) && !store.valueExists(name, b))
        return automatic;
    // Once one part is present, the missing ones count as 0: a lone R of 255 reads as 255, 0, 0.
    return ColorParts::PackColor(store.readInteger(name, r, 0), store.readInteger(name, g, 0),
                                 store.readInteger(name, b, 0));
}

// Writes all three keys even for an automatic colour, so a later readColour unpacks the parts and
// does not use its fallback.
void writeColour(IniFile& store, const QString& name, const QString& prefix, qint32 value) {
    const TColorParts parts = ColorParts::SplitColor(value);
    store.writeInteger(name, prefix + u'R', parts.R);
    store.writeInteger(name, prefix + u'G', parts.G);
    store.writeInteger(name, prefix + u'B', parts.B);
}

void applyParagraph(QTextBlockFormat& format, const ParagraphStyle& style) {
    // An unknown word gives -1 and skips only the alignment; indent and spacing are still set.
    const int alignment = alignmentOfWord(style.alignment);
    if (alignment >= 0)
        TextFormatting::setAlignment(format, alignment);
    TextFormatting::setFirstIndent(format, style.firstIndent);
    TextFormatting::setLineSpacingAmount(format, style.lineSpacing);
}

// Passes on every character attribute, the flags that are false included, so a style describes the
// text completely instead of adding to what is there.
void applyCharacters(QTextCharFormat& format, const ParagraphStyle& style) {
    TextFormatting::setFontName(format, style.fontName);
    TextFormatting::setPointSize(format, style.fontSize);
    TextAttributes::setDisabled(format, style.disabled);
    TextAttributes::setHidden(format, style.hidden);
    TextAttributes::setProtected(format, style.protect);
    TextFormatting::setStyleSet(format, style.bold, style.italic, style.underline, style.strikeOut);
    ColorValue::setTextColor(format, style.textColor);
    ColorValue::setBackground(format, style.background);
}

} // namespace

ParagraphStyle read(const IniFile& store, const QString& name) {
    // The struct's initialisers supply the defaults for missing keys. The flags below pass false
    // themselves, so a changed flag default in the struct has to be changed here too.
    const ParagraphStyle defaults;
    ParagraphStyle style;
    style.alignment = store.readString(name, kAlignment, defaults.alignment);
    style.firstIndent = store.readInteger(name, kFirstIndent, defaults.firstIndent);
    style.lineSpacing = store.readInteger(name, kLineSpacing, defaults.lineSpacing);
    style.fontName = store.readString(name, kFontName, defaults.fontName);
    style.fontSize = store.readInteger(name, kFontSize, defaults.fontSize);
    style.disabled = store.readBool(name, kDisabled, false);
    style.hidden = store.readBool(name, kHidden, false);
    style.protect = store.readBool(name, kProtected, false);
    style.bold = store.readBool(name, kBold, false);
    style.italic = store.readBool(name, kItalic, false);
    style.underline = store.readBool(name, kUnderline, false);
    style.strikeOut = store.readBool(name, kStrikeOut, false);
    // The prefixes lead to separate keys: ColorR, ColorG and ColorB for the text, BColorR, BColorG
    // and BColorB for the background.
    style.textColor = readColour(store, name, QStringLiteral("Color"), defaults.textColor);
    style.background = readColour(store, name, QStringLiteral("BColor"), defaults.background);
    return style;
}

void write(IniFile& store, const QString& name, const ParagraphStyle& style) {
    // Indexed by the alignment code, so the order must follow the codes and AlignLeft, AlignRight
    // and AlignCenter must be 0, 1 and 2.
    static const QString storedWords[] = {QStringLiteral("Left"), QStringLiteral("Right"),
                                          QStringLiteral("Center")};
    const int alignment = alignmentOfWord(style.alignment);
    // An unknown word is stored as it stands. An empty one leaves an Alignment key already in the
    // section untouched.
    if (alignment >= 0)
        store.writeString(name, kAlignment, storedWords[alignment]);
    else if (!style.alignment.isEmpty())
        store.writeString(name, kAlignment, style.alignment);
    store.writeInteger(name, kFirstIndent, style.firstIndent);
    store.writeInteger(name, kLineSpacing, style.lineSpacing);
    store.writeString(name, kFontName, style.fontName);
    store.writeInteger(name, kFontSize, style.fontSize);
    store.writeBool(name, kDisabled, style.disabled);
    store.writeBool(name, kHidden, style.hidden);
    store.writeBool(name, kProtected, style.protect);
    store.writeBool(name, kBold, style.bold);
    store.writeBool(name, kItalic, style.italic);
    store.writeBool(name, kUnderline, style.underline);
    store.writeBool(name, kStrikeOut, style.strikeOut);
    writeColour(store, name, QStringLiteral("Color"), style.textColor);
    writeColour(store, name, QStringLiteral("BColor"), style.background);
}

void ApplyStyle(QTextCursor& cursor, const ParagraphStyle& style) {
    // Leaves before the edit block is opened, so that every beginEditBlock is paired with the
    // endEditBlock at the end.
    if (cursor.isNull())
        return;
    const auto characters = [&style](QTextCharFormat& format) { applyCharacters(format, style); };
    cursor.beginEditBlock();
    TextFormatting::changeParagraphs(
        cursor, [&style](QTextBlockFormat& format) { applyParagraph(format, style); });
    if (!cursor.hasSelection()) {
        // A caret in a paragraph restyles the whole paragraph, as word processors do; the caret
        // then types in the style too.
        QTextCursor paragraph = cursor;
        // The selection is made on a copy, so the caller's caret stays where it is and selects
        // nothing.
        paragraph.movePosition(QTextCursor::StartOfBlock);
        paragraph.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // An empty paragraph has no characters to select; there only the change at the caller's
        // cursor below applies.
        if (paragraph.hasSelection())
            TextFormatting::changeCharacters(paragraph, characters);
    }
    // Runs in both cases: it formats the selected text, or sets what is typed next at a caret.
    TextFormatting::changeCharacters(cursor, characters);
    cursor.endEditBlock();
}

// Every field is overwritten here. A field added to the struct needs a line here, in read, write
// and matches and in the apply helpers, or it would silently keep its default.
ParagraphStyle current(const QTextCursor& cursor) {
    const TextFormatting::CharacterAttributes text = TextFormatting::readCharacters(cursor);
    const TextFormatting::ParagraphAttributes paragraph = TextFormatting::readParagraph(cursor);
    ParagraphStyle style;
    style.alignment = alignmentWord(paragraph.alignment);
    style.firstIndent = paragraph.firstIndent;
    style.lineSpacing = paragraph.lineSpacing;
    style.fontName = text.fontName;
    style.fontSize = text.pointSize;
    style.disabled = text.disabled;
    style.hidden = text.hidden;
    style.protect = text.protect;
    style.bold = text.bold;
    style.italic = text.italic;
    style.underline = text.underline;
    style.strikeOut = text.strikeOut;
    style.textColor = text.textColor;
    style.background = text.background;
    return style;
}

// Looser than the struct's own equality, which compares letter case. The store holds "Left" where
// current() gives "left", so an exact comparison would miss a style just applied. Colours must
// agree as numbers, so an automatic colour does not match an RGB colour that looks the same.
bool matches(const ParagraphStyle& stored, const ParagraphStyle& text) {
    return stored.bold == text.bold && stored.italic == text.italic &&
           stored.underline == text.underline && stored.strikeOut == text.strikeOut &&
           stored.hidden == text.hidden && stored.disabled == text.disabled &&
           stored.protect == text.protect && stored.fontSize == text.fontSize &&
           stored.lineSpacing == text.lineSpacing && stored.firstIndent == text.firstIndent &&
           stored.textColor == text.textColor && stored.background == text.background &&
           stored.fontName.compare(text.fontName, Qt::CaseInsensitive) == 0 &&
           stored.alignment.compare(text.alignment, Qt::CaseInsensitive) == 0;
}

// Gives the lower-case words the struct uses; write() has its own capitalised ones for the store.
// The empty word for other codes turns into -1 in alignmentOfWord, which leaves the alignment
// alone when applied.
QString alignmentWord(int alignment) {
    switch (alignment) {
    case TextFormatting::AlignLeft:
        return QStringLiteral("left");
    case TextFormatting::AlignRight:
        return QStringLiteral("right");
    case TextFormatting::AlignCenter:
        return QStringLiteral("center");
    default:
        return QString(); // justified text has no word
    }
}

// Letter case is ignored but spaces are not: "Center" is found, " center" gives -1. Callers take
// any code from 0 up as valid, so no alignment code may be negative.
int alignmentOfWord(const QString& word) {
    const QString lower = word.toLower();
    if (lower == u"left")
        return TextFormatting::AlignLeft;
    if (lower == u"right")
        return TextFormatting::AlignRight;
    if (lower == u"center")
        return TextFormatting::AlignCenter;
    return -1;
}

} // namespace ParagraphStyles
