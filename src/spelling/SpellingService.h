#pragma once

#include "spelling/SpellingLists.h"

#include <QObject>

#include <future>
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
    // The checker the page is checked with (waiting like lists()).
    SpellChecker& checker();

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
};
