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
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setMinimumSize(300, 260);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        if (m_toShow.isEmpty())
            return;
        const QModelIndex index = m_model->index(m_toShow);
        if (index.isValid())
            scrollTo(index, QAbstractItemView::PositionAtCenter);
        if (QFileInfo(m_toShow).absolutePath() == QDir::cleanPath(loaded))
            m_toShow.clear();
    });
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
    m_toShow = QDir::cleanPath(path);
}
