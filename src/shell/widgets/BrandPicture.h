#pragma once

#include <QPixmap>

// The program's picture: an open notebook with a quill on a deep blue ground and the name
// "Varnel". The splash window shows it at 370 x 250; the About box shows it smaller.
QPixmap brandPicture(const QSize& size = QSize(370, 250));
