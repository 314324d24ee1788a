/*
 * Walks the words of a page range and lets the person decide at each one the checker objects to.
 * checkRange resets the state of the run, counts the words, then fetches them one at a time with
 * nextWord, by page position, because edits on the way shift the text behind them. An answer from
 * the ask hook goes to act, and its edits go through replaceAt, which moves m_rangeEnd along,
 * while act and replaceAll correct the position where the walk goes on.
 */
#include "SpellCheckRun.h"

#include "formats/TextAttributes.h"
#include "texttools/StringUtils.h"

#include <algorithm>
#include <tuple>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A capitalised word gets capitalised suggestions ("Teh": "The", not "the"), so that a word at the
// start of a sentence keeps its capital when replaced. Other suggestions stay as listed.
void matchCapital(const QString& word, QStringList& suggestions) {
    // Only A to Z counts as a capital here: suggestions for a word starting with "É" stay as
    // listed. "TEH" gets "The", since just the first letter is raised.
    if (word.isEmpty() || word.front() < u'A' || word.front() > u'Z')
        return;
    for (QString& suggestion : suggestions) {
        if (!suggestion.isEmpty())
            suggestion[0] = StringUtils::UpperChar(suggestion.front());
    }
}

} // namespace

// Keeps references to the checker and the page, so both must outlive the run.
SpellCheckRun::SpellCheckRun(const SpellChecker& checker, QTextDocument& page, Hooks hooks)
    : m_checker(checker), m_page(page), m_hooks(std::move(hooks)) {}

// Leaves out the separator that closes the page, so an empty page has length 0 and ends as
// NothingToCheck.
SpellCheckRun::Outcome SpellCheckRun::checkPage() {
    return checkRange(0, m_page.characterCount() - 1);
}

const QList<std::pair<int, int>>& SpellCheckRun::wordsOf(const QTextBlock& block) {
    // The revision is compared as well as the length, because an edit such as "teh" to "the"
    // leaves number, position and length alone. Without the cache, each step of the walk would cut
    // the whole block again. The returned reference points into the cache and holds only until
    // another block is asked for.
    if (m_blockWords.blockNumber != block.blockNumber() ||
        m_blockWords.revision != block.revision() || m_blockWords.position != block.position() ||
        m_blockWords.length != block.length()) {
        m_blockWords = {
            block.blockNumber(), block.revision(), block.position(), block.length(), {}};
        const QString text = block.text();
        PageWords::forEachWord(
            QStringView(text),
            [this](qsizetype start, qsizetype length) {
                m_blockWords.words.append({int(start), int(length)});
            },
            m_checker.wordRules());
    }
    return m_blockWords.words;
}

PageWords::Match SpellCheckRun::nextWord(int from) {
    // The page may have become shorter since the last call, for instance while the ask hook ran.
    m_rangeEnd = std::min(m_rangeEnd, m_page.characterCount() - 1);
    for (QTextBlock block = m_page.findBlock(std::max(from, 0));
         block.isValid() && block.position() < m_rangeEnd; block = block.next()) {
        // Negative in the blocks after the first, so the search below then gives their first word.
        const int local = from - block.position();
        const QList<std::pair<int, int>>& words = wordsOf(block);
        // Finds the first word that starts at or after `local`: with words at 0, 4 and 8, a
        // `local` of 5 gives the one at 8.
        const auto it = std::lower_bound(
            words.begin(), words.end(), local,
            [](const std::pair<int, int>& word, int at) { return word.first < at; });
        if (it == words.end())
            continue;
        const int start = block.position() + it->first;
        // Words come in page order, so once one starts beyond the range no later one can be inside
        // it.
        if (start >= m_rangeEnd)
            return {};
        return {start, it->second};
    }
    return {};
}

namespace {

// The range widened to the whole words it cuts: a selection that starts or ends inside a word
// checks that word.
std::pair<int, int> wholeWords(const QTextDocument& page, int start, int end,
                               const PageWords::WordRules& rules) {
    // False outside the block's text, which also stops the two loops below at the block's edges.
    const auto inWord = [&rules](const QString& text, int at) {
        return at >= 0 && at < text.size() && !PageWords::endsWordAt(text, at, rules);
    };
    const QTextBlock first = page.findBlock(start);
    if (first.isValid()) {
        const QString text = first.text();
        int local = start - first.position();
        // Moves back only while the characters on both sides of the position belong to a word. In
        // "hello", a start of 2 goes to 0; a start already on the first letter stays.
        while (inWord(text, local) && inWord(text, local - 1))
            --local;
        start = first.position() + local;
    }
    const QTextBlock last = page.findBlock(end);
    if (last.isValid() && end > start) {
        const QString text = last.text();
        int local = end - last.position();
        // The same towards the end: in "hello", an end of 2 moves to 5, while an end just behind
        // the word stays.
        while (inWord(text, local - 1) && inWord(text, local))
            ++local;
        end = last.position() + local;
    }
    return {start, end};
}

} // namespace

SpellCheckRun::Outcome SpellCheckRun::checkRange(int start, int length) {
    const int pageEnd = m_page.characterCount() - 1;
    m_rangeStart = std::clamp(start, 0, pageEnd);
    // A negative length counts as 0. The end is computed from the unclamped start, so start -5
    // with length 10 covers 0 to 5.
    m_rangeEnd = std::clamp(start + std::max(length, 0), m_rangeStart, pageEnd);
    m_ignored = QStringLiteral(" ");
    m_replacedAll.clear();
    m_error.clear();
    m_replacements = 0;
    m_blockWords = {};
    if (m_rangeEnd <= m_rangeStart)
        return Outcome::NothingToCheck;
    // Done after the empty test, so a bare cursor position inside a word is not widened into a
    // check of that word.
    std::tie(m_rangeStart, m_rangeEnd) =
        wholeWords(m_page, m_rangeStart, m_rangeEnd, m_checker.wordRules());

    // A first pass over the range, only to have a total for the progress and the stop's word
    // count.
    int count = 0;
    for (PageWords::Match word = nextWord(m_rangeStart); word.found(); word = nextWord(word.end()))
        ++count;
    int index = 0;
    int next = m_rangeStart;
    for (PageWords::Match word = nextWord(next); word.found(); word = nextWord(next), ++index) {
        // Set before the tests, so that every `continue` goes on behind this word; act corrects it
        // when an edit moves the text.
        next = word.end();
        // Word 3 of 8 gives 37. The total is not counted again after replacements, so the index
        // can pass it, and min keeps the result at 99. The product is taken in 64 bits because
        // index * 100 could overflow an int.
        if (m_hooks.progress)
            m_hooks.progress(count > 0 ? std::min(99, int(qint64(index) * 100 / count)) : 0);
        if (m_hooks.stopRequested && m_hooks.stopRequested())
            return Outcome::Stopped;
        QTextCursor cursor(&m_page);
        cursor.setPosition(word.start);
        cursor.setPosition(word.end(), QTextCursor::KeepAnchor);
        const QString text = cursor.selectedText();
        // The ignore text is searched as a plain substring: once "cats" is ignored, "cat" passes
        // too.
        if (m_ignored.contains(text) || m_replacedAll.contains(text))
            continue;
        SpellStop stop{text, m_checker.CheckWord(text), word, index, count};
        if (!stop.lookup.error.isEmpty()) {
            m_error = stop.lookup.error;
            return Outcome::Failed;
        }
        if (!stop.lookup.answer)
            continue;
        matchCapital(text, stop.lookup.suggestions);
        if (m_hooks.highlight)
            m_hooks.highlight(word.start, word.length);
        if (!act(stop, m_hooks.ask(stop), next))
            return Outcome::Stopped;
    }
    return Outcome::Finished;
}

bool SpellCheckRun::act(const SpellStop& stop, const SpellDecision& decision, int& next) {
    switch (decision.answer) {
    case SpellAnswer::Stop:
        return false;
    case SpellAnswer::Replace: {
        // The occurrence shown, unless the page changed there meanwhile: then the first one.
        PageWords::Match match = stop.shown;
        // Searching from the shown place and landing elsewhere means that the word no longer
        // stands there.
        if (findInRange(stop.word, match.start).start != match.start)
            match = findInRange(stop.word, m_rangeStart);
        if (!match.found())
            break;
        if (m_hooks.highlight)
            m_hooks.highlight(match.start, match.length);
        const int inserted = replaceAt(match, decision.replacement);
        if (inserted >= 0) {
            // An edit before `next` shifts it by the change in length. With `next` at 13, "teh" at
            // 10 replaced by 7 characters gives 17; replaced by 1 character at 2, it gives 11. The
            // max keeps `next` from falling inside the inserted text.
            if (match.start < next)
                next = std::max(match.start + inserted, next + inserted - match.length);
            if (m_hooks.markModified)
                m_hooks.markModified();
        }
        break;
    }
    case SpellAnswer::ReplaceAll:
        replaceAll(stop.word, decision.replacement, next);
        // What is left of the word lies in its replacements (or in protected text): it is not
        // asked about again.
        m_replacedAll.insert(stop.word);
        break;
    case SpellAnswer::IgnoreAll:
        // The space keeps neighbouring entries from running together into a word nobody ignored.
        m_ignored += u' ' + stop.word;
        break;
    case SpellAnswer::Ignore:
    case SpellAnswer::Close:
        break;
    }
    return true;
}

PageWords::Match SpellCheckRun::findInRange(const QString& word, int from) const {
    return PageWords::findWholeWord(m_page, word, from, m_rangeEnd, m_checker.wordRules());
}

// An empty replacement deletes the word and returns 0, which is a success; callers therefore test
// for >= 0. m_rangeEnd has already moved on return, `next` has not.
int SpellCheckRun::replaceAt(const PageWords::Match& match, const QString& replacement) {
    if (TextAttributes::editTouchesProtected(m_page, match.start, match.length))
        return -1;
    QTextCursor cursor(&m_page);
    cursor.setPosition(match.start);
    cursor.setPosition(match.end(), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    const int inserted = cursor.position() - match.start;
    m_rangeEnd += inserted - match.length;
    ++m_replacements;
    return inserted;
}

void SpellCheckRun::replaceAll(const QString& word, const QString& replacement, int& next) {
    int from = m_rangeStart;
    for (PageWords::Match match = findInRange(word, from); match.found();
         match = findInRange(word, from)) {
        const int inserted = replaceAt(match, replacement);
        // Occurrences at or behind `next` leave it alone, as their edits do not move the text
        // before them.
        if (inserted >= 0 && match.start < next)
            next = std::max(match.start + inserted, next + inserted - match.length);
        // Go on after the inserted text (or the protected occurrence), never into it.
        from = match.start + (inserted >= 0 ? inserted : match.length);
    }
    // Called once for the whole pass, even when no occurrence could be replaced.
    if (m_hooks.markModified)
        m_hooks.markModified();
}
