#pragma once

#include <QObject>

#include "shell/widgets/ShellParts.h"

enum class Needs;

// Keeps the commands and controls in step with the document and the editor: the command-state
// refresh (updateCommandStates) and the busy state (setBusy).
class CommandStates : public QObject {
    Q_OBJECT
public:
    explicit CommandStates(ShellParts parts, QObject* parent = nullptr);

    // Enables each command of the table whose row names what it needs, checks the toggles, fills
    // the font boxes and the save indicator. Does nothing while the window is not showing.
    void updateCommandStates();

    // Busy on: wait cursor, "Working...." in the status bar, tree pane, editor and tool bars
    // disabled, the gauge moving. Off undoes it. Busy states do not nest: the first off ends it.
    void setBusy(bool on);
    bool isBusy() const { return m_busy; }

private:
    struct Situation;
    Situation currentSituation() const;
    static bool isMet(Needs needs, const Situation& now);
    void applyEnableRules();
    void applyToggles();
    void showFontOfSelection();
    void setControlsEnabled(bool enabled);

    ShellParts m_parts;
    bool m_busy = false;
};
