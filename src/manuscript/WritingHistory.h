#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class DocumentSession;
class PageTextIndex;
class QStandardItem;

// Word counts of pages and branches, with the same word rules as Count Words.
namespace WordCounts {

int nodeWords(PageTextIndex& index, int nodeId);
// The node and every node below it.
int branchWords(PageTextIndex& index, const QStandardItem* node);
// Kept by the index as a sum: asking again reads only the pages stored since.
int documentWords(PageTextIndex& index);
// The words of the manuscript: the nodes that are included, with every node above them.
int manuscriptWords(PageTextIndex& index, const DocumentSession& session);

} // namespace WordCounts

// The document's writing history and word targets, kept in its member "History.ini": the
// document's word total at the end of each day it was counted, and the targets of the document
// and of single nodes. The words written on a day are the change of the total since the day
// counted before it. On the day the history starts, they are the change since the first count of
// that day (kept in the file's "[Start]" section), so a new history counts what is written on its
// first day too.
class WritingHistory {
public:
    inline static const QString kFileName = QStringLiteral("History.ini");
    // A target of 0 is none.
    static constexpr int kDocument = -1;

    // The history of the session's workspace as its file holds it (empty when there is none),
    // read in one pass.
    static WritingHistory load(const DocumentSession& session);
    bool save(const DocumentSession& session, QString* error = nullptr) const;

    // Notes the document's total on `day` (the last note of a day stands).
    void record(QDate day, int total);
    // The change of the total on `day`, 0 for a day not counted.
    int wordsWritten(QDate day) const;
    // The words written on each of the `count` days up to `last`, oldest first.
    QList<int> wordsPerDay(QDate last, int count) const;
    // The days in a row with words written, ending on `today` (or yesterday, while nothing is
    // written today yet).
    int streak(QDate today) const;

    int target(int nodeId) const { return m_targets.value(nodeId, 0); }
    void setTarget(int nodeId, int words);

    const QMap<QDate, int>& totals() const { return m_totals; }

    bool operator==(const WritingHistory& other) const;

private:
    QMap<QDate, int> m_totals;
    QMap<int, int> m_targets;
    // The day the history started and the first total noted on it.
    std::optional<std::pair<QDate, int>> m_start;
};

// The writing history of a session as the window shows it: read once, and again only when the
// session moved to another workspace or the file is another since (written by a dialog, a
// document opened or recovered). Telling costs one stat of the file, so the status bar may ask on
// every refresh whatever the length of the history.
class WritingHistoryCache {
public:
    explicit WritingHistoryCache(const DocumentSession& session) : m_session(session) {}

    const WritingHistory& history();
    // Saves `history` into the session's workspace and keeps it; nothing is written when it is
    // the history kept already.
    bool save(const WritingHistory& history, QString* error = nullptr);
    // Notes the document's total on `day` and saves the history; a total noted already costs
    // nothing (the status refresh notes it after every node switch).
    bool record(QDate day, int total, QString* error = nullptr);

private:
    // The file as the history kept was read from or written to.
    struct Stamp {
        QString path;
        bool exists = false;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampNow() const;

    const DocumentSession& m_session;
    WritingHistory m_history;
    std::optional<Stamp> m_stamp;
};
