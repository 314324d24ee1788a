#pragma once

#include "spelling/PageWords.h"

#include <QString>
#include <QStringList>

// What the spelling dialog shows after a look-up, and the yes/no answer of the look-up.
struct SpellLookup {
    // CheckWord: the run stops at the word. LookupSuggestions: suggestions were found.
    bool answer = false;
    // True when the dialog's boxes are to be refilled with the three fields below; false when
    // the look-up leaves the dialog as it was.
    bool showsWord = false;
    QString notFound;        // the Not Found box: the word as it was passed
    QString replacement;     // the Replace With box
    QStringList suggestions; // the Suggestions list, closest first
    // Set when the look-up failed (a table file shorter than its hash file): the run ends and
    // the message is shown to the user.
    QString error;
};

// A spell checker for one language: the built-in English lists (SpellingLists) or a Hunspell
// dictionary (HunspellChecker). The spell-check run, the live marks, the status bar's hint and
// the command-line check ask it the same questions, so they agree on what is unknown.
class SpellChecker {
public:
    virtual ~SpellChecker() = default;

    // How this checker wants words cut out of the text.
    virtual PageWords::WordRules wordRules() const { return {}; }
    // A word the check passes: in the dictionary or among the writer's own words.
    virtual bool isKnownWord(QStringView word) const = 0;
    // The look-up at a stop of the spell check: whether the run stops at `word`, and its
    // suggestions, closest first.
    virtual SpellLookup CheckWord(const QString& word) const = 0;
    // The suggestions for a word typed into the Not Found box.
    virtual SpellLookup LookupSuggestions(const QString& word) const = 0;
    // Adds the word to the writer's own words of this language and saves them; false with
    // `error` set when they cannot be saved (the word is then known until the program ends).
    virtual bool AddCustomWord(const QString& word, QString* error = nullptr) = 0;

    // Whether `word` is reported: it holds a letter (numbers and dashes never are) and is not
    // known.
    bool reportsWord(QStringView word) const;
};
