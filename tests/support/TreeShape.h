#pragma once

#include "document/NodeTreeModel.h"

#include <QStringList>

#include <vector>

// Trees written as text for tests: "Plot(Scene,Scene 2),Cast" is two top-level nodes, the
// first with two children.
namespace TreeShape {

// Adds the nodes of `shape` to `tree`, giving ids 0, 1, 2 ... in the order they are written.
inline void build(NodeTreeModel& tree, const QString& shape) {
    std::vector<QStandardItem*> parents{nullptr};
    QString caption;
    int nextId = 0;
    QStandardItem* last = nullptr;
    auto flush = [&] {
        if (!caption.isEmpty())
            last = tree.addNode(parents.back(), caption, nextId++);
        caption.clear();
    };
    for (QChar c : shape) {
        if (c == u'(') {
            flush();
            parents.push_back(last);
        } else if (c == u')') {
            flush();
            if (parents.size() > 1)
                parents.pop_back();
        } else if (c == u',') {
            flush();
        } else {
            caption += c;
        }
    }
    flush();
}

// The children of `holder` in the same notation; ids follow a colon when asked for.
inline QString describe(const QStandardItem* holder, bool withIds = false) {
    QStringList parts;
    for (int row = 0; row < holder->rowCount(); ++row) {
        const QStandardItem* item = holder->child(row);
        QString part = item->text();
        if (withIds)
            part += u':' + QString::number(NodeTreeModel::nodeId(item));
        if (item->rowCount() > 0)
            part += u'(' + describe(item, withIds) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}

// The captions of `nodes` in their order, joined by commas.
inline QString captions(const QList<QStandardItem*>& nodes) {
    QStringList parts;
    for (const QStandardItem* node : nodes)
        parts.append(node ? node->text() : QStringLiteral("(null)"));
    return parts.join(u',');
}

} // namespace TreeShape
