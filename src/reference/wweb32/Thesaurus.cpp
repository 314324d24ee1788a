/*
 * Reads a MyThes index and data pair and turns its C-style results into Qt values. One of the open
 * methods must succeed before lookup can find anything; until then lookup returns an empty list.
 * lookup cleans up the word and tries it as written, then in lower case, through lookupExact,
 * which copies the entries out before MyThes frees them. copyChosenWord stands apart from the
 * class and fits a word into a caller's fixed buffer.
 */
#include "Thesaurus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio> // mythes.hxx needs FILE
#include <cstring>

#include <mythes.hxx>

// Defined here and not in the header, because unique_ptr needs the complete MyThes type to destroy
// it.
Thesaurus::Thesaurus() = default;
Thesaurus::~Thesaurus() = default;

bool Thesaurus::open(const QString& indexPath, const QString& dataPath) {
    // The old data is dropped first, so after a failed open isOpen() is false and no earlier list
    // remains in use.
    m_thesaurus.reset();
    if (!QFileInfo(indexPath).isFile() || !QFileInfo(dataPath).isFile())
        return false;
    auto thesaurus = std::make_unique<MyThes>(QFile::encodeName(indexPath).constData(),
                                              QFile::encodeName(dataPath).constData());
    // MyThes has no failure report of its own: an unreadable pair reads as an empty list, whose
    // encoding stays unset.
    if (!thesaurus->get_th_encoding())
        return false;
    m_thesaurus = std::move(thesaurus);
    return true;
}

QStringList Thesaurus::defaultFolders() {
    QStringList folders;
    // The program's folder is known only while an application object exists; without one just the
    // system folder is tried.
    if (QCoreApplication::instance()) {
        const QString programs = QCoreApplication::applicationDirPath();
        folders.append(programs + QStringLiteral("/Thesaurus"));
        folders.append(programs + QStringLiteral("/../share/varnel/Thesaurus"));
    }
    folders.append(QStringLiteral("/usr/share/mythes"));
    return folders;
}

bool Thesaurus::openDefault() {
    for (const QString& folder : defaultFolders()) {
        const QDir dir(folder);
        // Reversed name order puts th_en_US_v2.idx ahead of th_en_GB_v2.idx, so American English
        // is preferred over British.
        const QStringList indexes =
            dir.entryList({QStringLiteral("th_en_US*.idx"), QStringLiteral("th_en*.idx")},
                          QDir::Files, QDir::Name | QDir::Reversed);
        for (const QString& index : indexes) {
            // Swaps the 4 characters of ".idx": th_en_US_v2.idx becomes th_en_US_v2.dat. If that
            // file is missing, open fails and the next index is tried.
            const QString data = index.left(index.size() - 4) + QStringLiteral(".dat");
            if (open(dir.filePath(index), dir.filePath(data)))
                return true;
        }
    }
    return false;
}

// Needs an open thesaurus, which lookup checks beforehand.
QList<Thesaurus::Meaning> Thesaurus::lookupExact(const QByteArray& word) const {
    mentry* entries = nullptr;
    const int count = m_thesaurus->Lookup(word.constData(), int(word.size()), &entries);
    QList<Meaning> meanings;
    for (int i = 0; i < count; ++i) {
        // The definition reads "(adj) blessed (similar term)": part of speech, then the headword.
        const QString definition = QString::fromUtf8(entries[i].defn);
        Meaning meaning;
        const qsizetype close = definition.indexOf(u')');
        // In the example the bracket closes at index 4, so the part of speech is the 3 characters
        // "adj", and plainWord reduces the rest to "blessed". Without a leading bracket pair the
        // part of speech stays empty.
        if (definition.startsWith(u'(') && close > 0) {
            meaning.partOfSpeech = definition.mid(1, close - 1);
            meaning.headword = plainWord(definition.mid(close + 1).trimmed());
        } else {
            meaning.headword = plainWord(definition);
        }
        for (int j = 0; j < entries[i].count; ++j)
            meaning.synonyms.append(QString::fromUtf8(entries[i].psyns[j]));
        meanings.append(meaning);
    }
    // MyThes allocated the entries and must free them; the strings in meanings are copies and stay
    // valid.
    m_thesaurus->CleanUpAfterLookup(&entries, count);
    return meanings;
}

QList<Thesaurus::Meaning> Thesaurus::lookup(const QString& word) const {
    const QString trimmed = word.trimmed();
    if (!m_thesaurus || trimmed.isEmpty())
        return {};
    // MyThes keeps its words up to a fixed length.
    const QByteArray exact = trimmed.toUtf8();
    // The limit counts UTF-8 bytes, not characters, so accented words reach it sooner.
    if (exact.size() >= MAX_WD_LEN)
        return {};
    QList<Meaning> meanings = lookupExact(exact);
    // The second lookup runs only if lower case differs, since the same word would fail again.
    if (meanings.isEmpty() && trimmed != trimmed.toLower())
        meanings = lookupExact(trimmed.toLower().toUtf8());
    return meanings;
}

// Removes just the last note: "a (b) (c)" gives "a (b)". A text like "(x)" has no space before its
// bracket and stays whole.
QString Thesaurus::plainWord(const QString& synonym) {
    QString word = synonym.trimmed();
    if (word.endsWith(u')')) {
        const qsizetype open = word.lastIndexOf(QStringLiteral(" ("));
        if (open > 0)
            word.truncate(open);
    }
    return word;
}

// With no room at all nothing is written, not even the terminator. Otherwise one byte is reserved
// for it: "abé" takes 4 bytes, so a 4-byte buffer has room for 3; the cut at 3 falls inside "é",
// moves back to 2 and leaves "ab".
void copyChosenWord(const QString& word, char* buffer, int bufferSize) {
    if (bufferSize <= 0)
        return;
    QByteArray bytes = word.toUtf8();
    const qsizetype room = bufferSize - 1;
    if (bytes.size() > room) {
        qsizetype cut = room;
        // Back up over UTF-8 continuation bytes so the cut lands before a whole character.
        while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
}
