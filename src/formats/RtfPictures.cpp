/*
 * Turns the data of an RTF picture into an image with a layout size, and carries pictures from one
 * document to another under names that do not clash. decode picks a reader by the geometry flags
 * first and the picture kind second; a null image from any reader ends in the placeholder, with
 * keepBytes set so that the original data is not lost. givePicturesTo collects the picture runs of
 * a text, stores each image in the page through addUnderFreshName and points the text at the new
 * names. It has to run before the text is inserted into that page.
 */
#include "formats/RtfPictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <tuple>
#include <vector>

namespace RtfPictures {

namespace {

using TextAttributes::PictureKind;

constexpr qreal kMaxExtent = 20000; // layout units; keeps absurd sizes from the layout

QImage imageFromBytes(const QByteArray& bytes, const char* format = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    // Applies the orientation stored in the image, so decode measures the width and height as they
    // are seen.
    reader.setAutoTransform(true);
    return reader.read();
}

// A DIB is a BMP file without its 14-byte file header.
QImage imageFromDib(const QByteArray& dib) {
    // The fields read below end at byte 36, so 40 bytes cover both header kinds.
    if (dib.size() < 40)
        return {};
    const auto* p = reinterpret_cast<const uchar*>(dib.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(p);
    if (headerSize < 12 || headerSize > quint32(dib.size()))
        return {};
    quint32 bitCount = 0, colorsUsed = 0, compression = 0;
    // The old 12-byte header has 16-bit sizes, which puts the bit count at byte 10, and has no
    // compression or colour count.
    if (headerSize == 12) {
        bitCount = qFromLittleEndian<quint16>(p + 10);
    } else {
        bitCount = qFromLittleEndian<quint16>(p + 14);
        compression = qFromLittleEndian<quint32>(p + 16);
        colorsUsed = qFromLittleEndian<quint32>(p + 32);
    }
    const quint32 entrySize = headerSize == 12 ? 3 : 4;
    quint32 paletteEntries = colorsUsed;
    // A colour count of 0 means a full palette at 8 bits or fewer: 8 bits give 256 entries.
    if (paletteEntries == 0 && bitCount <= 8)
        paletteEntries = 1u << bitCount;
    // Where the pixels start in the finished file. A 40-byte header with a full 8-bit palette
    // gives 14 + 40 + 256 * 4 = 1078.
    quint64 offset =
        14 + quint64(headerSize) + quint64(std::min<quint32>(paletteEntries, 256)) * entrySize;
    // With a 40-byte header the colour masks follow it as separate data, three or four of 4 bytes
    // each; longer headers contain them.
    if (headerSize == 40 && (compression == 3 || compression == 6))
        offset += compression == 3 ? 12 : 16;
    QByteArray file("BM");
    // The 12 bytes after "BM": the file size, four reserved zero bytes and the pixel offset, which
    // lands at byte 10 of the file.
    char header[12] = {};
    qToLittleEndian<quint32>(quint32(14 + dib.size()), header);
    qToLittleEndian<quint32>(quint32(offset), header + 8);
    file.append(header, 12);
    file.append(dib);
    return imageFromBytes(file, "BMP");
}

// A device-dependent bitmap: rows of raw pixels, as old RichEdit versions wrote them.
QImage imageFromDdb(const QByteArray& bits, const Geometry& g) {
    const int width = g.picw;
    const int height = g.pich;
    const int stride = g.widthBytes;
    // The product is taken in 64 bits, since stride times height can overflow an int. Passing this
    // test means every row lies within the data.
    if (width <= 0 || height <= 0 || stride <= 0 || qint64(stride) * height > bits.size())
        return {};
    QImage::Format format = QImage::Format_Invalid;
    int needed = 0;
    switch (g.bitsPerPixel) {
    case 1:
        format = QImage::Format_Mono;
        needed = (width + 7) / 8;
        break;
    case 24:
        format = QImage::Format_RGB888;
        needed = width * 3;
        break;
    case 32:
        format = QImage::Format_RGB32;
        needed = width * 4;
        break;
    default:
        return {};
    }
    // A row must hold all its pixels, or the copy below would run into the next row and past the
    // end on the last one.
    if (needed > stride)
        return {};
    QImage image(width, height, format);
    if (image.isNull())
        return {};
    if (format == QImage::Format_Mono)
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Rows are copied one by one because the source and QImage pad them differently: 3 pixels of
    // 24 bits need 9 bytes, stored in perhaps 10 by the source and 12 by QImage.
    for (int y = 0; y < height; ++y)
        std::copy_n(bits.constData() + qint64(y) * stride, needed, image.scanLine(y));
    // The data stores blue first, while Format_RGB888 expects red first.
    return format == QImage::Format_RGB888 ? image.rgbSwapped() : image;
}

QString labelFor(PictureKind kind) {
    switch (kind) {
    case PictureKind::WindowsMetafile:
        return QStringLiteral("WMF");
    case PictureKind::EnhancedMetafile:
        return QStringLiteral("EMF");
    default:
        return QStringLiteral("?");
    }
}

bool isMetafile(PictureKind kind) {
    return kind == PictureKind::WindowsMetafile || kind == PictureKind::EnhancedMetafile;
}

} // namespace

QImage placeholder(const QString& label) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(225, 225, 225));
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128));
    // An outline 63 wide covers pixels 0 to 63, just inside the 64-pixel image.
    painter.drawRect(0, 0, 63, 63);
    painter.drawLine(0, 0, 63, 63);
    painter.drawLine(0, 63, 63, 0);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, label);
    return image;
}

Picture decode(PictureKind kind, const QByteArray& data, const Geometry& g) {
    Picture picture;
    if (g.isDib)
        picture.image = imageFromDib(data);
    else if (g.isDdb)
        picture.image = imageFromDdb(data, g);
    else if (kind == PictureKind::Png)
        picture.image = imageFromBytes(data, "PNG");
    else if (kind == PictureKind::Jpeg)
        picture.image = imageFromBytes(data, "JPEG");
    // PNG and JPEG data is kept as it came, so saving does not encode it again; a decoded bitmap
    // does not keep its bytes.
    picture.keepBytes = kind == PictureKind::Png || kind == PictureKind::Jpeg;

    qreal naturalWidth = 0, naturalHeight = 0;
    if (picture.image.isNull()) {
        picture.image = placeholder(labelFor(kind));
        picture.keepBytes = true;
        if (isMetafile(kind) && g.picw > 0 && g.pich > 0) {
            // Metafile sizes are in hundredths of a millimetre, 2540 to the inch: a picw of 2540
            // gives 96 units.
            naturalWidth = g.picw * 96.0 / 2540.0; // 0.01 mm
            naturalHeight = g.pich * 96.0 / 2540.0;
        } else if (g.picw > 0 && g.pich > 0) {
            naturalWidth = g.picw;
            naturalHeight = g.pich;
        }
    } else {
        naturalWidth = picture.image.width();
        naturalHeight = picture.image.height();
    }
    // Without any usable size, the placeholder's own 64 by 64 is taken.
    if (naturalWidth <= 0 || naturalHeight <= 0) {
        naturalWidth = picture.image.width();
        naturalHeight = picture.image.height();
    }
    const qreal sx = g.scalex > 0 ? g.scalex / 100.0 : 1.0;
    const qreal sy = g.scaley > 0 ? g.scaley / 100.0 : 1.0;
    // A goal size replaces the natural size on its own axis only, and the scale applies to either.
    // An image 200 wide with scalex 50 and no goal ends up 100 wide.
    const qreal width = g.goalw > 0 ? TextAttributes::twipsToUnits(g.goalw) : naturalWidth;
    const qreal height = g.goalh > 0 ? TextAttributes::twipsToUnits(g.goalh) : naturalHeight;
    picture.width = std::clamp(width * sx, 1.0, kMaxExtent);
    picture.height = std::clamp(height * sy, 1.0, kMaxExtent);
    return picture;
}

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

QString addUnderFreshName(QTextDocument& page, const QImage& image, const QString& prefix) {
    // Shared by all pages and prefixes, so numbers are not reused between calls. The loop is still
    // needed for names the page already holds from elsewhere.
    static int counter = 0;
    QString name;
    do {
        name = QStringLiteral("%1:%2").arg(prefix).arg(++counter);
    } while (page.resource(QTextDocument::ImageResource, QUrl(name)).isValid());
    page.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

void givePicturesTo(QTextDocument& text, QTextDocument& page, const QString& prefix) {
    // Collected first, because setting formats changes the fragments that forEachPicture walks
    // over. The positions stay valid, as a new format does not alter the text's length.
    std::vector<std::tuple<int, int, QTextImageFormat>> pictures;
    forEachPicture(text, 0, text.characterCount(),
                   [&](int position, int length, const QTextImageFormat& format) {
                       pictures.emplace_back(position, length, format);
                   });
    QTextCursor cursor(&text);
    for (auto& [position, length, format] : pictures) {
        const QImage image = imageResource(text, format.name());
        // A picture whose image cannot be found keeps its old name and format.
        if (image.isNull())
            continue;
        format.setName(addUnderFreshName(page, image, prefix));
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

} // namespace RtfPictures
