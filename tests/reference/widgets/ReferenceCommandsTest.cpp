#include "reference/widgets/ReferenceCommands.h"

#include "reference/widgets/CalculatorDialog.h"
#include "reference/widgets/TfrmLingua.h"
#include "reference/widgets/TfrmNameLookup.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLibrary>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kStandIn = QStringLiteral(VARNEL_TEST_PLUGIN_DIR "/libtest_wordweb.so");

// An editor holding `text` with the characters from..to selected.
struct Editor {
    QTextEdit edit;
    // The first setPosition moves anchor and caret together, the second only the caret, so `to` is
    // exclusive: 4 to 9 in "How happy you are" selects "happy". Equal positions leave a caret with
    // nothing selected.
    Editor(const QString& text, int from, int to) {
        edit.setPlainText(text);
        QTextCursor cursor(edit.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // The cursor is separate from the widget's own, so the selection does not exist for the
        // commands until it is handed back here.
        edit.setTextCursor(cursor);
    }
    QString text() const { return edit.toPlainText(); }
};

// Works the next modal dialog of type T once it shows. (The dialogs may let events through
// while they are built, before they are modal, so the check repeats until then.)
template <typename T> void whenShown(std::function<void(T&)> work) {
    // On the heap because this function returns before the dialog opens; the callback below frees
    // the timer once it has found its dialog.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, work] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the work, which can run events itself and would otherwise be entered
        // again by the next tick. The deletion is deferred because this lambda and its copy of
        // `work` belong to the timer's connection and are still in use.
        timer->stop();
        timer->deleteLater();
        work(*dialog);
    });
    timer->start();
}

// The library is opened the way the component opens it (never removed from memory), so the
// answer set here is the one the component meets.
void setStandInAnswer(const char* word, std::int16_t result) {
    QLibrary standIn(kStandIn);
    standIn.setLoadHints(QLibrary::PreventUnloadHint);
    // resolve gives an untyped pointer, so nothing checks this signature against the library's;
    // the two must be changed together.
    auto answer = reinterpret_cast<void (*)(const char*, std::int16_t, std::int32_t)>(
        standIn.resolve("TestWordWebSetAnswer"));
    ASSERT_NE(answer, nullptr);
    answer(word, result, 0);
}

} // namespace

TEST(ReferenceCommands, ThesaurusReplacesTheSelectedWord) {
    // Only a result of 1 with a word that is not empty replaces anything. The range 4 to 10 takes
    // in the space after "happy" and 3 to 9 the one before it, yet both expect "How glad you are":
    // spaces at the edges of the selection must survive.
    const struct {
        const char* what;
        const char* answer;
        std::int16_t result;
        int from, to;
        const char* expected;
    } cases[] = {
        {"chosen", "glad", 1, 4, 9, "How glad you are"},
        {"cancelled", "glad", 0, 4, 9, "How happy you are"},
        {"empty word chosen", "", 1, 4, 9, "How happy you are"},
        {"nothing selected", "glad", 1, 4, 4, "How happy you are"},
        {"word and the space after it", "glad", 1, 4, 10, "How glad you are"},
        {"space before the word", "glad", 1, 3, 9, "How glad you are"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStandInAnswer(c.answer, c.result);
        Editor editor(QStringLiteral("How happy you are"), c.from, c.to);
        ScriptedPrompter prompter;
        const bool changed =
            ReferenceCommands::thesaurus(nullptr, prompter, &editor.edit, kStandIn);
        EXPECT_EQ(editor.text(), QLatin1String(c.expected));
        // The return value must be true exactly when the text differs, so a cancelled or empty
        // answer gives false.
        EXPECT_EQ(changed, editor.text() != QStringLiteral("How happy you are"));
    }
}

TEST(ReferenceCommands, MissingThesaurusGivesTheMessageAndChangesNothing) {
    for (const QString& library :
         {QStringLiteral("varnel_no_such_plugin"),
          QStringLiteral(VARNEL_TEST_PLUGIN_DIR "/libtest_wordweb_noentry.so")}) {
        SCOPED_TRACE(library.toStdString());
        Editor editor(QStringLiteral("How happy you are"), 4, 9);
        ScriptedPrompter prompter;
        prompter.expectMessage(
            ScriptedPrompter::Kind::Error,
            QStringLiteral("Unable to load Wordweb Dict.\n\rWordWeb May Not Be Installed"));
        EXPECT_FALSE(ReferenceCommands::thesaurus(nullptr, prompter, &editor.edit, library));
        EXPECT_EQ(editor.text(), QStringLiteral("How happy you are"));
    }
}

TEST(ReferenceCommands, LanguageWithoutThesaurusNamesItsPackage) {
    // The package name is not simply the language code: xx_YY gives mythes-xx without its region,
    // while de_CH keeps it in lower case after a hyphen, mythes-de-ch.
    const struct {
        QString library;
        QString language;
        const char* message;
    } cases[] = {
        {TestEnvironment::buildBinDir() + QStringLiteral("/libwweb32.so"), QStringLiteral("xx_YY"),
         "No thesaurus for xx_YY is installed: install the Debian package mythes-xx."},
        // A plug-in with the English entry point only.
        {kStandIn, QStringLiteral("de_CH"),
         "No thesaurus for de_CH is installed: install the Debian package mythes-de-ch."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        setStandInAnswer("glad", 1);
        Editor editor(QStringLiteral("How happy you are"), 4, 9);
        ScriptedPrompter prompter;
        prompter.expectMessage(ScriptedPrompter::Kind::Error, QLatin1String(c.message));
        EXPECT_FALSE(
            ReferenceCommands::thesaurus(nullptr, prompter, &editor.edit, c.library, c.language));
        EXPECT_EQ(editor.text(), QStringLiteral("How happy you are"));
    }
}

TEST(ReferenceCommands, CalculatorInsertsItsValueAndKeepsIt) {
    Editor editor(QStringLiteral("Total: X."), 7, 8);
    // The number is written the way the editor's locale writes it: German turns 7.5 into "7,5".
    editor.edit.setLocale(QLocale(QLocale::German));
    double stored = 2.5;
    // `stored` goes in as the dialog's starting value and comes back as its result: 2.5, then
    // "*3=", gives 7.5.
    whenShown<CalculatorDialog>([](CalculatorDialog& dialog) {
        EXPECT_EQ(dialog.value(), 2.5);
        QTest::keyClicks(&dialog, QStringLiteral("*3="));
        dialog.accept();
    });
    EXPECT_TRUE(ReferenceCommands::calculator(nullptr, &editor.edit, stored));
    EXPECT_EQ(stored, 7.5);
    EXPECT_EQ(editor.text(), QStringLiteral("Total: 7,5."));

    // A digit is typed before the rejection, so the checks show that a changed display reaches
    // neither `stored` nor the text.
    whenShown<CalculatorDialog>([](CalculatorDialog& dialog) {
        QTest::keyClicks(&dialog, QStringLiteral("9"));
        dialog.reject();
    });
    EXPECT_FALSE(ReferenceCommands::calculator(nullptr, &editor.edit, stored));
    EXPECT_EQ(stored, 7.5);
    EXPECT_EQ(editor.text(), QStringLiteral("Total: 7,5."));
}

TEST(ReferenceCommands, LinguaPutsTheTranslationInPlaceOfTheSelection) {
    const QString dict = TestEnvironment::programDir() + QStringLiteral("Dict/");
    QDir().mkpath(dict);
    // Each line pairs the French word with the English one, in that order. "the cat" becomes "le
    // chat", while "dog" has no entry and stays as it is.
    TestFiles::writeBytes(dict + QStringLiteral("French.dat"), "chat,cat\nle,the\n");
    ScriptedPrompter prompter;

    Editor editor(QStringLiteral("[the cat\nthe dog]"), 1, 16);
    whenShown<TfrmLingua>([](TfrmLingua& dialog) {
        // A text cursor reports breaks between paragraphs as U+2029, so this also checks that the
        // box gets ordinary line breaks.
        EXPECT_EQ(dialog.reEnglish()->toPlainText(), QStringLiteral("the cat\nthe dog"));
        dialog.btnWordClick();
        dialog.accept();
    });
    EXPECT_TRUE(ReferenceCommands::lingua(nullptr, prompter, &editor.edit));
    // Every line ends with a line break.
    EXPECT_EQ(editor.text(), QStringLiteral("[le chat\nle dog\n]"));

    whenShown<TfrmLingua>([](TfrmLingua& dialog) {
        dialog.btnWordClick();
        dialog.reject();
    });
    EXPECT_FALSE(ReferenceCommands::lingua(nullptr, prompter, &editor.edit));
    EXPECT_EQ(editor.text(), QStringLiteral("[le chat\nle dog\n]"));
    QFile::remove(dict + QStringLiteral("French.dat"));
}

// Replace with an empty translation box (nothing translated yet, or Clear pressed) would put an
// empty line in place of the selected words: they stay as they are.
TEST(ReferenceCommands, LinguaWithNothingTranslatedKeepsTheSelectedWords) {
    const QString dict = TestEnvironment::programDir() + QStringLiteral("Dict/");
    QDir().mkpath(dict);
    TestFiles::writeBytes(dict + QStringLiteral("French.dat"), "chat,cat\n");
    ScriptedPrompter prompter;
    Editor editor(QStringLiteral("[the cat sat]"), 1, 12);
    whenShown<TfrmLingua>([](TfrmLingua& dialog) { dialog.accept(); });
    EXPECT_FALSE(ReferenceCommands::lingua(nullptr, prompter, &editor.edit));
    EXPECT_EQ(editor.text(), QStringLiteral("[the cat sat]"));

    // Here the box has been filled and emptied again, so the decision must rest on what it holds
    // at the end, not on whether a translation was ever made.
    whenShown<TfrmLingua>([](TfrmLingua& dialog) {
        dialog.btnWordClick();
        dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click(); // Clear
        dialog.accept();
    });
    EXPECT_FALSE(ReferenceCommands::lingua(nullptr, prompter, &editor.edit));
    EXPECT_EQ(editor.text(), QStringLiteral("[the cat sat]"));
    QFile::remove(dict + QStringLiteral("French.dat"));
}

TEST(ReferenceCommands, NameLookupCopiesTheNameOnOkOnly) {
    const QString names = TestEnvironment::programDir() + QStringLiteral("Names/");
    QDir().mkpath(names);
    TestFiles::writeBytes(names + QStringLiteral("Boys.txt"), "\"James-Jim\",\"Supplanter\"\n");
    TestFiles::writeBytes(names + QStringLiteral("Girls.txt"), "\"Ann-Anna\",\"Grace\"\n");
    ScriptedPrompter prompter;
    // A known text on the clipboard lets the check after the rejected dialog tell "left alone"
    // from "overwritten".
    QApplication::clipboard()->setText(QStringLiteral("before"));

    Editor editor(QStringLiteral("Dear Jim,"), 5, 8);
    whenShown<TfrmNameLookup>([](TfrmNameLookup& dialog) {
        EXPECT_EQ(dialog.txtName()->text(), QStringLiteral("Jim"));
        dialog.reject();
    });
    ReferenceCommands::nameLookup(nullptr, prompter, &editor.edit);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    whenShown<TfrmNameLookup>([](TfrmNameLookup& dialog) {
        dialog.Button1Click();
        // QUrl keeps a host in lower case, so the host of this link reads "james"; the clipboard
        // is still expected to get "James" with its capital.
        dialog.wbHotSpotClick(QUrl(QStringLiteral("LOOKUP://James")));
        dialog.accept();
    });
    ReferenceCommands::nameLookup(nullptr, prompter, &editor.edit);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("James"));
    EXPECT_EQ(editor.text(), QStringLiteral("Dear Jim,"));

    // Without its lists the tool still opens, after saying so.
    QDir(names).removeRecursively();
    prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("Boys.txt"));
    prompter.expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("Girls.txt"));
    whenShown<TfrmNameLookup>([](TfrmNameLookup& dialog) { dialog.reject(); });
    // With no editor there is no selection to take a name from, and the dialog must open all the
    // same.
    ReferenceCommands::nameLookup(nullptr, prompter, nullptr);
    EXPECT_TRUE(prompter.done());
}
