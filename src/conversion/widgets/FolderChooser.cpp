/*
 * Shows a QFileSystemModel of folders alone, with just the name column, and keeps no choice of its
 * own: the tree's current index is the chosen folder, which directory() reads and setDirectory()
 * moves.
 */
#include "FolderChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

FolderChooser::FolderChooser(QWidget* parent)
    : QTreeView(parent), m_model(new QFileSystemModel(this)) {
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    setModel(m_model);
    // The view has these columns to hide only once setModel() has run.
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setMinimumSize(300, 260);
}

QString FolderChooser::directory() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? m_model->filePath(index) : QString();
}

void FolderChooser::setDirectory(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    const QModelIndex index = m_model->index(QDir::cleanPath(path));
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
}
