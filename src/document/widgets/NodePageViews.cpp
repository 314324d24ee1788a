/*
 * Builds the grid page and the picture page that show the session's data for the current node. The
 * buttons pass their clicks to NodePages, the grid edits the session's model directly, and the
 * picture is fetched from the session again whenever NodePages reports a change. Both pages follow
 * the session's current node and shut off editing while there is none. Session and pages are held
 * by reference and must outlive the views.
 */
#include "NodePageViews.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The page owns the bar as its parent; pageLayout's caller still has to place it.
QToolBar* pageToolBar(QWidget* page, const QString& name) {
    auto* bar = new QToolBar(page);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The cell editor hands every keystroke to the grid at once, as the text page takes typing: a
// save, a close or a command run while a cell is still open finds its words in the grid, where
// they count as a change. Escape still gives the cell back the text it had before.
class LiveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // Kept on the editor itself, so the old text goes away with the editor it belongs to.
            line->setProperty(kTextBefore, index.data(Qt::EditRole).toString());
            // createEditor is const but commitData is a non-const signal, hence the cast.
            auto* self = const_cast<LiveCellDelegate*>(this);
            // textEdited reports typing but not setText, so filling the editor from the model does
            // not commit anything back.
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { Q_EMIT self->commitData(line); });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // With "ab" in the cell, typing "c" has already put "abc" into the grid, so closing
            // the editor alone would not undo it. The old "ab" is written back first, by an
            // explicit commit because setText does not fire textEdited; the base class then closes
            // the editor.
            line->setText(line->property(kTextBefore).toString());
            Q_EMIT commitData(line);
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static constexpr const char* kTextBefore = "varnelCellTextBefore";
};

} // namespace

TMatrixPageView::TMatrixPageView(DocumentSession& session, NodePages& pages, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("matrixPage"));
    QToolBar* bar = pageToolBar(this, QStringLiteral("tbMatrix"));
    QAction* addRow = bar->addAction(tr("Add Row"));
    addRow->setObjectName(QStringLiteral("MatrixAddRow"));
    QAction* addColumn = bar->addAction(tr("Add Column"));
    addColumn->setObjectName(QStringLiteral("MatrixAddColumn"));
    connect(addRow, &QAction::triggered, &pages, &NodePages::AddRow);
    connect(addColumn, &QAction::triggered, &pages, &NodePages::AddColumn);
    m_commands = {addRow, addColumn};

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("sgMatrix"));
    m_grid->setAccessibleName(tr("Matrix"));
    m_grid->setAccessibleDescription(tr("The grid page of the chosen article"));
    // The view does not take ownership of the model; it stays with the session.
    m_grid->setModel(&session.matrixPage());
    // The view does not own its delegate either, so the grid is made its parent to have it
    // deleted.
    m_grid->setItemDelegate(new LiveCellDelegate(m_grid));
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // A grid without fixed rows or columns: no headers.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();

    QVBoxLayout* layout = pageLayout(this);
    layout->addWidget(bar);
    layout->addWidget(m_grid);
    connect(&session, &DocumentSession::currentNodeChanged, this,
            [this](int id) { setPageEditable(id != DocumentSession::kNoCurrentNode); });
    // The signal reports later changes only, so the state at construction is set by hand.
    setPageEditable(session.currentNodeId() != DocumentSession::kNoCurrentNode);
}

void TMatrixPageView::setPageEditable(bool editable) {
    // The triggers decide how an edit can be started by the user; without them cells can still be
    // selected.
    m_grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    for (QAction* command : m_commands)
        command->setEnabled(editable);
}

TImagePageView::TImagePageView(DocumentSession& session, NodePages& pages, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("imagePage"));
    QToolBar* bar = pageToolBar(this, QStringLiteral("tbImage"));
    QAction* importImage = bar->addAction(tr("Import JPEG Image"));
    importImage->setObjectName(QStringLiteral("ImageImport"));
    QAction* exportImage = bar->addAction(tr("Export JPEG Image"));
    exportImage->setObjectName(QStringLiteral("ImageExport"));
    // The lambda keeps the action's checked flag from reaching the import as an argument. With
    // `pages` as context, the connection ends when that object does.
    connect(importImage, &QAction::triggered, &pages, [&pages] { pages.ImportJpegImage(); });
    m_import = importImage;
    connect(exportImage, &QAction::triggered, &pages, [&pages] { pages.ExportJpegImage(); });

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgEditor"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setAccessibleName(tr("Picture"));
    m_picture->setAccessibleDescription(tr("The picture page of the chosen article"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("imgScroll"));
    scroll->setAccessibleName(tr("Picture"));
    scroll->setAccessibleDescription(tr("The picture page of the chosen article"));
    // The scroll area takes over the label as its child.
    scroll->setWidget(m_picture);
    // The label fills the viewport when the picture is smaller, and its top left alignment keeps
    // the picture in the corner; a larger picture scrolls.
    scroll->setWidgetResizable(true);

    QVBoxLayout* layout = pageLayout(this);
    layout->addWidget(bar);
    layout->addWidget(scroll);
    connect(&pages, &NodePages::imageChanged, this, &TImagePageView::showPicture);
    // Shows what the session already holds, since imageChanged reports only later changes.
    showPicture();
    connect(&session, &DocumentSession::currentNodeChanged, this,
            [this](int id) { setPageEditable(id != DocumentSession::kNoCurrentNode); });
    setPageEditable(session.currentNodeId() != DocumentSession::kNoCurrentNode);
}

void TImagePageView::setPageEditable(bool editable) {
    // Export stays enabled without a node; only the import depends on one.
    m_import->setEnabled(editable);
}

void TImagePageView::showPicture() {
    // A null image gives a null pixmap, which empties the label.
    m_picture->setPixmap(QPixmap::fromImage(m_session.imagePage));
}
