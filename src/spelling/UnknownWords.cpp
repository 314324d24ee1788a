#include "UnknownWords.h"

#include "spelling/SpellingLists.h"

#include <algorithm>

namespace {

bool hasLetter(QStringView word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 128 ? ((u | 0x20) >= u'a' && (u | 0x20) <= u'z') : c.isLetter();
    });
}

} // namespace

QList<PageWords::Match> findUnknownWords(const SpellingLists& lists, QStringView text) {
    QList<PageWords::Match> unknown;
    PageWords::forEachWord(text, [&](qsizetype start, qsizetype length) {
        const QStringView word = text.mid(start, length);
        if (hasLetter(word) && !lists.isKnownWord(word))
            unknown.append({int(start), int(length)});
    });
    return unknown;
}
