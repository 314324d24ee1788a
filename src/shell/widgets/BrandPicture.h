#pragma once

#include <QPixmap>

// The program's picture: an open notebook with a quill on a deep blue ground and the name
// "Varnel". The splash window shows it at 370 x 250; the About box shows it smaller.
QPixmap brandPicture(const QSize& size = QSize(370, 250));

// The same picture at `size`, kept in `cacheFolder` between starts: drawing it needs the font
// database and the layout of its two lines of text, which would delay the splash. A kept picture
// is redrawn when the program version, the size or the tagline's language changes, or when its
// file is damaged; a folder that cannot be written only costs the drawing.
QPixmap cachedBrandPicture(const QSize& size, const QString& cacheFolder);
