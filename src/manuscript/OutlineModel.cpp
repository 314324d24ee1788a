/*
 * Flattens one branch of the node tree into table rows and turns edits and moves of those rows
 * into steps of the structure history. rebuild() fills m_rows, whose raw item pointers hold only
 * while the nodes exist, so the tree's signals empty the rows first and a zero-delay timer fills
 * them again. Fields, inclusion, word counts and targets are read by data() when asked for and
 * kept in caches that rebuild() drops. Changes go the other way: setData() ends in setFields() or
 * renameRow(), while drops and key moves meet in moveNode().
 */
#include "OutlineModel.h"

#include "PageTextIndex.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/NodeTreeModel.h"
#include "document/StructureHistory.h"
#include "document/TreeCommands.h"

#include <QColor>
#include <QCoreApplication>
#include <QMimeData>
#include <QSet>
#include <QTimer>

#include <functional>

namespace {

// The synopsis as one line of a cell.
QString firstLine(const QString& text) {
    // "Storm\nThe ship sinks" becomes "Storm …", where the mark tells that more text follows; a
    // text without a line break comes back unchanged.
    const qsizetype end = text.indexOf(u'\n');
    return end < 0 ? text : QString(text.left(end) + QStringLiteral(" …"));
}

} // namespace

OutlineModel::OutlineModel(DocumentSession& session, PageTextIndex& index, QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_index(index),
      m_branch(DocumentSession::kNoCurrentNode) {
    NodeTreeModel& tree = session.tree();
    // Before nodes go or move, no row may point at them; the rows come back once events are let
    // through, so a change of many nodes rebuilds them once.
    connect(&tree, &QAbstractItemModel::rowsAboutToBeRemoved, this, &OutlineModel::invalidate);
    connect(&tree, &QAbstractItemModel::rowsAboutToBeMoved, this, &OutlineModel::invalidate);
    connect(&tree, &QAbstractItemModel::modelAboutToBeReset, this, &OutlineModel::invalidate);
    connect(&tree, &QAbstractItemModel::layoutAboutToBeChanged, this, &OutlineModel::invalidate);
    // Inserted nodes leave the pointers in m_rows valid, so after a change the rows are only
    // marked for rebuilding and the old ones may stay until then.
    connect(&tree, &QAbstractItemModel::rowsInserted, this, &OutlineModel::scheduleRebuild);
    connect(&tree, &QAbstractItemModel::rowsMoved, this, &OutlineModel::scheduleRebuild);
    connect(&tree, &QAbstractItemModel::modelReset, this, &OutlineModel::scheduleRebuild);
    connect(&tree, &QAbstractItemModel::layoutChanged, this, &OutlineModel::scheduleRebuild);
    connect(&tree, &QAbstractItemModel::dataChanged, this, &OutlineModel::titlesChanged);
    connect(&index, &PageTextIndex::pageInvalidated, this, &OutlineModel::pageChanged);
}

// Only the cached count is dropped here; the signal makes the view ask data() again, and that
// counts the page anew through m_index.
void OutlineModel::pageChanged(int nodeId) {
    if (!m_words.remove(nodeId))
        return; // never counted: counted when shown
    // invalidate() empties the rows but keeps m_words, so a counted node may have no row at this
    // moment.
    const int row = rowOf(nodeId);
    if (row >= 0)
        Q_EMIT dataChanged(index(row, Words), index(row, Words));
}

// Rebuilds at once instead of through the timer, so the caller can use row numbers right after the
// call. If the tree finds no node for the id, the table is empty.
void OutlineModel::setBranch(int nodeId) {
    m_branch = nodeId;
    rebuild();
}

// Searches row by row, since m_rowOfItem is keyed by item and not by id.
int OutlineModel::rowOf(int nodeId) const {
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).id == nodeId)
            return static_cast<int>(row);
    return -1;
}

// The item belongs to the tree. A row out of range gives null, so the -1 of rowOf() may be passed
// straight in.
QStandardItem* OutlineModel::nodeAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).item : nullptr;
}

// The rows stay, as the tree itself has not changed. m_included must go together with m_fields
// because it is worked out from them; the signal over all cells then makes views ask again, which
// refills the caches.
void OutlineModel::reloadFields() {
    m_fields.clear();
    m_included.clear();
    m_words.clear();
    m_history.reset();
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void OutlineModel::refreshNow() {
    if (m_rebuildPending)
        rebuild();
}

// Called while the nodes still exist: the reset makes views let go of their indexes before the
// pointers in m_rows go stale. Once the rows are empty, further calls before the rebuild send no
// second reset.
void OutlineModel::invalidate() {
    if (!m_rows.isEmpty()) {
        beginResetModel();
        m_rows.clear();
        m_rowOfItem.clear();
        endResetModel();
    }
    scheduleRebuild();
}

// The flag merges requests: ten insertions in a row start one timer, which fires when control is
// back in the event loop.
void OutlineModel::scheduleRebuild() {
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        // refreshNow() or setBranch() may have rebuilt the rows before the timer fires; the flag
        // is false then and the work is not done twice.
        if (m_rebuildPending)
            rebuild();
    });
}

// The caches go with the rows. m_included is keyed by row number, which may mean another node
// afterwards; the others are read again from their sources.
void OutlineModel::rebuild() {
    m_rebuildPending = false;
    beginResetModel();
    m_rows.clear();
    m_rowOfItem.clear();
    m_fields.clear();
    m_included.clear();
    m_words.clear();
    m_history.reset();
    const QStandardItem* top =
        m_branch == DocumentSession::kNoCurrentNode ? nullptr : m_session.tree().findById(m_branch);
    if (top) {
        // The branch's top has no row of its own, so its inclusion is kept apart, for
        // isIncludedRow() to use where a row has no parent row.
        m_topIncluded = ManuscriptFieldFiles::isIncluded(m_session, top);
        // Depth-first, a node before its children.
        std::function<void(const QStandardItem*, int, int)> add = [&](const QStandardItem* parent,
                                                                      int parentRow, int depth) {
            for (int child = 0; child < parent->rowCount(); ++child) {
                QStandardItem* item = parent->child(child);
                const int row = static_cast<int>(m_rows.size());
                // For a top with the children A (holding A1) and B the rows are A (row 0, depth 0,
                // parentRow -1), A1 (row 1, depth 1, parentRow 0) and B (row 2, depth 0, parentRow
                // -1). A parent's row number is thus always smaller than its children's.
                m_rows.append({item, NodeTreeModel::nodeId(item), depth, parentRow});
                m_rowOfItem.insert(item, row);
                add(item, row, depth + 1);
            }
        };
        add(top, -1, 0);
    }
    endResetModel();
}

// Updates rows in place, as changed data leaves the order of the nodes alone. With a rebuild
// waiting there is nothing to do, because that reads every node again.
void OutlineModel::titlesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (m_rebuildPending || m_rows.isEmpty())
        return;
    const QStandardItemModel& tree = m_session.tree();
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        // Nodes outside the branch, and the branch's top itself, are not in the map and are passed
        // over.
        const auto found = m_rowOfItem.constFind(tree.itemFromIndex(topLeft.siblingAtRow(r)));
        if (found == m_rowOfItem.constEnd())
            continue;
        // The signal does not say here which data changed, so the id is read again too; an
        // outdated one would lead rowOf() and fieldsAt() to the wrong node.
        m_rows[found.value()].id = NodeTreeModel::nodeId(m_rows.at(found.value()).item);
        Q_EMIT dataChanged(index(found.value(), Title), index(found.value(), Title));
    }
}

// Reads the node's fields at the first request and keeps them by node id. `row` must be in range.
// The reference points into m_fields, and reading another row may rehash that, so copy the fields
// before doing so.
const ManuscriptFields& OutlineModel::fieldsAt(int row) const {
    const int id = m_rows.at(row).id;
    auto found = m_fields.find(id);
    if (found == m_fields.end())
        found = m_fields.insert(id, ManuscriptFieldFiles::readNode(m_session, id));
    return found.value();
}

bool OutlineModel::isIncludedRow(int row) const {
    const auto known = m_included.constFind(row);
    if (known != m_included.constEnd())
        return known.value();
    const int parentRow = m_rows.at(row).parentRow;
    // If row 2 is left out and its child row 3 has its own box checked, row 3 asks
    // isIncludedRow(2), gets false and is left out as well. Each answer is kept, so the climb ends
    // at the first ancestor already known, or at the branch's top.
    const bool included =
        fieldsAt(row).include && (parentRow < 0 ? m_topIncluded : isIncludedRow(parentRow));
    m_included.insert(row, included);
    return included;
}

// One load serves the targets of all nodes; it is repeated only after rebuild() or reloadFields()
// has reset m_history.
int OutlineModel::target(int nodeId) const {
    if (!m_history)
        m_history = WritingHistory::load(m_session);
    return m_history->target(nodeId);
}

// A table has no rows below a row, hence 0 for any valid parent.
int OutlineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int OutlineModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows.at(index.row());
    if (role == NodeIdRole)
        return row.id;
    if (role == DepthRole)
        return row.depth;
    // Answered before the column is looked at, so a row left out is gray in all its cells. An
    // empty value leaves the color to the view.
    if (role == Qt::ForegroundRole)
        return isIncludedRow(index.row()) ? QVariant() : QVariant(QColor(Qt::gray));
    const int column = index.column();
    if (column == Include) {
        if (role == Qt::CheckStateRole)
            return fieldsAt(index.row()).include ? Qt::Checked : Qt::Unchecked;
        if (role == SortRole)
            return isIncludedRow(index.row()) ? 1 : 0;
        // The hint appears only where the box is checked and the node is still left out; in the
        // other cases the box already tells the whole state.
        if (role == Qt::ToolTipRole && fieldsAt(index.row()).include && !isIncludedRow(index.row()))
            return tr("Left out with a node above it");
        return {};
    }
    // Row numbers follow the tree, so sorting by this column brings back the document's order
    // instead of an alphabetical one.
    if (role == SortRole && column == Title)
        return index.row();
    const bool shown = role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole ||
                       role == Qt::ToolTipRole;
    if (!shown)
        return {};
    switch (column) {
    case Title:
        // The indent is for display only: depth 2 gives eight spaces. The other roles get the bare
        // caption, so an editor does not start with blanks.
        if (role == Qt::DisplayRole)
            return QString(QString(row.depth * 4, u' ') + NodeTreeModel::caption(row.item));
        return NodeTreeModel::caption(row.item);
    case Status:
        return fieldsAt(index.row()).status;
    case Pov:
        return fieldsAt(index.row()).pov;
    case Synopsis:
        if (role == Qt::DisplayRole)
            return firstLine(fieldsAt(index.row()).synopsis);
        return fieldsAt(index.row()).synopsis;
    case Words: {
        // Counting may mean reading the page's file, so the result is kept by node id until
        // pageChanged() or a reload drops it.
        auto found = m_words.find(row.id);
        if (found == m_words.end())
            found = m_words.insert(row.id, m_index.pageWords(row.id));
        return found.value();
    }
    case Target: {
        const int words = target(row.id);
        // Sorting needs the number even when it is 0, while the visible cell stays blank without a
        // target.
        if (role == SortRole)
            return words;
        return words > 0 ? QVariant(words) : QVariant(QString());
    }
    default:
        return {};
    }
}

Qt::ItemFlags OutlineModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the table itself. Only it accepts drops, so a view offers
    // places between rows rather than cells as targets.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    switch (index.column()) {
    case Title:
    case Status:
    case Pov:
    case Synopsis:
        return flags | Qt::ItemIsEditable;
    case Include:
        return flags | Qt::ItemIsUserCheckable;
    default:
        return flags;
    }
}

QVariant OutlineModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Title:
        return tr("Title");
    case Status:
        return tr("Status");
    case Pov:
        return tr("POV");
    case Synopsis:
        return tr("Synopsis");
    case Words:
        return tr("Words");
    case Target:
        return tr("Target");
    case Include:
        return tr("Include");
    default:
        return {};
    }
}

bool OutlineModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    // The title lives in the tree and not in the fields, so it takes its own way through
    // renameRow().
    if (index.column() == Title)
        return role == Qt::EditRole && renameRow(index.row(), value.toString());
    // A copy is edited, so the cached fields stay as they are if the write fails and setFields()
    // can still compare old with new.
    ManuscriptFields fields = fieldsAt(index.row());
    QString text;
    switch (index.column()) {
    case Include:
        if (role != Qt::CheckStateRole)
            return false;
        fields.include = value.toInt() == Qt::Checked;
        text = fields.include ? tr("Include in Manuscript") : tr("Leave out of Manuscript");
        break;
    case Status:
        fields.status = value.toString();
        text = tr("Set Status");
        break;
    case Pov:
        fields.pov = value.toString().trimmed();
        text = tr("Set POV");
        break;
    case Synopsis:
        fields.synopsis = value.toString();
        text = tr("Edit Synopsis");
        break;
    default:
        return false;
    }
    if (role != Qt::EditRole && role != Qt::CheckStateRole)
        return false;
    QString error;
    if (!setFields(index.row(), fields, text, &error)) {
        Q_EMIT writeFailed(error);
        return false;
    }
    return true;
}

// Fields equal to the cached ones count as success without a file written or an undo step made. A
// failed write returns before commit() and leaves the cache untouched.
bool OutlineModel::setFields(int row, const ManuscriptFields& fields, const QString& text,
                             QString* error) {
    if (fieldsAt(row) == fields)
        return true;
    const int id = m_rows.at(row).id;
    StructureChange change(m_session, text, {id});
    if (!ManuscriptFieldFiles::writeNode(m_session, id, fields, error))
        return false;
    change.commit();
    m_session.setModified(true);
    // Must be compared before the insert below, since fieldsAt() answers from the cache that the
    // insert overwrites.
    const bool includeChanged = fieldsAt(row).include != fields.include;
    m_fields.insert(id, fields);
    if (includeChanged) {
        // What the rows below it include follows.
        m_included.clear();
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    } else {
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    return true;
}

// A title edited in the outline renames the node, as the tree's Rename does: one undo step.
bool OutlineModel::renameRow(int row, const QString& title) {
    // Blanks around the title are cut first. An unchanged name succeeds without an undo step, and
    // an empty one is refused.
    const QString name = title.trimmed();
    QStandardItem* item = m_rows.at(row).item;
    if (name == item->text())
        return true;
    if (name.isEmpty())
        return false;
    StructureChange change(
        m_session, TreeCommands::stepText(QT_TRANSLATE_NOOP("TreeCommands", "Rename Node")));
    // The tree reports this change through dataChanged, so titlesChanged() runs within this call.
    item->setText(name);
    if (!change.commit())
        return false;
    m_session.setModified(true);
    if (NodeTreeModel::nodeId(item) == m_session.currentNodeId())
        Q_EMIT m_session.captionChanged(NodePages::nodeCaption(m_session.documentPath(), name));
    Q_EMIT dataChanged(index(row, Title), index(row, Title));
    return true;
}

bool OutlineModel::canMoveRowBefore(int row, int beforeRow) const {
    if (row < 0 || row >= m_rows.size() || beforeRow < 0 || beforeRow > m_rows.size() ||
        beforeRow == row)
        return false;
    const QStandardItem* item = m_rows.at(row).item;
    const bool atEnd = beforeRow == m_rows.size();
    const QStandardItem* target = m_rows.at(atEnd ? beforeRow - 1 : beforeRow).item;
    // A node cannot go in front of one of its own descendants: with A in row 0 and its child in
    // row 1, moving row 0 before row 1 is refused.
    if (TreeOps::isInSubtree(target, item))
        return false;
    // With the rows A, B and B1 (below B), beforeRow 3 starts at B1 and climbs to B, so the moved
    // node lands behind B and not inside it.
    if (atEnd) // behind the last row: at the level of the branch's first row
        while (target->parent() != m_rows.first().item->parent())
            target = target->parent();
    return !(atEnd && target == item);
}

bool OutlineModel::moveRowBefore(int row, int beforeRow) {
    refreshNow();
    if (!canMoveRowBefore(row, beforeRow))
        return false;
    // Items are taken out of the rows before the move, because the tree's signals empty m_rows
    // while it runs.
    QStandardItem* item = m_rows.at(row).item;
    const bool atEnd = beforeRow == m_rows.size();
    QStandardItem* target = m_rows.at(atEnd ? beforeRow - 1 : beforeRow).item;
    if (atEnd)
        while (target->parent() != m_rows.first().item->parent())
            target = target->parent();
    return moveNode(item, target, atEnd, QT_TRANSLATE_NOOP("TreeCommands", "Move Node"));
}

// Shared by drags and key moves. The row numbers of the caller no longer hold afterwards; `item`
// is what still identifies the node.
bool OutlineModel::moveNode(QStandardItem* item, QStandardItem* target, bool behind,
                            const char* stepText) {
    StructureChange change(m_session, TreeCommands::stepText(stepText));
    NodeTreeModel& tree = m_session.tree();
    if (!(behind ? TreeOps::moveBehind(tree, item, target)
                 : TreeOps::moveInFrontOf(tree, item, target)))
        return false;
    if (!change.commit())
        return false;
    m_session.setModified(true);
    // The rows are rebuilt before the signal, so a receiver can look up the node's new row with
    // rowOf().
    refreshNow();
    Q_EMIT nodeMoved(NodeTreeModel::nodeId(item));
    return true;
}

bool OutlineModel::moveRowAmongSiblings(int row, int step) {
    refreshNow();
    if (row < 0 || row >= m_rows.size() || (step != -1 && step != 1))
        return false;
    QStandardItem* item = m_rows.at(row).item;
    QStandardItem* level = TreeOps::container(item);
    // Counts within the node's own level and not in table rows. With the siblings A, B and C, step
    // 1 on B gives C as the target and puts B behind it; on C it passes the end and returns false.
    const int sibling = item->row() + step;
    if (sibling < 0 || sibling >= level->rowCount())
        return false;
    return moveNode(item, level->child(sibling), step > 0,
                    step < 0 ? QT_TRANSLATE_NOOP("TreeCommands", "Move Up")
                             : QT_TRANSLATE_NOOP("TreeCommands", "Move Down"));
}

// Reads the fields of rows not shown yet as well. Any column other than Status gives the POV
// values, and values differing only in case count as different.
QStringList OutlineModel::valuesOf(Column column) const {
    QStringList values;
    QSet<QString> seen;
    for (int row = 0; row < m_rows.size(); ++row) {
        const ManuscriptFields& fields = fieldsAt(row);
        const QString& value = column == Status ? fields.status : fields.pov;
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            values.append(value);
        }
    }
    return values;
}

QStringList OutlineModel::mimeTypes() const {
    return {kRowMimeType};
}

// A drag of a whole row brings one index for each cell, so the first is enough. The id is carried
// instead of the row number because rows may be rebuilt during the drag. The caller takes over the
// returned object.
QMimeData* OutlineModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(kRowMimeType, QByteArray::number(m_rows.at(indexes.first().row()).id));
    return data;
}

std::optional<std::pair<int, int>> OutlineModel::dropRows(const QMimeData* data,
                                                          Qt::DropAction action, int row,
                                                          const QModelIndex& parent) const {
    if (!data || action != Qt::MoveAction || !data->hasFormat(kRowMimeType))
        return std::nullopt;
    bool ok = false;
    // Data that is no number leaves `ok` false, and an id without a row in this branch gives -1;
    // both refuse the drop.
    const int from = rowOf(data->data(kRowMimeType).toInt(&ok));
    if (!ok || from < 0)
        return std::nullopt;
    // Dropped on a row: in front of it; between rows: in front of the row below.
    const int before = parent.isValid() ? parent.row() : (row < 0 ? rowCount() : row);
    return std::make_pair(from, before);
}

// Asked while the drag hovers, so it tests the move with the same rules as moveRowBefore() but
// changes nothing.
bool OutlineModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) const {
    const auto rows = dropRows(data, action, row, parent);
    return rows && canMoveRowBefore(rows->first, rows->second);
}

bool OutlineModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                const QModelIndex& parent) {
    refreshNow();
    if (const auto rows = dropRows(data, action, row, parent))
        moveRowBefore(rows->first, rows->second);
    return false; // the move is done; nothing for the view to remove
}
