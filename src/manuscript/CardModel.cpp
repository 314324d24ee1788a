/*
 * Shows the children of one tree node as a list of cards by passing the tree's row signals on as
 * its own, so no second list has to be kept in step. m_board holds the id of the wanted node and
 * m_boardItem its item in the tree; the item is let go before the tree removes or moves it and is
 * then looked up again by id. Properties read from files are cached by node id in m_fields. Edits
 * are made in the tree or the property files under a StructureChange that is committed only once
 * all of them have succeeded.
 */
#include "CardModel.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"
#include "document/TreeCommands.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "platform/Errors.h"

#include <QMimeData>
#include <QTimer>

namespace {

// The hues of the statuses, from the first (red) to the last (green).
constexpr int kFirstHue = 0;
constexpr int kLastHue = 120;
constexpr int kSaturation = 170;
constexpr int kValue = 230;

} // namespace

CardModel::CardModel(DocumentSession& session, QObject* parent)
    : QAbstractListModel(parent), m_session(session), m_board(DocumentSession::kNoCurrentNode) {
    NodeTreeModel& tree = session.tree();
    // Children of the board's node come and go as rows; a change above the board (its branch
    // removed or moved, the tree rebuilt) finds the board's node again once events are let
    // through, so rebuilding a tree of many nodes looks for it once.
    connect(&tree, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // The tree's signals before and after an insertion pair up the begin and end calls
                // here, so isBoard() has to answer the same in both handlers.
                if (isBoard(parent))
                    beginInsertRows({}, first, last);
            });
    connect(&tree, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int, int) {
                if (isBoard(parent))
                    endInsertRows();
                else if (!m_boardItem)
                    scheduleFind();
            });
    connect(&tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, &tree](const QModelIndex& parent, int first, int last) {
                if (isBoard(parent)) {
                    beginRemoveRows({}, first, last);
                    return;
                }
                if (!m_boardItem)
                    return;
                const QStandardItem* holder =
                    parent.isValid() ? tree.itemFromIndex(parent) : tree.invisibleRootItem();
                // The board's node goes away if it lies in any of the removed subtrees, not just
                // when it is itself a removed row. Its pointer has to be dropped now, while the
                // items still exist to be compared.
                for (int row = first; row <= last; ++row)
                    if (TreeOps::isInSubtree(m_boardItem, holder->child(row))) {
                        forgetBoardItem();
                        return;
                    }
            });
    connect(&tree, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent, int, int) {
                if (isBoard(parent))
                    endRemoveRows();
            });
    connect(&tree, &QAbstractItemModel::rowsAboutToBeMoved, this, &CardModel::forgetBoardItem);
    connect(&tree, &QAbstractItemModel::rowsMoved, this, &CardModel::scheduleFind);
    connect(&tree, &QAbstractItemModel::modelAboutToBeReset, this, &CardModel::forgetBoardItem);
    connect(&tree, &QAbstractItemModel::modelReset, this, &CardModel::scheduleFind);
    // A sort rearranges the children: the cards follow at once.
    connect(&tree, &QAbstractItemModel::layoutChanged, this, [this] {
        // Without a board there are no rows, so a sort of the tree changes nothing here.
        if (!m_boardItem)
            return;
        beginResetModel();
        endResetModel();
    });
    connect(&tree, &QAbstractItemModel::dataChanged, this,
            [this, &tree](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // The board's own node is among the changed ones when it has the same parent as
                // the range and its row falls inside it.
                if (m_boardItem && topLeft.parent() == tree.indexFromItem(m_boardItem).parent() &&
                    topLeft.row() <= m_boardItem->row() && m_boardItem->row() <= bottomRight.row())
                    Q_EMIT boardRenamed();
                if (!isBoard(topLeft.parent()))
                    return;
                // A new node gets its id after it joined the tree.
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    m_fields.remove(NodeTreeModel::nodeId(m_boardItem->child(row)));
                Q_EMIT dataChanged(index(topLeft.row()), index(bottomRight.row()));
            });
}

// False while the board's node is missing, and false for the invalid index, which stands for the
// tree's invisible root.
bool CardModel::isBoard(const QModelIndex& treeParent) const {
    return m_boardItem && treeParent.isValid() &&
           m_session.tree().itemFromIndex(treeParent) == m_boardItem;
}

void CardModel::setBoard(int nodeId) {
    beginResetModel();
    m_board = nodeId;
    m_boardItem = nullptr;
    // Makes a timer already started by scheduleFind() do nothing when it fires, as the lookup is
    // done right here.
    m_findPending = false;
    m_fields.clear();
    m_statuses.reset();
    if (nodeId != DocumentSession::kNoCurrentNode) {
        // An id that is not in the tree leaves the item null but m_board set, so a later insertion
        // or reset can still bring the board up.
        m_boardItem = m_session.tree().findById(nodeId);
        m_boardIncluded = m_boardItem && ManuscriptFieldFiles::isIncluded(m_session, m_boardItem);
    }
    endResetModel();
}

// Empties the board while keeping its id. The pointer is cleared inside the reset, so views that
// ask afterwards get a row count of 0 instead of reaching into an item about to go.
void CardModel::forgetBoardItem() {
    if (!m_boardItem)
        return;
    beginResetModel();
    m_boardItem = nullptr;
    endResetModel();
    scheduleFind();
}

void CardModel::scheduleFind() {
    if (m_findPending || m_board == DocumentSession::kNoCurrentNode)
        return;
    m_findPending = true;
    // The flag is tested again because refreshNow() or setBoard() may have dealt with the lookup
    // first. Passing this as the context cancels the call if the model is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        if (m_findPending)
            findBoard();
    });
}

void CardModel::findBoard() {
    m_findPending = false;
    if (m_boardItem || m_board == DocumentSession::kNoCurrentNode)
        return;
    QStandardItem* found = m_session.tree().findById(m_board);
    // The id is kept, so the next insertion or reset tries again.
    if (!found)
        return;
    beginResetModel();
    m_boardItem = found;
    // The node may have come back under other parents or with other properties, so nothing
    // remembered from before is reused.
    m_boardIncluded = ManuscriptFieldFiles::isIncluded(m_session, found);
    m_fields.clear();
    endResetModel();
}

void CardModel::refreshNow() {
    if (m_findPending)
        findBoard();
}

void CardModel::reloadFields() {
    m_fields.clear();
    m_statuses.reset();
    if (m_boardItem)
        m_boardIncluded = ManuscriptFieldFiles::isIncluded(m_session, m_boardItem);
    // An empty board has no last row to name in the signal.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

// A linear walk over the children. Without a board rowCount() is 0, so m_boardItem is not touched
// while null; nodeAt() relies on the same.
int CardModel::rowOf(int nodeId) const {
    for (int row = 0; row < rowCount(); ++row)
        if (NodeTreeModel::nodeId(m_boardItem->child(row)) == nodeId)
            return row;
    return -1;
}

QStandardItem* CardModel::nodeAt(int row) const {
    return row >= 0 && row < rowCount() ? m_boardItem->child(row) : nullptr;
}

// Reads the property file on the first request for a node and answers from the cache after that.
// The reference points into the hash, so it must not be held across another insertion, a removal
// or a clear.
const ManuscriptFields& CardModel::fieldsOf(int nodeId) const {
    auto found = m_fields.find(nodeId);
    if (found == m_fields.end())
        found = m_fields.insert(nodeId, ManuscriptFieldFiles::readNode(m_session, nodeId));
    return found.value();
}

CardModel::Card CardModel::cardAt(int row) const {
    const QStandardItem* node = nodeAt(row);
    if (!node)
        return {};
    const ManuscriptFields& fields = fieldsOf(NodeTreeModel::nodeId(node));
    return {NodeTreeModel::caption(node), fields.status, fields.synopsis};
}

const QStringList& CardModel::statuses() const {
    if (!m_statuses)
        m_statuses = ManuscriptFieldFiles::documentStatuses(m_session);
    return *m_statuses;
}

// Spreads the hues evenly by position in the list: three statuses get 0, 60 and 120, four get 0,
// 40, 80 and 120.
QColor CardModel::statusColor(const QStringList& statuses, const QString& status) {
    if (status.isEmpty())
        return {};
    const qsizetype at = statuses.indexOf(status);
    if (at < 0)
        return QColor(Qt::gray);
    const qsizetype last = statuses.size() - 1;
    // A single status would divide by zero, so it takes the last hue directly.
    const int hue = last == 0 ? kLastHue : int(kFirstHue + (kLastHue - kFirstHue) * at / last);
    return QColor::fromHsv(hue, kSaturation, kValue);
}

// A list has rows only under the invalid parent; a card has no children of its own.
int CardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_boardItem ? 0 : m_boardItem->rowCount();
}

QVariant CardModel::data(const QModelIndex& index, int role) const {
    const QStandardItem* node = index.isValid() ? nodeAt(index.row()) : nullptr;
    if (!node)
        return {};
    const int id = NodeTreeModel::nodeId(node);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return NodeTreeModel::caption(node);
    case Qt::ToolTipRole: {
        const QString& synopsis = fieldsOf(id).synopsis;
        return synopsis.isEmpty() ? NodeTreeModel::caption(node) : synopsis;
    }
    case NodeIdRole:
        return id;
    case SynopsisRole:
        return fieldsOf(id).synopsis;
    case StatusRole:
        return fieldsOf(id).status;
    case StatusColorRole:
        return statusColor(statuses(), fieldsOf(id).status);
    case IncludedRole:
        // m_boardIncluded answers for the board's node and those above it, so only the card's own
        // mark needs to be read here.
        return m_boardIncluded && fieldsOf(id).include;
    default:
        return {};
    }
}

Qt::ItemFlags CardModel::flags(const QModelIndex& index) const {
    // Only the invalid index takes drops, so views offer the space between cards as a target and
    // not the cards themselves.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

bool CardModel::checkTitle(const QString& title, QString* error) {
    if (title.trimmed().isEmpty())
        return Errors::fail(error, tr("A card needs a title."));
    if (!TreeFile::captionFits(title))
        return Errors::fail(error, TreeCommands::nameTooLongMessage());
    return true;
}

bool CardModel::moveCard(int from, int to) {
    // Rows are only meaningful against the present tree, so a lookup still waiting is done before
    // they are checked.
    refreshNow();
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return false;
    QStandardItem* card = m_boardItem->child(from);
    QStandardItem* target = m_boardItem->child(to);
    StructureChange change(m_session,
                           TreeCommands::stepText(QT_TRANSLATE_NOOP("TreeCommands", "Move Node")));
    NodeTreeModel& tree = m_session.tree();
    // The side of the target depends on the direction. In A B C D, moving row 1 to row 3 puts B
    // behind D, giving A C D B; moving row 3 to row 1 puts D in front of B, giving A D B C.
    if (!(to < from ? TreeOps::moveInFrontOf(tree, card, target)
                    : TreeOps::moveBehind(tree, card, target)))
        return false;
    change.commit();
    m_session.setModified(true);
    return true;
}

int CardModel::addCard(int position, const Card& card, QString* error) {
    refreshNow();
    if (!m_boardItem) {
        Errors::fail(error, tr("The board's node is no longer in the tree."));
        return -1;
    }
    if (!checkTitle(card.title, error))
        return -1;
    StructureChange change(m_session,
                           TreeCommands::stepText(QT_TRANSLATE_NOOP("TreeCommands", "Add Node")));
    NodeTreeModel& tree = m_session.tree();
    QStandardItem* node = Workspace::AddNewNode(m_session, m_boardItem, card.title.trimmed());
    // With three cards the new node starts at row 3: position 1 moves it there, while 3, a larger
    // number or a negative one leaves it last.
    if (position >= 0 && position < node->row())
        TreeOps::moveNode(tree, node, m_boardItem, position);
    ManuscriptFields fields;
    fields.status = card.status;
    fields.synopsis = card.synopsis;
    const int id = NodeTreeModel::nodeId(node);
    // The property file is written under the node's id, so the node has to exist first and is
    // taken out again if the write fails.
    if (!ManuscriptFieldFiles::writeNode(m_session, id, fields, error)) {
        m_boardItem->removeRow(node->row()); // nothing recorded: the change is not committed
        return -1;
    }
    m_fields.insert(id, fields);
    change.commit();
    m_session.setModified(true);
    return node->row();
}

bool CardModel::editCard(int row, const Card& card, QString* error) {
    QStandardItem* node = nodeAt(row);
    if (!node)
        return Errors::fail(error, tr("There is no such card."));
    if (!checkTitle(card.title, error))
        return false;
    const Card before = cardAt(row);
    const QString title = card.title.trimmed();
    // The trimmed title is compared, so adding spaces around it counts as no change and records no
    // step.
    if (before == Card{title, card.status, card.synopsis})
        return true;
    const int id = NodeTreeModel::nodeId(node);
    StructureChange change(m_session, tr("Edit Card"), {id});
    // A copy of the present fields, so those a card does not show, such as include, survive the
    // write.
    ManuscriptFields fields = fieldsOf(id);
    fields.status = card.status;
    fields.synopsis = card.synopsis;
    // A plain rename leaves the property file alone. The file is written before the title is set,
    // so a failed write leaves the title as it was.
    if (fields != fieldsOf(id)) {
        if (!ManuscriptFieldFiles::writeNode(m_session, id, fields, error))
            return false;
        m_fields.insert(id, fields);
    }
    if (title != before.title) {
        node->setText(title);
        // The window's caption names the node shown.
        if (id == m_session.currentNodeId())
            Q_EMIT m_session.captionChanged(
                NodePages::nodeCaption(m_session.documentPath(), title));
    }
    change.commit();
    m_session.setModified(true);
    // Status and synopsis are not held in the tree's item, so a change to them alone raises no
    // signal there and has to be announced here.
    Q_EMIT dataChanged(index(row), index(row));
    return true;
}

QStringList CardModel::mimeTypes() const {
    return {kCardMimeType};
}

// Only the first index is carried, and the caller takes ownership of the returned object.
QMimeData* CardModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || !nodeAt(indexes.first().row()))
        return nullptr;
    auto* data = new QMimeData;
    data->setData(kCardMimeType,
                  QByteArray::number(NodeTreeModel::nodeId(nodeAt(indexes.first().row()))));
    return data;
}

// The drag holds an id and not a row, so the card is still found if rows shift during the drag; a
// node that is not on this board gives -1.
int CardModel::draggedRow(const QMimeData* data) const {
    if (!data || !data->hasFormat(kCardMimeType))
        return -1;
    bool ok = false;
    const int id = data->data(kCardMimeType).toInt(&ok);
    return ok ? rowOf(id) : -1;
}

bool CardModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                             const QModelIndex& parent) {
    if (action != Qt::MoveAction)
        return false;
    const int from = draggedRow(data);
    if (from < 0)
        return false;
    // Dropped on a card: in front of it; between cards: in front of the card behind.
    const int before = parent.isValid() ? parent.row() : (row < 0 ? rowCount() : row);
    // Taking the card out shifts the rows behind it up by one. Card 1 dropped in front of card 4
    // must become row 3, while card 3 dropped in front of card 1 becomes row 1.
    moveCard(from, before > from ? before - 1 : before);
    return false; // the move is done; nothing for the view to remove
}
