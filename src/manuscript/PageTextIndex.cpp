/*
 * Supplies the plain text and word counts of a document's pages and keeps a running total over all
 * of them. A PageWordCounter reads pages on its own thread, and its results are taken over on this
 * object's thread into m_entries (text by file state) and m_storedWords (the counts behind the
 * total). Changed pages are only noted in m_storedAgain and settled when documentWords() is asked.
 * The page being shown is taken from the session's text page, not from its file. Most public calls
 * start with followWorkspace(), which drops everything once the session's work directory has
 * changed.
 */
#include "PageTextIndex.h"
#include "PageWordCounter.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "formats/RtfFile.h"
#include "platform/ParallelFor.h"
#include "texttools/StringUtils.h"

#include <vector>

PageTextIndex::PageTextIndex(DocumentSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_shownNode(session.currentNodeId()) {
    connect(&m_session, &DocumentSession::currentNodeChanged, this,
            &PageTextIndex::noteCurrentNode);
    NodeTreeModel& tree = m_session.tree();
    // Nodes added are counted on the counting thread once the change is done (their ids may be
    // given after they join the tree); a count running goes on with them.
    connect(&tree, &QAbstractItemModel::rowsInserted, this, [this] {
        // The new nodes have no count yet, so the old total no longer covers the tree.
        m_storedTotalValid = false;
        if (m_counter)
            keepCountSoFar();
        scheduleCount();
    });
    // Has to run before the removal, while the nodes and their children can still be reached.
    connect(&tree, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, &tree](const QModelIndex& parent, int first, int last) {
                // An invalid parent index means the top level, whose nodes hang below the
                // invisible root item.
                const QStandardItem* parentItem =
                    parent.isValid() ? tree.itemFromIndex(parent) : tree.invisibleRootItem();
                for (int row = first; row <= last; ++row)
                    forgetBranch(parentItem->child(row));
            });
    // Another document, or the same read again: every page is counted afresh.
    connect(&tree, &QAbstractItemModel::modelReset, this, [this] {
        // m_entries may stay: fileEntry() and pageTexts() compare an entry with its file's size
        // and time before using it.
        stopCounting();
        m_storedWords.clear();
        m_storedAgain.clear();
        m_storedTotalValid = false;
        scheduleCount();
    });
}

PageTextIndex::~PageTextIndex() = default;

// Queues one start however often it is called before the event loop runs. The flag is tested again
// in the queued call, because finishCounting() may have withdrawn the request.
void PageTextIndex::scheduleCount() {
    if (m_countPending)
        return;
    m_countPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_countPending)
                startCounting();
        },
        Qt::QueuedConnection);
}

void PageTextIndex::startCounting() {
    followWorkspace();
    if (m_counter)
        keepCountSoFar();
    QList<PageWordCounter::Page> pages;
    m_session.tree().forEachNode([&](QStandardItem* node) {
        const int id = NodeTreeModel::nodeId(node);
        // Pages whose count is known are skipped, which is how a count goes on after an
        // interruption instead of beginning anew.
        if (!m_storedWords.contains(id))
            pages.append({id, m_session.nodeFilePath(id, QStringLiteral(".rtf"))});
    });
    m_touchedWhileCounting.clear();
    m_countPending = false;
    m_storedTotalValid = false;
    // Each count gets its own number. If count 5 has posted its call and count 6 replaces it
    // before that call runs, 5 no longer matches and the call is dropped, so it cannot touch the
    // newer counter.
    const quint64 generation = ++m_countGeneration;
    m_counter = std::make_unique<PageWordCounter>(std::move(pages), [this, generation] {
        // Runs on the counting thread: the results are taken on this object's own.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_countGeneration)
                    takeCountedPages();
            },
            Qt::QueuedConnection);
    });
    Q_EMIT countStarted();
}

// Stops the running count but keeps its results; the rest is counted from a queued call. Without a
// running count it does nothing.
void PageTextIndex::interruptCounting() {
    if (!m_counter)
        return;
    keepCountSoFar();
    scheduleCount();
}

// Needs a counter, as m_counter is used unchecked. The results must be taken before
// stopCounting(), which destroys the counter and clears the set of touched pages that
// keepCountedPages() consults.
void PageTextIndex::keepCountSoFar() {
    m_counter->stop();
    keepCountedPages();
    stopCounting();
}

void PageTextIndex::stopCounting() {
    if (!m_counter)
        return;
    m_counter.reset();
    // Calls already posted by the ended count carry the old number and are ignored from here on.
    ++m_countGeneration;
    m_touchedWhileCounting.clear();
}

// Moves the results gathered so far into the caches and returns whether the counter has reported
// its end.
bool PageTextIndex::keepCountedPages() {
    bool finished = false;
    const QList<PageWordCounter::Counted> counted = m_counter->takeResults(&finished);
    for (const PageWordCounter::Counted& page : counted) {
        // A page stored, read or removed here since is known better here.
        if (m_touchedWhileCounting.contains(page.nodeId) || m_entries.contains(page.nodeId))
            continue;
        Entry entry;
        entry.text = page.text;
        entry.words = page.words;
        entry.modified = page.modified;
        entry.size = page.size;
        m_entries.insert(page.nodeId, entry);
        // The thread has just looked at the file: the sum takes the count as it is.
        m_storedWords.insert(page.nodeId, page.words);
    }
    return finished;
}

// Unless the counter has finished, the results are kept and the count goes on; documentCounted is
// sent only at the end.
void PageTextIndex::takeCountedPages() {
    if (!m_counter || !keepCountedPages())
        return;
    endCount();
    Q_EMIT documentCounted();
}

// Ends a count early for a caller that needs the total now. It sends no signal; documentWords()
// does so once the sum is ready.
void PageTextIndex::finishCounting() {
    if (m_counter)
        keepCountSoFar(); // the sum reads the rest here
    m_countPending = false;
    endCount();
}

void PageTextIndex::endCount() {
    stopCounting();
    // The sum adds up the pages counted and reads the others here: those without a file, those
    // stored, read or added here meanwhile.
    m_storedTotalValid = false;
}

// Gives no value while a count is on, where documentWords() would end the count and read the
// remaining pages on the calling thread.
std::optional<int> PageTextIndex::knownDocumentWords() {
    followWorkspace();
    if (isCounting())
        return std::nullopt;
    return documentWords();
}

void PageTextIndex::noteCurrentNode(int nodeId) {
    // The page left was stored into its file, perhaps within the same clock tick as it was read.
    invalidate(m_shownNode);
    m_shownNode = nodeId;
}

// Removing the entry forces a new read even if the file's size and time look the same. The total
// is not touched; documentWords() later corrects it by the difference.
void PageTextIndex::invalidate(int nodeId) {
    m_entries.remove(nodeId);
    m_storedAgain.insert(nodeId);
    if (isCounting())
        m_touchedWhileCounting.insert(nodeId);
    Q_EMIT pageInvalidated(nodeId);
}

void PageTextIndex::clear() {
    stopCounting();
    m_archive.reset();
    m_entries.clear();
    m_storedWords.clear();
    m_storedAgain.clear();
    m_storedTotalValid = false;
}

// Returns the opened document file only while its stamp equals the one the session recorded;
// otherwise null, and pages come from the work directory. This object keeps the archive and reuses
// it until the path or stamp changes.
const ZipCentralDirectory::Archive* PageTextIndex::documentArchive() {
    const QString& path = m_session.documentPath();
    if (path.isEmpty() || m_session.memberStamps().isEmpty() ||
        m_session.stampedDocument().size < 0) {
        m_archive.reset();
        return nullptr;
    }
    const ZipDocument::FileStamp now = ZipDocument::stampOf(path);
    if (now != m_session.stampedDocument()) {
        m_archive.reset();
        return nullptr;
    }
    if (!m_archive || m_archivePath != path || m_archiveStamp != now) {
        m_archive = std::make_unique<ZipCentralDirectory::Archive>();
        if (!m_archive->open(path)) {
            m_archive.reset();
            return nullptr;
        }
        m_archivePath = path;
        m_archiveStamp = now;
    }
    return m_archive.get();
}

// Page files are named by node id, so in another work directory the same id means another page and
// nothing cached may be carried over.
void PageTextIndex::followWorkspace() {
    if (m_workDir == m_session.workDir())
        return;
    clear();
    m_workDir = m_session.workDir();
}

int PageTextIndex::storedWords(int nodeId) {
    Entry* entry = fileEntry(nodeId);
    if (!entry)
        return 0;
    // A negative count marks a text that was read but not counted; it is counted at the first
    // request and kept in the entry. A page without a file counts as 0.
    if (entry->words < 0)
        entry->words = StringUtils::CountWords(entry->text);
    return entry->words;
}

void PageTextIndex::forgetBranch(const QStandardItem* node) {
    std::vector<const QStandardItem*> stack{node};
    while (!stack.empty()) {
        const QStandardItem* item = stack.back();
        stack.pop_back();
        const int id = NodeTreeModel::nodeId(item);
        // take() gives 0 for a node without a count, so the total stays right without a new sum:
        // from 1200, removing a node of 300 words with a child of 200 leaves 700.
        m_storedTotal -= m_storedWords.take(id);
        m_storedAgain.remove(id);
        m_entries.remove(id);
        // Keeps a result still to come from the running count from bringing the removed node back.
        if (isCounting())
            m_touchedWhileCounting.insert(id);
        for (int row = 0; row < item->rowCount(); ++row)
            stack.push_back(item->child(row));
    }
}

void PageTextIndex::sumStoredWords() {
    // A fresh table is built from the tree, so counts of ids that are no longer in it fall away.
    QHash<int, int> words;
    words.reserve(m_storedWords.size());
    qint64 total = 0;
    m_session.tree().forEachNode([&](QStandardItem* node) {
        const int id = NodeTreeModel::nodeId(node);
        const auto known = m_storedWords.constFind(id);
        const int count = known != m_storedWords.cend() ? *known : storedWords(id);
        words.insert(id, count);
        total += count;
    });
    m_storedWords = std::move(words);
    m_storedTotal = total;
    m_storedTotalValid = true;
}

int PageTextIndex::documentWords() {
    followWorkspace();
    const bool countEnds = isCounting();
    if (countEnds)
        finishCounting();
    // Swaps the old count of each changed page for the new one. If the total is invalid, this
    // arithmetic has no effect on the result, but the corrected counts are what sumStoredWords()
    // then adds up.
    for (const int id : std::as_const(m_storedAgain)) {
        const auto known = m_storedWords.find(id);
        if (known == m_storedWords.end())
            continue; // not counted yet: the sum below reads it
        m_storedTotal -= *known;
        *known = storedWords(id);
        m_storedTotal += *known;
    }
    m_storedAgain.clear();
    if (!m_storedTotalValid)
        sumStoredWords();
    qint64 total = m_storedTotal;
    const int shown = m_session.currentNodeId();
    // The shown page counts as it stands in the editor: with a total of 1000, of which 100 are its
    // stored words, and 130 words on the page now, the result is 1030.
    if (isShown(shown))
        total += pageWords(shown) - m_storedWords.value(shown);
    if (countEnds)
        Q_EMIT documentCounted();
    return int(total);
}

// Drops the counts but not m_entries, so files with the same size and time are checked and not
// read again.
int PageTextIndex::recountDocumentWords() {
    followWorkspace();
    if (isCounting())
        return documentWords(); // the count running is that
    m_storedWords.clear();
    m_storedAgain.clear();
    m_storedTotalValid = false;
    return documentWords();
}

bool PageTextIndex::isShown(int nodeId) const {
    return nodeId == m_session.currentNodeId() && nodeId != DocumentSession::kNoCurrentNode;
}

QString PageTextIndex::pageText(int nodeId) {
    if (isShown(nodeId))
        return RtfFile::plainTextOf(m_session.textPage());
    const Entry* entry = fileEntry(nodeId);
    return entry ? entry->text : QString();
}

int PageTextIndex::pageWords(int nodeId) {
    if (isShown(nodeId))
        return StringUtils::CountWords(RtfFile::plainTextOf(m_session.textPage()));
    return storedWords(nodeId);
}

// Returns one text for each id, in the order given; a page without a file gives an empty string. A
// running count is stopped first, and what it has read is used here.
QList<QString> PageTextIndex::pageTexts(const QList<int>& nodeIds) {
    followWorkspace();
    const bool counting = m_counter != nullptr;
    if (counting)
        keepCountSoFar();
    QList<QString> texts(nodeIds.size());
    struct Reading {
        qsizetype at; // in nodeIds
        QString path;
        Entry entry;
        QString member; // read from the document file under this name when not empty
    };
    // A page whose file is as the document file holds it is read from there: one read of the
    // archive instead of a file opened.
    const ZipCentralDirectory::Archive* archive = documentArchive();
    const ZipDocument::FileStamps& stamps = m_session.memberStamps();
    std::vector<Reading> readings;
    for (qsizetype at = 0; at < nodeIds.size(); ++at) {
        const int id = nodeIds.at(at);
        if (isShown(id)) {
            texts[at] = RtfFile::plainTextOf(m_session.textPage());
            continue;
        }
        const QString name = QString::number(id) + QStringLiteral(".rtf");
        Reading reading{at, m_session.workDir() + name, {}, {}};
        const ZipDocument::FileStamp stamp = ZipDocument::stampOf(reading.path);
        if (stamp.size < 0) {
            m_entries.remove(id);
            continue;
        }
        reading.entry.modified = stamp.modifiedNs;
        reading.entry.size = stamp.size;
        // The page may be read from the archive only if its file still has the stamp recorded for
        // that member; an edited page has another one.
        if (archive) {
            const auto known = stamps.constFind(name);
            if (known != stamps.cend() && *known == stamp)
                reading.member = name;
        }
        const auto found = m_entries.constFind(id);
        if (found != m_entries.cend() && found->size == reading.entry.size &&
            found->modified == reading.entry.modified) {
            texts[at] = found->text;
            continue;
        }
        readings.push_back(std::move(reading));
    }
    // Each call works on its own element of `readings`, and the caches are changed only before and
    // after the parallel part. If the archive cannot deliver a member, the page's file is read.
    ParallelFor::run(qsizetype(readings.size()), [&readings, archive](qsizetype i) {
        Reading& reading = readings[size_t(i)];
        QByteArray stored;
        if (!reading.member.isEmpty() && archive->read(reading.member, &stored))
            reading.entry.text = PageWordCounter::pageTextOf(stored);
        else
            reading.entry.text = PageWordCounter::readPageText(reading.path);
        reading.entry.words = StringUtils::CountWords(reading.entry.text);
    });
    for (Reading& reading : readings) {
        const int id = nodeIds.at(reading.at);
        const auto stored = m_storedWords.constFind(id);
        if (stored == m_storedWords.cend()) {
            // Counted now: no count needs to read it again.
            m_storedWords.insert(id, reading.entry.words);
            // The new count is not part of the total yet, so the next request has to sum up again.
            m_storedTotalValid = false;
        } else if (*stored != reading.entry.words) {
            m_storedAgain.insert(id); // the sum takes the page as read now
        }
        // The text is handed out before the entry is moved into the cache, as the move would leave
        // it empty.
        texts[reading.at] = reading.entry.text;
        m_entries.insert(id, std::move(reading.entry));
    }
    m_filesRead += int(readings.size());
    if (counting)
        scheduleCount(); // the pages not read here
    return texts;
}

// Returns the entry for the page's file, reading it only if size or time differ from the cached
// ones, and null if the file cannot be examined. The pointer leads into m_entries, so use it
// before another entry is added or removed.
PageTextIndex::Entry* PageTextIndex::fileEntry(int nodeId) {
    followWorkspace();
    const QString path = m_session.nodeFilePath(nodeId, QStringLiteral(".rtf"));
    qint64 modified = -1;
    qint64 size = -1;
    if (!PageWordCounter::statPage(path, &modified, &size)) {
        m_entries.remove(nodeId);
        return nullptr;
    }
    auto found = m_entries.find(nodeId);
    if (found != m_entries.end() && found->size == size && found->modified == modified)
        return &*found;
    Entry entry;
    // Size and time were taken before the text is read. If the file changes in between, the next
    // call sees a difference and reads it again.
    entry.modified = modified;
    entry.size = size;
    entry.text = PageWordCounter::readPageText(path);
    ++m_filesRead;
    return &*m_entries.insert(nodeId, entry);
}
