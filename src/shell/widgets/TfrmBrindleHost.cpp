// How the main window shows what the core reports: busy state, caption, status and progress.
#include "TfrmBrindle.h"

#include <QApplication>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

void TfrmBrindle::setBusy(bool busy) {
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

void TfrmBrindle::setProgress(int) {}

void TfrmBrindle::processEvents() {
    QCoreApplication::processEvents();
}

void TfrmBrindle::focusEditor() {
    m_editor->setFocus();
}

void TfrmBrindle::repaint() {
    update();
}
