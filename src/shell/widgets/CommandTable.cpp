/*
 * Turns the rows of the command table into actions of one window and runs the handlers registered
 * for them. Actions start disabled; a handler is attached later by name, and from then on the
 * enable state can be switched. A menu click, a button or a shortcut triggers the action, which
 * goes through run to the handler. The key map is rebuilt together with the shortcuts, and the
 * application-wide event filter uses it to keep table keys away from the window's controls.
 */
#include "CommandTable.h"

#include "shell/widgets/CommandIcons.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

int keyCode(const QKeyEvent& key) {
    // The keypad flag is dropped so that Ctrl and the keypad's plus match a shortcut written with
    // the ordinary plus. Ctrl+W becomes 0x04000000 | 0x57 = 0x04000057, the form in which m_byKey
    // stores its keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return QKeyCombination(modifiers, Qt::Key(key.key())).toCombined();
}

// A caption or hint of the table in the user's language; the table holds the English source.
QString translated(const char* text) {
    // The text must not be null. An empty one gives an empty string, which the constructor relies
    // on to fall back from a missing hint to the caption.
    return *text == '\0' ? QString() : QCoreApplication::translate("CommandTable", text);
}

// A line edit (a box of a tool bar, an in-place rename) keeps its own editing keys.
bool keepsOwnKeys(const QObject* target) {
    return qobject_cast<const QLineEdit*>(target) != nullptr;
}

// The keys a control keeps for itself besides (keepKeyInControl).
constexpr char kOwnKeysProperty[] = "varnelOwnKeys";

bool keepsKey(const QObject* target, int key) {
    return target->property(kOwnKeysProperty).toList().contains(key);
}

} // namespace

CommandTable::CommandTable(QWidget* window) : QObject(window), m_window(window) {
    for (const CommandRow& row : rows()) {
        const QString name = QString::fromLatin1(row.name);
        auto* action = new QAction(translated(row.caption), window);
        action->setObjectName(name);
        action->setProperty("category", QString::fromLatin1(row.category));
        action->setProperty("varnelPending", true);
        action->setIcon(CommandIcons::fromPicture(row.picture));
        const QString hint = translated(row.hint);
        action->setToolTip(hint.isEmpty() ? QString(action->text()).remove(u'&') : hint);
        action->setStatusTip(hint);
        action->setCheckable(row.toggle);
        action->setShortcutContext(Qt::WindowShortcut);
        // Disabled until setHandler supplies something to run.
        action->setEnabled(false);
        // Only the name is captured; run looks the handler up at each trigger, so it can be set or
        // replaced after this connection.
        connect(action, &QAction::triggered, this, [this, name] { run(name); });
        // A window shortcut works only for an action that belongs to a widget, so this gives keys
        // even to commands in no menu or tool bar.
        window->addAction(action);
        m_actions.insert(name, action);
        m_ordered.append(action);
    }
    applyShortcuts(KeySet::Classic);
    qApp->installEventFilter(this);
}

QKeySequence CommandTable::defaultShortcut(const CommandRow& row, KeySet set) {
    if (set == KeySet::Desktop) {
        // The desktop's standard keys; where the program's own key is a standard key of
        // another meaning (Ctrl+W closes, Ctrl+Y redoes elsewhere), the command goes without.
        // `fallback` stands in where the platform names no binding for the standard key.
        struct Standard {
            const char* name;
            QKeySequence::StandardKey key;
            const char* fallback;
            // The binding taken where the platform names several; null takes the first.
            const char* preferred = nullptr;
        };
        static constexpr Standard kStandard[] = {
            {"FileNew", QKeySequence::New, "Ctrl+N"},
            {"FileOpen", QKeySequence::Open, "Ctrl+O"},
            {"FileSave", QKeySequence::Save, "Ctrl+S"},
            {"FileSaveAs", QKeySequence::SaveAs, "Ctrl+Shift+S"},
            {"FilePrint", QKeySequence::Print, "Ctrl+P"},
            {"FileExit", QKeySequence::Quit, "Ctrl+Q"},
            {"EditUndo1", QKeySequence::Undo, "Ctrl+Z"},
            {"EditRedo", QKeySequence::Redo, "Ctrl+Shift+Z", "Ctrl+Shift+Z"},
            {"EditCut1", QKeySequence::Cut, "Ctrl+X"},
            {"EditCopy1", QKeySequence::Copy, "Ctrl+C"},
            {"EditPaste1", QKeySequence::Paste, "Ctrl+V"},
            {"EditSelectAll1", QKeySequence::SelectAll, "Ctrl+A"},
            {"SearchFind", QKeySequence::Find, "Ctrl+F"},
            {"SearchFindNext", QKeySequence::FindNext, "F3"},
            {"SearchReplace", QKeySequence::Replace, "Ctrl+H"},
            {"FormatBold", QKeySequence::Bold, "Ctrl+B"},
            {"FormatItalic", QKeySequence::Italic, "Ctrl+I"},
            {"FormatUnderline", QKeySequence::Underline, "Ctrl+U"},
            // F11, not Ctrl+Shift+F (Find Node).
            {"ViewFullScreen", QKeySequence::FullScreen, "F11", "F11"},
        };
        for (const Standard& standard : kStandard) {
            if (qstrcmp(standard.name, row.name) == 0) {
                const QList<QKeySequence> keys = QKeySequence::keyBindings(standard.key);
                // A preferred key is returned whatever the platform binds: EditRedo gets
                // Ctrl+Shift+Z even if another key comes first. FileSaveAs has none, so it takes
                // the platform's first binding, and Ctrl+Shift+S only when the list is empty.
                if (standard.preferred != nullptr)
                    return QKeySequence(QString::fromLatin1(standard.preferred),
                                        QKeySequence::PortableText);
                return keys.isEmpty() ? QKeySequence(QString::fromLatin1(standard.fallback),
                                                     QKeySequence::PortableText)
                                      : keys.first();
            }
        }
        // These get an empty sequence instead of the row's own key; a command in neither list
        // falls through to its row's key.
        static constexpr const char* kWithout[] = {"ToolsWordWrap", "FilePrintSetup"};
        for (const char* name : kWithout)
            if (qstrcmp(name, row.name) == 0)
                return {};
    }
    return QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText);
}

void CommandTable::applyShortcuts(KeySet set, const QHash<QString, QKeySequence>& custom) {
    // Keys of the previous set must go, or the filter would go on swallowing them.
    m_byKey.clear();
    for (const CommandRow& row : rows()) {
        QAction* action = m_actions.value(QString::fromLatin1(row.name));
        // A custom entry wins even when it is empty: that takes the key away instead of bringing
        // back the default.
        const auto own = custom.constFind(action->objectName());
        const QKeySequence sequence = own != custom.cend() ? *own : defaultShortcut(row, set);
        action->setShortcut(sequence);
        // Only the first chord is stored, since the filter sees one key press at a time. When two
        // commands share a key, the later row replaces the earlier one here, which does not matter
        // to isTableShortcut: it asks only whether the key is present.
        if (!sequence.isEmpty())
            m_byKey.insert(sequence[0].toCombined(), action);
    }
}

QHash<QKeySequence, QStringList> CommandTable::conflicts(const QHash<QString, QKeySequence>& keys) {
    QHash<QKeySequence, QStringList> byKey;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (!it.value().isEmpty())
            byKey[it.value()].append(it.key());
    QHash<QKeySequence, QStringList> shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1) {
            QStringList names = it.value();
            // Hash order is arbitrary; sorting makes the list the same each time.
            names.sort();
            shared.insert(it.key(), names);
        }
    }
    return shared;
}

QHash<QString, QKeySequence> CommandTable::shortcuts() const {
    QHash<QString, QKeySequence> keys;
    // Commands without a key are left out, so passing this result to applyShortcuts as custom keys
    // gives them their defaults again.
    for (QAction* action : m_ordered)
        if (!action->shortcut().isEmpty())
            keys.insert(action->objectName(), action->shortcut());
    return keys;
}

CommandTable::~CommandTable() {
    // The application object must still exist here, so the table has to go first.
    qApp->removeEventFilter(this);
}

QAction* CommandTable::action(const QString& name) const {
    return m_actions.value(name);
}

QAction* CommandTable::knownAction(const QString& name, const char* operation) const {
    QAction* command = action(name);
    if (command == nullptr)
        qWarning("CommandTable::%s: no command named %s", operation, qPrintable(name));
    return command;
}

void CommandTable::setHandler(const QString& name, std::function<void()> handler) {
    QAction* command = knownAction(name, "setHandler");
    if (command == nullptr)
        return;
    m_handlers.insert(name, std::move(handler));
    command->setProperty("varnelPending", false);
    // Enabled at once, whatever the row needs; the next refresh of the command states applies the
    // need.
    command->setEnabled(true);
}

bool CommandTable::hasHandler(const QString& name) const {
    return m_handlers.contains(name);
}

QStringList CommandTable::pendingCommands() const {
    QStringList names;
    for (const QAction* command : m_ordered)
        if (!hasHandler(command->objectName()))
            names.append(command->objectName());
    return names;
}

void CommandTable::setCommandEnabled(const QString& name, bool enabled) {
    if (QAction* command = knownAction(name, "setCommandEnabled"))
        command->setEnabled(enabled && hasHandler(name));
}

void CommandTable::setCommandChecked(const QString& name, bool checked) {
    // setChecked does not emit triggered, so showing a state never runs the command's handler.
    if (QAction* command = knownAction(name, "setCommandChecked"))
        command->setChecked(checked);
}

void CommandTable::run(const QString& name) {
    QAction* command = action(name);
    if (command == nullptr || !command->isEnabled())
        return;
    if (m_beforeCommand)
        m_beforeCommand();
    // Asked again because the hook may have changed the state, for instance by a refresh that
    // disables this command.
    if (!command->isEnabled())
        return;
    // Copy: a handler may replace itself.
    const std::function<void()> handler = m_handlers.value(name);
    // A name without a handler yields an empty function, and calling that would throw.
    if (handler)
        handler();
}

// Give the key without the keypad flag: it is stored as it comes, but compared with a code from
// which keyCode has removed that flag.
void CommandTable::keepKeyInControl(QWidget* control, QKeyCombination key) {
    QVariantList keys = control->property(kOwnKeysProperty).toList();
    keys.append(key.toCombined());
    control->setProperty(kOwnKeysProperty, keys);
}

bool CommandTable::isTableShortcut(const QKeyEvent& key) const {
    // Keys of disabled commands count too; the filter depends on that to stop them.
    return m_byKey.contains(keyCode(key));
}

bool CommandTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter is installed on the application and so sees other windows as well; dialogs and
    // line edits get their keys untouched.
    if (widget == nullptr || widget->window() != m_window || keepsOwnKeys(watched))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!isTableShortcut(key) || keepsKey(watched, keyCode(key)))
        return false;
    // Override: refuse it (the event stays unaccepted), so the window's shortcut runs.
    // Key press: the shortcut did not fire because its command is disabled; the key must not
    // reach the control either (Ctrl+Y would redo in a text edit).
    return true;
}
