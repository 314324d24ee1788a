#pragma once

#include "spelling/PageWords.h"
#include "spelling/SpellChecker.h"

#include <QCoreApplication>
#include <QSet>

#include <functional>

class QTextBlock;
class QTextDocument;

// How the person answered at a stop of the spell check; the numbers are the spelling dialog's
// result codes.
enum class SpellAnswer {
    Close = 2, // after Add (the dialog has added the word), or the dialog's close box: go on
    Stop = 3,
    Replace = 6,
    Ignore = 7,
    IgnoreAll = 9,
    ReplaceAll = 10,
};

// A word at which the run stops.
struct SpellStop {
    QString word;
    SpellLookup lookup;     // the dialog's Not Found text and suggestions
    PageWords::Match shown; // the occurrence highlighted in the page (not found: nothing shown)
    int wordIndex = 0;
    int wordCount = 0;
};

struct SpellDecision {
    SpellAnswer answer = SpellAnswer::Stop;
    QString replacement; // the Replace With text
};

// One spell check of a text page, or of a range of it (the selection, widened to the whole
// words it touches). The words of the page are walked in order, as they stand at that moment;
// at each word the checker reports (SpellChecker::reportsWord, the test of the live marks too)
// that occurrence is highlighted and the person decides: replace it (or every whole-word,
// case-sensitive occurrence in the range), ignore it (that one place: the run goes on after it),
// ignore every later word found in the ignore text, add it to the writer's words (done by the
// dialog; the run goes on) or stop.
//
// The suggestions of a capitalised word are capitalised too. Replace All goes on after each
// inserted replacement, so a replacement that holds the word itself is not replaced again. The
// range follows the replacements made inside it. Protected text is never changed.
class SpellCheckRun {
public:
    struct Hooks {
        // Shows a stop to the person and returns the answer. Required.
        std::function<SpellDecision(const SpellStop&)> ask;
        // Highlights an occurrence in the editor (select it).
        std::function<void(int start, int length)> highlight;
        // Progress before each word, 0..99; the window lets its events through.
        std::function<void(int percent)> progress;
        // Asked after each progress: true ends the run there, as a stop would.
        std::function<bool()> stopRequested;
        // A replacement was made or tried: the document is modified.
        std::function<void()> markModified;
    };

    enum class Outcome {
        NothingToCheck, // an empty page or range: no dialog, no message
        Finished,       // went through to the end: "Spell Check Complete"
        Stopped,        // the person (Cancel) or the window stopped it: no message
        Failed,         // a look-up failed: error() says why
    };

    SpellCheckRun(const SpellChecker& checker, QTextDocument& page, Hooks hooks);

    // The whole page.
    Outcome checkPage();
    // The characters [start, start + length) of the page.
    Outcome checkRange(int start, int length);

    const QString& error() const { return m_error; }
    int replacements() const { return m_replacements; }

    static QString completeMessage() {
        return QCoreApplication::translate("SpellCheckRun", "Spell Check Complete");
    }

private:
    // The next word of the range that ends after `from`, or not found; counts the words passed.
    PageWords::Match nextWord(int from);
    // Acts on the answer; false when the run is to stop. `next` is where the walk goes on.
    bool act(const SpellStop& stop, const SpellDecision& decision, int& next);
    PageWords::Match findInRange(const QString& word, int from) const;
    // Replaces an occurrence; the inserted length, or -1 when the text there is protected.
    int replaceAt(const PageWords::Match& match, const QString& replacement);
    // Replaces every occurrence; moves `next` by what changed before it.
    void replaceAll(const QString& word, const QString& replacement, int& next);
    // The words of a block (start and length in the block), kept while the block is unchanged.
    const QList<std::pair<int, int>>& wordsOf(const QTextBlock& block);

    const SpellChecker& m_checker;
    QTextDocument& m_page;
    Hooks m_hooks;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
    QString m_ignored;
    QSet<QString> m_replacedAll; // words replaced everywhere in this run
    QString m_error;
    int m_replacements = 0;
    struct BlockWords {
        int blockNumber = -1;
        int revision = 0;
        int position = 0;
        int length = 0;
        QList<std::pair<int, int>> words;
    };
    BlockWords m_blockWords;
};
