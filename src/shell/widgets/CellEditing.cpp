#include "CellEditing.h"

#include <QAbstractItemView>
#include <QApplication>

void finishCellEditing(QWidget& window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !window.isAncestorOf(focus))
        return;
    // The view commits its editor when the focus leaves the editor for the view.
    for (QWidget* parent = focus->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(parent)) {
            view->setFocus();
            return;
        }
}
