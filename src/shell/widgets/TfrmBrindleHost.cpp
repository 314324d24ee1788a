// How the main window shows what the core reports: busy state, caption, status and progress.
#include "TfrmBrindle.h"

#include <QApplication>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

void TfrmBrindle::setBusy(bool busy) {
    if (m_hooks.setBusy) {
        m_busy = busy;
        m_hooks.setBusy(busy);
        return;
    }
    // Busy on and off do not nest: the first "off" ends the busy state.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_sbar->showMessage(QStringLiteral("Working...."));
    } else {
        QApplication::restoreOverrideCursor();
        m_sbar->clearMessage();
    }
    m_tvBrowser->setEnabled(!busy);
    m_editor->setEnabled(!busy);
    for (QToolBar* toolBar : findChildren<QToolBar*>())
        toolBar->setEnabled(!busy);
    QCoreApplication::processEvents();
    if (!busy)
        update();
    updateCommandStates();
}

void TfrmBrindle::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TfrmBrindle::setStatusText(const QString& text) {
    m_sbar->showMessage(text);
}

void TfrmBrindle::setProgress(int percent) {
    if (m_hooks.setProgress)
        m_hooks.setProgress(percent);
}

void TfrmBrindle::processEvents() {
    QCoreApplication::processEvents();
}

void TfrmBrindle::focusEditor() {
    if (m_hooks.focusEditor)
        m_hooks.focusEditor();
    else
        m_editor->setFocus();
}

void TfrmBrindle::updateCommandStates() {
    if (m_hooks.updateCommandStates)
        m_hooks.updateCommandStates();
}

void TfrmBrindle::repaint() {
    update();
}
