#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The main window's placement when no placement is stored (the first start).
namespace FirstStart {

// Where the window's client area goes in `available` (a screen's area without its panels):
// most of it, centred, never less than `design` when that fits; the window frame (`frame`: the
// title bar and borders around the client area) always stays inside `available`, so the title
// bar cannot fall off a small screen or one magnified by a large scale factor.
QRect clientGeometry(const QRect& available, const QSize& design, const QMargins& frame);

// Gives `window` its first-start geometry on its screen. Before the window manager has framed it,
// a typical frame is assumed.
void fitToScreen(QWidget& window);

// Once shown and framed: moves and shrinks `window` so that its real frame lies inside the
// available area of its screen (nothing happens when it does already).
void keepFrameOnScreen(QWidget& window);

} // namespace FirstStart
