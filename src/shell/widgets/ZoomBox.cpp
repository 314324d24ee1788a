/*
 * Offers a fixed list of percentages and hands the number of the chosen entry to the zoom target,
 * whether the person picks it or choose() does.
 */
#include "ZoomBox.h"

ZoomBox::ZoomBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("cboZoom"));
    setToolTip(tr("Zoom"));
    setAccessibleName(tr("Zoom"));
    setAccessibleDescription(tr("How large the page is shown, in percent"));
    addItems(entries());
    // Adding entries to an empty combo box selects the first one, so without this the box would
    // start out showing 300.
    setCurrentIndex(-1);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, &ZoomBox::applyEntry);
}

QStringList ZoomBox::entries() {
    return {QStringLiteral("300"), QStringLiteral("290"), QStringLiteral("280"),
            QStringLiteral("270"), QStringLiteral("260"), QStringLiteral("250"),
            QStringLiteral("240"), QStringLiteral("230"), QStringLiteral("220"),
            QStringLiteral("210"), QStringLiteral("200"), QStringLiteral("100"),
            QStringLiteral("90"),  QStringLiteral("80"),  QStringLiteral("70"),
            QStringLiteral("60"),  QStringLiteral("50"),  QStringLiteral("40"),
            QStringLiteral("30"),  QStringLiteral("20"),  QStringLiteral("10")};
}

bool ZoomBox::choose(const QString& text) {
    const int index = findText(text);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    // setCurrentIndex() does not emit activated, which Qt sends for the person's own choice, so
    // the entry is applied here.
    applyEntry(index);
    return true;
}

void ZoomBox::applyEntry(int index) {
    bool ok = false;
    const int percent = itemText(index).toInt(&ok);
    if (!ok || !m_target)
        return;
    m_target(percent);
}
