#include "CommandIcons.h"

#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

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

QPixmap drawTile(const QString& glyph, const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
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
    return pixmap;
}

// A drawn picture made when first shown, at the size asked for: the window starts without
// drawing the pictures of every command in every size (most menus are never opened).
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(const QString& glyph, const QColor& colour)
        : m_glyph(glyph), m_colour(colour) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const int key = side * 4 + int(mode);
        auto cached = m_pixmaps.constFind(key);
        if (cached == m_pixmaps.constEnd()) {
            // A disabled command shows its picture faded towards grey.
            const QColor colour = mode == QIcon::Disabled ? fadedColour() : m_colour;
            cached = m_pixmaps.insert(key, drawTile(m_glyph, colour, side));
        }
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
    QIconEngine* clone() const override { return new DrawnIconEngine(m_glyph, m_colour); }
    QString key() const override { return QStringLiteral("VarnelDrawnIcon"); }

private:
    QColor fadedColour() const {
        const int grey = qGray(m_colour.rgb());
        const int mixed = (grey + 2 * 200) / 3;
        return QColor(mixed, mixed, mixed);
    }

    QString m_glyph;
    QColor m_colour;
    QHash<int, QPixmap> m_pixmaps;
};

QIcon fromThemeNames(const char* names) {
    for (const QString& name : QString::fromLatin1(names).split(u';', Qt::SkipEmptyParts)) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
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
    return QIcon(new DrawnIconEngine(glyph, colour));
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
