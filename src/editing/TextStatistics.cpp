/*
 * These are independent counts over a string, an item tree or a pair of numbers, which keep no
 * state between calls.
 */
#include "TextStatistics.h"

#include <QStandardItemModel>

#include <functional>

namespace TextStatistics {

int CountCharacters(const QString& text) {
    int count = 0;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if ((code >= 33 && code <= 126 && code != u'|') || code == 163 || code == 172)
            ++count;
    }
    return count;
}

int lineCount(const QString& text) {
    if (text.isEmpty())
        return 0;
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Skipping the LF makes the pair one break, while `c` still holds the CR for the test
        // below. "a\r\nb\n" gives 2: the pair adds a line, the final LF does not.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        if ((c == u'\r' || c == u'\n') && i + 1 < text.size())
            ++lines;
    }
    return lines;
}

int CountSubnodes(const QStandardItem* node) {
    if (node == nullptr)
        return 0;
    int count = 0;
    for (int row = 0; row < node->rowCount(); ++row)
        count += 1 + CountSubnodes(node->child(row));
    return count;
}

int nodeIndex(const QStandardItemModel& tree, const QStandardItem* node) {
    int index = 0;
    int found = -1;
    const std::function<void(const QStandardItem*)> walk = [&](const QStandardItem* item) {
        if (found >= 0)
            return;
        // The index is taken before the children are visited, so a parent comes before its
        // descendants; `found` then stops the walk at every level.
        if (item == node)
            found = index;
        ++index;
        for (int row = 0; row < item->rowCount() && found < 0; ++row)
            walk(item->child(row));
    };
    for (int row = 0; row < tree.rowCount() && found < 0; ++row)
        walk(tree.item(row));
    return found;
}

int percentOf(int position, int maximum) {
    if (maximum <= 0)
        return 0;
    // The product is taken in 64 bits because 30,000,000 * 100 overflows an int. The division
    // truncates, so 2 of 3 gives 66.
    return static_cast<int>(std::clamp<qint64>(qint64(position) * 100 / maximum, 0, 100));
}

} // namespace TextStatistics
