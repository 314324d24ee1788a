// The main window as the host of the core: it forwards what the core reports to the shell.
#include "TfrmBrindle.h"

#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QTreeView>

void TfrmBrindle::setBusy(bool busy) {
    m_shell->setBusy(busy);
}

bool TfrmBrindle::isBusy() const {
    return m_shell->isBusy();
}

void TfrmBrindle::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TfrmBrindle::setStatusText(const QString& text) {
    m_sbar->showMessage(text);
}

void TfrmBrindle::setProgress(int percent) {
    m_shell->statusBar().setGaugePercent(percent);
}

void TfrmBrindle::processEvents() {
    QCoreApplication::processEvents();
}

void TfrmBrindle::focusEditor() {
    m_shell->focusEditor();
}

void TfrmBrindle::updateCommandStates() {
    m_shell->updateCommandStates();
}

void TfrmBrindle::repaint() {
    update();
}

QRect TfrmBrindle::treePaneGeometry() const {
    return {m_tvBrowser->mapTo(this, QPoint(0, 0)), m_tvBrowser->size()};
}
