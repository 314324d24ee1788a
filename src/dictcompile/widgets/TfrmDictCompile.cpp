/*
 * Lays out a small fixed window that collects three paths and passes them to
 * DictCompile::compileDictFiles. The constructor sets the font before building the controls,
 * because the labels start from the window's font and are then shrunk together to fit. Browsing
 * for the word list also fills in both output paths, which can be changed afterwards. During a
 * compile two callbacks drive the progress bar and let the event loop run, so m_running guards
 * against a second start. Failures go to the Prompter.
 */
#include "TfrmDictCompile.h"

#include "DictCompiler.h"
#include "FileNameEdit.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// Steps of the progress bar between two passes through the event loop.
constexpr qsizetype kPumpsPerRun = 200;
constexpr int kDialogPixelSize = 11;
constexpr int kSmallestPixelSize = 8;

// The parent owns the label and deletes it, so callers may drop the pointer.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

// The places are those of a narrow 8-point dialog font; the labels share the largest size at
// which each text fits its place.
void fitLabelFont(const QList<QLabel*>& labels) {
    // Needs at least one label, and a font sized in pixels: pixelSize() is -1 for a font sized in
    // points, and the loop would then never shrink it.
    QFont fitted = labels.constFirst()->font();
    const auto overflows = [&fitted](const QLabel* label) {
        return QFontMetrics(fitted).horizontalAdvance(label->text()) > label->width();
    };
    // Goes from 11 down to 8 at most, three steps. At 8 it stops even if a text is still too wide.
    while (fitted.pixelSize() > kSmallestPixelSize &&
           std::any_of(labels.begin(), labels.end(), overflows))
        fitted.setPixelSize(fitted.pixelSize() - 1);
    for (QLabel* label : labels)
        label->setFont(fitted);
}

FileNameEdit* addFileEdit(QWidget* parent, const char* name, QRect geometry) {
    auto* edit = new FileNameEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

} // namespace

// The prompter is kept by reference and must outlive the window.
TfrmDictCompile::TfrmDictCompile(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmDictCompile"));
    setWindowTitle(tr("Dict Compile"));
    // The controls are laid out for a small dialog font of 11 pixels.
    QFont small = font();
    small.setPixelSize(kDialogPixelSize);
    setFont(small);
    buildControls();
    // The size follows from the places in buildControls: the Close button ends at 118 + 75 = 193
    // across and 80 + 25 = 105 down.
    setFixedSize(193, 105);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmDictCompile::buildControls() {
    QLabel* dictLabel = addLabel(this, "lblDictFile", tr("Dict File"), {28, 5, 38, 13});
    edtDictFile = addFileEdit(this, "edtDictFile", {70, 0, 121, 21});
    edtDictFile->setAcceptFileDrops(true);
    QLabel* hashLabel = addLabel(this, "lblHashFile", tr("Hash File"), {22, 23, 44, 13});
    edtHashFile = addFileEdit(this, "edtHashFile", {70, 21, 121, 21});
    QLabel* tableLabel = addLabel(this, "lblTableFile", tr("Table File"), {20, 45, 46, 13});
    // The labels must already have their geometry here, since the fit compares each text with its
    // label's width.
    fitLabelFont({dictLabel, hashLabel, tableLabel});
    edtTableFile = addFileEdit(this, "edtTableFile", {70, 44, 121, 21});

    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setGeometry(2, 65, 189, 13);
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    pbProgress->setTextVisible(false);

    btnGo = new QPushButton(tr("&Go"), this);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setGeometry(0, 80, 75, 25);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a path field
    // would then press one.
    btnGo->setAutoDefault(false);
    btnClose = new QPushButton(tr("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(118, 80, 75, 25);
    btnClose->setAutoDefault(false);

    connect(edtDictFile, &FileNameEdit::browseClicked, this, &TfrmDictCompile::edtDictFileBrowse);
    connect(edtHashFile, &FileNameEdit::browseClicked, this,
            [this] { browseOutputFile(edtHashFile, tr("Hash File"), QStringLiteral("hash")); });
    connect(edtTableFile, &FileNameEdit::browseClicked, this,
            [this] { browseOutputFile(edtTableFile, tr("Table File"), QStringLiteral("table")); });
    connect(btnGo, &QPushButton::clicked, this, &TfrmDictCompile::btnGoClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

// Both output names are replaced each time, even after a cancel, so names chosen for them earlier
// are lost. Typing in the field does not come through here and leaves them alone.
void TfrmDictCompile::edtDictFileBrowse() {
    const QString current = edtDictFile->text();
    const QString chosen =
        m_prompter.openFileName(tr("Dict File"), QFileInfo(current).path(), QString());
    // The output names follow whatever the dialog hands back, the old name after a cancel.
    const QString name = chosen.isEmpty() ? current : chosen;
    edtDictFile->setText(name);
    edtHashFile->setText(DictCompile::replaceExtension(name, QStringLiteral(".hash")));
    edtTableFile->setText(DictCompile::replaceExtension(name, QStringLiteral(".table")));
}

void TfrmDictCompile::browseOutputFile(FileNameEdit* edit, const QString& title,
                                       const QString& suffix) {
    // For "Hash File" and "hash" this gives "Hash File (*.hash);;All (*)".
    const QString filter = title + QStringLiteral(" (*.") + suffix + QStringLiteral(");;All (*)");
    const QString chosen =
        m_prompter.saveFileName(title, QFileInfo(edit->text()).path(), filter, suffix);
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

void TfrmDictCompile::showProgressStart(qsizetype lineCount) {
    // A bar of range 0..0 would turn into a busy indicator; keep at least one step.
    pbProgress->setRange(0, static_cast<int>(std::max<qsizetype>(1, lineCount - 1)));
    // With 100000 lines the step is 500; below 400 lines it is 1. It must not reach 0, because
    // showProgressLine divides by it.
    m_pumpStep = std::max<qsizetype>(1, lineCount / kPumpsPerRun);
}

void TfrmDictCompile::showProgressLine(qsizetype index) {
    pbProgress->setValue(static_cast<int>(index));
    if (index % m_pumpStep == 0)
        QCoreApplication::processEvents();
}

void TfrmDictCompile::btnGoClick() {
    // Go pressed again while the event loop runs inside a compile must not start a second run.
    if (m_running || !DictCompile::hasWordList(edtDictFile->text()))
        return;
    m_running = true;
    btnGo->setEnabled(false);
    DictCompileProgress progress;
    progress.started = [this](qsizetype count) { showProgressStart(count); };
    progress.line = [this](qsizetype index) { showProgressLine(index); };
    QString error;
    const bool compiled = DictCompile::compileDictFiles(edtDictFile->text(), edtHashFile->text(),
                                                        edtTableFile->text(), progress, &error);
    // Go is usable again before the result is shown, so an error message does not leave it
    // disabled.
    btnGo->setEnabled(true);
    m_running = false;
    // Success empties the bar; after a failure it stays where the run stopped.
    if (compiled)
        pbProgress->setValue(0);
    else
        m_prompter.error(error);
}
