#pragma once

#include "spelling/PageWords.h"

#include <QList>
#include <QStringView>

class SpellingLists;

// The words of a piece of page text (a paragraph) that the spelling lists do not know: in
// neither the dictionary nor the custom words, letter case ignored. Words without a letter
// (numbers, dashes) are never reported. Positions are those within `text`.
QList<PageWords::Match> findUnknownWords(const SpellingLists& lists, QStringView text);

// The `count` candidates closest to `word` (fewest letters inserted, deleted, changed or swapped,
// letter case ignored; ties keep the candidates' order), without empty entries and without
// entries equal ignoring case, in the word's letter case: "Teh" gets "The", "TEH" gets "THE".
QStringList closestSuggestions(const QString& word, const QStringList& candidates, int count);
