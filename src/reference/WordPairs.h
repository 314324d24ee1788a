#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The word-pair lists of the word translation tool ("Lingua"). Each list is a file
// Dict/<Language>.dat beside the program; every line pairs a word of that language (field 1)
// with an English word (field 2), split by the comma-text rules below.
namespace WordPairs {

// Splits one line into fields:
// - leading spaces and control characters are skipped;
// - a field that starts with a double quote runs to the next lone double quote; inside it two
//   double quotes stand for one, and commas and spaces belong to the field;
// - any other field runs up to the next comma, space or control character;
// - after a field, spaces and control characters are skipped, and a comma with the spaces and
//   control characters after it ends the field. Two commas in a row give an empty field; a
//   comma at the end of the line adds no field.
QStringList splitCommaText(const QString& line);

enum class Direction { FromEnglish = 0, ToEnglish = 1 };

// The two lists of one language, index i of both from the same line, lower-cased (A to Z).
class WordPairList {
public:
    // Reads `path`; lines with fewer than two fields are skipped. `perLine` runs after each line
    // (the dialog lets the window repaint there). False, with `error` set, when the file cannot
    // be read; the lists are empty then.
    bool load(const QString& path, QString* error = nullptr,
              const std::function<void()>& perLine = {});
    void clear();

    const QStringList& foreignWords() const { return m_foreign; }
    const QStringList& englishWords() const { return m_english; }
    qsizetype size() const { return m_foreign.size(); }

    // The partner of the trimmed `word`, found ignoring case, first match in file order; the
    // trimmed word itself when the list does not hold it.
    QString translateWord(const QString& word, Direction direction) const;

private:
    void index(qsizetype i);

    QStringList m_foreign;
    QStringList m_english;
    // Case-folded word -> index of its first line, for each side.
    QHash<QString, qsizetype> m_foreignIndex;
    QHash<QString, qsizetype> m_englishIndex;
};

// Progress of a line's translation: the word index and the number of words.
using WordProgress = std::function<void(qsizetype index, qsizetype count)>;

// Translates one line word by word: the line is split at the phrase delimiters (space ! , . ?
// and the vertical bar), and each word in turn is replaced everywhere in the text so far by its
// translation, ignoring case. So a word is also replaced inside longer words and inside the
// translations of earlier words ("the cat catalog" with cat/chat and the/le gives
// "le chat chatalog").
QString translateLine(const QString& line, const WordPairList& list, Direction direction,
                      const WordProgress& progress = {});

// The languages offered: the names of the *.dat files in `folder`, without extension, in
// name order. An unreadable or missing folder gives none.
QStringList languagesIn(const QString& folder);
// The folder of the lists beside the program ("Dict/", with a trailing slash).
QString listFolder();

} // namespace WordPairs
