#pragma once

#include <QLineEdit>

class QMimeData;
class QToolButton;

// A file-name box: a text field holding a path with a browse button at its right end. The button
// only signals; the window opens the dialog and decides what goes into the field. Dropping files
// is off unless switched on; then a dropped local file puts its path into the field.
class FileNameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FileNameEdit(QWidget* parent = nullptr);

    void setAcceptFileDrops(bool accept);
    QToolButton* browseButton() const { return m_browse; }

Q_SIGNALS:
    void browseClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString droppedFile(const QMimeData* mime) const;

    QToolButton* m_browse;
    bool m_acceptFileDrops = false;
};
