// The main window as the host of the core: it forwards what the core reports to the shell.
#include "TfrmBrindle.h"

#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/StatusBar.h"

#include <QApplication>
#include <QStatusBar>
#include <QTreeView>

void TfrmBrindle::setBusy(bool busy) {
    // A closing window paints nothing more: emptying its workspace shows only the wait cursor.
    if (m_closed) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        return;
    }
    m_shell->setBusy(busy);
}

bool TfrmBrindle::isBusy() const {
    return m_shell->isBusy();
}

// The gauge is drawn at once, and the window keeps repainting while the work goes on. Input
// waits until the work is done (and so do the quit signals, whose notifier is a socket): nothing
// the person does can start a second command in the middle of a save or an open.
void TfrmBrindle::setProgress(int percent) {
    m_shell->statusBar().setGaugePercent(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
}

void TfrmBrindle::processEvents() {
    QCoreApplication::processEvents();
}

QRect TfrmBrindle::treePaneGeometry() const {
    return {m_tvBrowser->mapTo(this, QPoint(0, 0)), m_tvBrowser->size()};
}
