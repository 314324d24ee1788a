// The first window's place on screens large, small and magnified.
#include "shell/widgets/FirstStart.h"

#include <gtest/gtest.h>

TEST(FirstStart, TheFramedWindowFitsItsScreenAndTakesMostOfALargeOne) {
    const QMargins frame(4, 32, 4, 4);
    const QSize design(829, 565);
    const struct {
        const char* screen;
        QRect available;
        QSize expected;
    } cases[] = {
        // 80 % of a large screen, far more than the design size.
        {"1920 x 1080 with a bottom panel", QRect(0, 0, 1920, 1050), QSize(1536, 840)},
        // The design size where 80 % would be less and it still fits.
        {"1024 x 768", QRect(0, 0, 1024, 768), QSize(829, 614)},
        // 1366 x 768 at a scale factor of 2: everything, less the frame.
        {"683 x 384 (scaled by 2)", QRect(0, 0, 683, 384), QSize(675, 348)},
        // A second screen right of the first, with a panel on top.
        {"second screen", QRect(1920, 27, 1280, 997), QSize(1024, 797)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const QRect client = FirstStart::clientGeometry(c.available, design, frame);
        EXPECT_EQ(client.size(), c.expected);
        EXPECT_TRUE(c.available.contains(client.marginsAdded(frame)));
        // Centred: the space left and right differs by a pixel at most.
        const QRect framed = client.marginsAdded(frame);
        EXPECT_LE(
            std::abs((framed.left() - c.available.left()) - (c.available.right() - framed.right())),
            1);
    }
}
