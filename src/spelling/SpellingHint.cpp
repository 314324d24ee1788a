/*
 * Finds the word under a column of a line and words the hint for it when the dictionary lacks it.
 */
#include "SpellingHint.h"

#include <QCoreApplication>

#include "spelling/SpellingLists.h"
#include "texttools/StringUtils.h"

namespace {

bool isWordCharacter(QChar c) {
    return !StringUtils::kStrippedChars.contains(c);
}

} // namespace

namespace SpellingHint {

QString wordAt(const QString& line, int column) {
    if (column < 0 || column >= line.size() || !isWordCharacter(line.at(column)))
        return {};
    // Grows both ways from the column: in "red fox", column 5 gives start 4 and end 7, hence
    // "fox".
    qsizetype start = column;
    while (start > 0 && isWordCharacter(line.at(start - 1)))
        --start;
    qsizetype end = column;
    while (end < line.size() && isWordCharacter(line.at(end)))
        ++end;
    return StringUtils::StripPunctuation(StringUtils::Trim(line.mid(start, end - start)));
}

QString hintFor(const SpellingLists& lists, const QString& word) {
    // Only the dictionary is asked, so a custom word gets the hint too.
    if (word.isEmpty() || !lists.IsUnknownWord(StringUtils::LowerCase(word)))
        return {};
    return word + QCoreApplication::translate("SpellingHint", " not found");
}

} // namespace SpellingHint
