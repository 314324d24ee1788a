/*
 * A line edit that carries its browse button as a child laid over its right end and takes dropped
 * files once told to. The three drag handlers all ask droppedFile, so the feedback shown during a
 * drag agrees with what the drop will do.
 */
#include "FileNameEdit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

FileNameEdit::FileNameEdit(QWidget* parent) : QLineEdit(parent), m_browse(new QToolButton(this)) {
    m_browse->setObjectName(QStringLiteral("btnBrowse"));
    m_browse->setText(QStringLiteral("..."));
    m_browse->setCursor(Qt::ArrowCursor);
    // A click on the button leaves the keyboard focus where it was.
    m_browse->setFocusPolicy(Qt::NoFocus);
    connect(m_browse, &QToolButton::clicked, this, &FileNameEdit::browseClicked);
    // A QLineEdit takes drops by default, so they have to be switched off here.
    setAcceptDrops(false);
}

void FileNameEdit::setAcceptFileDrops(bool accept) {
    m_acceptFileDrops = accept;
    setAcceptDrops(accept);
}

void FileNameEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The button sits inside the frame at the right; the text stops short of it.
    const int side = height();
    m_browse->setGeometry(width() - side, 0, side, side);
    setTextMargins(0, 0, side, 0);
}

// Gives the path of the first local file among the dragged URLs, passing over others such as web
// links. An empty result means the drag is refused.
QString FileNameEdit::droppedFile(const QMimeData* mime) const {
    if (!m_acceptFileDrops || !mime || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

void FileNameEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void FileNameEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void FileNameEdit::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    setText(path);
    event->acceptProposedAction();
}
