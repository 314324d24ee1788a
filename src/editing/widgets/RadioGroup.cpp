/*
 * Builds a box of radio buttons and lets callers read or set the choice as an index. Each button's
 * id in the exclusive QButtonGroup is its index in `items`, and the lookups by index go through
 * that id.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& objectName, const QString& title, const QStringList& items,
                       int columns, QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this)) {
    setObjectName(objectName);
    auto* layout = new QGridLayout(this);
    // Rounded up so that the columns hold all items: 5 items in 2 columns give (5 + 1) / 2 = 3
    // rows, with items 0 to 2 on the left and 3 and 4 on the right.
    const int rows = static_cast<int>((items.size() + columns - 1) / std::max(1, columns));
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        m_buttons->addButton(radio, i);
        // Items run down the first column, then down the next.
        layout->addWidget(radio, i % rows, i / rows);
    }
    // idClicked follows clicks and not changes made from code, so setItemIndex emits no
    // itemChosen.
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::itemChosen);
}

int RadioGroup::itemIndex() const {
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QAbstractButton* radio = m_buttons->button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs it non-exclusive for a moment.
    if (QAbstractButton* checked = m_buttons->checkedButton()) {
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

int RadioGroup::count() const {
    return static_cast<int>(m_buttons->buttons().size());
}

QRadioButton* RadioGroup::button(int index) const {
    return qobject_cast<QRadioButton*>(m_buttons->button(index));
}
