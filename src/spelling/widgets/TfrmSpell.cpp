/*
 * Shows one misspelling at a time and turns each way of leaving the dialog into a SpellAnswer.
 * ask() fills the boxes, blocks in exec(), and reads the number passed to done() back as the
 * answer. Buttons, close box and Escape therefore all have to end in done() with a SpellAnswer,
 * not with Qt's own accepted and rejected codes. In between, the Not Found text can be edited and
 * looked up again, and Add takes it as it stands at the click.
 */
#include "TfrmSpell.h"

#include "platform/Prompter.h"
#include "spelling/SpellChecker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 298;
constexpr int kButtonWidth = 75;

// The buddy link makes the letter after the ampersand in the caption move the focus to the field.
QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TfrmSpell::TfrmSpell(SpellChecker& checker, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_checker(checker), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmSpell"));
    setWindowTitle(tr("Spell Checker"));

    txtNotFound = new QLineEdit(this);
    txtNotFound->setObjectName(QStringLiteral("txtNotFound"));
    // Lets eventFilter() see this box's keys before the box does.
    txtNotFound->installEventFilter(this);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    lbSuggest = new QListWidget(this);
    lbSuggest->setObjectName(QStringLiteral("lbSuggest"));
    // A single click is enough, whatever the slot's name says.
    connect(lbSuggest, &QListWidget::itemClicked, this, &TfrmSpell::lbSuggestDblClick);
    for (QWidget* field : {static_cast<QWidget*>(txtNotFound), static_cast<QWidget*>(txtReplace),
                           static_cast<QWidget*>(lbSuggest)})
        field->setFixedWidth(kFieldWidth);
    lbSuggest->setFixedHeight(105);

    auto* fields = new QVBoxLayout;
    fields->setSpacing(2);
    fields->addWidget(buddyLabel(tr("&Not Found"), txtNotFound, this));
    fields->addWidget(txtNotFound);
    fields->addSpacing(6);
    fields->addWidget(buddyLabel(tr("Replace &With"), txtReplace, this));
    fields->addWidget(txtReplace);
    fields->addSpacing(6);
    fields->addWidget(buddyLabel(tr("S&uggestions"), lbSuggest, this));
    fields->addWidget(lbSuggest);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    btnReplace = addButton("btnReplace", tr("&Replace"), SpellAnswer::Replace);
    btnReplaceAll = addButton("btnReplaceAll", tr("&Replace All"), SpellAnswer::ReplaceAll);
    // The answer passed here does not stay connected: the click is taken off again below. Left in
    // place, it would run first and close the dialog before the word was saved.
    btnAdd = addButton("btnAdd", tr("&Add"), SpellAnswer::Close);
    btnIgnore = addButton("btnIgnore", tr("&Ignore"), SpellAnswer::Ignore);
    btnIgnoreAll = addButton("btnIgnoreAll", tr("Ignore A&ll"), SpellAnswer::IgnoreAll);
    btnCancel = addButton("btnCancel", tr("&Cancel"), SpellAnswer::Stop);
    for (QPushButton* button : {btnReplace, btnReplaceAll, btnAdd, btnIgnore, btnIgnoreAll})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    // Add saves the word first; the dialog closes only when that worked.
    disconnect(btnAdd, &QPushButton::clicked, nullptr, nullptr);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmSpell::btnAddClick);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(3);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog, sized to its controls
}

QPushButton* TfrmSpell::addButton(const char* name, const QString& caption, SpellAnswer answer) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the Replace
    // With box would then press one of them.
    button->setAutoDefault(false);
    button->setMinimumWidth(kButtonWidth);
    // The answer is copied into the handler, and its number becomes the result of exec().
    connect(button, &QPushButton::clicked, this, [this, answer] { done(int(answer)); });
    return button;
}

void TfrmSpell::showLookup(const SpellLookup& lookup) {
    if (!lookup.showsWord)
        return;
    txtNotFound->setText(lookup.notFound);
    txtReplace->setText(lookup.replacement);
    // addItems() appends, so the suggestions for the previous word have to go first.
    lbSuggest->clear();
    lbSuggest->addItems(lookup.suggestions);
}

SpellDecision TfrmSpell::ask(const SpellStop& stop) {
    showLookup(stop.lookup);
    // Does not return until done() has been called by a button, the close box or Escape.
    const int result = exec();
    // The boxes outlive the closing, so the text can still be read; it is returned with every
    // answer, not just the replacing ones.
    return {static_cast<SpellAnswer>(result), txtReplace->text()};
}

QString TfrmSpell::notFound() const {
    return txtNotFound->text();
}

QString TfrmSpell::replacement() const {
    return txtReplace->text();
}

QStringList TfrmSpell::suggestions() const {
    QStringList items;
    for (int row = 0; row < lbSuggest->count(); ++row)
        items.append(lbSuggest->item(row)->text());
    return items;
}

void TfrmSpell::lbSuggestDblClick(QListWidgetItem* item) {
    if (item)
        txtReplace->setText(item->text());
}

void TfrmSpell::txtNotFoundKeyPress() {
    // Looks up the edited text without closing. If the look-up shows its word, Replace With is
    // overwritten too, including anything typed there.
    showLookup(m_checker.LookupSuggestions(txtNotFound->text()));
}

void TfrmSpell::btnAddClick() {
    QString error;
    // On failure the dialog stays open with its text, so another answer can still be chosen.
    if (!m_checker.AddCustomWord(txtNotFound->text(), &error)) {
        m_prompter.error(error);
        return;
    }
    done(int(SpellAnswer::Close));
}

void TfrmSpell::reject() {
    // Qt calls this when the dialog is closed by its frame. The inherited version would end with
    // code 0, which ask() would take for whichever answer has that value.
    done(int(SpellAnswer::Close)); // the close box: the run goes on
}

bool TfrmSpell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNotFound && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key, Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtNotFoundKeyPress();
            return true; // swallowed: no default button is pressed
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSpell::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees it, which would call reject() and so let the run go on; clicking
    // Cancel ends the run instead.
    if (event->key() == Qt::Key_Escape) {
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmSpell::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QWidget* window = owner->window();
        // Centres the dialog over the owner's top-level window at each show. For a window at (100,
        // 100) of 800 by 600 and a dialog of 400 by 200, the centres are (499, 399) and (199, 99),
        // so it moves to (300, 300).
        move(window->geometry().center() - rect().center());
    }
}
