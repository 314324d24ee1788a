/*
 * Builds one dialog in two shapes, find or replace, and reports button presses as signals for its
 * owner to act on. The kind given to the constructor decides which widgets exist: the replacement
 * field and its buttons stay null in the find dialog, so code that touches them tests for null
 * first. The owner reads the texts and options back through the getters. A change of the search
 * text passes through updateButtons, which keeps the action buttons off while it is empty.
 */
#include "FindReplaceDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

FindReplaceDialog::FindReplaceDialog(Kind kind, QWidget* parent) : QDialog(parent), m_kind(kind) {
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("dlgReplace") : QStringLiteral("dlgFindText"));
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    setModal(false);

    auto* fields = new QFormLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("findText"));
    fields->addRow(tr("Fi&nd what:"), m_find);
    if (replace) {
        m_replace = new QLineEdit(this);
        m_replace->setObjectName(QStringLiteral("replaceText"));
        fields->addRow(tr("Re&place with:"), m_replace);
    }
    m_wholeWord = new QCheckBox(tr("Match &whole word only"), this);
    m_matchCase = new QCheckBox(tr("Match &case"), this);
    auto* options = new QVBoxLayout;
    options->addWidget(m_wholeWord);
    options->addWidget(m_matchCase);
    auto* lower = new QHBoxLayout;
    lower->addLayout(options);
    // Both direction buttons exist in either kind, so options() and setOptions() can use them
    // without a null test; the replace dialog merely hides them.
    m_up = new QRadioButton(tr("&Up"), this);
    m_down = new QRadioButton(tr("&Down"), this);
    m_down->setChecked(true);
    if (!replace) {
        auto* direction = new QGroupBox(tr("Direction"), this);
        auto* directionLayout = new QHBoxLayout(direction);
        directionLayout->addWidget(m_up);
        directionLayout->addWidget(m_down);
        lower->addWidget(direction);
    } else {
        m_up->hide();
        m_down->hide();
    }
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(lower);

    auto* buttons = new QVBoxLayout;
    m_findNext = new QPushButton(tr("&Find Next"), this);
    // Return in a text field presses this button.
    m_findNext->setDefault(true);
    buttons->addWidget(m_findNext);
    connect(m_findNext, &QPushButton::clicked, this, &FindReplaceDialog::findNextRequested);
    if (replace) {
        m_replaceOne = new QPushButton(tr("&Replace"), this);
        m_replaceAll = new QPushButton(tr("Replace &All"), this);
        buttons->addWidget(m_replaceOne);
        buttons->addWidget(m_replaceAll);
        connect(m_replaceOne, &QPushButton::clicked, this, &FindReplaceDialog::replaceRequested);
        connect(m_replaceAll, &QPushButton::clicked, this, &FindReplaceDialog::replaceAllRequested);
    }
    auto* cancel = new QPushButton(tr("Cancel"), this);
    // Hides the dialog and keeps its texts and options for the next time it is shown.
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    connect(m_find, &QLineEdit::textChanged, this, &FindReplaceDialog::updateButtons);
    // Sets the first state, as textChanged has not fired yet.
    updateButtons();
}

QString FindReplaceDialog::searchText() const {
    return m_find->text();
}

void FindReplaceDialog::setSearchText(const QString& text) {
    m_find->setText(text);
    // Selected so that typing replaces the text given.
    m_find->selectAll();
}

QString FindReplaceDialog::replacementText() const {
    return m_replace ? m_replace->text() : QString();
}

void FindReplaceDialog::setReplacementText(const QString& text) {
    if (m_replace)
        m_replace->setText(text);
}

TextSearch::Options FindReplaceDialog::options() const {
    // In the replace dialog the first test makes the direction down, even if setOptions has
    // checked the hidden up button.
    return {m_matchCase->isChecked(), m_wholeWord->isChecked(),
            m_kind == Kind::Replace || !m_up->isChecked()};
}

void FindReplaceDialog::setOptions(const TextSearch::Options& options) {
    m_matchCase->setChecked(options.matchCase);
    m_wholeWord->setChecked(options.wholeWord);
    (options.down ? m_down : m_up)->setChecked(true);
}

void FindReplaceDialog::updateButtons() {
    const bool any = !m_find->text().isEmpty();
    m_findNext->setEnabled(any);
    // The two replace buttons are created together, so one null test covers both.
    if (m_replaceOne) {
        m_replaceOne->setEnabled(any);
        m_replaceAll->setEnabled(any);
    }
}

// Keeps the left edge and changes the height on screen. With the area's top at 300 and a frame 200
// high, the new top is 300 - 200 - 8 = 92. With the area's top at 150 it would be -58, above a
// screen that starts at 0, so the dialog goes 8 pixels below the area.
void FindReplaceDialog::moveOff(const QRect& area) {
    const QRect frame = frameGeometry();
    if (!isVisible() || !frame.intersects(area))
        return;
    const QScreen* screen = this->screen();
    // Without a screen the rectangle is invalid and the place above is taken unchecked.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QPoint target(frame.left(), area.top() - frame.height() - 8);
    if (available.isValid() && target.y() < available.top())
        target.setY(area.bottom() + 8);
    move(target);
}
