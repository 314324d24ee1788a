#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class MyThes;

// The thesaurus plug-in's word data: Debian's English thesaurus (package mythes-en-us) read
// through MyThes.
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
    bool isOpen() const { return m_thesaurus != nullptr; }

    // The meanings of `word`, as written or else in lower case; none when it is not listed.
    QList<Meaning> lookup(const QString& word) const;

    // The word of a synonym without MyThes' note: "glad (related term)" gives "glad".
    static QString plainWord(const QString& synonym);
    // The places openDefault tries, in order.
    static QStringList defaultFolders();

private:
    QList<Meaning> lookupExact(const QByteArray& word) const;

    std::unique_ptr<MyThes> m_thesaurus;
};

// Copies `word` into the 256-byte buffer of the entry point as UTF-8, cut to at most 255 bytes
// without splitting a character, and zero-terminated.
void copyChosenWord(const QString& word, char* buffer, int bufferSize);
