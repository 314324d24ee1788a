#pragma once

#include "spelling/PageWords.h"

#include <QString>

class SpellChecker;

// The hint the status bar shows for the word under the mouse.
namespace SpellingHint {

// The word of `line` around `column`, cut out as the spell check and the live marks cut their
// words (PageWords): without the quotes and punctuation around it. Empty between words, or when
// the column lies outside the line.
QString wordAt(const QString& line, int column, const PageWords::WordRules& rules = {});
// "<word> not found" when the checker reports the word (as the live marks do); empty otherwise.
QString hintFor(const SpellChecker& checker, const QString& word);

} // namespace SpellingHint
