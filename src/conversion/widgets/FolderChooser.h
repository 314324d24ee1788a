#pragma once

#include <QTreeView>

class QFileSystemModel;

// The folder tree of the import and export dialogs: the folders of the file system (hidden ones
// not shown), one of them chosen.
class FolderChooser : public QTreeView {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    // The chosen folder; empty when none is.
    QString directory() const;
    // Chooses `path` and shows it; an empty or missing path chooses nothing.
    void setDirectory(const QString& path);

private:
    QFileSystemModel* m_model;
    // The chosen folder to show once the folders around it are read (they are read in the
    // background, so the tree is not laid out yet when a folder is chosen).
    QString m_toShow;
};
