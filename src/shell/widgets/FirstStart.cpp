#include "FirstStart.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace FirstStart {

namespace {

// The share of the screen's available width and height the window takes.
constexpr double kScreenShare = 0.8;
// The frame assumed before the window manager has drawn one: a title bar and thin borders.
constexpr QMargins kAssumedFrame(4, 32, 4, 4);

const QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

QRect clientGeometry(const QRect& available, const QSize& design, const QMargins& frame) {
    const QRect inside = available.marginsRemoved(frame);
    const QSize share(int(available.width() * kScreenShare),
                      int(available.height() * kScreenShare));
    const QSize size = share.expandedTo(design).boundedTo(inside.size()).expandedTo(QSize(1, 1));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, inside);
}

void fitToScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    window.setGeometry(clientGeometry(screen->availableGeometry(), window.size(),
                                      frame.isNull() ? kAssumedFrame : frame));
}

void keepFrameOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen || window.isMaximized() || window.isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    if (available.contains(window.frameGeometry()))
        return;
    const QMargins frame = frameOf(window);
    const QRect inside = available.marginsRemoved(frame);
    QRect client = window.geometry();
    client.setSize(client.size().boundedTo(inside.size()));
    // Moved back inside, the top-left corner (with the title bar) last, so it wins.
    client.moveRight(std::min(client.right(), inside.right()));
    client.moveBottom(std::min(client.bottom(), inside.bottom()));
    client.moveLeft(std::max(client.left(), inside.left()));
    client.moveTop(std::max(client.top(), inside.top()));
    window.setGeometry(client);
}

} // namespace FirstStart
