/*
 * Finds the words of a text that the lists do not know, and ranks replacement candidates for such
 * a word. The first job walks the text word by word and keeps start and length of each miss. The
 * second compares case-folded copies by edit distance, sorts by it, and only then gives the chosen
 * candidates the capitals of the word. Neither keeps state between calls.
 */
#include "UnknownWords.h"

#include "spelling/SpellingLists.h"
#include "texttools/StringUtils.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// For ASCII, setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), so one range test covers both
// cases.
bool hasLetter(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 128 ? ((u | 0x20) >= u'a' && (u | 0x20) <= u'z') : c.isLetter();
    });
}

// Letters inserted, deleted, changed or two neighbours swapped to turn `a` into `b`.
int editDistance(const QString& a, const QString& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // d[i][j] is the distance between the first i units of `a` and the first j of `b`. Row 0 and
    // column 0 stand for an empty prefix, where the other side's length is the distance.
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // A swap of neighbours costs 1 from the state before both letters. For "teh" and "the"
            // at i = j = 3 this gives d[1][1] + 1 = 1, where the three steps above give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

bool isCapital(QChar c) {
    return c >= u'A' && c <= u'Z';
}

QString inCaseOf(const QString& word, const QString& suggestion) {
    // A one-letter word such as "A" says nothing about all capitals, so it falls through to the
    // first-letter case below. Characters that are not letters don't count against capitals: "MP3"
    // passes.
    if (word.size() > 1 && std::all_of(word.begin(), word.end(),
                                       [](QChar c) { return !c.isLetter() || isCapital(c); }))
        return StringUtils::UpperCase(suggestion);
    if (!word.isEmpty() && isCapital(word.front()) && !suggestion.isEmpty())
        return StringUtils::UpperChar(suggestion.front()) + suggestion.mid(1);
    return suggestion;
}

} // namespace

QStringList closestSuggestions(const QString& word, const QStringList& candidates, int count) {
    const QString folded = word.toCaseFolded();
    struct Ranked {
        int distance;
        QString text;
    };
    std::vector<Ranked> ranked;
    QSet<QString> seen;
    for (const QString& candidate : candidates) {
        const QString key = candidate.toCaseFolded();
        if (candidate.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        ranked.push_back({editDistance(folded, key), candidate});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.distance < b.distance; });
    QStringList closest;
    for (const Ranked& r : ranked) {
        if (closest.size() >= count)
            break;
        closest.append(inCaseOf(word, r.text));
    }
    return closest;
}

QList<PageWords::Match> findUnknownWords(const SpellingLists& lists, QStringView text) {
    QList<PageWords::Match> unknown;
    PageWords::forEachWord(text, [&](qsizetype start, qsizetype length) {
        const QStringView word = text.mid(start, length);
        if (hasLetter(word) && !lists.isKnownWord(word))
            unknown.append({int(start), int(length)});
    });
    return unknown;
}
