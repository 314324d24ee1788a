#include "SpellingService.h"

#include "platform/ProgramDir.h"

#include <QPointer>

namespace {

QString directoryOrProgramDir(const QString& directory) {
    return directory.isEmpty() ? ProgramDir::path() : directory;
}

} // namespace

SpellingService::SpellingService(QObject* parent)
    : QObject(parent), m_lists(std::make_shared<SpellingLists>()) {}

SpellingService::~SpellingService() {
    *m_stopReading = true;
    if (m_reading.valid())
        m_reading.wait();
}

std::shared_ptr<SpellingLists> SpellingService::readLists(const QString& directory,
                                                          const std::atomic<bool>& stop) {
    auto lists = std::make_shared<SpellingLists>();
    lists->LoadSpellingLists(directory, stop);
    if (!stop)
        lists->BuildWordIndex();
    return lists;
}

void SpellingService::startLoading(const QString& directory) {
    if (m_reading.valid())
        return;
    const QString dir = directoryOrProgramDir(directory); // resolved here: the worker asks no one
    QPointer<SpellingService> self(this);
    m_reading = std::async(std::launch::async, [dir, self, stop = m_stopReading] {
        std::shared_ptr<SpellingLists> lists = readLists(dir, *stop);
        // Queued to this object's thread; dropped when the object is gone by then.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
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
    const std::atomic<bool> never(false);
    m_lists = readLists(directoryOrProgramDir(directory), never);
    m_loaded = true;
    Q_EMIT listsLoaded();
}

bool SpellingService::takeReadLists() {
    if (!m_reading.valid())
        return false;
    m_lists = m_reading.get();
    m_loaded = true;
    return true;
}

SpellingLists& SpellingService::lists() {
    if (takeReadLists())
        Q_EMIT listsLoaded();
    return *m_lists;
}
