#pragma once

#include <QString>
#include <QStringView>

class QTextDocument;

// Words of a text page as the spell checker sees them: the runs of characters between word
// delimiters, trimmed. Besides the word delimiters, the page's own marks end a word: paragraph
// and line separators, table frame marks and embedded objects (pictures).
namespace PageWords {

bool endsWord(QChar c);

// Calls `visit(start, length)` for each word of `text`, in order (trimmed; empty words skipped).
template <typename Visit> void forEachWord(QStringView text, Visit&& visit) {
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        while (pos < size && endsWord(text[pos]))
            ++pos;
        qsizetype start = pos;
        while (pos < size && !endsWord(text[pos]))
            ++pos;
        qsizetype end = pos;
        while (start < end && text[start].unicode() <= 32)
            ++start;
        while (end > start && text[end - 1].unicode() <= 32)
            --end;
        if (end > start)
            visit(start, end - start);
    }
}

// The characters of [start, end) of the page, with its marks turned into line breaks, ready to
// be split into words.
QString textForWords(const QTextDocument& page, int start, int end);
// The whole page the same way.
QString textForWords(const QTextDocument& page);

// An occurrence of a word in the page.
struct Match {
    int start = -1;
    int length = 0;
    bool found() const { return start >= 0; }
    int end() const { return start + length; }
};

// The first occurrence of `word` that lies inside [from, end) of the page, case-sensitive and
// as a whole word: the characters around it in the page end words. Not found for an empty word.
Match findWholeWord(const QTextDocument& page, const QString& word, int from, int end);

} // namespace PageWords
