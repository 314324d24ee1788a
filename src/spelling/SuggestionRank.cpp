#include "SuggestionRank.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace SuggestionRank {

namespace {

// The letter without accent and in lower case, for comparing letters that differ only so.
char16_t baseLetter(QChar c) {
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.isEmpty() ? c : decomposed.front();
    return base.toCaseFolded().unicode();
}

// Neighbours on a QWERTY keyboard, row by row.
bool keyboardNeighbours(char16_t a, char16_t b) {
    static const std::array<const char*, 3> rows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    if (a > 127 || b > 127)
        return false;
    int rowA = -1, colA = -1, rowB = -1, colB = -1;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; rows[r][c]; ++c) {
            if (rows[r][c] == a)
                rowA = r, colA = c;
            if (rows[r][c] == b)
                rowB = r, colB = c;
        }
    }
    if (rowA < 0 || rowB < 0)
        return false;
    // Keys of neighbouring rows sit half a key apart: column c of a row touches columns c and
    // c + 1 of the row above (and c - 1, c of the row below).
    if (rowA == rowB)
        return std::abs(colA - colB) == 1;
    if (rowA == rowB + 1)
        return colA == colB || colA + 1 == colB;
    if (rowB == rowA + 1)
        return colB == colA || colB + 1 == colA;
    return false;
}

int changeCost(QChar a, QChar b) {
    if (a == b)
        return 0;
    const char16_t baseA = baseLetter(a);
    const char16_t baseB = baseLetter(b);
    if (baseA == baseB || keyboardNeighbours(baseA, baseB))
        return 1;
    // Writers leave letters out or type one too many more often than they hit a far key, so a
    // letter changed costs more than one added or dropped.
    return 3;
}

} // namespace

int distance(QStringView word, QStringView candidate) {
    const QString a = word.toString().toCaseFolded();
    const QString b = candidate.toString().toCaseFolded();
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<int> d(size_t((n + 1) * (m + 1)));
    const auto at = [m, &d](qsizetype i, qsizetype j) -> int& {
        return d[size_t(i * (m + 1) + j)];
    };
    // A letter inserted or deleted next to the same letter (a double made single or the other
    // way round) costs half. Otherwise a letter left out (the suggestion has it) is the commonest
    // slip and costs one edit; a letter typed too many costs as much as one changed.
    const auto doubled = [](const QString& s, qsizetype i) {
        return (i > 0 && s[i] == s[i - 1]) || (i + 1 < s.size() && s[i] == s[i + 1]);
    };
    const auto insertCost = [&](qsizetype j) { return doubled(b, j) ? 1 : 2; };
    const auto deleteCost = [&](qsizetype i) { return doubled(a, i) ? 1 : 3; };
    at(0, 0) = 0;
    for (qsizetype i = 1; i <= n; ++i)
        at(i, 0) = at(i - 1, 0) + deleteCost(i - 1);
    for (qsizetype j = 1; j <= m; ++j)
        at(0, j) = at(0, j - 1) + insertCost(j - 1);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            int best = std::min(at(i - 1, j) + deleteCost(i - 1), at(i, j - 1) + insertCost(j - 1));
            best = std::min(best, at(i - 1, j - 1) + changeCost(a[i - 1], b[j - 1]));
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] &&
                a[i - 1] != a[i - 2])
                best = std::min(best, at(i - 2, j - 2) + 1);
            at(i, j) = best;
        }
    }
    return at(n, m);
}

QStringList closestFirst(const QString& word, const QStringList& candidates) {
    struct Ranked {
        int distance;
        int lengthDifference;
        bool otherFirstLetter;
        qsizetype index;
    };
    const QChar first = word.isEmpty() ? QChar() : QChar(baseLetter(word.front()));
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(candidates.size()));
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString& candidate = candidates.at(i);
        if (candidate.isEmpty()) {
            ranked.push_back({INT_MAX, INT_MAX, true, i});
            continue;
        }
        ranked.push_back({distance(word, candidate), int(std::abs(candidate.size() - word.size())),
                          QChar(baseLetter(candidate.front())) != first, i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
        return std::tie(x.distance, x.lengthDifference, x.otherFirstLetter) <
               std::tie(y.distance, y.lengthDifference, y.otherFirstLetter);
    });
    QStringList ordered;
    ordered.reserve(candidates.size());
    for (const Ranked& r : ranked)
        ordered.append(candidates.at(r.index));
    return ordered;
}

} // namespace SuggestionRank
