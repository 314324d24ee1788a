#include "shell/widgets/CommandIcons.h"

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
