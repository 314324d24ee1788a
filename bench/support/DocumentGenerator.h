#pragma once

#include <QString>
#include <QStringList>

// Makes large synthetic documents for the benchmarks: a workspace of node files and the tree
// file, and the ".bnl" archive of it.
namespace DocumentGenerator {

struct Generated {
    QString workDir;   // the unpacked files, ending with '/'
    QStringList files; // every member, full paths
    QString document;  // the ".bnl" file
    qint64 rtfBytes = 0;
};

// `nodes` nodes in a tree a few levels deep, each with a text page of about `bytesPerPage`
// bytes of RTF; every tenth node also has a matrix page. Everything lands under `directory`.
Generated generate(const QString& directory, int nodes, int bytesPerPage);

// The number of nodes a benchmark generates: VARNEL_BENCH_NODES when set to a positive number,
// `defaultNodes` otherwise.
int nodeCount(int defaultNodes);

} // namespace DocumentGenerator
