// varnel-tool commands that move a document to and from a folder tree: export writes a node file
// per node and a folder per node with children, import-dir builds nodes from such a tree.
#include "ToolCommand.h"

#include "conversion/FolderTree.h"
#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "platform/Host.h"
#include "platform/TerminalPrompter.h"

#include <QFileInfo>
#include <QStandardItem>

#include <cstdio>
#include <unistd.h>

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "varnel-tool: %s\n", text.toUtf8().constData());
}

// Shows the progress of a long run on a terminal as one line rewritten in place; prints nothing
// when standard error is not a terminal, so scripts get only the summary.
class TerminalProgressHost : public Host {
public:
    // Descriptor 2 is standard error, the stream the progress is written to.
    explicit TerminalProgressHost(const char* verb) : m_verb(verb), m_shown(isatty(2) != 0) {}
    ~TerminalProgressHost() override {
        // The carriage return goes to the first column and ESC [K erases the rest of the terminal
        // line. If no percentage was ever printed, m_percent is still -1 and nothing is written.
        if (m_shown && m_percent >= 0)
            std::fputs("\r\033[K", stderr);
    }
    void setBusy(bool) override {}
    void setProgress(int percent) override {
        if (!m_shown || percent == m_percent)
            return;
        m_percent = percent;
        std::fprintf(stderr, "\r%s %d%%", m_verb, percent);
        std::fflush(stderr);
    }
    void processEvents() override {}

private:
    // Only the pointer is kept, so the text must outlive the host; the callers pass string
    // literals.
    const char* m_verb;
    bool m_shown;
    int m_percent = -1;
};

// A session with this run's private workspace, removed when the command ends.
class ToolDocument {
public:
    explicit ToolDocument(Host& host) : m_session(m_prompter, host) {}
    ~ToolDocument() {
        // The root is empty when no workspace was created, and then there is nothing to remove.
        if (!m_session.workspaceRoot().isEmpty())
            Workspace::RemoveWorkspaceRoot(m_session);
    }

    // An empty new document holding "Root".
    bool create() {
        if (!Workspace::CreateWorkspaceRoot(m_session))
            return false;
        Workspace::ResetWorkspace(m_session);
        return true;
    }
    // Opens `path` completely; false (the reason was printed) when it cannot be read whole. A
    // document opened `toRead` takes no lock: it opens while another program edits it.
    bool open(const QString& path, bool toRead) {
        return create() && (toRead ? m_file.OpenDocumentToRead(path) : m_file.OpenDocument(path)) &&
               !m_session.documentPath().isEmpty();
    }
    // Opens `path` to add nodes and pages to it: the pages already there stay packed.
    bool openToAddTo(const QString& path) {
        return create() && m_file.OpenDocumentToAddTo(path) && !m_session.documentPath().isEmpty();
    }

    DocumentSession& session() { return m_session; }
    DocumentFile& file() { return m_file; }

private:
    // The order of these members matters: the session is built from the prompter, the pages from
    // the session, and the file from both session and pages. The host comes from outside, and the
    // run functions declare it before the ToolDocument so that it is destroyed after it.
    TerminalPrompter m_prompter;
    DocumentSession m_session;
    NodePages m_pages{m_session};
    DocumentFile m_file{m_session, m_pages};
};

// Takes the value of option `name` out of `args`; false when the option lacks its value.
bool takeOption(QStringList& args, const QString& name, QString* value) {
    // An absent option is a success that leaves the caller's default in `value`. From "a --node 7
    // b" the value is "7" and "a b" remains. Only the first occurrence is taken; a repeated one
    // stays in `args`, where the callers count it among the paths.
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args.at(at + 1);
    args.remove(at, 2);
    return true;
}

QList<QStandardItem*> topLevelNodes(const NodeTreeModel& tree) {
    QList<QStandardItem*> nodes;
    for (int row = 0; row < tree.rowCount(); ++row)
        nodes << tree.item(row);
    return nodes;
}

int runExport(const QStringList& args);
int runImportDir(const QStringList& args);

} // namespace

const ToolCommand ToolCommands::kExport{
    "export", "DOC DIR [--node ID] [--format rtf|html|txt]",
    "write the document (or the branch of node ID) as a folder tree: one file per node, a "
    "folder per node with children",
    runExport};
const ToolCommand ToolCommands::kImportDir{
    "import-dir", "DIR DOC [--recursive] [--types rtf,txt,html]",
    "build nodes from the files of a folder (tree) under the root of DOC; a new document when "
    "DOC does not exist",
    runImportDir};

namespace {

int runExport(const QStringList& arguments) {
    QStringList args = arguments;
    QString nodeText;
    QString format = QStringLiteral("rtf");
    if (!takeOption(args, QStringLiteral("--node"), &nodeText) ||
        !takeOption(args, QStringLiteral("--format"), &format) || args.size() != 2 ||
        FolderTree::fileTypeFromText(format) == FolderTree::FileType::Other)
        return ToolCommands::usageError(ToolCommands::kExport);
    TerminalProgressHost host("exporting");
    ToolDocument document(host);
    if (!document.open(args.at(0), true))
        return 1;
    QList<QStandardItem*> nodes = topLevelNodes(document.session().tree());
    if (!nodeText.isEmpty()) {
        bool isNumber = false;
        const int id = nodeText.toInt(&isNumber);
        QStandardItem* node = isNumber ? document.session().tree().findById(id) : nullptr;
        if (!node) {
            printError(QStringLiteral("%1: no node with the id %2").arg(args.at(0), nodeText));
            return 1;
        }
        nodes = {node};
    }
    const FolderTree::ExportSummary summary =
        FolderTree::exportNodes(document.session(), format, args.at(1), nodes);
    std::printf("exported %d nodes to %s as %s: %d files, %d folders, %d failed\n", summary.nodes,
                args.at(1).toUtf8().constData(), format.toLower().toUtf8().constData(),
                summary.files, summary.folders, summary.failures);
    return summary.failures == 0 ? 0 : 1;
}

// "rtf,txt,html" into the options; false for an unknown type or none.
bool parseTypes(const QString& text, FolderTree::ImportOptions* options) {
    // Clears whatever the options held before, so that just the types named in the text are
    // switched on.
    options->rtf = options->text = options->html = false;
    // Empty parts are skipped, so "rtf,,txt" reads as two types. For an empty text or "," the loop
    // does not run at all, and the final test returns false.
    for (const QString& type : text.split(u',', Qt::SkipEmptyParts)) {
        switch (FolderTree::fileTypeFromText(type)) {
        case FolderTree::FileType::Rtf:
            options->rtf = true;
            break;
        case FolderTree::FileType::Text:
            options->text = true;
            break;
        case FolderTree::FileType::Html:
            options->html = true;
            break;
        case FolderTree::FileType::Other:
            return false;
        }
    }
    return options->rtf || options->text || options->html;
}

int runImportDir(const QStringList& arguments) {
    QStringList args = arguments;
    QString types = QStringLiteral("rtf,txt,html");
    FolderTree::ImportOptions options;
    options.recursive = args.removeAll(QStringLiteral("--recursive")) > 0;
    if (!takeOption(args, QStringLiteral("--types"), &types) || args.size() != 2 ||
        !parseTypes(types, &options))
        return ToolCommands::usageError(ToolCommands::kImportDir);
    options.folder = args.at(0);
    const QString documentPath = QFileInfo(args.at(1)).absoluteFilePath();
    if (!QFileInfo(options.folder).isDir()) {
        printError(QStringLiteral("%1: no such folder").arg(options.folder));
        return 1;
    }
    TerminalProgressHost host("importing");
    ToolDocument document(host);
    const bool exists = QFileInfo::exists(documentPath);
    if (exists ? !document.openToAddTo(documentPath) : !document.create()) {
        if (!exists)
            printError(QStringLiteral("no temporary folder could be created"));
        return 1;
    }
    DocumentSession& session = document.session();
    // The save follows at once: RTF pages are packed from the folder, not copied in first.
    session.setStagesImportedPages(true);
    FolderTree::ImportSummary summary;
    QString error;
    if (!FolderTree::ImportDirTree(session, options, session.tree().item(0), &summary, nullptr,
                                   &error)) {
        printError(error);
        return 1;
    }
    if (!document.file().SaveDocument(documentPath))
        return 1;
    std::printf("%s\n", FolderTree::importSummaryText(summary, documentPath).toUtf8().constData());
    return summary.failures == 0 ? 0 : 1;
}

} // namespace
