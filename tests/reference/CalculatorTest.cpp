/*
 * Tests the calculator on two levels: how a number is written, with point or comma by locale, and
 * what a row of key presses leads to. The key tests write the keys as a string, which a helper
 * feeds one by one into a new calculator; the display or the value is then compared.
 */
#include "reference/Calculator.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Calculator, GeneralFormat) {
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    // At most 15 digits are written, so 0.1 + 0.2 shows as 0.3 without its rounding error.
    // 123456789012345 has just 15 and stays plain, while 1e15 would need 16 and gets an exponent;
    // at the small end the change lies between 0.0001 and 0.00001. The German form has a comma but
    // no points between thousands, and minus zero loses its sign.
    const struct {
        double value;
        const char* plain;
        const char* withComma;
    } cases[] = {
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {42, "42", "42"},
        {-3.5, "-3.5", "-3,5"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {1234567.25, "1234567.25", "1234567,25"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1e15, "1E15", "1E15"},
        {1e20, "1E20", "1E20"},
        {-2.5e-7, "-2.5E-7", "-2,5E-7"},
        {0.0001, "0.0001", "0,0001"},
        {0.00001, "1E-5", "1E-5"},
        {std::numeric_limits<double>::infinity(), "INF", "INF"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.plain);
        EXPECT_EQ(formatCalcValue(t.value, c), QLatin1String(t.plain));
        EXPECT_EQ(formatCalcValue(t.value, german), QLatin1String(t.withComma));
    }
}

namespace {

// Feeds keys written as text: digits, '.', + - * /, '=', 'c' (clear all), 'e' (clear entry),
// 'b' (backspace), 'n' (change sign), and the memory keys 'S' (store), 'A' (add), 'R' (recall),
// 'C' (clear).
Calculator run(const char* keys, double start = 0) {
    Calculator calc;
    // The start value is set before the first key, so "+3=" after 10 gives 13.
    calc.setValue(start);
    for (const char* k = keys; *k; ++k) {
        switch (*k) {
        case '.':
            calc.decimalPoint();
            break;
        case '+':
            calc.operation(Calculator::Operation::Add);
            break;
        case '-':
            calc.operation(Calculator::Operation::Subtract);
            break;
        case '*':
            calc.operation(Calculator::Operation::Multiply);
            break;
        case '/':
            calc.operation(Calculator::Operation::Divide);
            break;
        case '=':
            calc.equals();
            break;
        case 'c':
            calc.clearAll();
            break;
        case 'e':
            calc.clearEntry();
            break;
        case 'b':
            calc.backspace();
            break;
        case 'n':
            calc.changeSign();
            break;
        case 'S':
            calc.memoryStore();
            break;
        case 'A':
            calc.memoryAdd();
            break;
        case 'R':
            calc.memoryRecall();
            break;
        case 'C':
            calc.memoryClear();
            break;
        default:
            // Whatever has no case above counts as a digit, so apart from those keys only '0' to
            // '9' may stand in the string.
            calc.digit(*k - '0');
            break;
        }
    }
    return calc;
}

} // namespace

TEST(Calculator, Keys) {
    // Some cases show what state survives a key. In "5S3AcR" the memory holds 5 + 3 = 8 and "clear
    // all" leaves it alone. In "9e4=" only the entry 9 is dropped and 4 takes its place. The long
    // product at the end exceeds the largest double, about 1.8E308, and shows "Error" just as a
    // division by zero does.
    const struct {
        const char* keys;
        double start;
        const char* display;
    } cases[] = {
        {"", 12.5, "12.5"},
        {"12+30=", 0, "42"},
        {"7-10=", 0, "-3"},
        {"2+3*4=", 0, "20"}, // each operation applies to the result so far
        {"6*+2=", 0, "8"},   // a second operation key replaces the first
        {"1/4=", 0, "0.25"},
        {"1/0=", 0, "Error"},
        {"1/0=c5", 0, "5"},
        {"00012", 0, "12"},
        {"1.2.5", 0, "1.25"},
        {".5", 0, "0.5"},
        {"123bb", 0, "1"},
        {"9bb", 0, "0"},
        {"5n", 0, "-5"},
        {"n", 4, "-4"},
        {"+3=", 10, "13"}, // the start value is the first operand
        {"9e4=", 0, "4"},
        {"1234567890123456789", 0, "123456789012345"}, // 15 digits at most
        {"5S2*R=", 0, "10"},
        {"5S3AcR", 0, "8"},
        {"5SCR", 0, "0"},
        {"99999999*99999999*99999999*99999999*99999999*99999999*99999999*99999999*"
         "99999999*99999999*99999999*99999999*99999999*99999999*99999999*99999999*"
         "99999999*99999999*99999999*99999999*99999999*99999999*99999999*99999999*"
         "99999999*99999999*99999999*99999999*99999999*99999999*99999999*99999999*"
         "99999999*99999999*99999999*99999999*99999999*99999999*99999999*99999999=",
         0, "Error"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.keys);
        EXPECT_EQ(run(t.keys, t.start).display(QLocale::c()), QLatin1String(t.display));
    }
    EXPECT_EQ(run("1.5").display(QLocale(QLocale::German)), QStringLiteral("1,5"));
    // After an error the display says "Error" while the value reads as 0, so a caller that takes
    // only the value cannot see the error.
    EXPECT_EQ(run("1/0=").value(), 0);
    // Before "=" the value is the operand just typed, 2; only "=" turns it into the result, 5.
    EXPECT_EQ(run("2.5*2").value(), 2);
    EXPECT_EQ(run("2.5*2=").value(), 5);
}
