#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class DocumentFile;
class DocumentSession;
class StatusBar;

// Saves the open document every few minutes while it is modified and has a file it may write
// (DocumentFile::mayAutoSave: never a read-only or locked file, nor one changed on disk). The
// save is the ordinary atomic one. It waits while a dialog is open, a menu is shown or long work
// runs, and tries again shortly after; the status bar tells when it saved, or why it did not.
class AutoSave : public QObject {
    Q_OBJECT
public:
    // How soon a save put off by an open dialog or running work is tried again.
    static constexpr int kRetryMs = 20 * 1000;

    // `busy` tells whether the window is in its busy state.
    AutoSave(DocumentSession& session, DocumentFile& file, StatusBar& statusBar,
             std::function<bool()> busy, QObject* parent = nullptr);

    // Minutes between saves; 0 turns automatic saving off.
    void setIntervalMinutes(int minutes);
    int intervalMinutes() const { return m_minutes; }
    const QTimer& timer() const { return m_timer; }

    // What the timer runs: saves when the document is modified and may be saved now. True when
    // it saved.
    bool timerFired();

    // The status bar's text after a save at `time`, and when a modified document with a file
    // could not be saved for `reason` (its own Save then decides).
    static QString savedMessage(const QTime& time);
    static QString notSavedMessage(const QString& reason);

private:
    // Another person's action (a dialog, a menu, long work) is under way.
    bool personIsBusy() const;
    void restart();

    DocumentSession& m_session;
    DocumentFile& m_file;
    StatusBar& m_statusBar;
    std::function<bool()> m_busy;
    QTimer m_timer;
    int m_minutes = 0;
};
