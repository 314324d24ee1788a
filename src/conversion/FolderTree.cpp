/*
 * Writes branches of the node tree out as folders and files, and reads folders of RTF, HTML and
 * text files back in as nodes. An export gives siblings unique file stems, then goes depth first:
 * a node's page and pictures come before the folder of its children, which bears the same stem. An
 * import scans the disk into lists of files by folder, then finds or adds a node for each part of
 * a folder's path. Both rely on one rule: a file named like its folder is the page of that
 * folder's node. Failures are counted in a summary while the run goes on.
 */
#include "conversion/FolderTree.h"

#include "conversion/HtmlToRtf.h"
#include "conversion/RtfToHtml.h"
#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/TreeScanner.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"
#include "platform/Errors.h"
#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/Host.h"
#include "platform/LocaleOrder.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardItem>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderTree {

// Sets the count back to zero, so one run object can serve several transfers in turn.
void TransferRun::start(int total) {
    m_total = total;
    m_done = 0;
}

// The product is taken in 64 bits, since a large count times 100 would overflow an int. One step
// of 3 reports 33; a total of 0 reports 100 at once, and the cap holds the value at 100 if more
// steps come than were announced.
void TransferRun::step(const QString& status) {
    ++m_done;
    const int percent = m_total > 0 ? int(qint64(m_done) * 100 / m_total) : 100;
    Q_EMIT progress(std::min(percent, 100), status);
}

namespace {

const QString kRtfExtension = QStringLiteral(".rtf");

// Reports one item done: the run's listeners, the host's gauge when the percentage moved, and
// pending events let through so the window stays painted and a stop click arrives.
class Progress {
public:
    // `run` may be null, and then only the host hears of the progress. The host and the run are
    // kept by reference and pointer, so they must outlive this object.
    Progress(Host& host, TransferRun* run, int total) : m_host(host), m_run(run), m_total(total) {
        if (m_run)
            m_run->start(total);
        m_host.setProgress(0);
    }

    // The run is told of each step but the host only of a changed percentage: with 1000 items,
    // steps 1 to 9 stay at 0 and the tenth sends 1.
    void step(const QString& status) {
        ++m_done;
        if (m_run)
            m_run->step(status);
        const int percent = m_total > 0 ? int(qint64(m_done) * 100 / m_total) : 100;
        if (percent != m_percent) {
            m_percent = percent;
            m_host.setProgress(std::min(percent, 100));
        }
        // A stop that arrives here is seen at the next cancelled() test, so the item just finished
        // stays finished and counted.
        m_host.processEvents();
    }

    bool cancelled() const { return m_run && m_run->isCancelled(); }

private:
    Host& m_host;
    TransferRun* m_run;
    int m_total;
    int m_done = 0;
    int m_percent = 0;
};

// Windows reserves these names in any letter case, with or without an extension, which is why
// safeStem passes only the part before the first dot. COM1 to COM9 and LPT1 to LPT9 match, while
// COM0 and COM10 do not.
bool isDeviceName(const QString& name) {
    static const QStringList kDevices = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                         QStringLiteral("AUX"), QStringLiteral("NUL")};
    const QString upper = name.toUpper();
    if (kDevices.contains(upper))
        return true;
    return upper.size() == 4 && (upper.startsWith(u"COM") || upper.startsWith(u"LPT")) &&
           upper.at(3) >= u'1' && upper.at(3) <= u'9';
}

// `text` cut to at most `maxBytes` bytes of UTF-8, never inside a character.
QString cutToUtf8Bytes(const QString& text, int maxBytes) {
    // Counts bytes by whole characters and stops before the one that would pass the limit. With a
    // limit of 4, "aéé" takes 1 + 2 bytes, the second é would make 5, and "aé" is returned.
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character of two units and 4 bytes, so it is joined here and
        // kept or dropped as a whole.
        const char32_t code = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                  ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                  : text.at(i).unicode();
        const int units = code > 0xFFFF ? 2 : 1;
        const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + length > maxBytes)
            break;
        bytes += length;
        i += units;
    }
    return text.left(i);
}

// The form in which names are compared: names that differ only in letter case would be one file on
// a file system that ignores case. Each entry of a `taken` set has to be folded like this, or a
// clash goes unnoticed.
QString folded(const QString& name) {
    return name.toCaseFolded();
}

// Counts the node itself as well as its descendants, so a leaf gives 1.
int countNodes(const QStandardItem* node) {
    int count = 1;
    for (int row = 0; row < node->rowCount(); ++row)
        count += countNodes(node->child(row));
    return count;
}

// Looks at the first 16 bytes only. A missing or unreadable file gives false, which makes
// writeHtml build the RTF through pageRtf.
bool fileStartsAsRtf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && RtfReader::looksLikeRtf(file.read(16));
}

// The whole file at `path`; false when it cannot be read.
bool readWhole(const QString& path, QByteArray* bytes) {
    return FileRead::whole(path, bytes);
}

// Writes `bytes` as a new file at `target`. An existing entry at `target` (even a link to
// somewhere else) is removed first and the new file is made exclusively, so the write never
// goes through a link. Like `cp`, it does not wait for the disk: these are copies, the
// document keeps its own.
bool writeReplacing(const QString& target, const QByteArray& bytes) {
    // The result of unlink is not looked at: usually there is nothing to remove, and an entry that
    // could not be removed makes the exclusive open below fail.
    const QByteArray name = QFile::encodeName(target);
    ::unlink(name.constData());
    const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // One write may take fewer bytes than it was given, so the loop moves on by what was taken
        // until nothing is left.
        const ssize_t n = ::write(handle, data, size_t(left));
        // A signal interrupted the call before any byte was written; the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data += n;
        left -= n;
    }
    // close can report an error of an earlier write, so its result counts towards success. After a
    // failure the partial file is removed rather than left looking like a finished export.
    const bool closed = ::close(handle) == 0;
    if (left == 0 && closed)
        return true;
    ::unlink(name.constData());
    return false;
}

// Replaces `target` by a copy of `source`, in one read and one write.
bool copyReplacing(const QString& source, const QString& target) {
    // The source is read in full before the target is touched, so an unreadable source leaves the
    // old target in place. The whole file is held in memory meanwhile.
    QByteArray bytes;
    return readWhole(source, &bytes) && writeReplacing(target, bytes);
}

// The RTF of a node's page: the page file when it is RTF already, else the page as our writer
// writes it (a page kept as plain text, or an empty page for a node without a page file).
QByteArray pageRtf(const QString& pagePath) {
    QTextDocument page;
    if (QFileInfo::exists(pagePath))
        RtfFile::load(pagePath, page);
    return RtfWriter::write(page);
}

// Serves one export run. It keeps references to the session, the progress and the summary, which
// must outlive it, and lists the pictures once when it is made, so a picture added later is not
// copied.
class Exporter {
public:
    Exporter(const DocumentSession& session, FileType type, const QString& extension,
             Progress& progress, ExportSummary& summary)
        : m_session(session), m_type(type), m_extension(extension), m_progress(progress),
          m_summary(summary), m_pictures(pictureFiles(session.workDir())) {}

    // Writes the branch of `node` into `folder` under the stem `stem`.
    void exportBranch(const QString& folder, QStandardItem* node, const QString& stem) {
        // Tested before the node is counted, so `nodes` holds only the nodes that were really
        // tried.
        if (m_progress.cancelled()) {
            m_summary.cancelled = true;
            return;
        }
        ++m_summary.nodes;
        const QString caption = NodeTreeModel::caption(node);
        // A page that fails does not end the branch; the children are still written. The type
        // Other writes no page and returns true, so it yields folders alone and adds neither to
        // `files` nor to `failures`.
        if (!writeNodeFile(folder + stem, NodeTreeModel::nodeId(node), caption))
            ++m_summary.failures;
        else if (m_type != FileType::Other)
            ++m_summary.files;
        m_progress.step(QCoreApplication::translate("FolderTree", "Exporting %1").arg(caption));
        if (node->rowCount() == 0)
            return;
        // With the stem "Notes" in "/out/", the page is "/out/Notes" plus the extension and the
        // children go into "/out/Notes/".
        const QString childFolder = folder + stem + u'/';
        if (!makeFolder(childFolder)) {
            // Without the folder no descendant can be written, so all of them count as failed. The
            // node itself was dealt with above, hence the 1 taken off.
            m_summary.failures += countNodes(node) - 1;
            return;
        }
        ++m_summary.folders;
        // A child named like this folder would be taken for this node's own page on import.
        QSet<QString> taken = {folded(stem)};
        QStringList titles;
        for (int row = 0; row < node->rowCount(); ++row)
            titles << NodeTreeModel::caption(node->child(row));
        // All siblings are named in one call, before any is written, so that each stem is checked
        // against those before it. The stems stand in row order.
        const QStringList stems = childStems(titles, taken);
        for (int row = 0; row < node->rowCount() && !m_summary.cancelled; ++row)
            exportBranch(childFolder, node->child(row), stems.at(row));
    }

    // The names a node's stem occupies in its folder besides its folder: its page and pictures.
    QStringList fileExtensions() const {
        // The picture names are reserved even for nodes without pictures. Stems "Map" and
        // "Map.jpg" clash, because the folder of the second would have the name of the first one's
        // picture.
        return {m_extension, QStringLiteral(".jpg"), QStringLiteral(".avi")};
    }

    // `taken` is a copy, so the names used in one folder do not reach the caller or another
    // folder.
    QStringList childStems(const QStringList& titles, QSet<QString> taken) const {
        return uniqueStems(titles, fileExtensions(), &taken);
    }

private:
    // A folder of the export: made when missing; an existing link is not followed, since it
    // could lead out of the target folder.
    static bool makeFolder(const QString& folder) {
        // The closing slash has to go: with it, lstat would follow a link to its target and the
        // test for a real folder below would pass.
        const QByteArray path = QFile::encodeName(folder.chopped(1));
        if (::mkdir(path.constData(), 0777) == 0)
            return true;
        struct stat entry {};
        // A folder left by an earlier export is used again; a file or a link of that name is
        // refused.
        return errno == EEXIST && ::lstat(path.constData(), &entry) == 0 && S_ISDIR(entry.st_mode);
    }

    bool writeNodeFile(const QString& targetStem, int nodeId, const QString& caption) const {
        const QString page = m_session.nodeFilePath(nodeId, kRtfExtension);
        const QString target = targetStem + m_extension;
        // Pictures are copied only after the page was written, and text exports leave them out.
        switch (m_type) {
        case FileType::Rtf:
            return writeRtf(page, target) && copyPictures(page, targetStem);
        case FileType::Html:
            return writeHtml(page, target, caption) && copyPictures(page, targetStem);
        case FileType::Text:
            return writeText(page, target);
        case FileType::Other:
            return true;
        }
        return false;
    }

    // A page stored as RTF is copied byte for byte, read once.
    static bool writeRtf(const QString& page, const QString& target) {
        QByteArray bytes;
        // A page that is missing, unreadable or not RTF falls through to pageRtf, which writes it
        // anew.
        if (readWhole(page, &bytes) && RtfReader::looksLikeRtf(bytes.left(16)))
            return writeReplacing(target, bytes);
        return FileWrite::replaceWhole(target, pageRtf(page), FileWrite::Sync::Cache);
    }

    static bool writeHtml(const QString& page, const QString& target, const QString& caption) {
        if (fileStartsAsRtf(page))
            return RtfToHtml::ConvertRtfToHtml(page, target, {QString()}, caption);
        // Latin-1 turns each byte into the character of the same number, so the RTF bytes reach
        // the converter unchanged.
        const RtfToHtml::RtfToHtmlResult result =
            RtfToHtml::RtfTextToHtml(QString::fromLatin1(pageRtf(page)), {QString()}, caption);
        return result.error.isEmpty() &&
               FileWrite::replaceWhole(target, RtfToHtml::RtfHtmlBytes(result.html),
                                       FileWrite::Sync::Cache);
    }

    static bool writeText(const QString& page, const QString& target) {
        QTextDocument document;
        // A node without a page file gives an empty text file, but a page that exists and cannot
        // be loaded is a failure.
        if (QFileInfo::exists(page) && !RtfFile::load(page, document))
            return false;
        return FileWrite::replaceWhole(target, TextEncoding::encode(RtfFile::plainTextOf(document)),
                                       FileWrite::Sync::Cache);
    }

    // The names of the pictures (and video files of older documents) in the workspace, listed
    // once so that a node without a picture costs no look-up on the disk.
    static QSet<QString> pictureFiles(const QString& workDir) {
        // QDir takes an empty path for the current folder, whose pictures do not belong to the
        // document.
        if (workDir.isEmpty())
            return {};
        const QStringList names = QDir(workDir).entryList(
            {QStringLiteral("*.jpg"), QStringLiteral("*.avi")}, QDir::Files | QDir::Hidden);
        return QSet<QString>(names.begin(), names.end());
    }

    // The node's picture (and a video file of older documents) beside its page file.
    bool copyPictures(const QString& page, const QString& targetStem) const {
        // Both extensions are tried even when the first copy fails, since copyReplacing stands
        // before `ok` in the condition.
        bool ok = true;
        for (const QString& extension : {QStringLiteral(".jpg"), QStringLiteral(".avi")}) {
            const QString source = page.chopped(kRtfExtension.size()) + extension;
            // The set holds bare file names, so the folder is cut off the front of the path. This
            // needs workDir() to end with a slash and the page to lie directly in it.
            if (m_pictures.contains(source.mid(m_session.workDir().size())))
                ok = copyReplacing(source, targetStem + extension) && ok;
        }
        return ok;
    }

    const DocumentSession& m_session;
    FileType m_type;
    QString m_extension;
    Progress& m_progress;
    ExportSummary& m_summary;
    QSet<QString> m_pictures;
};

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The masks of the chosen types in import order: RTF, HTML, text.
QStringList importMasks(const ImportOptions& options) {
    // The order here becomes the order of files within each folder, and so the order in which
    // their nodes are added. With no type chosen the list is empty and nothing is scanned.
    QStringList masks;
    if (options.rtf)
        masks << QStringLiteral("*.rtf");
    if (options.html)
        masks << QStringLiteral("*.htm") << QStringLiteral("*.html") << QStringLiteral("*.mht");
    if (options.text)
        masks << QStringLiteral("*.txt");
    return masks;
}

// Every matching file by its folder (ending with '/'), each folder's files in import order.
QHash<QString, QStringList> findImportFiles(const ImportOptions& options, Host& host) {
    // Runs one scan for each mask and appends to the same lists, which keeps the order of the
    // masks. "/in/Trips/a.rtf" is filed under "/in/Trips/"; a folder without a matching file of
    // its own gets no entry.
    QHash<QString, QStringList> files;
    TTreeScanner scanner;
    scanner.setRecursive(options.recursive);
    scanner.OnProcessEvents = [&host] { host.processEvents(); };
    scanner.OnFileFound = [&files](TTreeScanner& sender) {
        const QString& path = sender.FileFound();
        files[path.left(path.lastIndexOf(u'/') + 1)].append(path);
    };
    for (const QString& mask : importMasks(options)) {
        scanner.setInitialDirectory(withSlash(options.folder));
        scanner.setFileMask(mask);
        scanner.Scan();
    }
    return files;
}

// The keys of a QHash come in no fixed order; sorting them makes the order of new nodes
// repeatable. Parents need not come first, because importFolder adds any node missing on the way.
QStringList sortedFolders(const QHash<QString, QStringList>& files) {
    QStringList folders = files.keys();
    const QCollator collator = LocaleOrder::collator();
    std::sort(folders.begin(), folders.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return folders;
}

// Looks at direct children only and ignores letter case; where several match, the first row wins.
QStandardItem* childByName(QStandardItem* parent, const QString& name) {
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row);
        if (NodeTreeModel::caption(child).compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

// These suffixes have to agree with importMasks. importPage copies whatever is neither HTML nor
// text as if it were RTF, so a new mask needs its own test here.
bool isHtmlFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html" || suffix == u"mht";
}

bool isTextFile(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
}

// Makes the file at `path` the text page `pagePath`.
bool importPage(const QString& path, const QString& pagePath) {
    if (isHtmlFile(path)) {
        const QString converted =
            HtmlToRtf::ConvertHtmlToRtf(path, QFileInfo(path).absolutePath(), false);
        if (converted.isEmpty())
            return false;
        // QFile::rename does not replace an existing file, so the old page goes first. It goes
        // only after the conversion succeeded, so a failed conversion leaves it alone.
        QFile::remove(pagePath);
        const bool moved = QFile::rename(converted, pagePath) || QFile::copy(converted, pagePath);
        // Needed after the copy; after a rename there is nothing left at this path and the call
        // does nothing.
        QFile::remove(converted);
        return moved;
    }
    if (isTextFile(path)) {
        bool ok = false;
        const QString text = TextEncoding::readFile(path, &ok);
        if (!ok)
            return false;
        QString lines = text;
        // The pairs are replaced first: taking single carriage returns first would turn each
        // "\r\n" into two line breaks.
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QTextDocument page;
        page.setPlainText(lines);
        return RtfFile::save(pagePath, page, FileWrite::Sync::Cache);
    }
    return copyReplacing(path, pagePath);
}

// Adds nodes under the target and fills their pages, one importFolder call for each folder. The
// session, progress and summary are held by reference and must outlive it.
class Importer {
public:
    Importer(DocumentSession& session, QStandardItem* target, Progress& progress,
             ImportSummary& summary)
        : m_session(session), m_target(target), m_progress(progress), m_summary(summary),
          m_idsWithFiles(Workspace::NodeIdsWithFiles(session)) {}

    // "Trips/Rome/" leads from the target to "Trips" and on to "Rome", adding what is missing. An
    // empty path is the chosen folder itself, whose files go directly under the target.
    void importFolder(const QString& relativePath, const QStringList& files) {
        const QStringList names = relativePath.split(u'/', Qt::SkipEmptyParts);
        QStandardItem* folderNode = m_target;
        for (const QString& name : names)
            folderNode = findOrAddChild(folderNode, name);
        for (const QString& file : files) {
            // Nodes and pages made before a stop stay in the document; nothing is rolled back.
            if (m_progress.cancelled()) {
                m_summary.cancelled = true;
                return;
            }
            importFile(file, folderNode, !names.isEmpty());
            m_progress.step(QCoreApplication::translate("FolderTree", "Importing %1").arg(file));
        }
    }

private:
    // Importing into a tree that already has nodes of these names reuses them. Only new nodes are
    // counted.
    QStandardItem* findOrAddChild(QStandardItem* parent, const QString& name) {
        if (QStandardItem* found = childByName(parent, name))
            return found;
        ++m_summary.nodes;
        return Workspace::AddNewNode(m_session, parent, name, m_idsWithFiles);
    }

    // A file named like its folder supplies the page of the folder's node; the files directly
    // in the chosen folder always become new children, so the target's own page stays.
    void importFile(const QString& path, QStandardItem* folderNode, bool isFolderNode) {
        // Only the last suffix is dropped, so "a.b.rtf" becomes a node named "a.b".
        const QString base = QFileInfo(path).completeBaseName();
        QStandardItem* pageNode = nullptr;
        // "Rome/Rome.rtf" replaces the page of the node "Rome", while "Rome/Food.rtf" becomes a
        // child of it.
        if (isFolderNode &&
            base.compare(NodeTreeModel::caption(folderNode), Qt::CaseInsensitive) == 0) {
            pageNode = folderNode;
            m_summary.changedPages << NodeTreeModel::nodeId(folderNode);
        } else if (base.isEmpty()) {
            // A file called just ".rtf" has no name to give a node. It is passed over and counted
            // neither as imported nor as failed.
            return;
        } else {
            ++m_summary.nodes;
            pageNode = Workspace::AddNewNode(m_session, folderNode, base, m_idsWithFiles);
        }
        // The node has to exist before the page, since its id names the page file. If the page
        // then fails, the new node stays.
        const int id = NodeTreeModel::nodeId(pageNode);
        const QString pagePath = m_session.nodeFilePath(id, kRtfExtension);
        bool imported = false;
        // HTML and text must be converted first, so they go through importPage even when the
        // session stages pages.
        if (m_session.stagesImportedPages() && !isHtmlFile(path) && !isTextFile(path)) {
            // An RTF page is taken as it is: the save packs it from where it is.
            imported = ::access(QFile::encodeName(path).constData(), R_OK) == 0;
            if (imported) {
                ::unlink(QFile::encodeName(pagePath).constData());
                // Only the path is handed over and nothing is read here, so the source has to stay
                // in place until the save.
                m_session.stagePage(QFileInfo(pagePath).fileName(), path);
            }
        } else {
            imported = importPage(path, pagePath);
        }
        if (imported)
            ++m_summary.files;
        else
            ++m_summary.failures;
    }

    DocumentSession& m_session;
    QStandardItem* m_target;
    Progress& m_progress;
    ImportSummary& m_summary;
    // Looked up once for the whole import: new ids beyond them have no leftovers.
    const QSet<int> m_idsWithFiles;
};

} // namespace

// Turns a title into a name fit for a file or folder. The extension and any " [2]" are added later
// by the callers, so `maxBytes` has to leave room for them.
QString safeStem(const QString& title, int maxBytes) {
    QString stem = title;
    // Separators would split the name into several path parts, so "a/b" becomes "a_b"; control
    // characters are replaced too.
    for (QChar& c : stem) {
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            c = u'_';
    }
    stem = Workspace::SafeFileName(stem);
    // A leading dot would hide the file or folder, and "." and ".." name other folders.
    if (stem.startsWith(u'.'))
        stem[0] = u'_';
    if (stem.isEmpty())
        stem = QStringLiteral("_");
    // The underscore goes before the first dot, as that is the part Windows compares: "con.txt"
    // becomes "con_.txt" and "NUL" becomes "NUL_".
    const qsizetype dot = stem.indexOf(u'.');
    if (isDeviceName(stem.left(dot < 0 ? stem.size() : dot)))
        stem.insert(dot < 0 ? stem.size() : dot, u'_');
    // Cutting comes last, so that an underscore added above is within the limit.
    return cutToUtf8Bytes(stem, maxBytes);
}

// Stems "Plan", "plan" and "Plan" come out as "Plan", "plan [2]" and "Plan [3]": the third finds
// both the bare name and [2] in use. The result has one stem for each title in the same order, and
// callers match them by index.
QStringList uniqueStems(const QStringList& titles, const QStringList& extensions,
                        QSet<QString>* taken) {
    QSet<QString> own;
    // With `taken`, its names are avoided and the new ones added to it; with null, titles are
    // compared only among themselves.
    QSet<QString>& used = taken ? *taken : own;
    // A stem claims its bare name, for the folder of children, and one name for each extension. A
    // clash on a single one of them rules the stem out.
    const auto namesOf = [&extensions](const QString& stem) {
        QStringList names = {folded(stem)};
        for (const QString& extension : extensions)
            names << folded(stem + extension);
        return names;
    };
    const auto clashes = [&](const QString& stem) {
        const QStringList names = namesOf(stem);
        return std::any_of(names.begin(), names.end(),
                           [&](const QString& name) { return used.contains(name); });
    };
    QStringList stems;
    for (const QString& title : titles) {
        const QString base = safeStem(title);
        QString stem = base;
        // The loop ends because each number gives a new name and the set in use is finite.
        for (int n = 2; clashes(stem); ++n)
            stem = base + QStringLiteral(" [%1]").arg(n);
        for (const QString& name : namesOf(stem))
            used.insert(name);
        stems << stem;
    }
    return stems;
}

// Unknown or empty text gives Other, with which an export makes folders but no pages.
FileType fileTypeFromText(const QString& text) {
    const QString type = text.trimmed().toLower();
    if (type == u"rtf")
        return FileType::Rtf;
    if (type == u"html")
        return FileType::Html;
    if (type == u"txt")
        return FileType::Text;
    return FileType::Other;
}

ExportSummary ExportNodeTree(const DocumentSession& session, const QString& type,
                             const QString& folder, QStandardItem* node, TransferRun* run) {
    // With no node the summary is empty and the target folder is not made.
    if (!node)
        return {};
    return exportNodes(session, type, folder, {node}, run);
}

ExportSummary exportNodes(const DocumentSession& session, const QString& type,
                          const QString& folder, const QList<QStandardItem*>& nodes,
                          TransferRun* run) {
    ExportSummary summary;
    const QString target = withSlash(folder);
    // The chosen folder may need several new levels and may be reached through a link. Only the
    // folders below it go through makeFolder and its check for links.
    QDir().mkpath(target);
    int total = 0;
    QStringList titles;
    for (const QStandardItem* node : nodes) {
        total += countNodes(node);
        titles << NodeTreeModel::caption(node);
    }
    Progress progress(session.host(), run, total);
    // The type's text also supplies the extension, so " RTF " writes files ending in ".rtf".
    const QString lowerType = type.trimmed().toLower();
    Exporter exporter(session, fileTypeFromText(lowerType), u'.' + lowerType, progress, summary);
    // The top level has no parent page beside it, so no name is taken beforehand.
    const QStringList stems = exporter.childStems(titles, {});
    for (qsizetype i = 0; i < nodes.size() && !summary.cancelled; ++i)
        exporter.exportBranch(target, nodes.at(i), stems.at(i));
    return summary;
}

// Lists the folders an import would visit, each ending with a slash, without a session and without
// changing a document.
QStringList importFolders(const ImportOptions& options) {
    NullHost host;
    return sortedFolders(findImportFiles(options, host));
}

bool ImportDirTree(DocumentSession& session, const ImportOptions& options, QStandardItem* target,
                   ImportSummary* summary, TransferRun* run, QString* error) {
    // Collected locally, so the caller's summary is untouched when the checks below fail.
    ImportSummary result;
    // cleanPath drops a closing slash, so it is put back afterwards. The paths found by the scan
    // are shortened by exactly this length further down.
    const QString folder = withSlash(QDir::cleanPath(QFileInfo(options.folder).absoluteFilePath()));
    if (!QFileInfo(folder).isDir())
        return Errors::fail(
            error, QCoreApplication::translate("FolderTree", "The folder \"%1\" does not exist.")
                       .arg(folder));
    if (!target)
        return Errors::fail(
            error, QCoreApplication::translate("FolderTree", "There is no node to import under."));
    ImportOptions scan = options;
    scan.folder = folder;
    // The scan is complete before the first node is added, because Progress needs the total at its
    // start.
    const QHash<QString, QStringList> files = findImportFiles(scan, session.host());
    int total = 0;
    for (const QStringList& list : files)
        total += int(list.size());
    Progress progress(session.host(), run, total);
    Importer importer(session, target, progress, result);
    for (const QString& directory : sortedFolders(files)) {
        // For the folder "/in/", the directory "/in/Trips/" is passed as "Trips/" and "/in/"
        // itself as an empty path.
        importer.importFolder(directory.mid(folder.size()), files.value(directory));
        if (result.cancelled)
            break;
    }
    // The return value is true even after a stop or with files that failed; only the summary tells
    // of these.
    if (summary)
        *summary = result;
    return true;
}

QString importSummaryText(const ImportSummary& summary, const QString& into) {
    const QString text = QCoreApplication::translate(
                             "FolderTree", "imported %1 files into %2: %3 new nodes, %4 failed")
                             .arg(summary.files)
                             .arg(into)
                             .arg(summary.nodes)
                             .arg(summary.failures);
    if (summary.cancelled)
        return QCoreApplication::translate("FolderTree", "%1 (stopped)").arg(text);
    return text;
}

} // namespace FolderTree
