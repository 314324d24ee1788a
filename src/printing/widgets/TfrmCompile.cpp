/*
 * Builds the compile dialog in code and translates between its controls, the compile options and
 * the stored settings. The tables at the top tie each combo box row to its value, so a row's index
 * is the key for reading a choice back. The constructor creates the controls, connects them, loads
 * the stored choices and then sets which controls are enabled. While the dialog is open, the
 * follow methods keep dependent controls in step with the preset, the format and the chapter
 * level. On OK the choices are saved before the dialog closes, and the caller then reads them
 * through the getters.
 */
#include "TfrmCompile.h"

#include "platform/AppSettings.h"
#include "platform/Prompter.h"
#include "platform/StartFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One row of the format box. The caption is only marked for translation here and goes through tr()
// when the box is filled; it also serves as the filter of the save dialog.
struct FormatChoice {
    const char* caption;
    Manuscript::Format format;
};

// The row number is what the settings keep under "Format", so moving a row or inserting one before
// others changes what stored choices mean. New formats belong at the end.
const FormatChoice kFormats[] = {
    {QT_TRANSLATE_NOOP("TfrmCompile", "OpenDocument text (*.odt)"), Manuscript::Format::Odt},
    {QT_TRANSLATE_NOOP("TfrmCompile", "Word document (*.docx)"), Manuscript::Format::Docx},
    {QT_TRANSLATE_NOOP("TfrmCompile", "EPUB book (*.epub)"), Manuscript::Format::Epub},
    {QT_TRANSLATE_NOOP("TfrmCompile", "PDF (*.pdf)"), Manuscript::Format::Pdf},
    {QT_TRANSLATE_NOOP("TfrmCompile", "Markdown (*.md)"), Manuscript::Format::Markdown},
    {QT_TRANSLATE_NOOP("TfrmCompile", "HTML (*.html)"), Manuscript::Format::Html},
    {QT_TRANSLATE_NOOP("TfrmCompile", "Plain text (*.txt)"), Manuscript::Format::Text},
};

// Runs in parallel with kBreakValues: row k here is the caption of value k there. The row number
// is stored under "Break", so the order matters as it does for the formats.
const char* const kBreaks[] = {QT_TRANSLATE_NOOP("TfrmCompile", "Page break"),
                               QT_TRANSLATE_NOOP("TfrmCompile", "Scene break (* * *)"),
                               QT_TRANSLATE_NOOP("TfrmCompile", "Nothing")};
const Manuscript::NodeBreak kBreakValues[] = {
    Manuscript::NodeBreak::Page, Manuscript::NodeBreak::Scene, Manuscript::NodeBreak::None};

// One row of the preset box. Presets are stored by name and looked up by value, so unlike the
// formats these rows can change places without touching stored choices; the first row is what
// stays selected when a stored name is unknown.
struct PresetChoice {
    const char* caption;
    Manuscript::Preset preset;
};

const PresetChoice kPresets[] = {
    {QT_TRANSLATE_NOOP("TfrmCompile", "Draft: every node, its title as a heading"),
     Manuscript::Preset::Draft},
    {QT_TRANSLATE_NOOP("TfrmCompile", "Manuscript: standard manuscript format for submissions"),
     Manuscript::Preset::Manuscript},
    {QT_TRANSLATE_NOOP("TfrmCompile", "Reading copy: the pages' own fonts and styles"),
     Manuscript::Preset::Reading},
};

// Font names are not translated. options() and saveChoices() take index 1 to be Courier and
// anything else to be Times, so the order is fixed.
const char* const kFonts[] = {"Times New Roman", "Courier New"};

// The settings group that keeps one document's choices: its absolute path, hashed, since a path
// holds characters a group name cannot.
QString documentGroup(const QString& documentPath) {
    // A document without a path has no group of its own: it loads the last choices taken and saves
    // only those.
    if (documentPath.isEmpty())
        return {};
    // Made absolute first, so a relative and an absolute path to the same place lead to the same
    // group. A document that is moved or renamed hashes differently and counts as not compiled
    // before.
    const QByteArray path = QFileInfo(documentPath).absoluteFilePath().toUtf8();
    return QStringLiteral("Documents/") +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex());
}

// Each load and each save opens its own settings object; a group begun on it ends with it at the
// latest.
std::unique_ptr<QSettings> compileSettings() {
    return AppSettings::open(QLatin1String(AppSettings::kTransferApplication),
                             QStringLiteral("Compile"));
}

} // namespace

TfrmCompile::TfrmCompile(Prompter& prompter, const QString& branchTitle,
                         const QString& documentPath, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_documentGroup(documentGroup(documentPath)) {
    setObjectName(QStringLiteral("frmCompile"));
    setWindowTitle(tr("Compile Manuscript"));

    m_cboPreset = new QComboBox(this);
    m_cboPreset->setObjectName(QStringLiteral("cboPreset"));
    for (const PresetChoice& choice : kPresets)
        m_cboPreset->addItem(tr(choice.caption));
    m_cboFont = new QComboBox(this);
    m_cboFont->setObjectName(QStringLiteral("cboFont"));
    for (const char* font : kFonts)
        m_cboFont->addItem(QLatin1String(font));

    // Level 1 is the top of what is compiled (the children of a book's one top node).
    m_spnChapterLevel = new QSpinBox(this);
    m_spnChapterLevel->setObjectName(QStringLiteral("spnChapterLevel"));
    // Stops one short of the deepest level, so there is always a level left below the chapters for
    // the scenes.
    m_spnChapterLevel->setRange(1, Manuscript::kDeepestLevel - 1);
    m_spnChapterLevel->setToolTip(
        tr("Each node at this level of the tree starts a new page with its title as the heading "
           "(1: the top nodes, or the children of a single top node, which is the book)"));
    m_spnSceneLevel = new QSpinBox(this);
    m_spnSceneLevel->setObjectName(QStringLiteral("spnSceneLevel"));
    // 0 means that no level holds scenes. Being the minimum, it is the value the box shows as
    // "none".
    m_spnSceneLevel->setRange(0, Manuscript::kDeepestLevel);
    m_spnSceneLevel->setSpecialValueText(tr("none"));
    m_spnSceneLevel->setToolTip(
        tr("The nodes at this level are the scenes of a chapter: a scene break between two, no "
           "heading"));

    // The two radio buttons share the dialog as parent, so Qt lets only one of them be checked.
    m_rbWhole = new QRadioButton(tr("The &whole document"), this);
    m_rbWhole->setObjectName(QStringLiteral("rbWhole"));
    m_rbBranch =
        new QRadioButton(branchTitle.isEmpty() ? tr("The &branch of the selected node")
                                               : tr("The &branch of \"%1\"").arg(branchTitle),
                         this);
    m_rbBranch->setObjectName(QStringLiteral("rbBranch"));
    // An empty title means no node to start from; branch() and loadChoices() test this enabled
    // state instead of keeping a flag.
    m_rbBranch->setEnabled(!branchTitle.isEmpty());

    m_cboFormat = new QComboBox(this);
    m_cboFormat->setObjectName(QStringLiteral("cboFormat"));
    for (const FormatChoice& choice : kFormats)
        m_cboFormat->addItem(tr(choice.caption));
    m_edFile = new QLineEdit(this);
    m_edFile->setObjectName(QStringLiteral("edFile"));
    auto* browse = new QPushButton(tr("Brows&e..."), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_edFile, 1);
    fileRow->addWidget(browse);

    m_chkHeadings = new QCheckBox(tr("Node titles as &headings"), this);
    m_chkHeadings->setObjectName(QStringLiteral("chkHeadings"));
    m_cboBreak = new QComboBox(this);
    m_cboBreak->setObjectName(QStringLiteral("cboBreak"));
    for (const char* caption : kBreaks)
        m_cboBreak->addItem(tr(caption));
    m_chkTitlePage = new QCheckBox(tr("&Title page from the document properties"), this);
    m_chkTitlePage->setObjectName(QStringLiteral("chkTitlePage"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Preset:"), m_cboPreset);
    form->addRow(tr("Compile:"), m_rbWhole);
    form->addRow(QString(), m_rbBranch);
    form->addRow(tr("&Format:"), m_cboFormat);
    // A row holding a layout gets no buddy of its own: the label names the file box.
    auto* fileLabel = new QLabel(tr("F&ile:"), this);
    fileLabel->setBuddy(m_edFile);
    form->addRow(fileLabel, fileRow);
    form->addRow(tr("Body f&ont:"), m_cboFont);
    form->addRow(tr("Chapters at &level:"), m_spnChapterLevel);
    form->addRow(tr("&Scenes at level:"), m_spnSceneLevel);
    form->addRow(QString(), m_chkHeadings);
    form->addRow(tr("Between &nodes:"), m_cboBreak);
    form->addRow(QString(), m_chkTitlePage);

    // Only the captions of the standard buttons change below; their roles stay, so they still
    // raise accepted and rejected.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Compile"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("C&ancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &TfrmCompile::chooseFile);
    connect(m_cboFormat, &QComboBox::currentIndexChanged, this, &TfrmCompile::followFormat);
    connect(m_cboPreset, &QComboBox::currentIndexChanged, this, &TfrmCompile::followPreset);
    connect(m_spnChapterLevel, &QSpinBox::valueChanged, this, &TfrmCompile::followChapterLevel);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK does not close the dialog by itself: with a blank file box it reports the error and stays
    // open for another try.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_edFile->text().trimmed().isEmpty()) {
            m_prompter.error(tr("Choose the file to write"));
            return;
        }
        // Saved before the compile runs, so the choices are remembered even when writing the
        // manuscript fails later.
        saveChoices();
        accept();
    });
    loadChoices(documentPath);
    // Called by hand because the index signal comes only on a change: a stored preset that is
    // already the selected first row raises none, and the controls would keep their initial
    // enabled state.
    followPreset();
}

// The headings and the break between nodes are the draft's; the other presets take them from
// the tree's depth. The body font is the manuscript's.
void TfrmCompile::followPreset() {
    // Disabling a control does not clear it. options() still reports its value, saveChoices()
    // still stores it, and it is back when the user returns to the preset that uses it.
    const Manuscript::Preset preset = options().preset;
    m_chkHeadings->setEnabled(preset == Manuscript::Preset::Draft);
    m_cboBreak->setEnabled(preset == Manuscript::Preset::Draft);
    m_cboFont->setEnabled(preset == Manuscript::Preset::Manuscript);
    m_spnChapterLevel->setEnabled(preset != Manuscript::Preset::Draft);
    m_spnSceneLevel->setEnabled(preset != Manuscript::Preset::Draft);
}

// The scenes lie below the chapters.
void TfrmCompile::followChapterLevel() {
    const int chapter = m_spnChapterLevel->value();
    // The minimum stays 0, not chapter + 1, so that "none" can still be chosen.
    m_spnSceneLevel->setMinimum(0);
    // Pushes the scenes down only when needed: with chapters moved to 3, scenes at 2 go to 4,
    // scenes at 5 stay, and 0 stays 0. The chapter range ends below the deepest level, so chapter
    // + 1 always fits. A scene level typed afterwards does not pass through here; options() deals
    // with it.
    if (m_spnSceneLevel->value() != 0 && m_spnSceneLevel->value() <= chapter)
        m_spnSceneLevel->setValue(chapter + 1);
}

bool TfrmCompile::branch() const {
    return m_rbBranch->isEnabled() && m_rbBranch->isChecked();
}

Manuscript::Format TfrmCompile::format() const {
    // A combo box without a selection has index -1, which the bound turns into the first row.
    return kFormats[qBound(0, m_cboFormat->currentIndex(), int(std::size(kFormats)) - 1)].format;
}

Manuscript::Options TfrmCompile::options() const {
    Manuscript::Options options;
    options.headings = m_chkHeadings->isChecked();
    // 2 is the last index of kBreakValues and has to grow with that table.
    options.nodeBreak = kBreakValues[qBound(0, m_cboBreak->currentIndex(), 2)];
    options.titlePage = m_chkTitlePage->isChecked();
    options.preset =
        kPresets[qBound(0, m_cboPreset->currentIndex(), int(std::size(kPresets)) - 1)].preset;
    options.bodyFont = m_cboFont->currentIndex() == 1 ? Manuscript::BodyFont::Courier
                                                      : Manuscript::BodyFont::Times;
    options.chapterLevel = m_spnChapterLevel->value();
    options.sceneLevel = m_spnSceneLevel->value();
    if (!Manuscript::validLevels(options.chapterLevel, options.sceneLevel))
        options.sceneLevel = 0; // a scene level typed at or above the chapters: no scene breaks
    return options;
}

QString TfrmCompile::outputPath() const {
    // Trimmed as in the check on OK, so a path that passed there is not blank here.
    return m_edFile->text().trimmed();
}

void TfrmCompile::chooseFile() {
    const QString caption = tr(kFormats[m_cboFormat->currentIndex()].caption);
    // The current path is the starting point, and the format's caption and extension go along. An
    // empty answer leaves the file box as it was.
    const QString chosen = m_prompter.saveFileName(tr("Compile Manuscript"), outputPath(), caption,
                                                   Manuscript::extensionOf(format()));
    if (!chosen.isEmpty())
        m_edFile->setText(QDir::toNativeSeparators(chosen));
}

// A new format gives the file its extension.
void TfrmCompile::followFormat() {
    const QString path = outputPath();
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // Only the last extension is replaced: /out/my.novel.odt has the complete base name
    // "my.novel", so choosing Word gives /out/my.novel.docx in the same folder.
    m_edFile->setText(
        QDir(info.path())
            .filePath(info.completeBaseName() + u'.' + Manuscript::extensionOf(format())));
}

// Fills the controls from the settings. The order counts: the format has to be set before the file
// name is built from it, and the chapter level before the scene level is checked against it.
void TfrmCompile::loadChoices(const QString& documentPath) {
    const auto settings = compileSettings();
    // This document's choices when it has been compiled before, else the last ones taken.
    const bool ownChoices = !m_documentGroup.isEmpty() &&
                            settings->contains(m_documentGroup + QStringLiteral("/Preset"));
    // From here on the keys are read inside the document's group. A key missing there falls to the
    // default given with it, not to the last choices of another document.
    if (ownChoices)
        settings->beginGroup(m_documentGroup);
    // Keeps followFormat() from running during the load; the file name is put together at the end
    // with the format set here.
    m_cboFormat->blockSignals(true);
    m_cboFormat->setCurrentIndex(qBound(0, settings->value(QStringLiteral("Format"), 0).toInt(),
                                        int(std::size(kFormats)) - 1));
    m_cboFormat->blockSignals(false);
    // An unknown name gives no preset, and the loop then leaves the first row selected.
    const std::optional<Manuscript::Preset> preset = Manuscript::presetFromName(
        settings->value(QStringLiteral("Preset"), QStringLiteral("draft")).toString());
    for (int k = 0; k < int(std::size(kPresets)); ++k)
        if (preset && kPresets[k].preset == *preset)
            m_cboPreset->setCurrentIndex(k);
    m_cboFont->setCurrentIndex(
        settings->value(QStringLiteral("BodyFont")).toString() == u"courier" ? 1 : 0);
    // The spin boxes pull stored levels into their ranges by themselves.
    m_spnChapterLevel->setValue(settings->value(QStringLiteral("ChapterLevel"), 1).toInt());
    m_spnSceneLevel->setValue(settings->value(QStringLiteral("SceneLevel"), 2).toInt());
    // Setting the chapter level ran this already, but before the stored scene level was in place.
    // The second call checks the pair: stored levels 3 and 2 become 3 and 4.
    followChapterLevel();
    // A stored branch choice holds only while a node is selected; otherwise the whole document is
    // checked.
    const bool branch = settings->value(QStringLiteral("Branch"), false).toBool();
    (branch && m_rbBranch->isEnabled() ? m_rbBranch : m_rbWhole)->setChecked(true);
    m_chkHeadings->setChecked(settings->value(QStringLiteral("Headings"), true).toBool());
    m_cboBreak->setCurrentIndex(qBound(0, settings->value(QStringLiteral("Break"), 0).toInt(), 2));
    m_chkTitlePage->setChecked(settings->value(QStringLiteral("TitlePage"), true).toBool());
    // The folder this document was compiled into; for a first compile, the document's own (not
    // where another document went), else where the last file dialog ended, else home.
    const QFileInfo document(documentPath);
    QString folder = ownChoices ? settings->value(QStringLiteral("Folder")).toString() : QString();
    // A remembered folder that has since been removed is treated like none at all.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = StartFolder::forDocument(documentPath);
    // Only the folder is remembered, not a file name the user typed: the name starts anew from the
    // document's, so novel.x with the first format gives novel.odt.
    m_edFile->setText(QDir(folder).filePath(document.completeBaseName() + u'.' +
                                            Manuscript::extensionOf(format())));
}

void TfrmCompile::saveChoices() const {
    const auto settings = compileSettings();
    // The keys are relative, so the same function writes at the top of the store and, once a group
    // has begun, inside it. The general write must therefore come before beginGroup().
    auto write = [&] {
        // This key also marks the group as in use: loadChoices() looks for it to tell whether the
        // document has choices of its own.
        settings->setValue(QStringLiteral("Preset"), Manuscript::presetName(options().preset));
        settings->setValue(QStringLiteral("BodyFont"), m_cboFont->currentIndex() == 1
                                                           ? QStringLiteral("courier")
                                                           : QStringLiteral("times"));
        settings->setValue(QStringLiteral("ChapterLevel"), options().chapterLevel);
        // Taken from options() and not from the box, so a scene level that does not fit the
        // chapters is stored as the 0 that was really used.
        settings->setValue(QStringLiteral("SceneLevel"), options().sceneLevel);
        settings->setValue(QStringLiteral("Format"), m_cboFormat->currentIndex());
        settings->setValue(QStringLiteral("Branch"), m_rbBranch->isChecked());
        settings->setValue(QStringLiteral("Headings"), m_chkHeadings->isChecked());
        settings->setValue(QStringLiteral("Break"), m_cboBreak->currentIndex());
        settings->setValue(QStringLiteral("TitlePage"), m_chkTitlePage->isChecked());
        // Stored as an absolute path, so a relative file name still leads to the same folder when
        // the program is started elsewhere.
        settings->setValue(QStringLiteral("Folder"), QFileInfo(outputPath()).absolutePath());
    };
    // The last choices, for a document compiled for the first time, and this document's own.
    write();
    if (!m_documentGroup.isEmpty()) {
        settings->beginGroup(m_documentGroup);
        write();
        settings->endGroup();
    }
}
