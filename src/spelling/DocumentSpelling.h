#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class SpellChecker;

// The unknown words of a page's plain text, for a check that shows no window (the command-line
// check): each word the checker reports, as the spell check and the live marks find it.
namespace DocumentSpelling {

// The suggestions given for each word: the closest few.
inline constexpr int kSuggestions = 5;

struct UnknownWord {
    QString word;            // as written
    QStringList suggestions; // closest first
    int line = 0;            // counted from 1
};

// `text`'s lines end with CR LF, LF or CR.
QList<UnknownWord> unknownWords(const SpellChecker& checker, const QString& text);

} // namespace DocumentSpelling
