#pragma once

#include "spelling/PageWords.h"

#include <QList>
#include <QStringView>

class SpellChecker;

namespace UnknownWords {

// The words of a piece of page text (a paragraph) that the checker reports
// (SpellChecker::reportsWord): known neither to its dictionary nor to the writer's words, letter
// case ignored; words without a letter (numbers, dashes) are never reported. Positions are those
// within `text`.
QList<PageWords::Match> findUnknownWords(const SpellChecker& checker, QStringView text);

// The `count` candidates closest to `word` (SuggestionRank; ties keep the candidates' order),
// without empty entries and without entries equal ignoring case, in the word's letter case:
// "Teh" gets "The", "TEH" gets "THE".
QStringList closestSuggestions(const QString& word, const QStringList& candidates, int count);

} // namespace UnknownWords
