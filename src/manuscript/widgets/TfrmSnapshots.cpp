/*
 * Compares a node's stored snapshots with its present text and restores or deletes them. reload()
 * reads the snapshots into m_snapshots and the list together, and selecting a row leads through
 * chosen() to showChosen(), which loads that snapshot and has the line differences painted into
 * the two views. Restoring and deleting ask first, act on the chosen snapshot and then reload,
 * which makes any pointer from chosen() invalid.
 */
#include "TfrmSnapshots.h"

#include "document/DocumentSession.h"
#include "formats/RtfFile.h"
#include "manuscript/TextDiff.h"
#include "platform/Prompter.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QColor kRemovedColor(255, 214, 214);
const QColor kAddedColor(208, 245, 208);

// Used for the rows and for the questions alike, so a question names the snapshot just as the list
// shows it.
QString whenText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QTextEdit* newView(const char* name) {
    auto* view = new QTextEdit;
    view->setObjectName(QLatin1String(name));
    view->setReadOnly(true);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    return view;
}

void appendLine(QTextCursor& cursor, const QString& text, const QColor& background) {
    if (!cursor.atStart())
        cursor.insertBlock();
    // The format is set for unmarked lines too: a new block takes over the format of the one
    // before it, so the colour of a marked line would otherwise run on into the next.
    QTextBlockFormat block;
    if (background.isValid())
        block.setBackground(background);
    cursor.setBlockFormat(block);
    cursor.insertText(text);
}

// Fills the two views: the snapshot's lines with the removed ones marked, the current lines with
// the added ones marked.
void showDifferences(const QString& before, const QString& after, QTextEdit& left,
                     QTextEdit& right) {
    left.clear();
    right.clear();
    QTextCursor l(left.document());
    QTextCursor r(right.document());
    // Both texts are expected to end their lines with CR LF; text with bare line feeds would be
    // compared as one single line.
    const auto lines = TextDiff::diffLines(before.split(QStringLiteral("\r\n")),
                                           after.split(QStringLiteral("\r\n")));
    // An unchanged line goes to both views. With a, b before and a, c after, the left shows a and
    // a marked b, the right a and a marked c. No filler lines are added, so equal lines may stand
    // at different heights.
    for (const TextDiff::Line& line : lines) {
        if (line.kind != TextDiff::Kind::Added)
            appendLine(l, line.text,
                       line.kind == TextDiff::Kind::Removed ? kRemovedColor : QColor());
        if (line.kind != TextDiff::Kind::Removed)
            appendLine(r, line.text, line.kind == TextDiff::Kind::Added ? kAddedColor : QColor());
    }
}

} // namespace

TfrmSnapshots::TfrmSnapshots(DocumentSession& session, Prompter& prompter, int nodeId, Clock clock,
                             QWidget* parent)
    : QDialog(parent), m_session(session), m_prompter(prompter), m_nodeId(nodeId),
      m_clock(std::move(clock)) {
    setObjectName(QStringLiteral("TfrmSnapshots"));
    // The node may be missing from the tree; the title then shows its number.
    const QStandardItem* node = session.tree().findById(nodeId);
    setWindowTitle(
        tr("Snapshots of %1").arg(node ? NodeTreeModel::caption(node) : QString::number(nodeId)));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lbSnapshots"));
    m_snapshotView = newView("edSnapshotText");
    m_currentView = newView("edCurrentText");
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(tr("Snapshot (removed lines marked)")));
    leftLayout->addWidget(m_snapshotView);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(new QLabel(tr("Current text (added lines marked)")));
    rightLayout->addWidget(m_currentView);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_list);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setSizes({200, 350, 350});

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    m_restore->setObjectName(QStringLiteral("btnRestoreSnapshot"));
    m_delete = buttons->addButton(tr("&Delete"), QDialogButtonBox::ActionRole);
    m_delete->setObjectName(QStringLiteral("btnDeleteSnapshot"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(960, 560);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Closing after a restore is left to the button, so restoreChosen() called directly leaves the
    // dialog open.
    connect(m_restore, &QPushButton::clicked, this, [this] {
        if (restoreChosen())
            accept();
    });
    connect(m_delete, &QPushButton::clicked, this, &TfrmSnapshots::deleteChosen);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfrmSnapshots::showChosen);
    reload();
}

// Row n of the list must stand for entry n of m_snapshots, which is why both are filled here in
// the same order and nowhere else.
void TfrmSnapshots::reload() {
    m_snapshots = Snapshots::list(m_session, m_nodeId);
    m_list->clear();
    for (const Snapshots::Snapshot& snapshot : m_snapshots) {
        QString text = whenText(snapshot.taken);
        if (!snapshot.note.isEmpty())
            text += QStringLiteral("\n") + snapshot.note;
        m_list->addItem(text);
    }
    if (!m_snapshots.isEmpty())
        m_list->setCurrentRow(0);
    // Called directly because an empty list selects no row, and the buttons and views still have
    // to be set for that case.
    showChosen();
}

// Null when no row is chosen or the row lies outside m_snapshots, as can happen while reload() is
// exchanging the two. The pointer leads into m_snapshots and is good only until the next reload.
const Snapshots::Snapshot* TfrmSnapshots::chosen() const {
    const int row = m_list->currentRow();
    return row >= 0 && row < m_snapshots.size() ? &m_snapshots.at(row) : nullptr;
}

// The node open in the session is read from its page in memory, any other from its RTF file; a
// node without a file is compared as an empty page.
QString TfrmSnapshots::currentText() const {
    if (m_nodeId == m_session.currentNodeId())
        return RtfFile::plainTextOf(m_session.textPage());
    QTextDocument page;
    const QString path = m_session.nodeFilePath(m_nodeId, QStringLiteral(".rtf"));
    if (QFileInfo::exists(path))
        RtfFile::load(path, page);
    return RtfFile::plainTextOf(page);
}

void TfrmSnapshots::showChosen() {
    const Snapshots::Snapshot* snapshot = chosen();
    m_restore->setEnabled(snapshot != nullptr);
    m_delete->setEnabled(snapshot != nullptr);
    // With nothing chosen there is nothing to compare, so the current text is shown without marks.
    if (!snapshot) {
        m_snapshotView->clear();
        m_currentView->setPlainText(currentText());
        return;
    }
    QTextDocument page;
    QString error;
    if (!Snapshots::load(*snapshot, page, &error)) {
        m_snapshotView->setPlainText(error);
        return;
    }
    showDifferences(RtfFile::plainTextOf(page), currentText(), *m_snapshotView, *m_currentView);
}

bool TfrmSnapshots::restoreChosen() {
    const Snapshots::Snapshot* snapshot = chosen();
    if (!snapshot || !m_prompter.confirm(tr("Restore the snapshot of %1? The current text is kept "
                                            "as a snapshot first.")
                                             .arg(whenText(snapshot->taken))))
        return false;
    QString error;
    // The clock is read only now, after the person has agreed, so the time handed over is that of
    // the restore and not of the dialog's opening.
    if (!Snapshots::restore(m_session, *snapshot, m_clock(), &error)) {
        m_prompter.error(tr("The snapshot could not be restored:\n%1").arg(error));
        return false;
    }
    // Stays set for the life of the dialog, so restored() still answers after it has closed.
    m_restored = true;
    reload();
    return true;
}

void TfrmSnapshots::deleteChosen() {
    const Snapshots::Snapshot* snapshot = chosen();
    if (!snapshot ||
        !m_prompter.confirm(tr("Delete the snapshot of %1?").arg(whenText(snapshot->taken))))
        return;
    QString error;
    // Only a deletion that succeeded marks the document modified. The list is read again in both
    // cases, and the first row becomes the chosen one.
    if (!Snapshots::remove(*snapshot, &error))
        m_prompter.error(error);
    else
        m_session.setModified(true);
    reload();
}
