/*
 * Reads and repairs a spin box through its text, so that unfinished typing still gives a number.
 */
#include "WholeNumberBox.h"

#include <QLineEdit>

WholeNumberBox::WholeNumberBox(const QString& objectName, QWidget* parent, int minimum, int maximum)
    : QSpinBox(parent) {
    setObjectName(objectName);
    setRange(minimum, maximum);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(true);
}

int WholeNumberBox::number() const {
    bool ok = false;
    const int value = lineEdit()->text().trimmed().toInt(&ok);
    return ok && value >= minimum() && value <= maximum() ? value : 0;
}

void WholeNumberBox::fixup(QString& input) const {
    bool ok = false;
    const int value = input.trimmed().toInt(&ok);
    // The range may leave out 0: from 1 to 100, empty text becomes clamp(0, 1, 100) = 1.
    if (!ok || value < minimum() || value > maximum())
        input = QString::number(std::clamp(0, minimum(), maximum()));
}
