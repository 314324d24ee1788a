/*
 * Carries out the tree pane's commands: adding, deleting, renaming, sorting, moving, splitting,
 * merging and finding nodes. The TreeOps functions work on the items alone and say whether
 * something moved; TreeCommands wraps them with questions to the user, page files, selection and
 * history. A recorded command creates a StructureChange before it touches the tree or the page and
 * commits it afterwards, so that Undo has both states. Moves take items out and put the same items
 * back, which keeps the pointers in a NodeSelection usable, whereas deleting destroys them. Hooks
 * that are not set are skipped.
 */
#include "TreeCommands.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/StructureHistory.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"
#include "formats/RtfPictures.h"
#include "platform/Host.h"
#include "platform/LocaleOrder.h"
#include "platform/Prompter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <vector>

namespace TreeOps {

namespace {

// Follows the last child down while nodes are open. A null `expanded` means that every node counts
// as open.
QStandardItem* lastDescendant(QStandardItem* item, const IsExpanded& expanded) {
    while (item->rowCount() > 0 && (!expanded || expanded(item)))
        item = item->child(item->rowCount() - 1);
    return item;
}

// The node above is the deepest open last descendant of the sibling above, or the parent when
// there is no such sibling. The first top-level node has neither and gives null.
QStandardItem* previous(const QStandardItem* item, const IsExpanded& expanded) {
    if (!item)
        return nullptr;
    if (item->row() > 0)
        return lastDescendant(container(item)->child(item->row() - 1), expanded);
    return item->parent();
}

// Goes to the first child of an open node, else climbs until some ancestor has a sibling below.
// With A holding A1 and B after A, the node after A1 is B, found one level up.
QStandardItem* next(const QStandardItem* item, const IsExpanded& expanded) {
    if (!item)
        return nullptr;
    if (item->rowCount() > 0 && (!expanded || expanded(item)))
        return item->child(0);
    for (const QStandardItem* up = item; up; up = up->parent()) {
        QStandardItem* holder = container(up);
        if (up->row() + 1 < holder->rowCount())
            return holder->child(up->row() + 1);
    }
    return nullptr;
}

// Takes `item` out of its place without deleting it; its children stay with it.
QStandardItem* detach(QStandardItem* item) {
    // takeRow hands the item over to the caller, so it belongs to no model until it is inserted
    // again. value(0) gives null when nothing was taken.
    return container(item)->takeRow(item->row()).value(0);
}

} // namespace

// Qt returns a null parent for top-level items, although they are children of the model's
// invisible root. Callers can use the result for row operations at any level. The item must be in
// a model.
QStandardItem* container(const QStandardItem* item) {
    if (QStandardItem* parent = item->parent())
        return parent;
    return item->model()->invisibleRootItem();
}

QStandardItem* previousInTreeOrder(const QStandardItem* item) {
    return previous(item, nullptr);
}

QStandardItem* nextInTreeOrder(const QStandardItem* item) {
    return next(item, nullptr);
}

// A missing callback means here that nodes are closed, while a null one passed to previous() means
// they are open; hence the substitute.
QStandardItem* previousVisible(const QStandardItem* item, const IsExpanded& expanded) {
    return previous(
        item, expanded ? expanded : [](const QStandardItem*) { return false; });
}

QStandardItem* nextVisible(const QStandardItem* item, const IsExpanded& expanded) {
    return next(
        item, expanded ? expanded : [](const QStandardItem*) { return false; });
}

// A node counts as part of its own branch. A null `item` gives false, which lets callers pass a
// null parent for the top level.
bool isInSubtree(const QStandardItem* item, const QStandardItem* root) {
    for (; item; item = item->parent())
        if (item == root)
            return true;
    return false;
}

// Refuses a move into the item's own branch, which would cut that branch off from the tree. `row`
// counts the children left after the item is taken out: moving A to row 1 among A, B, C gives B,
// A, C. A negative row, or one past the end, appends.
bool moveNode(NodeTreeModel& model, QStandardItem* item, QStandardItem* newParent, int row) {
    if (!item || item->model() != &model || isInSubtree(newParent, item))
        return false;
    QStandardItem* holder = newParent ? newParent : model.invisibleRootItem();
    if (holder->model() != &model)
        return false;
    QStandardItem* taken = detach(item);
    if (!taken)
        return false;
    if (row < 0 || row > holder->rowCount())
        row = holder->rowCount();
    holder->insertRow(row, taken);
    return true;
}

namespace {

// Moves `item` next to `target` at the target's level: in front of it (`behind` false) or
// behind it.
bool placeBeside(QStandardItem* item, QStandardItem* target, bool behind) {
    // A target inside the item's branch would leave the tree together with it. For A moved behind
    // C among A, B, C, taking A out shifts C to row 1, and inserting at 2 gives B, C, A.
    if (!item || !target || item == target || isInSubtree(target, item))
        return false;
    QStandardItem* holder = container(target);
    QStandardItem* taken = detach(item);
    if (!taken)
        return false;
    // The target's row is read after the take, which may have shifted it.
    holder->insertRow(target->row() + (behind ? 1 : 0), taken);
    return true;
}

} // namespace

bool moveInFrontOf(NodeTreeModel& model, QStandardItem* item, QStandardItem* target) {
    Q_UNUSED(model);
    return placeBeside(item, target, false);
}

bool moveBehind(NodeTreeModel& model, QStandardItem* item, QStandardItem* target) {
    Q_UNUSED(model);
    return placeBeside(item, target, true);
}

// The node becomes the sibling right below its former parent, one level up. Top-level nodes cannot
// go further left.
bool moveLeft(NodeTreeModel& model, QStandardItem* item) {
    if (!item || !item->parent())
        return false;
    return moveBehind(model, item, item->parent());
}

// The node becomes a child of the sibling above it, so the first node of a level has nowhere to
// go.
bool moveRight(NodeTreeModel& model, QStandardItem* item) {
    if (!item || item->row() == 0)
        return false;
    return moveNode(model, item, container(item)->child(item->row() - 1));
}

namespace {

// A role that holds a child's place while its level is sorted.
constexpr int kSortRankRole = Qt::UserRole + 40;

QCollator captionCollator() {
    return LocaleOrder::collator();
}

// Case decides only when the collator finds both captions equal. For "note" and "Note" the first
// characters differ in case, so "note" comes first. If one caption is the beginning of the other,
// the shorter one comes first, and identical captions give 0.
int compareCaptions(const QCollator& collator, const QString& a, const QString& b) {
    if (const int primary = collator.compare(a, b); primary != 0)
        return primary;
    // Equal but for case: the first character that differs decides, lower case first.
    const qsizetype length = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        if (a[i] == b[i])
            continue;
        if (a[i].isLower() != b[i].isLower())
            return a[i].isLower() ? -1 : 1;
        return a[i] < b[i] ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

int compareCaptions(const QString& a, const QString& b) {
    return compareCaptions(captionCollator(), a, b);
}

// Works out the order on a list of pointers, writes each child's rank into a temporary role and
// lets the model sort by that role. `less` must be a strict ordering, as std::stable_sort
// requires; children it does not tell apart keep their order. Qt's sort also descends into deeper
// levels, but no node there has received a rank.
void sortChildren(QStandardItemModel& model, QStandardItem* parent, const NodeLess& less) {
    QStandardItem* holder = parent ? parent : model.invisibleRootItem();
    std::vector<QStandardItem*> order;
    order.reserve(static_cast<size_t>(holder->rowCount()));
    for (int row = 0; row < holder->rowCount(); ++row)
        order.push_back(holder->child(row));
    std::stable_sort(order.begin(), order.end(), less);
    // Sorting through the model keeps the view's expanded branches and selection.
    for (size_t rank = 0; rank < order.size(); ++rank)
        order[rank]->setData(static_cast<int>(rank), kSortRankRole);
    // The sort role belongs to the whole model, so it is put back for other users of the model.
    const int oldSortRole = model.sortRole();
    model.setSortRole(kSortRankRole);
    holder->sortChildren(0);
    model.setSortRole(oldSortRole);
    // The ranks are of no use after the sort and are taken off the items again.
    for (QStandardItem* item : order)
        item->setData(QVariant(), kSortRankRole);
}

void sortChildren(NodeTreeModel& model, QStandardItem* parent) {
    // One collator serves the whole sort instead of a new one for each comparison.
    const QCollator collator = captionCollator();
    sortChildren(model, parent, [&](const QStandardItem* a, const QStandardItem* b) {
        return compareCaptions(collator, a->text(), b->text()) < 0;
    });
}

// Appends to what `to` already holds and copies caption, id and icon. Holders are taken from the
// back of the list, but the rows of one holder are copied in a single run, so siblings keep their
// order. The list also keeps deep trees from using up the call stack.
void copyNodes(const QStandardItemModel& from, QStandardItemModel& to) {
    // Pairs of (source holder, copy holder), walked without recursion.
    std::vector<std::pair<const QStandardItem*, QStandardItem*>> pending{
        {from.invisibleRootItem(), to.invisibleRootItem()}};
    while (!pending.empty()) {
        auto [source, target] = pending.back();
        pending.pop_back();
        for (int row = 0; row < source->rowCount(); ++row) {
            const QStandardItem* child = source->child(row);
            auto* copy = new QStandardItem(child->text());
            copy->setEditable(false);
            NodeTreeModel::setNodeId(copy, NodeTreeModel::nodeId(child));
            NodeTreeModel::setIconIndex(copy, NodeTreeModel::iconIndex(child));
            target->appendRow(copy);
            pending.emplace_back(child, copy);
        }
    }
}

// Looks behind `after` first and then goes round to the start. With matches at A and C in the
// order A, B, C, starting after B finds C, and starting after C finds A. A null `after` gives the
// first match in the tree.
QStandardItem* findNodeByCaption(const NodeTreeModel& model, const QString& text,
                                 Qt::CaseSensitivity sensitivity, const QStandardItem* after) {
    const QString wanted = sensitivity == Qt::CaseSensitive ? text : text.toLower();
    QStandardItem* first = nullptr;  // the first match in the whole tree
    QStandardItem* behind = nullptr; // the first match behind `after`
    bool passed = after == nullptr;
    model.forEachNode([&](QStandardItem* item) {
        // forEachNode offers no way to stop, so the remaining visits return at once.
        if (behind)
            return;
        if (item == after) {
            passed = true;
            return;
        }
        const QString caption =
            sensitivity == Qt::CaseSensitive ? item->text() : item->text().toLower();
        if (!caption.contains(wanted))
            return;
        if (!first)
            first = item;
        if (passed)
            behind = item;
    });
    if (behind)
        return behind;
    // Round to the start; `after` itself is the only match left when nothing else is found.
    if (!first && after) {
        const QString caption =
            sensitivity == Qt::CaseSensitive ? after->text() : after->text().toLower();
        if (caption.contains(wanted))
            return const_cast<QStandardItem*>(after);
    }
    return first;
}

// Dropping onto a node needs that node, because a null parent would mean the top level to
// moveNode. The two kinds beside a node leave the null check to placeBeside.
bool dropNode(NodeTreeModel& model, QStandardItem* item, const DropTarget& target) {
    switch (target.kind) {
    case DropTarget::Kind::OntoNode:
        return target.node && moveNode(model, item, target.node);
    case DropTarget::Kind::BelowNodes:
        return moveNode(model, item, nullptr);
    case DropTarget::Kind::InFrontOf:
        return moveInFrontOf(model, item, target.node);
    case DropTarget::Kind::Behind:
        return moveBehind(model, item, target.node);
    }
    return false;
}

namespace {

// The rows from the top level down to `item`: comparing them orders nodes depth-first.
QList<int> treePath(const QStandardItem* item) {
    // The second child of the first top-level node has the path 0, 1. Lists compare element by
    // element and a shorter beginning comes first, so a parent, here 0, sorts before its children.
    QList<int> path;
    for (; item; item = item->parent())
        path.prepend(item->row());
    return path;
}

// The node right behind the branch of `item` in depth-first order.
QStandardItem* nextAfterBranch(const QStandardItem* item) {
    // Like next(), but without entering the item's own children, whether they are open or not.
    for (const QStandardItem* up = item; up; up = up->parent()) {
        QStandardItem* holder = container(up);
        if (up->row() + 1 < holder->rowCount())
            return holder->child(up->row() + 1);
    }
    return nullptr;
}

// The topmost node of `moving`, other than `self`, whose branch holds `item`; null when none.
QStandardItem* movingBranchOf(const QStandardItem* item, const QList<QStandardItem*>& moving,
                              const QStandardItem* self) {
    // The climb stops at the first match, which is the only one as long as no node in `moving`
    // lies inside the branch of another.
    for (const QStandardItem* up = item; up; up = up->parent())
        if (up != self && moving.contains(up))
            return const_cast<QStandardItem*>(up);
    return nullptr;
}

// The node shown next to `item` (below it when `down`), passing over the branches of the other
// moving nodes.
QStandardItem* neighbourOutside(const QStandardItem* item, bool down,
                                const QList<QStandardItem*>& moving, const IsExpanded& expanded) {
    // `item` itself is not treated as a moving branch. An open item can therefore get its own
    // first child as the neighbour below, which moveNodesDown checks for.
    QStandardItem* neighbour = down ? nextVisible(item, expanded) : previousVisible(item, expanded);
    while (neighbour) {
        QStandardItem* branch = movingBranchOf(neighbour, moving, item);
        if (!branch)
            break;
        // Downwards the whole branch is jumped over. Upwards it is enough to go on from its top
        // node, since what lies above that is outside the branch.
        neighbour = down ? nextAfterBranch(branch) : previousVisible(branch, expanded);
    }
    return neighbour;
}

} // namespace

// Drops null entries and duplicates. The same node twice gives equal paths, which end up side by
// side after sorting, so comparing with the last entry is enough. The nodes must belong to one
// tree, because paths of different trees do not compare meaningfully.
QList<QStandardItem*> inTreeOrder(const QList<QStandardItem*>& nodes) {
    std::vector<std::pair<QList<int>, QStandardItem*>> keyed;
    keyed.reserve(static_cast<size_t>(nodes.size()));
    for (QStandardItem* node : nodes)
        if (node)
            keyed.emplace_back(treePath(node), node);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QStandardItem*> ordered;
    for (const auto& [path, node] : keyed)
        if (ordered.isEmpty() || ordered.last() != node)
            ordered.append(node);
    return ordered;
}

// The search starts at the parent, so a node does not rule itself out. With A and its child A1
// selected, A alone is left, and A1 moves along inside it.
QList<QStandardItem*> topmostNodes(const QList<QStandardItem*>& nodes) {
    const QList<QStandardItem*> ordered = inTreeOrder(nodes);
    QList<QStandardItem*> topmost;
    for (QStandardItem* node : ordered)
        if (!movingBranchOf(node->parent(), ordered, nullptr))
            topmost.append(node);
    return topmost;
}

// Goes from top to bottom, putting each node in front of the nearest one above that is not moving.
// With C and D chosen in A, B, C, D, the first move gives A, C, B, D and the second A, C, D, B, so
// the chosen nodes keep their order. A node with nothing above it is moved to the top level.
bool moveNodesUp(NodeTreeModel& model, const QList<QStandardItem*>& nodes,
                 const IsExpanded& expanded) {
    const QList<QStandardItem*> moving = topmostNodes(nodes);
    bool moved = false;
    for (QStandardItem* item : moving) {
        if (QStandardItem* above = neighbourOutside(item, false, moving, expanded))
            moved |= moveInFrontOf(model, item, above);
        else
            moved |= moveNode(model, item, nullptr);
    }
    return moved;
}

// A node joins the level of the nearest node below that is not moving, through that node's parent;
// a null parent stands for the top level.
bool moveNodesDown(NodeTreeModel& model, const QList<QStandardItem*>& nodes,
                   const IsExpanded& expanded) {
    const QList<QStandardItem*> moving = topmostNodes(nodes);
    bool moved = false;
    for (QStandardItem* item : moving) {
        QStandardItem* below = neighbourOutside(item, true, moving, expanded);
        // An open node whose next visible node is its own child stays.
        if (!below)
            moved |= moveNode(model, item, nullptr);
        else if (!isInSubtree(below, item))
            moved |= moveNode(model, item, below->parent());
    }
    return moved;
}

// Goes from the last node to the first, because each lands right behind its parent. With A and B
// below P, B goes first and gives P, B; then A gives P, A, B. The other direction would turn them
// round.
bool moveNodesLeft(NodeTreeModel& model, const QList<QStandardItem*>& nodes) {
    const QList<QStandardItem*> moving = topmostNodes(nodes);
    bool moved = false;
    for (auto it = moving.rbegin(); it != moving.rend(); ++it)
        moved |= moveLeft(model, *it);
    return moved;
}

bool moveNodesRight(NodeTreeModel& model, const QList<QStandardItem*>& nodes) {
    const QList<QStandardItem*> moving = topmostNodes(nodes);
    bool moved = false;
    for (QStandardItem* item : moving) {
        // A node whose sibling above is chosen too stays beside it. Without this check, choosing
        // the first two nodes of a level would leave the first in place and push the second under
        // it. With X, A, B and the last two chosen, A moves under X first, so B then has X above
        // it and follows.
        if (item->row() == 0 || moving.contains(container(item)->child(item->row() - 1)))
            continue;
        moved |= moveRight(model, item);
    }
    return moved;
}

bool dropNodes(NodeTreeModel& model, const QList<QStandardItem*>& nodes, const DropTarget& target) {
    const QList<QStandardItem*> moving = topmostNodes(nodes);
    if (moving.isEmpty())
        return false;
    if (moving.size() == 1)
        return dropNode(model, moving.first(), target);
    // Several nodes cannot be dropped relative to a node that travels with them. This is checked
    // before the first move, so a refused drop leaves the tree as it was.
    if (target.kind != DropTarget::Kind::BelowNodes &&
        (!target.node || movingBranchOf(target.node, moving, nullptr)))
        return false;
    // In front of a target T the nodes A and B need no chaining: A, T becomes A, B, T. Behind it,
    // placing both directly after T would give T, B, A, so B goes behind A instead.
    bool moved = false;
    QStandardItem* previous = nullptr;
    for (QStandardItem* item : moving) {
        // Behind the target the first goes, and each next one behind the one before.
        if (target.kind == DropTarget::Kind::Behind && previous)
            moved |= moveBehind(model, item, previous);
        else
            moved |= dropNode(model, item, target);
        previous = item;
    }
    return moved;
}

} // namespace TreeOps

NodeSelection::NodeSelection(QStandardItem* node) : m_current(node) {
    if (node)
        m_nodes.append(node);
}

// A current node that is not among `nodes` is replaced by the first one in tree order. A selection
// with nodes therefore has a current node, and commands need to check just for emptiness.
NodeSelection::NodeSelection(const QList<QStandardItem*>& nodes, QStandardItem* current)
    : m_nodes(TreeOps::inTreeOrder(nodes)), m_current(current) {
    if (m_current && !m_nodes.contains(m_current))
        m_current = nullptr;
    if (!m_current && !m_nodes.isEmpty())
        m_current = m_nodes.first();
}

// Callers mark their texts with QT_TRANSLATE_NOOP so that the translation tools collect them. The
// context there has to be the same as the one used here, or the lookup finds no translation.
QString TreeCommands::stepText(const char* text) {
    return QCoreApplication::translate("TreeCommands", text);
}

TreeCommands::TreeCommands(DocumentSession& session, Hooks hooks)
    : m_session(session), m_hooks(std::move(hooks)) {}

void TreeCommands::finishChange() {
    m_session.setModified(true);
    Q_EMIT m_session.focusEditorRequested();
}

void TreeCommands::writeShownPage(const QStandardItem* node) {
    // The page belongs to the node it shows, which need not be the one a command names: of
    // several selected nodes, a drag may start on another.
    int id = m_session.currentNodeId();
    // Without a shown node, or with one that has left the tree, the page is filed under the node
    // the command names.
    if (id == DocumentSession::kNoCurrentNode || !m_session.tree().findById(id)) {
        if (!node)
            return;
        id = NodeTreeModel::nodeId(node);
    }
    if (QDir().mkpath(m_session.workDir()))
        RtfFile::save(m_session.nodeFilePath(id, QStringLiteral(".rtf")), m_session.textPage());
}

// Asks again until the name fits or the person cancels, offering the rejected name for shortening.
// Cancelling gives no value. An empty name is returned like another one, so callers that need a
// name check for it.
std::optional<QString> TreeCommands::askName(const QString& initial) {
    QString offered = initial;
    for (;;) {
        const std::optional<QString> name =
            m_session.prompter().inputText(inputTitle(), namePrompt(), offered);
        // The tree file keeps 255 bytes of a name: a longer one would be cut without a word.
        if (!name || TreeFile::captionFits(*name))
            return name;
        m_session.prompter().warning(nameTooLongMessage());
        offered = *name;
    }
}

QStandardItem* TreeCommands::addNode(QStandardItem* selected) {
    const std::optional<QString> name = askName(QString());
    QStandardItem* added = nullptr;
    if (name && !name->isEmpty()) {
        if (selected)
            writeShownPage(selected);
        // The new node's id does not exist yet and need not be named: commit finds it by comparing
        // the ids before and after.
        StructureChange change(m_session, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Add Node")));
        added = Workspace::AddNewNode(m_session, selected, *name);
        change.commit();
        // The new node is seen: its parent opens (the selection stays).
        if (selected && m_hooks.expandNode)
            m_hooks.expandNode(selected);
    }
    finishChange();
    return added;
}

// Must run before the row is removed, since it looks around the item in the tree. Null means that
// the item is the only top-level node.
QStandardItem* TreeCommands::selectionAfterDelete(const QStandardItem* item) {
    if (QStandardItem* above = TreeOps::previousInTreeOrder(item))
        return above;
    // The first node of the tree: the next top-level node becomes the first.
    QStandardItem* root = item->model()->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        if (root->child(row) != item)
            return root->child(row);
    return nullptr;
}

// `topmost` has to be in tree order, because the search starts above its first entry. When that
// entry is the first node of the tree, the first top-level node that stays is taken.
QStandardItem* TreeCommands::selectionAfterDelete(const QList<QStandardItem*>& topmost) {
    if (topmost.isEmpty())
        return nullptr;
    // Nothing above the first branch in depth-first order lies in a deleted branch.
    if (QStandardItem* above = TreeOps::previousInTreeOrder(topmost.first()))
        return above;
    QStandardItem* root = topmost.first()->model()->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        if (!topmost.contains(root->child(row)))
            return root->child(row);
    return nullptr;
}

// For topmost and nodeCount, 1 and 1 give the plain question, 1 and 2 mention the node below, and
// 1 and 5 mention 4 nodes below. 3 and 3 ask about 3 nodes, 3 and 8 about 3 branches with 8 nodes
// in all.
QString TreeCommands::deleteQuestion(qsizetype topmost, qsizetype nodeCount) {
    if (topmost <= 1 && nodeCount <= 1)
        return deleteQuestion();
    // One branch: the question of one node, and what goes with it.
    if (topmost <= 1 && nodeCount == 2)
        return deleteQuestion() + u' ' +
               QCoreApplication::translate("TreeCommands", "The node below it goes too.");
    if (topmost <= 1)
        return deleteQuestion() + u' ' +
               QCoreApplication::translate("TreeCommands", "The %1 nodes below it go too.")
                   .arg(nodeCount - 1);
    if (nodeCount == topmost)
        return QCoreApplication::translate("TreeCommands",
                                           "Are you sure you wish to delete these %1 nodes?")
            .arg(topmost);
    return QCoreApplication::translate(
               "TreeCommands",
               "Are you sure you wish to delete these %1 branches (%2 nodes in all)?")
        .arg(topmost)
        .arg(nodeCount);
}

// The order matters: collect the ids, ask, capture, pick the node to show next, clear the
// selection, remove the rows, show the chosen node and commit. An empty selection or a refusal
// returns false before anything has changed.
bool TreeCommands::deleteNode(const NodeSelection& selection) {
    const QList<QStandardItem*> topmost = selection.topmost();
    if (topmost.isEmpty())
        return false;
    // The branches come back whole on Undo: their pages are captured as they are shown now.
    QSet<int> branches;
    // A branch is one unbroken run in depth-first order, so the walk ends at the first node
    // outside it.
    for (QStandardItem* top : topmost)
        for (const QStandardItem* node = top; node && TreeOps::isInSubtree(node, top);
             node = TreeOps::nextInTreeOrder(node))
            branches.insert(NodeTreeModel::nodeId(node));
    if (!m_session.prompter().confirm(deleteQuestion(topmost.size(), branches.size())))
        return false;
    StructureChange change(m_session,
                           topmost.size() == 1
                               ? stepText(QT_TRANSLATE_NOOP("TreeCommands", "Delete Node"))
                               : stepText(QT_TRANSLATE_NOOP("TreeCommands", "Delete Nodes")),
                           branches);
    m_session.host().setBusy(true);
    // Emptied after `change` has stored and captured the page; clearing it earlier would put an
    // empty page into the undo step.
    m_session.textPage().clear();
    m_session.host().setBusy(false);
    // Chosen while the rows are still there, and from nodes that stay, so the pointer remains
    // valid after the removal.
    QStandardItem* remembered = selectionAfterDelete(topmost);
    releaseSelection();
    // removeRow deletes the item with its children. The row is read for each node anew, as
    // removing a sibling above shifts it.
    for (QStandardItem* top : topmost)
        TreeOps::container(top)->removeRow(top->row());
    if (m_hooks.selectNode)
        m_hooks.selectNode(remembered);
    // With the last node gone, the pages belong to no node.
    if (!remembered)
        m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
    m_session.setModified(true);
    if (m_hooks.switchNode)
        m_hooks.switchNode();
    // Committed after the switch, so the step records the node shown now as the one to show after
    // Redo.
    change.commit();
    Q_EMIT m_session.focusEditorRequested();
    return true;
}

// A cancelled question or an unchanged name returns before a step is begun.
bool TreeCommands::renameNode(QStandardItem* selected) {
    if (!selected)
        return false;
    const std::optional<QString> name = askName(selected->text());
    if (!name || *name == selected->text())
        return false;
    StructureChange change(m_session, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Rename Node")));
    selected->setText(*name);
    change.commit();
    // The window caption names the node shown.
    if (NodeTreeModel::nodeId(selected) == m_session.currentNodeId())
        Q_EMIT m_session.captionChanged(NodePages::nodeCaption(m_session.documentPath(), *name));
    finishChange();
    return true;
}

void TreeCommands::sortNode(QStandardItem* selected) {
    if (!selected)
        return;
    StructureChange change(m_session, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Sort Node")));
    TreeOps::sortChildren(m_session.tree(), selected);
    // Children already in order leave the tree as before; commit then records nothing and the
    // document is not marked modified.
    if (change.commit())
        m_session.setModified(true);
}

// The chooser starts from the current node's icon, and the answer goes to all selected nodes,
// including those inside a selected branch.
bool TreeCommands::changeIcon(const NodeSelection& selection) {
    if (selection.isEmpty() || !m_hooks.chooseIcon)
        return false;
    const std::optional<int> icon =
        m_hooks.chooseIcon(NodeTreeModel::iconIndex(selection.current()));
    if (!icon)
        return false;
    StructureChange change(m_session, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Change Icon")));
    for (QStandardItem* node : selection.nodes())
        NodeTreeModel::setIconIndex(node, *icon);
    change.commit();
    finishChange();
    return true;
}

void TreeCommands::releaseSelection() {
    // A view would otherwise select a neighbour of the row taken out, and show its pages.
    if (m_hooks.selectNode)
        m_hooks.selectNode(nullptr);
}

// Falls back to the current node alone when one node is selected or the view offers no hook for
// several. An empty selection passes null and so clears the view's selection.
void TreeCommands::restoreSelection(const NodeSelection& selection) {
    if (selection.size() > 1 && m_hooks.selectNodes)
        m_hooks.selectNodes(selection.nodes(), selection.current());
    else if (m_hooks.selectNode)
        m_hooks.selectNode(selection.current());
}

// Opens the new parents so that the moved nodes can be seen, one call per parent even if several
// nodes landed there. For a node at the top level the hook receives null.
void TreeCommands::afterMove(const NodeSelection& selection) {
    if (m_hooks.expandNode) {
        QList<QStandardItem*> opened;
        for (QStandardItem* moved : selection.topmost()) {
            if (opened.contains(moved->parent()))
                continue;
            opened.append(moved->parent());
            m_hooks.expandNode(moved->parent());
        }
    }
    restoreSelection(selection);
}

// Frame for the four move commands. The selection is cleared before `move` takes rows out and is
// set again afterwards, whether or not something moved. The result says whether `move` reported a
// move, while the modified mark depends on commit having found a difference.
bool TreeCommands::moveSelection(const NodeSelection& selection, const QString& text,
                                 const std::function<bool(const QList<QStandardItem*>&)>& move) {
    if (selection.isEmpty())
        return false;
    StructureChange change(m_session, text);
    releaseSelection();
    const bool moved = move(selection.nodes());
    if (moved)
        afterMove(selection);
    else
        restoreSelection(selection);
    if (change.commit())
        m_session.setModified(true);
    return moved;
}

// `expanded` decides which node is the one above: the children of a closed node are passed over,
// as in the tree pane.
void TreeCommands::moveUp(const NodeSelection& selection, const TreeOps::IsExpanded& expanded) {
    if (selection.isEmpty())
        return;
    moveSelection(selection, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Up")),
                  [&](const QList<QStandardItem*>& nodes) {
                      return TreeOps::moveNodesUp(m_session.tree(), nodes, expanded);
                  });
    m_session.setModified(true);
}

void TreeCommands::moveDown(const NodeSelection& selection, const TreeOps::IsExpanded& expanded) {
    if (selection.isEmpty())
        return;
    moveSelection(selection, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Down")),
                  [&](const QList<QStandardItem*>& nodes) {
                      return TreeOps::moveNodesDown(m_session.tree(), nodes, expanded);
                  });
    m_session.setModified(true);
}

bool TreeCommands::moveLeft(const NodeSelection& selection) {
    return moveSelection(selection, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Left")),
                         [this](const QList<QStandardItem*>& nodes) {
                             return TreeOps::moveNodesLeft(m_session.tree(), nodes);
                         });
}

bool TreeCommands::moveRight(const NodeSelection& selection) {
    return moveSelection(selection, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Right")),
                         [this](const QList<QStandardItem*>& nodes) {
                             return TreeOps::moveNodesRight(m_session.tree(), nodes);
                         });
}

// Proposes a caption from at most five words, so "one two three four five six" gives "one two
// three four five". If that is still too long for the tree file, characters are cut from the end
// until it fits. Blank text gives an empty name.
QString TreeCommands::firstWords(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // The first line with words: a split at the end of a paragraph offers the next one's.
    QString line;
    for (const QString& candidate :
         QString(text).replace(u'\n', QChar::ParagraphSeparator).split(QChar::ParagraphSeparator)) {
        if (!candidate.trimmed().isEmpty()) {
            line = candidate;
            break;
        }
    }
    QStringList words = line.simplified().split(space, Qt::SkipEmptyParts);
    if (words.size() > 5)
        words = words.mid(0, 5);
    QString name = words.join(u' ');
    while (!name.isEmpty() && !TreeFile::captionFits(name))
        name.chop(1);
    return name;
}

// Works on the shown page alone, so `selected` must be the node shown. Two cursors mark the text:
// `tail` what the new page receives and `cut` what leaves this one. They differ by at most the
// paragraph break at the caret.
QStandardItem* TreeCommands::splitNode(QStandardItem* selected, int caret) {
    if (!selected || NodeTreeModel::nodeId(selected) != m_session.currentNodeId())
        return nullptr;
    QTextDocument& page = m_session.textPage();
    // characterCount includes the final paragraph end, so the last valid position is one less:
    // "ab" counts 3 and allows 0 to 2.
    const int at = std::clamp(caret, 0, page.characterCount() - 1);
    // The paragraph break at a split between paragraphs goes with neither page: the new page
    // does not begin, and this one does not end, with an empty paragraph.
    QTextCursor tail(&page);
    // With the paragraphs "one" and "two", a caret at 3, behind "one", moves `tail` to 4, while
    // `cut` stays at 3 and takes the break along. A caret at 4, before "two", leaves `tail` there
    // and moves `cut` back to 3. Both give the pages "one" and "two".
    tail.setPosition(at);
    if (tail.atBlockEnd() && !tail.atEnd())
        tail.setPosition(at + 1);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCursor cut(&page);
    cut.setPosition(at);
    if (cut.atBlockStart() && !cut.atStart())
        cut.setPosition(at - 1);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // Asked before the page is altered, so cancelling or an empty name leaves everything as it
    // was.
    const std::optional<QString> name = askName(firstWords(tail.selection().toPlainText()));
    if (!name || name->isEmpty())
        return nullptr;
    const int id = NodeTreeModel::nodeId(selected);
    // The node is named because its page loses text, and captured before the cut so that Undo gets
    // the whole page back.
    StructureChange change(m_session, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Split Node")),
                           {id});
    // The new node's page: the text behind the caret with its formats and its pictures.
    QTextDocument moved;
    moved.setDefaultFont(page.defaultFont());
    QTextCursor(&moved).insertFragment(tail.selection());
    // The fragment carries the picture formats, which refer to their images by name. The images
    // are resources of the old document and have to be added to the new one under the same names.
    RtfPictures::forEachPicture(
        moved, 0, moved.characterCount(), [&](int, int, const QTextImageFormat& format) {
            moved.addResource(QTextDocument::ImageResource, QUrl(format.name()),
                              RtfPictures::imageResource(page, format.name()));
        });
    // Must come after the fragment has been copied, since this removes the text that `tail`
    // selects.
    cut.removeSelectedText();
    QStandardItem* added = Workspace::AddNewNode(m_session, selected->parent(), *name);
    TreeOps::moveBehind(m_session.tree(), added, selected);
    QDir().mkpath(m_session.workDir());
    // Written before commit, which captures the files of added nodes from the workspace; otherwise
    // Redo would bring the node back without its text.
    RtfFile::save(m_session.nodeFilePath(NodeTreeModel::nodeId(added), QStringLiteral(".rtf")),
                  moved);
    change.commit();
    m_session.setModified(true);
    if (m_hooks.selectNode)
        m_hooks.selectNode(added);
    if (m_hooks.switchNode)
        m_hooks.switchNode();
    Q_EMIT m_session.focusEditorRequested();
    return added;
}

// Joins the shown node with the next sibling on its level, not with its first child. child() gives
// null past the last row, which ends in the message below.
bool TreeCommands::mergeWithNext(QStandardItem* selected) {
    if (!selected || NodeTreeModel::nodeId(selected) != m_session.currentNodeId())
        return false;
    QStandardItem* holder = TreeOps::container(selected);
    QStandardItem* next = holder->child(selected->row() + 1);
    if (!next) {
        m_session.prompter().information(noNextNodeMessage());
        return false;
    }
    const int id = NodeTreeModel::nodeId(selected);
    const int nextId = NodeTreeModel::nodeId(next);
    // The text is carried over, but the other node's matrix and picture are not, so their loss has
    // to be confirmed.
    const bool ownPages =
        QFileInfo::exists(m_session.nodeFilePath(nextId, QStringLiteral(".matrix"))) ||
        QFileInfo::exists(m_session.nodeFilePath(nextId, QStringLiteral(".jpg")));
    if (ownPages && !m_session.prompter().confirm(mergeLosesPagesQuestion()))
        return false;
    // Both nodes are named: the first has its page rewritten, the second disappears. Their files
    // are captured before either happens.
    StructureChange change(
        m_session, stepText(QT_TRANSLATE_NOOP("TreeCommands", "Merge With Next")), {id, nextId});
    QTextDocument appended;
    QTextDocument& page = m_session.textPage();
    appended.setDefaultFont(page.defaultFont());
    const QString nextPage = m_session.nodeFilePath(nextId, QStringLiteral(".rtf"));
    if (QFileInfo::exists(nextPage))
        RtfFile::load(nextPage, appended);
    RtfPictures::givePicturesTo(appended, page, QStringLiteral("varnel-merged"));
    QTextCursor end(&page);
    end.movePosition(QTextCursor::End);
    // The edit block makes the new paragraph and the inserted text one step of the page's own
    // history.
    end.beginEditBlock();
    // A break is needed just between two pages with content; otherwise an empty paragraph would be
    // left over.
    if (!page.isEmpty() && !appended.isEmpty())
        end.insertBlock();
    end.insertFragment(QTextDocumentFragment(&appended));
    end.endEditBlock();
    releaseSelection();
    // Each move shifts the remaining children up, so the next one is at row 0 again. The node has
    // to be empty before removeRow below, which would delete its children with it.
    while (next->rowCount() > 0)
        TreeOps::moveNode(m_session.tree(), next->child(0), selected);
    holder->removeRow(next->row());
    if (m_hooks.selectNode)
        m_hooks.selectNode(selected);
    change.commit();
    m_session.setModified(true);
    Q_EMIT m_session.focusEditorRequested();
    return true;
}

// A refused drop puts the selection back and returns without commit, so no step is recorded. The
// step's name depends on the topmost nodes: a branch dragged with its children selected counts as
// one node.
bool TreeCommands::dropSelected(const NodeSelection& selection, const TreeOps::DropTarget& target) {
    if (selection.isEmpty())
        return false;
    writeShownPage(selection.current());
    StructureChange change(m_session,
                           selection.topmost().size() == 1
                               ? stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Node"))
                               : stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Nodes")));
    releaseSelection();
    if (!TreeOps::dropNodes(m_session.tree(), selection.nodes(), target)) {
        restoreSelection(selection);
        return false;
    }
    afterMove(selection);
    change.commit();
    m_session.setModified(true);
    return true;
}

// Without a match the person is told and the selection stays as it is. A match is selected first
// and then switched to, which shows its pages. Passing the last match as `after` continues the
// search.
QStandardItem* TreeCommands::findNode(const QString& text, Qt::CaseSensitivity sensitivity,
                                      const QStandardItem* after) {
    QStandardItem* found = TreeOps::findNodeByCaption(m_session.tree(), text, sensitivity, after);
    if (!found)
        m_session.prompter().information(notFoundMessage(text));
    if (found) {
        if (m_hooks.selectNode)
            m_hooks.selectNode(found);
        if (m_hooks.switchNode)
            m_hooks.switchNode();
    }
    return found;
}
