// The preferences beyond the keys: the page font (the style "Normal"), the spelling language of
// documents without their own, the page's colours and automatic saving.

#include "ShellTestWindow.h"

#include "document/Workspace.h"
#include "document/widgets/AutoSave.h"
#include "editing/StyleStore.h"
#include "editing/TextFormatting.h"
#include "shell/widgets/Appearance.h"
#include "shell/widgets/PreferencesDialog.h"
#include "spelling/SpellingLanguages.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontComboBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The tests compare this file byte for byte and remove it at their end, so that a later test does
// not start with their styles.
QString storeFile() {
    return TestEnvironment::programDir() + QStringLiteral("varnel.ini");
}

// Normal carries an indent and colours besides its font and size, so a test can tell a change of
// the font alone from a rewriting of the whole style.
void writeStore() {
    TestFiles::writeBytes(
        storeFile(), "[Styles]\r\nCount=1\r\n1=Normal\r\n\r\n"
                     "[Normal]\r\nAlignment=Left\r\nFirstIndent=12\r\nFontName=DejaVu Serif\r\n"
                     "FontSize=12\r\nColorR=8\r\nColorG=0\r\nColorB=32768\r\nBColorR=5\r\n"
                     "BColorG=0\r\nBColorB=32768\r\n\r\n");
}

// The window owns the object found here, so the reference is good only as long as `w` lives. The
// check is an EXPECT because gtest's ASSERT macros need a function that returns void.
AutoSave& autoSaveOf(ShellTestWindow& w) {
    auto* autoSave = w.window->findChild<AutoSave*>(QStringLiteral("autoSave"));
    EXPECT_NE(autoSave, nullptr);
    return *autoSave;
}

} // namespace

TEST(Preferences, ThePageFontIsTheFontOfNormalThatNewPagesStartIn) {
    // Written before the window is made, so that the window and the dialog both start with Normal
    // in the store.
    writeStore();
    ShellTestWindow w;
    w.editor->setPlainText(QStringLiteral("written before"));
    PreferencesDialog dialog(*w.window, w.table(), w.window.get());
    EXPECT_EQ(dialog.pageFontBox()->currentFont().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialog.pageFontSizeBox()->value(), 12);

    // Raw bytes are compared instead of values: even writing the same values back in another order
    // or spacing would show.
    const QByteArray before = TestFiles::readBytes(storeFile());
    dialog.apply();
    EXPECT_EQ(TestFiles::readBytes(storeFile()), before) << "nothing changed, nothing written";

    dialog.pageFontBox()->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    dialog.pageFontSizeBox()->setValue(14);
    dialog.apply();
    // A store made here, not one the window holds, so the values come from what apply() really
    // stored.
    const ParagraphStyle normal = StyleStore().style(QStringLiteral("Normal"));
    EXPECT_EQ(normal.fontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(normal.fontSize, 14);
    EXPECT_EQ(normal.firstIndent, 12) << "the style's other values stay";
    // The old text was set while Normal had 12 points. Choosing 14 changes the style but must not
    // reformat the page.
    w.editor->selectAll();
    EXPECT_EQ(TextFormatting::readCharacters(w.editor->textCursor()).pointSize, 12)
        << "text already written keeps its font";

    Workspace::ResetWorkspace(w.session); // a new document
    // insertPlainText uses the character format at the cursor, so what is read back is the format
    // the emptied page starts in: DejaVu Sans with 14 points.
    w.editor->insertPlainText(QStringLiteral("Once"));
    w.editor->selectAll();
    EXPECT_EQ(TextFormatting::readCharacters(w.editor->textCursor()).fontName,
              QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(TextFormatting::readCharacters(w.editor->textCursor()).pointSize, 14);
    // A failed EXPECT does not end a test, so this removal is reached even then.
    QFile::remove(storeFile());
}

TEST(Preferences, TheLanguageOfDocumentsWithoutTheirOwnIsKept) {
    ShellTestWindow w;
    PreferencesDialog dialog(*w.window, w.table(), w.window.get());
    QComboBox* box = dialog.languageBox();
    // The first entry carries an empty code, which stands for no preference.
    EXPECT_EQ(box->currentData().toString(), QString()) << "no choice at first";
    if (box->count() < 2)
        GTEST_SKIP() << "no language to choose: needs hunspell-en-us";
    // With at least two entries the last index is 1 or more, so the choice is sure to differ from
    // the first entry.
    const int chosen = box->count() - 1;
    const QString code = box->itemData(chosen).toString();
    box->setCurrentIndex(chosen);
    dialog.apply();
    EXPECT_EQ(SpellingLanguages::preferredLanguage(), code);
    // A second dialog has to find the choice in the stored preference, not in the state of the
    // first one.
    PreferencesDialog again(*w.window, w.table(), w.window.get());
    EXPECT_EQ(again.languageBox()->currentIndex(), chosen);
    // Going back to entry 0 checks that a choice can be cleared, and leaves no preference behind
    // for later tests.
    again.languageBox()->setCurrentIndex(0);
    again.apply();
    EXPECT_EQ(SpellingLanguages::preferredLanguage(), QString());
}

TEST(Preferences, ThePageIsWhiteOrFollowsTheDesktopOrIsDark) {
    // The application's palette is shared by the whole process and the dark case replaces it, so
    // the desktop's is kept before anything can change it.
    const QPalette desktop = QApplication::palette();
    ShellTestWindow w;
    EXPECT_EQ(w.editor->backgroundColor(), QColor(Qt::white)) << "white paper at first";
    // The order matters: Dark comes first, so Desktop has to bring the old palette back, and Paper
    // then has to change the page but not the window. The desktop's palette is expected to be
    // light, since `darkWindow` is false for it.
    const struct {
        PageColours colours;
        QColor paper;
        QColor ink;
        bool darkWindow;
    } cases[] = {
        {PageColours::Dark, Appearance::darkPalette().color(QPalette::Base),
         Appearance::darkPalette().color(QPalette::Text), true},
        {PageColours::Desktop, desktop.color(QPalette::Base), desktop.color(QPalette::Text), false},
        {PageColours::Paper, Qt::white, Qt::black, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.colours));
        PreferencesDialog dialog(*w.window, w.table(), w.window.get());
        QComboBox* box = dialog.pageColoursBox();
        // The entry is found by the value it carries, so the order of the entries in the box is
        // free to change.
        box->setCurrentIndex(box->findData(int(c.colours)));
        dialog.apply();
        EXPECT_EQ(w.window->settings().pageColours, c.colours);
        EXPECT_EQ(w.editor->backgroundColor(), c.paper);
        EXPECT_EQ(w.editor->palette().color(QPalette::Text), c.ink);
        EXPECT_EQ(Appearance::isDark(QApplication::palette()), c.darkWindow);
        // The whole palette must equal the desktop's exactly when the window is not dark; white
        // paper therefore leaves the window's own colours alone.
        EXPECT_EQ(QApplication::palette() == desktop, !c.darkWindow);
    }
    // A node's own background stays when the page's colours change.
    w.editor->setBackgroundColor(QColor(0xff, 0xee, 0xcc));
    Appearance::apply(*w.window, PageColours::Dark);
    EXPECT_EQ(w.editor->backgroundColor(), QColor(0xff, 0xee, 0xcc));
    // Besides checking the way back, this returns the shared palette to the desktop's for the
    // tests that follow.
    Appearance::apply(*w.window, PageColours::Paper);
    EXPECT_EQ(QApplication::palette(), desktop);
}

TEST(AutoSave, IsOnEveryFiveMinutesAndFollowsThePreference) {
    ShellTestWindow w;
    AutoSave& autoSave = autoSaveOf(w);
    // The tests never wait for the timer; they read its state and interval, here 5 * 60 * 1000 =
    // 300000 ms.
    EXPECT_EQ(autoSave.intervalMinutes(), MainWindowSettings::kDefaultAutoSaveMinutes);
    EXPECT_TRUE(autoSave.timer().isActive());
    EXPECT_EQ(autoSave.timer().interval(), 5 * 60 * 1000);

    PreferencesDialog dialog(*w.window, w.table(), w.window.get());
    EXPECT_EQ(dialog.autoSaveBox()->value(), 5);
    dialog.autoSaveBox()->setValue(0); // "Off"
    dialog.apply();
    // Zero minutes is stored as a value of its own and stops the timer, instead of giving it an
    // interval of 0 ms, which would fire without pause.
    EXPECT_EQ(w.window->settings().autoSaveMinutes, 0);
    EXPECT_FALSE(autoSave.timer().isActive());
    // The same dialog is applied again, so a stopped timer has to take a new interval: 2 minutes,
    // 120000 ms.
    dialog.autoSaveBox()->setValue(2);
    dialog.apply();
    EXPECT_EQ(autoSave.timer().interval(), 2 * 60 * 1000);
}

// timerFired() is called directly in place of waiting, and returns whether it saved. The steps
// build on each other: no file, nothing changed, a dialog open, a normal save, then a file changed
// by others.
TEST(AutoSave, SavesAModifiedDocumentWithAFileAndLeavesThePageAsItIs) {
    ShellTestWindow w;
    AutoSave& autoSave = autoSaveOf(w);
    w.editor->insertPlainText(QStringLiteral("Chapter"));
    EXPECT_FALSE(autoSave.timerFired()) << "a document without a file is never saved unasked";
    EXPECT_TRUE(w.session.isModified());

    const QString path = TestEnvironment::freshDir() + QStringLiteral("story.bnl");
    // The answer has to be queued before the command runs, because the command asks for the path
    // while it runs.
    w.prompter.expectSaveFile(path);
    w.table().run(QStringLiteral("FileSaveAs"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(autoSave.timerFired()) << "nothing changed since";

    w.editor->moveCursor(QTextCursor::End);
    w.editor->insertPlainText(QStringLiteral(" one"));
    // Another tab is brought to the front so that a save which switches to the editor would be
    // noticed.
    w.window->pcMain()->setCurrentWidget(w.window->tsMatrix());
    const QByteArray before = TestFiles::readBytes(path);
    ASSERT_TRUE(w.session.isModified());

    // While a dialog is open, the save waits and is tried again shortly after.
    bool savedUnderDialog = true;
    // exec() below does not return until the dialog closes, so the attempt is queued first and
    // runs inside the dialog's event loop. The flag starts as true: if the attempt never ran, the
    // check after it would fail.
    QTimer::singleShot(0, [&] {
        savedUnderDialog = autoSave.timerFired();
        QApplication::activeModalWidget()->close();
    });
    QDialog modal(w.window.get());
    modal.exec();
    EXPECT_FALSE(savedUnderDialog);
    EXPECT_EQ(autoSave.timer().interval(), AutoSave::kRetryMs);
    EXPECT_EQ(TestFiles::readBytes(path), before);

    // The same call with the dialog gone saves, so the open dialog was the only thing in the way.
    EXPECT_TRUE(autoSave.timerFired());
    EXPECT_NE(TestFiles::readBytes(path), before);
    EXPECT_FALSE(w.session.isModified());
    EXPECT_TRUE(w.window->sbar()->currentMessage().startsWith(QStringLiteral("Auto-saved at")))
        << w.window->sbar()->currentMessage().toStdString();
    EXPECT_EQ(w.window->pcMain()->currentWidget(), w.window->tsMatrix()) << "the shown tab stays";
    EXPECT_TRUE(w.editor->document()->isUndoAvailable()) << "the typing can still be undone";
    EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("Chapter one"));
    // The short retry interval set under the dialog must not stay in force after a save.
    EXPECT_EQ(autoSave.timer().interval(), 5 * 60 * 1000) << "the interval starts again";

    // Another program writes the file: the next automatic save leaves it and says why.
    QFile other(path);
    // Appending changes the file without touching the document's own bytes; closing it flushes the
    // addition before the file is read back.
    ASSERT_TRUE(other.open(QIODevice::Append));
    other.write("their bytes");
    other.close();
    const QByteArray theirs = TestFiles::readBytes(path);
    // The document has to be modified again, or the refusal would only show that there was nothing
    // to save.
    w.editor->insertPlainText(QStringLiteral(" two"));
    EXPECT_FALSE(autoSave.timerFired());
    EXPECT_EQ(TestFiles::readBytes(path), theirs);
    EXPECT_TRUE(w.session.isModified());
    EXPECT_TRUE(w.window->sbar()->currentMessage().contains(QStringLiteral("changed on disk")))
        << w.window->sbar()->currentMessage().toStdString();
}

TEST(Preferences, APageFontTheBoxesCannotShowIsLeftAsStoredUntilChanged) {
    TestFiles::writeBytes(storeFile(), "[Styles]\r\nCount=1\r\n1=Normal\r\n\r\n"
                                       "[Normal]\r\nFontName=No Such Font Anywhere\r\n"
                                       "FontSize=100\r\n\r\n");
    ShellTestWindow w;
    const QByteArray before = TestFiles::readBytes(storeFile());
    PreferencesDialog dialog(*w.window, w.table(), w.window.get());
    // The boxes hold something other than the stored font and size, so apply() must go by whether
    // they were changed, not by whether they differ from the store.
    dialog.apply();
    EXPECT_EQ(TestFiles::readBytes(storeFile()), before) << "OK alone changes no style";
    QFile::remove(storeFile());

    // Without a style "Normal", choosing a page font makes one, and the style box lists it.
    TestFiles::writeBytes(storeFile(), "[Styles]\r\nCount=1\r\n1=Title\r\n\r\n"
                                       "[Title]\r\nFontSize=20\r\n\r\n");
    auto* box = w.window->findChild<QComboBox*>(QStringLiteral("cboStyles"));
    ASSERT_NE(box, nullptr);
    // The store was exchanged behind the window's back, so the box is filled again by hand before
    // looking for Normal.
    w.window->startAndClose().fillStyleBox();
    EXPECT_EQ(box->findText(QStringLiteral("Normal")), -1);
    PreferencesDialog again(*w.window, w.table(), w.window.get());
    again.pageFontSizeBox()->setValue(13);
    again.apply();
    // Normal is listed before Title although Title was in the store first.
    EXPECT_EQ(StyleStore().ReadStyleNames(), (QStringList{"Normal", "Title"}));
    // The test does not refill the box here: apply() itself has to bring it up to date.
    EXPECT_GE(box->findText(QStringLiteral("Normal")), 0);
    QFile::remove(storeFile());
}
