/*
 * Connects the tree view to the document session and turns keys, drops and named commands into
 * tree commands. A key goes through the event filter to a command name, which the command table or
 * the pane's own handlers run; the commands then act on the view through the hooks set in the
 * constructor. Selection runs both ways: a change in the view loads the node's pages, and a change
 * of the session's current node selects it in the view. The comparison with the session's current
 * node id keeps the two from calling each other without end.
 */
#include "TreePane.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/widgets/THETreeView.h"
#include "document/widgets/TfrmChooseIcon.h"
#include "shell/widgets/CommandTable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The search dialog of Find Node: the text and the case option; the search always runs
// downwards from the first node and whole words are not offered.
QDialog* makeFindDialog(QWidget* parent, std::function<void(const QString&, bool)> find) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("dlgFind"));
    dialog->setWindowTitle(QCoreApplication::translate("TreePane", "Find"));
    // Closing deletes the dialog, so a returned pointer that is kept must be one that turns null
    // with it, such as a QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto* text = new QLineEdit(dialog);
    text->setObjectName(QStringLiteral("edtFindText"));
    auto* label = new QLabel(QCoreApplication::translate("TreePane", "Fi&nd what:"), dialog);
    label->setBuddy(text);
    auto* matchCase = new QCheckBox(QCoreApplication::translate("TreePane", "Match &case"), dialog);
    matchCase->setObjectName(QStringLiteral("chkMatchCase"));
    auto* findButton =
        new QPushButton(QCoreApplication::translate("TreePane", "&Find Next"), dialog);
    findButton->setObjectName(QStringLiteral("btnFindNext"));
    findButton->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("TreePane", "Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    // The dialog stays open: Find Next goes on to the next match.
    QObject::connect(findButton, &QPushButton::clicked, dialog,
                     [=] { find(text->text(), matchCase->isChecked()); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::close);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(text);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findButton);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(row);
    left->addWidget(matchCase);
    left->addStretch();
    auto* layout = new QHBoxLayout(dialog);
    layout->addLayout(left);
    layout->addLayout(buttons);
    return dialog;
}

} // namespace

QFont TreePane::treeFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

// The pane is a child of the view and goes with it, while the session is held by reference and has
// to outlive it. Without a dialog parent, the view's window is looked up once, here; a view not
// yet placed in a window gives itself.
TreePane::TreePane(DocumentSession& session, THETreeView* view, CommandTable* commands,
                   QWidget* dialogParent)
    : QObject(view), m_session(session), m_view(view), m_commandTable(commands),
      m_dialogParent(dialogParent ? dialogParent : view->window()), m_commands(session) {
    // Comes before the connection to selectionModel() below, because setting a model gives a view
    // a new selection model and a connection to the earlier one would miss the changes.
    m_view->setModel(&session.tree());
    // Several nodes move, go and change icon together.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setIndentation(35);
    m_view->setFont(treeFont());
    m_view->setPrintOutTitle(tr("Browser"));
    m_view->installEventFilter(this);

    chooseIcon = [this](int current) { return TfrmChooseIcon::choose(m_dialogParent, current); };

    TreeCommands::Hooks& commandHooks = m_commands.hooks();
    commandHooks.selectNode = [this](QStandardItem* node) { m_view->selectNode(node); };
    commandHooks.selectNodes = [this](const QList<QStandardItem*>& nodes, QStandardItem* current) {
        m_view->selectNodes(nodes, current);
    };
    // No node is passed along: the one selected in the view is used, so a command has to select
    // its node before it calls this hook.
    commandHooks.switchNode = [this] { switchTo(selectedNode()); };
    // Looks up the pane's chooseIcon member at each call, so a function put there later takes
    // effect. An empty one counts as Cancel.
    commandHooks.chooseIcon = [this](int current) {
        return chooseIcon ? chooseIcon(current) : std::nullopt;
    };
    commandHooks.expandNode = [this](QStandardItem* node) { m_view->expandNode(node); };

    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TreePane::showSelectedNodePages);
    // When the session goes to node 7, selecting it in the view raises selectionChanged, which
    // leads back to switchTo(); that stops because 7 is already the session's current id.
    connect(&session, &DocumentSession::currentNodeChanged, this, &TreePane::selectCurrentNode);
    // The signal brings only the target; the nodes moved are those selected at the moment of the
    // drop.
    connect(m_view, &THETreeView::nodeDropped, this, [this](const TreeOps::DropTarget& target) {
        m_commands.dropSelected(m_view->nodeSelection(), target);
    });
    // An undo or redo rebuilds the tree: the branches open before stay open.
    StructureHistory& history = session.history();
    connect(&history, &StructureHistory::aboutToRestore, this, [this] {
        // Ids are kept because item pointers would not survive the rebuild. Clearing first keeps a
        // branch that was open at an earlier undo, and closed since, from opening again.
        m_expandedIds.clear();
        m_session.tree().forEachNode([this](QStandardItem* node) {
            if (m_view->isNodeExpanded(node))
                m_expandedIds.insert(NodeTreeModel::nodeId(node));
        });
    });
    connect(&history, &StructureHistory::restored, this, [this] {
        // An id whose node is gone after the restore matches nothing, and a node that was not in
        // the tree before is not expanded here.
        m_session.tree().forEachNode([this](QStandardItem* node) {
            if (m_expandedIds.contains(NodeTreeModel::nodeId(node)))
                m_view->expandNode(node);
        });
    });
}

QStandardItem* TreePane::selectedNode() const {
    return m_view->selectedNode();
}

// These names have to match the keys in handler() letter for letter, including the small t of
// treeRenameNode, as the lookup there is case-sensitive.
QStringList TreePane::commandNames() {
    return {QStringLiteral("TreeAddNode"),    QStringLiteral("TreeDeleteNode"),
            QStringLiteral("treeRenameNode"), QStringLiteral("TreeSortNode"),
            QStringLiteral("TreeChangeIcon"), QStringLiteral("TreeMoveUp"),
            QStringLiteral("TreeMoveDown"),   QStringLiteral("TreeMoveLeft"),
            QStringLiteral("TreeMoveRight"),  QStringLiteral("TreeFindNode")};
}

// An unknown name gives an empty function, which callers have to test before calling. The table
// holds member pointers without an object, so one static copy serves every pane; the returned
// function holds this pane's pointer and must not be called after the pane is gone.
std::function<void()> TreePane::handler(const QString& name) {
    using Member = void (TreePane::*)();
    static const QHash<QString, Member> members = {
        {QStringLiteral("TreeAddNode"), &TreePane::addNode},
        {QStringLiteral("TreeDeleteNode"), &TreePane::deleteNode},
        {QStringLiteral("treeRenameNode"), &TreePane::renameNode},
        {QStringLiteral("TreeSortNode"), &TreePane::sortNode},
        {QStringLiteral("TreeChangeIcon"), &TreePane::changeIcon},
        {QStringLiteral("TreeMoveUp"), &TreePane::moveUp},
        {QStringLiteral("TreeMoveDown"), &TreePane::moveDown},
        {QStringLiteral("TreeMoveLeft"), &TreePane::moveLeft},
        {QStringLiteral("TreeMoveRight"), &TreePane::moveRight},
        {QStringLiteral("TreeFindNode"), &TreePane::findNode},
    };
    const Member member = members.value(name, nullptr);
    if (!member)
        return {};
    return [this, member] { (this->*member)(); };
}

// Add, rename, sort and find work from the single node of selectedNode(), which is null without a
// selection; the other commands take the whole selection.
void TreePane::addNode() {
    m_commands.addNode(selectedNode());
}

void TreePane::deleteNode() {
    m_commands.deleteNode(m_view->nodeSelection());
}

void TreePane::renameNode() {
    m_commands.renameNode(selectedNode());
}

void TreePane::sortNode() {
    m_commands.sortNode(selectedNode());
}

void TreePane::changeIcon() {
    m_commands.changeIcon(m_view->nodeSelection());
}

// Up and down also receive which nodes are expanded, which only the view knows; left and right get
// the selection alone.
void TreePane::moveUp() {
    m_commands.moveUp(m_view->nodeSelection(), m_view->expandedState());
}

void TreePane::moveDown() {
    m_commands.moveDown(m_view->nodeSelection(), m_view->expandedState());
}

void TreePane::moveLeft() {
    m_commands.moveLeft(m_view->nodeSelection());
}

void TreePane::moveRight() {
    m_commands.moveRight(m_view->nodeSelection());
}

void TreePane::findNode() {
    if (!m_findDialog)
        m_findDialog = makeFindDialog(m_dialogParent, [this](const QString& text, bool matchCase) {
            findNodeText(text, matchCase);
        });
    // The dialog is not modal, so the tree stays usable between two searches. If it is already
    // open, these calls bring it to the front instead of making a second one.
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
}

void TreePane::findNodeText(const QString& text, bool matchCase) {
    // From the selected node on, so that each Find Next goes to the next match.
    m_commands.findNode(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive, selectedNode());
}

// Selecting usually loads the pages already, through selectionChanged, and the switch then finds
// nothing to do. It matters when the node was selected before, so that no change is signalled, but
// the session shows another one. Null clears the selection and loads nothing.
void TreePane::selectAndSwitch(QStandardItem* node) {
    m_view->selectNode(node);
    if (node)
        switchTo(node);
}

// Null passes the check and reaches the click handler as a click on no node; only the switchNode
// hook can bring it here, since the other callers test first.
void TreePane::switchTo(QStandardItem* node) {
    // A node selected a moment ago has had its pages loaded by the selection change already.
    if (node && NodeTreeModel::nodeId(node) == m_session.currentNodeId())
        return;
    m_view->runClick(node);
}

// Say 3, 5 and 8 are selected and 5 is shown. Ctrl with a click on 8 deselects it but leaves it
// current, so 5 is made current again and no pages are loaded. If 5 itself is taken out,
// selectedNode() falls back to the first node still selected and its pages are loaded. With an
// empty selection the pages stay as they are.
void TreePane::showSelectedNodePages() {
    // A node taken out of the selection (Ctrl with a click) stays current in the view; the node
    // shown goes on being shown while it is selected.
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && !m_view->selectionModel()->isSelected(current)) {
        QStandardItem* shown = m_session.tree().findById(m_session.currentNodeId());
        if (m_session.currentNodeId() != DocumentSession::kNoCurrentNode &&
            m_view->isNodeSelected(shown))
            m_view->makeCurrent(shown);
    }
    if (QStandardItem* node = selectedNode())
        switchTo(node);
}

// With 3 and 5 selected, a change to 5 only makes it current, while a change to 9 replaces both by
// 9. An id that is not in the tree leaves the selection alone.
void TreePane::selectCurrentNode(int nodeId) {
    if (nodeId == DocumentSession::kNoCurrentNode)
        return;
    QStandardItem* node = m_session.tree().findById(nodeId);
    if (!node)
        return;
    // The node shown among several selected becomes the current one; the others stay selected.
    if (m_view->isNodeSelected(node))
        m_view->makeCurrent(node);
    else
        m_view->selectNode(node);
}

// A command table gets every name, including EditUndo1 and EditRedo, which handler() does not
// know; without a table those two do nothing.
void TreePane::runCommand(const QString& name) {
    if (m_commandTable)
        m_commandTable->run(name);
    else if (const auto run = handler(name))
        run();
}

// Null for an empty tree. The keypad's asterisk and minus open and close this first top-level
// branch only; later top-level nodes keep their state.
QStandardItem* TreePane::topmostNode() const {
    return m_session.tree().item(0);
}

bool TreePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Tab still moves the focus on, and Shift with the arrows, Home, End and the page keys extends
    // the selection over the nodes shown as a tree view does; every other key stops at the pane.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || extendsSelection(key))
        return false;
    // The result is not used: unknown keys are consumed too, which keeps the tree view's own
    // handling, such as its jump to a typed letter, from running.
    handleKey(key);
    return true;
}

bool TreePane::extendsSelection(const QKeyEvent& key) {
    // The keypad flag is masked out so that arrows on the keypad count as well. Shift has to be
    // the only other modifier: Ctrl+Shift+Down goes to handleKey(), which consumes it without
    // moving.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool TreePane::handleKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Read from the unmasked modifiers, since the asterisk and minus of the main keyboard must not
    // open or close branches.
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    QStandardItem* selected = selectedNode();
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool up = key.key() == Qt::Key_Up;
        if (modifiers == Qt::ControlModifier) {
            runCommand(up ? QStringLiteral("TreeMoveUp") : QStringLiteral("TreeMoveDown"));
            return true;
        }
        // Without a selection there is no node to start from, so after running past the last node
        // the arrows do nothing until a node is selected again.
        if (!selected || (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier))
            return true;
        // Take a closed node A with a child A1, followed by B. Down goes by tree order, which is
        // not told what is open, and reaches A1; Alt+Down is given the expanded state and reaches
        // B.
        QStandardItem* target = nullptr;
        if (modifiers == Qt::AltModifier)
            target = up ? TreeOps::previousVisible(selected, m_view->expandedState())
                        : TreeOps::nextVisible(selected, m_view->expandedState());
        else
            target =
                up ? TreeOps::previousInTreeOrder(selected) : TreeOps::nextInTreeOrder(selected);
        // Past the first or last node the selection is cleared and the pages stay loaded.
        selectAndSwitch(target);
        return true;
    }
    case Qt::Key_Right:
        if (modifiers == Qt::ControlModifier)
            runCommand(QStringLiteral("TreeMoveRight"));
        else
            m_view->expandNode(selected);
        return true;
    // Right opens one level, but Left closes the whole branch, so opening it again shows the
    // children closed.
    case Qt::Key_Left:
        if (modifiers == Qt::ControlModifier)
            runCommand(QStringLiteral("TreeMoveLeft"));
        else
            m_view->setExpandedRecursively(selected, false);
        return true;
    case Qt::Key_Asterisk:
        if (keypad)
            m_view->setExpandedRecursively(topmostNode(), true);
        return true;
    case Qt::Key_Minus:
        if (keypad)
            m_view->setExpandedRecursively(topmostNode(), false);
        return true;
    case Qt::Key_Z:
        // The window's Undo and Redo, also with the focus on the tree.
        if (modifiers == Qt::ControlModifier)
            runCommand(QStringLiteral("EditUndo1"));
        else if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            runCommand(QStringLiteral("EditRedo"));
        return true;
    case Qt::Key_Delete:
        // Delete with a modifier is consumed without deleting anything.
        if (modifiers == Qt::NoModifier)
            runCommand(QStringLiteral("TreeDeleteNode"));
        return true;
    default:
        return false;
    }
}
