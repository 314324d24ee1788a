/*
 * Builds the form for one card from the values handed in and gives them back as a new card through
 * card(). The card passed in is only read, so cancelling needs no undo. Each change of the title
 * decides again whether OK can be pressed.
 */
#include "TfrmCard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCard::TfrmCard(Use use, const CardModel::Card& card, const QStringList& statuses,
                   QWidget* parent)
    : QDialog(parent), edTitle(new QLineEdit(card.title)), cboStatus(new QComboBox),
      memSynopsis(new QPlainTextEdit(card.synopsis)) {
    setObjectName(QStringLiteral("TfrmCard"));
    setWindowTitle(use == Use::New ? tr("New Card") : tr("Edit Card"));
    edTitle->setObjectName(QStringLiteral("edTitle"));
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    memSynopsis->setObjectName(QStringLiteral("memSynopsis"));
    // Tab leaves the synopsis for the buttons, so the dialog is worked by keys alone.
    memSynopsis->setTabChangesFocus(true);
    // The empty entry comes first and stands for no status. With statuses Draft and Done and a
    // card marked Lost, the list is "", Draft, Done, Lost and index 3 is chosen; a card without a
    // status finds the empty entry at 0. The lookup below therefore cannot miss.
    QStringList offered = statuses;
    offered.prepend(QString());
    if (!offered.contains(card.status))
        offered.append(card.status);
    cboStatus->addItems(offered);
    cboStatus->setCurrentIndex(int(offered.indexOf(card.status)));

    auto* form = new QFormLayout;
    auto* titleLabel = new QLabel(tr("&Title:"));
    titleLabel->setBuddy(edTitle);
    auto* statusLabel = new QLabel(tr("&Status:"));
    statusLabel->setBuddy(cboStatus);
    auto* synopsisLabel = new QLabel(tr("S&ynopsis:"));
    synopsisLabel->setBuddy(memSynopsis);
    form->addRow(titleLabel, edTitle);
    form->addRow(statusLabel, cboStatus);
    form->addRow(synopsisLabel, memSynopsis);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A title of spaces alone counts as empty. The check is also run once by hand, because
    // textChanged does not fire for the text set before the connection.
    const auto titleGiven = [this] { btnOK->setEnabled(!edTitle->text().trimmed().isEmpty()); };
    connect(edTitle, &QLineEdit::textChanged, this, titleGiven);
    titleGiven();

    // The fields were made without a parent; adding the form to the dialog's own layout makes them
    // its children, which it deletes.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    edTitle->setFocus();
    edTitle->selectAll();
    resize(420, 300);
}

// Trims the title just as the OK check does; the synopsis keeps its spaces and line breaks.
CardModel::Card TfrmCard::card() const {
    return {edTitle->text().trimmed(), cboStatus->currentText(), memSynopsis->toPlainText()};
}
