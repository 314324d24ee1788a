#pragma once

#include "shell/MainWindowSettings.h"

#include <QPalette>

class TfrmBrindle;

// The colours of the window and its page, as chosen in Preferences: a white page in the
// desktop's window (the start), the desktop palette's page colours, or a dark page in a dark
// window (for desktops that give the program no dark palette of their own).
namespace Appearance {

// The dark palette of the choice "Dark".
QPalette darkPalette();
// Whether a palette is a dark one (light text on a dark window).
bool isDark(const QPalette& palette);

// Applies `colours` to the application's palette and the window's page. The desktop's palette
// is kept when first called, so "Paper" and "Desktop" return to it.
void apply(TfrmBrindle& window, PageColours colours);

} // namespace Appearance
