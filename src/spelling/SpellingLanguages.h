#pragma once

#include <QString>
#include <QStringList>

// The languages a page can be checked in: English with the built-in lists, and every language
// whose Hunspell dictionary is installed (Debian's hunspell-* packages put them in
// /usr/share/hunspell). A document keeps its language in "File.ini", in a section of its own:
//
//     [Language]
//     Spelling=de_DE
//
// A document without it is checked with the built-in English lists when they ship, else in the
// language of the user's locale.
namespace SpellingLanguages {

// The code of the built-in English lists.
inline const QString kBuiltIn = QStringLiteral("en");
inline const QString kSection = QStringLiteral("Language");
inline const QString kKey = QStringLiteral("Spelling");

// An installed Hunspell dictionary: its code ("de_DE") and its two files.
struct Dictionary {
    QString code;
    QString affFile;
    QString dicFile;
    bool found() const { return !code.isEmpty(); }
};

// The folders searched for dictionaries: the per-user folder "dictionaries", then the system's.
QStringList dictionaryFolders();
// Every dictionary of `folders` (a code met twice: the first folder wins), sorted by code.
QList<Dictionary> installedDictionaries(const QStringList& folders = dictionaryFolders());
Dictionary findDictionary(const QString& code, const QStringList& folders = dictionaryFolders());
// The choices of a language box: the built-in English lists when they ship, then the codes of
// the installed dictionaries.
QStringList availableLanguages(bool builtInShips, const QStringList& folders = dictionaryFolders());
// "Deutsch (Deutschland)", "English (built-in lists)".
QString displayName(const QString& code);

// The Debian package that holds the dictionary of `code`: hunspell-de-de, hunspell-fr ...
QString debianPackageFor(const QString& code);
// "No spelling dictionary for de_AT is installed: install the Debian package hunspell-de-at."
QString missingDictionaryMessage(const QString& code);

// The language stored in the document's "File.ini" in `workDir`; empty when none is.
QString documentLanguage(const QString& workDir);
// Stores it (empty: removes the choice); the other sections of the file stay as they are.
bool setDocumentLanguage(const QString& workDir, const QString& code, QString* error = nullptr);
// The language of a document without one: the one chosen in Preferences while its lists are
// there, else the built-in English lists when they ship, else the locale's language.
QString defaultLanguage(bool builtInShips, const QStringList& folders = dictionaryFolders());
// The language chosen in Preferences for documents without their own (settings "Brindle",
// group "GeneralSettings", key "DocumentLanguage"); empty when none is chosen.
QString preferredLanguage();
void setPreferredLanguage(const QString& code);

// The writer's own words of a language: "english.cust" for the built-in lists, "<code>.cust"
// beside it for the others.
QString customFileName(const QString& code);

} // namespace SpellingLanguages
