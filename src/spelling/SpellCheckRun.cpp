/*
 * Walks the words of a page range, asks the spelling lists about each and carries out the person's
 * answer on the document. checkRange sets up the range, ignore text, error and count afresh, then
 * loops; act passes the answer on to the replace methods. These find their occurrence by searching
 * the page between m_rangeStart and m_rangeEnd, and replaceAt moves the end with each edit so that
 * later searches still cover the same text.
 */
#include "SpellCheckRun.h"

#include "editing/TextAttributes.h"
#include "texttools/StringUtils.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// A capitalised word gets capitalised suggestions ("Teh": "The", not "the"), so that a word at the
// start of a sentence keeps its capital when replaced. Other suggestions stay as listed.
void matchCapital(const QString& word, QStringList& suggestions) {
    if (word.isEmpty() || word.front() < u'A' || word.front() > u'Z')
        return;
    for (QString& suggestion : suggestions) {
        if (!suggestion.isEmpty())
            suggestion[0] = StringUtils::UpperChar(suggestion.front());
    }
}

} // namespace

SpellCheckRun::SpellCheckRun(const SpellingLists& lists, QTextDocument& page, Hooks hooks)
    : m_lists(lists), m_page(page), m_hooks(std::move(hooks)) {}

SpellCheckRun::Outcome SpellCheckRun::checkPage() {
    return checkRange(0, m_page.characterCount() - 1);
}

SpellCheckRun::Outcome SpellCheckRun::checkRange(int start, int length) {
    const int pageEnd = m_page.characterCount() - 1;
    m_rangeStart = std::clamp(start, 0, pageEnd);
    // The end is clamped after the start, so the range is never reversed: on a page whose last
    // position is 10, start 8 with length 5 gives [8, 10), and a negative length gives an empty
    // range.
    m_rangeEnd = std::clamp(start + std::max(length, 0), m_rangeStart, pageEnd);
    m_ignored = QStringLiteral(" ");
    m_error.clear();
    m_replacements = 0;

    // The words are taken once, before any edit. Replacements therefore change neither the word
    // count nor the progress, and inserted text is not checked in this run.
    const QString text = PageWords::textForWords(m_page, m_rangeStart, m_rangeEnd);
    if (text.isEmpty())
        return Outcome::NothingToCheck;
    QStringList words;
    StringUtils::SplitWords(text, words);
    const int count = int(words.size());
    for (int i = 0; i < count; ++i) {
        if (m_hooks.progress)
            m_hooks.progress(int(qint64(i) * 100 / count));
        if (m_hooks.stopRequested && m_hooks.stopRequested())
            return Outcome::Finished;
        const QString& word = words.at(i);
        // A case-sensitive search in the ignore text: after "teh" is ignored, "Teh" is still
        // looked up.
        if (m_ignored.contains(word))
            continue;
        SpellStop stop{word, m_lists.CheckWord(word), {}, i, count};
        // Tested before the answer, because a failed look-up also has `answer` false and would
        // otherwise be passed over silently.
        if (!stop.lookup.error.isEmpty()) {
            m_error = stop.lookup.error;
            return Outcome::Failed;
        }
        if (!stop.lookup.answer)
            continue;
        matchCapital(word, stop.lookup.suggestions);
        // The page may have changed since the words were taken, so an earlier Replace All can
        // leave no occurrence to show.
        stop.shown = findInRange(word, m_rangeStart);
        if (stop.shown.found() && m_hooks.highlight)
            m_hooks.highlight(stop.shown.start, stop.shown.length);
        if (!act(stop, m_hooks.ask(stop)))
            break;
    }
    return Outcome::Finished;
}

bool SpellCheckRun::act(const SpellStop& stop, const SpellDecision& decision) {
    switch (decision.answer) {
    case SpellAnswer::Stop:
        return false;
    case SpellAnswer::Replace:
        replaceFirst(stop.word, decision.replacement);
        break;
    case SpellAnswer::ReplaceAll:
        replaceAll(stop.word, decision.replacement);
        break;
    case SpellAnswer::IgnoreAll:
        m_ignored += u' ' + stop.word;
        break;
    case SpellAnswer::Ignore:
    case SpellAnswer::Close:
        break;
    }
    return true;
}

PageWords::Match SpellCheckRun::findInRange(const QString& word, int from) const {
    return PageWords::findWholeWord(m_page, word, from, m_rangeEnd);
}

int SpellCheckRun::replaceAt(const PageWords::Match& match, const QString& replacement) {
    // The result is -1 rather than 0, since 0 is the valid length of an empty replacement.
    if (TextAttributes::editTouchesProtected(m_page, match.start, match.length))
        return -1;
    QTextCursor cursor(&m_page);
    cursor.setPosition(match.start);
    cursor.setPosition(match.end(), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    const int inserted = cursor.position() - match.start;
    // Replacing "alot" (4) by "a lot" (5) moves a range end of 20 to 21; without this the last
    // characters would drop out of the search.
    m_rangeEnd += inserted - match.length;
    ++m_replacements;
    return inserted;
}

void SpellCheckRun::replaceFirst(const QString& word, const QString& replacement) {
    const PageWords::Match match = findInRange(word, m_rangeStart);
    if (!match.found())
        return;
    if (m_hooks.highlight)
        m_hooks.highlight(match.start, match.length);
    if (replaceAt(match, replacement) >= 0 && m_hooks.markModified)
        m_hooks.markModified();
}

void SpellCheckRun::replaceAll(const QString& word, const QString& replacement) {
    int from = m_rangeStart;
    for (PageWords::Match match = findInRange(word, from); match.found();
         match = findInRange(word, from)) {
        // With "cat" at 4 replaced by "cat flap", the next search starts at 12. Searching from 4
        // again would find the new "cat" and never end, as would staying on a protected
        // occurrence.
        const int inserted = replaceAt(match, replacement);
        // Go on after the inserted text (or the protected occurrence), never into it.
        from = match.start + (inserted >= 0 ? inserted : match.length);
    }
    if (m_hooks.markModified)
        m_hooks.markModified();
}
