#pragma once

#include <QString>
#include <QStringView>

namespace WordOrder {

// The order of the spell checker's dictionary, shared by varnel (which searches it) and the build
// step that ships the dictionary already in it. Letter case is ignored: ASCII letters compare
// lower-cased, other characters case-folded one UTF-16 unit at a time; a word sorts before the
// longer words it begins.
int CompareWordsIgnoringCase(QStringView a, QStringView b);

// `word` with every unit case-folded as CompareWordsIgnoringCase() folds it: comparing two keys as
// plain UTF-16 text orders the words as CompareWordsIgnoringCase() does.
QString WordSortKey(QStringView word);

// One UTF-16 unit as that order sees it: ASCII letters lower-cased, others case-folded. Two words
// are equal ignoring case exactly when their folded units are equal.
char16_t FoldWordCase(char16_t c);

inline bool WordLessIgnoringCase(QStringView a, QStringView b) {
    return CompareWordsIgnoringCase(a, b) < 0;
}

inline bool WordEqualIgnoringCase(QStringView a, QStringView b) {
    return a.size() == b.size() && CompareWordsIgnoringCase(a, b) == 0;
}

} // namespace WordOrder
