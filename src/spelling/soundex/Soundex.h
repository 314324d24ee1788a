#pragma once

#include <QString>
#include <QVarLengthArray>

using SoundexBuffer = QVarLengthArray<QChar, 32>;

namespace Soundex {

// The spelling code shared by varnel's spell checker and the dictionary compiler. A variant of
// Soundex: the first character is kept as it is (upper-cased when it is a to z), every further
// consonant adds its digit, vowels and H, W, Y add nothing and so do not separate equal digits,
// runs of one character collapse, and the code is neither cut nor padded. "Washington" gives
// "W25235", "Tymczak" "T52", "1bc" "12".
//
// Defined for words of one or more characters; an empty word gives an empty code.
QString SoundexCode(QStringView word);
// The same code written into `code` (replacing its content), for look-ups that allocate nothing.
void SoundexCodeInto(QStringView word, SoundexBuffer& code);

// The form of a code under which codes that differ only in letter case meet (hash keys): ASCII
// letters upper-cased, other letters case-folded.
QString SoundexKey(const QString& code);

} // namespace Soundex
