/*
 * Lists the installed font families, read once at construction, and selects a name, putting it at
 * the top when the list lacks it.
 */
#include "FontNameBox.h"

#include <QFontDatabase>

FontNameBox::FontNameBox(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    addItems(QFontDatabase::families());
    setMaxVisibleItems(16);
}

void FontNameBox::setFontName(const QString& name) {
    int index = findText(name, Qt::MatchFixedString); // without regard to letter case
    if (index < 0) {
        insertItem(0, name);
        index = 0;
    }
    setCurrentIndex(index);
}
