#include "PreferencesDialog.h"

#include "shell/KeySettings.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/TfrmBrindle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

bool isChecked(CommandTable& commands, const char* name) {
    QAction* command = commands.action(QString::fromLatin1(name));
    return command && command->isChecked();
}

// Runs a toggle command when its state is not the one chosen.
void setToggle(CommandTable& commands, const char* name, bool on) {
    if (isChecked(commands, name) != on)
        commands.run(QString::fromLatin1(name));
}

} // namespace

PreferencesDialog::PreferencesDialog(TfrmBrindle& window, CommandTable& commands, QWidget* parent)
    : QDialog(parent), m_window(window), m_commands(commands) {
    setObjectName(QStringLiteral("dlgPreferences"));
    setWindowTitle(tr("Preferences"));

    m_keySet = new QComboBox(this);
    m_keySet->setObjectName(QStringLiteral("cboKeySet"));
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

    auto* form = new QFormLayout;
    auto* keyLabel = new QLabel(tr("&Keys:"), this);
    keyLabel->setBuddy(m_keySet);
    form->addRow(keyLabel, m_keySet);
    form->addRow(m_reopen);
    form->addRow(m_wordWrap);
    form->addRow(m_liveSpelling);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PreferencesDialog::apply() {
    const auto set = KeySet(m_keySet->currentData().toInt());
    KeySettings::setKeySet(set);
    m_commands.applyShortcuts(set, KeySettings::customKeys());
    m_window.settings().reopenLastDocument = m_reopen->isChecked();
    setToggle(m_commands, "ToolsWordWrap", m_wordWrap->isChecked());
    setToggle(m_commands, "ToolsLiveSpelling", m_liveSpelling->isChecked());
}
