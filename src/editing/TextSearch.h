#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

// Finding and replacing text in a page. Text that is hidden is never found: the writer cannot see
// a selection inside it, and replacing it would change what is not shown. Protected text is found
// but never replaced.
namespace TextSearch {

struct Options {
    bool matchCase = false;
    // Only occurrences with no word character right before or after them (words as the text
    // tools count them).
    bool wholeWord = false;
    // Down searches from `from` to the end; up from `from` towards the start, for occurrences
    // that end at or before `from`.
    bool down = true;
};

// The next occurrence of `text` from `from`, selected in the returned cursor; a null cursor when
// there is none (or `text` is empty).
QTextCursor find(const QTextDocument& document, const QString& text, int from,
                 const Options& options);

// Whether the replace button may replace the selection: with the whole-word option the
// selection must be the search text; without it the selection must be one occurrence of the
// search text as well, so a longer selection is never replaced whole.
bool selectionMatches(const QString& selected, const QString& text, const Options& options);

// Replaces `cursor`'s selection by `replacement` unless that would change protected text; the
// new text never takes the protected attribute of its neighbours. True when replaced; `cursor`
// then ends after the new text.
bool replaceSelection(QTextCursor& cursor, const QString& replacement);

struct ReplaceAllResult {
    int replaced = 0;
    // Where the last replacement ended (valid when replaced > 0).
    int lastStart = 0;
    int lastEnd = 0;
};

// Replaces every occurrence from `from` to the end, going down whatever `options` says, as one
// undo step. Each search starts after the text just inserted, so a replacement that contains the
// search text ends all the same; occurrences in protected text are left as they are.
ReplaceAllResult replaceAll(QTextDocument& document, const QString& text,
                            const QString& replacement, int from, const Options& options);

} // namespace TextSearch
