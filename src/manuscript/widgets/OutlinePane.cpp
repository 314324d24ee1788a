#include "OutlinePane.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/NameCheck.h"
#include "manuscript/OutlineModel.h"
#include "shell/widgets/CommandTable.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Rows whose status and POV match the chosen filters (an empty filter takes every row).
class OutlineFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setFilters(const std::optional<QString>& status, const std::optional<QString>& pov) {
        m_statusFilter = status;
        m_povFilter = pov;
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto matches = [&](int column, const std::optional<QString>& wanted) {
            return !wanted || sourceModel()->index(row, column, parent).data(Qt::EditRole) ==
                                  QVariant(*wanted);
        };
        return matches(OutlineModel::Status, m_statusFilter) &&
               matches(OutlineModel::Pov, m_povFilter);
    }

private:
    std::optional<QString> m_statusFilter;
    std::optional<QString> m_povFilter;
};

// Status and POV are chosen from lists (the POV may also be typed).
class OutlineDelegate : public QStyledItemDelegate {
public:
    OutlineDelegate(DocumentSession& session, QObject* parent)
        : QStyledItemDelegate(parent), m_session(session) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const int column = index.column();
        if (column != OutlineModel::Status && column != OutlineModel::Pov)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->setEditable(column == OutlineModel::Pov);
        QStringList items = column == OutlineModel::Status
                                ? ManuscriptFieldFiles::documentStatuses(m_session)
                                : NameCheck::castTitles(m_session);
        items.prepend(QString());
        box->addItems(items);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const QString value = index.data(Qt::EditRole).toString();
            if (box->findText(value) < 0)
                box->addItem(value);
            box->setCurrentText(value);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, box->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    DocumentSession& m_session;
};

// Enter shows the page of the current row (a cell being edited has the key to itself);
// Ctrl+Up and Ctrl+Down move its node among its siblings, as in the tree. A cell is edited by
// typing into it or with F2: in the outline F2 edits the current cell, not the window's Rename,
// which would rename the tree's node instead of the row the writer looks at.
class OutlineKeys : public QObject {
public:
    OutlineKeys(QTreeView* view, std::function<void(const QModelIndex&)> open,
                std::function<void(const QModelIndex&, int)> move)
        : QObject(view), m_view(view), m_open(std::move(open)), m_move(std::move(move)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_view || !m_view->currentIndex().isValid())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier)
                event->accept(); // the view's own edit key
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keys that end an edit come up to the view from the editor, which keeps the focus
        // until the edit has ended: they only end the edit.
        const bool viewHasFocus = QApplication::focusWidget() == m_view;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (viewHasFocus)
                m_open(m_view->currentIndex());
            return true;
        }
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            modifiers == Qt::ControlModifier && viewHasFocus) {
            m_move(m_view->currentIndex(), key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        return false;
    }

private:
    QTreeView* m_view;
    std::function<void(const QModelIndex&)> m_open;
    std::function<void(const QModelIndex&, int)> m_move;
};

// A filter's list is made when it is opened or gets the focus: the values the rows hold are read
// then, not with every change of the tree.
class FilterBox : public QComboBox {
public:
    explicit FilterBox(std::function<void()> fill) : m_fill(std::move(fill)) {}
    void showPopup() override {
        m_fill();
        QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        m_fill();
        QComboBox::focusInEvent(event);
    }

private:
    std::function<void()> m_fill;
};

} // namespace

OutlinePane::OutlinePane(DocumentSession& session, PageTextIndex& index, QWidget* parent)
    : QDockWidget(tr("Outline"), parent), m_session(session),
      m_model(new OutlineModel(session, index, this)), m_proxy(new OutlineFilter(this)),
      m_view(new QTreeView), m_status(new FilterBox([this] { fillFilters(true); })),
      m_pov(new FilterBox([this] { fillFilters(true); })) {
    setObjectName(QStringLiteral("dockOutline"));
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(OutlineModel::SortRole);
    m_view->setObjectName(QStringLiteral("tvOutline"));
    m_view->setModel(m_proxy);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAlternatingRowColors(true);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(OutlineModel::Title, Qt::AscendingOrder); // the tree's order
    // One cell at a time, so that the arrow keys reach every column.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::SelectedClicked);
    m_view->setItemDelegate(new OutlineDelegate(session, m_view));
    // Rows are dragged to reorder the nodes (the model moves them in the tree).
    m_view->setDragEnabled(true);
    m_view->setAcceptDrops(true);
    m_view->setDropIndicatorShown(true);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setDefaultDropAction(Qt::MoveAction);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(OutlineModel::Synopsis, QHeaderView::Stretch);
    m_view->setColumnWidth(OutlineModel::Title, 160);
    m_view->setColumnWidth(OutlineModel::Status, 90);
    m_view->setColumnWidth(OutlineModel::Pov, 70);
    m_view->setColumnWidth(OutlineModel::Words, 55);
    m_view->setColumnWidth(OutlineModel::Target, 55);
    m_view->setColumnWidth(OutlineModel::Include, 55);
    CommandTable::keepKeyInControl(m_view, QKeyCombination(Qt::Key_F2));
    m_view->installEventFilter(new OutlineKeys(
        m_view, [this](const QModelIndex& i) { open(i); },
        [this](const QModelIndex& i, int step) {
            m_model->moveRowAmongSiblings(m_proxy->mapToSource(i).row(), step);
        }));
    connect(m_view, &QTreeView::doubleClicked, this, &OutlinePane::open);
    connect(m_model, &OutlineModel::writeFailed, this, &OutlinePane::failed);
    connect(m_model, &OutlineModel::nodeMoved, this, &OutlinePane::showMoved);
    // The column of the current cell outlives the rows made again after a move.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_currentColumn = current.column();
            });

    m_status->setObjectName(QStringLiteral("cbOutlineStatus"));
    m_pov->setObjectName(QStringLiteral("cbOutlinePov"));
    auto* statusLabel = new QLabel(tr("&Status:"));
    statusLabel->setBuddy(m_status);
    auto* povLabel = new QLabel(tr("&POV:"));
    povLabel->setBuddy(m_pov);
    auto* treeOrder = new QPushButton(tr("&Tree Order"));
    treeOrder->setObjectName(QStringLiteral("btnOutlineTreeOrder"));
    connect(treeOrder, &QPushButton::clicked, this,
            [this] { m_view->sortByColumn(OutlineModel::Title, Qt::AscendingOrder); });
    auto* filters = new QHBoxLayout;
    filters->addWidget(statusLabel);
    filters->addWidget(m_status, 1);
    filters->addWidget(povLabel);
    filters->addWidget(m_pov, 1);
    filters->addWidget(treeOrder);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(filters);
    layout->addWidget(m_view);
    setWidget(body);
    fillFilters(false);
    connect(m_status, &QComboBox::activated, this, &OutlinePane::applyFilters);
    connect(m_pov, &QComboBox::activated, this, &OutlinePane::applyFilters);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { fillFilters(false); });
}

// The document's statuses and the cast's names, and with `rows` the values the rows hold beside
// them (a status no longer on the list, a POV typed in). The filter chosen stays.
void OutlinePane::fillFilters(bool rows) {
    const auto fill = [](QComboBox* box, QStringList values, const QStringList& held) {
        const int chosen = box->currentIndex();
        const QString text = box->currentText();
        for (const QString& value : held)
            if (!values.contains(value))
                values.append(value);
        if (chosen > 1 && !values.contains(text))
            values.append(text);
        values.removeAll(QString());
        if (box->count() == values.size() + 2) { // unchanged: the open list stays as it is
            bool same = true;
            for (int k = 0; k < values.size() && same; ++k)
                same = box->itemText(k + 2) == values.at(k);
            if (same)
                return;
        }
        box->clear();
        box->addItem(tr("(any)"));
        box->addItem(tr("(none)"));
        box->addItems(values);
        const int again = chosen <= 1 ? chosen : box->findText(text);
        box->setCurrentIndex(again < 0 ? 0 : again);
    };
    fill(m_status, ManuscriptFieldFiles::documentStatuses(m_session),
         rows ? m_model->valuesOf(OutlineModel::Status) : QStringList());
    fill(m_pov, NameCheck::castTitles(m_session),
         rows ? m_model->valuesOf(OutlineModel::Pov) : QStringList());
}

// A node moved by a drag or by keys is shown at its new place: in the tree's order, selected.
void OutlinePane::showMoved(int nodeId) {
    const int column = m_currentColumn;
    if (m_proxy->sortColumn() != OutlineModel::Title || m_proxy->sortOrder() != Qt::AscendingOrder)
        m_view->sortByColumn(OutlineModel::Title, Qt::AscendingOrder);
    const int row = m_model->rowOf(nodeId);
    if (row < 0)
        return;
    const QModelIndex shown = m_proxy->mapFromSource(m_model->index(row, column));
    if (shown.isValid())
        m_view->setCurrentIndex(shown);
}

void OutlinePane::applyFilters() {
    const auto wanted = [](const QComboBox* box) -> std::optional<QString> {
        if (box->currentIndex() <= 0)
            return std::nullopt;
        return box->currentIndex() == 1 ? QString() : box->currentText();
    };
    static_cast<OutlineFilter*>(m_proxy)->setFilters(wanted(m_status), wanted(m_pov));
}

void OutlinePane::open(const QModelIndex& index) {
    if (!index.isValid())
        return;
    if (QStandardItem* node = m_model->nodeAt(m_proxy->mapToSource(index).row()))
        Q_EMIT openRequested(node);
}

void OutlinePane::followNode(int nodeId) {
    m_model->refreshNow();
    int row = m_model->rowOf(nodeId);
    if (row < 0) {
        // A node without children shows the branch it lies in, with its siblings.
        const QStandardItem* item = m_session.tree().findById(nodeId);
        const int branch = item && !item->hasChildren() && item->parent()
                               ? NodeTreeModel::nodeId(item->parent())
                               : nodeId;
        if (branch != m_model->branch())
            m_model->setBranch(branch);
        row = m_model->rowOf(nodeId);
        if (row < 0)
            return;
    }
    const QModelIndex shown = m_proxy->mapFromSource(m_model->index(row, 0));
    if (shown.isValid())
        m_view->setCurrentIndex(shown);
}

void OutlinePane::showAndFocus() {
    show();
    raise();
    m_view->setFocus();
    if (!m_view->currentIndex().isValid() && m_proxy->rowCount() > 0)
        m_view->setCurrentIndex(m_proxy->index(0, 0));
}
