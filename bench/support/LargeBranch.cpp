/*
 * Builds a synthetic tree under the session's existing first item and writes the matching files
 * through the session, so tree and disk agree on node ids. A single counter hands out ids in
 * creation order: the first branch, its children, the second branch, then the filler.
 */
#include "LargeBranch.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "manuscript/ManuscriptFields.h"

#include <QFile>

namespace LargeBranch {

// The tree must already hold a top-level item. Ids start at 1 and are not checked against existing
// ones, so that item should be the only node and not use them.
int fill(DocumentSession& session, int children, int nodes, bool notePages) {
    NodeTreeModel& tree = session.tree();
    QStandardItem* root = tree.item(0);
    const QStringList statuses = ManuscriptFieldFiles::defaultStatuses();
    const auto writePage = [&session](int node) {
        QFile page(session.nodeFilePath(node, QStringLiteral(".rtf")));
        if (page.open(QIODevice::WriteOnly))
            page.write("{\\rtf1\\ansi She came home late, and the lamp was still lit.\\par}");
    };
    int id = 1;
    QStandardItem* chapters = tree.addNode(root, QStringLiteral("Chapters"), id++);
    for (int i = 0; i < children; ++i) {
        const int child = id++;
        tree.addNode(chapters, QStringLiteral("Chapter %1").arg(i + 1), child);
        writePage(child);
        // The first child, the eighth and so on are not included; statuses repeat in list order,
        // which needs a non-empty list.
        ManuscriptFieldFiles::writeNode(
            session, child,
            {i % 7 != 0, statuses.at(i % statuses.size()),
             QStringLiteral("A synopsis of chapter %1 that runs over a line or two, as a writer's "
                            "note on a card does.")
                 .arg(i + 1),
             QStringLiteral("Ann")});
    }
    QStandardItem* notes = tree.addNode(root, QStringLiteral("Notes"), id++);
    // Stops at id nodes - 1: with 100 children and 1000 nodes, notes take ids 103 to 999, and the
    // root makes 1000. Small values of `nodes` add no notes.
    while (id < nodes) {
        const int note = id++;
        tree.addNode(notes, QStringLiteral("Note"), note);
        if (notePages)
            writePage(note);
    }
    return NodeTreeModel::nodeId(chapters);
}

} // namespace LargeBranch
