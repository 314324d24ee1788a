#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons in columns whose chosen item is an index: -1 while nothing is
// chosen (format dialogs open with nothing chosen for attributes they only write when asked).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& objectName, const QString& title, const QStringList& items,
               int columns = 1, QWidget* parent = nullptr);

    int itemIndex() const;
    // Chooses an item; -1 (or any index outside the items) chooses none.
    void setItemIndex(int index);
    int count() const;
    QRadioButton* button(int index) const;

Q_SIGNALS:
    void itemChosen(int index);

private:
    QButtonGroup* m_buttons;
};
