#include "DictionaryWords.h"

#include "platform/TextEncoding.h"
#include "spelling/soundex/WordOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <numeric>
#include <vector>

namespace DictionaryWords {

namespace {

// Collects the words in the order they are given, leaving out a word equal ignoring case to the
// one before it. Each kept word is copied out of the text once, so the words lie in memory in
// the order later passes read them.
class WordCollector {
public:
    WordCollector(QStringView text, qsizetype expectedWords) : m_text(text) {
        m_words.reserve(expectedWords);
    }

    void add(qsizetype start, qsizetype length) {
        const QStringView word = m_text.sliced(start, length);
        if (!m_words.isEmpty() && WordOrder::WordEqualIgnoringCase(word, m_previous))
            return;
        m_words.append(word.toString());
        m_previous = word;
    }

    QStringList take() { return std::move(m_words); }

private:
    QStringView m_text;
    QStringView m_previous;
    QStringList m_words;
};

qsizetype lineCount(QStringView text) {
    qsizetype count = 0;
    TextEncoding::forEachLine(text, [&count](qsizetype, qsizetype) {
        ++count;
        return true;
    });
    return count;
}

bool linesInOrder(QStringView text) {
    QStringView previous; // nothing sorts before the empty line
    bool inOrder = true;
    TextEncoding::forEachLine(text, [&](qsizetype start, qsizetype length) {
        const QStringView line = text.sliced(start, length);
        inOrder = !WordOrder::WordLessIgnoringCase(line, previous);
        previous = line;
        return inOrder;
    });
    return inOrder;
}

// The first units of a line packed into two numbers that compare as the lines do ignoring case.
// Each unit is stored as the rank of its folded form among the folded units of the whole text (1
// for the lowest, so that 0 means "no more units" and a word sorts before the longer words it
// begins), in only as many bits as the ranks need: an English word list holds a few dozen
// different units, and then twenty of them fit.
class LineHeads {
public:
    struct Head {
        quint64 high = 0;
        quint64 low = 0;
        auto operator<=>(const Head&) const = default;
    };

    explicit LineHeads(QStringView text) : m_rankOfUnit(kUnits, 0) {
        std::vector<quint8> inText(kUnits, 0);
        for (const QChar c : text)
            inText[c.unicode()] = 1;
        // First the folded units that occur get their ranks, in order; then every unit of the
        // text takes the rank of its folded form. Folding a folded unit leaves it as it is.
        for (quint32 unit = 0; unit < kUnits; ++unit)
            if (inText[unit] != 0)
                m_rankOfUnit[WordOrder::FoldWordCase(char16_t(unit))] = 1;
        quint32 ranks = 0;
        for (quint32& rank : m_rankOfUnit)
            rank = rank != 0 ? ++ranks : 0;
        for (quint32 unit = 0; unit < kUnits; ++unit)
            if (inText[unit] != 0)
                m_rankOfUnit[unit] = m_rankOfUnit[WordOrder::FoldWordCase(char16_t(unit))];
        m_rankLimit = ranks + 1;
        m_bitsPerUnit = std::max(1, int(std::bit_width(ranks)));
        m_unitsPerNumber = 64 / m_bitsPerUnit;
        m_groupBits = std::min(kMaxGroupBits, 2 * m_bitsPerUnit);
        m_unitsPerGroup = (m_groupBits + m_bitsPerUnit - 1) / m_bitsPerUnit;
    }

    Head of(QStringView line) const {
        return {pack(line, 0, m_unitsPerNumber), pack(line, m_unitsPerNumber, m_unitsPerNumber)};
    }

    // The group of a line: the highest bits of its head (the first two units, or the first one
    // when the ranks are long). Groups in ascending order hold the lines in ascending order.
    qsizetype groupOf(QStringView line) const {
        return qsizetype(pack(line, 0, m_unitsPerGroup) >> (64 - m_groupBits));
    }
    qsizetype groupCount() const { return qsizetype(1) << m_groupBits; }
    // The first unit that the group of a line does not decide on its own.
    qsizetype unitAfterGroup() const { return m_groupBits / m_bitsPerUnit; }

    qsizetype unitsInHead() const { return 2 * m_unitsPerNumber; }
    // The ranks run from 0 to below this.
    quint32 rankLimit() const { return m_rankLimit; }
    // The rank that `head` holds for unit `unit` of its line (below unitsInHead()).
    quint32 rankAt(const Head& head, qsizetype unit) const {
        const quint64 number = unit < m_unitsPerNumber ? head.high : head.low;
        const int shift = 64 - m_bitsPerUnit * int(unit % m_unitsPerNumber + 1);
        return quint32(number >> shift) & ((quint32(1) << m_bitsPerUnit) - 1);
    }

private:
    static constexpr quint32 kUnits = 0x10000;
    static constexpr int kMaxGroupBits = 14;

    // The ranks of `count` units from `from` on, from the highest bit down; the bits left over
    // stay 0.
    quint64 pack(QStringView line, qsizetype from, qsizetype count) const {
        quint64 number = 0;
        int shift = 64;
        const qsizetype end = std::min(line.size(), from + count);
        for (qsizetype i = from; i < end; ++i) {
            shift -= m_bitsPerUnit;
            number |= quint64(m_rankOfUnit[line[i].unicode()]) << shift;
        }
        return number;
    }

    std::vector<quint32> m_rankOfUnit; // by the unit as the text has it
    quint32 m_rankLimit = 1;
    int m_bitsPerUnit = 1;
    qsizetype m_unitsPerNumber = 64;
    int m_groupBits = 2;
    qsizetype m_unitsPerGroup = 2;
};

// A line with its packed head, which decides most comparisons without reaching the text.
struct KeyedLine {
    LineHeads::Head head;
    qsizetype start;
    qsizetype length;
};

// Sorts the lines of one group, which share their first units. A large group is split further
// by the rank of its next unit, with a counting pass like the one that made the groups, until the
// parts are small enough for a plain sort.
class GroupSorter {
public:
    GroupSorter(const LineHeads& heads, QStringView text) : m_heads(heads), m_text(text) {}

    void sort(KeyedLine* first, KeyedLine* last, qsizetype unit) {
        const qsizetype size = last - first;
        if (size <= kSmallPart || unit >= m_heads.unitsInHead() ||
            m_heads.rankLimit() > kMaxRanks) {
            sortDirectly(first, last);
            return;
        }
        std::array<qsizetype, kMaxRanks + 1> partStart{};
        for (const KeyedLine* line = first; line != last; ++line)
            ++partStart[m_heads.rankAt(line->head, unit) + 1];
        std::partial_sum(partStart.begin(), partStart.end(), partStart.begin());
        std::array<qsizetype, kMaxRanks> nextInPart;
        std::copy(partStart.begin(), partStart.end() - 1, nextInPart.begin());
        m_scratch.resize(std::max(m_scratch.size(), size_t(size)));
        for (const KeyedLine* line = first; line != last; ++line)
            m_scratch[size_t(nextInPart[m_heads.rankAt(line->head, unit)]++)] = *line;
        std::copy(m_scratch.begin(), m_scratch.begin() + size, first);
        // The lines that end before this unit (rank 0) are equal ignoring case; the counting
        // passes keep the reading order, so they are in place already.
        for (quint32 rank = 1; rank < m_heads.rankLimit(); ++rank)
            sort(first + partStart[rank], first + partStart[rank + 1], unit + 1);
    }

private:
    static constexpr qsizetype kSmallPart = 24;
    static constexpr quint32 kMaxRanks = 128; // beyond, the groups are sorted directly

    void sortDirectly(KeyedLine* first, KeyedLine* last) const {
        std::sort(first, last, [this](const KeyedLine& a, const KeyedLine& b) {
            if (a.head != b.head)
                return a.head < b.head;
            const int order = WordOrder::CompareWordsIgnoringCase(m_text.sliced(a.start, a.length),
                                                                  m_text.sliced(b.start, b.length));
            return order != 0 ? order < 0 : a.start < b.start;
        });
    }

    const LineHeads& m_heads;
    QStringView m_text;
    std::vector<KeyedLine> m_scratch;
};

// The lines of `text` in the dictionary order, lines equal ignoring case keeping the order they
// were read in (the place of a line in the text grows with it). One counting pass sorts the lines
// into groups by the first units of their heads, and each group is then sorted on its own: the
// groups are small, so this takes far fewer comparisons than one sort of all the lines.
std::vector<KeyedLine> sortedLines(QStringView text) {
    const LineHeads heads(text);
    // groupStart[g + 1] counts the lines of group g, then becomes where group g + 1 starts.
    std::vector<qsizetype> groupStart(size_t(heads.groupCount()) + 1, 0);
    TextEncoding::forEachLine(text, [&](qsizetype start, qsizetype length) {
        ++groupStart[size_t(heads.groupOf(text.sliced(start, length))) + 1];
        return true;
    });
    std::partial_sum(groupStart.begin(), groupStart.end(), groupStart.begin());
    std::vector<KeyedLine> lines(size_t(groupStart.back()));
    std::vector<qsizetype> nextInGroup(groupStart.begin(), groupStart.end() - 1);
    TextEncoding::forEachLine(text, [&](qsizetype start, qsizetype length) {
        const QStringView line = text.sliced(start, length);
        lines[size_t(nextInGroup[size_t(heads.groupOf(line))]++)] = {heads.of(line), start, length};
        return true;
    });
    GroupSorter sorter(heads, text);
    for (size_t group = 0; group + 1 < groupStart.size(); ++group)
        sorter.sort(lines.data() + groupStart[group], lines.data() + groupStart[group + 1],
                    heads.unitAfterGroup());
    return lines;
}

} // namespace

QStringList DictionaryWordsInOrder(const QString& text) {
    // A dictionary that is already in order (the shipped one is) skips the sort.
    if (linesInOrder(text)) {
        WordCollector words(text, lineCount(text));
        TextEncoding::forEachLine(text, [&words](qsizetype start, qsizetype length) {
            words.add(start, length);
            return true;
        });
        return words.take();
    }
    const std::vector<KeyedLine> lines = sortedLines(text);
    WordCollector words(text, qsizetype(lines.size()));
    // In sorted order the words lie all over the text: asking for a word's memory a few words
    // ahead saves waiting for it when it is copied.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i + kAhead < lines.size())
            __builtin_prefetch(text.constData() + lines[i + kAhead].start);
        words.add(lines[i].start, lines[i].length);
    }
    return words.take();
}

} // namespace DictionaryWords
