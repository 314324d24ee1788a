#include "DocumentFile.h"

#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "formats/RtfFile.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString kTreeFileName = QStringLiteral("Nodes.tree");
const QString kFileProperties = QStringLiteral("File.ini");
const QString kBookmarks = QStringLiteral("Bookmarks.ini");
// The writing history with the word targets, and the writer's own list of character names.
const QString kHistory = QStringLiteral("History.ini");
const QString kNameList = QStringLiteral("Names.txt");
QString fileFilter() {
    return QCoreApplication::translate("DocumentFile", "Varnel Files (*.bnl)");
}
QString saveQuestion() {
    return QCoreApplication::translate("DocumentFile", "Do you wish to save the current file?");
}
QString treeWriteError() {
    return QCoreApplication::translate("DocumentFile", "There has been an error saving the file.");
}

QString notSavedMessage(const QString& path, const QString& error) {
    return QCoreApplication::translate("DocumentFile", "The document could not be saved to %1:\n%2")
        .arg(QDir::toNativeSeparators(path), error);
}

QString documentCaption(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(" - Varnel");
}

// Busy for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(Host& host) : m_host(host) { m_host.setBusy(true); }
    ~BusyScope() { m_host.setBusy(false); }

private:
    Host& m_host;
};

// Shows an archive operation's progress in the window's gauge, once for each percent.
ZipDocument::Progress gaugeOf(Host& host) {
    return [&host, shown = -1](int percent) mutable {
        if (percent == shown)
            return;
        shown = percent;
        host.setProgress(percent);
    };
}

} // namespace

QString DocumentFile::staleTemporaryQuestion() {
    return QCoreApplication::translate("DocumentFile", "Overwrite Old Temporary File ?");
}

DocumentFile::DocumentFile(DocumentSession& session, NodePages& pages, QObject* parent)
    : QObject(parent), m_session(session), m_pages(pages) {}

QString DocumentFile::temporaryPathFor(const QString& target) {
    const QFileInfo info(target);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot >= 0 ? name.left(dot) : name;
    return info.dir().filePath(base + QStringLiteral(".~bnl"));
}

QStringList DocumentFile::memberList() const {
    // One listing of the workspace instead of a look-up per node file.
    const QDir workDir(m_session.workDir());
    const QStringList present = workDir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QSet<QString> existing(present.begin(), present.end());
    static const QString extensions[] = {QStringLiteral(".rtf"), QStringLiteral(".matrix"),
                                         QStringLiteral(".jpg"), QStringLiteral(".ini")};
    QSet<QString> names;
    QSet<QString> nodeIds;
    m_session.tree().forEachNode([&](QStandardItem* item) {
        const QString id = QString::number(NodeTreeModel::nodeId(item));
        nodeIds.insert(id);
        for (const QString& extension : extensions)
            if (existing.contains(id + extension))
                names.insert(id + extension);
    });
    for (const QString& name : {kTreeFileName, kFileProperties, kBookmarks, kHistory, kNameList,
                                TreeFile::kUtf8CaptionsMarker})
        if (existing.contains(name))
            names.insert(name);
    // The page snapshots ("<id>-<when>.rtf" and their notes) of the nodes in the tree.
    const QString folder = ZipDocument::kMemberFolder + u'/';
    for (const QString& name : QDir(workDir.filePath(folder)).entryList(QDir::Files))
        if (nodeIds.contains(name.section(u'-', 0, 0)))
            names.insert(folder + name);
    QStringList members;
    members.reserve(names.size());
    for (const QString& name : names)
        members.append(workDir.filePath(name));
    std::sort(members.begin(), members.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return members;
}

bool DocumentFile::isSaving() const {
    return m_session.isSaving();
}

bool DocumentFile::SaveDocument(const QString& path) {
    return saveDocumentTo(path, SaveKind::Asked);
}

bool DocumentFile::saveDocumentTo(const QString& path, SaveKind kind) {
    const bool asked = kind == SaveKind::Asked;
    DocumentLock lockOfTarget;
    if (!mayWriteTo(path, lockOfTarget))
        return false;
    m_session.setSaving(true);
    if (asked)
        Q_EMIT saveStarted();
    const QString previousPath = m_session.documentPath();
    m_session.setDocumentPath(path);
    bool saved = false;
    {
        BusyScope busy(m_session.host());
        // The shown pages go into the workspace first; a save without them would say it saved
        // words it left out.
        QString error;
        if (m_pages.StoreCurrentPages(&error))
            saved = writeDocumentFile(path, previousPath);
        else
            m_session.prompter().error(notSavedMessage(path, error));
    }
    m_session.setSaving(false);
    if (saved) {
        settleAccess(path, Access::Write, lockOfTarget);
        if (asked) {
            finishSave(path, m_session.currentNodeId());
        } else {
            // The pages stay as they are shown (with their undo steps and the caret).
            Q_EMIT m_session.captionChanged(documentCaption(path));
            m_session.textPage().setModified(false);
            m_session.setModified(false);
        }
    } else {
        // The document stays what it was: a path that could not be written is no home for it.
        m_session.setDocumentPath(previousPath);
        m_session.setModified(true);
    }
    Q_EMIT m_session.commandStatesChanged();
    if (asked)
        Q_EMIT saveFinished(saved);
    return saved;
}

QString DocumentFile::saveTargetFor(const QString& path) {
    // A link stays a link: the file it names is the one replaced, in its own folder.
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops) {
        const QString canonical = QFileInfo(target).canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
        target = QFileInfo(target).symLinkTarget(); // a link to a file not yet written
    }
    return target;
}

void DocumentFile::removeInterruptedSaveLeftovers(const QString& temporary) {
    // The ZIP library writes "<temporary>.XXXXXX" and renames it when done; a save ended by a
    // crash or a kill leaves it behind. Only names of exactly that pattern are this document's.
    const QFileInfo info(temporary);
    const QString prefix = info.fileName() + u'.';
    const QDir dir = info.dir();
    const QStringList names =
        dir.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString suffix = name.mid(prefix.size());
        const bool random = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return c.isLetterOrNumber() && c.unicode() < 0x80;
        });
        if (random && !QFileInfo(dir.filePath(name)).isSymLink())
            QFile::remove(dir.filePath(name));
    }
}

bool DocumentFile::restoreMissingMembers(const QString& sourceDocument) {
    QDir().mkpath(m_session.workDir()); // a cleaner may have taken the whole folder
    QSet<QString> belonging{kFileProperties, kBookmarks};
    m_session.tree().forEachNode([&](QStandardItem* item) {
        const QString id = QString::number(NodeTreeModel::nodeId(item));
        for (const char* extension : {".rtf", ".matrix", ".jpg", ".ini"})
            belonging.insert(id + QLatin1String(extension));
    });
    const QDir workDir(m_session.workDir());
    QStringList missing;
    for (const QString& name : m_session.documentMembers())
        if (belonging.contains(name) && !QFileInfo::exists(workDir.filePath(name)))
            missing.append(name);
    if (missing.isEmpty())
        return true;
    // They are still in the document file the workspace came from.
    if (!sourceDocument.isEmpty())
        ZipDocument::extractAll(sourceDocument, m_session.workDir(), missing, nullptr);
    QStringList lost;
    for (const QString& name : std::as_const(missing))
        if (!QFileInfo::exists(workDir.filePath(name)))
            lost.append(name);
    if (lost.isEmpty())
        return true;
    lost.sort();
    m_session.prompter().error(
        QCoreApplication::translate(
            "DocumentFile", "The document was not saved: the pages %1 have gone from the workspace "
                            "folder and could not be taken from the document file either. Saving "
                            "now would lose them.")
            .arg(lost.join(QStringLiteral(", "))));
    return false;
}

bool DocumentFile::writeDocumentFile(const QString& path, const QString& sourceDocument) {
    if (!restoreMissingMembers(sourceDocument))
        return false;
    const QString treePath = m_session.workDir() + kTreeFileName;
    const QRect paneRect = m_session.host().treePaneGeometry();
    const TreeFile::PaneGeometry pane{paneRect.x(), paneRect.y(), paneRect.width(),
                                      paneRect.height()};
    if (!TreeFile::saveTreeFile(m_session.tree(), treePath, pane) || !QFileInfo::exists(treePath)) {
        m_session.prompter().error(treeWriteError());
        return false;
    }
    const QStringList members = memberList();
    const QString target = saveTargetFor(path);
    const QString temporary = temporaryPathFor(target);
    removeInterruptedSaveLeftovers(temporary);
    if (QFileInfo::exists(temporary) && m_session.prompter().confirm(staleTemporaryQuestion()))
        QFile::remove(temporary);
    QString error;
    // Members whose files are unchanged keep the data the document file has for them.
    if (!ZipDocument::writeArchive(temporary, members, sourceDocument, gaugeOf(m_session.host()),
                                   &error) ||
        !ZipDocument::replaceTarget(temporary, target, &error)) {
        m_session.prompter().error(notSavedMessage(path, error));
        return false;
    }
    QSet<QString> written;
    for (const QString& member : members)
        written.insert(QFileInfo(member).fileName());
    m_session.setDocumentMembers(written);
    return true;
}

void DocumentFile::finishSave(const QString& path, int rememberedNode) {
    // The text page is read back from the file just written, as the next switch would.
    const QString rtf = m_session.nodeFilePath(rememberedNode, QStringLiteral(".rtf"));
    if (rememberedNode != DocumentSession::kNoCurrentNode && QFileInfo::exists(rtf)) {
        if (!RtfFile::load(rtf, m_session.textPage()))
            m_session.textPage().clear();
        m_pages.SelectNodeById(rememberedNode);
        m_session.setCurrentNodeId(rememberedNode);
    }
    Q_EMIT m_session.captionChanged(documentCaption(path));
    m_session.textPage().setModified(false);
    m_session.setModified(false);
    Q_EMIT m_session.focusEditorRequested();
}

bool DocumentFile::OpenDocument(const QString& path) {
    return openDocumentFile(path, false);
}

bool DocumentFile::OpenDocumentToRead(const QString& path) {
    return openDocumentFile(path, true);
}

bool DocumentFile::openDocumentFile(const QString& path, bool toRead) {
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        reportOpenFailure(path, QCoreApplication::translate(
                                    "DocumentFile", "it is a folder, not a Varnel document"));
        return false;
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    DocumentLock lockOfPath;
    const Access access = toRead ? Access::ReadOnly : accessForOpening(path, lockOfPath);
    if (access == Access::None)
        return false;
    QString error;
    ZipDocument::ExtractedMembers unpacked;
    QString unpackError;
    bool unpackedWhole = false;
    const QString workDir = Workspace::NewDocumentWorkspace(m_session, path);
    if (workDir.isEmpty()) {
        error = QCoreApplication::translate("DocumentFile", "no workspace folder could be created");
    } else {
        BusyScope busy(m_session.host());
        unpackedWhole = ZipDocument::extractAll(path, workDir, &unpacked, gaugeOf(m_session.host()),
                                                &unpackError);
        if (unpacked.written.isEmpty())
            error = unpackError.isEmpty()
                        ? QCoreApplication::translate("DocumentFile", "it is no Varnel document")
                        : unpackError;
        else
            holdsTree(workDir, &error);
    }
    if (!error.isEmpty()) {
        // The open document stays as it was; nothing will ever be saved over this file.
        Workspace::DeleteDirectoryTree(workDir);
        reportOpenFailure(path, error);
        return false;
    }
    if (!unpackedWhole) {
        // What could be read opens as a new document, so Save never replaces the damaged file.
        adoptWorkspace(workDir, QString(), QStringLiteral("Varnel"));
        forgetDocumentFile();
        m_session.prompter().warning(
            QCoreApplication::translate(
                "DocumentFile",
                "%1 could not be read completely:\n%2\nWhat could be read is open as "
                "a new document; save it under a new name.")
                .arg(QDir::toNativeSeparators(path), unpackError));
        return true;
    }
    Q_EMIT documentFileUsed(path);
    adoptWorkspace(workDir, path, documentCaption(path));
    settleAccess(path, access, lockOfPath);
    m_session.setDocumentMembers(QSet<QString>(unpacked.written.begin(), unpacked.written.end()));
    return true;
}

bool DocumentFile::holdsTree(const QString& workDir, QString* error) {
    NodeTreeModel probe;
    TreeFile::StreamContents contents;
    QString treeError;
    const bool read = TreeFile::loadTreeFile(workDir + kTreeFileName, probe, &contents, &treeError);
    if (read && contents.hadNodeData)
        return true;
    return Errors::fail(
        error, read ? QCoreApplication::translate("DocumentFile", "it holds no tree of articles")
                    : treeError);
}

void DocumentFile::reportOpenFailure(const QString& path, const QString& error) {
    m_session.prompter().error(
        QCoreApplication::translate("DocumentFile", "%1 could not be opened:\n%2")
            .arg(QDir::toNativeSeparators(path), error));
}

void DocumentFile::adoptWorkspace(const QString& workDir, const QString& documentPath,
                                  const QString& caption) {
    // The lock and state of the file open before go with it, unless it is opened again.
    if (!m_lock.holds(documentPath))
        forgetDocumentFile();
    Workspace::ResetWorkspace(m_session);
    Q_EMIT openStarted();
    {
        BusyScope busy(m_session.host());
        m_session.setDocumentPath(documentPath);
        m_session.setWorkDir(workDir);
        TreeFile::loadTreeFile(workDir + kTreeFileName, m_session.tree());
        m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
        m_session.setModified(false);
        Q_EMIT m_session.captionChanged(caption);
    }
    // The editor always belongs to a node: the first one is shown.
    if (QStandardItem* first = m_session.tree().item(0))
        m_pages.SelectNodeById(NodeTreeModel::nodeId(first));
    m_session.setModified(false);
    Q_EMIT m_session.captionChanged(caption);
    Q_EMIT m_session.commandStatesChanged();
    Q_EMIT documentOpened();
}

bool DocumentFile::offerToSave() {
    switch (m_session.prompter().confirmOrCancel(saveQuestion())) {
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        return false;
    case Prompter::Answer::Yes:
        break;
    }
    // A cancelled save dialog or a failed save goes back to the document too.
    return FileSave();
}

void DocumentFile::FileNew() {
    // As Open does: a document without changes (the untouched start document among them) has
    // nothing to save, so nothing is asked.
    if (m_session.isModified() && !offerToSave())
        return;
    Workspace::ResetWorkspace(m_session);
    Workspace::RemoveWorkspaceRoot(m_session);
    Workspace::CreateWorkspaceRoot(m_session);
    // The new document is unchanged until something is done to it.
    m_session.setModified(false);
    m_session.setDocumentPath({});
    forgetDocumentFile();
}

bool DocumentFile::openRecentDocument(const QString& path) {
    if (m_session.isModified() && !offerToSave())
        return false;
    return OpenDocument(path);
}

void DocumentFile::FileOpen() {
    if (m_session.isModified() && !offerToSave())
        return;
    const QString path = m_session.prompter().openFileName(
        QCoreApplication::translate("DocumentFile", "Open File"), QString(), fileFilter());
    if (!path.isEmpty() && !OpenDocument(path) && !QFileInfo::exists(path))
        reportMissingFile(path);
}

bool DocumentFile::FileSave() {
    if (!m_session.documentPath().isEmpty() && !m_readOnly)
        return SaveDocument(m_session.documentPath());
    return FileSaveAs();
}

bool DocumentFile::FileSaveAs() {
    const QString path =
        m_session.prompter().saveFileName(QCoreApplication::translate("DocumentFile", "Save File"),
                                          QString(), fileFilter(), QStringLiteral("bnl"));
    // The work goes on in the same workspace, which holds what was just written: the node
    // shown, the open branches and the caret stay as they were.
    const bool saved = !path.isEmpty() && SaveDocument(path);
    if (saved)
        Q_EMIT documentFileUsed(path);
    Q_EMIT m_session.focusEditorRequested();
    return saved;
}
