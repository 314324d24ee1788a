#pragma once

#include <QIcon>
#include <QRgb>
#include <QString>

#include <future>

// Pictures of the commands and the status bar. Each picture names the desktop icons that suit it
// (freedesktop names, looked up in the desktop's theme and then in Adwaita, which the set-up
// installs); when none is found, a small picture of our own is drawn, so no button is ever empty.
namespace CommandIcons {

struct Picture {
    const char* themeNames; // freedesktop names, ';'-separated, best first
    const char* glyph;      // text of the drawn picture
    QRgb tile;              // colour of the drawn picture
};

constexpr QRgb kBlue = 0xff3465a4;
constexpr QRgb kGreen = 0xff4e9a06;
constexpr QRgb kRed = 0xffcc0000;
constexpr QRgb kOrange = 0xffce5c00;
constexpr QRgb kPurple = 0xff75507b;
constexpr QRgb kGrey = 0xff555753;
constexpr QRgb kBrown = 0xff8f5902;
constexpr QRgb kYellow = 0xffedd400;

// The icon of a picture: the first theme icon found, else the drawn one.
QIcon fromPicture(const Picture& picture);

// The picture of a control that is not a command of the table ("btnWW", "PanelMoveUp",
// "PanelSave" ...); the commands carry their pictures in their rows.
QIcon forControl(const QString& name);

// Picks the desktop theme and Adwaita as its fallback. Called once before the first lookup.
void prepareTheme();

// The drawn picture used when no theme has an icon: `glyph` on a tile of `colour`.
QIcon drawn(const QString& glyph, const QColor& colour);

// Draws the drawn ones among `icons` at `side` pixels, enabled and disabled, on another thread,
// so that the window's first paint finds them ready instead of drawing each in turn. Their
// icons wait for the drawing when first painted at that size. Whoever starts it keeps the
// result and waits for it before the application object goes (invalid when nothing is drawn).
std::shared_future<void> prepareDrawn(const QList<QIcon>& icons, int side);

} // namespace CommandIcons
