#pragma once

#include "shell/KeySettings.h"

#include <QDialog>
#include <QHash>
#include <QKeySequence>

class CommandTable;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The shortcut editor (from Preferences): every command of the table with its key in the chosen
// key set. The person picks a command and presses its new key, takes the key away, or gives it
// back its key of the set; Reset All gives every command its key of the set. A key that two
// commands carry is marked on both, and OK waits until no key is shared. OK keeps the set and the
// keys that differ from it in the settings (group "Keys") and gives them to the commands at once.
class ShortcutEditor : public QDialog {
    Q_OBJECT
public:
    ShortcutEditor(CommandTable& commands, KeySet set, QWidget* parent);

    QTreeWidget* keyList() const { return m_list; }
    QKeySequenceEdit* keyEdit() const { return m_keyEdit; }
    QPushButton* okButton() const { return m_ok; }

    // Selects the row of the command `name`; false when there is none.
    bool selectCommand(const QString& name);
    // The selected command gets `key` (only its first key press counts; empty: no key).
    void setSelectedKey(const QKeySequence& key);
    // The selected command gets its key of the set back.
    void resetSelected();
    // Every command gets its key of the set back.
    void resetAll();

    // The key each command carries now, as edited.
    const QHash<QString, QKeySequence>& keys() const { return m_keys; }
    // The edited keys that differ from the set: what the settings keep.
    QHash<QString, QKeySequence> changedKeys() const;
    // The names of the commands whose key another command carries too.
    QStringList conflictingCommands() const;

    // What OK does: keeps the changed keys and applies them.
    void apply();

private:
    QString selectedCommand() const;
    void showKeys();
    void showSelection();
    void filterRows(const QString& text);

    CommandTable& m_commands;
    KeySet m_set;
    QHash<QString, QKeySequence> m_defaults;
    QHash<QString, QKeySequence> m_keys;
    QHash<QString, QTreeWidgetItem*> m_rows;
    QLineEdit* m_filter = nullptr;
    QTreeWidget* m_list = nullptr;
    QKeySequenceEdit* m_keyEdit = nullptr;
    QLabel* m_conflict = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_resetAll = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_showing = false;
};
