#pragma once

#include "spelling/SpellChecker.h"
#include "spelling/SpellingLanguages.h"

#include <QSet>
#include <QStringConverter>

#include <memory>

class Hunspell;

// A language other than the built-in English, checked with an installed Hunspell dictionary
// (libhunspell). An apostrophe between two letters belongs to the word ("aujourd'hui",
// "l’homme"), whether straight or typographic; suggestions come from Hunspell, closest first
// (SuggestionRank). The writer's own words of the language are kept in their own file
// (SpellingLanguages::customFileName), one a line, and count as known.
class HunspellChecker : public SpellChecker {
public:
    // Opens the dictionary of `code`; null with `error` set (naming the Debian package to install)
    // when it is not installed or cannot be read. `customFile` empty: no words of the writer's.
    static std::unique_ptr<HunspellChecker>
    open(const QString& code, const QString& customFile, QString* error = nullptr,
         const QStringList& folders = SpellingLanguages::dictionaryFolders());
    ~HunspellChecker() override;

    const QString& code() const { return m_code; }
    const QString& customFileName() const { return m_customFile; }

    PageWords::WordRules wordRules() const override { return {true}; }
    bool isKnownWord(QStringView word) const override;
    SpellLookup CheckWord(const QString& word) const override;
    SpellLookup LookupSuggestions(const QString& word) const override;
    bool AddCustomWord(const QString& word, QString* error = nullptr) override;

    // Hunspell's suggestions for `word`, closest first.
    QStringList suggestionsFor(const QString& word) const;
    // The dictionary forms of `word` ("rode" gives "ride"), for the thesaurus.
    QStringList stems(const QString& word) const;

private:
    HunspellChecker() = default;
    std::string toDictionary(QStringView word) const;
    QString fromDictionary(const std::string& text) const;
    bool spells(QStringView word) const;

    QString m_code;
    QString m_customFile;
    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
    QStringList m_customWords;
    QSet<QString> m_customKeys;  // case-folded
    bool m_customUnread = false; // the list exists but could not be read
};
