/*
 * Builds the dialog that picks a letter case from six radio buttons and remembers the last
 * confirmed pick. The button ids are the numeric values of CaseMode, so the selected id becomes
 * the mode by a cast in accept(), and reject() casts back to reselect it. Callers read the mode
 * after the dialog closes.
 */
#include "texttools/widgets/TChangeCaseDlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TChangeCaseDlg::TChangeCaseDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChangeCaseDlg"));
    setWindowTitle(tr("Change Case"));

    rgCase = new QGroupBox(tr(" Change Case "), this);
    rgCase->setObjectName(QStringLiteral("rgCase"));
    m_items = new QButtonGroup(this);
    auto* itemsLayout = new QVBoxLayout(rgCase);
    const QString captions[] = {
        tr("&Sentence Case"), tr("&lowercase"),   tr("&UPPERCASE"),
        tr("&Title Case"),    tr("&Inital Caps"), tr("tO&GGLE cASE"),
    };
    // Ids count up from 0 in caption order and must match CaseMode: the fourth caption gets id 3,
    // which is CaseMode::Title. Reordering captions alone would change what each button does.
    int id = 0;
    for (const QString& caption : captions) {
        auto* item = new QRadioButton(caption, rgCase);
        item->setObjectName(QStringLiteral("rgCaseItem%1").arg(id));
        m_items->addButton(item, id++);
        itemsLayout->addWidget(item);
    }
    // Agrees with the initial m_chosenMode, Sentence.
    m_items->button(0)->setChecked(true);

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &TChangeCaseDlg::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TChangeCaseDlg::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rgCase);
    layout->addLayout(buttons);
    setFixedSize(192, 211);
}

int TChangeCaseDlg::selectedItem() const {
    return m_items->checkedId();
}

void TChangeCaseDlg::selectItem(int item) {
    // An id without a button, such as -1 or 6, leaves the selection as it is.
    if (QAbstractButton* button = m_items->button(item))
        button->setChecked(true);
}

void TChangeCaseDlg::accept() {
    const int item = selectedItem();
    m_chosenMode =
        item < 0 ? TextCommands::CaseMode::None : static_cast<TextCommands::CaseMode>(item);
    QDialog::accept();
}

// A cancelled use leaves the dialog as it was confirmed last.
void TChangeCaseDlg::reject() {
    // None has no button to go back to.
    if (m_chosenMode != TextCommands::CaseMode::None)
        selectItem(static_cast<int>(m_chosenMode));
    QDialog::reject();
}
