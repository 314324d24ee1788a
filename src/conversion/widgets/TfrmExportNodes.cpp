/*
 * Builds the dialog, fills it from the settings as the last step of construction and saves it
 * again on the way through done(). exportType() and exportFolder() turn the raw widget state into
 * the form the export needs, while the settings keep the raw text and path. The object names
 * matter at run time: the stored focus is a name, looked up again among the child widgets.
 */
#include "TfrmExportNodes.h"

#include "FolderChooser.h"

#include "platform/AppSettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kDirectoryKey = QStringLiteral("dirs.Directory");
const QString kTypeKey = QStringLiteral("cboType.Text");
const QString kActiveControlKey = QStringLiteral("ActiveControl");

std::unique_ptr<QSettings> exportSettings() {
    return AppSettings::open(QString::fromLatin1(AppSettings::kTransferApplication),
                             QStringLiteral("ExportNode"));
}
} // namespace

TfrmExportNodes::TfrmExportNodes(QWidget* parent)
    : QDialog(parent), m_dirs(new FolderChooser(this)), m_cboType(new QComboBox(this)) {
    setObjectName(QStringLiteral("TfrmExportNodes"));
    setWindowTitle(tr("Export Nodes As Dir"));
    m_dirs->setObjectName(QStringLiteral("dirs"));
    m_cboType->setObjectName(QStringLiteral("cboType"));
    m_cboType->setEditable(true);
    m_cboType->addItems({QStringLiteral("RTF"), QStringLiteral("HTML"), QStringLiteral("TXT")});
    m_cboType->setEditText(QStringLiteral("RTF"));
    // cboTypeChange: a chosen item's text becomes the box's text.
    connect(m_cboType, &QComboBox::activated, this,
            [this](int index) { m_cboType->setEditText(m_cboType->itemText(index)); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select folder to export to"), this));
    layout->addWidget(m_dirs);
    layout->addWidget(new QLabel(tr("Export files as type"), this));
    layout->addWidget(m_cboType);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it overrides the defaults above and finds widgets by the object names
    // given there.
    readSettings();
}

QString TfrmExportNodes::exportType() const {
    // The box takes typed text, so the result may be a type outside the list. " Html " becomes
    // "html", and blanks alone count as empty.
    const QString text = m_cboType->currentText().trimmed();
    return text.isEmpty() ? QStringLiteral("rtf") : text.toLower();
}

QString TfrmExportNodes::exportFolder() const {
    const QString folder = m_dirs->directory();
    // An empty folder stays empty, since the caller tests for that and a lone '/' would mean the
    // root. "D:/out" becomes "D:/out/".
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

void TfrmExportNodes::done(int result) {
    // accept() and reject() both arrive here, so the choices are kept after Cancel as well.
    writeSettings();
    QDialog::done(result);
}

void TfrmExportNodes::readSettings() {
    const auto settings = exportSettings();
    m_dirs->setDirectory(settings->value(kDirectoryKey).toString());
    // Without a stored type the constructor's "RTF" stands instead of being replaced by an empty
    // text.
    if (settings->contains(kTypeKey))
        m_cboType->setEditText(settings->value(kTypeKey).toString());
    const QString active = settings->value(kActiveControlKey).toString();
    // An empty name could match a child that was never stored, hence the second test.
    if (auto* control = findChild<QWidget*>(active); control && !active.isEmpty())
        control->setFocus();
}

void TfrmExportNodes::writeSettings() const {
    const auto settings = exportSettings();
    settings->setValue(kDirectoryKey, m_dirs->directory());
    settings->setValue(kTypeKey, m_cboType->currentText());
    QWidget* focus = focusWidget();
    settings->setValue(kActiveControlKey, focus ? focus->objectName() : QString());
}
