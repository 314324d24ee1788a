#pragma once

#include <QDialog>

class CommandTable;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QSpinBox;
class TfrmBrindle;

// Options > Preferences: the page font (the font and size of the style "Normal" in the style
// store, which new pages start in), the spelling language of documents without their own, the
// page's colours, automatic saving, the key set, reopening the last document at start, word
// wrap and the live spelling marks. OK applies them to the window and keeps them in the settings.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(TfrmBrindle& window, CommandTable& commands, QWidget* parent);

    QComboBox* keySetBox() const { return m_keySet; }
    QCheckBox* reopenBox() const { return m_reopen; }
    QCheckBox* wordWrapBox() const { return m_wordWrap; }
    QCheckBox* liveSpellingBox() const { return m_liveSpelling; }
    QFontComboBox* pageFontBox() const { return m_pageFont; }
    QSpinBox* pageFontSizeBox() const { return m_pageFontSize; }
    QComboBox* languageBox() const { return m_language; }
    QComboBox* pageColoursBox() const { return m_pageColours; }
    QSpinBox* autoSaveBox() const { return m_autoSave; }

    // What OK does: the choices go to the window, its commands and the settings.
    void apply();
    // Opens the shortcut editor for the key set chosen in the dialog; its OK keeps the keys.
    void editShortcuts();

private:
    TfrmBrindle& m_window;
    CommandTable& m_commands;
    QComboBox* m_keySet = nullptr;
    QCheckBox* m_reopen = nullptr;
    QCheckBox* m_wordWrap = nullptr;
    QCheckBox* m_liveSpelling = nullptr;
    QFontComboBox* m_pageFont = nullptr;
    QSpinBox* m_pageFontSize = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_pageColours = nullptr;
    QSpinBox* m_autoSave = nullptr;
    QString m_shownFont;
    int m_shownSize = 0;
};
