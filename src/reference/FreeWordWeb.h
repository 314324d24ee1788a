#pragma once

#include "reference/WordWebApi.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <functional>

// The thesaurus component: loads the thesaurus plug-in at run time and asks it for a word.
//
//     TFreeWordWeb wordWeb;
//     wordWeb.setLookupWord(selection);
//     if (wordWeb.Lookup(mainWindow, &error) == TFreeWordWeb::Result::Chosen)
//         replaceSelection(wordWeb.returnWord());
//
// Load and Unload count their uses; the library is released when the count falls back to 0 and,
// at the latest, when the component is destroyed (it stays mapped, see openLibrary).
class TFreeWordWeb {
public:
    // NoThesaurus: the plug-in has no thesaurus for language() (error names the package).
    enum class Result { Chosen, NothingChosen, Failed, NoThesaurus };
    using StemsFunction = std::function<QStringList(const QString&)>;

    // `libraryName` is a library name without prefix and suffix ("wweb32"), looked for in the
    // program directory first and then by the system's library search, or an absolute path.
    explicit TFreeWordWeb(QString libraryName = QString::fromLatin1(WordWebApi::kLibraryName));
    ~TFreeWordWeb();
    TFreeWordWeb(const TFreeWordWeb&) = delete;
    TFreeWordWeb& operator=(const TFreeWordWeb&) = delete;

    const QString& lookupWord() const { return m_lookupWord; }
    void setLookupWord(const QString& word) { m_lookupWord = word; }
    // The word chosen by the last successful Lookup; empty until then.
    const QString& returnWord() const { return m_returnWord; }
    bool closeOnCopy() const { return m_closeOnCopy; }
    void setCloseOnCopy(bool on) { m_closeOnCopy = on; }
    int useCount() const { return m_useCount; }
    bool isLoaded() const { return m_entryPoint != nullptr; }
    // The document's language ("de_DE"); empty or English: the plug-in's English thesaurus
    // through its first entry point, as before. Another language needs the plug-in's second
    // entry point; `stems` gives the dictionary forms of a word without an entry.
    const QString& language() const { return m_language; }
    void setLanguage(const QString& code) { m_language = code; }
    void setStems(StemsFunction stems) { m_stems = std::move(stems); }

    // Loads the library and finds its entry point (the first use only). False, with `error`
    // "Could not load WordWeb", when the library, its entry point or its data is missing.
    bool Load(QString* error = nullptr);
    void Unload();
    // Load, show the thesaurus for lookupWord() owned by `owner`, take the chosen word, Unload.
    Result Lookup(void* owner, QString* error = nullptr);

    static QString loadErrorText() { return QStringLiteral("Could not load WordWeb"); }
    // The Debian package of the thesaurus of `code`: mythes-de, mythes-fr, mythes-en-us ...
    static QString debianPackageFor(const QString& code);
    // "No thesaurus for de_DE is installed: install the Debian package mythes-de."
    static QString missingThesaurusMessage(const QString& code);
    // Writes `forms` into the plug-in's stems buffer: UTF-8, each ended by a line feed, as many
    // whole forms as fit, zero-terminated.
    static void writeStems(const QStringList& forms, char* buffer, int size);

private:
    bool openLibrary();

    QString m_libraryName;
    QLibrary m_library;
    ShowModalWordWebFunction m_entryPoint = nullptr;
    ShowModalWordWebLanguageFunction m_languageEntryPoint = nullptr;
    QString m_language;
    StemsFunction m_stems;
    int m_useCount = 0;
    QString m_lookupWord;
    QString m_returnWord;
    bool m_closeOnCopy = false;
};
