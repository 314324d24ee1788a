#pragma once

#include "manuscript/CardModel.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// New Card and Edit Card: a card's title, status and synopsis. The statuses offered are the
// document's; a status of the card's own not among them is offered too. OK is refused while the
// title is empty.
class TfrmCard : public QDialog {
    Q_OBJECT
public:
    enum class Use { New, Edit };
    TfrmCard(Use use, const CardModel::Card& card, const QStringList& statuses,
             QWidget* parent = nullptr);

    CardModel::Card card() const;

    QLineEdit* edTitle = nullptr;
    QComboBox* cboStatus = nullptr;
    QPlainTextEdit* memSynopsis = nullptr;
    QPushButton* btnOK = nullptr;
};
