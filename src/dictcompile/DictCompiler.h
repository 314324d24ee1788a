#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "spelling/soundex/Soundex.h"

#include <functional>
#include <optional>

// The compile of a word list into the two files of the spell checker's suggestions: the Soundex
// index ("english.hash", one code per line in the order the codes were first met) and the
// suggestion table ("english.table", line n listing every word of code n in word-list order, each
// followed by a comma). Words are taken exactly as read: nothing is sorted, trimmed, lower-cased
// or de-duplicated. Empty lines have no first character to start a code with and are skipped.
class DictCompiler {
public:
    void addWord(const QString& word);

    // The hash file's lines: the codes in first-met order.
    const QStringList& codes() const { return m_codes; }
    // The whole table file: line n lists the words of codes()[n]; each line ends in CR LF.
    QString tableText() const;

private:
    QStringList m_codes;
    // Every word added, in order, and the words of each code chained in word-list order: the
    // table is written in one pass at the end.
    QStringList m_words;
    QList<qsizetype> m_nextWordOfCode; // per word: the next word of its code, or -1
    QList<qsizetype> m_firstWordOfCode;
    QList<qsizetype> m_lastWordOfCode;
    qsizetype m_tableLength = 0;
    // Case-insensitive key of a code -> its index in m_codes. Nearly every code is one character
    // and a few digits, which pack into a number, so the look-up of a word allocates nothing;
    // the rest go by their folded text.
    QHash<quint64, qsizetype> m_indexOfPackedCode;
    QHash<QString, qsizetype> m_indexOfLongCode;
    SoundexBuffer m_code;
};

// What a compile run tells the window while it goes.
struct DictCompileProgress {
    // Called once the word list has been read, with its number of lines.
    std::function<void(qsizetype lineCount)> started;
    // Called before line `index` is compiled.
    std::function<void(qsizetype index)> line;
};

// The files of a compile run: the word list read, the two files written.
namespace DictCompile {

// True when there is a word list to compile at `dictPath` (the window does nothing otherwise).
bool hasWordList(const QString& dictPath);

// Reads the word list at `dictPath`, compiles it and writes the hash file, then the table file;
// each is replaced whole, every line ending in CR LF. A word list without lines gives two empty
// files. False, with `error` naming the file, when the word list is missing or a file cannot be
// read or written; nothing is written without a word list, and when the table file fails, the
// hash file has already been replaced.
bool compileDictFiles(const QString& dictPath, const QString& hashPath, const QString& tablePath,
                      const DictCompileProgress& progress = {}, QString* error = nullptr);

// Reads a word-list file into lines (CR LF, LF or CR; no empty entry after a final break).
bool readLineFile(const QString& path, QStringList* lines, QString* error = nullptr);
// Writes `lines` each followed by CR LF, replacing the file whole.
bool writeLineFile(const QString& path, const QStringList& lines, QString* error = nullptr);

// `path` with the extension of its file-name part replaced by `extension` (which starts with a
// dot), or with `extension` appended when the file name has no dot.
QString replaceExtension(const QString& path, const QString& extension);

} // namespace DictCompile
