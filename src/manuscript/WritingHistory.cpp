/*
 * Adds up words for nodes and branches, and keeps the document's daily totals and word targets in
 * an ini file of its work folder. Just the totals are stored; the words of a day and the streak
 * are worked out from neighbouring entries of the date-sorted map when asked for.
 */
#include "WritingHistory.h"

#include "PageTextIndex.h"
#include "document/DocumentSession.h"
#include "editing/IniFile.h"

namespace WordCounts {

int nodeWords(PageTextIndex& index, int nodeId) {
    return index.pageWords(nodeId);
}

// Goes down the tree by recursion; `node` must not be null.
int branchWords(PageTextIndex& index, const QStandardItem* node) {
    int words = nodeWords(index, NodeTreeModel::nodeId(node));
    for (int row = 0; row < node->rowCount(); ++row)
        words += branchWords(index, node->child(row));
    return words;
}

int documentWords(PageTextIndex& index) {
    return index.documentWords();
}

} // namespace WordCounts

namespace {

const QString kTotals = QStringLiteral("Totals");
const QString kTargets = QStringLiteral("Targets");
const QString kDocumentKey = QStringLiteral("Document");
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

WritingHistory WritingHistory::load(const DocumentSession& session) {
    WritingHistory history;
    if (session.workDir().isEmpty())
        return history;
    const IniFile file(session.workDir() + kFileName);
    for (const QString& key : file.keys(kTotals)) {
        const QDate day = QDate::fromString(key, kDayFormat);
        // The default of -1 marks an entry without a usable number, which the check below drops; a
        // total of 0 is kept.
        const int total = file.readInteger(kTotals, key, -1);
        if (day.isValid() && total >= 0)
            history.m_totals.insert(day, total);
    }
    for (const QString& key : file.keys(kTargets)) {
        bool isNumber = false;
        const int id = key == kDocumentKey ? kDocument : key.toInt(&isNumber);
        const int words = file.readInteger(kTargets, key, 0);
        // "Document" is not a number, so it passes by its id; any other key that fails to parse is
        // skipped instead of being stored under 0.
        if ((isNumber || id == kDocument) && words > 0)
            history.m_targets.insert(id, words);
    }
    return history;
}

bool WritingHistory::save(const DocumentSession& session, QString* error) const {
    // The history is part of the document: kept in its workspace, synced when the document is.
    IniFile file(session.workDir() + kFileName, FileWrite::Sync::Cache);
    // Both sections are emptied first, so a target that was removed in memory also disappears from
    // the file.
    file.eraseSection(kTotals);
    file.eraseSection(kTargets);
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it)
        file.writeInteger(
            kTargets, it.key() == kDocument ? kDocumentKey : QString::number(it.key()), it.value());
    for (auto it = m_totals.begin(); it != m_totals.end(); ++it)
        file.writeInteger(kTotals, it.key().toString(kDayFormat), it.value());
    return file.close(error);
}

void WritingHistory::record(QDate day, int total) {
    if (day.isValid() && total >= 0)
        m_totals.insert(day, total);
}

int WritingHistory::wordsWritten(QDate day) const {
    const auto it = m_totals.find(day);
    // The first day has no earlier total to compare with.
    if (it == m_totals.end() || it == m_totals.begin())
        return 0;
    // The entry before may lie several days back: with 1000 on 1 May and 1300 on 4 May, 4 May
    // counts 300 and the days between count 0. The result is negative when text was cut.
    return it.value() - std::prev(it).value();
}

QList<int> WritingHistory::wordsPerDay(QDate last, int count) const {
    QList<int> words;
    for (int i = count - 1; i >= 0; --i)
        words.append(wordsWritten(last.addDays(-i)));
    return words;
}

int WritingHistory::streak(QDate today) const {
    // A day without new words so far does not break the streak; counting then starts from
    // yesterday. A day on which the total fell or was not counted does end it.
    QDate day = wordsWritten(today) > 0 ? today : today.addDays(-1);
    int days = 0;
    while (wordsWritten(day) > 0) {
        ++days;
        day = day.addDays(-1);
    }
    return days;
}

void WritingHistory::setTarget(int nodeId, int words) {
    if (words > 0)
        m_targets.insert(nodeId, words);
    else
        m_targets.remove(nodeId);
}
