/*
 * Lists pairs of similar names and lets the person keep further names with the document. A check
 * first stores the typed names in the session and then collects from there, so the order of those
 * two steps matters. It runs once on opening and again at each press of the button, while closing
 * the dialog only stores the names.
 */
#include "TfrmCheckNames.h"

#include "document/DocumentSession.h"
#include "manuscript/NameCheck.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmCheckNames::TfrmCheckNames(DocumentSession& session, PageTextIndex& index, QWidget* parent)
    : QDialog(parent), m_session(session), m_index(index) {
    setObjectName(QStringLiteral("TfrmCheckNames"));
    setWindowTitle(tr("Check Names"));
    m_pairs = new QTreeWidget;
    m_pairs->setObjectName(QStringLiteral("tvNamePairs"));
    m_pairs->setRootIsDecorated(false);
    m_pairs->setHeaderLabels({tr("Name"), tr("May be confused with"), tr("Why"), tr("Where")});
    m_pairs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_nameList = new QPlainTextEdit;
    m_nameList->setObjectName(QStringLiteral("edNameList"));
    // Must be filled before the first check, which begins by storing this box's content: an empty
    // box would replace the document's list.
    m_nameList->setPlainText(NameCheck::nameList(session).join(u'\n'));
    m_nameList->setMaximumHeight(110);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role keeps the dialog open, since such a button sends neither accepted nor
    // rejected.
    QPushButton* again = buttons->addButton(tr("Check &Again"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("btnCheckAgain"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Names a reader may confuse (the cast below \"Cast "
                                    "List\" or a branch named like \"Characters\" or "
                                    "\"Cast\", the point-of-view characters, character "
                                    "sketches and biographies, and the names listed below):")));
    layout->addWidget(m_pairs, 1);
    layout->addWidget(new QLabel(tr("Further names, one a line:")));
    layout->addWidget(m_nameList);
    layout->addWidget(buttons);
    resize(720, 460);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(again, &QPushButton::clicked, this, &TfrmCheckNames::checkAgain);
    // finished comes however the dialog is closed, so names typed after the last check are stored
    // as well.
    connect(this, &QDialog::finished, this, &TfrmCheckNames::keepNameList);
    checkAgain();
}

// Trims the lines and drops blank ones: " Anna ", an empty line and "Ben" become Anna and Ben.
void TfrmCheckNames::keepNameList() {
    QStringList typed;
    for (const QString& line : m_nameList->toPlainText().split(u'\n'))
        if (!line.trimmed().isEmpty())
            typed.append(line.trimmed());
    // An unchanged list is not written, and the document is marked modified only when the new list
    // was really set. Merely checking names thus leaves the document unmodified.
    if (typed != NameCheck::nameList(m_session) && NameCheck::setNameList(m_session, typed))
        m_session.setModified(true);
}

void TfrmCheckNames::checkAgain() {
    keepNameList();
    m_pairs->clear();
    const auto names = NameCheck::collectNames(m_session, m_index);
    for (const NameCheck::Pair& pair : NameCheck::confusablePairs(names)) {
        const QString where = pair.first.name + QStringLiteral(": ") +
                              pair.first.places.join(QStringLiteral(", ")) + QStringLiteral("; ") +
                              pair.second.name + QStringLiteral(": ") +
                              pair.second.places.join(QStringLiteral(", "));
        // An item built with the tree as its parent adds itself and belongs to the tree; the
        // clear() above deletes those of the previous check.
        new QTreeWidgetItem(m_pairs,
                            {pair.first.name, pair.second.name,
                             NameCheck::reasonText(pair.first.name, pair.second.name, pair.reasons),
                             where});
    }
    // When no pair is found, one row says so and gives the number of names checked, so a single
    // row does not always mean a pair.
    if (m_pairs->topLevelItemCount() == 0)
        new QTreeWidgetItem(m_pairs,
                            {tr("No names that may be confused among %1.").arg(names.size())});
}
