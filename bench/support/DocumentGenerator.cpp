/*
 * Builds a synthetic document on disk from nothing but a node count and a page size. One loop adds
 * each node to an in-memory tree and writes its page files under the same id; the tree is saved
 * after the loop, and the archive is packed last, because it takes the paths collected until then.
 * A single generator with a fixed seed runs through the pages, so equal arguments give equal page
 * text.
 */
#include "DocumentGenerator.h"

#include "document/NodeTreeModel.h"
#include "document/TreeFile.h"
#include "document/ZipDocument.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdlib>

namespace DocumentGenerator {

namespace {

const char* const kWords[] = {"the",    "harbour", "lantern", "quietly", "storm",   "letter",
                              "Mara",   "across",  "before",  "window",  "promise", "silver",
                              "road",   "heard",   "village", "never",   "dragon",  "winter",
                              "smiled", "door",    "through", "river",   "stone",   "again"};

// The size is checked before each word, so a page overshoots a little: for 1500 bytes it ends
// between 1501 and 1514, counting the last word, its separator and the closing brace.
QByteArray rtfPage(QRandomGenerator& random, int bytes) {
    QByteArray page = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
    int sentence = 0;
    while (page.size() < bytes) {
        page += kWords[random.bounded(int(std::size(kWords)))];
        // Each twelfth word ends a sentence and a paragraph. The line break also ends the control
        // word \par, which would otherwise run into the next word.
        page += ++sentence % 12 == 0 ? ".\\par\r\n" : " ";
    }
    return page + "}";
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Generated generate(const QString& directory, int nodes, int bytesPerPage) {
    Generated out;
    out.workDir = directory + QStringLiteral("/work/");
    QDir().mkpath(out.workDir);
    QRandomGenerator random(20260101);
    NodeTreeModel tree;
    QStandardItem* root = tree.addNode(nullptr, QStringLiteral("Root"), 0);
    QStandardItem* chapter = root;
    for (int id = 0; id < nodes; ++id) {
        // Id 0 is the root, added above, so only its page is written here. Each chapter takes 50
        // ids, its own included: id 51 becomes "Chapter 2" (51 / 50 + 1) and ids 52 to 100 are its
        // scenes.
        if (id > 0) {
            // Chapters of 50 scenes under the root.
            if (id % 50 == 1)
                chapter = tree.addNode(root, QStringLiteral("Chapter %1").arg(id / 50 + 1), id, 3);
            else
                tree.addNode(chapter, QStringLiteral("Scene %1").arg(id), id, 7);
        }
        const QString rtf = out.workDir + QString::number(id) + QStringLiteral(".rtf");
        const QByteArray page = rtfPage(random, bytesPerPage);
        writeFile(rtf, page);
        out.rtfBytes += page.size();
        out.files.append(rtf);
        if (id % 10 == 0) {
            const QString matrix = out.workDir + QString::number(id) + QStringLiteral(".matrix");
            writeFile(matrix, "Name|Role|Age\r\nMara|heroine|31\r\n||\r\n");
            out.files.append(matrix);
        }
    }
    const QString treeFile = out.workDir + QStringLiteral("Nodes.tree");
    TreeFile::saveTreeFile(tree, treeFile, {});
    out.files.append(treeFile);
    out.document = directory + QStringLiteral("/big.bnl");
    ZipDocument::writeArchive(out.document, out.files);
    return out;
}

// atoi gives 0 for text that doesn't start with a number, so "abc", "0" and "-5" lead to the
// default, while "20k" counts as 20.
int nodeCount(int defaultNodes) {
    const char* text = std::getenv("VARNEL_BENCH_NODES");
    const int nodes = text ? std::atoi(text) : 0;
    return nodes > 0 ? nodes : defaultNodes;
}

} // namespace DocumentGenerator
