#pragma once

#include "texttools/TextCommands.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

// The Change Case dialog. The window creates it once and keeps it for the whole run, so the
// choice confirmed last stays selected for the next use.
class TChangeCaseDlg : public QDialog {
    Q_OBJECT
public:
    explicit TChangeCaseDlg(QWidget* parent = nullptr);

    // The mode confirmed with OK last time (Sentence before the first use).
    TextCommands::CaseMode chosenMode() const { return m_chosenMode; }
    // The item that is selected now (-1 when none).
    int selectedItem() const;
    void selectItem(int item);

    void accept() override;
    void reject() override;

private:
    QGroupBox* rgCase = nullptr;
    QButtonGroup* m_items = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    TextCommands::CaseMode m_chosenMode = TextCommands::CaseMode::Sentence;
};
