/*
 * Checks words against a Hunspell dictionary together with the person's own word list. open()
 * loads both and settles the dictionary's encoding, which each later call to Hunspell relies on:
 * words go in through toDictionary() and results come back through fromDictionary(). The own words
 * are held twice, as written for the file and case-folded for lookups, and AddCustomWord() keeps
 * the two in step. Lookups trim the word first, and their suggestions are ranked by closeness to
 * it.
 */
#include "HunspellChecker.h"

#include "platform/Errors.h"
#include "platform/TextEncoding.h"
#include "spelling/SuggestionRank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <hunspell.hxx>

namespace {

constexpr char16_t kTypographicApostrophe = 0x2019;

// The word with its apostrophes swapped for the other kind, or empty when it has none.
QString otherApostrophes(QStringView word) {
    // Each apostrophe is swapped on its own: a straight one becomes U+2019 and U+2019 becomes
    // straight, so a word holding both kinds still holds both afterwards.
    QString other = word.toString();
    bool changed = false;
    for (QChar& c : other) {
        if (c == u'\'') {
            c = QChar(kTypographicApostrophe);
            changed = true;
        } else if (c == kTypographicApostrophe) {
            c = u'\'';
            changed = true;
        }
    }
    // Empty tells the callers that a second lookup would only repeat the first.
    return changed ? other : QString();
}

} // namespace

std::unique_ptr<HunspellChecker> HunspellChecker::open(const QString& code,
                                                       const QString& customFile, QString* error,
                                                       const QStringList& folders) {
    const SpellingLanguages::Dictionary dictionary =
        SpellingLanguages::findDictionary(code, folders);
    if (!dictionary.found()) {
        Errors::fail(error, SpellingLanguages::missingDictionaryMessage(code));
        return nullptr;
    }
    std::unique_ptr<HunspellChecker> checker(new HunspellChecker);
    checker->m_code = code;
    checker->m_customFile = customFile;
    checker->m_hunspell =
        std::make_unique<Hunspell>(QFile::encodeName(dictionary.affFile).constData(),
                                   QFile::encodeName(dictionary.dicFile).constData());
    const QString encoding = QString::fromLatin1(checker->m_hunspell->get_dict_encoding().c_str());
    // An empty encoding name counts as UTF-8, and then the encoder and decoder are left unset and
    // unused.
    checker->m_utf8 = encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    if (!checker->m_utf8) {
        checker->m_encoder = QStringEncoder(encoding.toLatin1().constData());
        checker->m_decoder = QStringDecoder(encoding.toLatin1().constData());
        // When Qt has no converter for the name, both directions fall back to Latin-1 together, so
        // that a word is read back in the encoding it was sent in.
        if (!checker->m_encoder.isValid() || !checker->m_decoder.isValid()) {
            checker->m_encoder = QStringEncoder(QStringConverter::Latin1);
            checker->m_decoder = QStringDecoder(QStringConverter::Latin1);
        }
    }
    if (!customFile.isEmpty() && QFileInfo::exists(customFile)) {
        bool ok = false;
        const QString text = TextEncoding::readFile(customFile, &ok);
        // A list that could not be read is never written over: that would lose its words.
        checker->m_customUnread = !ok;
        for (const QString& line : TextEncoding::splitLines(text)) {
            const QString word = line.trimmed();
            if (word.isEmpty())
                continue;
            // The list keeps the person's spelling for writing the file; the folded key finds the
            // word in any case, so "Anna" is stored under "anna".
            checker->m_customWords.append(word);
            checker->m_customKeys.insert(word.toCaseFolded());
        }
    }
    return checker;
}

// Defined where hunspell.hxx is included, since destroying the owned Hunspell object needs its
// full type.
HunspellChecker::~HunspellChecker() = default;

std::string HunspellChecker::toDictionary(QStringView word) const {
    if (m_utf8)
        return word.toUtf8().toStdString();
    const QByteArray bytes = m_encoder.encode(word);
    return bytes.toStdString();
}

QString HunspellChecker::fromDictionary(const std::string& text) const {
    if (m_utf8)
        return QString::fromStdString(text);
    return m_decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
}

bool HunspellChecker::spells(QStringView word) const {
    if (m_hunspell->spell(toDictionary(word)))
        return true;
    // Dictionaries list words with one kind of apostrophe; the page may hold the other.
    const QString other = otherApostrophes(word);
    return !other.isEmpty() && m_hunspell->spell(toDictionary(other));
}

bool HunspellChecker::isKnownWord(QStringView word) const {
    // An own word is known in any mix of capitals, while the dictionary gets the word with its
    // capitals as they are.
    return m_customKeys.contains(word.toString().toCaseFolded()) || spells(word);
}

QStringList HunspellChecker::suggestionsFor(const QString& word) const {
    QStringList suggestions;
    for (const std::string& s : m_hunspell->suggest(toDictionary(word)))
        suggestions.append(fromDictionary(s));
    const QString other = otherApostrophes(word);
    // The other apostrophes are tried only when the word as written brought no suggestions.
    if (suggestions.isEmpty() && !other.isEmpty()) {
        for (const std::string& s : m_hunspell->suggest(toDictionary(other)))
            suggestions.append(fromDictionary(s));
    }
    return SuggestionRank::closestFirst(word, suggestions);
}

QStringList HunspellChecker::stems(const QString& word) const {
    QStringList forms;
    for (const std::string& s : m_hunspell->stem(toDictionary(word))) {
        const QString form = fromDictionary(s);
        // Different stems can be reported more than once; the first place of each form is kept.
        if (!forms.contains(form))
            forms.append(form);
    }
    return forms;
}

SpellLookup HunspellChecker::CheckWord(const QString& word) const {
    SpellLookup result;
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty() || !reportsWord(trimmed))
        return result;
    // Here a true answer means that the word is to be reported, even if no suggestions turn up.
    result.answer = true;
    result.showsWord = true;
    result.notFound = word;
    result.suggestions = suggestionsFor(trimmed);
    return result;
}

SpellLookup HunspellChecker::LookupSuggestions(const QString& word) const {
    SpellLookup result;
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return result;
    result.showsWord = true;
    result.notFound = word;
    // A known word is still shown, but gets neither suggestions nor a replacement.
    if (isKnownWord(trimmed))
        return result;
    result.suggestions = suggestionsFor(trimmed);
    if (result.suggestions.isEmpty())
        return result;
    result.replacement = result.suggestions.constFirst();
    // Unlike in CheckWord(), the answer is true only when there is a suggestion, so a replacement
    // is then set as well.
    result.answer = true;
    return result;
}

bool HunspellChecker::AddCustomWord(const QString& word, QString* error) {
    const QString trimmed = word.trimmed();
    // A word already in the list in any case counts as added: after "Paris", adding "paris"
    // succeeds and leaves the file alone.
    if (trimmed.isEmpty() || m_customKeys.contains(trimmed.toCaseFolded()))
        return true;
    // The word joins the list in memory before any writing, so this checker knows it even without
    // a file or when writing fails.
    m_customWords.append(trimmed);
    m_customKeys.insert(trimmed.toCaseFolded());
    if (m_customFile.isEmpty())
        return true;
    if (m_customUnread)
        return Errors::fail(error,
                            QCoreApplication::translate("SpellingLists", "Cannot read file \"%1\".")
                                .arg(m_customFile));
    // The whole list is written anew, one word to a line, the form open() reads back.
    QString text;
    for (const QString& custom : std::as_const(m_customWords))
        text += custom + QStringLiteral("\r\n");
    // QSaveFile does not create missing folders, so the folder has to exist before the file is
    // opened.
    QDir().mkpath(QFileInfo(m_customFile).path());
    QSaveFile file(m_customFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(TextEncoding::encode(text));
        // The old list stays in place until the commit succeeds, so a failed write does not cut it
        // short.
        if (file.commit())
            return true;
    }
    return Errors::fail(
        error, QCoreApplication::translate("SpellingLists", "Cannot create file \"%1\". %2")
                   .arg(m_customFile, file.errorString()));
}
