#pragma once

#include <QDialog>

class CommandTable;
class QCheckBox;
class QComboBox;
class TfrmBrindle;

// Options > Preferences: the key set, reopening the last document at start, word wrap and the
// live spelling marks. OK applies them to the window and keeps them in the settings.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(TfrmBrindle& window, CommandTable& commands, QWidget* parent);

    QComboBox* keySetBox() const { return m_keySet; }
    QCheckBox* reopenBox() const { return m_reopen; }
    QCheckBox* wordWrapBox() const { return m_wordWrap; }
    QCheckBox* liveSpellingBox() const { return m_liveSpelling; }

    // What OK does: the choices go to the window, its commands and the settings.
    void apply();

private:
    TfrmBrindle& m_window;
    CommandTable& m_commands;
    QComboBox* m_keySet = nullptr;
    QCheckBox* m_reopen = nullptr;
    QCheckBox* m_wordWrap = nullptr;
    QCheckBox* m_liveSpelling = nullptr;
};
