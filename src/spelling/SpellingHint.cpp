/*
 * Cuts the word under a column out of a line and words the hint for it if the checker reports it.
 */
#include "SpellingHint.h"

#include <QCoreApplication>

#include "spelling/SpellChecker.h"

namespace SpellingHint {

QString wordAt(const QString& line, int column, const PageWords::WordRules& rules) {
    if (column < 0 || column >= line.size())
        return {};
    // Length 0 yields an empty string, for which hintFor gives no hint.
    const auto [start, length] = PageWords::wordAround(line, column, rules);
    return line.mid(start, length);
}

QString hintFor(const SpellChecker& checker, const QString& word) {
    if (word.isEmpty() || !checker.reportsWord(word))
        return {};
    return word + QCoreApplication::translate("SpellingHint", " not found");
}

} // namespace SpellingHint
