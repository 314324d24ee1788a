#pragma once

#include "reference/Calculator.h"

#include <QDialog>

class QLineEdit;

// The calculator dialog (object name "dlgCalc"): number keys, the four operations, a memory and
// one floating-point value, worked with the mouse or the keyboard (digits, the decimal
// separator, + - * /, Enter or = for the result, Backspace, Delete to clear the entry).
class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    double value() const { return m_calc.value(); }
    void setValue(double v);
    QString displayText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildKeys();
    // Runs one key of the calculator and shows the new value.
    void press(const std::function<void(Calculator&)>& key);
    void addKey(int row, int column, const QString& caption, const char* name,
                std::function<void(Calculator&)> key);

    Calculator m_calc;
    QLineEdit* m_display = nullptr;
    class QGridLayout* m_keys = nullptr;
};
