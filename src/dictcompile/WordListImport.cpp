/*
 * Splits the lines at delimiters, collects the parts without case duplicates and sorts them at the
 * end. Sorting has to wait, because the look-up holds positions in the unsorted list.
 */
#include "WordListImport.h"

#include "spelling/soundex/WordOrder.h"

#include <QHash>

#include <algorithm>

namespace {

bool isWordDelimiter(QChar c) {
    static constexpr QStringView delimiters = u"\t\n\r !\"'(),.:;?[]{}";
    return delimiters.contains(c);
}

bool isAllLowerCase(const QString& word) {
    return std::none_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
}

} // namespace

namespace WordListImport {

QStringList dictionaryFromWordList(const QStringList& lines) {
    QStringList words;
    QHash<QString, qsizetype> indexOfWord; // case-folded word -> its place in `words`
    const auto addWord = [&](const QString& word) {
        const QString key = word.toCaseFolded();
        const auto found = indexOfWord.constFind(key);
        if (found == indexOfWord.constEnd()) {
            indexOfWord.insert(key, words.size());
            words.append(word);
        } else if (isAllLowerCase(word)) {
            // Replaced in place, so the stored position stays valid: "Polish" followed by "polish"
            // leaves only "polish".
            words[*found] = word;
        }
    };
    for (const QString& line : lines) {
        qsizetype start = 0;
        // Runs one past the end so that the line's end closes its last word: "don't" gives "don"
        // at i = 3 and "t" at i = 5. Neighbouring delimiters leave i equal to start and add
        // nothing.
        for (qsizetype i = 0; i <= line.size(); ++i) {
            if (i < line.size() && !isWordDelimiter(line.at(i)))
                continue;
            if (i > start)
                addWord(line.mid(start, i - start));
            start = i + 1;
        }
    }
    // Shipped in the order varnel keeps the dictionary in, so loading it needs no sort.
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
        return WordOrder::WordLessIgnoringCase(a, b);
    });
    return words;
}

} // namespace WordListImport
