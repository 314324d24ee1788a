#pragma once

#include <QStringList>

// A command of varnel-tool: main() dispatches on the first argument through its command table.
struct ToolCommand {
    const char* name;
    const char* usage;   // arguments after the name, e.g. "IN.rtf OUT.html [--title T]"
    const char* summary; // one line for --help
    int (*run)(const QStringList& args); // arguments after the name; returns the exit code
    // The command touches no font, image or document: it runs without QtGui's start-up.
    bool coreOnly = false;
};

namespace ToolCommands {

// Prints "usage: varnel-tool NAME USAGE" to standard error and returns exit code 2.
int usageError(const ToolCommand& command);

// The commands, each defined in the source file of its group.
// DocumentCommands.cpp
extern const ToolCommand kTree;
extern const ToolCommand kText;
extern const ToolCommand kConvertLegacy;
// ConversionCommands.cpp
extern const ToolCommand kRtfToHtml;
extern const ToolCommand kHtmlToRtf;
// FolderTreeCommands.cpp
extern const ToolCommand kExport;
extern const ToolCommand kImportDir;
// PathCommands.cpp
extern const ToolCommand kPaths;
// RtfCommands.cpp
extern const ToolCommand kRtfToText;
extern const ToolCommand kRtfResave;
// ManuscriptCommands.cpp
extern const ToolCommand kSearch;
extern const ToolCommand kOutline;
extern const ToolCommand kSpell;
// CompileCommands.cpp
extern const ToolCommand kCompile;

} // namespace ToolCommands
