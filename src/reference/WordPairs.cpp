/*
 * Loads lists of word pairs and translates text by looking words up in them. Each line of a list
 * file is split into fields; the first two go, lower-cased, into two parallel lists, and two
 * hashes map the case-folded word of either side to its position there. translateLine splits a
 * text line into words, asks the list for each partner and replaces the word in the growing
 * output. Look-ups need a successful load first: on an empty list translateWord just hands back
 * the trimmed word.
 */
#include "reference/WordPairs.h"

#include "platform/Errors.h"
#include "platform/ProgramDir.h"
#include "platform/TextEncoding.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace WordPairs {

namespace {

// Only codes up to 32 count, so a no-break space (160) is ordinary field content.
bool isBlank(QChar c) {
    return c.unicode() <= 32;
}

void skipBlanks(const QString& line, qsizetype& pos) {
    while (pos < line.size() && isBlank(line.at(pos)))
        ++pos;
}

// A quoted field from the opening quote at `pos`; `pos` ends after the closing quote (or at the
// end of the line when the quote is never closed).
QString readQuotedField(const QString& line, qsizetype& pos) {
    QString field;
    // Steps over the opening quote without checking it; the caller must have seen it at `pos`.
    ++pos;
    while (pos < line.size()) {
        const QChar c = line.at(pos++);
        if (c != u'"') {
            field += c;
        } else if (pos < line.size() && line.at(pos) == u'"') {
            // The first quote of the pair is already consumed and the second stands at `pos`, so
            // one is kept and the other skipped: "a""b" in quotes reads as a"b.
            field += c;
            ++pos;
        } else {
            break;
        }
    }
    return field;
}

// On a comma this returns an empty field and leaves `pos` alone. That happens when a line starts
// with a comma; splitCommaText then steps over the comma itself, so its loop still moves on.
QString readPlainField(const QString& line, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < line.size() && line.at(pos) != u',' && !isBlank(line.at(pos)))
        ++pos;
    return line.mid(start, pos - start);
}

} // namespace

QStringList splitCommaText(const QString& line) {
    QStringList fields;
    qsizetype pos = 0;
    skipBlanks(line, pos);
    while (pos < line.size()) {
        if (line.at(pos) == u'"')
            fields.append(readQuotedField(line, pos));
        else
            fields.append(readPlainField(line, pos));
        // A blank alone also separates fields: `a b` gives two fields just as `a,b` does.
        skipBlanks(line, pos);
        if (pos < line.size() && line.at(pos) == u',') {
            ++pos;
            skipBlanks(line, pos);
            // Two commas in a row: an empty field between them.
            while (pos < line.size() && line.at(pos) == u',') {
                // For `a,,b` the first comma is already consumed, the second lands here, and the
                // result is a, empty, b.
                fields.append(QString());
                ++pos;
                skipBlanks(line, pos);
            }
        }
    }
    return fields;
}

bool WordPairList::load(const QString& path, QString* error, const std::function<void()>& perLine) {
    // Emptied before reading, so a failed load never leaves the words of the previous language
    // behind.
    clear();
    bool ok = false;
    const QString text = TextEncoding::readFile(path, &ok);
    if (!ok)
        return Errors::fail(error,
                            QCoreApplication::translate("WordPairs", "Cannot read the word list %1")
                                .arg(QFileInfo(path).fileName()));
    for (const QString& line : TextEncoding::splitLines(text)) {
        const QStringList fields = splitCommaText(line);
        // Fields after the second are ignored. A skipped line still triggers `perLine` below.
        if (fields.size() >= 2) {
            m_foreign.append(StringUtils::LowerCase(fields.at(0)));
            m_english.append(StringUtils::LowerCase(fields.at(1)));
            // Both words must be appended first, since index() reads them back at this position.
            index(m_foreign.size() - 1);
        }
        if (perLine)
            perLine();
    }
    return true;
}

void WordPairList::clear() {
    m_foreign.clear();
    m_english.clear();
    m_foreignIndex.clear();
    m_englishIndex.clear();
}

void WordPairList::index(qsizetype i) {
    // The first line of a word wins, so an entry already there stays.
    const QString foreign = m_foreign.at(i).toCaseFolded();
    const QString english = m_english.at(i).toCaseFolded();
    if (!m_foreignIndex.contains(foreign))
        m_foreignIndex.insert(foreign, i);
    if (!m_englishIndex.contains(english))
        m_englishIndex.insert(english, i);
}

QString WordPairList::translateWord(const QString& word, Direction direction) const {
    const QString trimmed = StringUtils::Trim(word);
    const bool fromEnglish = direction == Direction::FromEnglish;
    const auto& index = fromEnglish ? m_englishIndex : m_foreignIndex;
    // The key goes through the same two steps as the stored words, lower-casing and then case
    // folding; a change to one side alone would make look-ups miss.
    const auto hit = index.constFind(StringUtils::LowerCase(trimmed).toCaseFolded());
    if (hit == index.constEnd())
        return trimmed;
    // The hash gives a position, and the partner sits at the same position in the other list.
    return fromEnglish ? m_foreign.at(*hit) : m_english.at(*hit);
}

QString translateLine(const QString& line, const WordPairList& list, Direction direction,
                      const WordProgress& progress) {
    QStringList words;
    StringUtils::SplitPhraseWords(line, words);
    // The words come from the untouched line, while the replacements pile up in `output`.
    QString output = line;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (progress)
            progress(i, words.size());
        const QString& word = words.at(i);
        output = StringUtils::ReplaceText(output, word, list.translateWord(word, direction), true);
    }
    return output;
}

QStringList languagesIn(const QString& folder) {
    QStringList languages;
    // Hidden files are listed too. completeBaseName drops just the last extension, so a.b.dat is
    // offered as "a.b".
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.dat")},
                                                           QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files)
        languages.append(file.completeBaseName());
    return languages;
}

QString listFolder() {
    return ProgramDir::filePath(QStringLiteral("Dict/"));
}

} // namespace WordPairs
