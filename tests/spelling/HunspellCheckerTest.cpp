/*
 * Runs the Hunspell-backed checker, the choice of language and the service built on both against
 * real files in fresh folders. A tiny xx_XX dictionary is written on demand and its folder passed
 * in, so results do not hang on what the machine has installed; the German test needs an installed
 * dictionary and skips itself without one. A document's language is stored in its work folder,
 * while the preferred language is shared by every caller in the process. The service takes up a
 * changed document language when useDocumentLanguage is called again.
 */
#include "spelling/HunspellChecker.h"
#include "spelling/SpellingLanguages.h"
#include "spelling/SpellingService.h"
#include "spelling/UnknownWords.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A small Hunspell dictionary of our own: French words with apostrophes, and one suffix rule.
QString smallDictionaryFolder() {
    const QString dir = TestEnvironment::freshDir(QStringLiteral("hunspell")) + u'/';
    // Rule S strips nothing (0) and appends "s" to any stem (.), so homme/S also accepts "hommes".
    // The apostrophe in WORDCHARS counts as part of a word.
    TestFiles::writeBytes(dir + u"xx_XX.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz'\n"
                                              "WORDCHARS '\n\nSFX S Y 1\nSFX S 0 s .\n");
    // The first line is the number of entries and must change with them. Entries without /S, such
    // as l'homme, take no plural, and their apostrophes are the straight kind.
    TestFiles::writeBytes(dir + u"xx_XX.dic", "6\nhomme/S\nl'homme\naujourd'hui\nmaison/S\n"
                                              "jardin/S\nGarten\n");
    return dir;
}

// No folder list is given here, nor when the German test opens its checker, so both look in the
// default places.
bool germanInstalled() {
    return SpellingLanguages::findDictionary(QStringLiteral("de_DE")).found();
}

} // namespace

TEST(HunspellChecker, ChecksWithTheDictionaryAndKeepsApostrophesInsideWords) {
    const QString folder = smallDictionaryFolder();
    QString error;
    // The empty second argument means no list of added words; the folder list at the end replaces
    // the default places to look.
    const auto checker = HunspellChecker::open(QStringLiteral("xx_XX"), {}, &error, {folder});
    ASSERT_TRUE(checker) << error.toStdString();
    // These cover a plain entry, plurals made by rule S, the straight and the curly apostrophe
    // against entries written with the straight one, and a capital on a lower-case entry.
    for (const char* known :
         {"homme", "hommes", "maisons", "l'homme", "l\u2019homme", "aujourd\u2019hui", "Maison"})
        EXPECT_TRUE(checker->isKnownWord(QString::fromUtf8(known))) << known;
    EXPECT_FALSE(checker->isKnownWord(QStringLiteral("maisonn")));
    // L’homme passes in spite of its capital and curly apostrophe, so two words are left to
    // report. The narrow no-break spaces and the ellipsis must end words without joining them.
    const QString text = QString::fromUtf8("\u00ab\u202fL\u2019homme d\u2019aujourd\u2019hui "
                                           "\u2026 jardinn\u202f\u00bb");
    QStringList reported;
    // A match holds a position and a length in the text, not the word itself, so the word is cut
    // out of the same string that was searched.
    for (const PageWords::Match& m : UnknownWords::findUnknownWords(*checker, text))
        reported.append(text.mid(m.start, m.length));
    // "d’aujourd’hui" is one word here, unknown as a whole; the guillemets are not part of it.
    EXPECT_EQ(reported, QStringList({QString::fromUtf8("d\u2019aujourd\u2019hui"), "jardinn"}));
    const SpellLookup lookup = checker->CheckWord(QStringLiteral("jardinn"));
    ASSERT_TRUE(lookup.answer);
    // Must stop the test here, because first() may not be called on an empty list.
    ASSERT_FALSE(lookup.suggestions.isEmpty());
    EXPECT_EQ(lookup.suggestions.first(), QStringLiteral("jardin"));
}

TEST(HunspellChecker, WordsAddedGoToTheLanguagesOwnListAndAreKnownNextTime) {
    const QString folder = smallDictionaryFolder();
    const QString custom = TestEnvironment::freshDir() + u"/xx_XX.cust";
    // The list file does not exist yet, and opening must succeed all the same; the null error
    // pointer shows that the message is optional.
    auto checker = HunspellChecker::open(QStringLiteral("xx_XX"), custom, nullptr, {folder});
    ASSERT_TRUE(checker);
    // Proves the word is unknown beforehand, so that the later check can only pass through the
    // added word.
    EXPECT_FALSE(checker->isKnownWord(QString::fromUtf8("Zo\u00e9")));
    ASSERT_TRUE(checker->AddCustomWord(QString::fromUtf8("Zo\u00e9")));
    // Added as "Zoé" and found as "zoé": added words match without regard to case, in the same
    // checker and without reopening it.
    EXPECT_TRUE(checker->isKnownWord(QString::fromUtf8("zo\u00e9")));
    // The list is written with one byte for é (E9, where UTF-8 would need two) and a CRLF after
    // the word.
    EXPECT_EQ(TestFiles::readBytes(custom), QByteArray("Zo\xe9\r\n"));
    const auto again = HunspellChecker::open(QStringLiteral("xx_XX"), custom, nullptr, {folder});
    EXPECT_TRUE(again->isKnownWord(QString::fromUtf8("Zo\u00e9")));
}

// A word the list holds already is not written twice; a list that is there but cannot be read is
// never written over with only the words added since.
TEST(HunspellChecker, TheOwnListKeepsEachWordOnceAndIsNeverWrittenOverUnread) {
    const QString folder = smallDictionaryFolder();
    const QString custom = TestEnvironment::freshDir() + u"/xx_XX.cust";
    TestFiles::writeBytes(custom, "Mara\r\n");
    auto checker = HunspellChecker::open(QStringLiteral("xx_XX"), custom, nullptr, {folder});
    ASSERT_TRUE(checker);
    // Adding a word that is there already, here in another case, counts as success but leaves the
    // file alone; the spelling "Mara" stays.
    ASSERT_TRUE(checker->AddCustomWord(QStringLiteral("mara")));
    ASSERT_TRUE(checker->AddCustomWord(QStringLiteral("Jonas")));
    EXPECT_EQ(TestFiles::readBytes(custom), QByteArray("Mara\r\nJonas\r\n"));

    // A folder where the list should be reads as nothing.
    const QString unreadable = TestEnvironment::freshDir() + u"/yy.cust";
    QDir().mkpath(unreadable);
    // An unreadable list does not stop the checker from opening. The failure comes out at the
    // first attempt to add a word, with the path in the message.
    auto blind = HunspellChecker::open(QStringLiteral("xx_XX"), unreadable, nullptr, {folder});
    ASSERT_TRUE(blind);
    QString error;
    EXPECT_FALSE(blind->AddCustomWord(QStringLiteral("Jonas"), &error));
    EXPECT_TRUE(error.contains(unreadable)) << error.toStdString();
    // The folder must still be there, not replaced by a new file holding just "Jonas".
    EXPECT_TRUE(QFileInfo(unreadable).isDir());
}

TEST(HunspellChecker, AMissingDictionaryNamesTheDebianPackage) {
    QString error;
    EXPECT_FALSE(
        HunspellChecker::open(QStringLiteral("de_AT"), {}, &error, {TestEnvironment::freshDir()}));
    // The package name comes from the code in lower case with a hyphen for the underscore: de_AT
    // gives hunspell-de-at.
    EXPECT_EQ(error, QStringLiteral("No spelling dictionary for de_AT is installed: install the "
                                    "Debian package hunspell-de-at."));
    // French, Spanish and Italian packages carry no country, so fr_FR and fr lead to the same one;
    // German, English and Portuguese keep theirs.
    const std::pair<const char*, const char*> packages[] = {
        {"de_DE", "hunspell-de-de"}, {"en_GB", "hunspell-en-gb"}, {"fr_FR", "hunspell-fr"},
        {"fr", "hunspell-fr"},       {"es_ES", "hunspell-es"},    {"pt_BR", "hunspell-pt-br"},
        {"it_IT", "hunspell-it"}};
    for (const auto& [code, package] : packages)
        EXPECT_EQ(SpellingLanguages::debianPackageFor(QString::fromUtf8(code)),
                  QString::fromUtf8(package))
            << code;
    // A code that names a path is no dictionary.
    EXPECT_FALSE(
        SpellingLanguages::findDictionary(QStringLiteral("../xx_XX"), {smallDictionaryFolder()})
            .found());
}

TEST(HunspellChecker, TheInstalledGermanDictionaryFindsTheMisspeltWordAndTheStems) {
    if (!germanInstalled())
        GTEST_SKIP() << "hunspell-de-de is not installed (scripts/setup.sh installs it)";
    const auto checker = HunspellChecker::open(QStringLiteral("de_DE"), {});
    ASSERT_TRUE(checker);
    // Inflected forms such as "ritt" and "lachte" and the German quotation marks must all pass,
    // leaving the one misspelling.
    const QString text = QString::fromUtf8(
        "\u201eDer Ritter ritt m\u00fcde durch den Wald\u201c, sagte sie. Das M\u00e4dchen "
        "lachte \u00fcber den Hund im Gartn.");
    QStringList reported;
    for (const PageWords::Match& m : UnknownWords::findUnknownWords(*checker, text))
        reported.append(text.mid(m.start, m.length));
    EXPECT_EQ(reported, QStringList({"Gartn"}));
    EXPECT_TRUE(checker->CheckWord(QStringLiteral("Gartn")).suggestions.contains(u"Garten"_qs));
    // "Hundes" is the genitive of "Hund", so the stem is reached by undoing a suffix.
    EXPECT_TRUE(checker->stems(QStringLiteral("Hundes")).contains(u"Hund"_qs))
        << checker->stems(QStringLiteral("Hundes")).join(u", ").toStdString();
}

TEST(SpellingLanguages, TheDocumentKeepsItsLanguageInASectionOfItsOwn) {
    const QString work = TestEnvironment::freshDir() + u'/';
    // A section that is already there, with CRLF line ends, must come through the language change
    // byte for byte.
    TestFiles::writeBytes(work + u"File.ini", "[Properties]\r\nTitle=Roman\r\n");
    EXPECT_EQ(SpellingLanguages::documentLanguage(work), QString());
    ASSERT_TRUE(SpellingLanguages::setDocumentLanguage(work, QStringLiteral("de_DE")));
    EXPECT_EQ(SpellingLanguages::documentLanguage(work), QStringLiteral("de_DE"));
    const QByteArray file = TestFiles::readBytes(work + u"File.ini");
    EXPECT_TRUE(file.contains("[Properties]\r\nTitle=Roman\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("[Language]\r\nSpelling=de_DE\r\n")) << file.toStdString();
    // Setting an empty language takes the choice back, and reading it gives an empty string again.
    ASSERT_TRUE(SpellingLanguages::setDocumentLanguage(work, QString()));
    EXPECT_EQ(SpellingLanguages::documentLanguage(work), QString());
    // "en" comes from the true flag for the built-in lists, xx_XX from the files found in the
    // folder.
    EXPECT_EQ(SpellingLanguages::availableLanguages(true, {smallDictionaryFolder()}),
              QStringList({"en", "xx_XX"}));
    EXPECT_EQ(SpellingLanguages::defaultLanguage(true, {}), QStringLiteral("en"));
}

TEST(SpellingLanguages, DocumentsWithoutALanguageTakeThePreferredOneWhileItsListsAreThere) {
    const QStringList folders{smallDictionaryFolder()};
    // Relies on no preference having been set earlier in the same process.
    EXPECT_EQ(SpellingLanguages::preferredLanguage(), QString());
    const struct {
        const char* preferred;
        bool builtInShips;
        const char* checkedIn;
    } cases[] = {
        {"", true, "en"},          {"xx_XX", true, "xx_XX"},
        {"xx_XX", false, "xx_XX"}, {"de_AT", true, "en"}, // its dictionary is not installed
        {"en", true, "en"},
    };
    // A preference is stored as given even when it cannot be used: de_AT reads back as de_AT, yet
    // the default becomes "en" because the folder holds only xx_XX.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        SpellingLanguages::setPreferredLanguage(QString::fromLatin1(c.preferred));
        EXPECT_EQ(SpellingLanguages::preferredLanguage(), QString::fromLatin1(c.preferred));
        EXPECT_EQ(SpellingLanguages::defaultLanguage(c.builtInShips, folders),
                  QString::fromLatin1(c.checkedIn));
    }
    // The document's own language wins over the preference.
    SpellingLanguages::setPreferredLanguage(QStringLiteral("xx_XX"));
    SpellingService service;
    service.setDictionaryFolders(folders);
    const QString work = TestEnvironment::freshDir() + u'/';
    // This work folder names no language, so the service takes the preferred xx_XX; the folders
    // must be set before this call for it to be found.
    ASSERT_TRUE(service.useDocumentLanguage(work));
    EXPECT_EQ(service.language(), QStringLiteral("xx_XX"));
    ASSERT_TRUE(SpellingLanguages::setDocumentLanguage(work, QStringLiteral("en")));
    ASSERT_TRUE(service.useDocumentLanguage(work));
    EXPECT_EQ(service.language(), QStringLiteral("en"));
}

TEST(SpellingService, FollowsTheDocumentsLanguageAndFallsBackWhenItsDictionaryIsMissing) {
    SpellingService service;
    service.setDictionaryFolders({smallDictionaryFolder()});
    // The spy must exist before the first switch, or the counts below would miss its signal.
    QSignalSpy changed(&service, &SpellingService::listsLoaded);
    const QString work = TestEnvironment::freshDir() + u'/';
    ASSERT_TRUE(SpellingLanguages::setDocumentLanguage(work, QStringLiteral("xx_XX")));
    ASSERT_TRUE(service.useDocumentLanguage(work));
    EXPECT_EQ(service.language(), QStringLiteral("xx_XX"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(service.checker().isKnownWord(QStringLiteral("l'homme")));
    EXPECT_TRUE(service.checker().wordRules().apostropheJoins);

    ASSERT_TRUE(SpellingLanguages::setDocumentLanguage(work, QStringLiteral("de_AT")));
    QString error;
    // The call reports failure but still changes the service: it moves to the built-in language,
    // drops the joining apostrophe rule and emits listsLoaded a second time.
    EXPECT_FALSE(service.useDocumentLanguage(work, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("hunspell-de-at")));
    EXPECT_EQ(service.language(), SpellingLanguages::kBuiltIn);
    EXPECT_FALSE(service.checker().wordRules().apostropheJoins);
    EXPECT_EQ(changed.count(), 2);
}
