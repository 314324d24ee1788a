/*
 * Shows the node tree with its icons, dimmed titles and an optional column of figures at the
 * right, and turns mouse and drag gestures into selections and drop targets. Painting goes through
 * the delegate, which asks the view which nodes are dimmed and what figure stands beside each. A
 * drag is followed by dropTargetAt, which picks the place, and dropIndicatorRect, which marks it;
 * the drop itself changes no rows but emits nodeDropped for a listener to act on. Most node
 * methods need a QStandardItemModel set through setModel and otherwise do nothing or return an
 * empty result.
 */
#include "THETreeView.h"

#include "document/NodeTreeModel.h"
#include "document/widgets/NodeIcons.h"

#include <QApplication>
#include <QCollator>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace {

// Room between a title and the figure beside it.
constexpr int kSidePadding = 12;

// Shows each node with the picture its icon index selects, and the title of a dimmed node in the
// palette's disabled text colour.
class NodeIconDelegate : public QStyledItemDelegate {
public:
    explicit NodeIconDelegate(THETreeView* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Without a figure column the normal painting is enough, and none of the measuring below
        // is paid for.
        if (!m_view->hasSideText()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The row's background across the whole width, the title in what the figure leaves.
        const QString side = m_view->sideText(index);
        // Must run before the width is read: it widens the column if this figure needs more room,
        // so the figure always fits the width used below.
        m_view->noteSideTextWidth(option.fontMetrics.horizontalAdvance(side) + kSidePadding);
        const int width = m_view->sideTextWidth();
        QStyleOptionViewItem row = option;
        // Also fills in the text and icon, which is why they are cleared after this call and not
        // before. What remains is the background, with selection and focus, over the full row.
        initStyleOption(&row, index);
        row.text.clear();
        row.icon = QIcon();
        row.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        QStyleOptionViewItem title = option;
        // The narrower rectangle makes a long title elide before the figure instead of running
        // under it.
        title.rect.setRight(option.rect.right() - width);
        title.state &= ~QStyle::State_HasFocus; // the row has it
        QStyledItemDelegate::paint(painter, title, index);
        if (side.isEmpty())
            return;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(selected ? option.palette.color(group, QPalette::HighlightedText)
                                 : option.palette.color(QPalette::Disabled, QPalette::Text));
        // For a row ending at x 199 and a column 60 wide, the title ends at 139 and the figure's
        // box covers 140 to 193, leaving 6 pixels free at the right edge.
        painter->drawText(QRect(option.rect.right() - width + 1, option.rect.top(),
                                width - kSidePadding / 2, option.rect.height()),
                          Qt::AlignRight | Qt::AlignVCenter, side);
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills the option from the model first; run later, it would overwrite the
        // changes below.
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_view->isDimmed(index)) {
            const QColor dim = option->palette.color(QPalette::Disabled, QPalette::Text);
            // Sets the normal text colour in all colour groups. A selected row is drawn with the
            // highlighted text colour instead, so there the italics mark the dimmed node.
            option->palette.setColor(QPalette::Text, dim);
            option->font.setItalic(true);
        }
        // A node without an icon index keeps whatever decoration the base class took from the
        // model.
        const QVariant icon = index.data(NodeRole::IconIndex);
        if (!icon.isValid())
            return;
        option->icon = NodeIcons::icon(icon.toInt());
        if (!option->icon.isNull()) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationSize = QSize(NodeIcons::kSize, NodeIcons::kSize);
        }
    }

private:
    THETreeView* m_view;
};

bool includesText(THETreeView::TSortType type) {
    return type == THETreeView::TSortType::stText || type == THETreeView::TSortType::stBoth;
}

bool includesData(THETreeView::TSortType type) {
    return type == THETreeView::TSortType::stData || type == THETreeView::TSortType::stBoth;
}

} // namespace

THETreeView::THETreeView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // Lets the view measure one row for all, which holds only while rows share one height.
    setUniformRowHeights(true);
    setIconSize(QSize(NodeIcons::kSize, NodeIcons::kSize));
    setItemDelegate(new NodeIconDelegate(this));
    // Drags start from the selected nodes; drops are placed by the drop rules, not by the model.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    // The view scrolls during drags by its own rule.
    setAutoScroll(false);
}

void THETreeView::setModel(QAbstractItemModel* model) {
    // Any other kind of model is still shown, but leaves m_model null, and the node methods then
    // find nothing to work on.
    m_model = qobject_cast<QStandardItemModel*>(model);
    QTreeView::setModel(model);
}

void THETreeView::setSortType(TSortType type) {
    if (type == m_sortType)
        return;
    m_sortType = type;
    // Sorting by data alone waits for a comparison function; until there is one, the rows keep
    // their order.
    if (includesText(type) || (includesData(type) && m_compare))
        sortWholeTree();
}

void THETreeView::sortWholeTree() {
    if (!m_model)
        return;
    TreeOps::NodeLess less;
    // The comparison function wins when data counts, so stBoth falls back to the titles only while
    // no function is set.
    if (includesData(m_sortType) && m_compare) {
        less = [this](const QStandardItem* a, const QStandardItem* b) {
            return m_compare(a, b) < 0;
        };
    } else {
        // The collator compares by the rules of the locale and ignores case, so "apple" and
        // "Banana" sort by letter and not by character code. It is shared, so copies of the
        // function object use the same one.
        auto collator = std::make_shared<QCollator>();
        collator->setCaseSensitivity(Qt::CaseInsensitive);
        less = [collator](const QStandardItem* a, const QStandardItem* b) {
            return collator->compare(a->text(), b->text()) < 0;
        };
    }
    // A list of the parents whose children are to be sorted, level by level; the null entry stands
    // for the root. It grows during the loop, so it is walked by index: an iterator would become
    // invalid when the vector reallocates.
    std::vector<QStandardItem*> holders{nullptr};
    for (size_t i = 0; i < holders.size(); ++i) {
        QStandardItem* holder = holders[i];
        TreeOps::sortChildren(*m_model, holder, less);
        QStandardItem* parent = holder ? holder : m_model->invisibleRootItem();
        for (int row = 0; row < parent->rowCount(); ++row)
            if (parent->child(row)->rowCount() > 0)
                holders.push_back(parent->child(row));
    }
}

QStandardItem* THETreeView::selectedNode() const {
    if (!m_model || !selectionModel())
        return nullptr;
    const QModelIndex current = currentIndex();
    // The current node can lie outside the selection, for example after makeCurrent; in that case
    // the first selected node in tree order is returned instead.
    if (current.isValid() && selectionModel()->isSelected(current))
        return m_model->itemFromIndex(current.siblingAtColumn(0));
    const QList<QStandardItem*> nodes = selectedNodes();
    return nodes.isEmpty() ? nullptr : nodes.first();
}

QList<QStandardItem*> THETreeView::selectedNodes() const {
    if (!m_model || !selectionModel())
        return {};
    QList<QStandardItem*> nodes;
    for (const QModelIndex& row : selectionModel()->selectedRows())
        if (QStandardItem* node = m_model->itemFromIndex(row))
            nodes.append(node);
    // The selection model lists rows in the order of its ranges, so they are put into tree order
    // here.
    return TreeOps::inTreeOrder(nodes);
}

NodeSelection THETreeView::nodeSelection() const {
    return NodeSelection(selectedNodes(), selectedNode());
}

bool THETreeView::isNodeSelected(const QStandardItem* node) const {
    return node && m_model && selectionModel() &&
           selectionModel()->isSelected(m_model->indexFromItem(node));
}

// Makes `node` the only selected and the current one; null clears both the selection and the
// current node.
void THETreeView::selectNode(QStandardItem* node) {
    if (!selectionModel())
        return;
    if (!node || !m_model) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->indexFromItem(node);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void THETreeView::selectNodes(const QList<QStandardItem*>& nodes, QStandardItem* current) {
    if (!selectionModel() || !m_model)
        return;
    // Gathered first and applied in one call, so listeners do not see the selection build up node
    // by node. An empty list clears it.
    QItemSelection selection;
    for (QStandardItem* node : nodes) {
        const QModelIndex index = m_model->indexFromItem(node);
        selection.select(index, index);
    }
    if (current) {
        const QModelIndex index = m_model->indexFromItem(current);
        // NoUpdate moves the current node without selecting it, so `current` may be a node that is
        // not in `nodes`.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        scrollTo(index);
    }
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void THETreeView::makeCurrent(QStandardItem* node) {
    if (node && m_model && selectionModel())
        selectionModel()->setCurrentIndex(m_model->indexFromItem(node),
                                          QItemSelectionModel::NoUpdate);
}

bool THETreeView::isNodeExpanded(const QStandardItem* node) const {
    return node && m_model && isExpanded(m_model->indexFromItem(node));
}

TreeOps::IsExpanded THETreeView::expandedState() const {
    // The function asks the view at the time it is called and holds a bare pointer to it, so it
    // must not outlive the view.
    return [this](const QStandardItem* node) { return isNodeExpanded(node); };
}

void THETreeView::expandNode(QStandardItem* node) {
    if (node && m_model)
        expand(m_model->indexFromItem(node));
}

void THETreeView::setExpandedRecursively(QStandardItem* node, bool expanded) {
    if (!node || !m_model)
        return;
    // An explicit stack instead of recursion, so deep trees do not use up the call stack. Nodes
    // without children are skipped, except for the starting node.
    std::vector<QStandardItem*> pending{node};
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        setExpanded(m_model->indexFromItem(item), expanded);
        for (int row = 0; row < item->rowCount(); ++row)
            if (item->child(row)->rowCount() > 0)
                pending.push_back(item->child(row));
    }
}

void THETreeView::runClick(QStandardItem* node) {
    // Reaches the listeners of a mouse click without touching the selection; null gives them an
    // invalid index.
    Q_EMIT clicked(node && m_model ? m_model->indexFromItem(node) : QModelIndex());
}

TreeOps::DropTarget THETreeView::dropTargetAt(const QPoint& pos) const {
    using Kind = TreeOps::DropTarget::Kind;
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !m_model)
        return {Kind::BelowNodes, nullptr};
    QStandardItem* node = m_model->itemFromIndex(index.siblingAtColumn(0));
    const QRect row = visualRect(index.siblingAtColumn(0));
    // Left of the icon lies the indent area of the row.
    if (pos.x() < row.left())
        return {Kind::InFrontOf, node};
    // The upper and lower quarters of a row are the boundaries to its neighbours; the middle is
    // the node itself.
    const int edge = std::max(2, row.height() / 4);
    if (pos.y() < row.top() + edge)
        return {Kind::InFrontOf, node};
    if (pos.y() > row.bottom() - edge) {
        // Below an open node with children lies its first child.
        if (isExpanded(index) && node->rowCount() > 0)
            return {Kind::InFrontOf, node->child(0)};
        // A closed or childless node takes the drop as its next sibling.
        return {Kind::Behind, node};
    }
    return {Kind::OntoNode, node};
}

bool THETreeView::carriesNodes(const QMimeData* data) const {
    if (!data || !model())
        return false;
    // Asks for the model's own formats, so dragged files or plain text are turned away.
    const QStringList nodeTypes = model()->mimeTypes();
    return std::any_of(nodeTypes.begin(), nodeTypes.end(),
                       [data](const QString& type) { return data->hasFormat(type); });
}

void THETreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (!carriesNodes(event->mimeData())) {
        event->ignore();
        return;
    }
    // The enter event has to be accepted for the move and drop events to follow.
    event->acceptProposedAction();
}

QRect THETreeView::dropIndicatorRect(const TreeOps::DropTarget& target) const {
    using Kind = TreeOps::DropTarget::Kind;
    if (!m_model)
        return {};
    if (target.kind == Kind::BelowNodes) {
        // Under the last row shown, across the pane.
        QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
        while (last.isValid() && isExpanded(last) && m_model->rowCount(last) > 0)
            last = m_model->index(m_model->rowCount(last) - 1, 0, last);
        const QRect row = visualRect(last);
        return row.isValid() ? QRect(0, row.bottom(), viewport()->width(), 2) : QRect();
    }
    if (!target.node)
        return {};
    const QRect row = visualRect(m_model->indexFromItem(target.node));
    // A node inside a closed branch has no rectangle, so nothing is marked.
    if (!row.isValid())
        return {};
    switch (target.kind) {
    case Kind::OntoNode:
        // One pixel less, because drawRect puts its right and bottom lines one pixel beyond the
        // given size.
        return row.adjusted(0, 0, -1, -1);
    case Kind::InFrontOf:
        // The line straddles the border between two rows: with this row's top at 120 it covers y
        // 119 and 120, exactly what the case below gives for a row above whose bottom is 119.
        return QRect(row.left(), row.top() - 1, viewport()->width() - row.left(), 2);
    case Kind::Behind:
        return QRect(row.left(), row.bottom(), viewport()->width() - row.left(), 2);
    case Kind::BelowNodes:
        break;
    }
    return {};
}

void THETreeView::showDropIndicator(const QRect& rect, bool box) {
    if (rect == m_dropIndicator && box == m_dropIndicatorIsBox)
        return;
    // Both the old and the new place are repainted, each grown by 2 pixels because the pen of the
    // box reaches beyond its rectangle.
    viewport()->update(m_dropIndicator.adjusted(-2, -2, 2, 2));
    m_dropIndicator = rect;
    m_dropIndicatorIsBox = box;
    viewport()->update(m_dropIndicator.adjusted(-2, -2, 2, 2));
}

void THETreeView::dragLeaveEvent(QDragLeaveEvent* event) {
    showDropIndicator({}, false);
    QTreeView::dragLeaveEvent(event);
}

void THETreeView::paintEvent(QPaintEvent* event) {
    // The rows are painted first, so the indicator lies on top of them.
    QTreeView::paintEvent(event);
    if (m_dropIndicator.isNull())
        return;
    // Where the dragged node lands: a line between rows, or a box round the node it goes into.
    QPainter painter(viewport());
    const QColor colour = palette().color(QPalette::Highlight);
    if (m_dropIndicatorIsBox) {
        painter.setPen(QPen(colour, 2));
        painter.drawRect(m_dropIndicator);
    } else {
        painter.fillRect(m_dropIndicator, colour);
    }
}

void THETreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (!carriesNodes(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const TreeOps::DropTarget target = dropTargetAt(event->position().toPoint());
    showDropIndicator(dropIndicatorRect(target),
                      target.kind == TreeOps::DropTarget::Kind::OntoNode);
    const int y = event->position().toPoint().y();
    const int height = viewport()->height();
    // One step at most for each move event, in the strips of kDragScrollMargin pixels at the top
    // and bottom of the pane.
    if (y < kDragScrollMargin)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (y > height - kDragScrollMargin && y < height)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void THETreeView::dropEvent(QDropEvent* event) {
    if (!carriesNodes(event->mimeData())) {
        event->ignore();
        return;
    }
    showDropIndicator({}, false);
    // Copy, so that a drag started here never removes the dragged rows afterwards.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base class is not called, so the model inserts nothing by itself.
    Q_EMIT nodeDropped(dropTargetAt(event->position().toPoint()));
}

void THETreeView::startDrag(Qt::DropActions supportedActions) {
    Q_UNUSED(supportedActions);
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty() || !model())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(indexes));
    // A node without an icon index reads as 0 here and is dragged with the first picture.
    drag->setPixmap(NodeIcons::pixmap(indexes.first().data(NodeRole::IconIndex).toInt(),
                                      NodeIcons::kSize, devicePixelRatioF()));
    // Blocks until the drag ends; nothing is removed after it, and Qt deletes the drag object.
    drag->exec(Qt::CopyAction);
}

void THETreeView::mousePressEvent(QMouseEvent* event) {
    // A plain press on one of several selected nodes may start a drag of them all: the current
    // node (whose pages are shown) stays current until the release picks the pressed node alone.
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // Worked out before the base class handles the press, which may already move the current node.
    const bool keepsCurrent = selectionModel() && event->button() == Qt::LeftButton &&
                              !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) &&
                              pressed.isValid() && selectionModel()->isSelected(pressed) &&
                              selectionModel()->selectedRows().size() > 1;
    // Persistent, so it stays right if handling the press changes rows in the model.
    const QPersistentModelIndex current = currentIndex();
    QTreeView::mousePressEvent(event);
    if (keepsCurrent && current.isValid() && selectionModel()->isSelected(current))
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void THETreeView::mouseReleaseEvent(QMouseEvent* event) {
    // A click with Ctrl that takes its node out of the selection is no click on the node: those
    // who load a node's pages on a click leave it be.
    if (!(event->modifiers() & Qt::ControlModifier) || !selectionModel()) {
        QTreeView::mouseReleaseEvent(event);
        return;
    }
    const QPersistentModelIndex index = indexAt(event->position().toPoint());
    {
        // Holds back the view's own clicked signal while the base class finishes the release. The
        // selection model is a separate object, so its changes are still reported.
        const QSignalBlocker blocker(this);
        QTreeView::mouseReleaseEvent(event);
    }
    // By now the selection is final: a node just added with Ctrl gets its click, one just removed
    // gets none.
    if (index.isValid() && selectionModel()->isSelected(index))
        Q_EMIT clicked(index);
}

bool THETreeView::viewportEvent(QEvent* event) {
    // The tree shows no tool tips.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QTreeView::viewportEvent(event);
}

void THETreeView::setDimmedNodes(QSet<int> nodeIds) {
    if (nodeIds == m_dimmed)
        return;
    m_dimmed = std::move(nodeIds);
    // Dimming changes only the drawing, so a repaint is enough and no model data is touched.
    viewport()->update();
}

bool THETreeView::isDimmed(const QModelIndex& index) const {
    return !m_dimmed.isEmpty() && index.isValid() &&
           m_dimmed.contains(index.data(NodeRole::NodeId).toInt());
}

// An empty function switches the column off. Setting a new one starts again from the width of a
// three-digit sample, so a column widened by earlier figures shrinks back.
void THETreeView::setSideText(SideText text) {
    m_sideText = std::move(text);
    // Measured only when the column is shown: the sigma may need a fallback font, which would cost
    // every start a few milliseconds.
    if (m_sideText)
        m_sideWidth = fontMetrics().horizontalAdvance(QStringLiteral("\u03a3 000")) + kSidePadding;
    viewport()->update();
}

// Called while rows are being painted, so it must settle: with a width of 50, a figure needing 58
// widens the column and asks for one more repaint, in which 58 is no longer greater and nothing
// further happens.
void THETreeView::noteSideTextWidth(int width) {
    if (width <= m_sideWidth)
        return;
    m_sideWidth = width;
    viewport()->update(); // the rows drawn narrower line up again
}

QString THETreeView::sideText(const QModelIndex& index) const {
    return m_sideText && index.isValid() ? m_sideText(index) : QString();
}
