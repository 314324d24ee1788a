#pragma once

#include <QTextFormat>

class QTextDocument;

// Attributes of the text page that QTextFormat has no property for. They live as user
// properties on the formats, so they travel with the text through copy, paste and undo, and
// the RTF reader and writer keep them.
//
// Lengths on block, image and table formats (margins, indents, line heights, picture sizes,
// column widths) are layout units: pixels at 96 dots per inch, so a point is 4/3 of a unit.
// Font sizes stay in points (QTextCharFormat::fontPointSize).
namespace TextAttributes {

enum Property : int {
    // Character formats (bool): the flags of the attribute model.
    Hidden = QTextFormat::UserProperty + 0x100,
    Protected,
    Disabled,
    // Character formats (int): the underline kind code (UnderlineKind below); set with the
    // underline style that shows it.
    UnderlineKindProperty,
    // Character formats (int): baseline shift in half points, positive up (RTF \up / \dn).
    BaselineShift,
    // Image formats: the picture's original bytes (QByteArray) and their kind (PictureKind as
    // int), kept so JPEG pictures and metafiles are written back unchanged.
    PictureBytes,
    PictureKindProperty,
    // List formats (int): the first number of a numbered list.
    ListStart,
};

// Underline kinds, by the codes of the attribute model.
enum class UnderlineKind : int {
    None = 0,
    Solid = 1,
    Word = 2,
    Double = 3,
    Dotted = 4,
    Dash = 5,
    DashDot = 6,
    DashDotDot = 7,
    Wave = 8,
    Thick = 9,
};

enum class PictureKind : int { Other = 0, Png, Jpeg, Bitmap, WindowsMetafile, EnhancedMetafile };

constexpr qreal kUnitsPerPoint = 96.0 / 72.0;
constexpr qreal pointsToUnits(qreal points) {
    return points * kUnitsPerPoint;
}
constexpr qreal unitsToPoints(qreal units) {
    return units / kUnitsPerPoint;
}
// RTF measures in twips (1/20 point).
constexpr qreal twipsToUnits(qreal twips) {
    return twips / 15.0;
}
int unitsToTwips(qreal units);

bool isHidden(const QTextCharFormat& format);
bool isProtected(const QTextCharFormat& format);
bool isDisabled(const QTextCharFormat& format);
void setHidden(QTextCharFormat& format, bool on);
void setProtected(QTextCharFormat& format, bool on);
void setDisabled(QTextCharFormat& format, bool on);

// The underline kind of a format: the stored code, else derived from its underline style.
UnderlineKind underlineKind(const QTextCharFormat& format);
// Sets the kind and the matching underline style; None turns the underline off.
void setUnderlineKind(QTextCharFormat& format, UnderlineKind kind);

// The link attribute: text that reports clicks as a link click. Stored as an anchor; the
// address is the anchor's href (the text itself when it has none).
bool isLink(const QTextCharFormat& format);

// True when replacing the `length` characters at `position` (0 = a plain insertion there)
// would change protected text: a protected character inside the range, or an insertion
// strictly inside a protected run.
bool editTouchesProtected(const QTextDocument& document, int position, int length);

} // namespace TextAttributes
