/*
 * Lets the user pick a node from a private copy of the tree, so expanding or selecting here leaves
 * the caller's model and its views alone. Moves of the current index and clicks both go through
 * choose, which records id and caption as plain values that can still be read after the dialog has
 * closed.
 */
#include "TfrmSelect.h"

#include "document/NodeTreeModel.h"
#include "document/TreeCommands.h"
#include "document/widgets/THETreeView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelect::TfrmSelect(const QStandardItemModel& tree, QWidget* parent)
    : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(tr("Select Article"));

    m_copy = new NodeTreeModel(this);
    TreeOps::copyNodes(tree, *m_copy);

    tvSelect = new THETreeView(this);
    tvSelect->setObjectName(QStringLiteral("tvSelect"));
    tvSelect->setIndentation(19);
    tvSelect->setDragEnabled(false);
    tvSelect->setAcceptDrops(false);
    tvSelect->setModel(m_copy);
    // Connected after setModel, because setting a model gives the view a new selection model.
    connect(tvSelect->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { choose(m_copy->itemFromIndex(current)); });
    // A click on the node that is already current emits no currentChanged, so clicks are taken
    // too.
    connect(tvSelect, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { choose(m_copy->itemFromIndex(index)); });

    btnSelect = new QPushButton(tr("&Select"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnSelect, &QPushButton::clicked, this, &QDialog::accept);
    // The choice is reset before reject(), so slots run by the closing already see -1.
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_selectedId = -1;
        m_selectedCaption.clear();
        reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tvSelect);
    layout->addLayout(buttons);
    resize(300, 400);
}

TfrmSelect::~TfrmSelect() = default;

void TfrmSelect::choose(QStandardItem* node) {
    // An invalid index has no item; the last choice then stays as it was.
    if (!node)
        return;
    m_selectedId = NodeTreeModel::nodeId(node);
    m_selectedCaption = node->text();
}
