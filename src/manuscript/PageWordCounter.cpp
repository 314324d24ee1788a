#include "PageWordCounter.h"

#include "formats/RtfFile.h"
#include "texttools/StringUtils.h"

#include <QFile>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

// The window's thread is woken once per so many pages counted, not for each page.
constexpr qsizetype kPagesPerBatch = 256;

} // namespace

PageWordCounter::PageWordCounter(QList<Page> pages, std::function<void()> resultsWaiting)
    : m_pages(std::move(pages)), m_resultsWaiting(std::move(resultsWaiting)) {
    m_thread = std::thread([this] { run(); });
}

PageWordCounter::~PageWordCounter() {
    stop();
}

void PageWordCounter::stop() {
    m_stopRequested = true;
    if (m_thread.joinable())
        m_thread.join();
}

QList<PageWordCounter::Counted> PageWordCounter::takeResults(bool* finished) {
    const std::lock_guard lock(m_mutex);
    if (finished)
        *finished = m_finished;
    return std::exchange(m_results, {});
}

void PageWordCounter::run() {
    for (const Page& page : m_pages) {
        if (m_stopRequested)
            return;
        Counted counted;
        counted.nodeId = page.nodeId;
        if (!statPage(page.path, &counted.modified, &counted.size))
            continue;
        counted.text = readPageText(page.path);
        counted.words = StringUtils::CountWords(counted.text);
        bool batchWaiting = false;
        {
            const std::lock_guard lock(m_mutex);
            m_results.append(std::move(counted));
            batchWaiting = m_results.size() == kPagesPerBatch;
        }
        // The window's thread takes all that waits at once: one call until it did.
        if (batchWaiting)
            m_resultsWaiting();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_resultsWaiting();
}

bool PageWordCounter::statPage(const QString& path, qint64* modified, qint64* size) {
    // One stat call per page: a search or a count of a large document looks at every page.
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    *modified = qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec;
    *size = file.st_size;
    return true;
}

QString PageWordCounter::readPageText(const QString& path) {
    // The text as the page's document would give it, without building the document.
    QString text;
    return RtfFile::loadPlainText(path, text) ? text : QString();
}

QString PageWordCounter::pageTextOf(const QByteArray& pageFile) {
    QString text;
    return RtfFile::loadPlainTextBytes(pageFile, text) ? text : QString();
}
