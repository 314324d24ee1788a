/*
 * Groups the words of a list by their Soundex code and writes two files whose lines correspond:
 * the codes, and for each code its words. compileDictFiles() drives the run: it reads the lines,
 * hands them one by one to addWord(), then writes codes() and tableText(). The compiler keeps no
 * list per code; words are linked by index into chains, and the table text is put together only
 * when asked for.
 */
#include "DictCompiler.h"

#include "platform/Errors.h"
#include "platform/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// 16 digits of three bits fill 48 bits, which with the 16 of the first character use up the 64-bit
// key; one more digit would push the first character out.
constexpr int kPackedDigits = 16;

// The code as a number: its first character case-folded in the top 16 bits, then each digit
// (1 to 6) in three bits. Codes of another shape (a first character of two UTF-16 units, more
// than 16 digits) do not pack.
std::optional<quint64> packedKey(const SoundexBuffer& code) {
    const char16_t head = code.front().unicode();
    if (QChar::isSurrogate(head) || code.size() > kPackedDigits + 1)
        return std::nullopt;
    quint64 key = head < 0x80 ? head : QChar::toCaseFolded(head);
    // For "A12" the key goes 65, 521 (65 * 8 + 1), 4170 (521 * 8 + 2), and the return shifts it by
    // 42 more bits. No digit is 0, so the zeros filled in cannot be mistaken for digits and "A1"
    // differs from "A11".
    for (qsizetype i = 1; i < code.size(); ++i)
        key = (key << 3) | quint64(code[i].unicode() - u'0');
    // Shift the digits to a fixed place so that "A1" and a code of a different head never meet.
    return key << (3 * (kPackedDigits + 1 - code.size()));
}

} // namespace

void DictCompiler::addWord(const QString& word) {
    if (word.isEmpty())
        return;
    // m_code is one buffer used again for each word; what must outlast the call is copied out of
    // it below.
    Soundex::SoundexCodeInto(word, m_code);
    const std::optional<quint64> packed = packedKey(m_code);
    QString longKey;
    qsizetype index = -1;
    if (packed) {
        index = m_indexOfPackedCode.value(*packed, -1);
    } else {
        longKey = Soundex::SoundexKey(QString(m_code.constData(), m_code.size()));
        index = m_indexOfLongCode.value(longKey, -1);
    }
    const qsizetype wordIndex = m_words.size();
    m_words.append(word);
    m_nextWordOfCode.append(-1);
    // The word and its comma. Together with the line end added for each new code, this is the
    // exact length tableText() reserves.
    m_tableLength += word.size() + 1;
    if (index >= 0) {
        // The old last word has to be linked before the last index moves on. When words 0 and 2
        // share code 0, next[0] becomes 2 and then last[0] becomes 2.
        m_nextWordOfCode[m_lastWordOfCode.at(index)] = wordIndex;
        m_lastWordOfCode[index] = wordIndex;
        return;
    }
    // The new code's index is the size before the append, so m_codes and the first and last lists
    // must grow together.
    index = m_codes.size();
    if (packed)
        m_indexOfPackedCode.insert(*packed, index);
    else
        m_indexOfLongCode.insert(longKey, index);
    m_codes.append(QString(m_code.constData(), m_code.size()));
    m_firstWordOfCode.append(wordIndex);
    m_lastWordOfCode.append(wordIndex);
    m_tableLength += 2;
}

QString DictCompiler::tableText() const {
    QString text;
    text.reserve(m_tableLength);
    for (qsizetype first : m_firstWordOfCode) {
        // With the words "aa", "bb", "ac", the first and third of one code, the firsts are 0 and 1
        // and word 0 links to 2: the text is "aa,ac," and then "bb,", each with its line end.
        for (qsizetype w = first; w >= 0; w = m_nextWordOfCode.at(w)) {
            text.append(m_words.at(w));
            text.append(u',');
        }
        text.append(QLatin1StringView("\r\n"));
    }
    return text;
}

namespace {

bool writeTextFile(const QString& path, const QString& text, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Errors::fail(
            error, QCoreApplication::translate("DictCompiler", "Cannot create file \"%1\". %2")
                       .arg(path, file.errorString()));
    file.write(TextEncoding::encode(text));
    // The result of write() needs no check of its own: QSaveFile remembers a failed write and
    // commit() then returns false, leaving the old file in place.
    if (!file.commit())
        return Errors::fail(
            error, QCoreApplication::translate("DictCompiler", "Cannot write file \"%1\". %2")
                       .arg(path, file.errorString()));
    return true;
}

} // namespace

namespace DictCompile {

bool readLineFile(const QString& path, QStringList* lines, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Errors::fail(
            error, QCoreApplication::translate("DictCompiler", "Cannot open file \"%1\". %2")
                       .arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result, so only error() tells a failed read from an empty file.
    // `lines` is left untouched on failure.
    if (file.error() != QFileDevice::NoError)
        return Errors::fail(
            error, QCoreApplication::translate("DictCompiler", "Cannot read file \"%1\". %2")
                       .arg(path, file.errorString()));
    *lines = TextEncoding::splitLines(TextEncoding::decode(bytes));
    return true;
}

bool writeLineFile(const QString& path, const QStringList& lines, QString* error) {
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text.append(line);
        text.append(QLatin1StringView("\r\n"));
    }
    return writeTextFile(path, text, error);
}

bool hasWordList(const QString& dictPath) {
    return !dictPath.isEmpty() && QFileInfo(dictPath).isFile();
}

bool compileDictFiles(const QString& dictPath, const QString& hashPath, const QString& tablePath,
                      const DictCompileProgress& progress, QString* error) {
    if (!hasWordList(dictPath))
        return Errors::fail(
            error,
            QCoreApplication::translate("DictCompiler", "No word list at \"%1\".").arg(dictPath));
    QStringList words;
    if (!readLineFile(dictPath, &words, error))
        return false;
    if (progress.started)
        progress.started(words.size());
    DictCompiler compiler;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Empty lines are reported too, though addWord() skips them, so the index runs through the
        // whole count given to started.
        if (progress.line)
            progress.line(i);
        compiler.addWord(words.at(i));
    }
    // The && stops at a hash file that cannot be written, and the table file then stays as it was.
    return writeLineFile(hashPath, compiler.codes(), error) &&
           writeTextFile(tablePath, compiler.tableText(), error);
}

QString replaceExtension(const QString& path, const QString& extension) {
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    // A dot before the name does not count: in "/a.b/words" the name starts at 5 and the dot is at
    // 2, so the extension is appended. Without a slash the name starts at 0.
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot >= nameStart ? path.left(dot) : path) + extension;
}

} // namespace DictCompile
