#include "CommandIcons.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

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
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48})
        icon.addPixmap(drawTile(glyph, colour, size));
    return icon;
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
