#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The differences between two versions of a page, line by line.
namespace TextDiff {

enum class Kind { Same, Removed, Added };

struct Line {
    Kind kind;
    QString text;
    bool operator==(const Line&) const = default;
};

// The lines of `before` and `after` in one sequence: lines both keep, lines only `before` has
// (removed) and lines only `after` has (added), each removal before the addition that replaces
// it. A longest common subsequence of lines; beyond a few million line pairs the middle part is
// given as removed and added whole.
QList<Line> diffLines(const QStringList& before, const QStringList& after);

} // namespace TextDiff
