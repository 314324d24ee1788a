/*
 * Turns a stretch of a text document into plain text for word splitting, and finds a whole word
 * back at its page position. The search here and forEachWord in the header both ask endsWord where
 * a word ends, so they agree on the page's own marks. Positions passed in and returned are cursor
 * positions of the document.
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

// A word boundary at `index` of a block's text: outside the text, or a character ending words.
bool boundaryAt(const QString& text, qsizetype index) {
    return index < 0 || index >= text.size() || endsWord(text.at(index));
}

} // namespace

bool endsWord(QChar c) {
    // Asked for every character of a page: ASCII through a table made once.
    static const std::array<bool, 128> asciiDelimiters = [] {
        std::array<bool, 128> table{};
        for (QChar d : StringUtils::kWordDelimiters)
            table[d.unicode()] = true;
        return table;
    }();
    const char16_t u = c.unicode();
    // The page marks all lie above 127, so the ASCII table can leave them out.
    return u < 128 ? asciiDelimiters[u] : (StringUtils::IsWordDelimiter(c) || isPageMark(u));
}

QString textForWords(const QTextDocument& page, int start, int end) {
    QTextCursor cursor(const_cast<QTextDocument*>(&page));
    // The count includes the closing paragraph separator, so an empty page gives 0 here, its one
    // valid cursor position.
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

Match findWholeWord(const QTextDocument& page, const QString& word, int from, int end) {
    if (word.isEmpty() || from >= end)
        return {};
    for (QTextBlock block = page.findBlock(std::max(from, 0)); block.isValid();
         block = block.next()) {
        const int blockStart = block.position();
        if (blockStart >= end)
            break;
        const QString text = block.text();
        // Only the first block can begin before `from`: with `from` 25 and blocks at 20 and 40,
        // the search starts at 5, then at 0.
        qsizetype index = std::max(from - blockStart, 0);
        while ((index = text.indexOf(word, index, Qt::CaseSensitive)) >= 0) {
            const int start = blockStart + int(index);
            if (start + word.size() > end)
                break;
            // The neighbours come from the whole block, not from the range, so "cat" in "concat"
            // is refused even when the range begins at its second c.
            if (boundaryAt(text, index - 1) && boundaryAt(text, index + word.size()))
                return {start, int(word.size())};
            ++index;
        }
    }
    return {};
}

} // namespace PageWords
