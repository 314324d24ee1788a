/*
 * Owns the spelling lists, reads them on a worker thread or at once, and picks the checker for the
 * current language. The worker's result waits in m_reading until takeReadLists moves it into
 * m_lists, called by the queued callback, lists() or loadNow, whichever comes first. Hunspell
 * dictionaries are opened by setLanguage and kept by code.
 */
#include "SpellingService.h"

#include "platform/ProgramDir.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// The folder of the lists and the custom words file: the program directory with the user's own
// words, or a folder of their own (tests) holding all four.
struct ListPlace {
    QString directory;
    QString customFile;
};

ListPlace placeOf(const QString& directory) {
    if (directory.isEmpty())
        return {ProgramDir::path(), SpellingLists::userCustomFileName()};
    return {directory, {}};
}

} // namespace

SpellingService::SpellingService(QObject* parent)
    : QObject(parent), m_lists(std::make_shared<SpellingLists>()) {}

// The flag is set before the wait so that the worker gives up early. The wait keeps this object
// alive while the worker may still post to it.
SpellingService::~SpellingService() {
    *m_stopReading = true;
    if (m_reading.valid())
        m_reading.wait();
}

std::shared_ptr<SpellingLists> SpellingService::readLists(const QString& directory,
                                                          const QString& customFile,
                                                          const std::atomic<bool>& stop) {
    auto lists = std::make_shared<SpellingLists>();
    lists->LoadSpellingLists(directory, customFile, stop);
    if (!stop)
        lists->BuildWordIndex();
    return lists;
}

void SpellingService::startLoading(const QString& directory) {
    // The future stays valid until its result is taken, so a finished but untaken reading also
    // blocks a new one.
    if (m_reading.valid())
        return;
    const ListPlace place = placeOf(directory); // resolved here: the worker asks no one
    QPointer<SpellingService> self(this);
    // launch::async forces a separate thread; a deferred task would run only when someone waits
    // for it. The worker shares ownership of the stop flag.
    m_reading = std::async(std::launch::async, [place, self, stop = m_stopReading] {
        std::shared_ptr<SpellingLists> lists = readLists(place.directory, place.customFile, *stop);
        // Queued to this object's thread; dropped when the object is gone by then.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                // If lists() or loadNow took the result earlier, takeReadLists returns false and
                // no second signal goes out.
                if (self && self->takeReadLists())
                    Q_EMIT self->listsLoaded();
            },
            Qt::QueuedConnection);
        return lists;
    });
}

void SpellingService::loadNow(const QString& directory) {
    if (m_reading.valid())
        m_reading.wait();
    takeReadLists(); // the signal of that reading is then no longer due
    const ListPlace place = placeOf(directory);
    const std::atomic<bool> never(false);
    m_lists = readLists(place.directory, place.customFile, never);
    m_loaded = true;
    Q_EMIT listsLoaded();
}

bool SpellingService::takeReadLists() {
    if (!m_reading.valid())
        return false;
    // get() blocks until the worker has returned and leaves the future invalid, so each reading is
    // taken once.
    m_lists = m_reading.get();
    m_loaded = true;
    return true;
}

// The reference belongs to the current m_lists; a later loadNow or newly taken reading replaces
// that object, so callers should fetch it afresh.
SpellingLists& SpellingService::lists() {
    if (takeReadLists())
        Q_EMIT listsLoaded();
    return *m_lists;
}

// The built-in code is never a key of m_dictionaries, so it falls through to lists(). A Hunspell
// language does not wait for the reading.
SpellChecker& SpellingService::checker() {
    const auto it = m_dictionaries.find(m_language);
    if (it != m_dictionaries.end())
        return *it->second;
    return lists();
}

bool SpellingService::setLanguage(const QString& code, QString* error) {
    const QString wanted = code.isEmpty() ? SpellingLanguages::kBuiltIn : code;
    if (wanted == m_language)
        return true;
    bool ok = true;
    if (wanted != SpellingLanguages::kBuiltIn && !m_dictionaries.count(wanted)) {
        std::unique_ptr<HunspellChecker> opened = HunspellChecker::open(
            wanted, SpellingLanguages::customFileName(wanted), error, m_folders);
        if (opened)
            m_dictionaries.emplace(wanted, std::move(opened));
        else
            ok = false;
    }
    // A failed open falls back to the built-in lists: from "de_DE" that is a change and signals,
    // from "en" it is not, and both return false.
    const QString now = ok ? wanted : SpellingLanguages::kBuiltIn;
    if (now != m_language) {
        m_language = now;
        Q_EMIT listsLoaded();
    }
    return ok;
}

bool SpellingService::useDocumentLanguage(const QString& workDir, QString* error) {
    QString code = SpellingLanguages::documentLanguage(workDir);
    if (code.isEmpty())
        code = SpellingLanguages::defaultLanguage(builtInListsShip(), m_folders);
    return setLanguage(code, error);
}

// Only the dictionary file in the program directory is tested, whatever folder was loaded.
bool SpellingService::builtInListsShip() {
    return QFileInfo::exists(ProgramDir::filePath(QStringLiteral("english.dict")));
}
