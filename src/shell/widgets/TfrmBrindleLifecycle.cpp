// The main window's life cycle: what it prepares when created and how it closes.
#include "TfrmBrindle.h"

#include "FirstPaint.h"
#include "FirstStart.h"
#include "TfrmAbout.h"

#include "document/Workspace.h"
#include "platform/AppSettings.h"
#include "platform/ProgramDir.h"
#include "platform/QuitSignals.h"
#include "platform/SignalCleanup.h"

#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/ToolBars.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>
#include <QToolBar>

namespace {

// How long a window manager may take to frame a new window.
constexpr int kFrameSettleMs = 500;
// How often a close waiting for running work tries again.
constexpr int kRetryCloseMs = 100;
// Dialogs open over one another that a quit signal closes in one go.
constexpr int kMaxModalDialogs = 16;

// Runs one guarded block of the start sequence: an error ends the block and start-up goes on.
template <typename Steps> void guarded(Steps&& steps) {
    try {
        steps();
    } catch (...) {
    }
}

} // namespace

void TfrmBrindle::FormCreate(const QStringList& arguments) {
    QCoreApplication::processEvents();
    bool recovered = false;
    guarded([&] {
        m_templatesDir = ProgramDir::path() + QStringLiteral("Templates/");
        if (Workspace::CreateWorkspaceRoot(m_session))
            Workspace::ResetWorkspace(m_session);
        recovered = m_startAndClose.offerRecovery && m_startAndClose.offerRecovery();
        if (!recovered && !arguments.isEmpty() && m_startAndClose.openDocument)
            m_startAndClose.openDocument(arguments.first());
        if (m_startAndClose.fillStyleBox)
            m_startAndClose.fillStyleBox();
    });
    // The spelling lists are read once the window has been painted: the first frame does not
    // need them, and their reading would compete with it for the processor.
    FirstPaint::then(*this, [this] {
        if (m_closed) // closed at once: nothing will spell-check, and closing would wait for it
            return;
        guarded([&] {
            if (m_startAndClose.loadSpellingLists)
                m_startAndClose.loadSpellingLists();
        });
    });
    readSettings();
    guarded([&] {
        // Without a document named, the last one opens again (when it still exists); the
        // document opened either way heads the recent list, as one opened from the menu does.
        const QStringList& recent = m_settings.recentDocuments.paths();
        if (!recovered && arguments.isEmpty() && m_settings.reopenLastDocument &&
            !recent.isEmpty() && QFileInfo(recent.first()).isFile() && m_startAndClose.openDocument)
            m_startAndClose.openDocument(recent.first());
        if (!m_session.documentPath().isEmpty())
            m_settings.recentDocuments.add(m_session.documentPath());
    });
}

void TfrmBrindle::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The command states are refreshed only while the window shows: the refreshes made while it
    // was being built and started did nothing, so the shown window starts from a fresh one.
    // The position text too: a page opened before the window showed was laid out at another
    // width.
    m_shell->editorSelectionChange();
}

void TfrmBrindle::FileExit() {
    close();
}

void TfrmBrindle::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    // Work that lets window events through (a compile, an import, a search) must not find its
    // document saved or its workspace gone under it: the window closes once the work has ended
    // (a search is asked to stop first).
    if (stopRunningWork() || isBusy()) {
        event->ignore();
        QTimer::singleShot(kRetryCloseMs, this, &QWidget::close);
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfrmBrindle::stopRunningWork() {
    bool running = false;
    for (const auto& stop : m_startAndClose.stopRunningWork) {
        guarded([&] {
            if (stop && stop())
                running = true;
        });
    }
    return running;
}

bool TfrmBrindle::FormCloseQuery() {
    if (m_session.isSaving())
        return false;
    if (!m_session.isModified())
        return true;
    // Asked also for a document never saved: closing must not silently lose a writer's work.
    // Cancel goes back to the document.
    const Prompter::Answer answer =
        prompter().confirmOrCancel(tr("Do you wish to save the current file before exiting?"));
    if (answer != Prompter::Answer::Yes)
        return answer == Prompter::Answer::No;
    if (m_startAndClose.fileSave)
        m_startAndClose.fileSave();
    // A cancelled or failed save keeps the window open.
    return !m_session.isModified() && !m_session.isSaving();
}

void TfrmBrindle::FormClose() {
    m_closed = true;
    guarded([&] { Workspace::ResetWorkspace(m_session); });
    guarded([&] { Workspace::RemoveWorkspaceRoot(m_session); });
    writeSettings();
}

void TfrmBrindle::closeOnQuitSignals(QuitSignals* quitSignals) {
    if (!quitSignals)
        return;
    connect(quitSignals, &QuitSignals::quitRequested, this, &TfrmBrindle::closeForQuitSignal);
    quitSignals->startListening();
}

void TfrmBrindle::closeForQuitSignal() {
    if (m_closed)
        return;
    // A modal dialog open meanwhile is cancelled, as Escape would: the command that opened it
    // goes on as after a "No" or "Cancel" and ends, and the window then closes the same way as
    // without the dialog. A save or other work under way finishes first.
    if (rejectModalDialogs() || m_session.isSaving() || stopRunningWork() || isBusy()) {
        QTimer::singleShot(kRetryCloseMs, this, &TfrmBrindle::closeForQuitSignal);
        return;
    }
    bool keep = false;
    guarded([&] { keep = m_startAndClose.keepForRecovery && m_startAndClose.keepForRecovery(); });
    if (keep) {
        // Nobody is asked: the unsaved work waits in the workspace for the next start.
        m_closed = true;
        SignalCleanup::forgetFolder(m_session.workspaceRoot());
        writeSettings();
    } else {
        FormClose();
    }
    close();
    QCoreApplication::exit(0);
}

bool TfrmBrindle::rejectModalDialogs() {
    bool found = false;
    // Each rejected dialog hides at once and the one below it becomes the active one; one that
    // refuses to close is tried again on the next retry.
    for (int tries = 0; tries < kMaxModalDialogs; ++tries) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        found = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    return found;
}

void TfrmBrindle::readSettings() {
    auto store = AppSettings::general();
    m_settings.load(*store);
    applySettings();
    for (const auto& read : m_startAndClose.settingsReaders)
        guarded([&] { read(*store); });
    Q_EMIT preferencesChanged();
}

void TfrmBrindle::writeSettings() {
    collectSettings();
    auto store = AppSettings::general();
    m_settings.save(*store);
    for (const auto& write : m_startAndClose.settingsWriters)
        guarded([&] { write(*store); });
    store->sync();
}

void TfrmBrindle::applySettings() {
    if (!m_settings.windowGeometry.isEmpty())
        restoreGeometry(m_settings.windowGeometry);
    else
        FirstStart::fitToScreen(*this);
    // Once shown and framed by the window manager, the window is pulled inside its screen.
    QTimer::singleShot(kFrameSettleMs, this, [this] { FirstStart::keepFrameOnScreen(*this); });
    if (!m_settings.windowState.isEmpty())
        restoreState(m_settings.windowState);
    for (QToolBar* toolBar : m_shell->toolBars().all())
        toolBar->setVisible(m_settings.isToolBarVisible(toolBar->objectName()));
}

void TfrmBrindle::collectSettings() {
    m_settings.windowGeometry = saveGeometry();
    m_settings.windowState = saveState();
    for (QToolBar* toolBar : m_shell->toolBars().all())
        m_settings.toolBarVisible[toolBar->objectName()] = !toolBar->isHidden();
}

void TfrmBrindle::HelpAbout() {
    setBusy(true);
    {
        TfrmAbout about(this);
        about.exec();
    }
    setBusy(false);
}
