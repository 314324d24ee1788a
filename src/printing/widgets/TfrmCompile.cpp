/*
 * Lets the user choose what to compile, into which format and file, and hands the choices back
 * through plain getters; the compiling itself is the caller's work. The combo boxes are filled
 * from the tables below, and a row's index is what links a caption, its enum value and the saved
 * setting. The constructor builds the widgets and connects them, then loads the saved choices.
 * Confirming with a file name saves the choices before the dialog closes, while cancelling saves
 * nothing.
 */
#include "TfrmCompile.h"

#include "platform/AppSettings.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One row of the format box: the text shown, which chooseFile also passes on as the file filter,
// and the format it stands for.
struct FormatChoice {
    const char* caption;
    Manuscript::Format format;
};

// The settings store keeps the index into this table, so reordering the rows or inserting one
// before the end would change what a saved choice means.
const FormatChoice kFormats[] = {
    {"OpenDocument text (*.odt)", Manuscript::Format::Odt},
    {"Word document (*.docx)", Manuscript::Format::Docx},
    {"EPUB book (*.epub)", Manuscript::Format::Epub},
    {"PDF (*.pdf)", Manuscript::Format::Pdf},
    {"Markdown (*.md)", Manuscript::Format::Markdown},
    {"HTML (*.html)", Manuscript::Format::Html},
    {"Plain text (*.txt)", Manuscript::Format::Text},
};

// Runs parallel to kBreakValues: row 1 shows "Scene break (* * *)" and yields NodeBreak::Scene. A
// new entry must go into both arrays at the same place, and the upper limit of 2 in options() and
// loadChoices() must grow with them.
const char* const kBreaks[] = {"Page break", "Scene break (* * *)", "Nothing"};
const Manuscript::NodeBreak kBreakValues[] = {
    Manuscript::NodeBreak::Page, Manuscript::NodeBreak::Scene, Manuscript::NodeBreak::None};

// Loading and saving both open the store here, so they use the same group.
std::unique_ptr<QSettings> compileSettings() {
    return AppSettings::open(QLatin1String(AppSettings::kTransferApplication),
                             QCoreApplication::translate("TfrmCompile", "Compile"));
}

} // namespace

TfrmCompile::TfrmCompile(Prompter& prompter, const QString& branchTitle,
                         const QString& documentPath, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmCompile"));
    setWindowTitle(tr("Compile Manuscript"));

    m_rbWhole = new QRadioButton(tr("The &whole document"), this);
    m_rbWhole->setObjectName(QStringLiteral("rbWhole"));
    m_rbBranch =
        new QRadioButton(branchTitle.isEmpty() ? tr("The &branch of the selected node")
                                               : tr("The &branch of \"%1\"").arg(branchTitle),
                         this);
    m_rbBranch->setObjectName(QStringLiteral("rbBranch"));
    // An empty title means no branch to offer. branch() and loadChoices() both rely on this
    // enabled state.
    m_rbBranch->setEnabled(!branchTitle.isEmpty());

    m_cboFormat = new QComboBox(this);
    m_cboFormat->setObjectName(QStringLiteral("cboFormat"));
    for (const FormatChoice& choice : kFormats)
        m_cboFormat->addItem(QLatin1String(choice.caption));
    m_edFile = new QLineEdit(this);
    m_edFile->setObjectName(QStringLiteral("edFile"));
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_edFile, 1);
    fileRow->addWidget(browse);

    m_chkHeadings = new QCheckBox(tr("Node titles as &headings"), this);
    m_chkHeadings->setObjectName(QStringLiteral("chkHeadings"));
    m_cboBreak = new QComboBox(this);
    m_cboBreak->setObjectName(QStringLiteral("cboBreak"));
    for (const char* caption : kBreaks)
        m_cboBreak->addItem(QLatin1String(caption));
    m_chkTitlePage = new QCheckBox(tr("&Title page from the document properties"), this);
    m_chkTitlePage->setObjectName(QStringLiteral("chkTitlePage"));

    auto* form = new QFormLayout;
    form->addRow(tr("Compile:"), m_rbWhole);
    form->addRow(QString(), m_rbBranch);
    form->addRow(tr("&Format:"), m_cboFormat);
    // A row holding a layout gets no buddy of its own: the label names the file box.
    auto* fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(m_edFile);
    form->addRow(fileLabel, fileRow);
    form->addRow(QString(), m_chkHeadings);
    form->addRow(tr("Between &nodes:"), m_cboBreak);
    form->addRow(QString(), m_chkTitlePage);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Compile"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &TfrmCompile::chooseFile);
    connect(m_cboFormat, &QComboBox::currentIndexChanged, this, &TfrmCompile::followFormat);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty or blank file name reports an error and keeps the dialog open. Otherwise the
    // choices are saved first and the dialog is accepted after that.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_edFile->text().trimmed().isEmpty()) {
            m_prompter.error(tr("Choose the file to write"));
            return;
        }
        saveChoices();
        accept();
    });
    // Comes last because it fills widgets that must all exist by now.
    loadChoices(documentPath);
}

bool TfrmCompile::branch() const {
    return m_rbBranch->isEnabled() && m_rbBranch->isChecked();
}

Manuscript::Format TfrmCompile::format() const {
    // A combo box without a selection reports -1, which the clamp turns into the first format. The
    // upper limit follows the table: seven rows give 6.
    return kFormats[qBound(0, m_cboFormat->currentIndex(), int(std::size(kFormats)) - 1)].format;
}

Manuscript::Options TfrmCompile::options() const {
    Manuscript::Options options;
    options.headings = m_chkHeadings->isChecked();
    options.nodeBreak = kBreakValues[qBound(0, m_cboBreak->currentIndex(), 2)];
    options.titlePage = m_chkTitlePage->isChecked();
    return options;
}

QString TfrmCompile::outputPath() const {
    // Trimmed as in the check on OK, so a path accepted there is not empty here.
    return m_edFile->text().trimmed();
}

void TfrmCompile::chooseFile() {
    const QString caption = QLatin1String(kFormats[m_cboFormat->currentIndex()].caption);
    const QString chosen = m_prompter.saveFileName(tr("Compile Manuscript"), outputPath(), caption,
                                                   Manuscript::extensionOf(format()));
    // An empty answer keeps the file name already in the box.
    if (!chosen.isEmpty())
        m_edFile->setText(QDir::toNativeSeparators(chosen));
}

// A new format gives the file its extension.
void TfrmCompile::followFormat() {
    const QString path = outputPath();
    if (path.isEmpty())
        return;
    // Only the last suffix is replaced: "book.v2.odt" keeps "book.v2" and gets the new extension,
    // and a name without a suffix gains one. The folder stays the same.
    const QFileInfo info(path);
    m_edFile->setText(
        QDir(info.path())
            .filePath(info.completeBaseName() + u'.' + Manuscript::extensionOf(format())));
}

// Applies the saved choices, or the defaults where nothing was saved: first format, whole
// document, headings on, page break, title page on.
void TfrmCompile::loadChoices(const QString& documentPath) {
    const auto settings = compileSettings();
    // Keeps followFormat from running on this change. The file name is built once, at the end.
    m_cboFormat->blockSignals(true);
    m_cboFormat->setCurrentIndex(qBound(0, settings->value(QStringLiteral("Format"), 0).toInt(),
                                        int(std::size(kFormats)) - 1));
    m_cboFormat->blockSignals(false);
    // A remembered branch choice counts only when a node is selected now. Otherwise the whole
    // document is checked, so one of the two buttons is always on.
    const bool branch = settings->value(QStringLiteral("Branch"), false).toBool();
    (branch && m_rbBranch->isEnabled() ? m_rbBranch : m_rbWhole)->setChecked(true);
    m_chkHeadings->setChecked(settings->value(QStringLiteral("Headings"), true).toBool());
    // A saved number outside the list is pulled to its nearest end: 9 becomes 2 and -4 becomes 0.
    m_cboBreak->setCurrentIndex(qBound(0, settings->value(QStringLiteral("Break"), 0).toInt(), 2));
    m_chkTitlePage->setChecked(settings->value(QStringLiteral("TitlePage"), true).toBool());
    const QFileInfo document(documentPath);
    // The folder of the last compile wins over the document's own, while the file name always
    // comes from the current document.
    const QString folder =
        settings->value(QStringLiteral("Folder"), document.absolutePath()).toString();
    // format() reads the combo box, so this has to follow the restoring of the format above.
    m_edFile->setText(QDir(folder).filePath(document.completeBaseName() + u'.' +
                                            Manuscript::extensionOf(format())));
}

void TfrmCompile::saveChoices() const {
    const auto settings = compileSettings();
    settings->setValue(QStringLiteral("Format"), m_cboFormat->currentIndex());
    settings->setValue(QStringLiteral("Branch"), m_rbBranch->isChecked());
    settings->setValue(QStringLiteral("Headings"), m_chkHeadings->isChecked());
    settings->setValue(QStringLiteral("Break"), m_cboBreak->currentIndex());
    settings->setValue(QStringLiteral("TitlePage"), m_chkTitlePage->isChecked());
    // Only the folder is remembered, not the file name. It is stored as an absolute path, so a
    // relative entry is resolved against the current directory at this moment.
    settings->setValue(QStringLiteral("Folder"), QFileInfo(outputPath()).absolutePath());
}
