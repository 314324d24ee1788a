/*
 * Edits a working copy of the commands' keys and writes it out only when OK is pressed. The
 * constructor fills three hashes that share the command name as their key: the set's own keys, the
 * keys as edited, and the list rows. Each edit changes the edited keys first and then redraws the
 * list and the key box from them, so the widgets never hold the truth. Conflicts are worked out
 * afresh from the same hash on each redraw, and they decide whether OK is enabled. Saving keeps
 * just the difference from the set, and Cancel leaves settings and commands untouched.
 */
#include "ShortcutEditor.h"

#include "shell/widgets/CommandTable.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The values are the tree's column numbers, so their order must match the header labels set in the
// constructor.
enum Column { kCommandColumn, kKeyColumn };
constexpr int kNameRole = Qt::UserRole;

// The key as the platform writes it; an empty key gives an empty text. The filter searches this
// same text, so a person can type what the list shows.
QString shown(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

} // namespace

// The dialog keeps a reference to `commands`, which must outlive it. Nothing is written to the
// settings here: `set` is only remembered until apply().
ShortcutEditor::ShortcutEditor(CommandTable& commands, KeySet set, QWidget* parent)
    : QDialog(parent), m_commands(commands), m_set(set) {
    setObjectName(QStringLiteral("dlgShortcuts"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    // Its usual size, or less on a small (or much enlarged) screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Nine tenths of the screen's usable area is the upper bound: with 560 pixels of usable height
    // the dialog gets 504 instead of 520. Without any screen the fallback leaves the usual size as
    // it is.
    const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(560, 520);
    resize(std::min(560, room.width()), std::min(520, room.height()));

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("edFilter"));
    m_filter->setPlaceholderText(tr("Find a command or key"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setAccessibleName(tr("Find a command or key"));
    auto* filterLabel = new QLabel(tr("&Find:"), this);
    filterLabel->setBuddy(m_filter);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("twKeys"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Command"), tr("Key")});
    m_list->header()->setSectionResizeMode(kCommandColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(kKeyColumn, QHeaderView::ResizeToContents);
    m_list->setAccessibleName(tr("Commands and their keys"));
    m_list->header()->setAccessibleName(tr("Columns"));
    auto* listLabel = new QLabel(tr("Comman&ds:"), this);
    listLabel->setBuddy(m_list);

    // The keys the commands get in `set` with the keys changed so far.
    const QHash<QString, QKeySequence> changed = KeySettings::customKeys();
    for (const CommandRow& row : CommandTable::rows()) {
        const QString name = QString::fromLatin1(row.name);
        QAction* action = commands.action(name);
        // A command without an action gets no entry in any of the three hashes. They therefore
        // hold the same names, which lets showSelection() use a row found by a conflicting name
        // without testing it.
        if (action == nullptr)
            continue;
        m_defaults.insert(name, CommandTable::defaultShortcut(row, set));
        // A stored change wins over the set's key, whichever set is chosen: with F9 stored and
        // Ctrl+P in the set, the row starts with F9. The fallback applies only when the name is
        // absent, so a stored empty key still means "no key".
        m_keys.insert(name, changed.value(name, m_defaults.value(name)));
        auto* item = new QTreeWidgetItem(m_list);
        // A command shown only as a picture has no caption: its hint names it.
        QString caption = action->text().remove(u'&');
        if (caption.isEmpty())
            caption = action->toolTip().isEmpty() ? name : action->toolTip();
        item->setText(kCommandColumn, caption);
        item->setIcon(kCommandColumn, action->icon());
        // The name travels with the row because captions are translated and sorting moves rows;
        // selectedCommand() reads it back from here.
        item->setData(kCommandColumn, kNameRole, name);
        item->setToolTip(kCommandColumn, name);
        // The tree owns the items; this hash only finds them by name.
        m_rows.insert(name, item);
    }

    m_keyEdit = new QKeySequenceEdit(this);
    m_keyEdit->setObjectName(QStringLiteral("keKey"));
    m_keyEdit->setAccessibleName(tr("Key of the selected command"));
    auto* keyLabel = new QLabel(tr("&Key:"), this);
    // The box types into its own line edit, which the letter leads to.
    auto* keyLine = m_keyEdit->findChild<QLineEdit*>();
    // If the box has no line edit inside, the box itself takes the focus from the label's letter.
    keyLabel->setBuddy(keyLine ? static_cast<QWidget*>(keyLine) : m_keyEdit);
    if (keyLine)
        keyLine->setAccessibleName(m_keyEdit->accessibleName());
    m_clear = new QPushButton(tr("&No Key"), this);
    m_clear->setObjectName(QStringLiteral("btnClear"));
    m_reset = new QPushButton(tr("&Reset"), this);
    m_reset->setObjectName(QStringLiteral("btnReset"));
    m_resetAll = new QPushButton(tr("Reset &All"), this);
    m_resetAll->setObjectName(QStringLiteral("btnResetAll"));
    m_conflict = new QLabel(this);
    m_conflict->setObjectName(QStringLiteral("lblConflict"));
    m_conflict->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(m_keyEdit, 1);
    keyRow->addWidget(m_clear);
    keyRow->addWidget(m_reset);
    keyRow->addWidget(m_resetAll);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);
    layout->addLayout(keyRow);
    layout->addWidget(m_conflict);
    layout->addWidget(buttons);

    connect(m_filter, &QLineEdit::textChanged, this, &ShortcutEditor::filterRows);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &ShortcutEditor::showSelection);
    connect(m_keyEdit, &QKeySequenceEdit::keySequenceChanged, this,
            [this](const QKeySequence& key) {
                // showSelection() also fills the box, and m_showing keeps that from coming back
                // here as an edit. An empty sequence is ignored too, so clearing the box never
                // takes a key away; the No Key button does that.
                if (m_showing || key.isEmpty())
                    return;
                setSelectedKey(key);
                // The key is taken: the box stops listening, so the next key press (Alt+F,
                // Tab) works the dialog again instead of becoming the command's key.
                QTimer::singleShot(0, m_list, [this] { m_list->setFocus(); });
            });
    connect(m_clear, &QPushButton::clicked, this, [this] { setSelectedKey({}); });
    connect(m_reset, &QPushButton::clicked, this, &ShortcutEditor::resetSelected);
    connect(m_resetAll, &QPushButton::clicked, this, &ShortcutEditor::resetAll);

    // In the order of their names; a click on a column's head sorts by it.
    m_list->setSortingEnabled(true);
    // Sorting comes after the rows are in and before the first one is picked, so the selection
    // starts on the top row as displayed.
    m_list->sortByColumn(kCommandColumn, Qt::AscendingOrder);
    showKeys();
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // With an empty list no selection change is ever signalled, so this call is what disables the
    // key box and its buttons.
    showSelection();
}

// An empty name stands for "nothing selected", and the callers test for it.
QString ShortcutEditor::selectedCommand() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(kCommandColumn, kNameRole).toString() : QString();
}

bool ShortcutEditor::selectCommand(const QString& name) {
    QTreeWidgetItem* item = m_rows.value(name);
    if (item == nullptr)
        return false;
    // The filter may have hidden the row, so it is shown before it becomes the current one. The
    // filter text itself stays as it is.
    item->setHidden(false);
    m_list->setCurrentItem(item);
    return true;
}

// Taking the key away stores an empty entry instead of removing the name, so that it counts as a
// change from a set that has a key. A longer sequence is cut: Ctrl+K, Ctrl+C is kept as Ctrl+K.
void ShortcutEditor::setSelectedKey(const QKeySequence& key) {
    const QString name = selectedCommand();
    if (name.isEmpty())
        return;
    // One key press per command: the key table finds commands by their first key.
    m_keys.insert(name, key.isEmpty() ? QKeySequence() : QKeySequence(key[0]));
    showKeys();
    showSelection();
}

void ShortcutEditor::resetSelected() {
    const QString name = selectedCommand();
    if (name.isEmpty())
        return;
    // Equal to the set's key again, the entry drops out of changedKeys() and is no longer stored.
    m_keys.insert(name, m_defaults.value(name));
    showKeys();
    showSelection();
}

void ShortcutEditor::resetAll() {
    // This replaces the keys of all rows, including those the filter hides at the moment.
    m_keys = m_defaults;
    showKeys();
    showSelection();
}

// Example: the set has Ctrl+S. Edited to F2, the command is in the result with F2; put back to
// Ctrl+S, it is not; with its key taken away, it is there with an empty sequence.
QHash<QString, QKeySequence> ShortcutEditor::changedKeys() const {
    QHash<QString, QKeySequence> changed;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        if (it.value() != m_defaults.value(it.key()))
            changed.insert(it.key(), it.value());
    return changed;
}

// Flattens the groups into one sorted list. If A and C share F5 while B and D share F6, the result
// is A, B, C, D, and who shares with whom is lost; showSelection() asks for the groups again to
// name the partners.
QStringList ShortcutEditor::conflictingCommands() const {
    QStringList names;
    const auto shared = CommandTable::conflicts(m_keys);
    for (const QStringList& sharing : shared)
        names.append(sharing);
    names.sort();
    return names;
}

void ShortcutEditor::showKeys() {
    const QStringList conflicting = conflictingCommands();
    // Goes through the hash and not through row numbers, because a new key text can move a row
    // while the list is sorted by key.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        QTreeWidgetItem* item = it.value();
        const QKeySequence key = m_keys.value(it.key());
        item->setText(kKeyColumn, shown(key));
        const bool shared = conflicting.contains(it.key());
        // Bold marks a key that differs from the set, red one that is shared; a row can have both.
        const bool changed = key != m_defaults.value(it.key());
        QFont font = item->font(kKeyColumn);
        font.setBold(changed);
        item->setFont(kKeyColumn, font);
        // The empty brush takes the red of an earlier pass away and gives the row its normal
        // colour back.
        item->setForeground(kKeyColumn, shared ? QBrush(QColor(0xcc, 0x00, 0x00)) : QBrush());
        item->setToolTip(kKeyColumn, shared ? tr("Another command has this key too") : QString());
    }
    // A conflict in a row hidden by the filter blocks OK as well.
    m_ok->setEnabled(conflicting.isEmpty());
}

void ShortcutEditor::showSelection() {
    const QString name = selectedCommand();
    // Setting the sequence emits the box's change signal; the flag is up only for that call.
    m_showing = true;
    m_keyEdit->setKeySequence(m_keys.value(name));
    m_showing = false;
    m_keyEdit->setEnabled(!name.isEmpty());
    m_clear->setEnabled(!name.isEmpty());
    // Reset has nothing to do while the key already equals the set's, so it is offered only for a
    // changed key.
    m_reset->setEnabled(!name.isEmpty() && m_keys.value(name) != m_defaults.value(name));
    QStringList others;
    const QKeySequence key = m_keys.value(name);
    if (!key.isEmpty())
        for (const QString& other : CommandTable::conflicts(m_keys).value(key))
            if (other != name)
                others.append(m_rows.value(other)->text(kCommandColumn));
    // A conflict of the selected command comes first and names its partners by caption. Failing
    // that, a conflict elsewhere gets the general hint, which explains why OK is disabled. With
    // neither, the line is emptied.
    if (!others.isEmpty())
        m_conflict->setText(tr("%1 is also the key of: %2. Give one of them another key.")
                                .arg(shown(key), others.join(QStringLiteral(", "))));
    else if (!conflictingCommands().isEmpty())
        m_conflict->setText(tr("Keys marked in red belong to more than one command."));
    else
        m_conflict->clear();
}

// Runs only when the filter text changes. A row whose key is edited under a filter thus stays in
// view even if its new key no longer matches.
void ShortcutEditor::filterRows(const QString& text) {
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        QTreeWidgetItem* item = it.value();
        const bool match = text.isEmpty() ||
                           item->text(kCommandColumn).contains(text, Qt::CaseInsensitive) ||
                           item->text(kKeyColumn).contains(text, Qt::CaseInsensitive) ||
                           it.key().contains(text, Qt::CaseInsensitive);
        item->setHidden(!match);
    }
}

// Callable without the OK button, so it checks for conflicts itself and then changes nothing. The
// set and the differences are stored together because the differences only make sense against that
// set.
void ShortcutEditor::apply() {
    if (!conflictingCommands().isEmpty())
        return;
    const QHash<QString, QKeySequence> changed = changedKeys();
    KeySettings::setKeySet(m_set);
    KeySettings::setCustomKeys(changed);
    m_commands.applyShortcuts(m_set, changed);
}
