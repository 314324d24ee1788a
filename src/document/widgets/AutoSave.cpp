#include "AutoSave.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "shell/widgets/StatusBar.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QStatusBar>
#include <QTime>

namespace {
constexpr int kMsPerMinute = 60 * 1000;
} // namespace

AutoSave::AutoSave(DocumentSession& session, DocumentFile& file, StatusBar& statusBar,
                   std::function<bool()> busy, QObject* parent)
    : QObject(parent), m_session(session), m_file(file), m_statusBar(statusBar),
      m_busy(std::move(busy)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AutoSave::timerFired);
    // A save of the person's own starts the interval again.
    connect(&m_file, &DocumentFile::saveFinished, this, [this](bool saved) {
        if (saved)
            restart();
    });
}

void AutoSave::setIntervalMinutes(int minutes) {
    m_minutes = std::max(0, minutes);
    restart();
}

void AutoSave::restart() {
    if (m_minutes > 0)
        m_timer.start(m_minutes * kMsPerMinute);
    else
        m_timer.stop();
}

bool AutoSave::personIsBusy() const {
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr || (m_busy && m_busy());
}

bool AutoSave::timerFired() {
    if (m_minutes <= 0)
        return false;
    if (!m_session.isModified()) {
        restart();
        return false;
    }
    QString reason;
    if (!m_file.mayAutoSave(&reason)) {
        // A document without a file is the ordinary new one: nothing to say about it.
        if (!m_session.documentPath().isEmpty())
            m_statusBar.bar().showMessage(notSavedMessage(reason));
        restart();
        return false;
    }
    if (personIsBusy()) {
        m_timer.start(kRetryMs);
        return false;
    }
    // The busy state of the save takes the focus from the disabled controls; it goes back.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const bool saved = m_file.autoSave();
    if (focused && focused->isEnabled())
        focused->setFocus();
    restart();
    if (saved)
        m_statusBar.bar().showMessage(savedMessage(QTime::currentTime()));
    return saved;
}

QString AutoSave::notSavedMessage(const QString& reason) {
    return tr("Not auto-saved: %1").arg(reason);
}

QString AutoSave::savedMessage(const QTime& time) {
    // Short: the status bar's message area is narrow beside its panels.
    return tr("Auto-saved at %1").arg(QLocale().toString(time, QLocale::ShortFormat));
}
