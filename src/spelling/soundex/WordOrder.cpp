/*
 * Orders words by their case-folded UTF-16 units. Comparison, sort key and single-unit folding
 * share foldCase(), which keeps their orders the same.
 */
#include "WordOrder.h"

#include <algorithm>

namespace WordOrder {

namespace {

char16_t foldCase(char16_t c) {
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    return QChar::toCaseFolded(c);
}

} // namespace

int CompareWordsIgnoringCase(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        if (ca == cb)
            continue;
        const char16_t fa = foldCase(ca);
        const char16_t fb = foldCase(cb);
        // The first difference that survives folding decides: "Zoo" sorts after "apple", although
        // a plain 'Z' is below 'a'.
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

QString WordSortKey(QStringView word) {
    // Each unit folds to exactly one unit, so the loop fills the whole key.
    QString key(word.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    for (qsizetype i = 0; i < word.size(); ++i)
        out[i] = foldCase(word[i].unicode());
    return key;
}

char16_t FoldWordCase(char16_t c) {
    return foldCase(c);
}

} // namespace WordOrder
