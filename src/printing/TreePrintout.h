#pragma once

#include <QString>
#include <QStringList>

class QStandardItemModel;

// The printed tree layout: one plain-text line per node.
namespace TreePrintout {

// Every node of the tree in tree order (a node before its children, collapsed branches
// included): two spaces per level of depth, then the node's title.
QStringList lines(const QStandardItemModel& tree);

// The title of a tree printout for a document: its file name without folder and extension.
QString titleFor(const QString& documentPath);

} // namespace TreePrintout
