#pragma once

#include "manuscript/Snapshots.h"

#include <QDialog>

#include <functional>

class DocumentSession;
class Prompter;
class QListWidget;
class QPushButton;
class QTextEdit;

// The snapshots of one node: the list (newest first), the chosen snapshot beside the current
// text with the differences marked (removed lines on the left, added lines on the right),
// Restore and Delete.
class TfrmSnapshots : public QDialog {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    TfrmSnapshots(DocumentSession& session, Prompter& prompter, int nodeId, Clock clock,
                  QWidget* parent = nullptr);

    QListWidget* snapshotList() const { return m_list; }
    QTextEdit* snapshotView() const { return m_snapshotView; }
    QTextEdit* currentView() const { return m_currentView; }
    // Restores the chosen snapshot (after asking); true when the page changed.
    bool restoreChosen();
    // Deletes the chosen snapshot (after asking).
    void deleteChosen();
    bool restored() const { return m_restored; }

private:
    void reload();
    void showChosen();
    QString currentText() const;
    const Snapshots::Snapshot* chosen() const;

    DocumentSession& m_session;
    Prompter& m_prompter;
    int m_nodeId;
    Clock m_clock;
    QList<Snapshots::Snapshot> m_snapshots;
    QListWidget* m_list = nullptr;
    QTextEdit* m_snapshotView = nullptr;
    QTextEdit* m_currentView = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_delete = nullptr;
    bool m_restored = false;
};
