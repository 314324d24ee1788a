#pragma once

#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <functional>
#include <memory>

class MyThes;
class QDir;

// The thesaurus plug-in's word data: Debian's thesauri (packages mythes-en-us, mythes-de,
// mythes-fr ...) read through MyThes, in the encoding each data file names on its first line.
class Thesaurus {
public:
    struct Meaning {
        QString partOfSpeech; // "noun", "verb", "adj", "adv" ...
        QString headword;     // the word that stands for this meaning
        QStringList synonyms; // with MyThes' notes such as "(similar term)"
    };

    Thesaurus();
    ~Thesaurus();

    // Opens the index and data file pair (th_*.idx and th_*.dat). False when either is missing.
    bool open(const QString& indexPath, const QString& dataPath);
    // Opens the first data pair found in the usual places: the folder "Thesaurus" beside the
    // program, then the system's thesaurus folder.
    bool openDefault();
    // Opens the thesaurus of `code` ("de_DE", "fr"; "en" or empty: openDefault) from `folders`:
    // th_<code>_v2 first, then any of the same language ("de_AT" takes th_de_DE_v2).
    bool openLanguage(const QString& code, const QStringList& folders = defaultFolders());
    bool isOpen() const { return m_thesaurus != nullptr; }

    // The meanings of `word`, as written or else in lower case; none when it is not listed.
    QList<Meaning> lookup(const QString& word) const;
    // As lookup; a word without an entry is looked up by its dictionary forms from `stems`, and
    // `found` (when given) gets the word whose meanings these are.
    using StemsFunction = std::function<QStringList(const QString&)>;
    QList<Meaning> lookup(const QString& word, const StemsFunction& stems,
                          QString* found = nullptr) const;

    // The word of a synonym without MyThes' note: "glad (related term)" gives "glad".
    static QString plainWord(const QString& synonym);
    // The places openDefault tries, in order.
    static QStringList defaultFolders();

private:
    QList<Meaning> lookupExact(const QString& word) const;
    bool openFirst(const QDir& dir, const QStringList& patterns);

    std::unique_ptr<MyThes> m_thesaurus;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
};

// Copies `word` into the 256-byte buffer of the entry point as UTF-8, cut to at most 255 bytes
// without splitting a character, and zero-terminated.
void copyChosenWord(const QString& word, char* buffer, int bufferSize);
