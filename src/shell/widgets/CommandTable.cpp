/*
 * Builds one QAction for each row of a fixed table and routes every way of starting a command
 * through run(). The constructor creates the actions disabled; setHandler() later supplies the
 * work and enables them. A menu, button or shortcut triggers the action, which calls run(): it
 * tests the enabled state, calls the hook, tests again and then calls the handler. An event filter
 * on the application keeps the table's keys away from the window's controls. The handlers and the
 * key lookup are held apart from the actions, by command name and by combined key code.
 */
#include "CommandTable.h"

#include "shell/widgets/CommandIcons.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// The commands in their table order.
constexpr CommandRow kRows[] = {
    {"ImportDirTree", "Import", "Import Directory", "",
     "Import a directory tree structure for all selected file types", false},
    {"FileNew", "File", "&New", "Ctrl+N", "Create New File", false},
    {"FormatText", "Format", "Format &Text", "Ctrl+F6", "", false},
    {"EditUndo1", "Edit", "&Undo", "Alt+Backspace", "Undo Last Action", false},
    {"EditCut1", "Edit", "Cu&t", "Ctrl+X", "Cut", false},
    {"EditCopy1", "Edit", "&Copy", "Ctrl+C", "Copy", false},
    {"formatBackground", "Format", "&Background Color", "", "Format background color", false},
    {"FormatFont", "Format", "&Font", "", "Format font", false},
    {"EditPasteSpecial", "Edit", "Paste &Special", "Ctrl+Shift+V", "Paste special dialog", false},
    {"EditPaste1", "Edit", "&Paste", "Ctrl+V", "Paste", false},
    {"EditDelete1", "Edit", "&Delete", "", "Delete Selected Text", false},
    {"EditSelectAll1", "Edit", "Select &All", "Ctrl+A", "Select All Text", false},
    {"FileOpen", "File", "&Open", "Ctrl+O", "Open Existing fIle", false},
    {"FileSave", "File", "&Save", "Ctrl+S", "Save Current File", false},
    {"FileSaveAs", "File", "Save &As", "F11", "Save Current File As", false},
    {"FilePrint", "File", "&Print", "Ctrl+P", "Print Current Document", false},
    {"SearchFind", "Search", "&Find", "Ctrl+F", "Find In Current Document", false},
    {"SearchFindNext", "Search", "Find &Next", "F3", "Find Next In Current Document", false},
    {"SearchReplace", "Search", "&Replace", "Ctrl+H", "Search and Replace In Current Document",
     false},
    {"EditRedo", "Edit", "&Redo", "Ctrl+Shift+Z", "Redo Last Action", false},
    {"HelpAbout", "Help", "&About", "Ctrl+F1", "About Varnel", false},
    {"FormatBold", "Format", "&Bold", "Ctrl+B", "Bold", true},
    {"FormatItalic", "Format", "&Italic", "Ctrl+I", "Italic", true},
    {"FormatUnderline", "Format", "&Underline", "Ctrl+U", "Underline", true},
    {"FilePrintSetup", "File", "Print Set&up", "Ctrl+Y", "Printer Setup", false},
    {"FileExit", "File", "&Exit", "Alt+F4", "Exit Application", false},
    {"FormatFontColor", "Format", "Font &Color", "", "Change Font Color", false},
    {"FormatAlignLeft", "Format", "Align &Left", "Ctrl+L", "Align Paragraph Left", true},
    {"FormatAlignCenter", "Format", "Align &Center", "Ctrl+E", "Align Paragraph Center", true},
    {"FormatAlignRight", "Format", "Align &Right", "Ctrl+R", "Align Paragraph Right", true},
    {"FormatAlignFull", "Format", "Align &Full", "", "", true},
    {"FormatBullets", "Format", "&Bullets", "", "Bulletted List", false},
    {"TreeAddNode", "Tree", "&Add Node", "Ctrl+J", "Add Node To Tree", false},
    {"TreeDeleteNode", "Tree", "&Delete Node", "Ctrl+D", "Delete Node From Tree", false},
    {"TreeChangeIcon", "Tree", "Change Icon", "Ctrl+F2", "Change Icon Of Selected Node In Tree",
     false},
    {"InsertObject", "Insert", "Object", "", "Insert an object into document", false},
    {"InsertPicture", "Insert", "&Picture", "", "Insert a picture from a file into your document",
     false},
    {"FormatPara", "Format", "Format Paragraph", "F6", "Format paragraph", false},
    {"editChangeCase", "Edit", "C&hange Case", "", "Change case of selected text", false},
    {"InsertObjectProperties", "Insert", "Object P&roperties", "", "View object properties", false},
    {"formatHidden", "Format", "Hidden", "", "Format as hidden", true},
    {"FormatDisabled", "Format", "&Disabled", "", "Format as disabled", true},
    {"formatProtected", "Format", "Pro&tected", "", "Format as protected", true},
    {"InsertFromFile", "Insert", "From Text &File", "", "Insert from file", false},
    {"ToolsSpellSelection", "Tools", "&Spell Check Selection", "Ctrl+F7", "Spell check selection",
     false},
    {"ToolsSpellCheck", "Tools", "&Spell Check Document", "F7", "Spell check", false},
    {"ToolsCalc", "Tools", "Calculator", "", "Use calculator", false},
    {"treeRenameNode", "Tree", "Rename", "F2", "Rename node", false},
    {"ToolsJoinLines", "Tools", "Join Lines", "Ctrl+K", "Join selected lines into one", false},
    {"ImportDocument", "Import", "Import &Document", "", "Import a document", false},
    {"FormatStyleManager", "Format", "&Style Manager", "Ctrl+F11", "Style Manager Dialog", false},
    {"EditProperties", "Edit", "&Properties", "F5", "Edit article properties", false},
    {"FileProperties", "File", "Properties", "Ctrl+Shift+F2", "View / Set Document Proerties",
     false},
    {"ToolsWordWrap", "Options", "&Word Wrap", "Ctrl+W", "Toggle word wrap", true},
    {"ToolsWordSelection", "Options", "Word S&election", "Ctrl+Shift+W", "Toggle word selection",
     true},
    {"TreeSortNode", "Tree", "&Sort Node", "Ctrl+F3", "Sort nodes", false},
    {"ToolsReformatLines", "Tools", "&Reformat Lines", "Ctrl+Shift+K", "Reformat Paragraphs",
     false},
    {"ToolsRemoveBlankLines", "Tools", "Remove &Blank Lines", "Ctrl+Alt+K",
     "Remove Blank lines from paragraph", false},
    {"ToolsTrimAll", "Tools", "Trim All", "", "Trim spaces from both sides", false},
    {"ToolsTrimLeft", "Tools", "Trim Left", "", "Trim spaces from the left", false},
    {"ToolsTrimRight", "Tools", "Trim Right", "", "Trim spaces from the right", false},
    {"ExportDocument", "Import", "Export &Document", "", "Export a document", false},
    {"TreeCopyLink", "Tree", "&Copy Link", "Ctrl+Alt+C", "Copy node link", false},
    {"ToolsReverse", "Tools", "Reverse", "", "Reverse the string", false},
    {"ToolsEncrypt", "Tools", "Encrypt", "", "Encrypt the selected text", false},
    {"ToolsDecrypt", "Tools", "Decrypt", "", "Decrypt the selected text", false},
    {"ToolsSort", "Tools", "&Sort", "", "Sort selected lines", false},
    {"EditCountWords", "Edit", "Count &Words", "", "Count words", false},
    {"EditCountChars", "Edit", "Count Characters", "", "Count characters", false},
    {"InsertIcon", "Insert", "Ico&n", "", "Insert an icon", false},
    {"TreePrint", "Tree", "Print Tree Layout", "Ctrl+Shift+P", "Print tree layout", false},
    {"InsertLink", "Insert", "Insert &Link", "", "", false},
    {"TreeFindNode", "Tree", "Find Node", "Ctrl+Shift+F", "Find Node", false},
    {"ExportNode2", "Import", "Export Node To Directory", "",
     "Export node tree to a directory structure", false},
    {"TreeMoveUp", "Tree", "Move Up", "", "", false},
    {"TreeMoveDown", "Tree", "TreeMoveDown", "", "", false},
    {"ToolsEval", "Tools", "Evaluate", "Ctrl+Shift+E", "", false},
    {"InsertAll", "Insert", "", "", "", false},
    {"fileImportCog", "File", "Import Varnel File", "", "", false},
    {"AA_Story_Add", "Stories", "&Add Story", "Alt+J", "Add Story Template Node Tree", false},
    {"ToolsLingua", "Tools", "Lingua", "Ctrl+Alt+F7", "", false},
    {"ToolsNameLookup", "Tools", "&Name Lookup", "Ctrl+Alt+Shift+F7", "", false},
    {"ToolsSearchTool", "Tools", "&Search Tool", "",
     "Use this to search various research related search engines", false},
    {"FilePrintPreview", "File", "P&rint Preview", "Ctrl+Shift+Y",
     "Preview how current document will look when printed", false},
};

// Gives a key event the same form as the codes stored in m_byKey: modifiers and key in one int.
// Ctrl+Shift+Z becomes 0x04000000 | 0x02000000 | 0x5a = 0x0600005a. The keypad flag is dropped
// because the stored shortcuts do not carry it, and a key from the keypad would otherwise not
// match.
int keyCode(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return QKeyCombination(modifiers, Qt::Key(key.key())).toCombined();
}

// A line edit (a box of a tool bar, an in-place rename) keeps its own editing keys.
bool keepsOwnKeys(const QObject* target) {
    // The cast also accepts classes derived from QLineEdit, so a specialised box keeps its keys
    // too.
    return qobject_cast<const QLineEdit*>(target) != nullptr;
}

} // namespace

// Needs a window, since the actions are added to it, and an existing application object for the
// event filter. Table and actions are both children of the window and are deleted with it at the
// latest.
CommandTable::CommandTable(QWidget* window) : QObject(window), m_window(window) {
    for (const CommandRow& row : kRows) {
        const QString name = QString::fromLatin1(row.name);
        auto* action = new QAction(QString::fromUtf8(row.caption), window);
        action->setObjectName(name);
        action->setProperty("category", QString::fromLatin1(row.category));
        // Marks the command as having no handler; setHandler() clears it.
        action->setProperty("varnelPending", true);
        action->setIcon(CommandIcons::forCommand(name));
        const QString hint = QString::fromUtf8(row.hint);
        // Without a hint the caption serves as tool tip, less its access key marks: "Format &Text"
        // shows as "Format Text". The status tip stays empty in that case.
        action->setToolTip(hint.isEmpty() ? QString(action->text()).remove(u'&') : hint);
        action->setStatusTip(hint);
        action->setCheckable(row.toggle);
        // Commands without a shortcut are left out of m_byKey; an empty sequence has no key that
        // could be looked up.
        if (*row.shortcut != '\0') {
            const QKeySequence sequence(QString::fromLatin1(row.shortcut),
                                        QKeySequence::PortableText);
            action->setShortcut(sequence);
            action->setShortcutContext(Qt::WindowShortcut);
            // Only the first key combination of a sequence is stored, so a shortcut in the table
            // must be a single one. A sequence of two, such as "Ctrl+K, Ctrl+B", would have its
            // second step missed by the filter. Two rows with the same key would share one entry
            // here.
            m_byKey.insert(sequence[0].toCombined(), action);
        }
        // Nothing can run yet. The refresh cannot enable the command either, because
        // setCommandEnabled() also asks for a handler.
        action->setEnabled(false);
        // The lambda holds its own copy of the name, as the loop variable is gone when the action
        // fires. Passing `this` as context ends the connection with the table.
        connect(action, &QAction::triggered, this, [this, name] { run(name); });
        // A shortcut works only if its action belongs to a widget; adding it to the window makes
        // it work even for a command that no menu or tool bar shows.
        window->addAction(action);
        m_actions.insert(name, action);
        // The hash has no order of its own, so this list keeps the order of the rows.
        m_ordered.append(action);
    }
    // Installed on the application because keys go to whichever control has the focus, and
    // controls may be created later. The filter therefore sees the events of other windows too and
    // has to sort them out itself.
    qApp->installEventFilter(this);
}

CommandTable::~CommandTable() {
    qApp->removeEventFilter(this);
}

// The span points into a constant array, so it stays valid for the whole run and can be used
// before a table exists.
std::span<const CommandRow> CommandTable::rows() {
    return kRows;
}

// Gives null for an unknown name. Names are case-sensitive, and the table mixes styles:
// "FormatDisabled" but "formatHidden".
QAction* CommandTable::action(const QString& name) const {
    return m_actions.value(name);
}

// Enables the command at once, whatever its row needs; the next refresh applies that rule. With an
// unknown name nothing is stored, so hasHandler() stays false for it.
void CommandTable::setHandler(const QString& name, std::function<void()> handler) {
    QAction* command = action(name);
    if (command == nullptr) {
        qWarning("CommandTable: no command named %s", qPrintable(name));
        return;
    }
    m_handlers.insert(name, std::move(handler));
    command->setProperty("varnelPending", false);
    command->setEnabled(true);
}

bool CommandTable::hasHandler(const QString& name) const {
    return m_handlers.contains(name);
}

QStringList CommandTable::pendingCommands() const {
    QStringList names;
    // Walks the list rather than the hash, so the names come out in table order.
    for (const QAction* command : m_ordered)
        if (!hasHandler(command->objectName()))
            names.append(command->objectName());
    return names;
}

void CommandTable::setCommandEnabled(const QString& name, bool enabled) {
    if (QAction* command = action(name))
        command->setEnabled(enabled && hasHandler(name));
}

// setChecked() does not emit triggered(), so the refresh can set check marks without ending up in
// run().
void CommandTable::setCommandChecked(const QString& name, bool checked) {
    if (QAction* command = action(name))
        command->setChecked(checked);
}

// The one path to a handler, for triggered actions and direct callers alike. When a toggle is
// triggered, Qt has already flipped its check mark by now; a hook that refreshes the toggles sets
// it back to what the editor has, so a handler should not read the wish of the user from that
// mark.
void CommandTable::run(const QString& name) {
    QAction* command = action(name);
    // A direct caller can name a disabled command, which a menu would not trigger. It is dropped
    // before the hook runs, so the hook gets no chance to enable it first.
    if (command == nullptr || !command->isEnabled())
        return;
    if (m_beforeCommand)
        m_beforeCommand();
    // The hook may have just disabled the command, so the answer from before it no longer counts.
    if (!command->isEnabled())
        return;
    // Copy: a handler may replace itself.
    const std::function<void()> handler = m_handlers.value(name);
    // Calling an empty std::function would throw. hasHandler() only looks for an entry, so it does
    // not rule out an empty one.
    if (handler)
        handler();
}

bool CommandTable::isTableShortcut(const QKeyEvent& key) const {
    return m_byKey.contains(keyCode(key));
}

// Before a shortcut fires, Qt offers the key to the focused control as ShortcutOverride; a control
// that accepts it gets the key as an ordinary press instead. Returning true here stops the event
// before the control sees it. The type is tested first because this runs for every event the
// application delivers.
bool CommandTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Dialogs are windows of their own, so their controls keep all keys, including those in the
    // table.
    if (widget == nullptr || widget->window() != m_window || keepsOwnKeys(watched))
        return false;
    // The cast relies on the type test above: both event types are delivered as QKeyEvent. Keys
    // outside the table go on to the control, so normal typing is untouched.
    if (!isTableShortcut(*static_cast<QKeyEvent*>(event)))
        return false;
    // Override: refuse it (the event stays unaccepted), so the window's shortcut runs.
    // Key press: the shortcut did not fire because its command is disabled; the key must not
    // reach the control either (Ctrl+Y would redo in a text edit).
    return true;
}
