// varnel-tool commands over documents: print the tree, print a node's text, convert a legacy
// archive into a current document.
#include "ToolCommand.h"

#include "document/DocumentFile.h"
#include "document/DocumentSession.h"
#include "document/LegacyImport.h"
#include "document/NodePages.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "document/ZlbArchive.h"
#include "formats/RtfFile.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/PrivateTempDir.h"
#include "platform/SignalCleanup.h"
#include "platform/TerminalPrompter.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <cstdio>

namespace {

void printLine(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString& text) {
    std::fprintf(stderr, "varnel-tool: %s\n", text.toUtf8().constData());
}

bool isLegacy(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("vrl"), Qt::CaseInsensitive) == 0;
}

// A document unpacked into a private folder for as long as it lives.
class UnpackedDocument {
public:
    ~UnpackedDocument() {
        if (m_dir.isEmpty())
            return;
        Workspace::DeleteDirectoryTree(m_dir);
        SignalCleanup::forgetFolder(m_dir);
    }

    // Unpacks `names` of a ".bnl" document (every member of a ".vrl" archive).
    bool unpack(const QString& path, const QStringList& names) {
        if (!QFileInfo(path).isFile()) {
            m_error = QStringLiteral("%1: no such file").arg(path);
            return false;
        }
        m_dir = PrivateTempDir::create(QStringLiteral("varnel-tool-"));
        if (m_dir.isEmpty()) {
            m_error = QStringLiteral("no temporary folder could be created");
            return false;
        }
        SignalCleanup::removeOnFatalSignal(m_dir);
        if (isLegacy(path)) {
            TZLBArchive zlb;
            if (!zlb.Open(path) || !zlb.ExtractAll(m_dir)) {
                m_error = QStringLiteral("%1: %2").arg(path, zlb.errorString());
                return false;
            }
            return true;
        }
        QString error;
        if (!ZipDocument::extractAll(path, m_dir, names, nullptr, &error)) {
            m_error = QStringLiteral("%1: %2").arg(path, error);
            return false;
        }
        return true;
    }

    QString filePath(const QString& name) const { return m_dir + name; }
    const QString& error() const { return m_error; }

private:
    QString m_dir;
    QString m_error;
};

const QString kTreeFileName = QStringLiteral("Nodes.tree");

int runTree(const QStringList& args);
int runText(const QStringList& args);
int runConvertLegacy(const QStringList& args);

} // namespace

const ToolCommand ToolCommands::kTree{
    "tree", "DOC [--ids]",
    "print the node tree of a .bnl or .vrl document, two spaces per "
    "level; --ids adds each node's id and icon index",
    runTree};
const ToolCommand ToolCommands::kText{"text", "DOC ID",
                                      "print the plain text of a node's text page", runText};
const ToolCommand ToolCommands::kConvertLegacy{
    "convert-legacy", "OLD.vrl [--force]",
    "convert a legacy archive into a .bnl document beside it; an existing document is replaced "
    "only with --force",
    runConvertLegacy};

namespace {

int runTree(const QStringList& args) {
    const bool withIds = args.contains(QStringLiteral("--ids"));
    QStringList rest = args;
    rest.removeAll(QStringLiteral("--ids"));
    if (rest.size() != 1)
        return ToolCommands::usageError(ToolCommands::kTree);
    UnpackedDocument document;
    if (!document.unpack(rest.first(), {kTreeFileName, TreeFile::kUtf8CaptionsMarker})) {
        printError(document.error());
        return 1;
    }
    // Printed while read, without building the tree: a document without node data shows the
    // root node a new tree has.
    const auto print = [&](const TreeFile::NodeRecord& node) {
        QString line = QString(node.depth * 2, u' ') + node.caption;
        if (withIds)
            line += QStringLiteral("  [id %1, icon %2]").arg(node.nodeId).arg(node.iconIndex);
        printLine(line);
    };
    TreeFile::StreamContents contents;
    QString error;
    const bool loaded =
        TreeFile::readTreeFile(document.filePath(kTreeFileName), print, &contents, &error);
    if (!contents.hadNodeData)
        print({0, QStringLiteral("Root"), 0, 0});
    if (!loaded) {
        printError(QStringLiteral("%1: the tree file is damaged (%2)").arg(rest.first(), error));
        return 1;
    }
    return 0;
}

// Whether the tree of the document at `path` holds a node with this id; a tree without node data
// holds the root a new tree has.
bool treeHoldsNode(const QString& path, int id, QString* error) {
    UnpackedDocument document;
    if (!document.unpack(path, {kTreeFileName, TreeFile::kUtf8CaptionsMarker}))
        return Errors::fail(error, document.error());
    bool found = false;
    TreeFile::StreamContents contents;
    QString treeError;
    const bool loaded = TreeFile::readTreeFile(
        document.filePath(kTreeFileName),
        [&](const TreeFile::NodeRecord& node) { found = found || node.nodeId == id; }, &contents,
        &treeError);
    if (found || (!contents.hadNodeData && id == 0))
        return true;
    if (!loaded)
        return Errors::fail(
            error, QStringLiteral("%1: the tree file is damaged (%2)").arg(path, treeError));
    return Errors::fail(error, QStringLiteral("%1: no node has the id %2").arg(path).arg(id));
}

int runText(const QStringList& args) {
    bool isNumber = false;
    const int id = args.size() == 2 ? args.at(1).toInt(&isNumber) : 0;
    if (!isNumber)
        return ToolCommands::usageError(ToolCommands::kText);
    const QString member = QString::number(id) + QStringLiteral(".rtf");
    UnpackedDocument document;
    if (!document.unpack(args.first(), {member})) {
        printError(document.error());
        return 1;
    }
    if (!QFileInfo::exists(document.filePath(member))) {
        // A node without a text file has an empty page; an id the tree does not hold is an error.
        QString error;
        if (!treeHoldsNode(args.first(), id, &error)) {
            printError(error);
            return 1;
        }
        return 0;
    }
    QTextDocument page;
    QString error;
    if (!RtfFile::load(document.filePath(member), page, &error)) {
        printError(QStringLiteral("%1: %2").arg(member, error));
        return 1;
    }
    std::fputs(RtfFile::plainTextOf(page).toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

// The tool never waits for a person: a stale temporary save file beside the target is its own
// leftover and is replaced, never merged into the new document; an existing target is replaced
// when --force said so.
class ConversionPrompter : public TerminalPrompter {
public:
    explicit ConversionPrompter(const QString& target, bool force)
        : m_replaceQuestion(force ? DocumentFile::replaceOtherFileQuestion(target) : QString()) {}
    bool confirm(const QString& question) override {
        if (question == DocumentFile::staleTemporaryQuestion() ||
            (!m_replaceQuestion.isEmpty() && question == m_replaceQuestion))
            return true;
        return TerminalPrompter::confirm(question);
    }

private:
    QString m_replaceQuestion;
};

int runConvertLegacy(const QStringList& args) {
    const bool force = args.contains(QStringLiteral("--force"));
    QStringList rest = args;
    rest.removeAll(QStringLiteral("--force"));
    if (rest.size() != 1 || !isLegacy(rest.first()))
        return ToolCommands::usageError(ToolCommands::kConvertLegacy);
    const QString legacy = QFileInfo(rest.first()).absoluteFilePath();
    if (!QFileInfo(legacy).isFile()) {
        printError(QStringLiteral("%1: no such file").arg(legacy));
        return 1;
    }
    const QString target = LegacyImport::documentPathFor(legacy);
    ConversionPrompter prompter(target, force);
    NullHost host;
    DocumentSession session(prompter, host);
    if (!Workspace::CreateWorkspaceRoot(session)) {
        printError(QStringLiteral("no temporary folder could be created"));
        return 1;
    }
    NodePages pages(session);
    DocumentFile documentFile(session, pages);
    LegacyImport import(session, documentFile);
    // A damaged archive is reported by the import (on standard error); what could be read of it
    // is never saved over a document.
    const bool imported = import.ImportLegacyDocument(legacy) && session.documentPath() == target;
    const bool replaceRefused = imported && QFileInfo::exists(target) && !force;
    const bool saved = imported && !replaceRefused && documentFile.SaveDocument(target);
    if (saved)
        printLine(target);
    else if (!imported)
        printError(QStringLiteral("%1: not converted, the archive is damaged").arg(legacy));
    else if (replaceRefused)
        printError(QStringLiteral("%1 exists; use --force to replace it").arg(target));
    Workspace::RemoveWorkspaceRoot(session);
    return saved ? 0 : 1;
}

} // namespace
