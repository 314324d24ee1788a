/*
 * Turns HTML into RTF in a single pass over the page. The tokenizer hands over tags and text one
 * at a time; tags become control words, looked up in a table or built from their parameters, text
 * is escaped, and both collect in one body string. That body is then cut at its line feeds, and
 * its lines are written as paragraphs in ASCII bytes. The string form and the file form share this
 * byte builder; the file form adds reading, decoding and a new temporary file. References to
 * pictures and links are resolved against the caller's base folder on the way.
 */
#include "HtmlToRtf.h"

#include "HtmlParser.h"
#include "platform/TextEncoding.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>

namespace HtmlToRtf {

namespace {

const QString kHeader = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab709{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times "
    "New Roman;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\froman\\fprq1\\fcharset0 Courier "
    "New;}{\\f3\\fnil\\fcharset0 Arial;}{\\f4\\fnil\\fcharset0 Times New "
    "Roman;}}\\viewkind4\\uc1\\lang2057\\f0\\fs24 ");

// Backslashes and braces of the page's text are escaped, so text never changes the RTF.
void appendEscaped(QString& out, const QString& text) {
    for (QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\';
        out += c;
    }
}

QString escapedText(const QString& text) {
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

// Headings and paragraphs differ only for other values: a heading then gets no word at all, while
// a paragraph gets \qj for FULL and \ql for the rest.
QString alignWord(const QString& value, bool paragraph) {
    const QString v = value.toUpper();
    if (v == u"LEFT")
        return QStringLiteral("\\ql ");
    if (v == u"CENTER")
        return QStringLiteral("\\qc ");
    if (v == u"RIGHT")
        return QStringLiteral("\\qr ");
    if (!paragraph)
        return {};
    return v == u"FULL" ? QStringLiteral("\\qj ") : QStringLiteral("\\ql ");
}

QString alignment(const THTMLTag& tag, bool paragraph) {
    QString out;
    for (const THTMLParam& p : tag.Params)
        if (p.Key == u"ALIGN")
            out += alignWord(p.Value, paragraph);
    return out;
}

QString linkTargets(const THTMLTag& tag, const QString& base) {
    QString out;
    for (const THTMLParam& p : tag.Params) {
        if (p.Key != u"HREF")
            continue;
        const QString target =
            StringUtils::URLSchemePart(p.Value).isEmpty()
                ? ResolveReference(base, p.Value).replace(QStringLiteral("//"), QStringLiteral("/"))
                : p.Value;
        // A target may hold backslashes, as in a Windows path, so it is escaped like page text.
        // The space keeps it apart from the link's own text, which follows.
        out += escapedText(target) + u' '; // shown as text
    }
    return out;
}

// Parameters are taken in the order they stand, so an ALIGN applies to an SRC after it. An unknown
// alignment keeps the one before it, and a picture that cannot be loaded leaves the result as it
// was.
QString image(const THTMLTag& tag, const QString& base) {
    QString align;
    QString out;
    for (const THTMLParam& p : tag.Params) {
        if (p.Key == u"ALIGN") {
            const QString v = p.Value.toUpper();
            align = v == u"LEFT"     ? QStringLiteral("\\ql ")
                    : v == u"CENTER" ? QStringLiteral("\\qc ")
                    : v == u"RIGHT"  ? QStringLiteral("\\qr ")
                                     : align;
        } else if (p.Key == u"SRC") {
            const QString picture = PictureRtf(ResolveReference(base, p.Value));
            if (!picture.isEmpty())
                out = align + picture;
        }
    }
    return out;
}

QString tagRtf(const THTMLTag& tag, const QString& base, bool images) {
    // Built once, on the first call. A line feed in a value is not just layout: htmlToRtfBytes
    // cuts the body there, so it decides where one paragraph line ends and the next begins.
    static const QHash<QString, QString> fixed = {
        {QStringLiteral("/H1"), QStringLiteral("\\f0\\fs24\\par \n")},
        {QStringLiteral("/H2"), QStringLiteral("\\f0\\b0\\i0\\fs24\\par \n")},
        {QStringLiteral("/H3"), QStringLiteral("\\b0\\i0\\f0\\fs24\\par \n")},
        {QStringLiteral("BR"), QStringLiteral("\\par \n")},
        {QStringLiteral("B"), QStringLiteral("\\b ")},
        {QStringLiteral("STRONG"), QStringLiteral("\\b ")},
        {QStringLiteral("/B"), QStringLiteral("\\b0 ")},
        {QStringLiteral("/STRONG"), QStringLiteral("\\b0 ")},
        {QStringLiteral("I"), QStringLiteral("\\i ")},
        {QStringLiteral("EM"), QStringLiteral("\\i ")},
        {QStringLiteral("/I"), QStringLiteral("\\i0 ")},
        {QStringLiteral("/EM"), QStringLiteral("\\i0 ")},
        {QStringLiteral("U"), QStringLiteral("\\ul ")},
        {QStringLiteral("/U"), QStringLiteral("\\ul0 ")},
        {QStringLiteral("/TABLE"), QStringLiteral("\\par ")},
        {QStringLiteral("TR"), QStringLiteral("\\pard ")},
        {QStringLiteral("/TR"), QStringLiteral("\\par \n")},
        {QStringLiteral("TD"), QStringLiteral("\t")},
        {QStringLiteral("/TD"), QStringLiteral("\t")},
        {QStringLiteral("PRE"), QStringLiteral("\\pard\\f2\\fs20 ")},
        {QStringLiteral("/PRE"), QStringLiteral("\\f0\\fs24\\par ")},
        {QStringLiteral("/P"), QStringLiteral("\\par \n")},
        {QStringLiteral("LI"),
         QStringLiteral("\\pard{\\pntext\\f5\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf5"
                        "\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 ")},
        {QStringLiteral("/LI"), QStringLiteral("\\par ")},
        {QStringLiteral("/UL"), QStringLiteral("\\par  \n")},
    };
    const QString& name = tag.Name;
    if (const auto it = fixed.constFind(name); it != fixed.cend())
        return *it;
    if (name == u"H1")
        return QStringLiteral("\\pard\\fs48 ") + alignment(tag, false);
    if (name == u"H2")
        return QStringLiteral("\\pard\\b\\i\\fs32 ") + alignment(tag, false);
    if (name == u"H3")
        return QStringLiteral("\\pard\\b\\i\\fs28 ") + alignment(tag, false);
    if (name == u"P")
        return QStringLiteral("\\pard ") + alignment(tag, true);
    if (name == u"A")
        return linkTargets(tag, base);
    // With images off the tag falls through to the empty result, like a tag that is not known.
    if (name == u"IMG" && images)
        return image(tag, base);
    return {};
}

// The RTF file is ASCII: other characters as \'hh in Windows-1252, or as \uN with '?' for
// readers without Unicode.
void appendEncoded(QByteArray& out, QStringView line) {
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        const int byte = TextEncoding::charToCp1252(c);
        if (byte >= 0)
            out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
        else
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
}

} // namespace

// Joins the two as text, then folds the dot segments. With base "C:/docs/web" and reference
// "../pic.png", root is 2, the joined text is "C:/docs/web/../pic.png", the match is at 11 and the
// slash before it at 7; removing 7 characters from there leaves "C:/docs/pic.png".
QString ResolveReference(const QString& base, const QString& reference) {
    QString b = base;
    qsizetype root;
    const qsizetype scheme = b.indexOf(QStringLiteral("://"));
    // `root` is the slash that ends the host name, or the first slash when there is no scheme. The
    // search starts after "://" so that its own slashes are not taken; a base without such a slash
    // gets one at its end.
    root = scheme >= 0 ? b.indexOf(u'/', scheme + 3) : b.indexOf(u'/');
    if (root < 0) {
        b += u'/';
        root = b.size() - 1;
    }
    if (!b.endsWith(u'/'))
        b += u'/';
    const QString r = reference.trimmed();
    QString result;
    if (r.startsWith(QStringLiteral("//")))
        result = b.left(root) + r;
    else if (r.startsWith(u'/'))
        result = b.left(root + 1) + r.mid(1);
    else
        result = b + r;
    // Each "/../" after the root takes the segment before it along; at the root it loses "../".
    qsizetype at;
    // The character at `root` stays a slash throughout, so the backward search finds one at `root`
    // or later. Each round shortens the text, which ends the loop.
    while ((at = result.indexOf(QStringLiteral("/../"))) >= 0) {
        if (at <= root) {
            result.remove(at + 1, 3);
            continue;
        }
        const qsizetype segment = result.lastIndexOf(u'/', at - 1);
        result.remove(segment, at + 3 - segment);
    }
    // One replace is not enough for neighbours that share a slash: "/././x" becomes "/./x" and
    // needs a second round.
    while (result.contains(QStringLiteral("/./")))
        result.replace(QStringLiteral("/./"), QStringLiteral("/"));
    return result;
}

QImage MissingPicture() {
    QImage image(150, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The outline reaches one pixel past the given size, so 149 fills the 150 pixel image exactly.
    painter.drawRect(0, 0, 149, 149);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(29); // 22 points on a 96 dpi screen
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(QRect(0, 75, 150, 75), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("MISSING"));
    // Painting has to end before the image is handed out, because the painter still refers to it.
    painter.end();
    return image;
}

QByteArray DeviceIndependentBitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int width = image.width();
    const int height = image.height();
    // Bitmap rows are padded to a multiple of 4 bytes: 150 pixels take 450 bytes and a stride of
    // 452.
    const int stride = (width * 3 + 3) & ~3;
    // The zero fill also sets what is not written below: the row padding and the last two header
    // fields, which describe a palette that 24-bit pixels do not have.
    QByteArray dib(40 + qsizetype(stride) * height, '\0');
    uchar* d = reinterpret_cast<uchar*>(dib.data());
    qToLittleEndian<quint32>(40, d);
    qToLittleEndian<qint32>(width, d + 4);
    qToLittleEndian<qint32>(height, d + 8);
    qToLittleEndian<quint16>(1, d + 12);
    qToLittleEndian<quint16>(24, d + 14);
    qToLittleEndian<quint32>(0, d + 16); // uncompressed
    qToLittleEndian<quint32>(quint32(stride * height), d + 20);
    // The unit is pixels per metre: 96 / 0.0254 is 3779.5, rounded up.
    qToLittleEndian<qint32>(3780, d + 24); // 96 dpi
    qToLittleEndian<qint32>(3780, d + 28);
    for (int y = 0; y < height; ++y) {
        // A positive height in the header means the bottom row comes first, so rows are read from
        // the last one up.
        const uchar* in = image.constScanLine(height - 1 - y);
        uchar* row = d + 40 + qsizetype(stride) * y;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = in[3 * x + 2]; // blue, green, red
            row[3 * x + 1] = in[3 * x + 1];
            row[3 * x + 2] = in[3 * x];
        }
    }
    return dib;
}

QString PictureRtf(const QString& path) {
    QImage image;
    if (!QFile::exists(path))
        image = MissingPicture();
    else if (!image.load(path) || image.isNull())
        return {};
    // Each byte becomes two hex digits: the 150 x 150 placeholder has 40 + 452 * 150 = 67840 bytes
    // and adds 135680 characters. They hold no line feed, so the picture stays within one line of
    // the body.
    return QStringLiteral("{\\rtf1 {\\pict\\dibitmap0 ") +
           QString::fromLatin1(DeviceIndependentBitmap(image).toHex().toUpper()) +
           QStringLiteral(" }}");
}

namespace {

bool hasNonSpace(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u' '; });
}

// One line of the document between the header and the closing brace: every one is a paragraph.
void appendParagraphLine(QByteArray& out, QStringView line) {
    // Only what the line lacks is added: an empty line becomes "\pard \par ", and a line that a
    // closing tag ended with \par gets no second one.
    const bool hasPar = line.contains(u"\\par");
    if (!line.contains(u"\\pard"))
        out += "\\pard ";
    appendEncoded(out, line);
    if (!hasPar)
        out += "\\par ";
    out += "\r\n";
}

QByteArray htmlToRtfBytes(const QString& html, const QString& baseFolder, bool images) {
    QString body;
    // The title names the page; it is not a paragraph of it, so a page exported as HTML and
    // imported again keeps its first line.
    bool inTitle = false;
    // isTag() decides which cast is valid. The text is copied into the body at once, since the
    // item is reused for the next one.
    TvelmHTMLParser::Tokenize(html, [&](const THTMLItem& item) {
        if (item.isTag()) {
            const auto& tag = static_cast<const THTMLTag&>(item);
            if (tag.Name == u"TITLE" || tag.Name == u"/TITLE") {
                inTitle = tag.Name == u"TITLE";
                return;
            }
            body += tagRtf(tag, baseFolder, images);
            return;
        }
        const QString& text = static_cast<const THTMLText&>(item).Text;
        if (!inTitle && hasNonSpace(text))
            appendEscaped(body, text);
    });
    // Names with their semicolon come first; otherwise "&nbsp" would match inside "&nbsp;" and
    // leave the semicolon in the text.
    const std::pair<const char*, const char*> entities[] = {
        {"&nbsp;", " "}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
        {"&nbsp", " "},  {"&amp", "&"},  {"&lt", "<"},  {"&gt", ">"},  {"&quot", "\""}};
    for (const auto& [find, repl] : entities) {
        if (!body.contains(u'&'))
            break; // every name starts with '&'
        body = StringUtils::ReplaceText(body, QString::fromLatin1(find), QString::fromLatin1(repl),
                                        true);
    }

    // The document is the header line, an empty line, the body and "}"; every line between the
    // header and "}" becomes a paragraph.
    QByteArray out;
    out.reserve(body.size() + body.size() / 4 + 512);
    appendEncoded(out, kHeader);
    out += "\r\n";
    appendParagraphLine(out, QStringView());
    // The piece after the last line feed is written too, even when it is empty: "a\n" gives the
    // paragraph "a" and an empty one, and an empty body gives one empty paragraph.
    qsizetype start = 0;
    while (true) {
        const qsizetype end = body.indexOf(u'\n', start);
        appendParagraphLine(out,
                            QStringView(body).mid(start, (end < 0 ? body.size() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    out += "}\r\n";
    return out;
}

} // namespace

QString HtmlTextToRtf(const QString& html, const QString& baseFolder, bool images) {
    return QString::fromLatin1(htmlToRtfBytes(html, baseFolder, images));
}

QString ConvertHtmlToRtf(const QString& htmlPath, const QString& baseFolder, bool images,
                         QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return QString();
    };
    QFile in(htmlPath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("HtmlToRtf", "Cannot open \"%1\": %2")
                        .arg(htmlPath, in.errorString()));
    // A failed read can still return some bytes, so the error state is tested rather than the
    // size.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QCoreApplication::translate("HtmlToRtf", "Cannot read \"%1\": %2")
                        .arg(htmlPath, in.errorString()));
    in.close();

    const QByteArray encoded = htmlToRtfBytes(TextEncoding::decode(bytes), baseFolder, images);

    // Always a new file: nothing that exists is replaced.
    QTemporaryFile out(QDir::tempPath() + QStringLiteral("/varnel-html2rtf-XXXXXX.rtf"));
    // The caller gets the path and owns the file, which would otherwise be deleted when `out` goes
    // out of scope.
    out.setAutoRemove(false);
    if (!out.open())
        return fail(
            QCoreApplication::translate("HtmlToRtf", "Cannot create an RTF file in \"%1\": %2")
                .arg(QDir::tempPath(), out.errorString()));
    const QString path = out.fileName();
    if (out.write(encoded) != encoded.size() || !out.flush()) {
        // Taken before close(), which resets the error text.
        const QString reason = out.errorString();
        out.close();
        // With automatic removal off, the partly written file has to be deleted by hand.
        QFile::remove(path);
        return fail(
            QCoreApplication::translate("HtmlToRtf", "Cannot write \"%1\": %2").arg(path, reason));
    }
    out.close();
    return path;
}

} // namespace HtmlToRtf
