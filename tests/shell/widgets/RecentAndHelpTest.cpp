/*
 * Drives the recent-documents menu and the help window through a real main window and checks what
 * a user would see. The menu tests queue the answers to coming prompts first, then trigger
 * actions, and compare the list and the open document afterwards. One test builds several windows
 * in turn, so that the settings a closed window leaves decide what the next one opens. The help
 * tests load a small manual written on the spot, a path with no file, and the manual in the
 * build's directory, whose raw text is also scanned with regular expressions.
 */
#include "ShellTestWindow.h"
#include "TestEnvironment.h"
#include "platform/ProgramDir.h"
#include "shell/KeySettings.h"
#include "shell/widgets/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Sending the signal by hand runs the rebuild without popping the menu up. Take actions from a
// fresh call rather than from an earlier result, and expect null when the window has no such menu.
QMenu* recentList(TfrmBrindle& window) {
    QMenu* menu = window.findChild<QMenu*>(QStringLiteral("mnuRecentList"));
    if (menu)
        Q_EMIT menu->aboutToShow(); // the list is rebuilt each time it opens
    return menu;
}

// Flattens a menu into strings so that one comparison checks texts, order and the separator's
// place. The mnemonic "&" stays in the text, so expected values must contain it.
QStringList entryTexts(QMenu& menu) {
    QStringList texts;
    for (QAction* item : menu.actions())
        texts.append(item->isSeparator() ? QStringLiteral("|") : item->text());
    return texts;
}

// A saved document of one node, written through the window's own Save As.
QString saveDocument(ShellTestWindow& w, const QString& name) {
    const QString path = TestEnvironment::freshDir() + name;
    // The answer is queued before the trigger because the prompt comes up while trigger() runs.
    // The same holds for the file name below.
    w.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Chapter"));
    w.action("TreeAddNode")->trigger();
    w.prompter.expectSaveFile(path);
    w.action("FileSaveAs")->trigger();
    return path;
}

// File > New: it asks about saving a modified document only.
void newDocument(ShellTestWindow& w) {
    // An expectation queued for an unmodified document would have no question to meet and would
    // still be waiting when the caller checks done().
    if (w.session.isModified())
        w.prompter.expectConfirmOrCancel(QStringLiteral("save the current file"),
                                         Prompter::Answer::No);
    w.action("FileNew")->trigger();
}

// ASSERT_TRUE returns from the enclosing function, which is why this one returns void; a failure
// ends only this helper, not the test that called it. The file is closed when the function
// returns, so its whole text is on disk for the window built next.
void writeManual(const QString& body) {
    QDir().mkpath(ProgramDir::filePath(QStringLiteral("Help")));
    QFile file(HelpWindow::manualPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(body.toUtf8());
}

} // namespace

TEST(RecentMenu, ListsTheDocumentsNumberedAndReopensOne) {
    ShellTestWindow w;
    // Recent paths outlast a window through its settings, so the list is emptied first to make the
    // entry's number predictable.
    w.window->recentDocuments().clear();
    const QString first = saveDocument(w, QStringLiteral("first.bnl"));
    ASSERT_TRUE(QFileInfo(first).isFile());
    // Moves away from the saved document, so that reopening it shows as a change of
    // documentPath().
    newDocument(w);
    QAction* recent = w.window->findChild<QAction*>(QStringLiteral("mnuRecent"));
    ASSERT_NE(recent, nullptr);
    Q_EMIT w.window->findChild<QMenu*>(QStringLiteral("mnuFile"))->aboutToShow();
    EXPECT_TRUE(recent->isEnabled());

    QMenu* list = recentList(*w.window);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(
        entryTexts(*list),
        (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(first), "|", "&Clear List"}));
    list->actions().first()->trigger(); // the new document is unchanged: nothing is asked
    EXPECT_EQ(w.session.documentPath(), first);
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("first.bnl - Varnel"));
    EXPECT_TRUE(w.prompter.done());
}

TEST(RecentMenu, AModifiedDocumentIsOfferedForSavingFirstAndCancelKeepsIt) {
    ShellTestWindow w;
    w.window->recentDocuments().clear();
    const QString saved = saveDocument(w, QStringLiteral("kept.bnl"));
    newDocument(w);
    w.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Unsaved"));
    w.action("TreeAddNode")->trigger();
    ASSERT_TRUE(w.session.isModified());
    // Cancel has to stop the reopening altogether: the untitled document stays, still modified,
    // and the recent list is unchanged.
    w.prompter.expectConfirmOrCancel(QStringLiteral("save the current file"),
                                     Prompter::Answer::Cancel);
    recentList(*w.window)->actions().first()->trigger();
    EXPECT_TRUE(w.session.documentPath().isEmpty());
    EXPECT_TRUE(w.session.isModified());
    EXPECT_TRUE(w.prompter.done());
    EXPECT_EQ(w.window->recentDocuments().paths(), QStringList{saved});
    // Leaves nothing unsaved for the window to ask about when it is torn down, since no answer is
    // scripted for that.
    w.session.setModified(false);
}

TEST(RecentMenu, AVanishedDocumentIsRemovedWithAMessageAndClearEmptiesTheList) {
    ShellTestWindow w;
    const QString gone = TestEnvironment::freshDir() + QStringLiteral("gone.bnl");
    const QString other = TestEnvironment::freshDir() + QStringLiteral("other.bnl");
    w.window->recentDocuments().clear();
    // The newest path goes first, so adding "other" and then "gone" makes "gone" the first action.
    // Neither file is created, yet "other" stays listed afterwards: an entry is dropped when it is
    // picked, not when the list is built.
    w.window->recentDocuments().add(other);
    w.window->recentDocuments().add(gone);

    w.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("no longer exists"));
    recentList(*w.window)->actions().first()->trigger();
    EXPECT_TRUE(w.prompter.done());
    EXPECT_EQ(w.window->recentDocuments().paths(), QStringList{other});
    EXPECT_TRUE(w.session.documentPath().isEmpty());

    QMenu* list = recentList(*w.window);
    QAction* clear = list->findChild<QAction*>(QStringLiteral("mnuRecentClear"));
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    EXPECT_TRUE(w.window->recentDocuments().paths().isEmpty());
    // The File menu's opening signal is not sent here, so the entry has to be disabled already
    // once the clear has run.
    EXPECT_FALSE(w.window->findChild<QAction*>(QStringLiteral("mnuRecent"))->isEnabled());
    EXPECT_EQ(entryTexts(*recentList(*w.window)), (QStringList{"|", "&Clear List"}));
    EXPECT_FALSE(recentList(*w.window)->actions().last()->isEnabled());
}

// A document saved and closed by one window, the settings it left behind, and what the next
// start opens.
TEST(RecentMenu, TheNextStartReopensTheLastDocumentOrTheOneNamedAndListsIt) {
    // Declared outside the blocks because the later windows are compared with it. Each block
    // destroys its window before the next one is built.
    QString saved;
    {
        ShellTestWindow w;
        saved = saveDocument(w, QStringLiteral("last.bnl"));
        w.window->close();
    }
    const QString other = TestEnvironment::freshDir() + QStringLiteral("named.bnl");
    {
        ShellTestWindow w; // reopened by default
        EXPECT_EQ(w.session.documentPath(), saved);
        EXPECT_EQ(w.window->recentDocuments().paths().value(0), saved);
        // The copy gives the second path a valid document to open, and must exist before the next
        // window starts.
        ASSERT_TRUE(QFile::copy(saved, other));
        w.window->close();
    }
    {
        // Named on the command line (or by the file manager): it opens and heads the list.
        RecordingPrompter prompter;
        // ShellTestWindow passes no arguments, so this window is created directly. The prompter is
        // declared first so that it outlives the window that points to it.
        auto window = createMainWindow({other}, &prompter);
        EXPECT_EQ(window->session().documentPath(), other);
        EXPECT_EQ(window->recentDocuments().paths(), (QStringList{other, saved}));
        // Changed before close() so that the next window can show that the setting was kept.
        window->settings().reopenLastDocument = false;
        window->close();
    }
    {
        ShellTestWindow w; // the setting is off now
        EXPECT_TRUE(w.session.documentPath().isEmpty());
        EXPECT_EQ(w.window->recentDocuments().paths(), (QStringList{other, saved}));
        EXPECT_FALSE(w.window->settings().reopenLastDocument);
    }
}

TEST(HelpWindow, ShowsTheManualWithItsChaptersAndFindsText) {
    // Written before the window is built, so that the help action finds a manual. Only the two h2
    // headings become chapters; the h1 does not.
    writeManual(QStringLiteral(
        "<html><body><h1>Manual</h1><h2 id='start'>Starting a story</h2><p>Alpha words.</p>"
        "<h2 id='tree'>The tree</h2><p>Beta words and more beta.</p></body></html>"));
    ShellTestWindow w;
    QAction* contents = w.window->findChild<QAction*>(QStringLiteral("HelpContents"));
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isEnabled());
    EXPECT_EQ(contents->shortcut(), QKeySequence(QKeySequence::HelpContents));
    contents->trigger();
    auto* help = w.window->findChild<HelpWindow*>(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    contents->trigger(); // a second time: the same window
    EXPECT_EQ(w.window->findChildren<HelpWindow*>().size(), 1);

    ASSERT_EQ(help->contents()->count(), 2);
    EXPECT_EQ(help->contents()->item(0)->text(), QStringLiteral("Starting a story"));
    EXPECT_EQ(help->contents()->item(1)->text(), QStringLiteral("The tree"));
    help->contents()->setCurrentRow(1);
    EXPECT_EQ(help->browser()->textCursor().block().text(), QStringLiteral("The tree"));

    // The search starts from the heading selected above and ignores case: it finds "Beta", then
    // "beta" 20 characters further on. A case-sensitive search would land on the second word both
    // times and fail the greater-than check.
    EXPECT_TRUE(help->findText(QStringLiteral("beta")));
    const int firstBeta = help->browser()->textCursor().selectionStart();
    EXPECT_TRUE(help->findText(QStringLiteral("beta")));
    EXPECT_GT(help->browser()->textCursor().selectionStart(), firstBeta);
    EXPECT_TRUE(help->findText(QStringLiteral("beta"))); // from the top again
    EXPECT_EQ(help->browser()->textCursor().selectionStart(), firstBeta);
    EXPECT_FALSE(help->findText(QStringLiteral("gamma")));
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("helpSearchNote"))->text(),
              QStringLiteral("Not found"));
    // The key goes to the text view, which holds the focus while reading, rather than to the
    // window itself.
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible()) << "Escape closes the help window";
}

TEST(HelpWindow, AMissingManualSaysWhereItWasLookedFor) {
    HelpWindow help;
    const QString missing = TestEnvironment::freshDir() + QStringLiteral("none/index.html");
    help.load(missing);
    EXPECT_TRUE(help.browser()->toPlainText().contains(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(help.contents()->count(), 0);
}

TEST(HelpWindow, TheShippedManualCoversEveryTopic) {
    // The build puts the manual beside the programs.
    const QString shipped = TestEnvironment::buildBinDir() + QStringLiteral("/Help/index.html");
    ASSERT_TRUE(QFileInfo(shipped).isFile()) << shipped.toStdString();
    HelpWindow help;
    help.load(shipped);
    QStringList chapters;
    for (int i = 0; i < help.contents()->count(); ++i)
        chapters.append(help.contents()->item(i)->text());
    // Titles must match exactly, but their order is free and further chapters are allowed.
    // Renaming a chapter in the manual means changing it here too.
    for (const char* topic :
         {"Starting a story", "The tree", "The corkboard", "Pages", "The View menu and focus mode",
          "Formatting and styles", "Spelling", "Tools", "Import and export", "Search in Document",
          "The outline", "Snapshots", "Writing progress and targets", "Check Names",
          "Compiling a manuscript", "Recovery and the lock", "Printing", "Preferences",
          "Keyboard shortcuts"})
        EXPECT_TRUE(chapters.contains(QString::fromUtf8(topic))) << topic;
}

// The manual stays true: every picture it shows was made by the build, and every key it names is
// the key of a command in one of the key sets, or one of the few keys outside the commands.
TEST(HelpWindow, TheShippedManualShowsItsPicturesAndNamesOnlyKeysThatWork) {
    const QString folder = TestEnvironment::buildBinDir() + QStringLiteral("/Help/");
    QFile file(folder + QStringLiteral("index.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());

    // Each section has an anchor of its own: two of one name are a topic written twice.
    QSet<QString> anchors;
    // The patterns in this test read raw text, so the manual must keep to their forms: double
    // quotes, src as the first attribute of img, and no markup inside kbd.
    const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
    for (auto it = anchor.globalMatch(manual); it.hasNext();) {
        const QString id = it.next().captured(1);
        EXPECT_FALSE(anchors.contains(id)) << id.toStdString() << " names two sections";
        anchors.insert(id);
    }

    // The count proves that the pattern matched at all; without it, a manual with no matching
    // image would pass. A picture that can't be loaded is null and has width 0.
    int pictures = 0;
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = image.globalMatch(manual); it.hasNext(); ++pictures) {
        const QString name = it.next().captured(1);
        const QImage picture(folder + name);
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_GT(picture.width(), 200) << name.toStdString();
    }
    EXPECT_GE(pictures, 5);

    // Collects the keys of both sets, so a key passes if either set has it. Portable text keeps
    // the spelling the same on every platform and in every language.
    QSet<QString> keys;
    for (const KeySet set : {KeySet::Classic, KeySet::Desktop}) {
        ShellTestWindow w;
        w.table().applyShortcuts(set, {});
        for (const QKeySequence& key : w.table().shortcuts())
            keys.insert(key.toString(QKeySequence::PortableText));
    }
    // Keys of the page, the tree, the corkboard, dialogs and the preview rather than of a command,
    // and the manual's own.
    for (const char* other :
         {"F1", "Alt", "Ctrl", "Tab", "Return", "Enter", "Escape", "Insert", "Backspace",
          "Alt+Enter", "Alt+Up", "Alt+Down", "Ctrl+Up", "Ctrl+Down", "Ctrl+Home", "Ctrl+End",
          "Ctrl+PgUp", "Ctrl+PgDown", "Ctrl+Backspace"})
        keys.insert(QString::fromLatin1(other));
    const QRegularExpression kbd(QStringLiteral("<kbd>([^<]+)</kbd>"));
    int named = 0;
    for (auto it = kbd.globalMatch(manual); it.hasNext(); ++named) {
        QString text = it.next().captured(1);
        // Turns the manual's wording into Qt's key names: "Ctrl+Page Down" becomes "Ctrl+PgDown".
        text.replace(QStringLiteral("Page Down"), QStringLiteral("PgDown"))
            .replace(QStringLiteral("Page Up"), QStringLiteral("PgUp"));
        // Parsing and printing again settles the order of modifiers, so "Shift+Ctrl+N" becomes
        // "Ctrl+Shift+N". The raw text is looked up as well because this can change a name in the
        // list above: "Escape" is printed as "Esc".
        const QString key =
            QKeySequence(text, QKeySequence::PortableText).toString(QKeySequence::PortableText);
        EXPECT_TRUE(keys.contains(key) || keys.contains(text))
            << text.toStdString() << " is no key of a command";
    }
    EXPECT_GT(named, 40);
}
