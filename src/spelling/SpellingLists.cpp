/*
 * Loads the word lists that back the built-in English checker and answers look-ups from them.
 * Loading fills the dictionary words first, derives one Soundex code per word at the same index,
 * then reads the hash, table and custom files. CheckWord goes from a word to its code, from the
 * code to a hash line and from there to the table line of the same number, while LookupSuggestions
 * scans the dictionary's own codes. Both pass their finds through SuggestionRank. Membership tests
 * use case-folded key sets, with a binary search of the sorted dictionary until BuildWordIndex has
 * run.
 */
#include "SpellingLists.h"

#include "DictionaryWords.h"
#include "platform/ProgramDir.h"
#include "platform/TextEncoding.h"
#include "spelling/SuggestionRank.h"
#include "spelling/soundex/Soundex.h"
#include "spelling/soundex/WordOrder.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>

namespace {

const QString kDictFile = QStringLiteral("english.dict");
const QString kHashFile = QStringLiteral("english.hash");
const QString kCustomFile = QStringLiteral("english.cust");
const QString kTableFile = QStringLiteral("english.table");

bool lessIgnoringCase(QStringView a, QStringView b) {
    return WordOrder::WordLessIgnoringCase(a, b);
}

bool equalIgnoringCase(QStringView a, QStringView b) {
    return WordOrder::WordEqualIgnoringCase(a, b);
}

// The case-folded form of a word under which m_dictKeys and m_customKeys hold it, written into
// `buffer`; the view stays valid while the buffer lives.
using FoldBuffer = QVarLengthArray<char16_t, 64>;
QString foldedKey(QStringView word, FoldBuffer& buffer) {
    buffer.resize(word.size());
    for (qsizetype i = 0; i < word.size(); ++i)
        buffer[i] = WordOrder::FoldWordCase(word[i].unicode());
    // fromRawData shares the buffer's characters, so a look-up copies nothing to the heap for
    // words of up to 64 code units. A key that is to be stored must come from foldedCopy instead,
    // or it would point into a dead buffer.
    return QString::fromRawData(reinterpret_cast<const QChar*>(buffer.constData()), buffer.size());
}

QString foldedCopy(QStringView word) {
    FoldBuffer buffer;
    const QString key = foldedKey(word, buffer);
    return QString(key.constData(), key.size()); // a copy that owns its characters
}

// Reads a text file when it exists, leaving `text` empty otherwise. False when it exists but
// cannot be read, or when `stop` is set meanwhile.
bool readTextFile(const QString& path, QString* text, const std::atomic<bool>& stop) {
    if (!QFileInfo::exists(path))
        return true;
    bool ok = false;
    *text = TextEncoding::readFile(path, &ok);
    return ok && !stop;
}

// The same for a list file, one entry per line.
bool readListFile(const QString& path, QStringList* lines, const std::atomic<bool>& stop) {
    QString text;
    if (!readTextFile(path, &text, stop))
        return false;
    *lines = TextEncoding::splitLines(text);
    return true;
}

bool readListFile(const QString& path, QStringList* lines) {
    const std::atomic<bool> never(false);
    return readListFile(path, lines, never);
}

} // namespace

void SpellingLists::clear() {
    m_dictWords.clear();
    m_dictCodes.clear();
    m_hashCodes.clear();
    m_tableLines.clear();
    m_customWords.clear();
    m_hashLineOfCode.clear();
    m_customKeys.clear();
    m_dictKeys.clear();
}

void SpellingLists::LoadSpellingLists() {
    LoadSpellingLists(ProgramDir::path(), userCustomFileName());
}

QString SpellingLists::userCustomFileName() {
    const QString folder = ProgramDir::userDataPath();
    return folder.isEmpty() ? QString() : folder + kCustomFile;
}

void SpellingLists::LoadSpellingLists(const QString& directory, const QString& customFile) {
    const std::atomic<bool> never(false);
    LoadSpellingLists(directory, customFile, never);
}

void SpellingLists::LoadSpellingLists(const QString& directory, const QString& customFile,
                                      const std::atomic<bool>& stop) {
    // Starting from empty lists keeps a second load from mixing with the first. This also drops
    // m_dictKeys, so isInDictionary goes back to the binary search until BuildWordIndex runs
    // again.
    clear();
    const QString dir = directory.endsWith(u'/') ? directory : directory + u'/';
    m_dictFileName = dir + kDictFile;
    const QString besideDictionary = dir + kCustomFile;
    m_customFileName = customFile.isEmpty() ? besideDictionary : customFile;
    QString dictionaryText;
    if (!readTextFile(m_dictFileName, &dictionaryText, stop) || stop)
        return;
    m_dictWords = DictionaryWords::DictionaryWordsInOrder(dictionaryText);
    if (stop)
        return;
    // The codes are built before the other files are read, so LookupSuggestions still works when
    // reading the hash or table file fails.
    BuildDictCodes(stop);
    if (stop || !readListFile(dir + kHashFile, &m_hashCodes, stop))
        return;
    m_hashLineOfCode.reserve(m_hashCodes.size());
    for (qsizetype i = m_hashCodes.size() - 1; i >= 0; --i)
        m_hashLineOfCode.insert(Soundex::SoundexKey(m_hashCodes.at(i)), i); // the first line wins
    if (stop || !readListFile(dir + kTableFile, &m_tableLines, stop))
        return;
    // Only the place read from changes here. m_customFileName keeps the new path, which is where
    // AddCustomWord writes.
    const bool moved = m_customFileName != besideDictionary && !QFile::exists(m_customFileName);
    readListFile(moved ? besideDictionary : m_customFileName, &m_customWords);
    for (const QString& custom : std::as_const(m_customWords))
        m_customKeys.insert(foldedCopy(custom));
}

void SpellingLists::BuildDictCodes() {
    const std::atomic<bool> never(false);
    BuildDictCodes(never);
}

void SpellingLists::BuildDictCodes(const std::atomic<bool>& stop) {
    m_dictCodes.clear();
    m_dictCodes.reserve(m_dictWords.size());
    SoundexBuffer code;
    for (const QString& entry : m_dictWords) {
        // The flag is looked at once per 4096 entries (at sizes 0, 4096, 8192 and so on). This
        // relies on each pass appending exactly one code.
        if ((m_dictCodes.size() & 0xFFF) == 0 && stop)
            return;
        // The code of the lower-cased entry equals that of the entry itself (the code upper-cases
        // a to z first), so no lower-cased copy is made.
        Soundex::SoundexCodeInto(StringUtils::TrimmedView(entry), code);
        // An entry without a code still gets an empty string, because m_dictCodes and m_dictWords
        // must match index for index. The characters are copied since `code` is reused for the
        // next entry.
        m_dictCodes.append(code.isEmpty() ? QString() : QString(code.constData(), code.size()));
    }
}

void SpellingLists::BuildWordIndex() {
    m_dictKeys.clear();
    m_dictKeys.reserve(m_dictWords.size());
    for (const QString& entry : std::as_const(m_dictWords))
        m_dictKeys.insert(foldedCopy(entry));
}

bool SpellingLists::isInDictionary(QStringView word) const {
    // An empty set means that no index was built, or that the dictionary itself is empty; the
    // search below handles both.
    if (!m_dictKeys.isEmpty()) {
        FoldBuffer buffer;
        return m_dictKeys.contains(foldedKey(word, buffer));
    }
    // lower_bound yields the first entry not below the word, which need not be the word: looking
    // for "cat" in "car", "dog" lands on "dog", so equality is tested afterwards. The search holds
    // only while m_dictWords is sorted by this same comparison.
    const auto it =
        std::lower_bound(m_dictWords.begin(), m_dictWords.end(), word, lessIgnoringCase);
    return it != m_dictWords.end() && equalIgnoringCase(*it, word);
}

bool SpellingLists::isCustomWord(QStringView word) const {
    if (m_customKeys.isEmpty())
        return false;
    FoldBuffer buffer;
    return m_customKeys.contains(foldedKey(word, buffer));
}

// Codes are stored and looked up through the same SoundexKey, which is what makes the hash look-up
// ignore case.
qsizetype SpellingLists::hashLineOf(const QString& code) const {
    return m_hashLineOfCode.value(Soundex::SoundexKey(code), -1);
}

// Trimming happens here because isInDictionary takes the word as it is. Blank input counts as not
// unknown.
bool SpellingLists::IsUnknownWord(const QString& word) const {
    const QString trimmed = StringUtils::Trim(word);
    return !trimmed.isEmpty() && !isInDictionary(trimmed);
}

// A blank word, or one that reportsWord() does not report, returns the default result. Otherwise
// `notFound` keeps the word untrimmed, and `answer` stays true even if no suggestion turns up,
// unlike in LookupSuggestions.
SpellLookup SpellingLists::CheckWord(const QString& word) const {
    SpellLookup result;
    const QString trimmed = StringUtils::Trim(word);
    if (trimmed.isEmpty() || !reportsWord(trimmed))
        return result;
    result.showsWord = true;
    result.notFound = word;
    result.answer = true;
    const qsizetype line = hashLineOf(Soundex::SoundexCode(trimmed));
    if (line < 0) {
        // No line for this code: what the dictionary's own codes offer, if anything.
        for (const qsizetype index : dictionaryIndexesOf(Soundex::SoundexCode(trimmed)))
            result.suggestions.append(m_dictWords.at(index));
    } else if (line >= m_tableLines.size()) {
        // Hash and table files are paired by line number, so a hash line past the end of the table
        // has no partner. With 500 hash lines and 480 table lines, a code at index 490 ends here
        // with an error and no suggestions.
        result.answer = false;
        result.error =
            QCoreApplication::translate("SpellingLists",
                                        "The suggestion table has no line %1: \"%2\" and \"%3\" "
                                        "do not come from the same compile.")
                .arg(line)
                .arg(kHashFile, kTableFile);
        return result;
    } else {
        StringUtils::SplitAt(result.suggestions, m_tableLines.at(line), QStringLiteral(","));
    }
    result.suggestions = SuggestionRank::closestFirst(trimmed, result.suggestions);
    return result;
}

// Walks all codes, so the cost grows with the dictionary. The indexes come out ascending and are
// valid for m_dictWords too.
QList<qsizetype> SpellingLists::dictionaryIndexesOf(const QString& code) const {
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < m_dictCodes.size(); ++i) {
        if (equalIgnoringCase(m_dictCodes.at(i), code))
            indexes.append(i);
    }
    return indexes;
}

// `answer` becomes true only when at least one suggestion exists. A word in the dictionary, or one
// whose code matches no entry, returns with just `showsWord` and `notFound` set.
SpellLookup SpellingLists::LookupSuggestions(const QString& word) const {
    SpellLookup result;
    const QString trimmed = StringUtils::Trim(word);
    if (trimmed.isEmpty())
        return result;
    result.showsWord = true;
    result.notFound = word;
    if (isInDictionary(trimmed))
        return result;
    const QString code = Soundex::SoundexCode(StringUtils::LowerCase(trimmed));
    const QChar first = trimmed.front();
    // Only A to Z count as capitals, so a word starting with an accented capital gets lower-case
    // suggestions.
    const bool capitalised = first >= u'A' && first <= u'Z';
    QSet<QString> offered; // case-folded suggestions already in the list
    for (const qsizetype i : dictionaryIndexesOf(code)) {
        const QString& entry = m_dictWords.at(i);
        const QString suggestion =
            capitalised ? StringUtils::InitialCaps(entry) : StringUtils::LowerCase(entry);
        const QString key = suggestion.toCaseFolded();
        if (offered.contains(key))
            continue;
        offered.insert(key);
        result.suggestions.append(suggestion);
    }
    if (result.suggestions.isEmpty())
        return result;
    // Dictionary order is replaced by closeness. For "huose", "hose" precedes "house" in the
    // dictionary, but "house" needs one swap (cost 1) and "hose" a dropped letter (cost 3), so
    // "house" becomes the replacement.
    result.suggestions = SuggestionRank::closestFirst(trimmed, result.suggestions);
    result.replacement = result.suggestions.constFirst();
    result.answer = true;
    return result;
}

// The file is written whole from m_customWords, so words read from the copy beside the dictionary
// move along with the new one.
bool SpellingLists::AddCustomWord(const QString& word, QString* error) {
    m_customWords.append(StringUtils::LowerCase(StringUtils::Trim(word)));
    m_customKeys.insert(foldedCopy(m_customWords.constLast()));
    QString text;
    for (const QString& custom : std::as_const(m_customWords))
        text += custom + QStringLiteral("\r\n");
    const QString path = customFileName();
    if (path != QFileInfo(m_dictFileName).path() + u'/' + kCustomFile)
        QDir().mkpath(QFileInfo(path).path()); // the per-user folder may not exist yet
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves the
    // previous custom file intact. commit() also fails after a failed write, which is why the
    // result of write() is not tested.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(TextEncoding::encode(text));
        if (file.commit())
            return true;
    }
    if (error)
        *error = QCoreApplication::translate("SpellingLists", "Cannot create file \"%1\". %2")
                     .arg(path, file.errorString());
    return false;
}
