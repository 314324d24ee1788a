/*
 * Turns a page held as a QTextDocument into XHTML, and gives the manuscript writers shared helpers
 * for escaping text, encoding or renaming pictures and taking out hidden text. The walk goes
 * through the document's frames in order and hands paragraphs and tables to callbacks. For XHTML
 * those callbacks append to one string and remember which list is open. A table callback enters
 * its cells through walkCell, which leads back to the same callbacks, so nested tables take the
 * same path. Hidden text and picture names are changed in the document itself, so that has to
 * happen before the walk that should show it.
 */
#include "ManuscriptMarkup.h"

#include "editing/RtfPictures.h"
#include "editing/TextAttributes.h"

#include <QBuffer>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Qt numbers its list styles downwards from -1: disc, circle and square are -1 to -3, decimal is
// -4, and the letter and Roman styles lie below. So "at most ListDecimal" means numbered.
bool isOrdered(const QTextListFormat& format) {
    return format.style() <= QTextListFormat::ListDecimal;
}

// Tests single bits because the value may carry vertical flags too. Left alignment gives an empty
// string, which lets paragraphStyle leave out the attribute.
QString alignmentCss(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("text-align:center;");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("text-align:right;");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("text-align:justify;");
    return {};
}

// The paragraph's alignment and, outside lists (which indent their items themselves), its
// indents.
QString paragraphStyle(const QTextBlockFormat& format, bool inList = false) {
    QString css = alignmentCss(format.alignment());
    if (inList)
        return css.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(css);
    if (format.leftMargin() > 0)
        css += QStringLiteral("margin-left:%1px;").arg(qRound(format.leftMargin()));
    // Compared with zero rather than tested for being positive, since a hanging indent is
    // negative: a margin of 40 and an indent of -20 give "margin-left:40px;text-indent:-20px;".
    if (format.textIndent() != 0)
        css += QStringLiteral("text-indent:%1px;").arg(qRound(format.textIndent()));
    return css.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(css);
}

// Splits at the soft line breaks before escaping; escaping the joined string would turn the br
// tags into visible text.
QString runText(const QString& text) {
    QStringList lines = text.split(QChar::LineSeparator);
    for (QString& line : lines)
        line = ManuscriptMarkup::escapeXml(line);
    return lines.join(QStringLiteral("<br/>"));
}

QString runToXhtml(const QTextDocument& document, const QTextFragment& fragment,
                   const std::function<QString(const ManuscriptMarkup::Picture&)>& source) {
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        const ManuscriptMarkup::Picture picture =
            ManuscriptMarkup::pictureOf(document, format.toImageFormat());
        // No bytes means pictureOf found neither stored JPEG data nor an image, so the run leaves
        // no img tag behind.
        if (picture.bytes.isEmpty())
            return {};
        return QStringLiteral("<img src=\"%1\" alt=\"\" width=\"%2\" height=\"%3\"/>")
            .arg(ManuscriptMarkup::escapeXml(source(picture)))
            .arg(qRound(picture.width))
            .arg(qRound(picture.height));
    }
    QString text = fragment.text();
    // This character stands for an embedded object, not for text, and a run holding nothing else
    // becomes empty and is dropped below.
    text.remove(QChar::ObjectReplacementCharacter);
    QString out = runText(text);
    if (out.isEmpty())
        return {};
    // Each step wraps the result of the one before, so the tags close in the right order: a run
    // with all three becomes <b><i><u>text</u></i></b>.
    if (format.fontUnderline())
        out = QStringLiteral("<u>%1</u>").arg(out);
    if (format.fontItalic())
        out = QStringLiteral("<i>%1</i>").arg(out);
    if (format.fontWeight() >= QFont::Bold)
        out = QStringLiteral("<b>%1</b>").arg(out);
    return out;
}

QString blockContent(const QTextDocument& document, const QTextBlock& block,
                     const std::function<QString(const ManuscriptMarkup::Picture&)>& source) {
    QString out;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().isValid())
            out += runToXhtml(document, it.fragment(), source);
    return out;
}

} // namespace

// Works for element text and for attribute values in double quotes; the single quote is left as it
// is, so values must not be put in single quotes.
QString ManuscriptMarkup::escapeXml(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\t':
        case u'\n':
        case u'\r':
            out += c;
            break;
        default:
            // XML 1.0 does not allow the other control characters or these two code points, even
            // as entities, and one of them would make the whole file unreadable to an XML parser.
            // They are dropped. Surrogate halves pass one after the other, so characters beyond 16
            // bits stay whole.
            if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
        }
    }
    return out;
}

ManuscriptMarkup::Picture ManuscriptMarkup::pictureOf(const QTextDocument& document,
                                                      const QTextImageFormat& format) {
    Picture picture;
    const QImage image = RtfPictures::imageResource(document, format.name());
    const QByteArray stored = format.property(TextAttributes::PictureBytes).toByteArray();
    const int kind = format.property(TextAttributes::PictureKindProperty).toInt();
    // Stored JPEG data is passed on byte for byte, which avoids a second lossy compression. Any
    // other picture is encoded as PNG from its decoded image.
    if (kind == static_cast<int>(TextAttributes::PictureKind::Jpeg) && !stored.isEmpty()) {
        picture.bytes = stored;
        picture.mediaType = QStringLiteral("image/jpeg");
        picture.extension = QStringLiteral("jpg");
    } else if (!image.isNull()) {
        QBuffer buffer(&picture.bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        picture.mediaType = QStringLiteral("image/png");
        picture.extension = QStringLiteral("png");
    }
    // The size set in the text wins; without one, the image's own pixel size is used, each
    // direction decided separately.
    picture.width = format.width() > 0 ? format.width() : image.width();
    picture.height = format.height() > 0 ? format.height() : image.height();
    return picture;
}

// Collects the hidden runs first, because removing text during the walk would disturb the block
// and fragment iterators.
void ManuscriptMarkup::removeHiddenText(QTextDocument& document) {
    std::vector<std::pair<int, int>> hidden; // position and length, in document order
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && TextAttributes::isHidden(it.fragment().charFormat()))
                hidden.emplace_back(it.fragment().position(), it.fragment().length());
    QTextCursor cursor(&document);
    // From the end backwards, so the positions still to come stay right. With runs at 3 (length 2)
    // and 10 (length 4), removing the first one first would move the second to 8.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

void ManuscriptMarkup::renamePictures(
    QTextDocument& document, const std::function<QString(const QTextImageFormat&)>& newName) {
    std::vector<std::pair<int, QTextImageFormat>> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && it.fragment().charFormat().isImageFormat())
                pictures.emplace_back(it.fragment().position(),
                                      it.fragment().charFormat().toImageFormat());
    QTextCursor cursor(&document);
    for (auto& [position, format] : pictures) {
        // The callback gets the format with its old name, so it can still look up the picture. The
        // other properties, such as size and stored bytes, stay in the format that is set below.
        format.setName(newName(format));
        // A picture takes one character, and a new format does not change the text length, so the
        // collected positions hold in forward order.
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

QString ManuscriptMarkup::dataUrl(const Picture& picture) {
    return QStringLiteral("data:%1;base64,%2")
        .arg(picture.mediaType, QString::fromLatin1(picture.bytes.toBase64()));
}

QImage ManuscriptMarkup::imageOf(const QTextDocument& document, const QTextImageFormat& format) {
    return RtfPictures::imageResource(document, format.name());
}

namespace {

// Tables inside tables deeper than this are written as their paragraphs.
constexpr int kMaxTableDepth = 8;
// Number of table cells being walked on this thread. It lives outside the calls because the way
// from one level to the next runs through the caller's table callback, which passes no depth
// along.
thread_local int tableDepth = 0;

void walkFrame(QTextFrame::iterator it, const ManuscriptMarkup::PageParts& parts);

// Goes through the blocks by position instead of by frame, so the text of tables further inside
// comes along without more recursion.
void walkFlattened(const QTextFrame& frame, const ManuscriptMarkup::PageParts& parts) {
    const QTextDocument* document = frame.document();
    for (QTextBlock block = document->findBlock(frame.firstPosition());
         block.isValid() && block.position() <= frame.lastPosition(); block = block.next())
        parts.paragraph(block);
}

void walkFrame(QTextFrame::iterator it, const ManuscriptMarkup::PageParts& parts) {
    for (; !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        if (!child) {
            parts.paragraph(it.currentBlock());
            continue;
        }
        const auto* table = qobject_cast<const QTextTable*>(child);
        // A table directly on the page is met at depth 0, one in its cells at depth 1. The eighth
        // level is met at 7 and is still a table; the ninth is met at 8 and flattened.
        if (table && tableDepth < kMaxTableDepth)
            parts.table(*table);
        else if (table)
            walkFlattened(*child, parts);
        else
            walkFrame(child->begin(), parts);
    }
}

} // namespace

void ManuscriptMarkup::walkPage(const QTextDocument& document, const PageParts& parts) {
    walkFrame(document.rootFrame()->begin(), parts);
}

// A table callback has to enter cells through here, or the depth limit does not count them.
void ManuscriptMarkup::walkCell(const QTextTableCell& cell, const PageParts& parts) {
    ++tableDepth;
    walkFrame(cell.begin(), parts);
    --tableDepth;
}

// For a grid position inside a merged cell, cellAt returns the merged cell, which reports its top
// left corner. If a cell spans columns 0 and 1 of row 0, asking for column 1 gives a cell with
// column 0, so that position is covered.
bool ManuscriptMarkup::isCoveredCell(const QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    return cell.row() != row || cell.column() != column;
}

namespace {

// Writes a page as XHTML: lists are opened and closed around their items, tables become
// tables with their merged cells spanning.
class XhtmlPage {
public:
    XhtmlPage(const QTextDocument& document,
              const std::function<QString(const ManuscriptMarkup::Picture&)>& source)
        : m_document(document), m_source(source) {
        // The callbacks hold this object's address, so it must stay in place while the page is
        // written.
        m_parts.paragraph = [this](const QTextBlock& block) { paragraph(block); };
        m_parts.table = [this](const QTextTable& table) { this->table(table); };
    }

    QString write() {
        ManuscriptMarkup::walkPage(m_document, m_parts);
        // A list that runs to the end of the page has no later paragraph to close it.
        closeList();
        return m_out;
    }

private:
    void closeList() {
        if (m_openList)
            m_out += isOrdered(m_openList->format()) ? QStringLiteral("</ol>\n")
                                                     : QStringLiteral("</ul>\n");
        m_openList = nullptr;
    }

    void paragraph(const QTextBlock& block) {
        const QString content = blockContent(m_document, block, m_source);
        QTextList* list = block.textList();
        // Items of one list share one QTextList object, so a different pointer, or null for a
        // plain paragraph, ends the open list.
        if (list != m_openList) {
            closeList();
            if (list) {
                // Indent 1 is the ordinary level and needs no style; each level beyond it adds
                // 2em, so indent 3 gives 4em.
                const int indent = std::max(0, list->format().indent() - 1);
                const QString style =
                    indent > 0 ? QStringLiteral(" style=\"margin-left:%1em;\"").arg(indent * 2)
                               : QString();
                m_out += (isOrdered(list->format()) ? QStringLiteral("<ol%1>")
                                                    : QStringLiteral("<ul%1>"))
                             .arg(style);
                m_openList = list;
            }
        }
        if (list) {
            m_out += QStringLiteral("<li%1>%2</li>\n")
                         .arg(paragraphStyle(block.blockFormat(), true), content);
            return;
        }
        // An empty last paragraph is the page's end, not a line of its own.
        if (content.isEmpty() && !block.next().isValid() && block != m_document.begin())
            return;
        // Both values go into one arg call, so a "%1" typed in the text is not taken for a
        // placeholder. The br gives an empty paragraph the height of a line.
        m_out += QStringLiteral("<p%1>%2</p>\n")
                     .arg(paragraphStyle(block.blockFormat()),
                          content.isEmpty() ? QStringLiteral("<br/>") : content);
    }

    void table(const QTextTable& table) {
        closeList();
        m_out += QStringLiteral("<table class=\"grid\">\n");
        for (int row = 0; row < table.rows(); ++row) {
            m_out += QStringLiteral("<tr>");
            for (int column = 0; column < table.columns(); ++column) {
                // The merged cell's colspan and rowspan already fill this place; another td would
                // push the rest of the row to the right.
                if (ManuscriptMarkup::isCoveredCell(table, row, column))
                    continue;
                const QTextTableCell cell = table.cellAt(row, column);
                QString spans;
                if (cell.columnSpan() > 1)
                    spans += QStringLiteral(" colspan=\"%1\"").arg(cell.columnSpan());
                if (cell.rowSpan() > 1)
                    spans += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan());
                m_out += QStringLiteral("<td%1>").arg(spans);
                ManuscriptMarkup::walkCell(cell, m_parts);
                // A list at the end of the cell must close before the td does, and must not stay
                // open into the next cell.
                closeList();
                m_out += QStringLiteral("</td>");
            }
            m_out += QStringLiteral("</tr>\n");
        }
        m_out += QStringLiteral("</table>\n");
    }

    const QTextDocument& m_document;
    const std::function<QString(const ManuscriptMarkup::Picture&)>& m_source;
    ManuscriptMarkup::PageParts m_parts;
    QTextList* m_openList = nullptr;
    QString m_out;
};

} // namespace

QString ManuscriptMarkup::pageToXhtml(const QTextDocument& document,
                                      const std::function<QString(const Picture&)>& source) {
    return XhtmlPage(document, source).write();
}
