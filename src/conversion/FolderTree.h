#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class DocumentSession;
class QStandardItem;

// Moving node trees in and out of the file system: a branch of the document becomes a folder
// tree with one file per node (RTF, HTML or plain text) and one sub-folder per node that has
// children; a folder tree of RTF, HTML and text files becomes nodes. The window's Export Node To
// Directory and Import Directory and varnel-tool's export and import-dir run this same code.
namespace FolderTree {

// A run of one transfer: it counts the items done against the total for the progress gauge and
// lets a person stop it. The window connects `progress` to its status bar and calls cancel()
// from its stop button; each item lets pending events through, so the click arrives.
class TransferRun : public QObject {
    Q_OBJECT
public:
    explicit TransferRun(QObject* parent = nullptr) : QObject(parent) {}

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    // Called by the transfer: the total number of items, once it is known.
    void start(int total);
    // Called by the transfer once per item, with a line for the status bar.
    void step(const QString& status);
    int done() const { return m_done; }
    int total() const { return m_total; }

Q_SIGNALS:
    // Percent done (0 to 100) and what is being worked on. Listeners may let events through.
    void progress(int percent, const QString& status);

private:
    bool m_cancelled = false;
    int m_done = 0;
    int m_total = 0;
};

// The file-name stem of a node titled `title`: the unsafe characters of SafeFileName, path
// separators and control characters become "_"; a name made only of dots, an empty title and a
// device name of Windows (CON, NUL, COM1 ...) get "_" added; the result is cut to at most
// `maxBytes` bytes of UTF-8 without splitting a character, so the file name with its extension
// fits the file system. The result never names a folder other than a new entry of its own.
QString safeStem(const QString& title, int maxBytes = 200);

// Gives each of `titles` (siblings, in order) a safe stem whose names -- the stem itself (the
// node's folder) and the stem with each of `extensions` (its files) -- no earlier sibling uses,
// ignoring case: the second "Ch" becomes "Ch [2]", the third "Ch [3]". Names in `taken` (case-
// folded) count as used already; the chosen ones are added to it.
QStringList uniqueStems(const QStringList& titles, const QStringList& extensions,
                        QSet<QString>* taken = nullptr);

// The export file types.
enum class FileType { Rtf, Html, Text, Other };
// "rtf", "html" or "txt", without regard to case; Other for anything else.
FileType fileTypeFromText(const QString& text);

struct ExportSummary {
    int nodes = 0;    // nodes visited
    int files = 0;    // page files written
    int folders = 0;  // folders made for nodes with children
    int failures = 0; // nodes whose file could not be written
    bool cancelled = false;
};

// ExportNodeTree: writes `node` and its whole branch below `folder` (created with its parents
// when missing). A node's file is folder + stem + "." + type, its children go into the folder
// folder + stem + "/". RTF copies the node's page file (a page that is not RTF is written as
// RTF) and HTML converts it; both copy the node's ".jpg" beside the file. TXT writes the page's
// plain text. Any other type writes no files but still makes the folders. A node's failure is
// counted and the export goes on with the rest. The stored pages are exported: callers store the
// shown page first.
ExportSummary ExportNodeTree(const DocumentSession& session, const QString& type,
                             const QString& folder, QStandardItem* node,
                             TransferRun* run = nullptr);

// The same for several branches side by side in `folder` (a document's top-level nodes).
ExportSummary exportNodes(const DocumentSession& session, const QString& type,
                          const QString& folder, const QList<QStandardItem*>& nodes,
                          TransferRun* run = nullptr);

struct ImportOptions {
    QString folder;
    bool recursive = false;
    bool rtf = true;
    bool text = true;
    bool html = false;
};

struct ImportSummary {
    int files = 0;    // files that became text pages
    int nodes = 0;    // nodes added
    int failures = 0; // files that could not be read or converted
    bool cancelled = false;
    QList<int> changedPages; // ids of folder nodes whose text page a file replaced
};

// The directory list of an import: every folder under options.folder (itself included, sub-
// folders only when recursive) that holds a file of a chosen type, each ending with '/', sorted in
// the user locale's order (LocaleOrder).
QStringList importFolders(const ImportOptions& options);

// What an import did, as the command line and the window both report it: "imported 45 files
// into story.bnl: 46 new nodes, 0 failed" (`into` names the document).
QString importSummaryText(const ImportSummary& summary, const QString& into);

// ImportDirTree: builds nodes under `target` from the folder tree. Each folder on the way to a
// file becomes a node (a child of the same title, ignoring case, is found again instead); each
// file becomes a child of its folder's node titled by its base name, except that a file named
// like its own folder (Notes/Notes.rtf) supplies the text page of that folder's node. Per folder
// the RTF files come first, then HTML (.htm, .html, .mht), then text files. RTF is copied as it
// is, HTML goes through the HTML to RTF converter and text is read by the text encoding rule and
// written as an RTF page. Returns false with `error` when the folder does not exist.
bool ImportDirTree(DocumentSession& session, const ImportOptions& options, QStandardItem* target,
                   ImportSummary* summary, TransferRun* run = nullptr, QString* error = nullptr);

} // namespace FolderTree
