/*
 * Lets the user pick one node icon from a grid and hands back its index. The constructor adds the
 * icons in index order, so a row of the list is also an icon index, and setting or reading the
 * choice needs no conversion. A modal run goes through building the list, preselecting the current
 * icon, waiting for OK or Cancel and reading the selection while the dialog still exists.
 */
#include "TfrmChooseIcon.h"

#include "document/widgets/NodeIcons.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// One cell of the list: the icon and its name side by side.
constexpr QSize kCell(164, 22);
// The row count is rounded up with this: 13 icons would give (13 + 5) / 6 = 3 rows, the last
// holding one icon.
constexpr int kColumns = 6;
} // namespace

TfrmChooseIcon::TfrmChooseIcon(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChooseIcon"));
    setWindowTitle(tr("Choose Icon"));

    lvIcons = new QListWidget(this);
    lvIcons->setObjectName(QStringLiteral("lvIcons"));
    lvIcons->setViewMode(QListView::ListMode);
    lvIcons->setFlow(QListView::LeftToRight);
    lvIcons->setWrapping(true);
    lvIcons->setResizeMode(QListView::Adjust);
    lvIcons->setUniformItemSizes(true);
    lvIcons->setTextElideMode(Qt::ElideNone);
    lvIcons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvIcons->setIconSize(QSize(NodeIcons::kSize, NodeIcons::kSize));
    lvIcons->setSelectionMode(QAbstractItemView::SingleSelection);
    lvIcons->setMovement(QListView::Static);
    for (int index = 0; index < NodeIcons::kCount; ++index) {
        auto* item =
            new QListWidgetItem(NodeIcons::icon(index), NodeIcons::displayName(index), lvIcons);
        item->setSizeHint(kCell);
    }
    // Every entry fits without scrolling.
    const int rows = (NodeIcons::kCount + kColumns - 1) / kColumns;
    const int frame = 2 * lvIcons->frameWidth() + 8;
    // The list wraps by its width, so six cells of 164 need 984 pixels besides the frame. With
    // less, the sixth cell would move down a row and the height worked out from six columns would
    // be too small.
    const int scrollBar = lvIcons->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    lvIcons->setFixedSize(kColumns * kCell.width() + frame + scrollBar,
                          rows * kCell.height() + frame);
    connect(lvIcons, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvIcons);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmChooseIcon::setChosenIndex(int index) {
    if (index < 0 || index >= lvIcons->count()) {
        // With nothing selected, chosenIndex() falls back to 0, so OK without a further click
        // gives the first icon.
        lvIcons->clearSelection();
        return;
    }
    lvIcons->setCurrentRow(index);
    lvIcons->scrollToItem(lvIcons->item(index));
}

int TfrmChooseIcon::chosenIndex() const {
    const QList<QListWidgetItem*> selected = lvIcons->selectedItems();
    return selected.isEmpty() ? 0 : lvIcons->row(selected.first());
}

std::optional<int> TfrmChooseIcon::choose(QWidget* parent, int current) {
    TfrmChooseIcon dialog(parent);
    dialog.setChosenIndex(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenIndex();
}
