#pragma once

#include <QString>
#include <QStringView>

class QTextDocument;

// Words of a text page as the spell checker sees them: the runs of characters between word
// delimiters, without the quotes and punctuation around them. Besides the word delimiters of
// the text tools, typographic punctuation ends a word (curly quotes and apostrophes, guillemets,
// the ellipsis, dashes, the no-break and other wide spaces), as do the page's own marks:
// paragraph and line separators, table frame marks and embedded objects (pictures). The spell
// check, the live marks and the status bar's hint all take their words from here, so that they
// agree on what a word is.
namespace PageWords {

// How a checker wants apostrophes: the built-in English lists split "don't" into "don" and "t"
// (a typographic apostrophe the same way as a straight one); a Hunspell dictionary knows words
// such as "l'homme" or "aujourd'hui", so there an apostrophe between two letters joins them.
struct WordRules {
    bool apostropheJoins = false;
};

bool endsWord(QChar c);
// Whether the character at `index` ends a word under `rules` (an apostrophe between letters
// joins when the rules say so).
bool endsWordAt(QStringView text, qsizetype index, const WordRules& rules);
// A character kept at either end of a word: letters, digits and combining marks. Anything else
// there (quotes, a closing bracket, an asterisk, a hyphen) is punctuation around the word.
bool keptAtEnds(QChar c);

// Calls `visit(start, length)` for each word of `text`, in order (empty words skipped).
template <typename Visit>
void forEachWord(QStringView text, Visit&& visit, const WordRules& rules = {}) {
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        while (pos < size && endsWordAt(text, pos, rules))
            ++pos;
        qsizetype start = pos;
        while (pos < size && !endsWordAt(text, pos, rules))
            ++pos;
        qsizetype end = pos;
        while (start < end && !keptAtEnds(text[start]))
            ++start;
        while (end > start && !keptAtEnds(text[end - 1]))
            --end;
        if (end > start)
            visit(start, end - start);
    }
}

// The word of `text` that holds `index` (or ends just before it), as start and length; length 0
// when there is none.
std::pair<qsizetype, qsizetype> wordAround(QStringView text, qsizetype index,
                                           const WordRules& rules = {});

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
// as a whole word of the page (a word of forEachWord). Not found for an empty word.
Match findWholeWord(const QTextDocument& page, const QString& word, int from, int end,
                    const WordRules& rules = {});

} // namespace PageWords
