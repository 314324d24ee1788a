/*
 * Builds the import dialog, keeps its path field and folder tree in step, and turns its controls
 * into the options of one import run. The constructor creates and names the controls, connects
 * them and only then restores the last choices, because the stored keys are made from the
 * controls' object names. From then on the tree and the field update each other through signals,
 * and importOptions() settles which of the two counts. Closing the dialog by any button goes
 * through done(), which stores the choices for the next time.
 */
#include "TfrmImportDir.h"

#include "FolderChooser.h"

#include "platform/AppSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
const QString kDirectoryKey = QStringLiteral("dirs.Directory");
const QString kActiveControlKey = QStringLiteral("ActiveControl");

std::unique_ptr<QSettings> importSettings() {
    return AppSettings::open(QString::fromLatin1(AppSettings::kTransferApplication),
                             QStringLiteral("ImportDir"));
}

// Ties the stored key to the object name: "chkRTF" gives "chkRTF.Checked". Renaming a box
// therefore loses its stored state.
QString checkedKey(const QCheckBox* box) {
    return box->objectName() + QStringLiteral(".Checked");
}
} // namespace

TfrmImportDir::TfrmImportDir(QWidget* parent)
    : QDialog(parent), m_dirs(new FolderChooser(this)),
      m_chkRecursive(new QCheckBox(tr("Import Subdirectories As Well"), this)),
      m_chkRTF(typeBox(QStringLiteral("chkRTF"), tr("Import &RTF Files"))),
      m_chkTXT(typeBox(QStringLiteral("chkTXT"), tr("Import &Txt Files"))),
      m_chkHTML(typeBox(QStringLiteral("chkHTML"), tr("Import &HTML Files"))),
      m_path(new QLineEdit(this)) {
    setObjectName(QStringLiteral("TfrmImportDir"));
    setWindowTitle(tr("Import From Directory"));
    m_dirs->setObjectName(QStringLiteral("dirs"));
    m_chkRecursive->setObjectName(QStringLiteral("chkRecursive"));
    m_chkHTML->setEnabled(false);
    m_chkHTML->setVisible(false);
    // clicked comes from the user's action and not from setChecked(), so restoring the boxes in
    // readSettings() does not set off this rule.
    connect(m_chkRTF, &QCheckBox::clicked, this, [this] { keepOneTypeChecked(m_chkRTF); });
    connect(m_chkTXT, &QCheckBox::clicked, this, [this] { keepOneTypeChecked(m_chkTXT); });
    m_path->setObjectName(QStringLiteral("edtPath"));
    m_path->setPlaceholderText(tr("Folder"));
    // The tree follows a typed folder as soon as it exists; the field follows the tree.
    connect(m_path, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A half-typed path is no folder yet and leaves the tree where it was. textEdited is not
        // sent for setText(), so the handler below can fill the field without coming back here.
        if (QFileInfo(text).isDir())
            m_dirs->setDirectory(text);
    });
    // This listens to the selection model the tree has now; a later setModel() on the tree would
    // put another in its place and end the updates.
    connect(m_dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const QString folder = m_dirs->directory();
        // Comparing the cleaned text leaves the user's typing alone: "/data/in/" cleans to
        // "/data/in", so when the tree arrives at that folder the field keeps its last slash and
        // the cursor does not jump.
        if (!folder.isEmpty() && QDir::cleanPath(m_path->text()) != folder)
            m_path->setText(folder);
    });
    auto* places = new QHBoxLayout;
    addPlace(QStringLiteral("btnHome"), tr("&Home"),
             QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    addPlace(QStringLiteral("btnDocuments"), tr("&Documents"),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    addPlace(QStringLiteral("btnDesktop"), tr("D&esktop"),
             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // addPlace() has to run first, since it fills m_places; the buttons stand in the order of
    // those calls.
    for (QPushButton* place : std::as_const(m_places))
        places->addWidget(place);
    places->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select folder to import from"), this));
    layout->addWidget(m_chkRecursive);
    layout->addLayout(places);
    layout->addWidget(m_path);
    layout->addWidget(m_dirs);
    layout->addWidget(m_chkRTF);
    layout->addWidget(m_chkTXT);
    layout->addWidget(m_chkHTML);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it needs the tree, the field and the named boxes, and finds the control
    // to focus among the dialog's children.
    readSettings();
}

void TfrmImportDir::addPlace(const QString& name, const QString& text, const QString& folder) {
    // A place that does not exist, or is home again (no desktop folder), is left out.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // The earlier button wins, so Home has to be added first: a desktop location that is the home
    // folder then gets no button of its own.
    for (const QPushButton* place : std::as_const(m_places))
        if (QDir::cleanPath(place->toolTip()) == QDir::cleanPath(folder))
            return;
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(QDir::cleanPath(folder));
    // Without this, a focused place button would become the dialog's default and take the Enter
    // key from OK.
    button->setAutoDefault(false);
    // The field is set here as well, because the tree reports nothing when the folder is already
    // its current one, for example after the user typed a path that does not exist.
    connect(button, &QPushButton::clicked, this, [this, folder] {
        m_dirs->setDirectory(folder);
        m_path->setText(QDir::cleanPath(folder));
    });
    m_places.append(button);
}

// Runs in the constructor's initializer list, before the later members are set, so it may use only
// its arguments and the QDialog base. The checked state set here is also the default
// readSettings() falls back on.
QCheckBox* TfrmImportDir::typeBox(const QString& name, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

// Called after the click has already changed the box. The hidden HTML box counts too: while it is
// checked, both visible boxes can be cleared.
void TfrmImportDir::keepOneTypeChecked(QCheckBox* clicked) {
    if (!m_chkRTF->isChecked() && !m_chkTXT->isChecked() && !m_chkHTML->isChecked())
        clicked->setChecked(true);
}

FolderTree::ImportOptions TfrmImportDir::importOptions() const {
    FolderTree::ImportOptions options;
    // The typed folder, when it is one; else the one chosen in the tree.
    const QString typed = m_path->text().trimmed();
    // " /data/in/ " gives "/data/in" when that folder exists. Text that names no folder is passed
    // over without a message, and the result can be empty when the tree has no choice either; the
    // caller has to check for that.
    options.folder =
        !typed.isEmpty() && QFileInfo(typed).isDir() ? QDir::cleanPath(typed) : m_dirs->directory();
    options.recursive = m_chkRecursive->isChecked();
    options.rtf = m_chkRTF->isChecked();
    options.text = m_chkTXT->isChecked();
    options.html = m_chkHTML->isChecked();
    return options;
}

// QDialog's accept() and reject() both end here, so a cancelled dialog stores its choices too.
// They are written before the base class hides the dialog.
void TfrmImportDir::done(int result) {
    writeSettings();
    QDialog::done(result);
}

void TfrmImportDir::readSettings() {
    const auto settings = importSettings();
    const QString last = settings->value(kDirectoryKey).toString();
    const QString start = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
    m_dirs->setDirectory(start);
    // Set outright, since the tree's signal may not come or may find nothing to change.
    m_path->setText(QDir::cleanPath(start));
    // A box without a stored value keeps the state it was built with: on a first run the three
    // types are on and the sub-folders off.
    for (QCheckBox* box : {m_chkRecursive, m_chkRTF, m_chkTXT, m_chkHTML})
        box->setChecked(settings->value(checkedKey(box), box->isChecked()).toBool());
    const QString active = settings->value(kActiveControlKey).toString();
    // With nothing stored the name is empty, and findChild() could then return a child that was
    // never saved, hence the second test.
    if (auto* control = findChild<QWidget*>(active); control && !active.isEmpty())
        control->setFocus();
}

void TfrmImportDir::writeSettings() const {
    const auto settings = importSettings();
    // Stores the folder an import would use, not the raw text of the field. An empty one makes the
    // next dialog start at home.
    settings->setValue(kDirectoryKey, importOptions().folder);
    for (const QCheckBox* box : {m_chkRecursive, m_chkRTF, m_chkTXT, m_chkHTML})
        settings->setValue(checkedKey(box), box->isChecked());
    // No focused child, or one without an object name, stores an empty name, and the next dialog
    // then leaves the focus alone.
    QWidget* focus = focusWidget();
    settings->setValue(kActiveControlKey, focus ? focus->objectName() : QString());
}
