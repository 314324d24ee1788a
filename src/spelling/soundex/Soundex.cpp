#include "Soundex.h"

#include <algorithm>

namespace Soundex {

namespace {

char16_t upperAscii(char16_t c) {
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// The digit of an upper-case consonant, or 0 for every character that adds nothing.
char16_t soundexDigit(char16_t c) {
    switch (c) {
    case u'B':
    case u'F':
    case u'P':
    case u'V':
        return u'1';
    case u'C':
    case u'G':
    case u'J':
    case u'K':
    case u'Q':
    case u'S':
    case u'X':
    case u'Z':
        return u'2';
    case u'D':
    case u'T':
        return u'3';
    case u'L':
        return u'4';
    case u'M':
    case u'N':
        return u'5';
    case u'R':
        return u'6';
    default:
        return 0;
    }
}

} // namespace

void SoundexCodeInto(QStringView word, SoundexBuffer& code) {
    code.clear();
    if (word.isEmpty())
        return;
    // The first character stays whole, even when it takes two UTF-16 units.
    const qsizetype headLength = word.front().isHighSurrogate() && word.size() > 1 ? 2 : 1;
    for (qsizetype i = 0; i < headLength; ++i)
        code.append(QChar(upperAscii(word[i].unicode())));
    char16_t previous = code.back().unicode();
    for (qsizetype i = headLength; i < word.size(); ++i) {
        const char16_t digit = soundexDigit(upperAscii(word[i].unicode()));
        // Characters without a digit vanish from the raw code, so they never break a run.
        if (digit == 0 || digit == previous)
            continue;
        code.append(QChar(digit));
        previous = digit;
    }
}

QString SoundexCode(QStringView word) {
    SoundexBuffer code;
    SoundexCodeInto(word, code);
    return QString(code.constData(), code.size());
}

QString SoundexKey(const QString& code) {
    // Codes written by the compiler are upper-case ASCII apart from perhaps their first character,
    // so most keys are the code itself and need no copy.
    const auto needsFolding = [](QChar c) {
        return c.unicode() >= 0x80 || (c >= u'a' && c <= u'z');
    };
    if (std::none_of(code.begin(), code.end(), needsFolding))
        return code;
    QString key;
    key.reserve(code.size());
    for (const QChar c : code)
        key.append(c.unicode() < 0x80 ? QChar(upperAscii(c.unicode())) : c.toCaseFolded());
    return key;
}

} // namespace Soundex
