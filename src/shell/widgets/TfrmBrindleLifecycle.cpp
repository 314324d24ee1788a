// The main window's life cycle: what it prepares when created and how it closes.
#include "TfrmBrindle.h"

#include "TfrmAbout.h"

#include "document/Workspace.h"
#include "platform/AppSettings.h"
#include "platform/ProgramDir.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QToolBar>

namespace {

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
    guarded([&] {
        m_templatesDir = ProgramDir::path() + QStringLiteral("Templates/");
        if (Workspace::CreateWorkspaceRoot(m_session))
            Workspace::ResetWorkspace(m_session);
        if (!arguments.isEmpty() && m_hooks.openDocument)
            m_hooks.openDocument(arguments.first());
        if (m_hooks.fillStyleBox)
            m_hooks.fillStyleBox();
    });
    guarded([&] {
        if (m_hooks.loadSpellingLists)
            m_hooks.loadSpellingLists();
    });
    readSettings();
}

void TfrmBrindle::FileExit() {
    close();
}

void TfrmBrindle::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfrmBrindle::FormCloseQuery() {
    if (m_session.isSaving())
        return false;
    if (!m_session.isModified())
        return true;
    // Asked also for a document never saved: closing must not silently lose a writer's work.
    // Cancel goes back to the document.
    const Prompter::Answer answer = prompter().confirmOrCancel(
        QStringLiteral("Do you wish to save the current file before exiting?"));
    if (answer != Prompter::Answer::Yes)
        return answer == Prompter::Answer::No;
    if (m_hooks.fileSave)
        m_hooks.fileSave();
    // A cancelled or failed save keeps the window open.
    return !m_session.isModified() && !m_session.isSaving();
}

void TfrmBrindle::FormClose() {
    m_closed = true;
    guarded([&] { Workspace::ResetWorkspace(m_session); });
    guarded([&] { Workspace::RemoveWorkspaceRoot(m_session); });
    writeSettings();
}

void TfrmBrindle::readSettings() {
    auto store = AppSettings::general();
    m_settings.load(*store);
    applySettings();
    for (const auto& read : m_hooks.settingsReaders)
        guarded([&] { read(*store); });
}

void TfrmBrindle::writeSettings() {
    collectSettings();
    auto store = AppSettings::general();
    m_settings.save(*store);
    for (const auto& write : m_hooks.settingsWriters)
        guarded([&] { write(*store); });
    store->sync();
}

void TfrmBrindle::applySettings() {
    if (!m_settings.windowGeometry.isEmpty())
        restoreGeometry(m_settings.windowGeometry);
    if (!m_settings.windowState.isEmpty())
        restoreState(m_settings.windowState);
    for (const QString& name : MainWindowSettings::toolBarNames()) {
        if (auto* toolBar = findChild<QToolBar*>(name))
            toolBar->setVisible(m_settings.isToolBarVisible(name));
    }
}

void TfrmBrindle::collectSettings() {
    m_settings.windowGeometry = saveGeometry();
    m_settings.windowState = saveState();
    // Tool bars not built in this run keep their stored visibility.
    for (const QString& name : MainWindowSettings::toolBarNames()) {
        if (auto* toolBar = findChild<QToolBar*>(name))
            m_settings.toolBarVisible[name] = !toolBar->isHidden();
    }
}

void TfrmBrindle::HelpAbout() {
    setBusy(true);
    {
        TfrmAbout about(this);
        about.exec();
    }
    setBusy(false);
}
