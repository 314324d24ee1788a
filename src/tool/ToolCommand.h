#pragma once

#include <QStringList>

#include <vector>

// A command of varnel-tool. Each source file of the tool registers its commands with
// VARNEL_TOOL_COMMAND; main() dispatches on the first argument.
struct ToolCommand {
    const char* name;
    const char* usage;   // arguments after the name, e.g. "IN.rtf OUT.html [--title T]"
    const char* summary; // one line for --help
    int (*run)(const QStringList& args); // arguments after the name; returns the exit code
};

namespace ToolCommands {
bool add(const ToolCommand& command);
const std::vector<ToolCommand>& all();
// Prints "usage: varnel-tool NAME USAGE" to standard error and returns exit code 2.
int usageError(const ToolCommand& command);
} // namespace ToolCommands

#define VARNEL_TOOL_CONCAT2(a, b) a##b
#define VARNEL_TOOL_CONCAT(a, b) VARNEL_TOOL_CONCAT2(a, b)
#define VARNEL_TOOL_COMMAND(...)                                                                   \
    static const bool VARNEL_TOOL_CONCAT(registered_, __LINE__) = ToolCommands::add(__VA_ARGS__)
