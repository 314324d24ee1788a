/*
 * Turns calculator keys into a displayed number. Typed digits gather as text in m_entry; while
 * that is empty, m_shown holds the value, and value() picks between the two. operation() keeps the
 * left operand in m_pending, and the next operation or equals() combines it with the current value
 * in applyPending(). Results go through showResult(), which sets the error state for a non-finite
 * value; the other keys then return at once until clearEntry(), clearAll() or setValue() resets
 * it.
 */
#include "reference/Calculator.h"

#include <cmath>

namespace {

// A double keeps no more than 15 significant decimal digits.
constexpr int kMaxDigits = 15;

int digitCount(const QString& entry) {
    int digits = 0;
    for (QChar c : entry)
        digits += c.isDigit() ? 1 : 0;
    return digits;
}

} // namespace

QString formatCalcValue(double value, const QLocale& locale) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    // 'g' keeps 15 significant digits, drops trailing zeros and switches to an exponent below
    // 1E-4 and from 1E15 on; only the decimal point and the exponent's form change here.
    QString text = QString::number(value, 'g', kMaxDigits);
    // Rewrites the exponent without plus sign or padding zeros: "1e+20" becomes "1E20" and
    // "1.5e-07" becomes "1.5E-7".
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0)
        text = text.left(e) + u'E' + QString::number(text.mid(e + 1).toInt());
    text.replace(u'.', locale.decimalPoint());
    return text;
}

double Calculator::value() const {
    if (m_error)
        return 0;
    return m_entry.isEmpty() ? m_shown : m_entry.toDouble();
}

void Calculator::setValue(double v) {
    clearAll();
    m_shown = std::isfinite(v) ? v : 0;
}

QString Calculator::display(const QLocale& locale) const {
    if (m_error)
        return QStringLiteral("Error");
    if (m_entry.isEmpty())
        return formatCalcValue(m_shown, locale);
    QString text = m_entry;
    return text.replace(u'.', locale.decimalPoint());
}

void Calculator::digit(int d) {
    if (m_error || d < 0 || d > 9 || digitCount(m_entry) >= kMaxDigits)
        return;
    // A lone zero is replaced, so 0 then 5 gives "5"; from "-0" just the zero goes, giving "-5".
    if (m_entry == QLatin1String("0"))
        m_entry.clear();
    else if (m_entry == QLatin1String("-0"))
        m_entry.chop(1);
    m_entry += QChar(u'0' + d);
    m_hasOperand = true;
}

void Calculator::decimalPoint() {
    if (m_error || m_entry.contains(u'.'))
        return;
    if (m_entry.isEmpty() || m_entry == QLatin1String("-"))
        m_entry += u'0';
    m_entry += u'.';
    m_hasOperand = true;
}

void Calculator::backspace() {
    if (m_error || m_entry.isEmpty())
        return;
    m_entry.chop(1);
    // Once the last digit is gone the entry ends and 0 is shown, so "-5" does not leave a bare
    // minus sign.
    if (m_entry.isEmpty() || m_entry == QLatin1String("-")) {
        m_entry.clear();
        m_shown = 0;
    }
}

void Calculator::changeSign() {
    if (m_error)
        return;
    if (m_entry.isEmpty())
        m_shown = -m_shown;
    else if (m_entry.startsWith(u'-'))
        m_entry.remove(0, 1);
    else
        m_entry.prepend(u'-');
}

void Calculator::operation(Operation op) {
    if (m_error)
        return;
    // A second operation key without a number in between only changes the operation.
    if (m_operation != Operation::None && m_hasOperand)
        applyPending();
    else if (m_operation == Operation::None)
        showResult(value());
    if (m_error)
        return;
    // In 5 + 3 * the second operation has just produced 8, which becomes the new left operand;
    // keys apply in order, without precedence.
    m_pending = m_shown;
    m_operation = op;
    m_hasOperand = false;
}

// After 5 + with no second number, value() is still 5, so the result is 10.
void Calculator::equals() {
    if (m_error)
        return;
    if (m_operation == Operation::None)
        showResult(value());
    else
        applyPending();
    m_operation = Operation::None;
}

void Calculator::clearEntry() {
    if (m_error) {
        clearAll();
        return;
    }
    // The pending operation stays: 8 + 5, clear entry, 2, equals gives 10.
    m_entry.clear();
    m_shown = 0;
}

// The memory is left alone, so it outlives both a clear and an error.
void Calculator::clearAll() {
    m_entry.clear();
    m_shown = 0;
    m_pending = 0;
    m_operation = Operation::None;
    m_hasOperand = false;
    m_error = false;
}

void Calculator::memoryStore() {
    if (m_error)
        return;
    m_memory = value();
    showResult(m_memory);
}

void Calculator::memoryAdd() {
    if (m_error)
        return;
    const double v = value();
    m_memory += v;
    showResult(v);
}

void Calculator::memoryRecall() {
    if (m_error)
        return;
    showResult(m_memory);
    // A recalled value counts as typed, so a following operation applies the pending one instead
    // of replacing it.
    m_hasOperand = true;
}

void Calculator::applyPending() {
    const double right = value();
    double result = right;
    switch (m_operation) {
    case Operation::Add:
        result = m_pending + right;
        break;
    case Operation::Subtract:
        result = m_pending - right;
        break;
    case Operation::Multiply:
        result = m_pending * right;
        break;
    case Operation::Divide:
        // NaN stands for a division by zero, 0 / 0 included, and showResult() turns it into the
        // error state.
        result = right == 0 ? std::nan("") : m_pending / right;
        break;
    case Operation::None:
        break;
    }
    showResult(result);
}

void Calculator::showResult(double v) {
    m_entry.clear();
    if (!std::isfinite(v)) {
        clearAll();
        // Set after clearAll(), which would reset it.
        m_error = true;
        return;
    }
    m_shown = v;
}
