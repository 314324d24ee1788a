/*
 * Decides character by character where words end, and uses that test to find the word at an index
 * or a given word in a page. endsWordAt drives forEachWord in the header, and wordAround and
 * findWholeWord both go through forEachWord, so callers passing the same WordRules get the same
 * word boundaries. textForWords swaps page marks one for one, so offsets in its result still count
 * page positions from the start of the range.
 */
#include "PageWords.h"

#include "texttools/StringUtils.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace PageWords {

namespace {

constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kObject = 0xFFFC;
constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;

bool isPageMark(char16_t c) {
    return c == kParagraphSeparator || c == kLineSeparator || c == kObject || c == kFrameStart ||
           c == kFrameEnd;
}

bool isApostrophe(char16_t c) {
    return c == u'\'' || c == 0x2019;
}

// Typographic punctuation and spaces that end words, beyond the text tools' delimiters.
bool isTypographicBreak(char16_t c) {
    switch (c) {
    case 0x00A0: // no-break space
    case 0x00A1: // inverted exclamation mark
    case 0x00AB: // guillemets
    case 0x00BB:
    case 0x00BF: // inverted question mark
    case 0x2012: // dashes
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2018: // single quotes and apostrophe
    // Also the typographic apostrophe: it breaks here, and endsWordAt takes the break back between
    // two letters when the rules join.
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x201C: // double quotes
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2022: // bullet
    case 0x2026: // ellipsis
    case 0x2039: // single guillemets
    case 0x203A:
    case 0x202F: // narrow no-break space
    case 0x205F:
    case 0x3000:
        return true;
    default:
        // Ends at the zero width space U+200B; the joiners U+200C and U+200D do not match here.
        return c >= 0x2000 && c <= 0x200B; // the wide and thin spaces
    }
}

// Digits and combining marks count too, so an "e" followed by a separate accent U+0301 keeps the
// accent, and an apostrophe after it can still join.
bool isLetter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

bool endsWord(QChar c) {
    // Asked for every character of a page: ASCII through a table made once.
    static const std::array<bool, 128> asciiDelimiters = [] {
        // Starts out all false. The delimiter itself is the index, so each one in kWordDelimiters
        // has to be below 128.
        std::array<bool, 128> table{};
        for (QChar d : StringUtils::kWordDelimiters)
            table[d.unicode()] = true;
        return table;
    }();
    const char16_t u = c.unicode();
    // The page marks and typographic breaks all lie above 127, so for ASCII the table is the whole
    // answer.
    return u < 128 ? asciiDelimiters[u]
                   : (StringUtils::IsWordDelimiter(c) || isPageMark(u) || isTypographicBreak(u));
}

// `index` must lie inside `text`. With joining on, index 1 of "l'homme" stands between l and h and
// gives false; the apostrophe of "'tis" or "dogs'" lacks a neighbour on one side and still ends
// the word.
bool endsWordAt(QStringView text, qsizetype index, const WordRules& rules) {
    const QChar c = text[index];
    if (!endsWord(c))
        return false;
    // "l'homme", "aujourd’hui": an apostrophe between two letters, for checkers that want it.
    return !(rules.apostropheJoins && isApostrophe(c.unicode()) && index > 0 &&
             index + 1 < text.size() && isLetter(text[index - 1]) && isLetter(text[index + 1]));
}

bool keptAtEnds(QChar c) {
    return isLetter(c);
}

// In "to be", index 3 gives {3, 2}, while index 2, the space, gives {2, 0}. Visited words are
// never empty, so a length of 0 can stand for "nothing found yet".
std::pair<qsizetype, qsizetype> wordAround(QStringView text, qsizetype index,
                                           const WordRules& rules) {
    std::pair<qsizetype, qsizetype> found{index, 0};
    forEachWord(
        text,
        [&](qsizetype start, qsizetype length) {
            if (found.second == 0 && start <= index && index < start + length)
                found = {start, length};
        },
        rules);
    return found;
}

QString textForWords(const QTextDocument& page, int start, int end) {
    // QTextCursor takes only a non-const document; here it just selects and reads.
    QTextCursor cursor(const_cast<QTextDocument*>(&page));
    // characterCount includes the separator that closes the last block, so the last cursor
    // position is one less.
    const int last = page.characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    for (QChar& c : text) {
        if (isPageMark(c.unicode()))
            c = u'\n';
    }
    return text;
}

QString textForWords(const QTextDocument& page) {
    return textForWords(page, 0, page.characterCount() - 1);
}

Match findWholeWord(const QTextDocument& page, const QString& word, int from, int end,
                    const WordRules& rules) {
    if (word.isEmpty() || from >= end)
        return {};
    // Starts with the block that holds `from`; words of that block before `from` are dropped by
    // the test inside the visitor.
    for (QTextBlock block = page.findBlock(std::max(from, 0)); block.isValid();
         block = block.next()) {
        const int blockStart = block.position();
        if (blockStart >= end)
            break;
        const QString text = block.text();
        // A cheap test that spares cutting the block into words. It may pass too much: "cat" is
        // contained in "concat", which the word comparison below then rejects.
        if (!text.contains(word))
            continue;
        Match found;
        forEachWord(
            QStringView(text),
            [&](qsizetype start, qsizetype length) {
                const int at = blockStart + int(start);
                // forEachWord cannot be stopped early, so the words after the first match are
                // still visited and must not overwrite it.
                if (found.found() || at < from || at + length > end || length != word.size())
                    return;
                if (QStringView(text).mid(start, length) == word)
                    found = {at, int(length)};
            },
            rules);
        if (found.found())
            return found;
    }
    return {};
}

} // namespace PageWords
