#include "reference/FreeWordWeb.h"
#include "reference/widgets/ReferenceCommands.h"

#include "ThesaurusWindow.h"

#include "TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstring>

namespace {

const QString kPluginDir = QStringLiteral(VARNEL_TEST_PLUGIN_DIR);

QString testPlugin() {
    return kPluginDir + QStringLiteral("/libtest_wordweb.so");
}

// The stand-in plug-in's controls. The library is opened the way the component opens it (it is
// never removed from memory), so the answers set here are the ones the component meets.
class StandIn {
public:
    void answer(const char* word, std::int16_t result, bool fillWholeBuffer = false) {
        call<void (*)(const char*, std::int16_t, std::int32_t)>("TestWordWebSetAnswer")(
            word, result, fillWholeBuffer ? 1 : 0);
    }
    void setDataAvailable(bool available) {
        call<void (*)(std::int32_t)>("TestWordWebSetDataAvailable")(available ? 1 : 0);
    }
    int calls() { return call<int (*)()>("TestWordWebCalls")(); }
    // The pointer leads into a string owned by the library, which the next look-up overwrites, so
    // the text is copied at once.
    QString lastWord() {
        return QString::fromUtf8(call<const char* (*)()>("TestWordWebLastWord")());
    }
    std::int32_t lastCloseOnCopy() {
        return call<std::int32_t (*)()>("TestWordWebLastCloseOnCopy")();
    }
    void* lastOwner() { return call<void* (*)()>("TestWordWebLastOwner")(); }

    // F must match the exported function exactly: resolve() returns a bare address and the
    // compiler cannot check the signature. The unload hint keeps the library, and with it the
    // returned pointer and the stored answers, in memory after the local QLibrary is gone. A
    // missing name throws, so the test fails with that name instead of calling a null pointer.
    template <typename F> static F call(const char* name) {
        QLibrary library(testPlugin());
        library.setLoadHints(QLibrary::PreventUnloadHint);
        auto f = reinterpret_cast<F>(library.resolve(name));
        if (!f)
            throw std::runtime_error(name);
        return f;
    }
};

} // namespace

// A result other than zero means a word was chosen, negative values included, and the chosen word
// may be empty. Only a result of zero leaves the buffer unread.
TEST(FreeWordWeb, LookupAgainstTheStandIn) {
    StandIn standIn;
    const struct {
        const char* answer;
        std::int16_t result;
        bool fillWholeBuffer;
        TFreeWordWeb::Result expected;
        QString returnWord;
    } cases[] = {
        {"glad", 1, false, TFreeWordWeb::Result::Chosen, QStringLiteral("glad")},
        {"caf\xc3\xa9", -7, false, TFreeWordWeb::Result::Chosen, QString::fromUtf8("caf\xc3\xa9")},
        {"", 1, false, TFreeWordWeb::Result::Chosen, QString()},
        // Cancelled: the answer in the buffer is not taken.
        {"ignored", 0, false, TFreeWordWeb::Result::NothingChosen, QString()},
        // A plug-in that fills the whole buffer: 256 characters, nothing read beyond.
        {"", 1, true, TFreeWordWeb::Result::Chosen, QString(256, u'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        standIn.answer(c.answer, c.result, c.fillWholeBuffer);
        TFreeWordWeb wordWeb(testPlugin());
        wordWeb.setLookupWord(QString::fromUtf8("happy \xc3\xa9t\xc3\xa9"));
        wordWeb.setCloseOnCopy(true);
        int owner = 0;
        QString error;
        EXPECT_EQ(wordWeb.Lookup(&owner, &error), c.expected);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(wordWeb.returnWord(), c.returnWord);
        EXPECT_EQ(standIn.lastWord(), QString::fromUtf8("happy \xc3\xa9t\xc3\xa9"));
        EXPECT_EQ(standIn.lastCloseOnCopy(), -1); // all bits set for true
        EXPECT_EQ(standIn.lastOwner(), &owner);
        // Lookup loads the library itself when nobody has, and gives that use back before it
        // returns.
        EXPECT_EQ(wordWeb.useCount(), 0);
        EXPECT_FALSE(wordWeb.isLoaded());
    }
    // Without setCloseOnCopy the flag is off and crosses the boundary as 0. A null owner and a
    // missing error pointer are both accepted.
    TFreeWordWeb closeOnCopyOff(testPlugin());
    closeOnCopyOff.Lookup(nullptr);
    EXPECT_EQ(standIn.lastCloseOnCopy(), 0);
}

// Each Load needs its own Unload. The count goes to 2 with two loads, is still 2 after a Lookup,
// and the library counts as loaded until the second Unload brings it to 0. One Unload too many
// must not take the count below zero.
TEST(FreeWordWeb, LoadCountsItsUses) {
    StandIn standIn;
    standIn.answer("x", 1);
    TFreeWordWeb wordWeb(testPlugin());
    ASSERT_TRUE(wordWeb.Load());
    ASSERT_TRUE(wordWeb.Load());
    EXPECT_EQ(wordWeb.useCount(), 2);
    EXPECT_EQ(wordWeb.Lookup(nullptr), TFreeWordWeb::Result::Chosen);
    EXPECT_EQ(wordWeb.useCount(), 2);
    wordWeb.Unload();
    EXPECT_TRUE(wordWeb.isLoaded());
    wordWeb.Unload();
    EXPECT_FALSE(wordWeb.isLoaded());
    wordWeb.Unload(); // nothing loaded: no effect
    EXPECT_EQ(wordWeb.useCount(), 0);
}

// Four different causes give the same message, and Lookup after a failed Load fails as well
// instead of calling into a library that is not usable.
TEST(FreeWordWeb, MissingLibraryEntryPointOrDataFailsToLoad) {
    StandIn standIn;
    // The counter runs for as long as the library stays in memory, so earlier tests have raised
    // it; only the difference says anything.
    const int callsBefore = standIn.calls();
    const struct {
        const char* what;
        QString library;
        bool dataAvailable;
    } cases[] = {
        {"missing library", kPluginDir + QStringLiteral("/libno_such_plugin.so"), true},
        {"missing library by name", QStringLiteral("varnel_no_such_plugin"), true},
        {"missing entry point", kPluginDir + QStringLiteral("/libtest_wordweb_noentry.so"), true},
        {"missing data", testPlugin(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        standIn.setDataAvailable(c.dataAvailable);
        TFreeWordWeb wordWeb(c.library);
        wordWeb.setLookupWord(QStringLiteral("happy"));
        QString error;
        EXPECT_FALSE(wordWeb.Load(&error));
        EXPECT_EQ(error, QStringLiteral("Could not load WordWeb"));
        EXPECT_EQ(wordWeb.Lookup(nullptr, &error), TFreeWordWeb::Result::Failed);
        EXPECT_TRUE(wordWeb.returnWord().isEmpty());
        EXPECT_EQ(wordWeb.useCount(), 0);
    }
    standIn.setDataAvailable(true);
    // The count is unchanged, so no case got as far as showing the window.
    EXPECT_EQ(standIn.calls(), callsBefore);
}

// The real plug-in beside the program, over the system's English thesaurus.
TEST(FreeWordWeb, RealPluginLooksUpACommonWord) {
    TFreeWordWeb wordWeb(TestEnvironment::buildBinDir() + QStringLiteral("/libwweb32.so"));
    wordWeb.setLookupWord(QStringLiteral("Happy"));
    wordWeb.setCloseOnCopy(true);
    QStringList shownSynonyms;
    // The timer fires once an event loop runs, which here is the loop of the modal window inside
    // Lookup. It must be set before Lookup is called, and its code has to close the window, since
    // Lookup returns only then. The captured list outlives the call, so a reference is enough.
    QTimer::singleShot(0, [&shownSynonyms] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QStringLiteral("ThesaurusWindow"));
        auto* meanings = window->findChild<QTreeWidget*>(QStringLiteral("tvMeanings"));
        ASSERT_NE(meanings, nullptr);
        ASSERT_GT(meanings->topLevelItemCount(), 0);
        // The top level of the tree holds parts of speech; the synonyms lie deeper, hence the
        // recursive search below.
        EXPECT_EQ(meanings->topLevelItem(0)->text(0), QStringLiteral("Adjective"));
        // Choose the synonym "glad" and copy it.
        const auto found =
            meanings->findItems(QStringLiteral("glad"), Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        // An entry may carry a note after the word, as in "glad (related term)", so the search
        // matches the start of the text, and the word returned at the end must be the bare one.
        for (QTreeWidgetItem* item : found)
            shownSynonyms.append(item->text(0));
        meanings->setCurrentItem(found.first());
        // With close-on-copy set, this click also closes the window and so lets Lookup return.
        window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    });
    QWidget owner;
    QString error;
    ASSERT_EQ(wordWeb.Lookup(&owner, &error), TFreeWordWeb::Result::Chosen) << error.toStdString();
    EXPECT_FALSE(shownSynonyms.isEmpty());
    EXPECT_EQ(wordWeb.returnWord(), QStringLiteral("glad"));

    // Closing the window chooses nothing.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->reject();
    });
    TFreeWordWeb again(TestEnvironment::buildBinDir() + QStringLiteral("/libwweb32.so"));
    again.setLookupWord(QStringLiteral("happy"));
    EXPECT_EQ(again.Lookup(&owner), TFreeWordWeb::Result::NothingChosen);
}

// The size of 256 includes the terminating zero, which leaves 255 bytes of UTF-8. With 254 letters
// the two-byte character would end at byte 256, so it is dropped whole; with 253 it ends at 255
// and just fits.
TEST(ThesaurusPlugin, ChosenWordIsCutToTheBuffer) {
    const struct {
        QString word;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("glad"), "glad"},
        {QString(255, u'a'), QByteArray(255, 'a')},
        {QString(300, u'a'), QByteArray(255, 'a')},
        // A two-byte character that would straddle the cut is left out whole.
        {QString(254, u'a') + QString::fromUtf8("\xc3\xa9"), QByteArray(254, 'a')},
        {QString(253, u'a') + QString::fromUtf8("\xc3\xa9"), QByteArray(253, 'a') + "\xc3\xa9"},
    };
    for (const auto& c : cases) {
        // One byte more than the size passed on serves as a guard. Filling with '#' also shows up
        // a missing terminating zero, because the comparison reads the buffer up to the first
        // zero.
        char buffer[257];
        std::memset(buffer, '#', sizeof buffer);
        copyChosenWord(c.word, buffer, 256);
        EXPECT_EQ(QByteArray(buffer), c.expected);
        EXPECT_EQ(buffer[256], '#'); // never written
    }
}

TEST(ThesaurusPlugin, DataLooksUpWordsAndTheirMeanings) {
    Thesaurus thesaurus;
    ASSERT_TRUE(thesaurus.openDefault());
    const QList<Thesaurus::Meaning> meanings = thesaurus.lookup(QStringLiteral("Happy"));
    ASSERT_FALSE(meanings.isEmpty());
    EXPECT_EQ(meanings.first().partOfSpeech, QStringLiteral("adj"));
    EXPECT_TRUE(thesaurus.lookup(QStringLiteral("zzzqqq")).isEmpty());
    // An overlong word and an empty one are ordinary misses, not errors.
    EXPECT_TRUE(thesaurus.lookup(QString(5000, u'a')).isEmpty());
    EXPECT_TRUE(thesaurus.lookup(QString()).isEmpty());
    EXPECT_EQ(Thesaurus::plainWord(QStringLiteral("glad (related term)")), QStringLiteral("glad"));
    // Cutting the bracketed part here would leave nothing, so the text is kept as it is.
    EXPECT_EQ(Thesaurus::plainWord(QStringLiteral("(x)")), QStringLiteral("(x)"));

    const QString dir = TestEnvironment::freshDir();
    Thesaurus missing;
    EXPECT_FALSE(missing.open(dir + QStringLiteral("th.idx"), dir + QStringLiteral("th.dat")));
    // After a failed open the object can still be asked and answers with an empty list.
    EXPECT_TRUE(missing.lookup(QStringLiteral("happy")).isEmpty());
}

namespace {

// Headwords are collected along with the synonyms, and notes in brackets are cut off, so that a
// test can look for a bare word with an exact comparison.
QStringList allSynonyms(const QList<Thesaurus::Meaning>& meanings) {
    QStringList words;
    for (const Thesaurus::Meaning& meaning : meanings) {
        words.append(meaning.headword);
        for (const QString& synonym : meaning.synonyms)
            words.append(Thesaurus::plainWord(synonym));
    }
    return words;
}

} // namespace

// Debian's German and French thesauri (mythes-de, mythes-fr), found by the document's language.
TEST(ThesaurusPlugin, OpensTheThesaurusOfTheLanguage) {
    // A code with a country falls back to data for the language, and a code without a country
    // works too. The words are in UTF-8 and need fromUtf8 on the way in.
    const struct {
        const char* code;
        const char* word;
        const char* synonym;
    } cases[] = {
        {"de_DE", "schnell", "rasch"},
        {"de_AT", "schnell", "zügig"}, // no Austrian data: the
                                       // German one
        {"fr_FR", "rapide", "véloce"},
        {"fr", "rapide", "prompt"},
        {"en_GB", "happy", "glad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Thesaurus thesaurus;
        ASSERT_TRUE(thesaurus.openLanguage(QString::fromUtf8(c.code)));
        const QList<Thesaurus::Meaning> meanings = thesaurus.lookup(QString::fromUtf8(c.word));
        ASSERT_FALSE(meanings.isEmpty());
        EXPECT_TRUE(allSynonyms(meanings).contains(QString::fromUtf8(c.synonym)))
            << allSynonyms(meanings).join(u", ").toStdString();
        for (const Thesaurus::Meaning& meaning : meanings) {
            // The headword is what a reader sees for a meaning, so it must be neither empty nor a
            // text that begins with a dash.
            EXPECT_FALSE(meaning.headword.isEmpty());
            EXPECT_FALSE(meaning.headword.startsWith(u'-')) << meaning.headword.toStdString();
        }
    }
    // An unknown language fails, and so does a code with path or wildcard characters, even though
    // de_DE and its data can be opened.
    for (const char* code : {"xx_YY", "../de_DE", "de*"}) {
        Thesaurus missing;
        EXPECT_FALSE(missing.openLanguage(QString::fromUtf8(code))) << code;
    }
}

// A word without an entry of its own is looked up by its Hunspell stems.
TEST(ThesaurusPlugin, InflectedWordFindsItsStem) {
    const struct {
        const char* code;
        const char* word;
        const char* stem;
        const char* synonym;
    } cases[] = {
        {"en", "rode", "ride", "drive"},          {"en", "Rode", "ride", "drive"},
        {"en", "children", "child", "kid"},       {"en_GB", "happier", "happy", "glad"},
        {"de_DE", "Hunde", "Hund", "Vierbeiner"}, {"fr_FR", "rapides", "rapide", "prompt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const QString code = QString::fromUtf8(c.code);
        Thesaurus thesaurus;
        ASSERT_TRUE(thesaurus.openLanguage(code));
        // The word must have no entry of its own, or the look-up below would succeed without
        // asking for stems and prove nothing.
        ASSERT_TRUE(thesaurus.lookup(QString::fromUtf8(c.word)).isEmpty());
        QString found;
        // The callback supplies the basic forms for a word, here from the dictionary of the same
        // language, and `found` receives the form that had an entry: "rode" has none, "ride" has.
        const QList<Thesaurus::Meaning> meanings = thesaurus.lookup(
            QString::fromUtf8(c.word),
            [code](const QString& word) { return ReferenceCommands::dictionaryForms(code, word); },
            &found);
        // Case is ignored because the form found may differ in it, as with "Rode" and "ride".
        EXPECT_EQ(found.toLower(), QString::fromUtf8(c.stem).toLower());
        EXPECT_TRUE(allSynonyms(meanings).contains(QString::fromUtf8(c.synonym)))
            << allSynonyms(meanings).join(u", ").toStdString();
    }
    Thesaurus english;
    ASSERT_TRUE(english.openDefault());
    QString found;
    EXPECT_TRUE(english
                    .lookup(
                        QStringLiteral("zzqqx"),
                        [](const QString&) { return QStringList{QStringLiteral("nosuchword")}; },
                        &found)
                    .isEmpty());
    // When the stems have no entry either, `found` is the word that was asked for, not the last
    // stem tried.
    EXPECT_EQ(found, QStringLiteral("zzqqx"));
}

// The real plug-in through its second entry point: the German thesaurus, with the program's
// stems handed over the boundary.
TEST(FreeWordWeb, RealPluginShowsTheThesaurusOfTheLanguage) {
    const struct {
        const char* language;
        const char* word;
        const char* choose;
        const char* status;
    } cases[] = {
        {"de_DE", "Hunde", "Vierbeiner", "Hund"},
        {"en", "rode", "drive", "ride"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        TFreeWordWeb wordWeb(TestEnvironment::buildBinDir() + QStringLiteral("/libwweb32.so"));
        const QString language = QString::fromUtf8(c.language);
        wordWeb.setLanguage(language);
        // The language is captured by value, so the stored callback does not depend on the
        // lifetime of a local variable. It runs later, during Lookup.
        wordWeb.setStems([language](const QString& word) {
            return ReferenceCommands::dictionaryForms(language, word);
        });
        wordWeb.setLookupWord(QString::fromUtf8(c.word));
        wordWeb.setCloseOnCopy(true);
        QString status;
        QTimer::singleShot(0, [&c, &status] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            // The label has to be read while the window is open. The text serves both the check at
            // the end and the failure message.
            status = window->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
            auto* meanings = window->findChild<QTreeWidget*>(QStringLiteral("tvMeanings"));
            const auto found = meanings->findItems(QString::fromUtf8(c.choose),
                                                   Qt::MatchStartsWith | Qt::MatchRecursive);
            // Without the wanted entry the window is closed anyway. Lookup then returns
            // NothingChosen and the assertion below fails with the status text, instead of waiting
            // for a click that never comes.
            if (found.isEmpty()) {
                window->reject();
                return;
            }
            meanings->setCurrentItem(found.first());
            window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
        });
        QWidget owner;
        QString error;
        ASSERT_EQ(wordWeb.Lookup(&owner, &error), TFreeWordWeb::Result::Chosen)
            << error.toStdString() << " " << status.toStdString();
        EXPECT_EQ(wordWeb.returnWord(), QString::fromUtf8(c.choose));
        EXPECT_TRUE(status.contains(QString::fromUtf8(c.status), Qt::CaseInsensitive))
            << status.toStdString();
    }
}

TEST(FreeWordWeb, ThesaurusPackagesAndStemsBuffer) {
    const struct {
        const char* code;
        const char* package;
    } packages[] = {
        {"de_DE", "mythes-de"},    {"de_CH", "mythes-de-ch"}, {"fr", "mythes-fr"},
        {"en_GB", "mythes-en-us"}, {"pt_BR", "mythes-pt-br"}, {"es_ES", "mythes-es"},
    };
    // A regional package is named where there is one, as for de_CH and pt_BR; otherwise the region
    // is dropped, as for de_DE. English has its data under en-us, so en_GB leads there.
    for (const auto& p : packages)
        EXPECT_EQ(TFreeWordWeb::debianPackageFor(QString::fromUtf8(p.code)),
                  QString::fromUtf8(p.package));

    // The buffer is one byte longer than the size passed on, as a guard. Of the 11 bytes "ride"
    // and its line feed take 5. "toolongform" needs 12 and is skipped, but the shorter "rod" after
    // it still fits: 9 bytes and the terminating zero.
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    // Forms that do not fit whole, and forms with a line feed, are left out.
    TFreeWordWeb::writeStems({QStringLiteral("ride"), QStringLiteral("a\nb"),
                              QStringLiteral("toolongform"), QStringLiteral("rod")},
                             buffer, 11);
    EXPECT_EQ(QByteArray(buffer), QByteArray("ride\nrod\n"));
    EXPECT_EQ(buffer[11], '#');
    // An empty list still writes the terminating zero, so the forms of the previous call do not
    // remain readable.
    TFreeWordWeb::writeStems({}, buffer, 11);
    EXPECT_EQ(QByteArray(buffer), QByteArray());
}

// In a QDialog, Return normally presses the default button, which here could copy a synonym nobody
// picked. The test sends the key to the word field and to the tree, and each time the window must
// stay open with nothing chosen.
TEST(ThesaurusPlugin, ReturnLooksUpAndNeverTakesTheFirstSynonym) {
    Thesaurus thesaurus;
    ASSERT_TRUE(thesaurus.openDefault());
    ThesaurusWindow window(thesaurus, QStringLiteral("rode"), true);
    // show() does not block as exec() would, so the test can send keys and clicks directly,
    // without a timer.
    window.show();
    auto* word = window.findChild<QLineEdit*>(QStringLiteral("txtWord"));
    ASSERT_NE(word, nullptr);
    word->setFocus();
    QTest::keyClick(word, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << "Return closed the window";
    // Rejected is also the value a dialog starts with, so this says only that it was not accepted;
    // that it is still open is checked by isVisible().
    EXPECT_EQ(window.result(), int(QDialog::Rejected));
    EXPECT_TRUE(window.chosenWord().isEmpty());
    auto* meanings = window.findChild<QTreeWidget*>(QStringLiteral("tvMeanings"));
    meanings->setFocus();
    QTest::keyClick(meanings, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.chosenWord().isEmpty());
    // The Copy button still chooses.
    window.findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    EXPECT_FALSE(window.chosenWord().isEmpty());
    EXPECT_FALSE(window.isVisible());
}
