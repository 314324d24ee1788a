/*
 * Finds and replaces text by searching one plain string in which each index is a document
 * position, so a hit becomes a cursor selection without any mapping. Searching and replacing all
 * share one routine that applies the whole-word option and passes over hidden text. While
 * replacing, the document and the string are changed in step; if they drifted apart, later hits
 * would select the wrong text. Protected text is left unreplaced.
 */
#include "TextSearch.h"

#include "formats/TextAttributes.h"
#include "texttools/StringUtils.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The text of the page with every character at its document position; what lies between
// blocks (frame and table marks) reads as a line break.
QString positionedText(const QTextDocument& document) {
    // The count includes paragraph marks, so paragraphs "ab" and "cd" give "ab", a break, "cd" and
    // a final break, six characters in all. Each block then overwrites exactly its own length,
    // which shifts nothing.
    QString text(std::max(document.characterCount(), 0), u'\n');
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString blockText = block.text();
        const int at = block.position();
        if (at >= 0 && at + blockText.size() <= text.size())
            text.replace(at, blockText.size(), blockText);
    }
    return text;
}

// The final paragraph mark is no text of the page.
QString searchedText(const QTextDocument& document) {
    QString text = positionedText(document);
    text.chop(1);
    return text;
}

// An embedded object such as a picture stands in the text as one replacement character and ends a
// word like a space does.
bool isWordCharacter(QChar c) {
    return !StringUtils::IsWordDelimiter(c) && !c.isSpace() &&
           c != QChar::ObjectReplacementCharacter;
}

// Looks only at the characters on either side of the hit; the ends of the page count as borders.
// "cat" passes in "a cat." but not in "cats".
bool isWholeWord(const QString& text, qsizetype start, qsizetype length) {
    const qsizetype end = start + length;
    return (start == 0 || !isWordCharacter(text.at(start - 1))) &&
           (end >= text.size() || !isWordCharacter(text.at(end)));
}

// One hidden character within the range is enough to reject it. Fragments that merely touch either
// end do not count.
bool touchesHidden(const QTextDocument& document, int start, int length) {
    const int end = start + length;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentEnd = fragment.position() + fragment.length();
            if (fragment.position() < end && fragmentEnd > start &&
                TextAttributes::isHidden(fragment.charFormat()))
                return true;
        }
    }
    return false;
}

// The occurrence of `needle` in `text` nearest to `from` in the search direction, that passes
// the whole-word and hidden-text rules; -1 when there is none.
qsizetype findIn(const QTextDocument& document, const QString& text, const QString& needle,
                 int from, const TextSearch::Options& options) {
    // The needle must not be empty, which find and replaceAll check first.
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto acceptable = [&](qsizetype at) {
        return (!options.wholeWord || isWholeWord(text, at, needle.size())) &&
               !touchesHidden(document, static_cast<int>(at), static_cast<int>(needle.size()));
    };
    if (options.down) {
        for (qsizetype at = text.indexOf(needle, std::max(from, 0), cs); at >= 0;
             at = text.indexOf(needle, at + 1, cs))
            if (acceptable(at))
                return at;
        return -1;
    }
    // The last start at which a hit still ends at or before `from`: with `from` 10 and a needle of
    // 3 that is 7. The loop must stop below 0, because lastIndexOf takes a negative start as
    // counted from the end.
    qsizetype start = std::min<qsizetype>(from, text.size()) - needle.size();
    while (start >= 0) {
        const qsizetype at = text.lastIndexOf(needle, start, cs);
        if (at < 0)
            return -1;
        if (acceptable(at))
            return at;
        start = at - 1;
    }
    return -1;
}

QTextCursor selectionAt(const QTextDocument& document, qsizetype at, qsizetype length) {
    // QTextCursor accepts only a non-const document; nothing is changed here.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + length), QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

namespace TextSearch {

QTextCursor find(const QTextDocument& document, const QString& text, int from,
                 const Options& options) {
    if (text.isEmpty())
        return {};
    const qsizetype at = findIn(document, searchedText(document), text, from, options);
    return at < 0 ? QTextCursor() : selectionAt(document, at, text.size());
}

// Compares the whole strings and uses only the letter-case option; word borders and direction play
// no part.
bool selectionMatches(const QString& selected, const QString& text, const Options& options) {
    if (text.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return selected.compare(text, cs) == 0;
}

bool replaceSelection(QTextCursor& cursor, const QString& replacement) {
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    if (TextAttributes::editTouchesProtected(*cursor.document(), start, length))
        return false;
    // The format at the cursor can be protected even though the edit is allowed. Protection is
    // taken off the copy, so the inserted text does not become protected as well.
    QTextCharFormat format = cursor.charFormat();
    if (TextAttributes::isProtected(format)) {
        TextAttributes::setProtected(format, false);
        cursor.insertText(replacement, format);
    } else {
        cursor.insertText(replacement);
    }
    return true;
}

ReplaceAllResult replaceAll(QTextDocument& document, const QString& text,
                            const QString& replacement, int from, const Options& options) {
    ReplaceAllResult result;
    if (text.isEmpty())
        return result;
    Options down = options;
    // Always runs downwards from `from` to the end of the page, whatever direction the options
    // give, and does not wrap round.
    down.down = true;
    // Kept in step with the page as it changes, so the page is read once.
    QString page = searchedText(document);
    QTextCursor edit(&document);
    edit.beginEditBlock();
    qsizetype at = findIn(document, page, text, from, down);
    while (at >= 0) {
        edit.setPosition(static_cast<int>(at));
        edit.setPosition(static_cast<int>(at + text.size()), QTextCursor::KeepAnchor);
        // A hit that cannot be replaced is stepped over; otherwise the same one would be found
        // forever.
        qsizetype next = at + text.size();
        if (replaceSelection(edit, replacement)) {
            page.replace(at, text.size(), replacement);
            // Continues behind the inserted text, so replacing "a" with "aa" does not match its
            // own result. Later changes all lie further down, so the recorded start and end of the
            // last replacement stay right.
            next = at + replacement.size();
            ++result.replaced;
            result.lastStart = static_cast<int>(at);
            result.lastEnd = static_cast<int>(next);
        }
        at = findIn(document, page, text, static_cast<int>(next), down);
    }
    edit.endEditBlock();
    return result;
}

} // namespace TextSearch
