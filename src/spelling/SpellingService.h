#pragma once

#include "spelling/HunspellChecker.h"
#include "spelling/SpellingLanguages.h"
#include "spelling/SpellingLists.h"

#include <QObject>

#include <future>
#include <map>
#include <memory>

// The spelling lists of the running program, read once at start-up and kept until it ends.
// Reading a dictionary of some hundred thousand words takes a moment, so the window starts it
// on a worker thread once it shows; whoever needs the lists before they are in waits for them.
//
//     service.startLoading();                 // returns at once
//     connect(&service, &SpellingService::listsLoaded, ...);
//     service.lists().CheckWord(word);        // waits if the reading is still going on
class SpellingService : public QObject {
    Q_OBJECT
public:
    explicit SpellingService(QObject* parent = nullptr);
    // Stops a reading in progress and waits for its worker to return.
    ~SpellingService() override;

    // Reads the lists from `directory`. Shares nothing, so it may run on any thread; gives up
    // early (with incomplete lists) once `stop` is set.
    static std::shared_ptr<SpellingLists>
    readLists(const QString& directory, const QString& customFile, const std::atomic<bool>& stop);

    // Reads the lists from `directory` (empty: the program directory) on a worker thread;
    // listsLoaded() follows on this object's thread. A second call while reading does nothing.
    void startLoading(const QString& directory = {});
    // Reads the lists on the calling thread (waiting first for a reading in progress).
    void loadNow(const QString& directory = {});
    bool isLoaded() const { return m_loaded; }
    bool isLoading() const { return m_reading.valid(); }

    // The lists, once a reading in progress has finished; empty lists before any reading.
    SpellingLists& lists();
    // The checker of the current language: the built-in lists (waiting like lists()) or the
    // language's Hunspell dictionary.
    SpellChecker& checker();

    // The language pages are checked in (SpellingLanguages): the built-in lists until set.
    const QString& language() const { return m_language; }
    // Checks in `code` from now on: the built-in lists for SpellingLanguages::kBuiltIn, else the
    // language's Hunspell dictionary (opened once, then kept). False with `error` set (naming
    // the package to install) when it is not installed: the built-in lists are used instead.
    // listsLoaded() follows a change, so that shown words are checked anew.
    bool setLanguage(const QString& code, QString* error = nullptr);
    // The language of the document whose workspace is `workDir` (its own, or the default).
    bool useDocumentLanguage(const QString& workDir, QString* error = nullptr);
    // Whether the built-in English lists ship beside the program.
    static bool builtInListsShip();
    // Where Hunspell dictionaries are looked for (tests give a folder of their own).
    void setDictionaryFolders(const QStringList& folders) { m_folders = folders; }
    const QStringList& dictionaryFolders() const { return m_folders; }

Q_SIGNALS:
    // The lists have been read (or read again); shown words may be checked anew.
    void listsLoaded();

private:
    // Takes over the lists read by the worker; true when there were any to take.
    bool takeReadLists();

    std::shared_ptr<SpellingLists> m_lists;
    std::future<std::shared_ptr<SpellingLists>> m_reading;
    std::shared_ptr<std::atomic<bool>> m_stopReading = std::make_shared<std::atomic<bool>>(false);
    bool m_loaded = false;
    QString m_language = SpellingLanguages::kBuiltIn;
    QStringList m_folders = SpellingLanguages::dictionaryFolders();
    std::map<QString, std::unique_ptr<HunspellChecker>> m_dictionaries;
};
