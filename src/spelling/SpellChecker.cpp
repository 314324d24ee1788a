/*
 * Screens out words without a letter before the checker's own isKnownWord is asked.
 */
#include "SpellChecker.h"

#include <algorithm>

bool SpellChecker::reportsWord(QStringView word) const {
    const bool hasLetter = std::any_of(word.begin(), word.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // Setting bit 0x20 maps A-Z onto a-z.
        return u < 128 ? ((u | 0x20) >= u'a' && (u | 0x20) <= u'z') : c.isLetter();
    });
    return hasLetter && !isKnownWord(word);
}
