// varnel-tool compile: a document, or one branch of it, joined into one manuscript file.
#include "ToolCommand.h"

#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/Workspace.h"
#include "document/ZipDocument.h"
#include "platform/PrivateTempDir.h"
#include "platform/SignalCleanup.h"
#include "printing/Manuscript.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// Declared ahead because kCompile below stores this function, while its body in turn passes
// kCompile to usageError.
int runCompile(const QStringList& args);

// The message is an argument to a fixed format, so a percent sign in a path prints as it is.
void printError(const QString& text) {
    std::fprintf(stderr, "varnel-tool: %s\n", text.toUtf8().constData());
}

// The options after DOC and OUT; false when one is not understood.
bool parseOptions(QStringList args, Manuscript::Options& options,
                  std::optional<Manuscript::Format>& format, QString& problem) {
    bool sceneLevelGiven = false;
    // Options are taken from the front one by one, so a repeated option overrides its earlier
    // value. On failure `options` may already be partly changed, and the caller must not go on
    // with it.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == u"--no-headings") {
            options.headings = false;
        } else if (option == u"--no-title-page") {
            options.titlePage = false;
        } else if (args.isEmpty()) {
            // Options without a value are handled above this test and those with one below it, so
            // the branches below can take the next argument unchecked. A trailing "--format" ends
            // here, as does an unknown last option, hence the double wording.
            problem = QStringLiteral("unknown option or missing value: %1").arg(option);
            return false;
        } else if (option == u"--node") {
            bool isNumber = false;
            options.branchId = args.first().toInt(&isNumber);
            // toInt reports failure for text such as "12a". The argument is removed only after
            // this check, so the message can still quote it.
            if (!isNumber) {
                problem = QStringLiteral("--node takes a node id, not '%1'").arg(args.first());
                return false;
            }
            args.removeFirst();
        } else if (option == u"--preset") {
            const std::optional<Manuscript::Preset> preset =
                Manuscript::presetFromName(args.first());
            if (!preset) {
                problem = QStringLiteral("--preset takes draft, manuscript or reading, not '%1'")
                              .arg(args.first());
                return false;
            }
            options.preset = *preset;
            args.removeFirst();
        } else if (option == u"--font") {
            const QString font = args.takeFirst();
            if (font == u"times")
                options.bodyFont = Manuscript::BodyFont::Times;
            else if (font == u"courier")
                options.bodyFont = Manuscript::BodyFont::Courier;
            else {
                problem = QStringLiteral("--font takes times or courier, not '%1'").arg(font);
                return false;
            }
        } else if (option == u"--chapter-level" || option == u"--scene-level") {
            bool isNumber = false;
            const int level = args.takeFirst().toInt(&isNumber);
            // Remembered because the default scene level depends on the chapter level, which may
            // come later on the command line. An explicit 0 also counts as given, and so is not
            // replaced by the default.
            sceneLevelGiven = sceneLevelGiven || option == u"--scene-level";
            (option == u"--chapter-level" ? options.chapterLevel : options.sceneLevel) =
                isNumber ? level : -1;
            // Only the range of a single level is tested here, and 0 passes for both options.
            // Whether the two levels fit together is tested after the loop, when both are known.
            if (!isNumber || level < 0 || level > Manuscript::kDeepestLevel) {
                problem = QStringLiteral("%1 takes a level from %2 to %3")
                              .arg(option)
                              .arg(option == u"--chapter-level" ? 1 : 0)
                              .arg(Manuscript::kDeepestLevel);
                return false;
            }
        } else if (option == u"--format") {
            // Stays empty when the option is absent, which tells the caller to go by the extension
            // of the output path.
            format = Manuscript::formatFromName(args.first());
            if (!format) {
                problem = QStringLiteral("unknown format '%1'").arg(args.first());
                return false;
            }
            args.removeFirst();
        } else if (option == u"--break") {
            const QString kind = args.takeFirst();
            if (kind == u"page")
                options.nodeBreak = Manuscript::NodeBreak::Page;
            else if (kind == u"scene")
                options.nodeBreak = Manuscript::NodeBreak::Scene;
            else if (kind == u"none")
                options.nodeBreak = Manuscript::NodeBreak::None;
            else {
                problem = QStringLiteral("--break takes page, scene or none, not '%1'").arg(kind);
                return false;
            }
        } else {
            problem = QStringLiteral("unknown option: %1").arg(option);
            return false;
        }
    }
    // Scenes not placed lie one level below the chapters.
    if (!sceneLevelGiven)
        options.sceneLevel =
            options.chapterLevel < Manuscript::kDeepestLevel ? options.chapterLevel + 1 : 0;
    // Runs after the default is filled in, so the pair is tested even if one or neither was given.
    // With only "--chapter-level 1" the pair is 1 and 2, provided kDeepestLevel is above 1; a
    // chapter level at kDeepestLevel gets scene level 0.
    if (!Manuscript::validLevels(options.chapterLevel, options.sceneLevel)) {
        problem = QStringLiteral("--chapter-level %1 --scene-level %2: scenes lie below chapters "
                                 "(or --scene-level 0 for none), chapters at level 1 to %3")
                      .arg(options.chapterLevel)
                      .arg(options.sceneLevel)
                      .arg(Manuscript::kDeepestLevel);
        return false;
    }
    return true;
}

// Reports every tenth of the work on standard error.
void showProgress(int done, int total) {
    // Kept between calls for the life of the process; -1 matches no tenth, so the first call
    // prints even at 0%.
    static int lastTenth = -1;
    // Integer division rounds down: with 3 nodes, 1 done gives 10 / 3 = 3 and prints 30%, 2 done
    // prints 60%. A total of 0 counts as finished and avoids dividing by zero.
    const int tenth = total > 0 ? done * 10 / total : 10;
    if (tenth == lastTenth)
        return;
    lastTenth = tenth;
    std::fprintf(stderr, "compiling: %d%% (%d of %d nodes)\n", tenth * 10, done, total);
}

} // namespace

// Defined between two unnamed namespaces, since a qualified name like this one cannot be defined
// inside them.
const ToolCommand ToolCommands::kCompile{
    "compile",
    "DOC OUT [--node ID] [--format odt|docx|epub|pdf|md|html|txt] [--no-headings] "
    "[--break page|scene|none] [--no-title-page] [--preset draft|manuscript|reading] "
    "[--font times|courier] [--chapter-level N] [--scene-level N]",
    "join the included pages of a document (or of the branch of node ID) in tree order into one "
    "manuscript; the format follows OUT's extension unless given; the manuscript preset is "
    "standard manuscript format, reading a reading copy, draft (the default) every title as a "
    "heading; with manuscript and reading the nodes at the chapter level (1, the top or the "
    "children of a single top node, unless given) start new pages and those at the scene level "
    "(the one below unless given, 0 for none) are parted by scene breaks",
    runCompile};

namespace {

// Arguments, format and paths are checked before the temporary folder is made, so those early
// returns have nothing to clean up. A failure with the files or the work itself returns 1, an
// undeterminable format 2.
int runCompile(const QStringList& args) {
    if (args.size() < 2)
        return ToolCommands::usageError(ToolCommands::kCompile);
    const QString documentPath = args.at(0);
    const QString outPath = QFileInfo(args.at(1)).absoluteFilePath();
    Manuscript::Options options;
    std::optional<Manuscript::Format> format;
    QString problem;
    if (!parseOptions(args.mid(2), options, format, problem)) {
        printError(problem);
        return ToolCommands::usageError(ToolCommands::kCompile);
    }
    // A format given by option wins over the extension.
    if (!format)
        format = Manuscript::formatFromPath(outPath);
    if (!format) {
        printError(QStringLiteral("%1: the extension names no format; use --format").arg(outPath));
        return 2;
    }
    if (!QFileInfo(documentPath).isFile()) {
        printError(QStringLiteral("%1: no such file").arg(documentPath));
        return 1;
    }
    QString error;
    if (!Manuscript::isSafeTarget(outPath, documentPath, &error)) {
        printError(error);
        return 1;
    }
    const QString workDir = PrivateTempDir::create(QStringLiteral("varnel-tool-"));
    if (workDir.isEmpty()) {
        printError(QStringLiteral("no temporary folder could be created"));
        return 1;
    }
    // Registered as soon as the folder exists, so an interrupted run does not leave the unpacked
    // document behind. forgetFolder below ends this.
    SignalCleanup::removeOnFatalSignal(workDir);
    QStringList warnings;
    // From here each step runs only while `ok` holds, and none returns early, because the folder
    // must be removed on failure too. `error` carries the reason to the end.
    bool ok = ZipDocument::extractAll(documentPath, workDir, &error);
    NodeTreeModel tree;
    const QString treePath = QDir(workDir).filePath(QStringLiteral("Nodes.tree"));
    // A missing tree file is not an error: the document then gets a single root node. After a
    // failed extraction neither branch runs.
    if (ok && QFileInfo::exists(treePath))
        ok = TreeFile::loadTreeFile(treePath, tree, nullptr, &error);
    else if (ok)
        tree.addNode(nullptr, QStringLiteral("Root"), 0, 0); // what a document without a tree shows
    if (ok)
        ok = Manuscript::compile(tree, workDir, outPath, *format, options, showProgress, &warnings,
                                 &error);
    // Warnings are printed whether or not compiling succeeded and do not affect the exit code.
    // They name the output file, while the final error names the document.
    for (const QString& warning : warnings)
        printError(QStringLiteral("%1: %2").arg(outPath, warning));
    // Deleted first and forgotten second, so the folder stays registered until its removal has
    // been carried out.
    Workspace::DeleteDirectoryTree(workDir);
    SignalCleanup::forgetFolder(workDir);
    if (!ok) {
        printError(QStringLiteral("%1: %2").arg(documentPath, error));
        return 1;
    }
    return 0;
}

} // namespace
