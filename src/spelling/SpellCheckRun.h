#pragma once

#include "spelling/PageWords.h"
#include "spelling/SpellingLists.h"

#include <functional>

class QTextDocument;

// How the person answered at a stop of the spell check; the numbers are the spelling dialog's
// result codes.
enum class SpellAnswer {
    Close = 2, // after Add, or the dialog's close box: go on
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

// One spell check of a text page, or of a range of it (the selection). The words of the text
// are checked in order; at each word that the spelling lists report, the first whole-word,
// case-sensitive occurrence of it in the range is highlighted and the person decides: replace
// it (or every occurrence), ignore it (or every later word found in the ignore text), add it to
// the custom words (done by the dialog) or stop.
//
// The suggestions of a capitalised word are capitalised too. Replace All goes on after each
// inserted replacement, so a replacement that holds the word
// itself is not replaced again. The range follows the replacements made inside it. Protected
// text is never changed.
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
        Finished,       // went through or was stopped: "Spell Check Complete"
        Failed,         // a look-up failed: error() says why
    };

    SpellCheckRun(const SpellingLists& lists, QTextDocument& page, Hooks hooks);

    // The whole page.
    Outcome checkPage();
    // The characters [start, start + length) of the page.
    Outcome checkRange(int start, int length);

    const QString& error() const { return m_error; }
    int replacements() const { return m_replacements; }

    static QString completeMessage() { return QStringLiteral("Spell Check Complete"); }

private:
    // False when the run is to stop.
    bool act(const SpellStop& stop, const SpellDecision& decision);
    PageWords::Match findInRange(const QString& word, int from) const;
    // Replaces an occurrence; the inserted length, or -1 when the text there is protected.
    int replaceAt(const PageWords::Match& match, const QString& replacement);
    void replaceFirst(const QString& word, const QString& replacement);
    void replaceAll(const QString& word, const QString& replacement);

    const SpellingLists& m_lists;
    QTextDocument& m_page;
    Hooks m_hooks;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
    QString m_ignored;
    QString m_error;
    int m_replacements = 0;
};
