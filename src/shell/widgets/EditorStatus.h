#pragma once

#include <QObject>
#include <QString>

#include "shell/widgets/ShellParts.h"

#include <functional>

class CommandStates;
class QAbstractItemModel;
class QModelIndex;

// The editor's change step and selection-change handler: the modified flag with the save
// indicator, and the caret and node position in the status bar.
class EditorStatus : public QObject {
    Q_OBJECT
public:
    EditorStatus(ShellParts parts, CommandStates& states, QObject* parent = nullptr);

    // editorChange: repaint; set the modified flag when the editor reports its content modified;
    // the save indicator follows the modified flag.
    void editorChange();
    // editorSelectionChange: position text, command states (the style box follows the editor
    // on its own).
    void editorSelectionChange();

    // "Line: 1 Col: 3 Node: 0/0", or "... Node Count: N" with no node selected.
    QString positionText() const;
    // Writes the position text into its panel.
    void showPosition();

    // The 0-based place of `index` in depth-first order over `model`, or -1.
    static int absoluteIndex(const QAbstractItemModel& model, const QModelIndex& index);

private:
    ShellParts m_parts;
    CommandStates& m_states;
};
