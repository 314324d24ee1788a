#pragma once

#include <QString>

class QStandardItem;
class QStandardItemModel;

// The counts of the Properties dialog and the counting commands.
namespace TextStatistics {

// Characters of the counted set: codes 33 to 126 except "|", and the pound and not signs
// (163, 172). Spaces, line breaks, "|" and every other character are not counted.
int CountCharacters(const QString& text);
// Lines of a selected text split at CR LF, CR or LF; a final line break starts no line, and an
// empty text has none.
int lineCount(const QString& text);
// The node's descendants at all depths.
int CountSubnodes(const QStandardItem* node);
// The node's position among all nodes of the tree in depth-first order, from 0; -1 when it is
// not in the tree.
int nodeIndex(const QStandardItemModel& tree, const QStandardItem* node);
// `position` as a whole percentage of `maximum`, 0 to 100. A maximum of 0 (an empty text, a tree
// of one node) shows 0 %.
int percentOf(int position, int maximum);

} // namespace TextStatistics
