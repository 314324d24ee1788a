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
#include <dirent.h>
#include <sys/stat.h>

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

// The ids of the tree's nodes, as their files are named.
QSet<QString> nodeIdTexts(const NodeTreeModel& tree) {
    QSet<QString> ids;
    tree.forEachNode(
        [&](QStandardItem* item) { ids.insert(QString::number(NodeTreeModel::nodeId(item))); });
    return ids;
}

// Whether `name` is the text page, grid, picture or property file of one of the nodes `ids`.
bool isNodeFileOf(const QString& name, const QSet<QString>& ids) {
    static const QSet<QString> extensions{QStringLiteral("rtf"), QStringLiteral("matrix"),
                                          QStringLiteral("jpg"), QStringLiteral("ini")};
    const qsizetype dot = name.indexOf(u'.');
    return dot > 0 && extensions.contains(name.mid(dot + 1)) && ids.contains(name.left(dot));
}

// The names of the regular files in `directory` (a link counts as what it names), read in one
// listing without a look at each file.
QStringList fileNamesIn(const QString& directory) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            regular =
                ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regular)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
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
    // The last percent shown lives in the callback itself, starting at -1 so that 0 is shown as
    // well. Each operation therefore needs a new callback, and the host must outlive it.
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

// The temporary archive lies in the target's own folder. Only the last extension is replaced:
// "My.Book.bnl" gives "My.Book.~bnl", and a name without a dot just gets the new ending.
QString DocumentFile::temporaryPathFor(const QString& target) {
    const QFileInfo info(target);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot >= 0 ? name.left(dot) : name;
    return info.dir().filePath(base + QStringLiteral(".~bnl"));
}

QStringList DocumentFile::memberList() const {
    const QString workDir = m_session.workDir();
    const QSet<QString> nodeIds = nodeIdTexts(m_session.tree());
    const QSet<QString> documentFiles{kTreeFileName, kFileProperties,
                                      kBookmarks,    kHistory,
                                      kNameList,     TreeFile::kUtf8CaptionsMarker};
    // One listing of the workspace instead of a look-up per node file.
    QStringList names;
    for (const QString& name : fileNamesIn(workDir))
        if (documentFiles.contains(name) ||
            (isNodeFileOf(name, nodeIds) && !m_session.stagedPages().contains(name)))
            names.append(name);
    // The page snapshots ("<id>-<when>.rtf" and their notes) of the nodes in the tree.
    const QString folder = ZipDocument::kMemberFolder + u'/';
    for (const QString& name : fileNamesIn(workDir + folder))
        if (nodeIds.contains(name.section(u'-', 0, 0)))
            names.append(folder + name);
    // Sorted without regard to case: each name is folded once, not at every comparison.
    QList<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString& name : std::as_const(names))
        keyed.append({name.toCaseFolded(), name});
    std::sort(keyed.begin(), keyed.end());
    QStringList members;
    members.reserve(keyed.size());
    for (const auto& [folded, name] : std::as_const(keyed))
        members.append(workDir + name);
    return members;
}

QList<std::pair<QString, QString>> DocumentFile::stagedPageList() const {
    QList<std::pair<QString, QString>> pages;
    if (m_session.stagedPages().isEmpty())
        return pages;
    const QSet<QString> nodeIds = nodeIdTexts(m_session.tree());
    for (auto it = m_session.stagedPages().cbegin(); it != m_session.stagedPages().cend(); ++it)
        if (isNodeFileOf(it.key(), nodeIds))
            pages.append({it.key(), it.value()});
    std::sort(pages.begin(), pages.end());
    return pages;
}

QStringList DocumentFile::packedMemberList() const {
    if (m_session.packedMembers().isEmpty())
        return {};
    const QSet<QString> nodeIds = nodeIdTexts(m_session.tree());
    const QString folder = ZipDocument::kMemberFolder + u'/';
    QStringList listed = fileNamesIn(m_session.workDir());
    for (const QString& name : fileNamesIn(m_session.workDir() + folder))
        listed.append(folder + name);
    const QSet<QString> present(listed.begin(), listed.end());
    QStringList names;
    for (const QString& name : m_session.packedMembers()) {
        const bool belongs = name.startsWith(folder)
                                 ? nodeIds.contains(name.mid(folder.size()).section(u'-', 0, 0))
                                 : isNodeFileOf(name, nodeIds);
        if (belongs && !present.contains(name) && !m_session.stagedPages().contains(name))
            names.append(name);
    }
    names.sort();
    return names;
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
    // An existing file is resolved in one go by canonicalFilePath, which is empty when the chain
    // ends in a file that does not exist. Then the links are followed one by one: a -> b -> c
    // gives c after two hops. The limit of 40 ends a circle of links.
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
        // The wildcard matches any six characters, so the suffix is checked once more:
        // "Book.~bnl.a1B2c3" is removed, "Book.~bnl.my-old" stays.
        const bool random = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return c.isLetterOrNumber() && c.unicode() < 0x80;
        });
        if (random && !QFileInfo(dir.filePath(name)).isSymLink())
            QFile::remove(dir.filePath(name));
    }
}

bool DocumentFile::restoreMissingMembers(const QString& sourceDocument) {
    QDir().mkpath(m_session.workDir()); // a cleaner may have taken the whole folder
    const QSet<QString> nodeIds = nodeIdTexts(m_session.tree());
    const QStringList listed = fileNamesIn(m_session.workDir());
    const QSet<QString> present(listed.begin(), listed.end());
    QStringList missing;
    for (const QString& name : m_session.documentMembers())
        if ((name == kFileProperties || name == kBookmarks || isNodeFileOf(name, nodeIds)) &&
            !present.contains(name) && !m_session.packedMembers().contains(name))
            missing.append(name);
    if (missing.isEmpty())
        return true;
    // They are still in the document file the workspace came from.
    if (!sourceDocument.isEmpty())
        ZipDocument::extractAll(sourceDocument, m_session.workDir(), missing, nullptr);
    QStringList lost;
    for (const QString& name : std::as_const(missing))
        if (!QFileInfo::exists(m_session.workDir() + name))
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
    // Members whose files are unchanged keep the data the document file has for them. The
    // stamps of the files say so only while that file is the one they were taken from.
    ZipDocument::Source source{sourceDocument, {}, packedMemberList(), stagedPageList()};
    const bool sourceAsKnown = !sourceDocument.isEmpty() && m_diskState.path == sourceDocument &&
                               diskStateOf(sourceDocument) == m_diskState;
    if (sourceAsKnown) {
        source.sameAsStored = m_session.memberStamps();
    } else if (!source.keptAsStored.isEmpty()) {
        // The pages left packed are no longer in that file as they were.
        m_session.prompter().error(notSavedMessage(
            path, QCoreApplication::translate("DocumentFile",
                                              "the document file was changed on disk since it "
                                              "was opened, and pages left packed in it would be "
                                              "lost")));
        return false;
    }
    ZipDocument::FileStamps stamps;
    if (!ZipDocument::writeArchive(temporary, members, source, &stamps, gaugeOf(m_session.host()),
                                   &error) ||
        !ZipDocument::replaceTarget(temporary, target, &error)) {
        m_session.prompter().error(notSavedMessage(path, error));
        return false;
    }
    QSet<QString> written;
    for (const QString& member : members)
        written.insert(QFileInfo(member).fileName());
    // Pages taken from the document file or from files outside the workspace are in the
    // document file now, and only there.
    QSet<QString> packed(source.keptAsStored.begin(), source.keptAsStored.end());
    for (const auto& [name, file] : std::as_const(source.packedFrom))
        packed.insert(name);
    written.unite(packed);
    m_session.setDocumentMembers(written);
    m_session.setMemberStamps(stamps, ZipDocument::stampOf(target));
    m_session.setPackedMembers(packed);
    m_session.setStagedPages({});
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
    // Cleared after the page was reloaded and the node selected, so that changes marked by those
    // steps do not remain.
    m_session.textPage().setModified(false);
    m_session.setModified(false);
    Q_EMIT m_session.focusEditorRequested();
}

bool DocumentFile::OpenDocument(const QString& path) {
    return openDocumentFile(path, Opening::ToEdit);
}

bool DocumentFile::OpenDocumentToRead(const QString& path) {
    return openDocumentFile(path, Opening::ToRead);
}

bool DocumentFile::OpenDocumentToAddTo(const QString& path) {
    return openDocumentFile(path, Opening::ToAddTo);
}

bool DocumentFile::openDocumentFile(const QString& path, Opening opening) {
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        reportOpenFailure(path, QCoreApplication::translate(
                                    "DocumentFile", "it is a folder, not a Varnel document"));
        return false;
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    DocumentLock lockOfPath;
    const Access access =
        opening == Opening::ToRead ? Access::ReadOnly : accessForOpening(path, lockOfPath);
    if (access == Access::None)
        return false;
    QString error;
    ZipDocument::ExtractedMembers unpacked;
    QStringList packed;
    QString unpackError;
    bool unpackedWhole = false;
    const QString workDir = Workspace::NewDocumentWorkspace(m_session, path);
    if (workDir.isEmpty()) {
        error = QCoreApplication::translate("DocumentFile", "no workspace folder could be created");
    } else {
        BusyScope busy(m_session.host());
        unpackedWhole =
            opening == Opening::ToAddTo
                ? ZipDocument::extractAllButPages(path, workDir, &unpacked, &packed, &unpackError)
                : ZipDocument::extractAll(path, workDir, &unpacked, gaugeOf(m_session.host()),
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
    m_session.setMemberStamps(unpacked.stamps, ZipDocument::stampOf(path));
    if (!packed.isEmpty()) {
        // The pages stay in the document file: none is shown, so none is stored over them.
        m_session.setPackedMembers(QSet<QString>(packed.begin(), packed.end()));
        m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
    }
    return true;
}

// Reads the tree into a throw-away model, so the session's tree is untouched while the file may
// still be refused. A tree file that can be read but holds no node data is refused as well.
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

// Replaces the open document with an unpacked workspace. The caller must have checked the tree
// with holdsTree, because the result of loading it is not looked at here. An empty documentPath
// makes it a document without a file.
void DocumentFile::adoptWorkspace(const QString& workDir, const QString& documentPath,
                                  const QString& caption) {
    // The lock and state of the file open before go with it, unless it is opened again.
    if (!m_lock.holds(documentPath))
        forgetDocumentFile();
    Workspace::ResetWorkspace(m_session);
    Q_EMIT openStarted();
    {
        BusyScope busy(m_session.host());
        // Path and folder are set after the reset and before the tree is loaded and a node
        // selected, so those steps meet the new document's values.
        m_session.setDocumentPath(documentPath);
        m_session.setWorkDir(workDir);
        TreeFile::loadTreeFile(workDir + kTreeFileName, m_session.tree());
        // The former document's node id means nothing in the new tree.
        m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
        m_session.setModified(false);
        Q_EMIT m_session.captionChanged(caption);
    }
    // The editor always belongs to a node: the first one is shown.
    if (QStandardItem* first = m_session.tree().item(0))
        m_pages.SelectNodeById(NodeTreeModel::nodeId(first));
    // Repeated because a node has been selected since the first reset; a document just opened
    // counts as unchanged.
    m_session.setModified(false);
    Q_EMIT m_session.captionChanged(caption);
    Q_EMIT m_session.commandStatesChanged();
    Q_EMIT documentOpened();
}

// True means the caller may go on and drop the open document: the user declined to save, or the
// save succeeded.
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
    // OpenDocument is silent about a path that names nothing, so that case gets its message here;
    // asking again whether the path exists keeps other failures from being reported twice.
    if (!path.isEmpty() && !OpenDocument(path) && !QFileInfo::exists(path))
        reportMissingFile(path);
}

// A document without a path, or one held read-only, has to be given a file name first.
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
