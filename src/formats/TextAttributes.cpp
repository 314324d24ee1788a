/*
 * Stores page attributes as user properties on text formats and reads them back, with defaults for
 * formats that lack them. Underlines are kept twice, as a style Qt can draw and as a finer code,
 * and both must change together. The protection test builds on the same flags and looks at the
 * fragments that an edit would touch.
 */
#include "formats/TextAttributes.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace TextAttributes {

int unitsToTwips(qreal units) {
    // An inch has 1440 twips and 96 units, so a unit is 15 twips. Halves round away from zero: 1.5
    // units are 22.5 twips and give 23.
    return static_cast<int>(std::lround(units * 15.0));
}

bool isHidden(const QTextCharFormat& format) {
    return format.boolProperty(Hidden);
}
bool isProtected(const QTextCharFormat& format) {
    return format.boolProperty(Protected);
}
bool isDisabled(const QTextCharFormat& format) {
    return format.boolProperty(Disabled);
}

namespace {
// Removes the property instead of storing false, so a format whose flag was switched off equals
// one that never had it.
void setFlag(QTextCharFormat& format, int property, bool on) {
    if (on)
        format.setProperty(property, true);
    else
        format.clearProperty(property);
}
} // namespace

void setHidden(QTextCharFormat& format, bool on) {
    setFlag(format, Hidden, on);
}
void setProtected(QTextCharFormat& format, bool on) {
    setFlag(format, Protected, on);
}
void setDisabled(QTextCharFormat& format, bool on) {
    setFlag(format, Disabled, on);
}

UnderlineKind underlineKind(const QTextCharFormat& format) {
    // The stored code wins, because Word, Double and Thick have no style of their own and would be
    // derived as Solid.
    if (format.hasProperty(UnderlineKindProperty))
        return static_cast<UnderlineKind>(format.intProperty(UnderlineKindProperty));
    switch (format.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
        return UnderlineKind::None;
    case QTextCharFormat::DotLine:
        return UnderlineKind::Dotted;
    case QTextCharFormat::DashUnderline:
        return UnderlineKind::Dash;
    case QTextCharFormat::DashDotLine:
        return UnderlineKind::DashDot;
    case QTextCharFormat::DashDotDotLine:
        return UnderlineKind::DashDotDot;
    case QTextCharFormat::WaveUnderline:
        return UnderlineKind::Wave;
    default:
        return UnderlineKind::Solid;
    }
}

void setUnderlineKind(QTextCharFormat& format, UnderlineKind kind) {
    // Solid, Word, Double and Thick keep this single line; only the stored code tells them apart.
    QTextCharFormat::UnderlineStyle style = QTextCharFormat::SingleUnderline;
    switch (kind) {
    case UnderlineKind::None:
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        format.clearProperty(UnderlineKindProperty);
        return;
    case UnderlineKind::Dotted:
        style = QTextCharFormat::DotLine;
        break;
    case UnderlineKind::Dash:
        style = QTextCharFormat::DashUnderline;
        break;
    case UnderlineKind::DashDot:
        style = QTextCharFormat::DashDotLine;
        break;
    case UnderlineKind::DashDotDot:
        style = QTextCharFormat::DashDotDotLine;
        break;
    case UnderlineKind::Wave:
        style = QTextCharFormat::WaveUnderline;
        break;
    default:
        break;
    }
    format.setUnderlineStyle(style);
    format.setProperty(UnderlineKindProperty, static_cast<int>(kind));
}

bool isLink(const QTextCharFormat& format) {
    return format.isAnchor();
}

namespace {
bool protectedAt(const QTextDocument& document, int position) {
    // The last character is the document's final paragraph mark, so it and positions outside the
    // text count as unprotected.
    if (position < 0 || position >= document.characterCount() - 1)
        return false;
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length())
            return isProtected(fragment.charFormat());
    }
    return false; // the block's end: a paragraph mark carries no character format here
}
} // namespace

bool editTouchesProtected(const QTextDocument& document, int position, int length) {
    // An insertion is blocked only between two protected characters. With 3 to 5 protected,
    // inserting at 4 or 5 is refused, while 3 and 6 remain open.
    if (length <= 0)
        return protectedAt(document, position - 1) && protectedAt(document, position);
    const int end = position + length;
    for (QTextBlock block = document.findBlock(position); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            const int to = from + fragment.length();
            // Both ranges exclude their end, so a fragment that merely adjoins the edit does not
            // count. Paragraph marks lie outside the fragments and are not tested.
            if (to > position && from < end && isProtected(fragment.charFormat()))
                return true;
        }
    }
    return false;
}

} // namespace TextAttributes
