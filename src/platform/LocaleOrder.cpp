/*
 * Builds a new collator on each call from the default QLocale, with American English standing in
 * for the C locale.
 */
#include "LocaleOrder.h"

#include <QLocale>

namespace LocaleOrder {

QCollator collator() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

} // namespace LocaleOrder
