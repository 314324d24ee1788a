#pragma once

#include "spelling/SpellChecker.h"

#include <atomic>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The spell checker's four word lists, read from the program directory at start-up:
// "english.dict" (the dictionary), "english.hash" (Soundex codes), "english.table" (the
// suggestions of each code, paired with the hash file by line number) and "english.cust" (the
// user's own words, kept in the per-user data folder). Every comparison of a list entry with a
// word ignores letter case. Suggestions come closest first (SuggestionRank).
class SpellingLists : public SpellChecker {
public:
    // Reads the lists from `directory` (by default the program directory, with the custom words
    // of the per-user data folder). A missing file leaves its list empty; a file that cannot be
    // read ends the loading silently, keeping what was read so far. `customFile` empty: the
    // custom words lie beside the dictionary. When `customFile` does not exist yet, the words
    // beside the dictionary are read instead (a copy made before they moved), and the first
    // added word writes them all to `customFile`.
    void LoadSpellingLists();
    void LoadSpellingLists(const QString& directory, const QString& customFile = {});
    // The same, giving up between steps once `stop` is set (the lists are then incomplete and
    // meant to be dropped): a program that quits at once need not wait for a whole dictionary.
    void LoadSpellingLists(const QString& directory, const QString& customFile,
                           const std::atomic<bool>& stop);
    // The custom words file of the notebook: "english.cust" in the per-user data folder.
    static QString userCustomFileName();
    // BuildDictCodes: the dictionary codes from the dictionary words, index for index.
    void BuildDictCodes();
    // The same, giving up early (with the codes incomplete) once `stop` is set.
    void BuildDictCodes(const std::atomic<bool>& stop);
    // Indexes the dictionary by its case-folded words, so that the many look-ups of the live
    // spelling marks hash instead of searching. isInDictionary answers the same either way.
    void BuildWordIndex();

    // The editor's hover test: true when the trimmed word is not in the dictionary. The custom
    // words do not count here.
    bool IsUnknownWord(const QString& word) const;
    // The test of the spell-check run: it stops at every word that reportsWord() reports, with
    // the suggestions of the word's code in the suggestion table, or, when the table has no line
    // for that code, those of the dictionary's own codes.
    SpellLookup CheckWord(const QString& word) const override;
    // The suggestions from the dictionary's own codes (Enter in the Not Found box).
    SpellLookup LookupSuggestions(const QString& word) const override;
    // Appends the trimmed, lower-cased word to the custom words and rewrites the custom file.
    // False with `error` set when the file cannot be written; the word stays in the list.
    bool AddCustomWord(const QString& word, QString* error = nullptr) override;

    bool isInDictionary(QStringView word) const;
    bool isCustomWord(QStringView word) const;
    // A word the spell check passes: in the dictionary or among the custom words.
    bool isKnownWord(QStringView word) const override {
        return isInDictionary(word) || isCustomWord(word);
    }

    const QStringList& dictWords() const { return m_dictWords; }
    const QStringList& dictCodes() const { return m_dictCodes; }
    const QStringList& hashCodes() const { return m_hashCodes; }
    const QStringList& tableLines() const { return m_tableLines; }
    const QStringList& customWords() const { return m_customWords; }
    const QString& dictFileName() const { return m_dictFileName; }
    const QString& customFileName() const { return m_customFileName; }

private:
    void clear();
    // The dictionary entries whose code is `code` (ignoring case), in dictionary order.
    QList<qsizetype> dictionaryIndexesOf(const QString& code) const;
    // The first hash line holding `code` (ignoring case), or -1.
    qsizetype hashLineOf(const QString& code) const;

    QStringList m_dictWords; // sorted ignoring case, no two entries equal ignoring case
    QStringList m_dictCodes;
    QStringList m_hashCodes;
    QStringList m_tableLines;
    QStringList m_customWords;
    QString m_dictFileName;
    QString m_customFileName;
    // Case-insensitive key of a code -> first hash line holding it; built at load.
    QHash<QString, qsizetype> m_hashLineOfCode;
    // The custom words case-folded, for look-ups that do not walk the list.
    QSet<QString> m_customKeys;
    // The dictionary case-folded, once BuildWordIndex has run.
    QSet<QString> m_dictKeys;
};
