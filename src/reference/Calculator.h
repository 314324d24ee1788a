#pragma once

#include <QLocale>
#include <QString>

// The calculator: one floating-point value, the four operations and a memory. The dialog feeds
// it keys; the value it shows is the number being typed or the last result.
class Calculator {
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    double value() const;
    // Shows `v` as a fresh result (the dialog's start value).
    void setValue(double v);
    // The display text, in the general format with the locale's decimal separator; "Error"
    // after a division by zero or an overflow until the next clear.
    QString display(const QLocale& locale = QLocale()) const;
    bool hasError() const { return m_error; }

    void digit(int d);
    void decimalPoint();
    void backspace();
    void changeSign();
    void operation(Operation op);
    void equals();
    void clearEntry();
    void clearAll();

    void memoryClear() { m_memory = 0; }
    void memoryRecall();
    // Store and add end the number being typed, so the next digit starts a new one.
    void memoryStore();
    void memoryAdd();
    double memory() const { return m_memory; }

private:
    // Applies the pending operation to its left operand and the value shown.
    void applyPending();
    void showResult(double v);

    QString m_entry;           // the number being typed ("12.5"), empty when none
    double m_shown = 0;        // the value shown when nothing is being typed
    bool m_hasOperand = false; // a number was typed or recalled since the last operation
    double m_pending = 0;      // the left operand of m_operation
    Operation m_operation = Operation::None;
    bool m_error = false;
    double m_memory = 0;
};

// A value in the general floating-point format: the shortest form with up to 15 significant
// digits, the locale's decimal separator, no group separators, and an exponent ("1E20",
// "1.5E-7") only for very large or very small values.
QString formatCalcValue(double value, const QLocale& locale = QLocale());
