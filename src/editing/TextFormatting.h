#pragma once

#include "editing/ColorValue.h"

#include <QString>

#include <functional>

class QTextBlockFormat;
class QTextCharFormat;
class QTextCursor;

// The attributes of a selection of the text page, in the units the format dialogs and the style
// store use (whole points, codes), read from and written to a QTextCursor. A flag reads as set
// only when the whole selection has it; the other values come from the selection's first stretch
// of text. With a caret (no selection) the character attributes are those typed text would get,
// and writing them changes that typing format.
namespace TextFormatting {

struct CharacterAttributes {
    QString fontName;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    bool disabled = false;
    bool protect = false;
    bool link = false;
    qint32 textColor = ColorValue::kWindowText;
    qint32 background = ColorValue::kWindowBackground;
    // 0 none, 1 solid, 2 word, 3 double, 4 dotted, 5 to 7 the dashed kinds, 8 wave, 9 thick.
    int underlineKind = 0;
    // 0 normal, 1 subscript, 2 superscript.
    int verticalPosition = 0;
};

// Codes of paragraph alignment, numbering and numbering style.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustify = 3 };
enum Numbering {
    NumberingNone = 0,
    NumberingBullet,
    NumberingArabic,
    NumberingLowerLetter,
    NumberingUpperLetter,
    NumberingLowerRoman,
    NumberingUpperRoman
};
enum NumberingStyle { StyleParenthesis = 0, StylePeriod, StyleEnclosed, StyleSimple };

// Single spacing ignores the stored line-spacing amount; under the at-least rule the amount is
// the smallest distance from one line to the next. Other rules come only from imported files
// (proportional or exact spacing).
enum class LineSpacingRule { Single, AtLeast, Other };

// The paragraph attributes of the paragraph that holds the start of the selection.
struct ParagraphAttributes {
    int alignment = AlignLeft;
    // Indent of the first line from the left margin.
    int firstIndent = 0;
    // Indent of the other lines, counted from the first line's.
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    // The line-spacing amount (0 under the rules that have no amount in points).
    int lineSpacing = 0;
    LineSpacingRule lineSpacingRule = LineSpacingRule::Single;
    int numbering = NumberingNone;
    // -1 when the list's prefix and suffix are none of the four styles.
    int numberingStyle = StylePeriod;
    int headingLevel = 0;
};

CharacterAttributes readCharacters(const QTextCursor& cursor);
ParagraphAttributes readParagraph(const QTextCursor& cursor);

// Rewrites the format of every stretch of text in the selection (with a caret: the typing
// format, and the format of an empty paragraph) as one undo step. The cursor keeps its
// selection; with a caret it carries the new typing format, so give it back to the editor.
void changeCharacters(QTextCursor& cursor, const std::function<void(QTextCharFormat&)>& change);
// Rewrites the format of every paragraph the selection touches, as one undo step.
void changeParagraphs(QTextCursor& cursor, const std::function<void(QTextBlockFormat&)>& change);

// Changes of one character format.
void setFontName(QTextCharFormat& format, const QString& name);
// Sizes are kept between 1 and kMaxPoints.
void setPointSize(QTextCharFormat& format, int points);
// The style set: bold, italic, underline and strike-out written together. An underline that
// stays on keeps its kind; a new one is solid.
void setStyleSet(QTextCharFormat& format, bool bold, bool italic, bool underline, bool strikeOut);
// Kind 0 removes the underline; any other kind turns it on with that kind.
void setUnderlineKind(QTextCharFormat& format, int kind);
void setVerticalPosition(QTextCharFormat& format, int position);
void setLink(QTextCharFormat& format, bool on);

// Changes of one paragraph format. Lengths are whole points, kept within +-kMaxPoints so the
// layout and the saved file stay sane.
void setAlignment(QTextBlockFormat& format, int alignment);
// The first line's indent; the other lines keep their indent relative to it.
void setFirstIndent(QTextBlockFormat& format, int points);
// The other lines' indent relative to the first line's, which stays where it is.
void setLeftIndent(QTextBlockFormat& format, int points);
void setRightIndent(QTextBlockFormat& format, int points);
void setSpaceBefore(QTextBlockFormat& format, int points);
void setSpaceAfter(QTextBlockFormat& format, int points);
// The line-spacing amount; the rule stays. Paragraphs under another rule keep their spacing.
void setLineSpacingAmount(QTextBlockFormat& format, int points);
void setLineSpacing(QTextBlockFormat& format, LineSpacingRule rule, int points);
void setHeadingLevel(QTextBlockFormat& format, int level);

// Numbering of the paragraphs the selection touches, as one undo step. Any numbering other
// than none raises a left indent below 10 points to 10; none sets the left indent to 0.
void setNumbering(QTextCursor& cursor, int numbering);
// The prefix and suffix of the lists the selection's paragraphs belong to.
void setNumberingStyle(QTextCursor& cursor, int style);

constexpr int kMaxPoints = 1584; // 22 inches
constexpr int kBulletIndentPoints = 10;

} // namespace TextFormatting
