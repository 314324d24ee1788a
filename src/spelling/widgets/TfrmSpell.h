#pragma once

#include "spelling/SpellCheckRun.h"

#include <QDialog>

class Prompter;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class SpellChecker;

// The spelling dialog of one spell check: the word that stopped the run, the replacement and the
// suggestions, and the buttons that answer the stop. Its result codes are those of SpellAnswer;
// the close box and Add give SpellAnswer::Close, Escape the Cancel button's Stop.
class TfrmSpell : public QDialog {
    Q_OBJECT
public:
    // Add writes to `checker`; a failure to save the custom words is told through `prompter`.
    TfrmSpell(SpellChecker& checker, Prompter& prompter, QWidget* parent = nullptr);

    // Fills the Not Found and Replace With boxes and the suggestions from a look-up; a look-up
    // that does not show its word leaves them as they are.
    void showLookup(const SpellLookup& lookup);
    // Shows the dialog modally for one stop and returns the answer with the Replace With text.
    SpellDecision ask(const SpellStop& stop);

    QString notFound() const;
    QString replacement() const;
    QStringList suggestions() const;

    // A click on a suggestion copies it to the Replace With box.
    void lbSuggestDblClick(QListWidgetItem* item);
    // Enter in the Not Found box: suggestions for the word as now typed.
    void txtNotFoundKeyPress();
    // Adds the Not Found word to the custom words; the dialog closes unless saving failed.
    void btnAddClick();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addButton(const char* name, const QString& caption, SpellAnswer answer);

    SpellChecker& m_checker;
    Prompter& m_prompter;
    QLineEdit* txtNotFound = nullptr;
    QLineEdit* txtReplace = nullptr;
    QListWidget* lbSuggest = nullptr;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnIgnore = nullptr;
    QPushButton* btnIgnoreAll = nullptr;
    QPushButton* btnCancel = nullptr;
};
