/*
 * Turns a document into RTF in two passes. The first pass collects fonts and colours into numbered
 * tables, and the second writes the header with those tables and then walks the frame tree,
 * appending paragraphs, table rows and pictures to one output buffer. The body refers to fonts and
 * colours by number, so the tables must be complete before any text is written. Text reaches the
 * buffer through one escaping routine, which keeps it 7-bit. Formatting is written as a full set
 * after a reset, so a run does not depend on the one before it.
 */
#include "formats/RtfWriter.h"

#include "formats/RtfPictures.h"
#include "formats/TextAttributes.h"
#include "platform/TextEncoding.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {

using TextAttributes::PictureKind;
using TextAttributes::UnderlineKind;
using TextAttributes::unitsToTwips;

// Bounds the recursion of writeFrame(). The root frame has depth 0, and the children of a frame at
// depth 32 are written as flat paragraphs instead of being descended into.
constexpr int kMaxFrameDepth = 32;

QByteArray number(qint64 value) {
    return QByteArray::number(value);
}

class RtfWriterImpl {
public:
    explicit RtfWriterImpl(const QTextDocument& document) : m_doc(document) {}

    QByteArray run();

private:
    void collectTables();
    int fontIndex(const QTextCharFormat& format) const;
    int colorIndex(const QColor& color) const;
    void writeHeader();
    void writeFrame(const QTextFrame* frame, int depth);
    void writeTable(const QTextTable* table, int depth);
    void writeFlattened(const QTextFrame* frame, bool inTable);
    void writeBlock(const QTextBlock& block, bool inTable, const char* ending);
    void writeParagraphProps(const QTextBlock& block, bool inTable);
    void writeListProps(const QTextBlock& block, const QTextList* list);
    QByteArray charProps(const QTextCharFormat& format) const;
    void writeText(const QString& text);
    void writePicture(const QTextImageFormat& format);
    void writeEscapedText(const QString& text);

    // Held by reference, so the document must outlive the writer and stay unchanged between the
    // two passes.
    const QTextDocument& m_doc;
    QByteArray m_out;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    int m_symbolFont = -1;
    // Colours without their alpha byte. The entry at position 0 has number 1 in the file, because
    // number 0 is the automatic colour.
    QList<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    // Size in points for text whose format sets none. The 12 stays when the default font is
    // measured in pixels, as pointSizeF() is then -1.
    qreal m_defaultPointSize = 12;
};

QByteArray RtfWriterImpl::run() {
    const QFont defaultFont = m_doc.defaultFont();
    if (defaultFont.pointSizeF() > 0)
        m_defaultPointSize = defaultFont.pointSizeF();
    collectTables();
    // Only a first estimate: escapes and the hex data of pictures can make the buffer grow beyond
    // it.
    m_out.reserve(m_doc.characterCount() * 2 + 1024);
    writeHeader();
    writeFrame(m_doc.rootFrame(), 0);
    // Closes the group that writeHeader() opened with {\rtf1.
    m_out += "}\r\n";
    return m_out;
}

// Walks the blocks of the whole document, those inside tables and nested frames included, since
// begin() and next() ignore the frame structure. The default family goes in first and so gets
// number 0, which \deff0 in the header and the fallback of fontIndex() rely on.
void RtfWriterImpl::collectTables() {
    auto addFont = [this](const QString& family) {
        if (!family.isEmpty() && !m_fontIndex.contains(family)) {
            m_fontIndex.insert(family, int(m_fonts.size()));
            m_fonts.append(family);
        }
    };
    auto addColor = [this](const QBrush& brush) {
        if (brush.style() == Qt::NoBrush)
            return;
        // The mask drops alpha, so 0xFF112233 and 0x80112233 share the entry 0x112233.
        // colorIndex() must mask in the same way or its lookups would miss.
        const QRgb rgb = brush.color().rgb() & 0xFFFFFF;
        if (!m_colorIndex.contains(rgb)) {
            m_colorIndex.insert(rgb, int(m_colors.size()) + 1);
            m_colors.append(rgb);
        }
    };
    QString defaultFamily = m_doc.defaultFont().family();
    if (defaultFamily.isEmpty())
        defaultFamily = QStringLiteral("Arial");
    addFont(defaultFamily);
    for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QStringList families = format.fontFamilies().toStringList();
            if (!families.isEmpty())
                addFont(families.first());
            addColor(format.foreground());
            addColor(format.background());
        }
        const QTextList* list = block.textList();
        if (m_symbolFont < 0 && list && list->format().style() < QTextListFormat::ListDecimal &&
            list->format().style() != QTextListFormat::ListStyleUndefined) {
            m_symbolFont = int(m_fonts.size());
            m_fonts.append(QStringLiteral("Symbol"));
        }
    }
}

// Looks only at the first family, as collectTables() does. A format without a family, or with one
// that was not collected, gets 0, the default font.
int RtfWriterImpl::fontIndex(const QTextCharFormat& format) const {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? 0 : m_fontIndex.value(families.first(), 0);
}

// Returns 0, the automatic colour, for a colour that is not in the table.
int RtfWriterImpl::colorIndex(const QColor& color) const {
    return m_colorIndex.value(color.rgb() & 0xFFFFFF, 0);
}

void RtfWriterImpl::writeHeader() {
    m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out +=
            "{\\f" + number(i) + (i == m_symbolFont ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ");
        writeEscapedText(m_fonts.at(i));
        m_out += ";}";
    }
    // The lone semicolon is the empty entry 0, the automatic colour, which is why collected
    // colours count from 1.
    m_out += "}\r\n{\\colortbl ;";
    for (const QRgb rgb : m_colors)
        m_out += "\\red" + number(qRed(rgb)) + "\\green" + number(qGreen(rgb)) + "\\blue" +
                 number(qBlue(rgb)) + ';';
    m_out += "}\r\n{\\*\\generator Varnel;}\\viewkind4\r\n";
}

// The iterator stands either on a child frame or on a block, so text before, between and after
// tables comes out in document order.
void RtfWriterImpl::writeFrame(const QTextFrame* frame, int depth) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            const auto* table = qobject_cast<const QTextTable*>(child);
            if (table && depth < kMaxFrameDepth)
                writeTable(table, depth + 1);
            else if (depth < kMaxFrameDepth)
                writeFrame(child, depth + 1);
            else
                writeFlattened(child, false);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // \par ends a paragraph, so the last block of the document goes without one; otherwise a
        // reader would see an extra empty paragraph. Two blocks "a" and "b" give a\par b.
        writeBlock(block, false, block.next().isValid() ? "\\par\r\n" : "");
    }
}

// Every block of a frame as plain paragraphs, without its inner structure.
void RtfWriterImpl::writeFlattened(const QTextFrame* frame, bool inTable) {
    // Goes by position instead of by frame, so blocks of frames nested inside this one are
    // included. They end in \par even within a table, because a \cell here would close the
    // surrounding cell too early.
    for (QTextBlock block = m_doc.findBlock(frame->firstPosition());
         block.isValid() && block.position() <= frame->lastPosition(); block = block.next())
        writeBlock(block, inTable, "\\par\r\n");
}

// The depth is not needed, as frames inside cells are flattened and the recursion stops here. The
// row definition is built once and repeated before each row, since every RTF row carries its own.
void RtfWriterImpl::writeTable(const QTextTable* table, int depth) {
    Q_UNUSED(depth);
    const int columns = table->columns();
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QByteArray rowDefinition = "\\trowd\\trgaph108";
    int x = 0;
    for (int c = 0; c < columns; ++c) {
        // Without a fixed width a column gets an equal share of 9000 twips. \cellx takes the right
        // edge and not the width, hence the running sum: four such columns give 2250, 4500, 6750
        // and 9000. The minimum of 1 for fixed widths keeps the edges rising.
        int width = 9000 / std::max(1, columns);
        if (c < widths.size() && widths.at(c).type() == QTextLength::FixedLength)
            width = std::max(1, unitsToTwips(widths.at(c).rawValue()));
        x += width;
        rowDefinition += "\\cellx" + number(x);
    }
    for (int r = 0; r < table->rows(); ++r) {
        m_out += rowDefinition + "\r\n";
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt() returns the same merged cell for each grid position it covers, while row()
            // and column() name its top left one. The other positions get an empty cell, so that a
            // row has as many \cell marks as \cellx edges.
            if (cell.row() != r || cell.column() != c) {
                m_out += "\\pard\\intbl\\cell\r\n"; // covered by a merged cell
                continue;
            }
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* inner = it.currentFrame()) {
                    writeFlattened(inner, true);
                    continue;
                }
                const QTextBlock block = it.currentBlock();
                // A block's length includes its separator, so only the last block reaches past the
                // cell's last cursor position. With "ab" at 1 and "c" at 4 the last position is 5:
                // the first block ends at 4 and gets \par, the second at 6 and gets \cell.
                const bool last = block.position() + block.length() > cell.lastPosition();
                writeBlock(block, true, last ? "\\cell\r\n" : "\\par\r\n");
            }
        }
        m_out += "\\row\r\n";
    }
}

void RtfWriterImpl::writeBlock(const QTextBlock& block, bool inTable, const char* ending) {
    writeParagraphProps(block, inTable);
    // The character properties last written in the current group. It is emptied whenever a link
    // group opens or closes, because a reader restores the earlier formatting at a closing brace
    // and the next run must then state its own again.
    QByteArray current;
    QString openLink;
    bool linkOpen = false;
    const auto closeLink = [&] {
        if (linkOpen) {
            // Closes the inner text group, \fldrslt and \field, the three groups still open since
            // the link began.
            m_out += "}}}";
            linkOpen = false;
            current.clear();
        }
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString text = fragment.text();
        const bool isLink = format.isAnchor() && !format.isImageFormat();
        QString href = isLink ? format.anchorHref() : QString();
        // A link without an address uses its own text as the target.
        if (isLink && href.isEmpty())
            href = text;
        // Neighbouring fragments with the same target stay in one field, so a link with one bold
        // word is not split into three.
        if (linkOpen && (!isLink || href != openLink))
            closeLink();
        if (isLink && !linkOpen) {
            QString target = href;
            // A quotation mark would end the quoted argument of HYPERLINK early, so a"b is written
            // as a%22b.
            target.replace(QLatin1Char('"'), QLatin1String("%22"));
            m_out += "{\\field{\\*\\fldinst{HYPERLINK \"";
            writeEscapedText(target);
            m_out += "\"}}{\\fldrslt{";
            linkOpen = true;
            openLink = href;
            current.clear();
        }
        if (format.isImageFormat()) {
            // Equal image formats side by side share one fragment with one placeholder character
            // per picture, so the picture is written once for each character.
            for (qsizetype i = 0; i < text.size(); ++i)
                writePicture(format.toImageFormat());
            continue;
        }
        const QByteArray props = charProps(format);
        if (props != current) {
            // \plain switches everything off, so the properties need to name only what is on. The
            // space ends the last control word; without it the text "12" after \fs24 would read as
            // \fs2412.
            m_out += "\\plain" + props + ' ';
            current = props;
        }
        writeText(text);
    }
    // The field must be closed before the ending, or \par and \cell would land inside its groups.
    closeLink();
    // The length counts the block separator, so 1 means no text.
    if (block.length() <= 1) {
        // An empty paragraph keeps the size of its mark.
        const QByteArray props = charProps(block.charFormat());
        if (props != current)
            m_out += "\\plain" + props + ' ';
    }
    m_out += ending;
}

void RtfWriterImpl::writeParagraphProps(const QTextBlock& block, bool inTable) {
    const QTextBlockFormat f = block.blockFormat();
    // Resets the paragraph to its defaults, so the lines below write only what differs; left
    // alignment, for example, needs no word.
    m_out += "\\pard";
    if (inTable)
        m_out += "\\intbl";
    if (f.layoutDirection() == Qt::RightToLeft)
        m_out += "\\rtlpar";
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        m_out += "\\qr";
    else if (align & Qt::AlignHCenter)
        m_out += "\\qc";
    else if (align & Qt::AlignJustify)
        m_out += "\\qj";
    const QTextList* list = block.textList();
    qreal left = f.leftMargin();
    int firstTwips = unitsToTwips(f.textIndent());
    if (list) {
        left += list->format().indent() * m_doc.indentWidth();
        // A list item without an indent of its own gets a hanging one of 360 twips, leaving room
        // for the marker. With a list indent of 1 and an indent width of 40 units the result is
        // \fi-360\li600.
        if (firstTwips == 0)
            firstTwips = -360;
    }
    if (firstTwips != 0)
        m_out += "\\fi" + number(firstTwips);
    if (const int li = unitsToTwips(left))
        m_out += "\\li" + number(li);
    if (const int ri = unitsToTwips(f.rightMargin()))
        m_out += "\\ri" + number(ri);
    if (const int sb = unitsToTwips(f.topMargin()))
        m_out += "\\sb" + number(sb);
    if (const int sa = unitsToTwips(f.bottomMargin()))
        m_out += "\\sa" + number(sa);
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // With \slmult1 the value counts 240ths of a single line, so 150 percent becomes \sl360.
        m_out += "\\sl" + number(std::lround(f.lineHeight() * 240.0 / 100.0)) + "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        // The sign tells the two absolute kinds apart: a positive value is a minimum and a
        // negative one is exact. A height of 20 units gives \sl300 here and \sl-300 below.
        m_out += "\\sl" + number(unitsToTwips(f.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        m_out += "\\sl-" + number(unitsToTwips(f.lineHeight())) + "\\slmult0";
        break;
    default:
        break;
    }
    // Heading levels count from 1 and outline levels from 0, so heading 1 is \outlinelevel0; level
    // 0 is body text and writes nothing.
    if (f.headingLevel() > 0)
        m_out += "\\outlinelevel" + number(f.headingLevel() - 1);
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out += "\\pagebb";
    if (list)
        writeListProps(block, list);
}

void RtfWriterImpl::writeListProps(const QTextBlock& block, const QTextList* list) {
    const QTextListFormat format = list->format();
    const int level = std::max(1, format.indent());
    // \ilvl counts from 0 while the list indent counts from 1, so an indent of 2 gives \ilvl1.
    if (level > 1)
        m_out += "\\ilvl" + number(level - 1);
    const QTextListFormat::Style style = format.style();
    const bool bullet = style == QTextListFormat::ListDisc ||
                        style == QTextListFormat::ListCircle ||
                        style == QTextListFormat::ListSquare;
    if (bullet) {
        const int font = std::max(0, m_symbolFont);
        // Disc, circle and square are all written as the same character, so the shape is not
        // recorded.
        m_out += "{\\pntext\\f" + number(font) + "\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf" +
                 number(font) + "\\pnindent0{\\pntxtb\\'B7}}";
        return;
    }
    const char* kind = "\\pndec";
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
        kind = "\\pnlcltr";
        break;
    case QTextListFormat::ListUpperAlpha:
        kind = "\\pnucltr";
        break;
    case QTextListFormat::ListLowerRoman:
        kind = "\\pnlcrm";
        break;
    case QTextListFormat::ListUpperRoman:
        kind = "\\pnucrm";
        break;
    default:
        break;
    }
    const int start = format.hasProperty(TextAttributes::ListStart)
                          ? format.intProperty(TextAttributes::ListStart)
                          : 1;
    // \pntext holds the finished marker as literal text for readers that do not know \pn. The \pn
    // group then describes the numbering itself: first number, style and the text around the
    // number.
    m_out += "{\\pntext\\f0 ";
    writeEscapedText(list->itemText(block));
    m_out += "\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart" + number(start) + kind;
    if (!format.numberPrefix().isEmpty()) {
        m_out += "{\\pntxtb ";
        writeEscapedText(format.numberPrefix());
        m_out += '}';
    }
    if (!format.numberSuffix().isEmpty()) {
        m_out += "{\\pntxta ";
        writeEscapedText(format.numberSuffix());
        m_out += '}';
    }
    m_out += '}';
}

// Always starts with font and size, so the result is never empty and the first run of a paragraph
// always differs from the cleared state in writeBlock(). The fixed order of the words lets that
// method compare two formats as plain bytes.
QByteArray RtfWriterImpl::charProps(const QTextCharFormat& f) const {
    QByteArray p;
    p += "\\f" + number(fontIndex(f));
    const qreal size =
        f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : m_defaultPointSize;
    // \fs counts half points, so 10.5 points become \fs21; the minimum of 1 keeps a tiny size from
    // rounding to 0.
    p += "\\fs" + number(std::max<qint64>(1, std::lround(size * 2)));
    if (f.fontWeight() >= QFont::DemiBold)
        p += "\\b";
    if (f.fontItalic())
        p += "\\i";
    if (f.fontStrikeOut())
        p += "\\strike";
    UnderlineKind kind = TextAttributes::underlineKind(f);
    // Applies when the stored kind says None but the format's own underline is on.
    if (kind == UnderlineKind::None && f.fontUnderline())
        kind = UnderlineKind::Solid;
    switch (kind) {
    case UnderlineKind::None:
        break;
    case UnderlineKind::Word:
        p += "\\ulw";
        break;
    case UnderlineKind::Double:
        p += "\\uldb";
        break;
    case UnderlineKind::Dotted:
        p += "\\uld";
        break;
    case UnderlineKind::Dash:
        p += "\\uldash";
        break;
    case UnderlineKind::DashDot:
        p += "\\uldashd";
        break;
    case UnderlineKind::DashDotDot:
        p += "\\uldashdd";
        break;
    case UnderlineKind::Wave:
        p += "\\ulwave";
        break;
    case UnderlineKind::Thick:
        p += "\\ulth";
        break;
    default:
        p += "\\ul";
        break;
    }
    if (f.foreground().style() != Qt::NoBrush)
        p += "\\cf" + number(colorIndex(f.foreground().color()));
    if (f.background().style() != Qt::NoBrush)
        p += "\\highlight" + number(colorIndex(f.background().color()));
    switch (f.fontCapitalization()) {
    case QFont::AllUppercase:
        p += "\\caps";
        break;
    case QFont::SmallCaps:
        p += "\\scaps";
        break;
    default:
        break;
    }
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p += "\\sub";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p += "\\super";
    if (f.hasProperty(TextAttributes::BaselineShift)) {
        const int shift = f.intProperty(TextAttributes::BaselineShift);
        if (shift > 0)
            p += "\\up" + number(shift);
        else if (shift < 0)
            p += "\\dn" + number(-shift);
    }
    if (TextAttributes::isHidden(f))
        p += "\\v";
    if (TextAttributes::isProtected(f))
        p += "\\protect";
    if (TextAttributes::isDisabled(f))
        p += "\\vrndisabled";
    return p;
}

void RtfWriterImpl::writeText(const QString& text) {
    writeEscapedText(text);
}

void RtfWriterImpl::writeEscapedText(const QString& text) {
    static const char hex[] = "0123456789abcdef";
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case '\\':
        case '{':
        case '}':
            m_out += '\\';
            m_out += char(u);
            continue;
        case '\t':
            // The space only ends the control word, and a reader consumes it with the word.
            m_out += "\\tab ";
            continue;
        case '\n':
        case QChar::LineSeparator:
            m_out += "\\line ";
            continue;
        case QChar::ParagraphSeparator:
            m_out += "\\par ";
            continue;
        case 0x00A0:
            m_out += "\\~";
            continue;
        case 0x00AD:
            m_out += "\\-";
            continue;
        case 0x2011:
            m_out += "\\_";
            continue;
        case QChar::ObjectReplacementCharacter:
            // Stands for an embedded object; writeBlock() writes pictures through writePicture(),
            // so the placeholder itself is dropped.
            continue;
        default:
            break;
        }
        // Control characters not handled above are left out.
        if (u < 0x20)
            continue;
        if (u < 0x80) {
            m_out += char(u);
            continue;
        }
        const int byte = TextEncoding::charToCp1252(ch);
        if (byte >= 0) {
            m_out += "\\'";
            m_out += hex[(byte >> 4) & 0xF];
            m_out += hex[byte & 0xF];
        } else {
            m_out += "\\u" + number(static_cast<qint16>(u)) + '?';
        }
    }
}

// Prefers the stored original bytes, so such a picture is not encoded again.
void RtfWriterImpl::writePicture(const QTextImageFormat& format) {
    QByteArray bytes = format.property(TextAttributes::PictureBytes).toByteArray();
    auto kind = static_cast<PictureKind>(format.intProperty(TextAttributes::PictureKindProperty));
    QImage image = RtfPictures::imageResource(m_doc, format.name());
    // The switch below has no control word for these two kinds, so they are encoded anew as PNG,
    // as is a picture without stored bytes. If there is no image to encode either, nothing is
    // written.
    if (bytes.isEmpty() || kind == PictureKind::Other || kind == PictureKind::Bitmap) {
        if (image.isNull())
            return;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = PictureKind::Png;
    }
    const qreal width = format.width() > 0 ? format.width() : image.width();
    const qreal height = format.height() > 0 ? format.height() : image.height();
    m_out += "{\\pict";
    switch (kind) {
    case PictureKind::Jpeg:
        m_out += "\\jpegblip";
        break;
    case PictureKind::WindowsMetafile:
        m_out += "\\wmetafile8";
        break;
    case PictureKind::EnhancedMetafile:
        m_out += "\\emfblip";
        break;
    default:
        m_out += "\\pngblip";
        break;
    }
    if (kind == PictureKind::WindowsMetafile || kind == PictureKind::EnhancedMetafile) {
        // Metafiles measure in 0.01 mm.
        m_out += "\\picw" + number(std::lround(width * 2540.0 / 96.0)) + "\\pich" +
                 number(std::lround(height * 2540.0 / 96.0));
    } else if (!image.isNull()) {
        m_out += "\\picw" + number(image.width()) + "\\pich" + number(image.height());
    }
    // The goal size is the displayed size in twips, 1500 for 100 units, whatever the pixel size
    // is. The line break also ends the number, which would otherwise run into the first hex
    // digits.
    m_out += "\\picwgoal" + number(unitsToTwips(width)) + "\\pichgoal" +
             number(unitsToTwips(height)) + "\r\n";
    const QByteArray hex = bytes.toHex();
    // Breaks the data into lines of 64 bytes; 300 bytes make 600 digits, four full lines and one
    // of 88.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        m_out += hex.mid(i, 128);
        m_out += "\r\n";
    }
    m_out += '}';
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document) {
    return RtfWriterImpl(document).run();
}
