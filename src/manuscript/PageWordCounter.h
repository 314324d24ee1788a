#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// Reads the text pages of a document and counts their words on a second thread, so that opening
// a large document does not wait for its word total. It is handed the node ids and page file
// paths when it starts and never looks at the session or its tree; the window's thread takes the
// results and decides what still holds.
class PageWordCounter {
public:
    struct Page {
        int nodeId = 0;
        QString path;
    };
    // A page as its file held it when read; pages without a file give none.
    struct Counted {
        int nodeId = 0;
        QString text;
        int words = 0;
        qint64 modified = -1; // nanoseconds since the epoch
        qint64 size = -1;
    };

    // Starts at once. `resultsWaiting` is called on the counting thread when a batch of results
    // waits to be taken and once more at the end; it must only post work to another thread.
    PageWordCounter(QList<Page> pages, std::function<void()> resultsWaiting);
    // Stops after the page being read and waits for that.
    ~PageWordCounter();

    PageWordCounter(const PageWordCounter&) = delete;
    PageWordCounter& operator=(const PageWordCounter&) = delete;

    // The pages counted since the last call; `finished` tells whether every page is counted.
    QList<Counted> takeResults(bool* finished = nullptr);
    // Stops after the page being read and waits for that; the results so far can still be taken.
    void stop();

    // The time and size of a page file; false when there is no such (regular) file.
    static bool statPage(const QString& path, qint64* modified, qint64* size);
    // The plain text of a page file, lines joined by CR LF; an unreadable page is empty, as the
    // editor would show it.
    static QString readPageText(const QString& path);
    // The same for the bytes of a page file.
    static QString pageTextOf(const QByteArray& pageFile);

private:
    void run();

    const QList<Page> m_pages;
    const std::function<void()> m_resultsWaiting;
    std::atomic<bool> m_stopRequested{false};
    std::mutex m_mutex;
    QList<Counted> m_results; // guarded by m_mutex
    bool m_finished = false;  // guarded by m_mutex
    std::thread m_thread;
};
