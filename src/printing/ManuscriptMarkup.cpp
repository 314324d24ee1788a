/*
 * Turns a rich-text document into XHTML markup and offers the helpers that needs: escaping, links,
 * languages, pictures and merged cells. The walk hands paragraphs and tables to a pair of
 * callbacks, and the XHTML writer is one such pair, appending to a single string as it goes. A
 * table callback comes back through walkCell for its cells, which is how nesting depth is counted.
 * Two functions edit the document in place instead; the writer does not test for hidden text, so
 * removeHiddenText has to run before it if that text is to stay out.
 */
#include "ManuscriptMarkup.h"

#include "formats/RtfPictures.h"
#include "formats/TextAttributes.h"

#include <QBuffer>
#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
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

// Qt's list styles are negative numbers: the bullets run from -1 to -3, decimal is -4 and the
// lettered and roman styles lie below it, so "at most decimal" means numbered.
bool isOrdered(const QTextListFormat& format) {
    return format.style() <= QTextListFormat::ListDecimal;
}

// Left alignment yields an empty string, so ordinary paragraphs carry no style for it.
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
    // The result is a whole attribute with its leading space, or nothing, so callers can paste it
    // straight after a tag name. A negative text indent is kept, because it makes a hanging first
    // line; a left margin counts only when positive.
    QString css = alignmentCss(format.alignment());
    if (inList)
        return css.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(css);
    if (format.leftMargin() > 0)
        css += QStringLiteral("margin-left:%1px;").arg(qRound(format.leftMargin()));
    if (format.textIndent() != 0)
        css += QStringLiteral("text-indent:%1px;").arg(qRound(format.textIndent()));
    return css.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(css);
}

// Splits at the soft line breaks first, escapes each piece, and joins last; escaping after the
// join would turn the break tags into visible text.
QString runText(const QString& text) {
    QStringList lines = text.split(QChar::LineSeparator);
    for (QString& line : lines)
        line = ManuscriptMarkup::escapeXml(line);
    return lines.join(QStringLiteral("<br/>"));
}

// No brush means the run sets no colour of its own, and the empty result keeps the property out of
// the style. The HexRgb form drops any transparency.
QString colourCss(const QBrush& brush) {
    return brush.style() == Qt::NoBrush ? QString() : brush.color().name(QColor::HexRgb);
}

QString runToXhtml(const QTextDocument& document, const QTextFragment& fragment,
                   const std::function<QString(const ManuscriptMarkup::Picture&)>& source) {
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
        const ManuscriptMarkup::Picture picture =
            ManuscriptMarkup::pictureOf(document, format.toImageFormat());
        // Empty bytes are how pictureOf reports that it found neither stored data nor an image;
        // the run then leaves no trace, and source is not called.
        if (picture.bytes.isEmpty())
            return {};
        return QStringLiteral("<img src=\"%1\" alt=\"\" width=\"%2\" height=\"%3\"/>")
            .arg(ManuscriptMarkup::escapeXml(source(picture)))
            .arg(qRound(picture.width))
            .arg(qRound(picture.height));
    }
    QString text = fragment.text();
    // Embedded objects stand in the text as this placeholder character, which would otherwise show
    // up as a stray glyph. A run made of nothing else becomes empty and returns below without any
    // tags.
    text.remove(QChar::ObjectReplacementCharacter);
    QString out = runText(text);
    if (out.isEmpty())
        return {};
    // Each test wraps what has been built so far, so the underline ends up innermost and the link
    // outermost. Tags opened by a run are also closed by it, which keeps the nesting valid
    // whatever the next run looks like.
    if (format.fontUnderline())
        out = QStringLiteral("<u>%1</u>").arg(out);
    if (format.fontStrikeOut())
        out = QStringLiteral("<s>%1</s>").arg(out);
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out = QStringLiteral("<sup>%1</sup>").arg(out);
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out = QStringLiteral("<sub>%1</sub>").arg(out);
    if (format.fontItalic())
        out = QStringLiteral("<i>%1</i>").arg(out);
    if (format.fontWeight() >= QFont::Bold)
        out = QStringLiteral("<b>%1</b>").arg(out);
    QString css;
    if (const QString colour = colourCss(format.foreground()); !colour.isEmpty())
        css += QStringLiteral("color:%1;").arg(colour);
    if (const QString colour = colourCss(format.background()); !colour.isEmpty())
        css += QStringLiteral("background-color:%1;").arg(colour);
    // Passing both values in one arg call fills the places in a single pass, so a percent sign in
    // the text, such as "%1", is not taken for a place to fill. The link below relies on the same
    // thing.
    if (!css.isEmpty())
        out = QStringLiteral("<span style=\"%1\">%2</span>").arg(css, out);
    if (const QString href = ManuscriptMarkup::linkOf(format); !href.isEmpty())
        out = QStringLiteral("<a href=\"%1\">%2</a>").arg(ManuscriptMarkup::escapeXml(href), out);
    return out;
}

// Joins the markup of the block's runs without any enclosing tag; the caller chooses between a
// paragraph and a list item. An empty result means the block has nothing to show.
QString blockContent(const QTextDocument& document, const QTextBlock& block,
                     const std::function<QString(const ManuscriptMarkup::Picture&)>& source) {
    QString out;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().isValid())
            out += runToXhtml(document, it.fragment(), source);
    return out;
}

} // namespace

// Returns the target to write for a run, or an empty string when the run should stay plain text.
// The result is not escaped, so whoever puts it into markup must do that.
QString ManuscriptMarkup::linkOf(const QTextCharFormat& format) {
    if (!format.isAnchor())
        return {};
    const QString target = format.anchorHref().trimmed();
    if (target.isEmpty())
        return {};
    // A scheme of one letter is a drive: a file of the writer's machine, which no reader has.
    const QString scheme = QUrl(target).scheme();
    // A target with a real scheme passes unchanged. "C:\a.txt" has the scheme "c", so it falls
    // through, and since both guesses below require an empty scheme it ends as no link.
    if (scheme.size() > 1)
        return target;
    // Word processors take a typed "example.org" or "name@example.org" for an address on the
    // web or for mail; a manuscript has no other files for a relative target to name.
    static const QRegularExpression host(
        QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+(:\\d+)?([/?#].*)?$"));
    static const QRegularExpression mail(
        QStringLiteral("^[^@\\s/]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    if (scheme.isEmpty() && mail.match(target).hasMatch())
        return QStringLiteral("mailto:") + target;
    // A name whose last part is a document's extension names a file, not a host.
    static const QStringList kFileSuffixes = {
        QStringLiteral("rtf"),  QStringLiteral("txt"), QStringLiteral("doc"),
        QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("htm"),
        QStringLiteral("html"), QStringLiteral("pdf"), QStringLiteral("png"),
        QStringLiteral("jpg"),  QStringLiteral("gif"), QStringLiteral("bnl")};
    if (const auto m = host.match(target);
        scheme.isEmpty() && m.hasMatch() && !kFileSuffixes.contains(m.captured(1).mid(1).toLower()))
        return QStringLiteral("http://") + target;
    return {};
}

bool ManuscriptMarkup::isRightToLeft(const QTextBlock& block) {
    return block.textDirection() == Qt::RightToLeft;
}

// The first character with a decisive script settles the answer. Digits, spaces and punctuation
// belong to no single script and are passed over, so "12. " before a Hebrew word still gives "he",
// while a Latin, Cyrillic or Greek letter coming first gives an empty string even if Arabic
// follows.
QString ManuscriptMarkup::scriptLanguage(const QString& text) {
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Arabic:
            return QStringLiteral("ar");
        case QChar::Script_Hebrew:
            return QStringLiteral("he");
        case QChar::Script_Syriac:
            return QStringLiteral("syr");
        case QChar::Script_Thaana:
            return QStringLiteral("dv");
        case QChar::Script_Latin:
        case QChar::Script_Cyrillic:
        case QChar::Script_Greek:
            return {};
        default:
            break;
        }
    }
    return {};
}

QString ManuscriptMarkup::documentLanguage() {
    const QString name = QLocale::system().bcp47Name();
    return name.isEmpty() || name == u"C" ? QStringLiteral("en") : name;
}

// Makes text fit for both element content and attribute values. Apostrophes are left alone, so
// attributes built with it must use double quotes.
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
            // XML 1.0 forbids the other control characters and these two code points even in
            // escaped form, so they are dropped; one of them would make the whole page
            // unparseable.
            if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
        }
    }
    return out;
}

ManuscriptMarkup::Picture ManuscriptMarkup::pictureOf(const QTextDocument& document,
                                                      const QTextImageFormat& format) {
    Picture picture;
    // Loaded even when stored bytes will be used, because its pixel size is the fallback for a
    // format without a width or height.
    const QImage image = RtfPictures::imageResource(document, format.name());
    const QByteArray stored = format.property(TextAttributes::PictureBytes).toByteArray();
    const int kind = format.property(TextAttributes::PictureKindProperty).toInt();
    // A stored JPEG goes out byte for byte, which avoids the loss of encoding it again. Everything
    // else is written as PNG from the decoded image, and with no image either the bytes stay
    // empty.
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
    picture.width = format.width() > 0 ? format.width() : image.width();
    picture.height = format.height() > 0 ? format.height() : image.height();
    return picture;
}

// Positions are gathered before anything is removed, since an edit would upset the block
// iteration. Paragraph separators lie outside the fragments, so a wholly hidden paragraph stays
// behind as an empty one.
void ManuscriptMarkup::removeHiddenText(QTextDocument& document) {
    std::vector<std::pair<int, int>> hidden; // position and length, in document order
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && TextAttributes::isHidden(it.fragment().charFormat()))
                hidden.emplace_back(it.fragment().position(), it.fragment().length());
    QTextCursor cursor(&document);
    // Working from the end keeps the remaining positions right: with hidden runs at 5 and 20,
    // removing the one at 20 leaves 5 where it was, while the other order would shift the later
    // run.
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
    // Setting a format changes no text, so the gathered positions hold in any order. Each picture
    // is one character wide, and the copied format keeps its other properties, such as size and
    // stored bytes. Only the name in the format changes; no resource is added under the new name.
    QTextCursor cursor(&document);
    for (auto& [position, format] : pictures) {
        format.setName(newName(format));
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

// Carries the picture inside the address itself, so markup using it needs no separate file.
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
// Counts the cells being walked on this thread. Only walkCell changes it, so the limit works only
// if a table callback walks its cells through that function.
thread_local int tableDepth = 0;

void walkFrame(QTextFrame::iterator it, const ManuscriptMarkup::PageParts& parts);

// Visits the blocks by position rather than by frame, so the paragraphs of tables further inside
// come out too, in document order and without any table callback.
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
        // On the page itself the depth is 0, so eight nested tables are written as tables and a
        // ninth is flattened. Frames that are not tables are walked in place and leave no mark of
        // their own.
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

// The depth is raised only while the cell is walked, so tables side by side do not add up.
void ManuscriptMarkup::walkCell(const QTextTableCell& cell, const PageParts& parts) {
    ++tableDepth;
    walkFrame(cell.begin(), parts);
    --tableDepth;
}

// For a position under a merged cell Qt returns the merged cell, which reports its top left
// corner. If the cell at row 0, column 0 spans two columns, asking for column 1 gives a cell whose
// column is 0, so that position is covered.
bool ManuscriptMarkup::isCoveredCell(const QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    return cell.row() != row || cell.column() != column;
}

namespace {

// Writes a page as XHTML: lists are opened and closed around their items, a list of a deeper
// level inside the item before it, so an ordered list goes on counting after a nested one;
// tables become tables with their merged cells spanning.
class XhtmlPage {
public:
    XhtmlPage(const QTextDocument& document,
              const std::function<QString(const ManuscriptMarkup::Picture&)>& source)
        : m_document(document), m_source(source) {
        // Both callbacks capture this object, so a copied or moved writer would go on writing into
        // the original.
        m_parts.paragraph = [this](const QTextBlock& block) { paragraph(block); };
        m_parts.table = [this](const QTextTable& table) { this->table(table); };
    }

    // Output gathers in m_out and is not cleared, so an object serves for one call. Lists still
    // open at the page's end are closed here.
    QString write() {
        ManuscriptMarkup::walkPage(m_document, m_parts);
        closeLists(0);
        return m_out;
    }

private:
    struct OpenList {
        QTextList* list;
        int indent;
    };

    // Closes the open lists down to `keep` of them, each with its open item.
    void closeLists(size_t keep) {
        // The last item of an open list has no closing tag yet, so each step writes that together
        // with the list's own.
        while (m_lists.size() > keep) {
            m_out += isOrdered(m_lists.back().list->format()) ? QStringLiteral("</li></ol>\n")
                                                              : QStringLiteral("</li></ul>\n");
            m_lists.pop_back();
        }
    }

    // The direction and language of a paragraph that runs right to left.
    static QString directionAttributes(const QTextBlock& block) {
        if (!ManuscriptMarkup::isRightToLeft(block))
            return {};
        const QString language = ManuscriptMarkup::scriptLanguage(block.text());
        return language.isEmpty()
                   ? QStringLiteral(" dir=\"rtl\"")
                   : QStringLiteral(" dir=\"rtl\" lang=\"%1\" xml:lang=\"%1\"").arg(language);
    }

    // Writes the item but leaves it open, so that a deeper list can be placed inside it; the next
    // item or closeLists ends it.
    void listItem(const QTextBlock& block, QTextList* list, const QString& content) {
        const int indent = list->format().indent();
        // Drops deeper lists and a different list at the same level. With list A at indent 1 and B
        // at indent 2, the items A, B, A open B inside A's first item; the second A closes B,
        // finds A on top again and simply adds an item.
        while (!m_lists.empty() &&
               (m_lists.back().indent > indent ||
                (m_lists.back().indent == indent && m_lists.back().list != list)))
            closeLists(m_lists.size() - 1);
        const QString item = QStringLiteral("<li%1%2>%3")
                                 .arg(paragraphStyle(block.blockFormat(), true),
                                      directionAttributes(block), content);
        if (!m_lists.empty() && m_lists.back().list == list) {
            m_out += QStringLiteral("</li>\n") + item;
            return;
        }
        QString attributes;
        // Nested lists are indented by their parent, so only an outermost one needs a margin for
        // the levels it skips: indent 3 gives 4em.
        if (m_lists.empty() && indent > 1)
            attributes = QStringLiteral(" style=\"margin-left:%1em;\"").arg((indent - 1) * 2);
        const bool ordered = isOrdered(list->format());
        // A list taken up again after other paragraphs goes on with its own count.
        if (const int number = list->itemNumber(block); ordered && number > 0)
            attributes += QStringLiteral(" start=\"%1\"").arg(number + 1);
        m_out +=
            (ordered ? QStringLiteral("\n<ol%1>") : QStringLiteral("\n<ul%1>")).arg(attributes) +
            item;
        m_lists.push_back({list, indent});
    }

    // Receives the paragraphs of the page and of table cells alike. A document consisting of one
    // empty paragraph still yields a line, because that block is also the document's first.
    void paragraph(const QTextBlock& block) {
        const QString content = blockContent(m_document, block, m_source);
        if (QTextList* list = block.textList()) {
            listItem(block, list, content);
            return;
        }
        // A paragraph outside any list ends all open ones; if such a list continues later,
        // listItem opens it anew with a start number.
        closeLists(0);
        // An empty last paragraph is the page's end, not a line of its own.
        if (content.isEmpty() && !block.next().isValid() && block != m_document.begin())
            return;
        // An empty paragraph gets a line break, since without content it would collapse and the
        // blank line would be lost.
        m_out += QStringLiteral("<p%1%2>%3</p>\n")
                     .arg(paragraphStyle(block.blockFormat()), directionAttributes(block),
                          content.isEmpty() ? QStringLiteral("<br/>") : content);
    }

    void table(const QTextTable& table) {
        closeLists(0);
        m_out += QStringLiteral("<table class=\"grid\">\n");
        for (int row = 0; row < table.rows(); ++row) {
            m_out += QStringLiteral("<tr>");
            for (int column = 0; column < table.columns(); ++column) {
                // A merged cell is written once, at its top left corner, and its spans take up the
                // positions skipped here.
                if (ManuscriptMarkup::isCoveredCell(table, row, column))
                    continue;
                const QTextTableCell cell = table.cellAt(row, column);
                QString spans;
                if (cell.columnSpan() > 1)
                    spans += QStringLiteral(" colspan=\"%1\"").arg(cell.columnSpan());
                if (cell.rowSpan() > 1)
                    spans += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan());
                m_out += QStringLiteral("<td%1>").arg(spans);
                std::vector<OpenList> outside = std::exchange(m_lists, {});
                // The walk uses the same callbacks, so paragraphs land in this cell and a nested
                // table enters this method again.
                ManuscriptMarkup::walkCell(cell, m_parts);
                // Lists begun in the cell must end before its closing tag, or the tags would
                // overlap.
                closeLists(0);
                m_lists = std::move(outside);
                m_out += QStringLiteral("</td>");
            }
            m_out += QStringLiteral("</tr>\n");
        }
        m_out += QStringLiteral("</table>\n");
    }

    // The document and the source function are held by reference and must outlive the writer.
    const QTextDocument& m_document;
    const std::function<QString(const ManuscriptMarkup::Picture&)>& m_source;
    ManuscriptMarkup::PageParts m_parts;
    std::vector<OpenList> m_lists; // the lists open around the paragraph, outermost first
    QString m_out;
};

} // namespace

// Returns only the page's content, with no html or body element around it. The source function
// supplies the src of each picture that has bytes, and its result is escaped afterwards, so it
// should return plain text.
QString ManuscriptMarkup::pageToXhtml(const QTextDocument& document,
                                      const std::function<QString(const Picture&)>& source) {
    return XhtmlPage(document, source).write();
}
