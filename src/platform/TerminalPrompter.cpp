/*
 * Prints each message or question as one line on standard error and returns a fixed refusing
 * answer without reading any input.
 */
#include "TerminalPrompter.h"

#include <cstdio>

namespace {
void printLine(const char* prefix, const QString& text) {
    // The temporary byte array lives until the end of the full expression, so its pointer stays
    // valid for the whole fprintf() call.
    std::fprintf(stderr, "%s%s\n", prefix, text.toLocal8Bit().constData());
}
} // namespace

bool TerminalPrompter::confirm(const QString& question) {
    printLine("question (answered No): ", question);
    return false;
}

Prompter::Answer TerminalPrompter::confirmOrCancel(const QString& question) {
    printLine("question (cancelled): ", question);
    return Answer::Cancel;
}

std::optional<QString> TerminalPrompter::inputText(const QString&, const QString& prompt,
                                                   const QString&) {
    printLine("input (cancelled): ", prompt);
    return std::nullopt;
}

void TerminalPrompter::information(const QString& text) {
    printLine("", text);
}

void TerminalPrompter::warning(const QString& text) {
    printLine("warning: ", text);
}

void TerminalPrompter::error(const QString& text) {
    printLine("error: ", text);
}
