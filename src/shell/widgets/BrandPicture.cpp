#include "BrandPicture.h"

#include "platform/FileWrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

namespace {

void drawBackground(QPainter& p, const QRectF& r) {
    QLinearGradient ground(r.topLeft(), r.bottomRight());
    ground.setColorAt(0, QColor(24, 40, 72));
    ground.setColorAt(1, QColor(58, 36, 84));
    p.fillRect(r, ground);
}

// An open book seen from the front: two pages curving away from the spine.
void drawBook(QPainter& p, const QRectF& r) {
    const QPointF spineTop(r.center().x(), r.top() + r.height() * 0.12);
    const QPointF spineBottom(r.center().x(), r.bottom());
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spineTop);
        page.cubicTo(spineTop + QPointF(side * r.width() * 0.2, -r.height() * 0.12),
                     QPointF(r.center().x() + side * r.width() * 0.4, r.top()),
                     QPointF(r.center().x() + side * r.width() * 0.5, r.top() + r.height() * 0.05));
        page.lineTo(r.center().x() + side * r.width() * 0.5, r.bottom() - r.height() * 0.05);
        page.cubicTo(
            QPointF(r.center().x() + side * r.width() * 0.4, r.bottom() - r.height() * 0.1),
            spineBottom + QPointF(side * r.width() * 0.2, -r.height() * 0.12), spineBottom);
        page.closeSubpath();
        p.setPen(QPen(QColor(120, 100, 70), 1.5));
        p.setBrush(QColor(248, 240, 220));
        p.drawPath(page);
        // Lines of writing.
        p.setPen(QPen(QColor(150, 150, 170), 1));
        for (int line = 1; line <= 5; ++line) {
            const double y = r.top() + r.height() * (0.18 + 0.13 * line);
            const double inner = r.center().x() + side * r.width() * 0.08;
            const double outer = r.center().x() + side * r.width() * 0.42;
            p.drawLine(QPointF(inner, y), QPointF(outer, y));
        }
    }
}

void drawQuill(QPainter& p, const QRectF& r) {
    QPainterPath feather;
    const QPointF tip(r.left() + r.width() * 0.62, r.bottom() - r.height() * 0.18);
    const QPointF end(r.right() - r.width() * 0.05, r.top());
    feather.moveTo(tip);
    feather.quadTo(QPointF(r.right(), r.center().y() + r.height() * 0.1), end);
    feather.quadTo(QPointF(r.center().x() + r.width() * 0.1, r.center().y()), tip);
    p.setPen(QPen(QColor(230, 200, 120), 1.2));
    p.setBrush(QColor(250, 250, 250, 220));
    p.drawPath(feather);
    p.drawLine(tip, end);
}

QString tagline() {
    return QCoreApplication::translate("BrandPicture", "a notebook for fiction writers");
}

// Raised whenever the drawing changes, so that pictures kept by an earlier build are redrawn.
constexpr int kDrawingRevision = 1;
const QByteArray kKeptPictureMagic("VarnelPicture1");

// The file of the kept picture: its name changes with everything the picture depends on.
QString keptPicturePath(const QSize& size, const QString& cacheFolder) {
    const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                            .arg(kDrawingRevision)
                            .arg(QCoreApplication::applicationVersion())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(tagline());
    const QByteArray digest =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return cacheFolder + QStringLiteral("/splash-") + QString::fromLatin1(digest) +
           QStringLiteral(".pic");
}

// The kept picture's file holds a short header and the raw pixels: reading it needs no image
// format (and so loads none of the image plug-ins).
QByteArray encodeKeptPicture(const QImage& image) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData(kKeptPictureMagic.constData(), int(kKeptPictureMagic.size()));
    out << quint32(image.width()) << quint32(image.height());
    for (int y = 0; y < image.height(); ++y)
        out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return bytes;
}

// A null image unless `bytes` hold a whole picture of `size`.
QImage decodeKeptPicture(const QByteArray& bytes, const QSize& size) {
    const qsizetype header = kKeptPictureMagic.size() + 8;
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (!bytes.startsWith(kKeptPictureMagic) || bytes.size() != header + rowBytes * size.height())
        return {};
    QDataStream in(bytes.mid(kKeptPictureMagic.size(), 8));
    quint32 width = 0;
    quint32 height = 0;
    in >> width >> height;
    if (width != quint32(size.width()) || height != quint32(size.height()))
        return {};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + header + y * rowBytes, rowBytes);
    return image;
}

// Removes the pictures kept for other versions, sizes or languages.
void removeOtherKeptPictures(const QString& cacheFolder, const QString& keep) {
    QDir folder(cacheFolder);
    const QStringList names =
        folder.entryList({QStringLiteral("splash-*.pic")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (folder.filePath(name) != keep)
            folder.remove(name);
    }
}

QSizeF textSize(QFont& font, int pixels, const QString& text) {
    font.setPixelSize(pixels);
    return QFontMetricsF(font).size(Qt::TextSingleLine, text);
}

// The largest pixel size (down to 6) at which `text` fits into `box`. Text grows in proportion to
// its pixel size, so one measurement at the box's height gives the size to start from; only a few
// sizes are then tried (each size tried loads a font of its own).
void fitFont(QFont& font, const QString& text, const QSizeF& box) {
    constexpr int kSmallest = 6;
    const int largest = std::max(kSmallest, static_cast<int>(box.height()));
    const QSizeF atLargest = textSize(font, largest, text);
    const double scale = std::min({1.0, box.width() / std::max(1.0, atLargest.width()),
                                   box.height() / std::max(1.0, atLargest.height())});
    for (int pixels = std::max(kSmallest, static_cast<int>(largest * scale)); pixels > kSmallest;
         --pixels) {
        const QSizeF needed = pixels == largest ? atLargest : textSize(font, pixels, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return;
    }
    font.setPixelSize(kSmallest);
}

} // namespace

QPixmap brandPicture(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    drawBackground(p, area);

    const QRectF bookArea(area.width() * 0.06, area.height() * 0.2, area.width() * 0.36,
                          area.height() * 0.52);
    drawBook(p, bookArea);
    drawQuill(p, QRectF(area.width() * 0.2, area.height() * 0.1, area.width() * 0.26,
                        area.height() * 0.48));

    // The name and the tagline share the right half and shrink to fit it.
    const QRectF textArea(area.width() * 0.47, area.height() * 0.22, area.width() * 0.5,
                          area.height() * 0.3);
    QFont title(QStringLiteral("Serif"));
    title.setBold(true);
    fitFont(title, QStringLiteral("Varnel"), textArea.size());
    p.setFont(title);
    p.setPen(QColor(245, 225, 170));
    p.drawText(textArea, Qt::AlignCenter, QStringLiteral("Varnel"));

    const QRectF taglineArea(textArea.left(), textArea.bottom(), textArea.width(),
                             area.height() * 0.2);
    const QString taglineText = tagline();
    QFont taglineFont(QStringLiteral("Serif"));
    taglineFont.setItalic(true);
    fitFont(taglineFont, taglineText, QSizeF(taglineArea.width(), taglineArea.height() / 2));
    p.setFont(taglineFont);
    p.setPen(QColor(210, 210, 230));
    p.drawText(taglineArea, Qt::AlignHCenter | Qt::AlignTop, taglineText);
    return pixmap;
}

QPixmap cachedBrandPicture(const QSize& size, const QString& cacheFolder) {
    const QString path = keptPicturePath(size, cacheFolder);
    QFile kept(path);
    if (kept.open(QIODevice::ReadOnly)) {
        const QImage image = decodeKeptPicture(kept.readAll(), size);
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    const QPixmap drawn = brandPicture(size);
    if (QDir().mkpath(cacheFolder)) {
        const QImage image = drawn.toImage().convertToFormat(QImage::Format_RGB32);
        if (FileWrite::replaceWhole(path, encodeKeptPicture(image), FileWrite::Sync::Cache))
            removeOtherKeptPictures(cacheFolder, path);
    }
    return drawn;
}
