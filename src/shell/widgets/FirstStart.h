#pragma once

class QWidget;

// The main window's placement when no placement is stored (the first start).
namespace FirstStart {

// Gives `window` most of the available area of its screen, centred, never less than its design
// size; on a screen smaller than that, the whole available area.
void fitToScreen(QWidget& window);

} // namespace FirstStart
