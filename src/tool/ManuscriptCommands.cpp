// varnel-tool commands over a whole manuscript: search every page of a document, check its
// spelling.
#include "ToolCommand.h"

#include "document/DocumentSession.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "document/ZipCentralDirectory.h"
#include "document/ZipDocument.h"
#include "manuscript/DocumentSearch.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/PageWordCounter.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/ParallelFor.h"
#include "platform/PrivateTempDir.h"
#include "platform/SignalCleanup.h"
#include "platform/TerminalPrompter.h"
#include "spelling/DocumentSpelling.h"
#include "spelling/HunspellChecker.h"
#include "spelling/SpellingLanguages.h"
#include "spelling/SpellingLists.h"
#include "spelling/SpellingService.h"
#include "texttools/StringUtils.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

void printError(const QString& text) {
    std::fprintf(stderr, "varnel-tool: %s\n", text.toUtf8().constData());
}

// A ".bnl" document open in a session for as long as it lives; nothing is ever written back. Its
// pages are read from the document file into memory when asked for; only the tree file is
// written to a private folder. An archive that the direct reader does not take is unpacked there
// whole instead.
class OpenedDocument {
public:
    OpenedDocument() : m_session(m_prompter, m_host) {}
    // m_dir is empty when open stopped before it had a folder. The folder is deleted before it is
    // forgotten, so a fatal signal between the two calls still finds it registered.
    ~OpenedDocument() {
        if (m_dir.isEmpty())
            return;
        Workspace::DeleteDirectoryTree(m_dir);
        SignalCleanup::forgetFolder(m_dir);
    }

    // Opens the document, or prints why it cannot: false then, and the command ends with 1.
    bool openOrPrint(const QString& path) {
        QString error;
        if (open(path, &error))
            return true;
        printError(error);
        return false;
    }

    // Call this once per object: a second call would overwrite m_dir, and the destructor would no
    // longer know the first folder. The folder is stored and registered before anything is
    // extracted, so every later failure can simply return and leave the removal to the destructor.
    bool open(const QString& path, QString* error) {
        if (!QFileInfo(path).isFile())
            return Errors::fail(error, QStringLiteral("%1: no such file").arg(path));
        m_dir = PrivateTempDir::create(QStringLiteral("varnel-tool-"));
        if (m_dir.isEmpty())
            return Errors::fail(error, QStringLiteral("no temporary folder could be created"));
        SignalCleanup::removeOnFatalSignal(m_dir);
        QString reason;
        // This result decides how unpack and pageTexts work from here on. When it is true, only
        // the tree file is extracted now and other members follow on request; when it is false,
        // the overload without a name list puts the whole archive into the folder.
        m_inMemory = m_archive.open(path);
        const bool read = m_inMemory
                              ? ZipDocument::extractAll(path, m_dir, {kTreeFile}, nullptr, &reason)
                              : ZipDocument::extractAll(path, m_dir, &reason);
        if (!read)
            return Errors::fail(error, QStringLiteral("%1: %2").arg(path, reason));
        // File names are appended to m_dir without a separator, here and in pageTexts, so the path
        // has to end with one.
        if (!TreeFile::loadTreeFile(m_dir + kTreeFile, m_session.tree(), nullptr, &reason))
            return Errors::fail(
                error, QStringLiteral("%1: the tree file is damaged (%2)").arg(path, reason));
        m_session.setWorkDir(m_dir);
        m_session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
        // Set only once the tree has loaded; unpack and pageTexts extract from this path and name
        // it in their errors, so they need a successful open.
        m_path = path;
        return true;
    }

    DocumentSession& session() { return m_session; }

    // Makes the members `names` (those the document has) files of the work folder.
    bool unpack(const QStringList& names, QString* error) {
        if (!m_inMemory)
            return true; // unpacked whole already
        QString reason;
        if (!ZipDocument::extractAll(m_path, m_dir, names, nullptr, &reason))
            return Errors::fail(error, QStringLiteral("%1: %2").arg(m_path, reason));
        return true;
    }

    // The plain texts of the pages of `nodeIds`, read on the processors there are.
    bool pageTexts(const QList<int>& nodeIds, QList<QString>* texts, QString* error) {
        // Both lists get their final size before the workers start. Each worker then writes only
        // the elements at its own index, which needs no lock as long as nothing resizes the lists
        // during the run. The text at index i belongs to the node id at index i.
        texts->resize(nodeIds.size());
        QList<QString> failures(nodeIds.size());
        ParallelFor::run(nodeIds.size(), [&](qsizetype i) {
            const QString name = QString::number(nodeIds.at(i)) + QStringLiteral(".rtf");
            if (!m_inMemory) {
                (*texts)[i] = PageWordCounter::readPageText(m_dir + name);
                return;
            }
            QByteArray bytes;
            // Not a failure: the entry is left untouched, which is an empty text in a list that
            // came in empty, and the positions still match nodeIds.
            if (!m_archive.contains(name))
                return; // a node without a page
            if (m_archive.read(name, &bytes, &failures[i]))
                (*texts)[i] = PageWordCounter::pageTextOf(bytes);
        });
        // Workers only record their failures. Looking through them afterwards in the order of
        // nodeIds reports the first by position, not by time, so the message does not depend on
        // how the threads ran.
        for (const QString& failure : std::as_const(failures))
            if (!failure.isEmpty())
                return Errors::fail(error, QStringLiteral("%1: %2").arg(m_path, failure));
        return true;
    }

private:
    inline static const QString kTreeFile = QStringLiteral("Nodes.tree");
    // The session is constructed from the prompter and the host. Members are built in the order of
    // declaration and destroyed in reverse, so these two have to stay above it.
    TerminalPrompter m_prompter;
    NullHost m_host;
    DocumentSession m_session;
    ZipCentralDirectory::Archive m_archive;
    bool m_inMemory = false;
    QString m_dir;
    QString m_path;
};

int runSearch(const QStringList& args);
int runOutline(const QStringList& args);
int runSpell(const QStringList& args);

} // namespace

const ToolCommand ToolCommands::kSpell{
    "spell", "DOC [ID] [--lang CODE]",
    "print each unknown word of the text pages (or of node ID) as id, the word, its suggestions "
    "closest first and the line (tab-separated), in the document's language unless --lang",
    runSpell};

const ToolCommand ToolCommands::kOutline{
    "outline", "DOC [--node ID]",
    "print the outline as id, depth, title, include, status, POV, words and synopsis "
    "(tab-separated; include is 0 for a node left out itself or by a node above it); --node "
    "prints one branch",
    runOutline};

const ToolCommand ToolCommands::kSearch{
    "search", "DOC PATTERN [--regex] [--case] [--word] [--node ID]",
    "print every match in the titles and text pages as id, title, line and the line's text "
    "(tab-separated; line 0 is the title); --node searches one branch",
    runSearch};

namespace {

// Reads the options of `search`; false on anything it does not know.
bool parseSearchArguments(QStringList args, QString& path, DocumentSearch::Options& options) {
    // The first free argument is the path, the second the pattern, and a third is refused. A
    // --node without a following value fails its own test and falls through to the "--" branch,
    // which rejects it like an unknown option. For the same reason a pattern cannot begin with
    // "--".
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--regex") {
            options.regularExpression = true;
        } else if (arg == u"--case") {
            options.caseSensitive = true;
        } else if (arg == u"--word") {
            options.wholeWord = true;
        } else if (arg == u"--node" && i + 1 < args.size()) {
            bool isNumber = false;
            // toInt also yields 0 for text that is no number, and 0 can be a real node id, so
            // isNumber decides and not the value.
            options.branchNodeId = args.at(++i).toInt(&isNumber);
            if (!isNumber)
                return false;
        } else if (arg.startsWith(u"--")) {
            return false;
        } else if (path.isEmpty()) {
            path = arg;
        } else if (options.pattern.isEmpty()) {
            options.pattern = arg;
        } else {
            return false;
        }
    }
    return !path.isEmpty() && !options.pattern.isEmpty();
}

// Connects the search to the document through two callbacks: pageTexts fetches the texts for the
// ids the search asks for, and print writes out the matches it hands back. The search therefore
// needs no knowledge of whether pages come from memory or from the work folder.
int runSearch(const QStringList& args) {
    QString path;
    DocumentSearch::Options options;
    if (!parseSearchArguments(args, path, options))
        return ToolCommands::usageError(ToolCommands::kSearch);
    OpenedDocument document;
    if (!document.openOrPrint(path))
        return 1;
    QString error;
    // The matches are printed batch by batch; no page is kept once searched.
    const auto print = [](const QList<DocumentSearch::Match>& matches) {
        for (const DocumentSearch::Match& match : matches) {
            const QString line = QString::number(match.nodeId) + u'\t' + match.title + u'\t' +
                                 QString::number(match.line) + u'\t' + match.lineText + u'\n';
            std::fputs(line.toUtf8().constData(), stdout);
        }
    };
    const auto pageTexts = [&document](const QList<int>& ids, QList<QString>* texts,
                                       QString* failure) {
        return document.pageTexts(ids, texts, failure);
    };
    // Batches printed before a failure stay on standard output; only the exit status and the
    // message on standard error tell that the list is incomplete.
    if (!DocumentSearch::searchPages(document.session(), pageTexts, options, print, &error)) {
        printError(error);
        return 1;
    }
    // Standard output is buffered, so a full disk may show up only when the buffer is written.
    // Flushing here lets that reach the exit status.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

namespace {

// The checker of `code`: the built-in English lists beside the program, or a Hunspell dictionary.
std::unique_ptr<SpellChecker> checkerFor(const QString& code, QString* error) {
    // Returns a checker the caller owns, or null with the reason in error. Any code other than
    // kBuiltIn is taken as a Hunspell dictionary, which is opened together with the custom word
    // file for that code.
    if (code == SpellingLanguages::kBuiltIn) {
        if (!SpellingService::builtInListsShip()) {
            Errors::fail(error, QStringLiteral("the built-in English lists (english.dict) are not "
                                               "installed beside the program"));
            return nullptr;
        }
        auto lists = std::make_unique<SpellingLists>();
        lists->LoadSpellingLists();
        lists->BuildWordIndex();
        return lists;
    }
    return HunspellChecker::open(code, SpellingLanguages::customFileName(code), error);
}

int runSpell(const QStringList& args) {
    QString path;
    QString language;
    // Optional, because 0 can be a node id and must differ from "no ID given", which means the
    // whole document.
    std::optional<int> nodeId;
    // The second free argument has to be a number. The comma expression stores the parsed value in
    // nodeId and then tests isNumber: "DOC 12" checks node 12, while "DOC abc" drops into the
    // usage error. A third free argument ends there too, since nodeId is already set.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        bool isNumber = false;
        if (arg == u"--lang" && i + 1 < args.size()) {
            language = args.at(++i);
        } else if (arg.startsWith(u"--")) {
            return ToolCommands::usageError(ToolCommands::kSpell);
        } else if (path.isEmpty()) {
            path = arg;
        } else if (!nodeId && (nodeId = arg.toInt(&isNumber), isNumber)) {
        } else {
            return ToolCommands::usageError(ToolCommands::kSpell);
        }
    }
    if (path.isEmpty())
        return ToolCommands::usageError(ToolCommands::kSpell);
    OpenedDocument document;
    if (!document.openOrPrint(path))
        return 1;
    QString error;
    DocumentSession& session = document.session();
    // Has to come before documentLanguage, which is given the work folder and not the archive.
    if (!document.unpack({QStringLiteral("File.ini")}, &error)) { // the document's language
        printError(error);
        return 1;
    }
    // The language is settled in steps: --lang, then the document's own setting, then a default
    // that depends on whether the built-in lists are installed. An empty --lang value counts as
    // not given.
    if (language.isEmpty())
        language = SpellingLanguages::documentLanguage(session.workDir());
    if (language.isEmpty())
        language = SpellingLanguages::defaultLanguage(SpellingService::builtInListsShip());
    // The checker and the node id are both settled before any page is read, so a wrong language or
    // id fails early.
    const std::unique_ptr<SpellChecker> checker = checkerFor(language, &error);
    if (!checker) {
        printError(error);
        return 1;
    }
    if (nodeId && !session.tree().findById(*nodeId)) {
        printError(QStringLiteral("%1: there is no node with id %2").arg(path).arg(*nodeId));
        return 1;
    }
    QList<int> ids;
    if (nodeId)
        ids.append(*nodeId);
    else
        session.tree().forEachNode(
            [&ids](QStandardItem* node) { ids.append(NodeTreeModel::nodeId(node)); });
    QList<QString> texts;
    if (!document.pageTexts(ids, &texts, &error)) {
        printError(error);
        return 1;
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        for (const DocumentSpelling::UnknownWord& unknown :
             DocumentSpelling::unknownWords(*checker, texts.at(i))) {
            const QString line = QString::number(ids.at(i)) + u'\t' + unknown.word + u'\t' +
                                 unknown.suggestions.join(QStringLiteral(", ")) + u'\t' +
                                 QString::number(unknown.line) + u'\n';
            std::fputs(line.toUtf8().constData(), stdout);
        }
    }
    return 0;
}

} // namespace

namespace {

// A field as one cell of a tab-separated line: tabs and line breaks become spaces.
QString cell(QString text) {
    // Works on its own copy, so the caller's field keeps its line breaks. Characters are replaced
    // one for one: a CR LF pair becomes two spaces.
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

// Works in phases: find the starting nodes, unpack the field files, walk the tree into lists, read
// all pages in one call, then print. Nothing is printed until all reading has succeeded, so a
// failed run leaves no partial outline.
int runOutline(const QStringList& args) {
    QString path;
    int branch = DocumentSession::kNoCurrentNode;
    // Kept apart from branch so that any number the user types counts as given, even one equal to
    // kNoCurrentNode.
    bool hasBranch = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // Doubles as "this argument was accepted": it turns false for a bad number, and also for
        // an unknown option, a second --node or a second path.
        bool isNumber = true;
        if (args.at(i) == u"--node" && i + 1 < args.size() && !hasBranch) {
            branch = args.at(++i).toInt(&isNumber);
            hasBranch = true;
        } else if (args.at(i).startsWith(u"--") || !path.isEmpty()) {
            isNumber = false;
        } else {
            path = args.at(i);
        }
        if (!isNumber)
            return ToolCommands::usageError(ToolCommands::kOutline);
    }
    if (path.isEmpty())
        return ToolCommands::usageError(ToolCommands::kOutline);
    OpenedDocument document;
    if (!document.openOrPrint(path))
        return 1;
    QString error;
    DocumentSession& session = document.session();
    const NodeTreeModel& tree = session.tree();
    struct Row {
        const QStandardItem* item;
        int depth;
        // Whether the nodes above this one are all included; the node's own flag is not part of it
        // and is combined where it is needed.
        bool parentIncluded;
    };
    QList<Row> rows;
    QList<Row> tops;
    if (hasBranch) {
        const QStandardItem* top = tree.findById(branch);
        if (!top) {
            printError(QStringLiteral("%1: there is no node with id %2").arg(path).arg(branch));
            return 1;
        }
        // The true is provisional: the nodes above can be asked only after their field files are
        // unpacked below.
        tops.append({top, 0, true});
    } else {
        for (int row = 0; row < tree.rowCount(); ++row)
            tops.append({tree.item(row), 0, true});
    }
    // Names the field files of the whole tree even for a single branch, because the inclusion of
    // the branch also depends on nodes above it.
    QStringList members;
    tree.forEachNode([&members](QStandardItem* item) {
        members.append(QString::number(NodeTreeModel::nodeId(item)) + QStringLiteral(".ini"));
    });
    if (!document.unpack(members, &error)) {
        printError(error);
        return 1;
    }
    if (hasBranch) // the nodes above the branch count for what it includes
        tops.first().parentIncluded =
            !tops.first().item->parent() ||
            ManuscriptFieldFiles::isIncluded(session, tops.first().item->parent());
    // Depth-first, a node before its children.
    QList<Row> pending(tops.rbegin(), tops.rend());
    QList<ManuscriptFields> fields;
    QList<int> ids;
    while (!pending.isEmpty()) {
        // Taking from the end makes pending a stack, which is why the top nodes went in reversed
        // and children are pushed last to first. With A holding B and C, followed by D, the stack
        // goes from D, A to D, C, B, and the rows come out as A, B, C, D.
        const Row row = pending.takeLast();
        // rows, ids and fields grow by one entry each per pass, so one index means the same node
        // in all three, and in texts later.
        rows.append(row);
        const int id = NodeTreeModel::nodeId(row.item);
        ids.append(id);
        fields.append(ManuscriptFieldFiles::readNode(session, id));
        // An excluded node passes false to its whole subtree: a scene that includes itself still
        // prints 0 under a chapter that is left out.
        const bool included = row.parentIncluded && fields.last().include;
        for (int child = row.item->rowCount() - 1; child >= 0; --child)
            pending.append({row.item->child(child), row.depth + 1, included});
    }
    QList<QString> texts;
    if (!document.pageTexts(ids, &texts, &error)) {
        printError(error);
        return 1;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ManuscriptFields& f = fields.at(i);
        // Repeats the combination made during the walk, because a row stores only what came from
        // above.
        const bool included = rows.at(i).parentIncluded && f.include;
        const QString line =
            QString::number(ids.at(i)) + u'\t' + QString::number(rows.at(i).depth) + u'\t' +
            cell(NodeTreeModel::caption(rows.at(i).item)) + u'\t' + (included ? u'1' : u'0') +
            u'\t' + cell(f.status) + u'\t' + cell(f.pov) + u'\t' +
            QString::number(StringUtils::CountWords(texts.at(i))) + u'\t' + cell(f.synopsis) +
            u'\n';
        // The word count in the line covers the node's own page only; words of its children appear
        // in their own lines and are not added up.
        std::fputs(line.toUtf8().constData(), stdout);
    }
    return 0;
}

} // namespace
