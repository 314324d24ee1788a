#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DocumentSession;
class NodeTreeModel;
class QStandardItem;
class QStandardItemModel;

// Plain operations on the node tree. They work on items of a NodeTreeModel; "visible" means
// shown by the tree pane, which the caller describes with an `IsExpanded` predicate.
namespace TreeOps {

using IsExpanded = std::function<bool(const QStandardItem*)>;

// The item holding `item` as a child: its parent node, or the model's invisible root.
QStandardItem* container(const QStandardItem* item);

// Neighbours in depth-first order (a node before its children), collapsed branches included.
QStandardItem* previousInTreeOrder(const QStandardItem* item);
QStandardItem* nextInTreeOrder(const QStandardItem* item);
// Neighbours as shown: only the children of expanded nodes count.
QStandardItem* previousVisible(const QStandardItem* item, const IsExpanded& expanded);
QStandardItem* nextVisible(const QStandardItem* item, const IsExpanded& expanded);

// True when `item` is `root` or lies below it.
bool isInSubtree(const QStandardItem* item, const QStandardItem* root);

// Moves `item` with its subtree under `newParent` (the top level when null) at `row` (the end
// when -1). Refuses (false) a move into the item's own subtree.
bool moveNode(NodeTreeModel& model, QStandardItem* item, QStandardItem* newParent, int row = -1);
// Moves `item` directly in front of `target`, at the target's level.
bool moveInFrontOf(NodeTreeModel& model, QStandardItem* item, QStandardItem* target);
// Moves `item` directly behind `target`, at the target's level.
bool moveBehind(NodeTreeModel& model, QStandardItem* item, QStandardItem* target);
// Outdent: `item` leaves its parent and follows it, one level out. False at the top level.
bool moveLeft(NodeTreeModel& model, QStandardItem* item);
// Indent: `item` becomes the last child of the node above it at its level. False for a first
// child.
bool moveRight(NodeTreeModel& model, QStandardItem* item);

// Orders the direct children of `parent` (the top level when null) by caption: the locale's
// order first (LocaleOrder: accents with their letters, numbers as numbers, without case), then
// lower case before upper case. Subtrees move along.
void sortChildren(NodeTreeModel& model, QStandardItem* parent);
// Orders the direct children of `parent` (the top level when null) by `less`, keeping equal
// nodes in their order.
using NodeLess = std::function<bool(const QStandardItem*, const QStandardItem*)>;
void sortChildren(QStandardItemModel& model, QStandardItem* parent, const NodeLess& less);

// Copies every node (caption, id, icon, structure) of `from` to the end of `to`.
void copyNodes(const QStandardItemModel& from, QStandardItemModel& to);
// The comparison used by sortChildren: negative, zero or positive.
int compareCaptions(const QString& a, const QString& b);

// The first node in depth-first order whose caption contains `text`; without case sensitivity
// both are lower-cased first. With `after`, the search starts behind that node and goes round
// to the start of the tree. Null when none matches.
QStandardItem* findNodeByCaption(const NodeTreeModel& model, const QString& text,
                                 Qt::CaseSensitivity sensitivity,
                                 const QStandardItem* after = nullptr);

// Where a dragged node lands.
struct DropTarget {
    enum class Kind {
        OntoNode,   // becomes the node's last child
        BelowNodes, // goes to the end of the top level
        InFrontOf,  // goes directly in front of the node
        Behind,     // goes directly behind the node, at its level
    };
    Kind kind = Kind::BelowNodes;
    QStandardItem* node = nullptr;
};
// Moves `item` as the drop rules say; false (nothing moves) for a drop into its own subtree.
bool dropNode(NodeTreeModel& model, QStandardItem* item, const DropTarget& target);

// Several nodes at once. `nodes` may come in any order and hold nodes below others of them: those
// are the topmost nodes' branches and move with them, not on their own.
//
// The nodes of `nodes` in depth-first order, each once.
QList<QStandardItem*> inTreeOrder(const QList<QStandardItem*>& nodes);
// Those of `nodes` that lie below none of the others, in depth-first order.
QList<QStandardItem*> topmostNodes(const QList<QStandardItem*>& nodes);
// Each topmost node moves as it would alone, first to last, except that its neighbour is the
// nearest node outside the other moving branches: a run of selected nodes moves as one block and
// keeps its order. True when anything moved.
bool moveNodesUp(NodeTreeModel& model, const QList<QStandardItem*>& nodes,
                 const IsExpanded& expanded);
bool moveNodesDown(NodeTreeModel& model, const QList<QStandardItem*>& nodes,
                   const IsExpanded& expanded);
// Outdent each topmost node (last to first, so that siblings stay in their order behind their
// old parent) and indent each (first to last); a node never goes under another moving node, so
// that a run of siblings indents under the node above the run.
bool moveNodesLeft(NodeTreeModel& model, const QList<QStandardItem*>& nodes);
bool moveNodesRight(NodeTreeModel& model, const QList<QStandardItem*>& nodes);
// The topmost nodes land where the drop rules put one node, one behind the other in their order.
// False (nothing moves) when the target lies in one of their branches.
bool dropNodes(NodeTreeModel& model, const QList<QStandardItem*>& nodes, const DropTarget& target);

} // namespace TreeOps

// The nodes a tree command acts on: those selected in the pane (in depth-first order) and the
// current one among them, whose pages are shown. Commands that take one node act on the current
// node; moves, deletes and icon changes act on them all.
class NodeSelection {
public:
    NodeSelection() = default;
    // One node, the current one (none for null).
    NodeSelection(QStandardItem* node); // NOLINT: one node is a selection
    // `current` null or not among `nodes`: the first of them.
    NodeSelection(const QList<QStandardItem*>& nodes, QStandardItem* current);

    const QList<QStandardItem*>& nodes() const { return m_nodes; }
    QStandardItem* current() const { return m_current; }
    bool isEmpty() const { return m_nodes.isEmpty(); }
    qsizetype size() const { return m_nodes.size(); }
    // The nodes without those below another of them.
    QList<QStandardItem*> topmost() const { return TreeOps::topmostNodes(m_nodes); }

private:
    QList<QStandardItem*> m_nodes;
    QStandardItem* m_current = nullptr;
};

// The tree commands of the document: each acts on the selected nodes, asks through the session's
// prompter and tells the tree pane what to show through the hooks. The page shown is the
// session's text page: the commands write and clear it themselves.
class TreeCommands {
public:
    // What the commands need from the tree pane. Unset hooks are skipped.
    struct Hooks {
        // Selects a node in the pane (null clears the selection) without loading its pages.
        std::function<void(QStandardItem*)> selectNode;
        // Selects several nodes, `current` (one of them) the current node, without loading its
        // pages; unset, only `current` is selected through selectNode.
        std::function<void(const QList<QStandardItem*>& nodes, QStandardItem* current)> selectNodes;
        // Stores the pages of the node left and loads those of the selected node.
        std::function<void()> switchNode;
        // Chooses an icon, starting from `current`; nullopt when cancelled.
        std::function<std::optional<int>(int current)> chooseIcon;
        // Shows the moved node's new parent (null: the top level) expanded.
        std::function<void(QStandardItem*)> expandNode;
    };

    static QString inputTitle() { return QStringLiteral("Varnel"); }
    static QString namePrompt() { return QStringLiteral("Name"); }
    static QString nameTooLongMessage() {
        return QStringLiteral("The name is too long: a name keeps at most 255 letters (fewer "
                              "with accents and other signs). Please shorten it.");
    }
    static QString deleteQuestion() {
        return stepText(
            QT_TRANSLATE_NOOP("TreeCommands", "Are you sure you wish to delete this node?"));
    }
    // The question before deleting `topmost` branches holding `nodeCount` nodes in all.
    static QString deleteQuestion(qsizetype topmost, qsizetype nodeCount);

    TreeCommands(DocumentSession& session, Hooks hooks = {});

    Hooks& hooks() { return m_hooks; }

    // The commands. `selected` is the selected (current) node or null; `selection` every
    // selected node. Each change is one step of the structure history, whatever it moves.
    QStandardItem* addNode(QStandardItem* selected);
    // Deletes the selected branches after one question; true when they were deleted.
    bool deleteNode(const NodeSelection& selection);
    bool renameNode(QStandardItem* selected);
    void sortNode(QStandardItem* selected);
    // Gives every selected node the icon chosen, the current node's offered.
    bool changeIcon(const NodeSelection& selection);
    // The moves keep the selection and the current node; they show nothing else.
    void moveUp(const NodeSelection& selection, const TreeOps::IsExpanded& expanded);
    void moveDown(const NodeSelection& selection, const TreeOps::IsExpanded& expanded);
    // Move Left and Move Right: one level out (behind the parent) or in (under the node above).
    bool moveLeft(const NodeSelection& selection);
    bool moveRight(const NodeSelection& selection);
    // Split Node Here: the text of the shown page behind `caret` becomes a new node right behind
    // `selected` (the page's node), named as asked (its first words offered), and is shown. Its
    // formats and pictures go with it. One step of the structure history; null when cancelled.
    QStandardItem* splitNode(QStandardItem* selected, int caret);
    // Merge With Next: the page of the next node at the same level is added to the end of this
    // node's page (with its formats and pictures), its children follow this node's children and
    // the next node goes. One step of the structure history; false when there is no next node.
    bool mergeWithNext(QStandardItem* selected);
    // The name Split Node Here offers: the first words of `text` (at most five, on one line).
    static QString firstWords(const QString& text);
    static QString noNextNodeMessage() {
        return QStringLiteral("This node has no next node at its level to merge with.");
    }
    static QString mergeLosesPagesQuestion() {
        return QStringLiteral("The next node has a grid or picture page of its own, which a merge "
                              "does not keep (Undo brings it back). Merge anyway?");
    }

    // Writes the shown page and moves the selected nodes as the drop rules say.
    bool dropSelected(const NodeSelection& selection, const TreeOps::DropTarget& target);
    // Selects and loads the first node whose caption contains `text` (behind `after` when
    // given, going round); null when none matched, which the person is told.
    QStandardItem* findNode(const QString& text, Qt::CaseSensitivity sensitivity,
                            const QStandardItem* after = nullptr);
    static QString notFoundMessage(const QString& text) {
        return QStringLiteral("No article's name contains \"%1\".").arg(text);
    }

    // The node selected after deleting `item`: the one above it in depth-first order, else the
    // first top-level node that remains; null when none remains.
    static QStandardItem* selectionAfterDelete(const QStandardItem* item);
    // The same after deleting the branches of `topmost` (in depth-first order): the node above
    // the first of them, else the first top-level node that remains.
    static QStandardItem* selectionAfterDelete(const QList<QStandardItem*>& topmost);

    // The name of a step in the structure history, translated.
    static QString stepText(const char* text);

private:
    // The input box for a node name, asked again while the name is too long to be saved whole;
    // nullopt when cancelled.
    std::optional<QString> askName(const QString& initial);
    void finishChange();
    // Saves the shown text page to the text page file of the node it shows (of `node` while the
    // pages belong to no node), before the tree changes.
    void writeShownPage(const QStandardItem* node);
    // Clears the selection before a node is taken out of the tree.
    void releaseSelection();
    // Selects the nodes of `selection` again, its current node current.
    void restoreSelection(const NodeSelection& selection);
    // After a move: the moved nodes' new parents open and the selection comes back.
    void afterMove(const NodeSelection& selection);
    // A move of the selection as one step named `text`, marking the document when anything
    // moved; true then.
    bool moveSelection(const NodeSelection& selection, const QString& text,
                       const std::function<bool(const QList<QStandardItem*>&)>& move);

    DocumentSession& m_session;
    Hooks m_hooks;
};
