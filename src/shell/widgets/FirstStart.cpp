#include "FirstStart.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace FirstStart {

namespace {
// The share of the screen's available width and height the window takes.
constexpr double kScreenShare = 0.8;
} // namespace

void fitToScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize design = window.size();
    const QSize share(int(available.width() * kScreenShare),
                      int(available.height() * kScreenShare));
    const QSize size = share.expandedTo(design).boundedTo(available.size());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

} // namespace FirstStart
