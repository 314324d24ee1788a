/*
 * Shows the current preferences in a dialog and carries the person's choices back to where each is
 * kept. The constructor fills the controls from KeySettings, the window's settings, the toggle
 * commands, the style store and SpellingLanguages. The choices made in these controls are written
 * only when apply runs, which goes back over the same places and then emits preferencesChanged.
 * The shortcut editor is a dialog of its own and does not wait for this one's OK.
 */
#include "PreferencesDialog.h"

#include "editing/StyleStore.h"
#include "shell/KeySettings.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/ShortcutEditor.h"
#include "shell/widgets/TfrmBrindle.h"
#include "spelling/SpellingLanguages.h"
#include "spelling/SpellingService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A name the table does not know counts as not checked, so its box starts clear.
bool isChecked(CommandTable& commands, const char* name) {
    QAction* command = commands.action(QString::fromLatin1(name));
    return command && command->isChecked();
}

// Runs a toggle command when its state is not the one chosen.
void setToggle(CommandTable& commands, const char* name, bool on) {
    // Running a toggle flips it, so it runs only on a difference: with word wrap on and the box
    // ticked, a run would switch it off.
    if (isChecked(commands, name) != on)
        commands.run(QString::fromLatin1(name));
}

const QString kNormal = QStringLiteral("Normal");
constexpr int kMinFontSize = 6;
constexpr int kMaxFontSize = 72;

} // namespace

PreferencesDialog::PreferencesDialog(TfrmBrindle& window, CommandTable& commands, QWidget* parent)
    : QDialog(parent), m_window(window), m_commands(commands) {
    setObjectName(QStringLiteral("dlgPreferences"));
    setWindowTitle(tr("Preferences"));

    m_keySet = new QComboBox(this);
    m_keySet->setObjectName(QStringLiteral("cboKeySet"));
    // Each entry carries its enum value as data, and the code selects and reads by that value, so
    // entries can be reordered or translated freely.
    m_keySet->addItem(tr("Classic (the program's own keys)"), int(KeySet::Classic));
    m_keySet->addItem(tr("Desktop (Ctrl+Q, Ctrl+Shift+S, Ctrl+Z ...)"), int(KeySet::Desktop));
    m_keySet->setCurrentIndex(m_keySet->findData(int(KeySettings::keySet())));
    m_keySet->setAccessibleName(tr("Key set"));
    m_reopen = new QCheckBox(tr("&Reopen the last document at start"), this);
    m_reopen->setObjectName(QStringLiteral("cbReopenLast"));
    m_reopen->setChecked(window.settings().reopenLastDocument);
    m_wordWrap = new QCheckBox(tr("&Word wrap"), this);
    m_wordWrap->setObjectName(QStringLiteral("cbWordWrap"));
    m_wordWrap->setChecked(isChecked(commands, "ToolsWordWrap"));
    m_liveSpelling = new QCheckBox(tr("&Live spelling marks"), this);
    m_liveSpelling->setObjectName(QStringLiteral("cbLiveSpelling"));
    m_liveSpelling->setChecked(isChecked(commands, "ToolsLiveSpelling"));

    const ParagraphStyle normal = StyleStore().style(kNormal);
    m_pageFont = new QFontComboBox(this);
    m_pageFont->setObjectName(QStringLiteral("cboPageFont"));
    m_pageFont->setCurrentFont(QFont(normal.fontName));
    m_pageFont->setAccessibleName(tr("Page font"));
    m_pageFontSize = new QSpinBox(this);
    m_pageFontSize->setObjectName(QStringLiteral("sePageFontSize"));
    // The range has to come before setValue, which clamps to it: a stored size of 80 shows as 72.
    m_pageFontSize->setRange(kMinFontSize, kMaxFontSize);
    m_pageFontSize->setSuffix(tr(" pt"));
    m_pageFontSize->setValue(normal.fontSize);
    m_pageFontSize->setAccessibleName(tr("Page font size"));
    // What the boxes show (a font that is not installed shows as another, a size out of range
    // as the nearest): OK writes the style only when the person changed that.
    m_shownFont = m_pageFont->currentFont().family();
    m_shownSize = m_pageFontSize->value();
    auto* sizeLabel = new QLabel(tr("Si&ze:"), this);
    sizeLabel->setBuddy(m_pageFontSize);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_pageFont, 1);
    fontRow->addWidget(sizeLabel);
    fontRow->addWidget(m_pageFontSize);

    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cboLanguage"));
    const bool builtIn = SpellingService::builtInListsShip();
    m_language->addItem(tr("Default"), QString());
    for (const QString& code : SpellingLanguages::availableLanguages(builtIn))
        m_language->addItem(SpellingLanguages::displayName(code), code);
    const int chosen = m_language->findData(SpellingLanguages::preferredLanguage());
    // findData gives -1 for a language that is not in the list, and max turns that into 0, the
    // "Default" entry, instead of an empty box.
    m_language->setCurrentIndex(std::max(0, chosen));
    m_language->setAccessibleName(tr("Spelling language"));

    m_pageColours = new QComboBox(this);
    m_pageColours->setObjectName(QStringLiteral("cboPageColours"));
    m_pageColours->addItem(tr("White page, as printed"), int(PageColours::Paper));
    m_pageColours->addItem(tr("The desktop's colours"), int(PageColours::Desktop));
    m_pageColours->addItem(tr("Dark page and window"), int(PageColours::Dark));
    m_pageColours->setCurrentIndex(m_pageColours->findData(int(window.settings().pageColours)));
    m_pageColours->setAccessibleName(tr("Page colours"));

    m_autoSave = new QSpinBox(this);
    m_autoSave->setObjectName(QStringLiteral("seAutoSave"));
    m_autoSave->setRange(0, MainWindowSettings::kMaxAutoSaveMinutes);
    // The special text replaces the minimum value, so 0 shows as "Off" rather than "0 min".
    m_autoSave->setSpecialValueText(tr("Off"));
    m_autoSave->setSuffix(tr(" min"));
    m_autoSave->setValue(window.settings().autoSaveMinutes);
    m_autoSave->setAccessibleName(tr("Save automatically every"));

    auto* form = new QFormLayout;
    // The buddy lets the label's "&" key move the focus to the field. The font and key rows have a
    // layout as their field, so they build their labels by hand with one widget as buddy.
    const auto addLabelled = [this, form](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    auto* fontLabel = new QLabel(tr("Page &font:"), this);
    fontLabel->setBuddy(m_pageFont);
    form->addRow(fontLabel, fontRow);
    addLabelled(tr("Spelling lan&guage:"), m_language);
    addLabelled(tr("&Page colours:"), m_pageColours);
    addLabelled(tr("Save a&utomatically every:"), m_autoSave);
    auto* shortcuts = new QPushButton(tr("S&hortcuts..."), this);
    shortcuts->setObjectName(QStringLiteral("btnShortcuts"));
    connect(shortcuts, &QPushButton::clicked, this, &PreferencesDialog::editShortcuts);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(m_keySet, 1);
    keyRow->addWidget(shortcuts);
    auto* keyLabel = new QLabel(tr("&Keys:"), this);
    keyLabel->setBuddy(m_keySet);
    form->addRow(keyLabel, keyRow);
    form->addRow(m_reopen);
    form->addRow(m_wordWrap);
    form->addRow(m_liveSpelling);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    // apply runs first, so a message about a failed style save comes before the dialog closes;
    // accept follows whatever the result.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* note = new QLabel(tr("The page font is the font of the style \"Normal\", which new "
                               "pages start in; text already written keeps its font."),
                            this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void PreferencesDialog::editShortcuts() {
    // Takes the key set now shown in the box, even if OK has not stored it yet. exec returns only
    // when the editor is closed.
    ShortcutEditor editor(m_commands, KeySet(m_keySet->currentData().toInt()), this);
    editor.exec();
}

void PreferencesDialog::apply() {
    const auto set = KeySet(m_keySet->currentData().toInt());
    // The set is both stored and put into use. The custom keys are read now, not when the dialog
    // opened, so changes stored in between count.
    KeySettings::setKeySet(set);
    m_commands.applyShortcuts(set, KeySettings::customKeys());
    m_window.settings().reopenLastDocument = m_reopen->isChecked();
    setToggle(m_commands, "ToolsWordWrap", m_wordWrap->isChecked());
    setToggle(m_commands, "ToolsLiveSpelling", m_liveSpelling->isChecked());

    const QString font = m_pageFont->currentFont().family();
    const int size = m_pageFontSize->value();
    // The comparison is with what the boxes showed, not with the stored style: a stored size of 80
    // shown as 72 stays 80 if nobody touches the boxes.
    if (font != m_shownFont || size != m_shownSize) {
        StyleStore store;
        // The style is read again and only its font name and size are replaced, so its other
        // fields go back as they were.
        ParagraphStyle normal = store.style(kNormal);
        normal.fontName = font;
        normal.fontSize = size;
        QString error;
        if (store.saveStyle(kNormal, normal, &error)) {
            // The new values become the baseline, so a second apply does not save them again.
            // After a failure the old baseline stays, and the next apply tries once more.
            m_shownFont = font;
            m_shownSize = size;
        } else {
            m_window.prompter().error(error);
        }
    }
    const QString language = m_language->currentData().toString();
    if (language != SpellingLanguages::preferredLanguage()) {
        SpellingLanguages::setPreferredLanguage(language);
        m_window.session().documentPropertiesWritten(); // the live marks check again
    }
    m_window.settings().pageColours = PageColours(m_pageColours->currentData().toInt());
    m_window.settings().autoSaveMinutes = m_autoSave->value();
    // Sent last, when the settings are in place: installShell connects this signal to
    // Appearance::apply, which is given the pageColours set above.
    Q_EMIT m_window.preferencesChanged();
}
