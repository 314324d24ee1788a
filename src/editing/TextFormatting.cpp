/*
 * Converts both ways between Qt's text formats and whole points and codes. Reading cuts the
 * selection into stretches of one format each, takes plain values from the first stretch and sets
 * a flag only if all stretches have it. Writing hands a copy of each stretch's or paragraph's
 * format to a callback, for which the small setters are suited, and puts the result back through a
 * second cursor inside one edit block. An indent is held as left margin plus text indent, so the
 * reader and the indent setters must split it the same way.
 */
#include "editing/TextFormatting.h"

#include "formats/TextAttributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <set>

namespace TextFormatting {

namespace {

using TextAttributes::kUnitsPerPoint;

// Whole points of a layout length, rounded down.
int toPoints(qreal units) {
    // The small addend keeps a length that was written as whole points from dropping to the next
    // lower number through floating-point error: 11.9999999 reads as 12, while 11.9 still reads as
    // 11.
    const qreal points = std::floor(units / kUnitsPerPoint + 1e-6);
    // The clamp comes before the cast because converting a floating-point value outside the range
    // of int is undefined.
    return static_cast<int>(std::clamp<qreal>(points, -2e9, 2e9));
}

// Limits the points before scaling, so every setter that goes through here keeps its length within
// the bounds. Values inside them come back unchanged from toPoints.
qreal toUnits(int points) {
    return std::clamp(points, -kMaxPoints, kMaxPoints) * kUnitsPerPoint;
}

// Semi-bold and anything heavier counts as bold, so fonts with in-between weights still set the
// flag.
bool isBold(const QTextCharFormat& format) {
    return format.fontWeight() >= QFont::DemiBold;
}

bool isUnderlined(const QTextCharFormat& format) {
    return format.underlineStyle() != QTextCharFormat::NoUnderline;
}

// The stretches of text of the selection: (start, end, format), cut to the selection.
struct Stretch {
    int start;
    int end;
    QTextCharFormat format;
};

// Walks the fragments of each block, whose positions count from the start of the document, and
// cuts them to the half-open range from start to end. A selection 5 to 12 over fragments 0 to 8
// and 8 to 20 gives 5 to 8 and 8 to 12. Paragraph marks belong to no fragment, so empty paragraphs
// add nothing.
std::vector<Stretch> selectedStretches(const QTextCursor& cursor) {
    std::vector<Stretch> stretches;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument& document = *cursor.document();
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to)
                stretches.push_back({from, to, fragment.charFormat()});
        }
    }
    return stretches;
}

// The formats a reading looks at: every stretch of the selection, or the typing format.
std::vector<QTextCharFormat> selectedFormats(const QTextCursor& cursor) {
    std::vector<QTextCharFormat> formats;
    if (cursor.hasSelection()) {
        for (const Stretch& stretch : selectedStretches(cursor))
            formats.push_back(stretch.format);
    }
    // Also reached when the selection covers nothing but paragraph marks. The result therefore
    // holds at least one format, which readCharacters needs for front() and for its tests over all
    // formats.
    if (formats.empty())
        formats.push_back(cursor.charFormat());
    return formats;
}

int verticalPositionOf(const QTextCharFormat& format) {
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSubScript:
        return 1;
    case QTextCharFormat::AlignSuperScript:
        return 2;
    default:
        return 0;
    }
}

void readFirstStretch(const QTextCharFormat& format, const QTextDocument& document,
                      CharacterAttributes& result) {
    const QStringList families = format.fontFamilies().toStringList();
    result.fontName = families.isEmpty() ? document.defaultFont().family() : families.first();
    // A point size of 0 means that the format sets none. The default font reports -1 when it is
    // sized in pixels, which the next step turns into 0. Fractions are dropped, so 10.5 reads as
    // 10.
    const qreal size =
        format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
    result.pointSize = static_cast<int>(std::floor(std::max<qreal>(0, size)));
    result.textColor = ColorValue::textColor(format);
    result.background = ColorValue::background(format);
    result.underlineKind =
        isUnderlined(format) ? static_cast<int>(TextAttributes::underlineKind(format)) : 0;
    result.verticalPosition = verticalPositionOf(format);
}

// Tests the horizontal bits in turn and returns this namespace's codes, not the Qt flags of the
// same names. Text with no horizontal flag counts as left aligned.
int alignmentCode(Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignJustify)
        return AlignJustify;
    if (horizontal & Qt::AlignHCenter)
        return AlignCenter;
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
        return AlignRight;
    return AlignLeft;
}

// All three bullet shapes share one code. setNumbering compares these codes, so asking for bullets
// leaves a list of circles or squares as it is.
int numberingCode(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return NumberingBullet;
    case QTextListFormat::ListDecimal:
        return NumberingArabic;
    case QTextListFormat::ListLowerAlpha:
        return NumberingLowerLetter;
    case QTextListFormat::ListUpperAlpha:
        return NumberingUpperLetter;
    case QTextListFormat::ListLowerRoman:
        return NumberingLowerRoman;
    case QTextListFormat::ListUpperRoman:
        return NumberingUpperRoman;
    default:
        return NumberingNone;
    }
}

QTextListFormat::Style listStyle(int numbering) {
    // Indexed by the numbering code, so the order must follow the Numbering enum.
    static const QTextListFormat::Style styles[] = {
        QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,
        QTextListFormat::ListDecimal,        QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman,
        QTextListFormat::ListUpperRoman};
    return styles[std::clamp(numbering, 0, 6)];
}

// Tests the enclosed form first, because its suffix alone would pass for the parenthesis style.
// Any other prefix rules out all four styles.
int numberingStyleCode(const QTextListFormat& format) {
    const QString prefix = format.numberPrefix();
    const QString suffix = format.numberSuffix();
    if (prefix == u"(" && suffix == u")")
        return StyleEnclosed;
    if (!prefix.isEmpty())
        return -1;
    if (suffix == u")")
        return StyleParenthesis;
    if (suffix == u".")
        return StylePeriod;
    return suffix.isEmpty() ? StyleSimple : -1;
}

void readLineSpacing(const QTextBlockFormat& format, ParagraphAttributes& result) {
    switch (format.lineHeightType()) {
    case QTextBlockFormat::SingleHeight:
        result.lineSpacingRule = LineSpacingRule::Single;
        // Single spacing does not use the amount, but setLineSpacingAmount can store one under it,
        // and it is read back here. Without the property the amount is 0.
        result.lineSpacing =
            format.hasProperty(QTextFormat::LineHeight) ? toPoints(format.lineHeight()) : 0;
        break;
    case QTextBlockFormat::MinimumHeight:
        result.lineSpacingRule = LineSpacingRule::AtLeast;
        result.lineSpacing = toPoints(format.lineHeight());
        break;
    case QTextBlockFormat::FixedHeight:
        result.lineSpacingRule = LineSpacingRule::Other;
        result.lineSpacing = toPoints(format.lineHeight());
        break;
    // Proportional spacing keeps a percentage in the same property, which must not be read as a
    // length.
    default:
        result.lineSpacingRule = LineSpacingRule::Other;
        result.lineSpacing = 0;
        break;
    }
}

// Calls `visit` for every paragraph the selection touches.
void forEachBlock(const QTextCursor& cursor, const std::function<void(const QTextBlock&)>& visit) {
    const QTextDocument& document = *cursor.document();
    const int end = cursor.selectionEnd();
    // The end is included, unlike in selectedStretches. A caret at the very start of a paragraph
    // has start and end equal to the block position and would otherwise visit nothing. It also
    // means that a selection ending right at a paragraph's start takes in that paragraph.
    for (QTextBlock block = document.findBlock(cursor.selectionStart());
         block.isValid() && block.position() <= end; block = block.next())
        visit(block);
}

// The first line's indent and the other lines' indent relative to it, in layout units.
qreal firstLineUnits(const QTextBlockFormat& format) {
    // Qt adds the text indent to the left margin for the first line only. With a margin of 30 and
    // a text indent of -10 the first line starts at 20 and the others at 30.
    return format.leftMargin() + format.textIndent();
}

} // namespace

CharacterAttributes readCharacters(const QTextCursor& cursor) {
    CharacterAttributes result;
    if (cursor.isNull())
        return result; // an editor that is being refilled has no cursor for a moment
    const std::vector<QTextCharFormat> formats = selectedFormats(cursor);
    readFirstStretch(formats.front(), *cursor.document(), result);
    // A flag is set only if each format passes the test, so one plain stretch in a bold selection
    // clears it.
    const auto all = [&formats](const std::function<bool(const QTextCharFormat&)>& test) {
        return std::all_of(formats.begin(), formats.end(), test);
    };
    result.bold = all(isBold);
    result.italic = all([](const QTextCharFormat& f) { return f.fontItalic(); });
    result.underline = all(isUnderlined);
    result.strikeOut = all([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
    result.hidden = all(TextAttributes::isHidden);
    result.disabled = all(TextAttributes::isDisabled);
    result.protect = all(TextAttributes::isProtected);
    result.link = all(TextAttributes::isLink);
    return result;
}

ParagraphAttributes readParagraph(const QTextCursor& cursor) {
    ParagraphAttributes result;
    if (cursor.isNull())
        return result;
    const QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
    const QTextBlockFormat format = block.blockFormat();
    result.alignment = alignmentCode(format.alignment());
    result.firstIndent = toPoints(firstLineUnits(format));
    // The sign turns because a hanging indent is a negative text indent: -10 reads as a left
    // indent of 10.
    result.leftIndent = toPoints(-format.textIndent());
    result.rightIndent = toPoints(format.rightMargin());
    result.spaceBefore = toPoints(format.topMargin());
    result.spaceAfter = toPoints(format.bottomMargin());
    readLineSpacing(format, result);
    // Outside a list both fields keep their defaults, no numbering and the period style.
    if (const QTextList* list = block.textList()) {
        result.numbering = numberingCode(list->format().style());
        result.numberingStyle = numberingStyleCode(list->format());
    }
    result.headingLevel = format.headingLevel();
    return result;
}

void changeCharacters(QTextCursor& cursor, const std::function<void(QTextCharFormat&)>& change) {
    if (cursor.isNull())
        return;
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        change(format);
        // A block's length counts its paragraph mark, so 1 means that it is empty.
        if (cursor.block().length() <= 1) {
            // An empty paragraph keeps the format for the text typed into it later.
            cursor.setBlockCharFormat(format);
        }
        cursor.setCharFormat(format);
        return;
    }
    // A second cursor does the writing, so the caller's selection does not move.
    QTextCursor writer(cursor.document());
    writer.beginEditBlock();
    // The stretches are collected before the first write, since a format change can split or join
    // the fragments being walked. Their positions stay valid because no text is added or removed.
    // setCharFormat replaces the whole format, so each stretch starts from its own and keeps what
    // the callback leaves alone.
    for (Stretch& stretch : selectedStretches(cursor)) {
        change(stretch.format);
        writer.setPosition(stretch.start);
        writer.setPosition(stretch.end, QTextCursor::KeepAnchor);
        writer.setCharFormat(stretch.format);
    }
    writer.endEditBlock();
}

void changeParagraphs(QTextCursor& cursor, const std::function<void(QTextBlockFormat&)>& change) {
    if (cursor.isNull())
        return;
    QTextCursor writer(cursor.document());
    writer.beginEditBlock();
    // Each paragraph's own format is changed and written back whole, so attributes the callback
    // does not touch, such as list membership, survive.
    forEachBlock(cursor, [&](const QTextBlock& block) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        writer.setPosition(block.position());
        writer.setBlockFormat(format);
    });
    writer.endEditBlock();
}

void setFontName(QTextCharFormat& format, const QString& name) {
    format.setFontFamilies(QStringList{name});
}

void setPointSize(QTextCharFormat& format, int points) {
    format.setFontPointSize(std::clamp(points, 1, kMaxPoints));
}

void setStyleSet(QTextCharFormat& format, bool bold, bool italic, bool underline, bool strikeOut) {
    // Writes one of two weights, so semi-bold or black text becomes plain bold when bold stays on.
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontStrikeOut(strikeOut);
    if (!underline)
        TextAttributes::setUnderlineKind(format, TextAttributes::UnderlineKind::None);
    else if (!isUnderlined(format))
        TextAttributes::setUnderlineKind(format, TextAttributes::UnderlineKind::Solid);
}

void setUnderlineKind(QTextCharFormat& format, int kind) {
    TextAttributes::setUnderlineKind(format,
                                     static_cast<TextAttributes::UnderlineKind>(std::max(0, kind)));
}

void setVerticalPosition(QTextCharFormat& format, int position) {
    static const QTextCharFormat::VerticalAlignment alignments[] = {
        QTextCharFormat::AlignNormal, QTextCharFormat::AlignSubScript,
        QTextCharFormat::AlignSuperScript};
    format.setVerticalAlignment(alignments[std::clamp(position, 0, 2)]);
    // Cleared for every position, normal included, so no earlier custom shift remains beside the
    // new alignment.
    format.clearProperty(TextAttributes::BaselineShift);
}

// Does nothing when the state already fits, which keeps the target of an existing link. Switching
// off drops the target too, so switching on later does not bring it back.
void setLink(QTextCharFormat& format, bool on) {
    if (on == format.isAnchor())
        return;
    format.setAnchor(on);
    if (!on)
        format.clearProperty(QTextFormat::AnchorHref);
}

void setAlignment(QTextBlockFormat& format, int alignment) {
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                               Qt::AlignJustify};
    format.setAlignment(alignments[std::clamp(alignment, 0, 3)]);
}

void setFirstIndent(QTextBlockFormat& format, int points) {
    // Solves margin + text indent = points for the margin. With a text indent of -10 and 20 points
    // asked for, the margin becomes 30: the first line starts at 20 and the others stay 10 further
    // in.
    format.setLeftMargin(toUnits(points) - format.textIndent());
}

void setLeftIndent(QTextBlockFormat& format, int points) {
    // Must be taken before the text indent changes, since it is computed from it. With the first
    // line at 20 and a new left indent of 15, the text indent becomes -15 and the margin 35, which
    // leaves the first line at 20.
    const qreal firstLine = firstLineUnits(format);
    format.setTextIndent(-toUnits(points));
    format.setLeftMargin(firstLine + toUnits(points));
}

void setRightIndent(QTextBlockFormat& format, int points) {
    format.setRightMargin(toUnits(points));
}

void setSpaceBefore(QTextBlockFormat& format, int points) {
    format.setTopMargin(toUnits(points));
}

void setSpaceAfter(QTextBlockFormat& format, int points) {
    format.setBottomMargin(toUnits(points));
}

void setLineSpacingAmount(QTextBlockFormat& format, int points) {
    switch (format.lineHeightType()) {
    case QTextBlockFormat::SingleHeight:
    case QTextBlockFormat::MinimumHeight:
    case QTextBlockFormat::FixedHeight:
        // Sets the amount alone; setLineHeight would write the rule as well.
        format.setProperty(QTextFormat::LineHeight, toUnits(points));
        break;
    default:
        break; // a proportional spacing has no amount in points
    }
}

// The Other rule changes nothing, so a paragraph with imported spacing keeps it.
void setLineSpacing(QTextBlockFormat& format, LineSpacingRule rule, int points) {
    if (rule == LineSpacingRule::Single)
        format.setLineHeight(toUnits(points), QTextBlockFormat::SingleHeight);
    else if (rule == LineSpacingRule::AtLeast)
        format.setLineHeight(toUnits(points), QTextBlockFormat::MinimumHeight);
}

void setHeadingLevel(QTextBlockFormat& format, int level) {
    format.setHeadingLevel(std::clamp(level, 0, 9));
}

void setNumbering(QTextCursor& cursor, int numbering) {
    if (cursor.isNull())
        return;
    QTextCursor writer(cursor.document());
    writer.beginEditBlock();
    // The list that paragraphs without one join. It holds only lists of the wanted numbering, and
    // paragraphs are removed only from lists of another kind, so the pointer stays usable through
    // the loop.
    QTextList* target = nullptr;
    forEachBlock(cursor, [&](const QTextBlock& block) {
        QTextBlockFormat format = block.blockFormat();
        if (numbering == NumberingNone)
            setLeftIndent(format, 0);
        else if (-format.textIndent() < toUnits(kBulletIndentPoints) - 0.01)
            setLeftIndent(format, kBulletIndentPoints);
        QTextList* current = block.textList();
        if (current != nullptr &&
            (numbering == NumberingNone || numberingCode(current->format().style()) != numbering)) {
            current->remove(block);
            // The format was copied while the paragraph was still in the list. Without this,
            // writing it back below would put the paragraph into that list again.
            format.setObjectIndex(-1);
            format.setIndent(0); // leaving a list moves its indent here: the margins hold it
            current = nullptr;
        }
        writer.setPosition(block.position());
        writer.setBlockFormat(format);
        if (numbering == NumberingNone)
            return;
        // A paragraph already numbered as wanted stays in its list, and the first such list takes
        // in the unnumbered ones after it. Two fitting lists are not merged.
        if (current != nullptr) {
            if (target == nullptr)
                target = current;
            return;
        }
        if (target != nullptr) {
            target->add(block);
            return;
        }
        QTextListFormat listFormat;
        listFormat.setStyle(listStyle(numbering));
        // One list indent, as pages read from RTF have: the number or bullet is drawn in it.
        listFormat.setIndent(1);
        // Acts on the paragraph the writer was just placed in. For three plain paragraphs the
        // first makes the list and the next two join it, so they count 1, 2, 3.
        target = writer.createList(listFormat);
    });
    writer.endEditBlock();
}

void setNumberingStyle(QTextCursor& cursor, int style) {
    if (cursor.isNull())
        return;
    // Both tables are indexed by the NumberingStyle codes and must agree with what
    // numberingStyleCode recognises.
    static const char* const prefixes[] = {"", "", "(", ""};
    static const char* const suffixes[] = {")", ".", ")", ""};
    const int index = std::clamp(style, 0, 3);
    // A set, so a list that spans several selected paragraphs is changed once. Paragraphs outside
    // lists are passed over.
    std::set<QTextList*> lists;
    forEachBlock(cursor, [&lists](const QTextBlock& block) {
        if (QTextList* list = block.textList())
            lists.insert(list);
    });
    QTextCursor writer(cursor.document());
    writer.beginEditBlock();
    for (QTextList* list : lists) {
        QTextListFormat format = list->format();
        format.setNumberPrefix(QString::fromLatin1(prefixes[index]));
        format.setNumberSuffix(QString::fromLatin1(suffixes[index]));
        // The format belongs to the whole list, so its items outside the selection change too.
        list->setFormat(format);
    }
    writer.endEditBlock();
}

} // namespace TextFormatting
