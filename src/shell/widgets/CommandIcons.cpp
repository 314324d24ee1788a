#include "CommandIcons.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

namespace CommandIcons {

namespace {

const QHash<QString, Picture>& choices() {
    static const QHash<QString, Picture> table = {
        {"btnWW", {"accessories-dictionary", "W", kBlue}},
        {"PanelMoveUp", {"go-up", "\u2191", kGreen}},
        {"PanelMoveDown", {"go-down", "\u2193", kGreen}},
        {"PanelSave", {"document-save", "S", kBlue}},
        {"PanelRelated", {"emblem-documents;insert-link", "\u221e", kPurple}},
        {"MatrixAddRow", {"", "+\u2261", kGreen}},
        {"MatrixAddColumn", {"", "+\u2016", kGreen}},
        {"ImageImport", {"insert-image;document-open", "\u21e9", kBrown}},
        {"ImageExport", {"document-save-as", "\u21e7", kBrown}},
    };
    return table;
}

// Drawn into an image, not a pixmap: tiles are also drawn on another thread.
QImage drawTile(const QString& glyph, const QColor& colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    painter.setPen(QPen(colour.darker(140), 1.0));
    painter.setBrush(colour);
    painter.drawRoundedRect(tile, size / 5.0, size / 5.0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(glyph.size() > 2 ? size * 2 / 5
                                       : (glyph.size() > 1 ? size / 2 : size * 2 / 3));
    painter.setFont(font);
    painter.setPen(colour.lightness() > 170 ? Qt::black : Qt::white);
    painter.drawText(tile, Qt::AlignCenter, glyph);
    return image;
}

// A disabled command shows its picture faded towards grey.
QColor fadedColour(const QColor& colour) {
    const int grey = qGray(colour.rgb());
    const int mixed = (grey + 2 * 200) / 3;
    return QColor(mixed, mixed, mixed);
}

// Tiles of one picture drawn ahead on another thread; read only once `ready` is waited for.
struct PreparedTiles {
    int side = 0;
    std::shared_future<void> ready;
    QImage normal;
    QImage disabled;
};

// What a drawn icon shows, shared by the icon's engine and the preparation.
struct DrawnPicture {
    QString glyph;
    QColor colour;
    std::shared_ptr<PreparedTiles> prepared; // set and read on the window's thread only
};

// The drawn icons made so far, by QIcon::cacheKey() (the window's thread only).
QHash<qint64, std::weak_ptr<DrawnPicture>>& drawnIcons() {
    static QHash<qint64, std::weak_ptr<DrawnPicture>> icons;
    return icons;
}

// A drawn picture made when first shown, at the size asked for: the window starts without
// drawing the pictures of every command in every size (most menus are never opened).
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::shared_ptr<DrawnPicture> picture)
        : m_picture(std::move(picture)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const int key = side * 4 + int(mode);
        auto cached = m_pixmaps.constFind(key);
        if (cached == m_pixmaps.constEnd())
            cached = m_pixmaps.insert(key, QPixmap::fromImage(tile(side, mode)));
        return *cached;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}};
    }
    QIconEngine* clone() const override { return new DrawnIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("VarnelDrawnIcon"); }

private:
    // The tile drawn ahead when there is one of this size, else drawn now.
    QImage tile(int side, QIcon::Mode mode) const {
        const PreparedTiles* prepared = m_picture->prepared.get();
        if (prepared && prepared->side == side) {
            prepared->ready.wait();
            const QImage& image = mode == QIcon::Disabled ? prepared->disabled : prepared->normal;
            if (!image.isNull())
                return image;
        }
        const QColor& colour = m_picture->colour;
        return drawTile(m_picture->glyph, mode == QIcon::Disabled ? fadedColour(colour) : colour,
                        side);
    }

    std::shared_ptr<DrawnPicture> m_picture;
    QHash<int, QPixmap> m_pixmaps;
};

// A picture drawn in greys, mostly dark (the desktop themes' symbolic pictures: bold, italic,
// cut ...): its opaque pixels are unsaturated and their mean lightness is low.
bool isDarkGrey(const QImage& image) {
    qint64 weight = 0;
    qint64 lightness = 0;
    qint64 coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < 32)
                continue;
            // Faint edge pixels carry rounding noise in their colour; only solid ones count.
            const QColor colour = QColor::fromRgba(qUnpremultiply(pixel));
            if (qAlpha(pixel) >= 128 && colour.hsvSaturation() > 60)
                coloured += qAlpha(pixel);
            weight += qAlpha(pixel);
            lightness += qint64(colour.lightness()) * qAlpha(pixel);
        }
    }
    return weight > 0 && coloured * 16 < weight && lightness / weight < 150;
}

// The picture with the lightness of every grey turned over: dark strokes become light, their
// light edges dark.
void invertGreys(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = qUnpremultiply(line[x]);
            line[x] = qPremultiply(
                qRgba(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel), qAlpha(pixel)));
        }
    }
}

// A theme picture that follows a dark palette: drawn in dark greys, its greys are turned over,
// so it never stays dark grey on a dark tool bar.
class PaletteIconEngine : public QIconEngine {
public:
    explicit PaletteIconEngine(QIcon base) : m_base(std::move(base)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap = m_base.pixmap(size, scale, mode, state);
        const QPalette palette = QGuiApplication::palette();
        if (pixmap.isNull() || palette.color(QPalette::ButtonText).lightness() <=
                                   palette.color(QPalette::Button).lightness())
            return pixmap; // a light palette: the picture as the theme draws it
        // Tool bars and menus paint their pictures again and again: each is looked at once per
        // size, mode and palette.
        const QString key = QStringLiteral("%1x%2@%3/%4/%5/%6")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(mode))
                                .arg(int(state))
                                .arg(palette.cacheKey());
        if (const auto found = m_turned.constFind(key); found != m_turned.cend())
            return *found;
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (isDarkGrey(image)) {
            invertGreys(image);
            QPixmap tinted = QPixmap::fromImage(image);
            tinted.setDevicePixelRatio(pixmap.devicePixelRatio());
            pixmap = tinted;
        }
        m_turned.insert(key, pixmap);
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_base.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_base.availableSizes(mode, state);
    }
    QString iconName() override { return m_base.name(); }
    QIconEngine* clone() const override { return new PaletteIconEngine(m_base); }
    QString key() const override { return QStringLiteral("VarnelPaletteIcon"); }

private:
    QIcon m_base;
    QHash<QString, QPixmap> m_turned; // by size, scale, mode, state and palette
};

QIcon fromThemeNames(const char* names) {
    for (const QString& name : QString::fromLatin1(names).split(u';', Qt::SkipEmptyParts)) {
        if (QIcon::hasThemeIcon(name))
            return QIcon(new PaletteIconEngine(QIcon::fromTheme(name)));
    }
    return {};
}

} // namespace

void prepareTheme() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    const QString adwaita = QStringLiteral("Adwaita");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(adwaita);
    if (QIcon::fallbackThemeName().isEmpty() ||
        QIcon::fallbackThemeName() == QStringLiteral("hicolor"))
        QIcon::setFallbackThemeName(adwaita);
}

QIcon drawn(const QString& glyph, const QColor& colour) {
    auto picture = std::make_shared<DrawnPicture>(DrawnPicture{glyph, colour, nullptr});
    QIcon icon(new DrawnIconEngine(picture));
    auto& icons = drawnIcons();
    if (icons.size() >= 512) // windows made and closed one after another (tests)
        icons.removeIf([](const auto& entry) { return entry.value().expired(); });
    icons.insert(icon.cacheKey(), picture);
    return icon;
}

std::shared_future<void> prepareDrawn(const QList<QIcon>& icons, int side) {
    struct Job {
        QString glyph;
        QColor colour;
        // The tiles hold the future, whose job list this is: a strong reference here would keep
        // both alive for ever.
        std::weak_ptr<PreparedTiles> tiles;
    };
    std::vector<Job> jobs;
    std::vector<std::shared_ptr<PreparedTiles>> prepared;
    for (const QIcon& icon : icons) {
        const std::shared_ptr<DrawnPicture> picture = drawnIcons().value(icon.cacheKey()).lock();
        if (!picture || (picture->prepared && picture->prepared->side == side))
            continue;
        auto tiles = std::make_shared<PreparedTiles>();
        tiles->side = side;
        picture->prepared = tiles;
        jobs.push_back({picture->glyph, picture->colour, tiles});
        prepared.push_back(tiles);
    }
    if (jobs.empty())
        return {};
    // The jobs own copies of what they draw; the tiles are read only after `ready`.
    std::shared_future<void> ready =
        std::async(std::launch::async, [jobs, side] {
            for (const Job& job : jobs) {
                const std::shared_ptr<PreparedTiles> tiles = job.tiles.lock();
                if (!tiles) // its icon is gone
                    continue;
                tiles->normal = drawTile(job.glyph, job.colour, side);
                tiles->disabled = drawTile(job.glyph, fadedColour(job.colour), side);
            }
        }).share();
    for (const std::shared_ptr<PreparedTiles>& tiles : prepared)
        tiles->ready = ready;
    return ready;
}

QIcon fromPicture(const Picture& picture) {
    prepareTheme();
    QIcon icon = fromThemeNames(picture.themeNames);
    if (!icon.isNull())
        return icon;
    return drawn(QString::fromUtf8(picture.glyph), QColor::fromRgb(picture.tile));
}

QIcon forControl(const QString& name) {
    const auto found = choices().constFind(name);
    if (found == choices().constEnd())
        return drawn(name.left(2), QColor::fromRgb(kGrey));
    return fromPicture(*found);
}

} // namespace CommandIcons
