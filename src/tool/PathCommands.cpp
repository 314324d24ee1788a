/*
 * Lists the program directory and the data expected in it, and turns the result into an exit code.
 * Entries are printed as they are tested, and one flag gathers the outcome, so a missing entry
 * does not keep the later ones from being listed.
 */
#include "ToolCommand.h"

#include "platform/ProgramDir.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void printPlace(const char* label, const QString& path, bool found) {
    std::printf("%-18s %s%s\n", label, path.toLocal8Bit().constData(), found ? "" : " (missing)");
}

// Where the programs look for their data: a quick check of an installation or a portable copy.
// Exit code 1 when a shipped file is missing.
int runPaths(const QStringList& args) {
    if (!args.isEmpty())
        return ToolCommands::usageError(ToolCommands::kPaths);
    const QString dir = ProgramDir::path();
    bool complete = true;
    // The name is appended without a separator, so this relies on ProgramDir::path() ending in
    // one.
    const auto check = [&](const char* label, const QString& name, bool folder) {
        const QFileInfo info(dir + name);
        const bool found = folder ? info.isDir() : info.isFile();
        complete = complete && found;
        printPlace(label, dir + name, found);
    };
    // This line leaves `complete` alone. If the directory is absent, the checks below fail and set
    // the exit code.
    printPlace("program directory", dir, QFileInfo(dir).isDir());
    check("dictionary", QStringLiteral("english.dict"), false);
    check("spelling hash", QStringLiteral("english.hash"), false);
    check("spelling table", QStringLiteral("english.table"), false);
    check("style store", QStringLiteral("varnel.ini"), false);
    check("templates", QStringLiteral("Templates"), true);
    check("name lists", QStringLiteral("Names"), true);
    check("word pairs", QStringLiteral("Dict"), true);
    check("manual", QStringLiteral("Help/index.html"), false);
    return complete ? 0 : 1;
}

} // namespace

const ToolCommand ToolCommands::kPaths{
    "paths", "", "print the program directory and whether its data is there", runPaths};
