#pragma once

#include <QObject>

#include "shell/widgets/ShellParts.h"

// Keeps the commands and controls in step with the document and the editor: the command-state
// refresh (UpdateCommandStates) and the busy state (SetBusy).
class CommandStates : public QObject {
    Q_OBJECT
public:
    explicit CommandStates(ShellParts parts, QObject* parent = nullptr);

    // Enables and checks the commands from the document, the selection and the editor, fills the
    // font boxes and the save indicator. Does nothing while the window is not showing.
    void UpdateCommandStates();

    // Busy on: wait cursor, "Working...." in the status bar, tree pane, editor and tool bars
    // disabled, the gauge moving. Off undoes it. Busy states do not nest: the first off ends it.
    void SetBusy(bool on);
    bool isBusy() const { return m_busy; }

private:
    void applyDocumentStates();
    void applyEditorStates(QTextEdit& editor);
    void setControlsEnabled(bool enabled);

    ShellParts m_parts;
    bool m_busy = false;
};
