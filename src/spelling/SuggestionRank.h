#pragma once

#include <QString>
#include <QStringList>

// Orders spelling suggestions closest first: the fewest and smallest edits that turn the word into
// the suggestion. An edit is a letter inserted, deleted or changed, or two neighbours swapped;
// the slips a typist makes most cost half: two neighbours swapped ("teh"), a key next to the
// intended one ("rhe"), a letter doubled or left single ("embarassed"), and a change of accent
// or letter case. A letter left out costs one edit; a letter typed too many or changed for one
// far from it on the keyboard costs one and a half. Letter case is otherwise ignored.
namespace SuggestionRank {

// The cost of turning `word` into `candidate`, in half edits.
int distance(QStringView word, QStringView candidate);

// `candidates` closest first; candidates as close as each other keep their order, and empty
// entries go last.
QStringList closestFirst(const QString& word, const QStringList& candidates);

} // namespace SuggestionRank
