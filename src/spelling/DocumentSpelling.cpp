/*
 * Splits the text into lines and gathers, for each word reported in a line, the word, its closest
 * suggestions and its line number.
 */
#include "DocumentSpelling.h"

#include "platform/TextEncoding.h"
#include "spelling/SpellChecker.h"
#include "spelling/UnknownWords.h"

namespace DocumentSpelling {

QList<UnknownWord> unknownWords(const SpellChecker& checker, const QString& text) {
    QList<UnknownWord> found;
    const QStringList lines = TextEncoding::splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        for (const PageWords::Match& m : UnknownWords::findUnknownWords(checker, line)) {
            // The match counts from the start of its line, so the word is cut from the line, not
            // from the text.
            const QString word = line.mid(m.start, m.length);
            found.append({word,
                          UnknownWords::closestSuggestions(
                              word, checker.CheckWord(word).suggestions, kSuggestions),
                          int(i + 1)});
        }
    }
    return found;
}

} // namespace DocumentSpelling
