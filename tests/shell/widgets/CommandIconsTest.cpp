#include "shell/widgets/CommandIcons.h"
#include "shell/widgets/Appearance.h"

#include <QApplication>

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

TEST(CommandIcons, DrawnPicturesAreMadeAtTheSizeAskedFor) {
    const QIcon icon = CommandIcons::drawn(QStringLiteral("."), QColor(CommandIcons::kBlue));
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 22, 48, 20}) {
        SCOPED_TRACE(side);
        const QImage normal = icon.pixmap(side, side).toImage();
        ASSERT_EQ(normal.size(), QSize(side, side));
        // The tile is filled in the colour given; its corners stay clear.
        EXPECT_EQ(QColor(normal.pixel(side / 2, 2)).blue(), QColor(CommandIcons::kBlue).blue());
        EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0);
        // A disabled command shows a picture of its own.
        const QImage disabled = icon.pixmap(QSize(side, side), QIcon::Disabled).toImage();
        EXPECT_EQ(disabled.size(), QSize(side, side));
        EXPECT_NE(disabled, normal);
    }
    EXPECT_FALSE(icon.availableSizes().isEmpty());
}

// Pictures drawn ahead on another thread are the very pictures drawn when first shown.
TEST(CommandIcons, PicturesDrawnAheadMatchThoseDrawnWhenShown) {
    const QIcon ahead =
        CommandIcons::drawn(QStringLiteral("+\u2261"), QColor(CommandIcons::kGreen));
    const QIcon alsoAhead = CommandIcons::drawn(QStringLiteral("W"), QColor(CommandIcons::kBlue));
    const QIcon notDrawn(QPixmap(8, 8));
    std::shared_future<void> ready =
        CommandIcons::prepareDrawn({ahead, notDrawn, alsoAhead, ahead}, 22);
    ASSERT_TRUE(ready.valid());
    // Asked again for the same size, nothing new is drawn.
    EXPECT_FALSE(CommandIcons::prepareDrawn({ahead, alsoAhead}, 22).valid());
    EXPECT_FALSE(CommandIcons::prepareDrawn({notDrawn}, 22).valid());

    const QIcon shownOnly =
        CommandIcons::drawn(QStringLiteral("+\u2261"), QColor(CommandIcons::kGreen));
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        SCOPED_TRACE(int(mode));
        for (int side : {22, 16}) { // 16 was not drawn ahead
            EXPECT_EQ(ahead.pixmap(QSize(side, side), mode).toImage(),
                      shownOnly.pixmap(QSize(side, side), mode).toImage())
                << side;
        }
    }
    EXPECT_NE(alsoAhead.pixmap(22, 22).toImage(), ahead.pixmap(22, 22).toImage());
    ready.wait();
}

namespace {

// The mean lightness of a picture's opaque pixels.
int meanLightness(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 weight = 0;
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            weight += qAlpha(pixel);
            sum += qint64(QColor(pixel).lightness()) * qAlpha(pixel);
        }
    return weight > 0 ? int(sum / weight) : -1;
}

} // namespace

// The desktop theme's dark grey pictures (bold, italic, underline) would be dark grey on a dark
// tool bar; under a dark palette they are drawn light, while coloured pictures and every
// picture under a light palette stay as the theme draws them.
TEST(CommandIcons, DarkGreyThemePicturesTurnLightUnderADarkPalette) {
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    const QPalette palette = QApplication::palette();
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    if (!QIcon::hasThemeIcon(QStringLiteral("format-text-bold")) ||
        !QIcon::hasThemeIcon(QStringLiteral("edit-undo"))) {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(theme);
        GTEST_SKIP() << "needs adwaita-icon-theme";
    }
    const auto picture = [](const char* name, int side) {
        return CommandIcons::fromPicture({name, "?", CommandIcons::kGrey})
            .pixmap(QSize(side, side))
            .toImage();
    };
    const auto themed = [](const char* name, int side) {
        return QIcon::fromTheme(QLatin1String(name)).pixmap(QSize(side, side)).toImage();
    };
    QApplication::setPalette(QPalette(QColor(0xef, 0xef, 0xef)));
    for (const char* name : {"format-text-bold", "format-text-italic", "format-text-underline"})
        EXPECT_EQ(picture(name, 24), themed(name, 24)) << name;
    QApplication::setPalette(Appearance::darkPalette());
    for (int side : {16, 24, 48}) {
        for (const char* name :
             {"format-text-bold", "format-text-italic", "format-text-underline"}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(side));
            EXPECT_LT(meanLightness(themed(name, side)), 110);
            EXPECT_GT(meanLightness(picture(name, side)), 145);
        }
        EXPECT_EQ(picture("edit-undo", side), themed("edit-undo", side)) << "coloured";
    }
    QApplication::setPalette(palette);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
}
