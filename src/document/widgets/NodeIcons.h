#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringList>

// The node icon list `ilVarious`: 150 pictures of 16 x 16 pixels, drawn as SVG so they stay
// sharp on high-density screens. A node's icon index selects one.
namespace NodeIcons {

inline constexpr int kCount = 150;
inline constexpr int kSize = 16;

// The English names of the icons, by index.
const QStringList& names();
// The name of an icon as the chooser shows it, in the user's language.
QString displayName(int index);
// The icon of `index`; a null icon when the index is outside the list.
QIcon icon(int index);
// The picture of `index` at `size` logical pixels for a screen of `devicePixelRatio`.
QPixmap pixmap(int index, int size = kSize, qreal devicePixelRatio = 1.0);
// The SVG source of `index` (empty outside the list).
QByteArray svgData(int index);

} // namespace NodeIcons
