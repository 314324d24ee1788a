/*
 * Drives four dialogs through their own widgets and checks what they show, store or pass on.
 * Buttons are found by object name through click, so those names are part of what is fixed here.
 * Effects outside a dialog are replaced: messages go to a ScriptedPrompter, web addresses to a
 * recording callback, and word lists come from a folder written for the test. Each test carries
 * its dialog's state from one step to the next, so the order of the steps matters.
 */
#include "reference/widgets/CalculatorDialog.h"
#include "reference/widgets/TfrmLingua.h"
#include "reference/widgets/TfrmNameLookup.h"
#include "reference/widgets/TfrmSearchTool.h"

#include "platform/AppSettings.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

using NameLookup::Gender;

namespace {

// An entry is a quoted pair: names joined by hyphens, then the meaning they share. A name from
// inside the group finds the entry, as "jim" does below.
const QStringList kBoys{QStringLiteral("\"James-Jamie-Jim-Jimmy-Jack\",\"Supplanter\""),
                        QStringLiteral("\"Aaron\",\"High mountain\"")};
// A single entry leaves the random pick for girls one possible result, so the test can expect
// Abigail, the first name of the group.
const QStringList kGirls{QStringLiteral("\"Abigail-Abi-Abbie\",\"Father rejoices\"")};

// The search by object name and type covers the whole tree of children. A missing button leaves
// only this helper, before the null pointer is used; the calling test records the failure and runs
// on.
void click(QWidget* dialog, const char* name) {
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

} // namespace

TEST(NameLookupDialog, SearchRandomAndLinks) {
    TfrmNameLookup dialog(kBoys, kGirls);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Name Lookup"));
    EXPECT_EQ(dialog.size(), QSize(385, 389));
    EXPECT_EQ(dialog.txtName()->text(), QStringLiteral("Chris"));
    EXPECT_EQ(dialog.gender(), Gender::Male);

    // Typed in lower case on purpose: the lookup ignores case, and the page writes the name as
    // Jim.
    dialog.txtName()->setText(QStringLiteral("jim"));
    click(&dialog, "Button1");
    EXPECT_EQ(dialog.pageHtml(), NameLookup::buildPage(kBoys, QStringLiteral("jim"), Gender::Male));
    EXPECT_TRUE(dialog.wb()->toPlainText().contains(QStringLiteral("Name (Jim) means Supplanter")));

    // A derivative link looks that name up, keeping the case of the page.
    EXPECT_TRUE(dialog.wbHotSpotClick(QUrl(QStringLiteral("LOOKUP://Jamie"))));
    // QUrl takes the part after the slashes as a host and turns it into lower case, yet the box
    // has to read Jamie with its capital.
    EXPECT_EQ(dialog.txtName()->text(), QStringLiteral("Jamie"));
    EXPECT_TRUE(dialog.pageHtml().contains(QStringLiteral("(<I>Jamie</I>)")));
    // A link with another scheme returns false and leaves the name box alone.
    EXPECT_FALSE(dialog.wbHotSpotClick(QUrl(QStringLiteral("https://example.org/x"))));
    EXPECT_EQ(dialog.txtName()->text(), QStringLiteral("Jamie"));

    // An empty name box does nothing.
    const QString before = dialog.pageHtml();
    dialog.txtName()->clear();
    click(&dialog, "Button1");
    EXPECT_EQ(dialog.pageHtml(), before);

    // The box is empty at this point, so the name can only come from Button2, which picks from the
    // list of the chosen gender and builds its page at once.
    dialog.setGender(Gender::Female);
    click(&dialog, "Button2");
    EXPECT_EQ(dialog.txtName()->text(), QStringLiteral("Abigail"));
    EXPECT_TRUE(dialog.pageHtml().contains(QStringLiteral("Girls's Name Lookup")));
    EXPECT_TRUE(
        dialog.pageHtml().contains(QStringLiteral("(<I>Abigail</I>) means Father rejoices")));

    // No lists at all: nothing to pick.
    TfrmNameLookup empty({}, {});
    click(&empty, "Button2");
    EXPECT_EQ(empty.txtName()->text(), QStringLiteral("Chris"));
}

namespace {

// A Dict folder with two lists.
QString makeListFolder() {
    // A line holds the foreign word, a comma and the English word. Both lists share the English
    // words, so the same source text tells the languages apart. File names are appended directly,
    // which needs a folder path ending in a slash.
    const QString dir = TestEnvironment::freshDir(QStringLiteral("dict"));
    TestFiles::writeBytes(dir + QStringLiteral("French.dat"), "chat,cat\nle,the\n");
    TestFiles::writeBytes(dir + QStringLiteral("German.dat"), "Katze,cat\ndie,the\n");
    return dir;
}

} // namespace

TEST(LinguaDialog, LanguagesCaptionsAndTranslation) {
    ScriptedPrompter prompter;
    const QString folder = makeListFolder();
    TfrmLingua dialog(prompter, folder);
    EXPECT_EQ(dialog.size(), QSize(454, 362));
    // The steps below select the second language, so the test stops here if it is missing.
    ASSERT_EQ(dialog.cboLang()->count(), 2);
    EXPECT_EQ(dialog.cboLang()->currentText(), QStringLiteral("French"));
    EXPECT_EQ(dialog.cboType()->currentText(), QStringLiteral("From English"));
    // The first language is selected without any action by the user, and its name reaches both the
    // window title and the second tab.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lingua (French)"));
    EXPECT_EQ(dialog.pages()->tabText(0), QStringLiteral("English"));
    EXPECT_EQ(dialog.pages()->tabText(1), QStringLiteral("French"));

    // Matches are not bound to whole words: "cat" is replaced inside "catalog", which gives
    // "chatalog". Case is ignored, so "The" becomes "le", while line breaks and marks without an
    // entry pass through.
    dialog.reEnglish()->setPlainText(QStringLiteral("the cat catalog\nThe the\n!?"));
    click(&dialog, "Button1");
    EXPECT_EQ(dialog.reTrans()->toPlainText(), QStringLiteral("le chat chatalog\nle le\n!?"));
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);

    dialog.cboLang()->setCurrentIndex(1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lingua (German)"));
    EXPECT_EQ(dialog.pages()->tabText(1), QStringLiteral("German"));
    // Index 1 turns the direction round. The reEnglish box holds the source text whatever its
    // language, so it now takes German and the result is English.
    dialog.cboType()->setCurrentIndex(1);
    dialog.reEnglish()->setPlainText(QStringLiteral("die Katze"));
    click(&dialog, "Button1");
    EXPECT_EQ(dialog.reTrans()->toPlainText(), QStringLiteral("the cat"));

    // An empty source gives an empty translation.
    click(&dialog, "Button2");
    EXPECT_TRUE(dialog.reEnglish()->toPlainText().isEmpty());
    EXPECT_TRUE(dialog.reTrans()->toPlainText().isEmpty());
    click(&dialog, "Button1");
    EXPECT_TRUE(dialog.reTrans()->toPlainText().isEmpty());
    // No message was scripted, so none may have appeared: neither an empty source nor text without
    // an entry counts as a missing list.
    EXPECT_TRUE(prompter.seen().isEmpty());
}

TEST(LinguaDialog, MissingListIsReportedForEachLine) {
    ScriptedPrompter prompter;
    const QString folder = makeListFolder();
    TfrmLingua dialog(prompter, folder);
    // The list file goes away after it was loaded.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("French.dat")));
    // Two source lines need two messages, because the missing list is reported per line and not
    // per click. They are scripted before the click, since the prompter is asked while the
    // translation runs.
    prompter
        .expectMessage(ScriptedPrompter::Kind::Information, QStringLiteral("Word List Is Missing"))
        .expectMessage(ScriptedPrompter::Kind::Information, QStringLiteral("Word List Is Missing"));
    dialog.reEnglish()->setPlainText(QStringLiteral("the cat\nthe"));
    click(&dialog, "Button1");
    // Lines that cannot be translated are copied over unchanged.
    EXPECT_EQ(dialog.reTrans()->toPlainText(), QStringLiteral("the cat\nthe"));
    EXPECT_TRUE(prompter.done());

    // No list folder at all: no language, the plain caption, and the same message.
    TfrmLingua none(prompter, TestEnvironment::freshDir() + QStringLiteral("nothing/"));
    EXPECT_EQ(none.cboLang()->count(), 0);
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Lingua"));
    EXPECT_EQ(none.pages()->tabText(1), QStringLiteral("Translation"));
    // One source line, so one message. The prompter is the one used above, whose script has been
    // used up by now.
    prompter.expectMessage(ScriptedPrompter::Kind::Information,
                           QStringLiteral("Word List Is Missing"));
    none.reEnglish()->setPlainText(QStringLiteral("word"));
    click(&none, "Button1");
    EXPECT_EQ(none.reTrans()->toPlainText(), QStringLiteral("word"));
}

TEST(SearchToolDialog, SearchesAndKeepsItsSettings) {
    // Removing the empty key clears the whole store, so values left by an earlier run cannot
    // change the defaults checked below.
    AppSettings::open(QStringLiteral("Brindle"), QStringLiteral("SearchTool"))->remove(QString());
    QList<QUrl> opened;
    // Takes the place of the browser. It holds the list by reference, so the list is declared
    // first and outlives both dialogs.
    const auto recorder = [&opened](const QUrl& url) {
        opened.append(url);
        return false; // a failure to open is ignored
    };
    {
        // The inner block destroys this dialog before the store is opened again, so the later
        // checks see only what was saved.
        TfrmSearchTool dialog(nullptr, recorder);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Search Form"));
        EXPECT_EQ(dialog.cboengine()->count(), 15);
        EXPECT_EQ(dialog.cboengine()->currentIndex(), 4); // Wikipedia
        dialog.txtSearch()->setText(QStringLiteral("red dwarf"));
        dialog.chkAllText()->setChecked(true);
        click(&dialog, "btnSearch");
        dialog.txtSearch()->setText(QStringLiteral("fish & chips"));
        dialog.chkAllText()->setChecked(false);
        dialog.cboengine()->setCurrentIndex(0);
        click(&dialog, "btnSearch");
        ASSERT_EQ(opened.size(), 2);
        // The ticked box puts the text in quotes, written as %22, and the space becomes a plus
        // sign.
        EXPECT_EQ(opened.at(0).toString(QUrl::FullyEncoded),
                  QStringLiteral("https://en.wikipedia.org/w/index.php?search=%22red+dwarf%22"));
        // The ampersand has to become %26; left as it is, it would end the q parameter after "fish
        // ".
        EXPECT_EQ(opened.at(1).toString(QUrl::FullyEncoded),
                  QStringLiteral("https://www.google.com/search?q=fish+%26+chips"));
        // Close without another search still saves.
        click(&dialog, "btnClose");
    }
    const auto stored = AppSettings::open(QStringLiteral("Brindle"), QStringLiteral("SearchTool"));
    EXPECT_EQ(stored->value(QStringLiteral("txtSearch_Text")).toString(),
              QStringLiteral("fish & chips"));
    // The state at closing is what counts: engine 0 and the cleared box, not the choices of the
    // first search.
    EXPECT_EQ(stored->value(QStringLiteral("cboengine_ItemIndex")).toInt(), 0);
    EXPECT_FALSE(stored->value(QStringLiteral("chkAllText_Checked")).toBool());
    EXPECT_TRUE(stored->contains(QStringLiteral("WindowGeometry")));

    stored->setValue(QStringLiteral("chkAllText_Checked"), true);
    stored->setValue(QStringLiteral("cboengine_ItemIndex"), 99); // out of range: Wikipedia stays
    // Writes the two changed values out before the next dialog reads its settings.
    stored->sync();
    TfrmSearchTool again(nullptr, recorder);
    EXPECT_EQ(again.txtSearch()->text(), QStringLiteral("fish & chips"));
    EXPECT_TRUE(again.chkAllText()->isChecked());
    EXPECT_EQ(again.cboengine()->currentIndex(), 4);
}

TEST(CalculatorDialog, KeysMouseAndKeyboard) {
    CalculatorDialog dialog;
    // The C locale makes the decimal sign a point, so the texts below hold on a machine with any
    // locale.
    dialog.setLocale(QLocale::c());
    dialog.setValue(2.5);
    EXPECT_EQ(dialog.displayText(), QStringLiteral("2.5"));
    click(&dialog, "btnMultiply");
    click(&dialog, "btn4");
    click(&dialog, "btnEquals");
    EXPECT_EQ(dialog.value(), 10);
    // The last result is the first operand of the next calculation: 10 + 1.5 = 11.5, then 11.5 * 2
    // = 23. Return works like the equals key.
    QTest::keyClicks(&dialog, QStringLiteral("+1.5"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.displayText(), QStringLiteral("11.5"));
    QTest::keyClicks(&dialog, QStringLiteral("*2="));
    EXPECT_EQ(dialog.value(), 23);
    // Dividing 23 by zero shows a word instead of a number, and Clear makes the display ready for
    // new digits.
    QTest::keyClicks(&dialog, QStringLiteral("/0="));
    EXPECT_EQ(dialog.displayText(), QStringLiteral("Error"));
    click(&dialog, "btnClear");
    QTest::keyClicks(&dialog, QStringLiteral("12"));
    QTest::keyClick(&dialog, Qt::Key_Backspace);
    EXPECT_EQ(dialog.displayText(), QStringLiteral("1"));
}
