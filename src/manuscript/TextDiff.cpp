/*
 * Compares two lists of lines and gives one sequence of kept, removed and added lines. Equal lines
 * at the start and end are split off first, and just the part between them goes through a table
 * whose size grows with the product of both line counts. A middle part too large for the table is
 * given as removed and added whole.
 */
#include "TextDiff.h"

#include <vector>

namespace TextDiff {

namespace {

// The limit on compared line pairs keeps time and memory bounded: 2000 by 2000 differing lines
// still fit, with a table of about 16 MB.
constexpr qsizetype kMostPairs = 4'000'000;

void appendAll(QList<Line>& out, Kind kind, const QStringList& lines, qsizetype from,
               qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
        out.append({kind, lines.at(i)});
}

// The middle part between the common head and tail, by a table of common subsequence lengths.
void diffMiddle(const QStringList& a, qsizetype aFrom, qsizetype aTo, const QStringList& b,
                qsizetype bFrom, qsizetype bTo, QList<Line>& out) {
    const qsizetype n = aTo - aFrom;
    const qsizetype m = bTo - bFrom;
    if (n == 0 || m == 0 || n * m > kMostPairs) {
        appendAll(out, Kind::Removed, a, aFrom, aTo);
        appendAll(out, Kind::Added, b, bFrom, bTo);
        return;
    }
    // lengths[i][j]: the longest common subsequence of a[i..] and b[j..].
    std::vector<int> lengths(size_t((n + 1) * (m + 1)), 0);
    const auto at = [m](qsizetype i, qsizetype j) { return size_t(i * (m + 1) + j); };
    // Filled from the end backwards, since each cell needs its neighbours below and to the right;
    // the extra last row and column stay 0 for the empty rest.
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            lengths[at(i, j)] = a.at(aFrom + i) == b.at(bFrom + j)
                                    ? lengths[at(i + 1, j + 1)] + 1
                                    : std::max(lengths[at(i + 1, j)], lengths[at(i, j + 1)]);
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a.at(aFrom + i) == b.at(bFrom + j)) {
            out.append({Kind::Same, a.at(aFrom + i)});
            ++i;
            // On a tie the removal goes first, so a replaced line shows its old text before the
            // new: B against X compares 0 >= 0 and gives B removed, then X added.
            ++j;
        } else if (lengths[at(i + 1, j)] >= lengths[at(i, j + 1)]) {
            out.append({Kind::Removed, a.at(aFrom + i++)});
        } else {
            out.append({Kind::Added, b.at(bFrom + j++)});
        }
    }
    // The loop ends when one side is used up, so at most one of these two calls adds lines.
    appendAll(out, Kind::Removed, a, aFrom + i, aTo);
    appendAll(out, Kind::Added, b, bFrom + j, bTo);
}

} // namespace

QList<Line> diffLines(const QStringList& before, const QStringList& after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    // Stops short of the head so that no line is counted twice: for {a} and {a, a} the head takes
    // one line, the tail none, and the second "a" is added.
    while (tail < before.size() - head && tail < after.size() - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QList<Line> out;
    appendAll(out, Kind::Same, before, 0, head);
    diffMiddle(before, head, before.size() - tail, after, head, after.size() - tail, out);
    appendAll(out, Kind::Same, before, before.size() - tail, before.size());
    return out;
}

} // namespace TextDiff
