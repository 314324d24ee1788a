#pragma once

#include "reference/WordWebApi.h"

#include <QLibrary>
#include <QString>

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
    enum class Result { Chosen, NothingChosen, Failed };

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

    // Loads the library and finds its entry point (the first use only). False, with `error`
    // "Could not load WordWeb", when the library, its entry point or its data is missing.
    bool Load(QString* error = nullptr);
    void Unload();
    // Load, show the thesaurus for lookupWord() owned by `owner`, take the chosen word, Unload.
    Result Lookup(void* owner, QString* error = nullptr);

    static QString loadErrorText() { return QStringLiteral("Could not load WordWeb"); }

private:
    bool openLibrary();

    QString m_libraryName;
    QLibrary m_library;
    ShowModalWordWebFunction m_entryPoint = nullptr;
    int m_useCount = 0;
    QString m_lookupWord;
    QString m_returnWord;
    bool m_closeOnCopy = false;
};
