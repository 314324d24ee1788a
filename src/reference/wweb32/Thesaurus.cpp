/*
 * Reads MyThes thesauri and turns their entries into meanings with a part of speech, a headword
 * and synonyms. An open method must succeed first, otherwise the lookups return nothing;
 * openDefault and openLanguage search folders by file pattern through openFirst, which calls open.
 * Both lookups end in lookupExact, which encodes the word, asks MyThes and decodes the answer with
 * the converters that open chose for the data file. copyChosenWord stands apart and puts a word
 * into a plain character buffer.
 */
#include "Thesaurus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio> // mythes.hxx needs FILE
#include <cstring>

#include <mythes.hxx>

// Constructor and destructor are defined here because the header only declares MyThes, and
// unique_ptr needs the complete type to delete it.
Thesaurus::Thesaurus() = default;
Thesaurus::~Thesaurus() = default;

bool Thesaurus::open(const QString& indexPath, const QString& dataPath) {
    // Closing the old thesaurus first means that a failed open leaves none open, even if one was
    // open before.
    m_thesaurus.reset();
    if (!QFileInfo(indexPath).isFile() || !QFileInfo(dataPath).isFile())
        return false;
    auto thesaurus = std::make_unique<MyThes>(QFile::encodeName(indexPath).constData(),
                                              QFile::encodeName(dataPath).constData());
    // MyThes has no failure report of its own: an unreadable pair reads as an empty list, whose
    // encoding stays unset.
    const char* encoding = thesaurus->get_th_encoding();
    if (!encoding)
        return false;
    m_encoder = QStringEncoder(encoding);
    m_decoder = QStringDecoder(encoding);
    // Qt may have no converter for the name in the file. Both directions then change to Latin-1
    // together, so words are encoded and decoded by the same table.
    if (!m_encoder.isValid() || !m_decoder.isValid()) {
        m_encoder = QStringEncoder(QStringConverter::Latin1);
        m_decoder = QStringDecoder(QStringConverter::Latin1);
    }
    // Stored last, so an open thesaurus has its converters set.
    m_thesaurus = std::move(thesaurus);
    return true;
}

QStringList Thesaurus::defaultFolders() {
    QStringList folders;
    // applicationDirPath needs the application object; without one, only the system folder is
    // offered.
    if (QCoreApplication::instance()) {
        const QString programs = QCoreApplication::applicationDirPath();
        folders.append(programs + QStringLiteral("/Thesaurus"));
        folders.append(programs + QStringLiteral("/../share/varnel/Thesaurus"));
    }
    folders.append(QStringLiteral("/usr/share/mythes"));
    return folders;
}

bool Thesaurus::openFirst(const QDir& dir, const QStringList& patterns) {
    for (const QString& pattern : patterns) {
        // Reversed name order tries the higher version first, "th_en_US_v3.idx" before
        // "th_en_US_v2.idx". An earlier pattern still beats a later one, and a pair that does not
        // open is passed over for the next.
        for (const QString& index :
             dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::Reversed)) {
            // Cuts the four characters of ".idx": "th_en_US_v2.idx" leads to "th_en_US_v2.dat".
            // The patterns must therefore end in ".idx".
            const QString data = index.left(index.size() - 4) + QStringLiteral(".dat");
            if (open(dir.filePath(index), dir.filePath(data)))
                return true;
        }
    }
    return false;
}

bool Thesaurus::openDefault() {
    // The folder counts more than the pattern: any English thesaurus in an earlier folder wins
    // over a US one in a later folder.
    for (const QString& folder : defaultFolders()) {
        if (openFirst(QDir(folder),
                      {QStringLiteral("th_en_US*.idx"), QStringLiteral("th_en*.idx")}))
            return true;
    }
    return false;
}

bool Thesaurus::openLanguage(const QString& code, const QStringList& folders) {
    // "de_AT" gives "de". Any code whose first part is "en", such as "en_GB", goes to openDefault,
    // which uses its own folders and not `folders`.
    const QString language = code.section(u'_', 0, 0);
    if (language.isEmpty() || language == u"en")
        return openDefault();
    // Only letters and "_" reach the file patterns.
    for (const QChar c : code) {
        // A code written with a hyphen, such as "de-DE", is refused here.
        if (!c.isLetter() && c != u'_')
            return false;
    }
    // "de_AT" gives th_de_AT_v2.idx, th_de_AT*.idx and th_de_*.idx, from the exact name to any
    // region of the language.
    const QStringList patterns{QStringLiteral("th_%1_v2.idx").arg(code),
                               QStringLiteral("th_%1*.idx").arg(code),
                               QStringLiteral("th_%1_*.idx").arg(language)};
    for (const QString& folder : folders) {
        if (openFirst(QDir(folder), patterns))
            return true;
    }
    return false;
}

// Needs an open thesaurus: m_thesaurus is used unchecked here, and lookup makes the test
// beforehand.
QList<Thesaurus::Meaning> Thesaurus::lookupExact(const QString& text) const {
    // The length test below counts encoded bytes, not characters: in UTF-8 an "ü" counts as two.
    const QByteArray word = m_encoder.encode(text);
    // MyThes keeps its words up to a fixed length.
    if (word.isEmpty() || word.size() >= MAX_WD_LEN)
        return {};
    mentry* entries = nullptr;
    const int count = m_thesaurus->Lookup(word.constData(), int(word.size()), &entries);
    QList<Meaning> meanings;
    for (int i = 0; i < count; ++i) {
        // The definition reads "(adj) blessed (similar term)": part of speech, then the headword.
        const QString definition = m_decoder.decode(QByteArrayView(entries[i].defn));
        Meaning meaning;
        // The first closing bracket ends the part of speech; a later one belongs to a note. In
        // "(adj) blessed (similar term)" it is at 4, so three characters from 1 give "adj", and
        // plainWord reduces the rest to "blessed".
        const qsizetype close = definition.indexOf(u')');
        if (definition.startsWith(u'(') && close > 0) {
            meaning.partOfSpeech = definition.mid(1, close - 1);
            meaning.headword = plainWord(definition.mid(close + 1).trimmed());
        } else if (definition.startsWith(u'-')) {
            // The German data has "-" where the English names a part of speech.
            meaning.headword = plainWord(definition.mid(1).trimmed());
        } else {
            meaning.headword = plainWord(definition);
        }
        for (int j = 0; j < entries[i].count; ++j)
            meaning.synonyms.append(m_decoder.decode(QByteArrayView(entries[i].psyns[j])));
        // A meaning without a word of its own: its first synonym stands for it.
        if (meaning.headword.isEmpty() && !meaning.synonyms.isEmpty())
            meaning.headword = plainWord(meaning.synonyms.first());
        meanings.append(meaning);
    }
    // MyThes allocated the entries and has to release them, with the same count. By now their
    // texts have been decoded into strings of our own.
    m_thesaurus->CleanUpAfterLookup(&entries, count);
    return meanings;
}

QList<Thesaurus::Meaning> Thesaurus::lookup(const QString& word) const {
    const QString trimmed = word.trimmed();
    if (!m_thesaurus || trimmed.isEmpty())
        return {};
    QList<Meaning> meanings = lookupExact(trimmed);
    // "Glad" is tried again as "glad"; a word already in lower case is not asked for twice.
    if (meanings.isEmpty() && trimmed != trimmed.toLower())
        meanings = lookupExact(trimmed.toLower());
    return meanings;
}

QList<Thesaurus::Meaning> Thesaurus::lookup(const QString& word, const StemsFunction& stems,
                                            QString* found) const {
    const QString trimmed = word.trimmed();
    QList<Meaning> meanings = lookup(trimmed);
    QString from = trimmed;
    if (meanings.isEmpty() && stems && !trimmed.isEmpty()) {
        // The order of the stems decides, as the first one with an entry wins. For "running" with
        // the stems "running" and "run", the first is skipped as already tried, and "run" supplies
        // the meanings and `found`.
        for (const QString& stem : stems(trimmed)) {
            if (stem.isEmpty() || stem == trimmed)
                continue;
            meanings = lookup(stem);
            if (!meanings.isEmpty()) {
                from = stem.trimmed();
                break;
            }
        }
    }
    // Without any meanings `found` still gets the trimmed word, so the caller can rely on it being
    // set.
    if (found)
        *found = meanings.isEmpty() ? trimmed : from;
    return meanings;
}

QString Thesaurus::plainWord(const QString& synonym) {
    QString word = synonym.trimmed();
    if (word.endsWith(u')')) {
        // Only the last note goes: "a (b) (c)" gives "a (b)". A text that is all bracket, "(b)",
        // has no space before it and stays whole.
        const qsizetype open = word.lastIndexOf(QStringLiteral(" ("));
        if (open > 0)
            word.truncate(open);
    }
    return word;
}

void copyChosenWord(const QString& word, char* buffer, int bufferSize) {
    // Without room for even the terminator, nothing is written.
    if (bufferSize <= 0)
        return;
    QByteArray bytes = word.toUtf8();
    const qsizetype room = bufferSize - 1;
    if (bytes.size() > room) {
        // bytes.at(cut) is the first byte to be dropped. "aé" is 61 C3 A9; with a buffer of 3 the
        // room is 2, the byte at 2 is the continuation A9, so cut goes back to 1 and "a" remains.
        qsizetype cut = room;
        // Back up over UTF-8 continuation bytes so the cut lands before a whole character.
        while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
}
