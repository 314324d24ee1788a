/*
 * Walks a text word by word to collect what the checker reports, and separately cuts a raw
 * candidate list down to a few suggestions. Candidates lose empties and repeats first, are then
 * ranked, and take the word's letter case last.
 */
#include "UnknownWords.h"

#include "spelling/SpellChecker.h"
#include "spelling/SuggestionRank.h"
#include "texttools/StringUtils.h"

#include <QSet>

#include <algorithm>

namespace UnknownWords {

namespace {

bool isCapital(QChar c) {
    return c >= u'A' && c <= u'Z';
}

QString inCaseOf(const QString& word, const QString& suggestion) {
    // Characters that are not letters pass, so "DON'T" counts as all capitals. A single "A" goes
    // to the next test instead and turns "an" into "An", not "AN".
    if (word.size() > 1 && std::all_of(word.begin(), word.end(),
                                       [](QChar c) { return !c.isLetter() || isCapital(c); }))
        return StringUtils::UpperCase(suggestion);
    if (!word.isEmpty() && isCapital(word.front()) && !suggestion.isEmpty())
        return StringUtils::UpperChar(suggestion.front()) + suggestion.mid(1);
    return suggestion;
}

} // namespace

QStringList closestSuggestions(const QString& word, const QStringList& candidates, int count) {
    QStringList distinct;
    QSet<QString> seen;
    for (const QString& candidate : candidates) {
        // Of "The" and "the" the earlier one stays, with its own spelling.
        const QString key = candidate.toCaseFolded();
        if (candidate.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        distinct.append(candidate);
    }
    QStringList closest;
    for (const QString& candidate : SuggestionRank::closestFirst(word, distinct)) {
        // Tested before appending, so a count of zero or less gives an empty list.
        if (closest.size() >= count)
            break;
        closest.append(inCaseOf(word, candidate));
    }
    return closest;
}

QList<PageWords::Match> findUnknownWords(const SpellChecker& checker, QStringView text) {
    QList<PageWords::Match> unknown;
    PageWords::forEachWord(
        text,
        [&](qsizetype start, qsizetype length) {
            if (checker.reportsWord(text.mid(start, length)))
                unknown.append({int(start), int(length)});
        },
        checker.wordRules());
    return unknown;
}

} // namespace UnknownWords
