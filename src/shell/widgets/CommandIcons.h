#pragma once

#include <QIcon>
#include <QString>

// Pictures of the commands and the status bar. Each command names the desktop icons that suit it
// (freedesktop names, looked up in the desktop's theme and then in Adwaita, which the set-up
// installs); when none is found, a small picture of our own is drawn, so no button is ever empty.
namespace CommandIcons {

// The picture of a command of the command table, or of another named control ("btnWW",
// "PanelMoveUp", "PanelSave" ...).
QIcon forCommand(const QString& name);

// Picks the desktop theme and Adwaita as its fallback. Called once before the first lookup.
void prepareTheme();

// The drawn picture used when no theme has an icon: `glyph` on a tile of `colour`.
QIcon drawn(const QString& glyph, const QColor& colour);

} // namespace CommandIcons
