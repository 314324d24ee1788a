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
