#pragma once

#include <QTimer>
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
    // Chooses `path` and shows it, the branches above it open; an empty or missing path chooses
    // nothing.
    void setDirectory(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Opens the branches down to the chosen folder and scrolls it into the middle.
    void showChosen();
    // The person moves about the tree: the chosen folder is no longer brought back into sight.
    void stopShowingChosen();

    QFileSystemModel* m_model;
    // The chosen folder to keep in sight while the folders around it are read: they are read in
    // the background, and each folder read moves the rows below it.
    QString m_toShow;
    QTimer m_showAgain;
};
