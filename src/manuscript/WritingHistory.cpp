/*
 * Adds up words over nodes, branches and the manuscript through the page index, and keeps the
 * document's total for each recorded day. Words written are never stored: they are worked out as
 * the difference between neighbouring totals. Totals, targets and the starting figure live in an
 * ini file in the workspace, which load() reads and save() rewrites. The cache holds one loaded
 * history with a stamp of that file, and reads again when the stamp differs; its record() changes
 * a copy and passes it to its save().
 */
#include "WritingHistory.h"

#include "ManuscriptFields.h"
#include "PageTextIndex.h"
#include "document/DocumentSession.h"
#include "formats/IniFile.h"

#include <QFile>

#include <sys/stat.h>

namespace WordCounts {

int nodeWords(PageTextIndex& index, int nodeId) {
    return index.pageWords(nodeId);
}

// The node's own page plus its children's branches, depth first. The sum is not kept, so each call
// walks the whole branch, though the index keeps the page figures.
int branchWords(PageTextIndex& index, const QStandardItem* node) {
    int words = nodeWords(index, NodeTreeModel::nodeId(node));
    for (int row = 0; row < node->rowCount(); ++row)
        words += branchWords(index, node->child(row));
    return words;
}

int documentWords(PageTextIndex& index) {
    return index.documentWords();
}

int manuscriptWords(PageTextIndex& index, const DocumentSession& session) {
    const QSet<int> leftOut = ManuscriptFieldFiles::leftOutNodes(session);
    int words = 0;
    session.tree().forEachNode([&](QStandardItem* item) {
        const int id = NodeTreeModel::nodeId(item);
        // Each node is judged by its own id: one below a node left out still counts unless the set
        // names it too.
        if (!leftOut.contains(id))
            words += index.pageWords(id);
    });
    return words;
}

} // namespace WordCounts

namespace {

const QString kTotals = QStringLiteral("Totals");
const QString kTargets = QStringLiteral("Targets");
const QString kStart = QStringLiteral("Start");
const QString kDocumentKey = QStringLiteral("Document");
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

// A day as "yyyy-MM-dd" (the keys of the totals), read without the general date parser, which
// costs microseconds a key; an invalid date for anything else.
QDate dayFromKey(QStringView key) {
    // The length is checked first, which keeps every index used below within the key.
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return {};
    int fields[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    // "2024-03-05" gives 2024, 3 and 5; a sign, a space or a digit of another script is refused.
    for (int f = 0; f < 3; ++f)
        for (int i = starts[f]; i < starts[f] + lengths[f]; ++i) {
            const char16_t c = key[i].unicode();
            if (c < u'0' || c > u'9')
                return {};
            fields[f] = fields[f] * 10 + (c - u'0');
        }
    // Digits in the right places may still be no day, such as 2024-02-30; QDate is then invalid,
    // and callers check for that.
    return QDate(fields[0], fields[1], fields[2]);
}

} // namespace

WritingHistory WritingHistory::load(const DocumentSession& session) {
    WritingHistory history;
    if (session.workDir().isEmpty())
        return history;
    const IniFile file(session.workDir() + kFileName);
    // Each section in one pass (keys compare without regard to case, the first line of a key
    // stands): a history of many years is read as fast as it is long.
    const QHash<QString, QString> totals = file.sectionValues(kTotals);
    for (auto it = totals.begin(); it != totals.end(); ++it) {
        const QDate day = dayFromKey(it.key());
        // The fallback -1 is dropped by the check below together with negative totals, while 0 is
        // a proper total.
        const int total = IniFile::toInteger(it.value(), -1);
        if (day.isValid() && total >= 0)
            history.m_totals.insert(day, total);
    }
    const QHash<QString, QString> start = file.sectionValues(kStart);
    for (auto it = start.begin(); it != start.end(); ++it) {
        const QDate day = dayFromKey(it.key());
        const int total = IniFile::toInteger(it.value(), -1);
        // The hash has no order, so with several valid entries the earliest day is picked
        // explicitly.
        if (day.isValid() && total >= 0 && (!history.m_start || day < history.m_start->first))
            history.m_start = std::pair{day, total};
    }
    const QHash<QString, QString> targets = file.sectionValues(kTargets);
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        bool isNumber = false;
        // Keys are compared in lower case here, so the constant written by save() is lowered to
        // match.
        const bool isDocument = it.key() == kDocumentKey.toLower();
        const int id = isDocument ? kDocument : it.key().toInt(&isNumber);
        const int words = IniFile::toInteger(it.value(), 0);
        // Zero or less means no target, the same rule as in setTarget().
        if ((isNumber || isDocument) && words > 0)
            history.m_targets.insert(id, words);
    }
    return history;
}

bool WritingHistory::save(const DocumentSession& session, QString* error) const {
    // The history is part of the document: kept in its workspace, synced when the document is.
    IniFile file(session.workDir() + kFileName, FileWrite::Sync::Cache);
    QList<std::pair<QString, QString>> targets;
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it)
        targets.append({it.key() == kDocument ? kDocumentKey : QString::number(it.key()),
                        QString::number(it.value())});
    QList<std::pair<QString, QString>> totals;
    totals.reserve(m_totals.size());
    for (auto it = m_totals.begin(); it != m_totals.end(); ++it)
        totals.append({it.key().toString(kDayFormat), QString::number(it.value())});
    // Erased before writing, so that days, targets or a start no longer held do not stay in the
    // file.
    file.eraseSection(kTotals);
    file.eraseSection(kTargets);
    file.eraseSection(kStart);
    file.writeSection(kTargets, targets);
    file.writeSection(kTotals, totals);
    if (m_start)
        file.writeSection(
            kStart, {{m_start->first.toString(kDayFormat), QString::number(m_start->second)}});
    return file.close(error);
}

void WritingHistory::record(QDate day, int total) {
    if (!day.isValid() || total < 0)
        return;
    // The first total has no earlier one to be compared with, so it also becomes the start.
    // Recording 1000 and later 1200 on that same day keeps the start at 1000, and wordsWritten()
    // gives 200.
    if (m_totals.isEmpty())
        m_start = std::pair{day, total};
    m_totals.insert(day, total);
}

int WritingHistory::wordsWritten(QDate day) const {
    const auto it = m_totals.find(day);
    if (it == m_totals.end())
        return 0;
    // Compared with the recorded day before, however long ago: 1000 on Monday and 1500 on Thursday
    // give Thursday 500. The result is negative when text was cut. This needs the totals ordered
    // by day.
    if (it != m_totals.begin())
        return it.value() - std::prev(it).value();
    return m_start && m_start->first == day ? it.value() - m_start->second : 0;
}

QList<int> WritingHistory::wordsPerDay(QDate last, int count) const {
    // Oldest day first: a count of 3 takes the offsets 2, 1 and 0, so `last` ends the list.
    QList<int> words;
    for (int i = count - 1; i >= 0; --i)
        words.append(wordsWritten(last.addDays(-i)));
    return words;
}

int WritingHistory::streak(QDate today) const {
    // A day without words so far does not break the streak: with words on Monday and Tuesday and
    // none yet on Wednesday, it is still 2. Days without a total give 0, which ends the loop.
    QDate day = wordsWritten(today) > 0 ? today : today.addDays(-1);
    int days = 0;
    while (wordsWritten(day) > 0) {
        ++days;
        day = day.addDays(-1);
    }
    return days;
}

bool WritingHistory::operator==(const WritingHistory& other) const {
    return m_totals == other.m_totals && m_targets == other.m_targets && m_start == other.m_start;
}

void WritingHistory::setTarget(int nodeId, int words) {
    if (words > 0)
        m_targets.insert(nodeId, words);
    else
        m_targets.remove(nodeId);
}

WritingHistoryCache::Stamp WritingHistoryCache::stampNow() const {
    Stamp stamp;
    if (m_session.workDir().isEmpty())
        return stamp;
    // The path is part of the stamp, so another workspace never matches. A missing file keeps its
    // path with `exists` unset, so its absence is remembered too.
    stamp.path = m_session.workDir() + WritingHistory::kFileName;
    struct stat info {};
    if (::stat(QFile::encodeName(stamp.path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

const WritingHistory& WritingHistoryCache::history() {
    // Taken before loading: if the file changes during the read, the older stamp is kept and the
    // next call reads again.
    const Stamp now = stampNow();
    if (m_stamp != now) {
        m_history = WritingHistory::load(m_session);
        m_stamp = now;
    }
    return m_history;
}

bool WritingHistoryCache::save(const WritingHistory& history, QString* error) {
    // Nothing is written when the file is as last seen and the history equal; a file changed since
    // is written even for an equal history.
    if (m_stamp == stampNow() && history == m_history)
        return true;
    const bool saved = history.save(m_session, error);
    if (saved) {
        m_history = history;
        // Stamped after the write, so that the cache does not take its own file for a foreign
        // change.
        m_stamp = stampNow();
    } else {
        // What the file holds after a failed write is uncertain, so the next history() reads it
        // again.
        m_stamp.reset();
    }
    return saved;
}

bool WritingHistoryCache::record(QDate day, int total, QString* error) {
    // history() also brings m_history up to date for the copy below; -1 stands for a day without a
    // total.
    if (history().totals().value(day, -1) == total)
        return true;
    // Changed in a copy, because save() compares with m_history: changed in place, the two would
    // be equal and the write could be skipped.
    WritingHistory changed = m_history;
    changed.record(day, total);
    return save(changed, error);
}
