/*
 * Shows a fixed-size calculator and hands every button click and calculator key to a Calculator
 * object. Both routes end in press(), which applies one action to m_calc and then refreshes the
 * display, so the text shown follows the calculator's state. The buttons and the display refuse
 * keyboard focus, which leaves typing to the dialog's own keyPressEvent. The caller sets a start
 * value with setValue, runs the dialog and reads value() after it is accepted.
 */
#include "reference/widgets/CalculatorDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Op = Calculator::Operation;

CalculatorDialog::CalculatorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("dlgCalc"));
    setWindowTitle(tr("Calculator"));
    m_display = new QLineEdit(this);
    m_display->setObjectName(QStringLiteral("txtDisplay"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    // A focused line edit would receive the keystrokes before the dialog does.
    m_display->setFocusPolicy(Qt::NoFocus);
    QFont big = m_display->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_display->setFont(big);

    // Must exist before buildKeys, because addKey places each button in it. It joins the dialog's
    // layout further down.
    m_keys = new QGridLayout;
    buildKeys();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setFocusPolicy(Qt::NoFocus);
        // Enter works out the result in this dialog, so the buttons are not made automatic
        // defaults for it.
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_display);
    layout->addLayout(m_keys);
    layout->addWidget(buttons);
    // Taken once the display, keys and buttons are in the layout; earlier the size hint would not
    // cover them.
    setFixedSize(sizeHint());
    // Writes to the display, so it can only run after the display is created.
    setValue(0);
}

// The lambda keeps its own copy of `key`, which therefore outlives this call. The name is the
// object name under which the button can be found.
void CalculatorDialog::addKey(int row, int column, const QString& caption, const char* name,
                              std::function<void(Calculator&)> key) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setMinimumWidth(44);
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    m_keys->addWidget(button, row, column);
}

// Memory and editing keys fill rows 0 and 1, the operations fill column 3 from row 2 down, and the
// digits take columns 0 to 2 beside them.
void CalculatorDialog::buildKeys() {
    addKey(0, 0, QStringLiteral("MC"), "btnMC", [](Calculator& c) { c.memoryClear(); });
    addKey(0, 1, QStringLiteral("MR"), "btnMR", [](Calculator& c) { c.memoryRecall(); });
    addKey(0, 2, QStringLiteral("MS"), "btnMS", [](Calculator& c) { c.memoryStore(); });
    addKey(0, 3, QStringLiteral("M+"), "btnMPlus", [](Calculator& c) { c.memoryAdd(); });
    addKey(1, 0, QStringLiteral("C"), "btnClear", [](Calculator& c) { c.clearAll(); });
    addKey(1, 1, QStringLiteral("CE"), "btnClearEntry", [](Calculator& c) { c.clearEntry(); });
    addKey(1, 2, QStringLiteral("\u2190"), "btnBack", [](Calculator& c) { c.backspace(); });
    addKey(1, 3, QStringLiteral("\u00b1"), "btnSign", [](Calculator& c) { c.changeSign(); });
    const struct {
        const char* caption;
        const char* name;
        Op op;
    } operations[] = {{"/", "btnDivide", Op::Divide},
                      {"*", "btnMultiply", Op::Multiply},
                      {"-", "btnSubtract", Op::Subtract},
                      {"+", "btnAdd", Op::Add}};
    for (int i = 0; i < 4; ++i) {
        // Copied into the lambda by value, because the `operations` table is gone by the time a
        // button is clicked.
        const Op op = operations[i].op;
        addKey(2 + i, 3, QLatin1String(operations[i].caption), operations[i].name,
               [op](Calculator& c) { c.operation(op); });
    }
    static const char* const digitNames[] = {"btn0", "btn1", "btn2", "btn3", "btn4",
                                             "btn5", "btn6", "btn7", "btn8", "btn9"};
    // Lays the digits out as on a numeric keypad with 7 8 9 on top: 7 gives row 4 - 6 / 3 = 2 and
    // column 6 % 3 = 0, while 1 gives row 4, column 0. Zero goes into the row below.
    for (int d = 1; d <= 9; ++d)
        addKey(4 - (d - 1) / 3, (d - 1) % 3, QString::number(d), digitNames[d],
               [d](Calculator& c) { c.digit(d); });
    addKey(5, 0, QStringLiteral("0"), digitNames[0], [](Calculator& c) { c.digit(0); });
    // The caption follows the dialog's locale, as does the number in the display.
    addKey(5, 1, QString(locale().decimalPoint()), "btnPoint",
           [](Calculator& c) { c.decimalPoint(); });
    addKey(5, 2, QStringLiteral("="), "btnEquals", [](Calculator& c) { c.equals(); });
}

// Refreshes the display itself, since it does not go through press().
void CalculatorDialog::setValue(double v) {
    m_calc.setValue(v);
    m_display->setText(displayText());
}

QString CalculatorDialog::displayText() const {
    return m_calc.display(locale());
}

void CalculatorDialog::press(const std::function<void(Calculator&)>& key) {
    key(m_calc);
    m_display->setText(displayText());
}

void CalculatorDialog::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Keys without a single character of text leave `c` null and are told apart by their key code
    // below.
    const QChar c = text.size() == 1 ? text.at(0) : QChar();
    // isDigit also accepts digits of other scripts; the limit of 128 leaves just 0 to 9.
    if (c.isDigit() && c.unicode() < 128) {
        press([d = c.digitValue()](Calculator& calc) { calc.digit(d); });
    } else if (c == u'.' || c == u',' || (!c.isNull() && c == locale().decimalPoint().front())) {
        // Point and comma both work whatever the locale, so the keypad's separator key is of use
        // even where it differs from the locale's.
        press([](Calculator& calc) { calc.decimalPoint(); });
    } else if (c == u'+' || c == u'-' || c == u'*' || c == u'/') {
        const Op op = c == u'+'   ? Op::Add
                      : c == u'-' ? Op::Subtract
                      : c == u'*' ? Op::Multiply
                                  : Op::Divide;
        press([op](Calculator& calc) { calc.operation(op); });
    } else if (c == u'=' || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter has to be caught before the base class sees it, because QDialog would click the
        // default button and could close the dialog in mid-calculation.
        press([](Calculator& calc) { calc.equals(); });
    } else if (event->key() == Qt::Key_Backspace) {
        press([](Calculator& calc) { calc.backspace(); });
    } else if (event->key() == Qt::Key_Delete) {
        press([](Calculator& calc) { calc.clearEntry(); });
    } else {
        QDialog::keyPressEvent(event); // Escape cancels
    }
}
