#pragma once

#include <QString>

class SpellingLists;

// The hint the status bar shows for the word under the mouse.
namespace SpellingHint {

// The word of `line` around `column`: the run of characters outside the stripped set of the
// text tools (spaces, digits, punctuation), trimmed and stripped. Empty on a digit or
// punctuation, or when the column lies outside the line.
QString wordAt(const QString& line, int column);
// "<word> not found" when the lower-cased word is unknown to the dictionary; empty otherwise.
QString hintFor(const SpellingLists& lists, const QString& word);

} // namespace SpellingHint
