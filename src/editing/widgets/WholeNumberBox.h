#pragma once

#include <QSpinBox>

#include <limits>

// A whole-number box with up-down buttons. Text that is not a whole number (an empty box, a
// lone minus sign) counts as 0, also when the box loses the focus.
class WholeNumberBox : public QSpinBox {
    Q_OBJECT
public:
    explicit WholeNumberBox(const QString& objectName, QWidget* parent = nullptr,
                            int minimum = std::numeric_limits<int>::min(),
                            int maximum = std::numeric_limits<int>::max());

    // The number the box's text stands for (0 when it is not a whole number in range).
    int number() const;
    void setNumber(int number) { setValue(number); }

protected:
    void fixup(QString& input) const override;
};
