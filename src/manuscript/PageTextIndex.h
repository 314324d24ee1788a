#pragma once

#include "document/ZipCentralDirectory.h"
#include "document/ZipDocument.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class DocumentSession;
class PageWordCounter;
class QStandardItem;

// The plain texts of the text pages of a document, kept between searches. A page is read from
// its file once and read again only when the file changed (another size or time) or the page was
// left in the editor (its file was just written); the page in the editor is always taken as it
// is now. Opening another document starts afresh.
//
// The document's word total is kept as the sum of the words of every stored page, so showing it
// reads no page: only a page stored since (the page just left, a page changed outside the editor)
// or a node added is read again, and a node removed takes its words with it.
//
// Pages not counted yet (every page of a document just opened, a node added) are counted on a
// second thread, so that the window need not wait for them to be read: a change of the tree
// schedules a count, and the total is unknown from then until documentCounted(). Asking for
// documentWords() meanwhile finishes the count on the asking thread.
class PageTextIndex : public QObject {
    Q_OBJECT
public:
    explicit PageTextIndex(DocumentSession& session, QObject* parent = nullptr);
    // Stops a count still running, waiting for the page being read only.
    ~PageTextIndex() override;

    // The plain text of the node's text page, lines joined by CR LF; empty when it has none.
    QString pageText(int nodeId);
    // The plain texts of the pages of `nodeIds`, in that order, as pageText() gives them; the
    // pages not read yet (or changed since their last reading) are read at once, on the
    // processors there are: a search of the whole document reads many pages before it looks at
    // the first. A count running is stopped first (keeping what it read) and goes on with the
    // pages left afterwards.
    QList<QString> pageTexts(const QList<int>& nodeIds);
    // The words of the node's text page (the rules of Count Words), kept with its text.
    int pageWords(int nodeId);
    // The words of every page of the document: the stored pages as their files held them when
    // last read, the page in the editor as it is now.
    int documentWords();
    // The same, every page file checked for a change first (when the whole document was just
    // read or written anyway).
    int recountDocumentWords();
    // Reads and counts the pages of the tree not counted yet on a second thread, now (what a
    // count running read so far is kept). Another document, a cleared tree or the index's end
    // stops it.
    void startCounting();
    // Stops the counting thread at once, keeping what it read; the rest is counted once events
    // are let through again (the window closing takes the workspace the thread reads).
    void interruptCounting();
    // True from a change of the tree that calls for a count to the count's end.
    bool isCounting() const { return m_counter != nullptr || m_countPending; }
    // The document total, or nothing while the count runs.
    std::optional<int> knownDocumentWords();
    // The node's page changed outside the editor: it is read again next time.
    void invalidate(int nodeId);
    void clear();
    // How many pages were read from their files on this object's thread so far (for tests and
    // benchmarks; the counting thread's reads are not among them).
    int filesRead() const { return m_filesRead; }

Q_SIGNALS:
    // A count began: the total is unknown until documentCounted().
    void countStarted();
    // The count ended: the total is known, for the tree there is now.
    void documentCounted();
    // The node's page is read again next time (it was stored or changed outside the editor).
    void pageInvalidated(int nodeId);

private:
    struct Entry {
        QString text;
        int words = -1;       // not counted yet
        qint64 modified = -1; // nanoseconds since the epoch
        qint64 size = -1;
    };

    void noteCurrentNode(int nodeId);
    // A count starts once the change of the tree under way is done.
    void scheduleCount();
    // Stops the counting thread and keeps what it read.
    void keepCountSoFar();
    // Called when the counting thread has results: keeps them, and ends the count after the
    // last page.
    void takeCountedPages();
    // Keeps the pages the counting thread read, unless the page changed or was read here since;
    // true once the thread counted every page.
    bool keepCountedPages();
    // Stops the counting thread, keeps what it read and leaves the rest to the sum.
    void finishCounting();
    // The count is over: the total is summed afresh from the pages kept.
    void endCount();
    // Drops the count, and any of its results still on their way.
    void stopCounting();
    void followWorkspace();
    // The words of the node's page file (0 without one).
    int storedWords(int nodeId);
    // Forgets the node and its branch, about to leave the tree.
    void forgetBranch(const QStandardItem* node);
    // Sums the stored words of the tree's nodes, reading the pages not counted yet.
    void sumStoredWords();
    bool isShown(int nodeId) const;
    // The entry of a page not in the editor, read again when its file changed; null when the
    // node has no page file.
    Entry* fileEntry(int nodeId);

    // The document file, open for reading pages whose files are as it holds them (their
    // stamps unchanged since the open or the last save); null when it cannot serve.
    const ZipCentralDirectory::Archive* documentArchive();

    DocumentSession& m_session;
    std::unique_ptr<ZipCentralDirectory::Archive> m_archive;
    ZipDocument::FileStamp m_archiveStamp;
    QString m_archivePath;
    QHash<int, Entry> m_entries;
    // The words of each node's page file, their sum, and the nodes whose files were stored since.
    QHash<int, int> m_storedWords;
    qint64 m_storedTotal = 0;
    bool m_storedTotalValid = false;
    QSet<int> m_storedAgain;
    QString m_workDir;
    int m_shownNode;
    int m_filesRead = 0;
    std::unique_ptr<PageWordCounter> m_counter;
    // The tree changed: a count starts once the change is done.
    bool m_countPending = false;
    // Tells the results of a count stopped since from the current one's.
    quint64 m_countGeneration = 0;
    // Nodes whose pages were stored, read here or removed while the count runs.
    QSet<int> m_touchedWhileCounting;
};
