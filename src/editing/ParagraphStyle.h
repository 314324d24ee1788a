#pragma once

#include "editing/ColorValue.h"

#include <QString>

class IniFile;
class QTextCursor;

// A named paragraph style: character and paragraph attributes applied together. In the style
// store each style is a section of its own, keyed as below, written in this order.
struct ParagraphStyle {
    // "left", "center" or "right" in any letter case; any other value (also an empty one) leaves
    // the alignment as it is when the style is applied. Read from text, a justified paragraph
    // gives an empty word.
    QString alignment = QStringLiteral("left");
    int firstIndent = 0; // points
    int lineSpacing = 0; // points
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10; // points
    bool disabled = false;
    bool hidden = false;
    bool protect = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Missing colour keys read as the automatic colours (not as black).
    qint32 textColor = ColorValue::kWindowText;
    qint32 background = ColorValue::kWindowBackground;

    bool operator==(const ParagraphStyle&) const = default;
};

namespace ParagraphStyles {

// The style of section `name`; every missing key reads as its default, so a name without a
// section gives the defaults (Arial 10, left, automatic colours).
ParagraphStyle read(const IniFile& store, const QString& name);
// Writes every key of the style into section `name`, in the order of the struct. The alignment
// is written as "Left", "Center" or "Right"; an empty one writes no "Alignment" key.
void write(IniFile& store, const QString& name, const ParagraphStyle& style);

// Applies a style to the selection and its paragraphs (with a caret: to the typing format and
// the caret's paragraph) as one undo step: alignment, first indent, line-spacing amount, then
// font name, size, the hidden, disabled and protected flags, the style set and the colours.
void ApplyStyle(QTextCursor& cursor, const ParagraphStyle& style);

// What the selection reads as, in the terms of a style (the alignment as a lower-case word).
ParagraphStyle current(const QTextCursor& cursor);

// A stored style matches text when every attribute agrees; font names and alignment words
// compare without regard to letter case.
bool matches(const ParagraphStyle& stored, const ParagraphStyle& text);

// The alignment word of an alignment code, and the code of a word (-1 for any other word).
QString alignmentWord(int alignment);
int alignmentOfWord(const QString& word);

} // namespace ParagraphStyles
