#include "ManuscriptMarkup.h"

#include "editing/TextAttributes.h"

#include <QBuffer>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QImage imageResource(const QTextDocument& document, const QString& name) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    if (resource.canConvert<QByteArray>())
        return QImage::fromData(resource.toByteArray());
    return {};
}

bool isOrdered(const QTextListFormat& format) {
    return format.style() <= QTextListFormat::ListDecimal;
}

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
    if (format.textIndent() != 0)
        css += QStringLiteral("text-indent:%1px;").arg(qRound(format.textIndent()));
    return css.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(css);
}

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
        if (picture.bytes.isEmpty())
            return {};
        return QStringLiteral("<img src=\"%1\" alt=\"\" width=\"%2\" height=\"%3\"/>")
            .arg(ManuscriptMarkup::escapeXml(source(picture)))
            .arg(qRound(picture.width))
            .arg(qRound(picture.height));
    }
    QString text = fragment.text();
    text.remove(QChar::ObjectReplacementCharacter);
    QString out = runText(text);
    if (out.isEmpty())
        return {};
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
            if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
        }
    }
    return out;
}

ManuscriptMarkup::Picture ManuscriptMarkup::pictureOf(const QTextDocument& document,
                                                      const QTextImageFormat& format) {
    Picture picture;
    const QImage image = imageResource(document, format.name());
    const QByteArray stored = format.property(TextAttributes::PictureBytes).toByteArray();
    const int kind = format.property(TextAttributes::PictureKindProperty).toInt();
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

void ManuscriptMarkup::removeHiddenText(QTextDocument& document) {
    std::vector<std::pair<int, int>> hidden; // position and length, in document order
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && TextAttributes::isHidden(it.fragment().charFormat()))
                hidden.emplace_back(it.fragment().position(), it.fragment().length());
    QTextCursor cursor(&document);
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
        format.setName(newName(format));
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
    return imageResource(document, format.name());
}

QString ManuscriptMarkup::pageToXhtml(const QTextDocument& document,
                                      const std::function<QString(const Picture&)>& source) {
    QString out;
    QTextList* openList = nullptr;
    auto closeList = [&] {
        if (openList)
            out += isOrdered(openList->format()) ? QStringLiteral("</ol>\n")
                                                 : QStringLiteral("</ul>\n");
        openList = nullptr;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString content = blockContent(document, block, source);
        QTextList* list = block.textList();
        if (list != openList) {
            closeList();
            if (list) {
                const int indent = std::max(0, list->format().indent() - 1);
                const QString style =
                    indent > 0 ? QStringLiteral(" style=\"margin-left:%1em;\"").arg(indent * 2)
                               : QString();
                out += (isOrdered(list->format()) ? QStringLiteral("<ol%1>")
                                                  : QStringLiteral("<ul%1>"))
                           .arg(style);
                openList = list;
            }
        }
        if (list) {
            out += QStringLiteral("<li%1>%2</li>\n")
                       .arg(paragraphStyle(block.blockFormat(), true), content);
            continue;
        }
        // An empty last paragraph is the page's end, not a line of its own.
        if (content.isEmpty() && !block.next().isValid() && block != document.begin())
            continue;
        out += QStringLiteral("<p%1>%2</p>\n")
                   .arg(paragraphStyle(block.blockFormat()),
                        content.isEmpty() ? QStringLiteral("<br/>") : content);
    }
    closeList();
    return out;
}
