/*
 * Flattens a tree model into indented text lines with a depth-first walk, and derives a printout
 * title from a path.
 */
#include "TreePrintout.h"

#include <QFileInfo>
#include <QStandardItemModel>

#include <utility>
#include <vector>

QStringList TreePrintout::lines(const QStandardItemModel& tree) {
    QStringList out;
    // An explicit stack, so a very deep tree cannot exhaust the call stack.
    std::vector<std::pair<const QStandardItem*, int>> pending;
    const QStandardItem* top = tree.invisibleRootItem();
    // Rows are pushed last to first, so the first row is popped first.
    for (int row = top->rowCount() - 1; row >= 0; --row)
        pending.emplace_back(top->child(row), 0);
    while (!pending.empty()) {
        const auto [item, depth] = pending.back();
        pending.pop_back();
        // A row without an item is null and is skipped.
        if (!item)
            continue;
        out << QString(depth * 2, u' ') + item->text();
        for (int row = item->rowCount() - 1; row >= 0; --row)
            pending.emplace_back(item->child(row), depth + 1);
    }
    return out;
}

QString TreePrintout::titleFor(const QString& documentPath) {
    // Only the last suffix goes: "plan.v2.txt" gives "plan.v2".
    return QFileInfo(documentPath).completeBaseName();
}
