#include "shell/widgets/LazyStandardIcons.h"

#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

QImage picture(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

// The pictures made when first drawn are those the wrapped style gives, including the ones that
// depend on the layout direction of a plain option, or on an option the wrapper does not keep.
TEST(LazyStandardIcons, PicturesMadeWhenDrawnAreTheStylesOwn) {
    LazyStandardIcons style;
    const QStyle* base = style.baseStyle();
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    QStyleOptionButton button;
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(int(which));
        EXPECT_EQ(picture(style.standardIcon(which, nullptr, nullptr)),
                  picture(base->standardIcon(which, nullptr, nullptr)));
        EXPECT_EQ(picture(style.standardIcon(which, &rightToLeft, nullptr)),
                  picture(base->standardIcon(which, &rightToLeft, nullptr)));
        EXPECT_EQ(picture(style.standardIcon(which, &button, nullptr)),
                  picture(base->standardIcon(which, &button, nullptr)));
    }
    // The arrow of a right-to-left tool bar points the other way.
    EXPECT_NE(
        picture(
            style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft, nullptr)),
        picture(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr)));
}

TEST(LazyStandardIcons, AWidgetGoneBeforeThePictureIsDrawnIsNoHarm) {
    LazyStandardIcons style;
    auto widget = std::make_unique<QToolButton>();
    const QIcon icon =
        style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, widget.get());
    widget.reset();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(picture(icon), picture(style.baseStyle()->standardIcon(
                                 QStyle::SP_ToolBarHorizontalExtensionButton)));
}
