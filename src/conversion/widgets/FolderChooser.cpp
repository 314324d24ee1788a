/*
 * Shows the folders of the file system as a tree and keeps a chosen folder in view while the model
 * loads in the background. setDirectory stores the path in m_toShow, and each change reported by
 * the model restarts a timer that calls showChosen again. This goes on until the person clicks,
 * types, turns the wheel or drags the vertical scroll bar, which clears the path.
 */
#include "FolderChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>

FolderChooser::FolderChooser(QWidget* parent)
    : QTreeView(parent), m_model(new QFileSystemModel(this)) {
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    setModel(m_model);
    // Column 0 holds the name; the details beside it are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setMinimumSize(300, 260);
    // Folders arrive one read at a time: the chosen one is shown again after each, once the
    // view has laid the new rows out.
    m_showAgain.setSingleShot(true);
    // With a zero interval the timer fires once control is back in the event loop, and a burst of
    // signals leads to a single call.
    m_showAgain.setInterval(0);
    connect(&m_showAgain, &QTimer::timeout, this, &FolderChooser::showChosen);
    const auto later = [this] {
        if (!m_toShow.isEmpty())
            m_showAgain.start();
    };
    connect(m_model, &QFileSystemModel::directoryLoaded, this, later);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, later);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, later);
    // The scroll bar the person drags ends it too.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this,
            &FolderChooser::stopShowingChosen);
}

QString FolderChooser::directory() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? m_model->filePath(index) : QString();
}

// A path that is empty or not an existing folder leaves the current selection unchanged.
void FolderChooser::setDirectory(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    const QModelIndex index = m_model->index(QDir::cleanPath(path));
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    m_toShow = QDir::cleanPath(path);
    showChosen();
}

void FolderChooser::showChosen() {
    if (m_toShow.isEmpty())
        return;
    // The index is looked up from the path each time, since a model index should not be kept while
    // rows are changing.
    const QModelIndex index = m_model->index(m_toShow);
    if (!index.isValid())
        return;
    // Expanding a parent can make the model load more rows, whose signals bring control back here.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        if (!isExpanded(up))
            expand(up);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Stopping the timer as well cancels a call that is already waiting.
void FolderChooser::stopShowingChosen() {
    m_toShow.clear();
    m_showAgain.stop();
}

void FolderChooser::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // Laid out only now: scrolling before had no rows to go by.
    if (!m_toShow.isEmpty())
        m_showAgain.start();
}

void FolderChooser::mousePressEvent(QMouseEvent* event) {
    stopShowingChosen();
    QTreeView::mousePressEvent(event);
}

void FolderChooser::keyPressEvent(QKeyEvent* event) {
    stopShowingChosen();
    QTreeView::keyPressEvent(event);
}

void FolderChooser::wheelEvent(QWheelEvent* event) {
    stopShowingChosen();
    QTreeView::wheelEvent(event);
}
