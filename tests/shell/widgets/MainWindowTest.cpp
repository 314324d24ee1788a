/*
 * Runs the main window from its start to its close and checks what it shows, asks, stores and
 * leaves on disk. The fixture empties the stored settings and supplies a scripted prompter, whose
 * answers are set before the action that asks for them. Tests that need hooks during the start
 * build the window themselves, fill startAndClose() and then call FormCreate and show; the others
 * go through start(). Modal boxes block the call that opens them, so those tests set a timer first
 * and let it work the box.
 */
#include "app/MainWindowParts.h"
#include "editing/widgets/RichEditor.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/MainWindowShell.h"
#include "shell/widgets/TfrmAbout.h"
#include "shell/widgets/TfrmBrindle.h"

#include "platform/AppSettings.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Given to the prompter as the expected question, so it has to match the window's wording letter
// by letter.
const QString kSaveQuestion =
    QStringLiteral("Do you wish to save the current file before exiting?");

void clearStoredSettings() {
    // Removing the empty key clears the whole store, and sync() writes that out at once so that a
    // window opening the settings afterwards finds nothing.
    auto store = AppSettings::general();
    store->remove(QString());
    store->sync();
}

class MainWindowTest : public ::testing::Test {
protected:
    // The stored settings outlast a single test, so they are emptied before each one; otherwise a
    // size or a hidden tool bar kept by one test would show up in the next.
    void SetUp() override { clearStoredSettings(); }

    std::unique_ptr<TfrmBrindle> start(const QStringList& arguments = {}) {
        auto window = createMainWindow(arguments, &prompter);
        window->show();
        return window;
    }

    // The windows get a pointer to this object. They are locals of the test bodies, so they are
    // gone before the fixture destroys it.
    ScriptedPrompter prompter;
};

QFileDevice::Permissions ownerOnly() {
    // Qt reports the rights of the owner and those of the current user as separate bits. For a
    // folder the user owns both groups are set, which makes 0x7700 in all.
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
           QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
}

} // namespace

TEST_F(MainWindowTest, EditorTextKeepsSixPixelsFromTheSidesAfterAResize) {
    auto window = start();
    // Two sizes, because the margins have to hold again after the second resize and not just in
    // the first layout.
    for (const QSize size : {QSize(829, 565), QSize(1100, 700)}) {
        window->resize(size);
        QTextEdit* editor = window->editor();
        const QRect area = editor->contentsRect();
        const QRect text = editor->viewport()->geometry();
        EXPECT_EQ(text.left() - area.left(), 6);
        // A visible scroll bar stands between the text and the right edge, so its width is added
        // to the margin: with a bar 14 pixels wide the distance is 20, without one it is 6.
        EXPECT_EQ(area.right() - text.right(), 6 + (editor->verticalScrollBar()->isVisible()
                                                        ? editor->verticalScrollBar()->width()
                                                        : 0));
        EXPECT_EQ(text.top(), area.top()) << "the full height stays";
    }
}

TEST_F(MainWindowTest, ShowsItsRegionsWithTheSingleNodeRoot) {
    auto window = start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnel"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmBrindle"));

    QTreeView* tree = window->findChild<QTreeView*>(QStringLiteral("tvBrowser"));
    // The lookup by name and the accessor must lead to the same object, since other tests and code
    // use both ways.
    ASSERT_EQ(tree, window->tvBrowser());
    ASSERT_EQ(tree->model()->rowCount(), 1);
    const QModelIndex root = tree->model()->index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("Root"));
    EXPECT_EQ(tree->model()->rowCount(root), 0);
    EXPECT_EQ(tree->width(), 220);
    EXPECT_EQ(tree->minimumWidth(), 220);

    QSplitter* splitter = window->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->widget(0), tree);

    QTabWidget* pages = window->findChild<QTabWidget*>(QStringLiteral("pcMain"));
    ASSERT_EQ(pages, splitter->widget(1));
    const QStringList names = {QStringLiteral("tsEditor"), QStringLiteral("tsMatrix"),
                               QStringLiteral("tsImage")};
    const QStringList texts = {QStringLiteral("Editor"), QStringLiteral("&Matrix"),
                               QStringLiteral("&Image")};
    ASSERT_EQ(pages->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
        EXPECT_EQ(pages->tabText(i), texts[i]);
    }

    QTextEdit* editor = window->findChild<QTextEdit*>(QStringLiteral("editor"));
    ASSERT_NE(editor, nullptr);
    // The editor works on the session's own document and not on a copy, so the addresses are
    // compared.
    EXPECT_EQ(editor->document(), &window->session().textPage());
    EXPECT_TRUE(window->tsEditor()->isAncestorOf(editor));
    QTextEdit* exportEditor = window->findChild<QTextEdit*>(QStringLiteral("reExport"));
    ASSERT_NE(exportEditor, nullptr);
    EXPECT_FALSE(exportEditor->isVisible());
    EXPECT_EQ(window->statusBar(), window->findChild<QStatusBar*>(QStringLiteral("sbar")));
    // The document is unmodified and no question has been scripted, so the window has to close
    // without asking.
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, StartCreatesAPrivateWorkspaceRootAndClosingRemovesIt) {
    auto first = start();
    // A second window in the same process shows that the workspaces are kept apart, both when they
    // are made and when one of them is removed.
    auto second = start();
    const QString root = first->session().workspaceRoot();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_NE(root, second->session().workspaceRoot());
    EXPECT_EQ(first->session().workDir(), root);
    EXPECT_TRUE(QFileInfo(root).isDir());
    // The mask also keeps the bits for group and others, so a right given to either of them makes
    // the comparison fail.
    EXPECT_EQ(QFile::permissions(root) & 0x7777, ownerOnly());

    // Leftovers of all kinds go with the root.
    QDir().mkpath(root + QStringLiteral("story.bnlabc/.hidden"));
    // The temporary file object is destroyed at the end of the statement, which closes it and
    // leaves an empty file behind. A hidden folder inside another folder checks that the removal
    // goes all the way down.
    QFile(root + QStringLiteral("story.bnlabc/.hidden/x")).open(QIODevice::WriteOnly);
    QFile(root + QStringLiteral("0.rtf")).open(QIODevice::WriteOnly);

    EXPECT_TRUE(first->close());
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo(second->session().workspaceRoot()).isDir());
    const QString secondRoot = second->session().workspaceRoot();
    // Destroyed without a close() before it: the workspace has to go this way too.
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(secondRoot));
}

TEST_F(MainWindowTest, CloseAsksToSaveAModifiedDocumentAndStaysOpenWhenTheSaveDoesNotHappen) {
    struct Case {
        const char* name;
        bool modified;
        QString documentPath;
        bool expectQuestion;
        Prompter::Answer answer;
        bool saveSucceeds;
        bool closes;
    };
    using A = Prompter::Answer;
    // The two paths matter for Yes, where the save may work, fail or be cancelled. In the Cancel
    // row a save would succeed, so it is the answer itself that keeps the window open.
    const Case cases[] = {
        {"unmodified", false, QString(), false, A::Cancel, false, true},
        {"never saved, No", true, QString(), true, A::No, false, true},
        {"never saved, Yes, saved", true, QString(), true, A::Yes, true, true},
        {"never saved, Yes, cancelled", true, QString(), true, A::Yes, false, false},
        {"has a file, Yes, saved", true, QStringLiteral("/w/a.bnl"), true, A::Yes, true, true},
        {"has a file, Yes, failed", true, QStringLiteral("/w/a.bnl"), true, A::Yes, false, false},
        {"has a file, Cancel", true, QStringLiteral("/w/a.bnl"), true, A::Cancel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = start();
        int saves = 0;
        // The hook returns nothing, so the modified flag is what tells the window how the save
        // went: cleared means saved, still set means that the window must stay.
        window->startAndClose().fileSave = [&] {
            ++saves;
            if (c.saveSucceeds)
                window->session().setModified(false);
        };
        window->session().setDocumentPath(c.documentPath);
        window->session().setModified(c.modified);
        // Scripted just for the rows that expect the question; for the unmodified document the
        // prompter has no answer waiting.
        if (c.expectQuestion)
            prompter.expectConfirmOrCancel(kSaveQuestion, c.answer);
        const QString root = window->session().workspaceRoot();

        EXPECT_EQ(window->close(), c.closes);
        EXPECT_TRUE(prompter.done());
        // One save after Yes and none after No or Cancel, so a save repeated during the close
        // would be noticed as well.
        EXPECT_EQ(saves, c.expectQuestion && c.answer == A::Yes ? 1 : 0);
        // The workspace shares the window's fate: a close that is refused must leave the files the
        // person is still working on.
        EXPECT_EQ(QFileInfo::exists(root), !c.closes);
        EXPECT_EQ(window->isVisible(), !c.closes);
    }
}

// Text typed into a grid cell that is still open counts: closing the window asks, and nothing
// typed is lost. The same for a close by a signal: the text is stored for recovery.
TEST_F(MainWindowTest, CloseCountsWhatIsTypedIntoAnOpenGridCell) {
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "closed by a signal" : "closed by the person");
        auto window = start();
        // The keyboard focus belongs to the active window. Without this wait focusWidget() below
        // might not give the cell's editor.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->pcMain()->setCurrentWidget(window->tsMatrix());
        auto* grid = window->findChild<QTableView*>(QStringLiteral("sgMatrix"));
        ASSERT_NE(grid, nullptr);
        const QModelIndex cell = grid->model()->index(0, 1);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget* cellEditor = QApplication::focusWidget();
        // These two checks make sure that a cell editor has opened; otherwise the keys would go to
        // the grid itself and the test would not show what it is meant to.
        ASSERT_NE(cellEditor, nullptr);
        ASSERT_NE(cellEditor, grid);
        // No Enter follows, so at this point the text is in the cell's editor and has not been
        // entered into the grid.
        QTest::keyClicks(cellEditor, QStringLiteral("typed, not yet entered"));

        if (bySignal) {
            const QString root = window->session().workspaceRoot();
            // Both paths are taken while the window is still open, since they are used after it
            // has closed.
            const QString storedGrid = window->session().nodeFilePath(0, QStringLiteral(".matrix"));
            // No question is scripted on this way out: there is nobody to answer it, so the text
            // has to be stored instead.
            window->closeForQuitSignal();
            QFile stored(storedGrid);
            EXPECT_TRUE(stored.open(QIODevice::ReadOnly) &&
                        stored.readAll().contains("typed, not yet entered"))
                << "kept for recovery";
            // A close by signal leaves the workspace in place for recovery, so the test clears it
            // away itself.
            QDir(root).removeRecursively();
            continue;
        }
        prompter.expectConfirmOrCancel(kSaveQuestion, Prompter::Answer::Cancel);
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(prompter.done());
        // The refused close has already moved the typed text from the cell's editor into the
        // model, so cancelling keeps it.
        EXPECT_EQ(cell.data().toString(), QStringLiteral("typed, not yet entered"));
        prompter.expectConfirmOrCancel(kSaveQuestion, Prompter::Answer::No);
        EXPECT_TRUE(window->close());
    }
}

TEST_F(MainWindowTest, CloseIsRefusedWhileASaveRuns) {
    auto window = start();
    window->session().setSaving(true);
    // Modified as well, yet no question is scripted: the running save has to refuse the close
    // before it comes to asking.
    window->session().setModified(true);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(QFileInfo(window->session().workspaceRoot()).isDir());
    window->session().setSaving(false);
    window->session().setModified(false);
    // With both flags cleared the menu command can close the window at once, which shows that the
    // earlier refusal left nothing behind.
    window->FileExit();
    EXPECT_FALSE(window->isVisible());
}

// A close during work that lets window events through (a compile, an import) waits: nobody is
// asked to save in the middle of it and its workspace stays; the window closes once it ends.
// Running work of a part is asked to stop first.
TEST_F(MainWindowTest, CloseWaitsForRunningWorkAndThenCloses) {
    auto window = start();
    bool running = true;
    int stopsAsked = 0;
    // The hook is a request and an answer in one: it is told to stop and returns whether its work
    // still runs. The count grows while the work runs, so later calls do not add to it.
    window->startAndClose().stopRunningWork.push_back([&] {
        if (running)
            ++stopsAsked;
        return running;
    });
    window->setBusy(true);
    window->session().setModified(true);
    const QString root = window->session().workspaceRoot();
    // False means "not yet" here: the window remembers the wish to close and returns to it later.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(stopsAsked, 1);
    EXPECT_TRUE(prompter.done()) << "no save question in the middle of the work";
    // Lets the event loop run for a quarter of a second, so that the waiting close gets its chance
    // to try again and must still hold back.
    QTest::qWait(250);
    EXPECT_TRUE(window->isVisible()) << "still working";
    EXPECT_TRUE(QFileInfo(root).isDir());

    running = false; // the part's work has stopped; the busy work ends too
    window->setBusy(false);
    // Cleared before events are handled again, so the close that now goes on finds an unmodified
    // document and needs no answer.
    window->session().setModified(false);
    // close() is not called a second time; the window has to go by itself within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 2000));
    EXPECT_FALSE(QFileInfo::exists(root));
    // The first request came with close(). As the count stops once the work has ended, the second
    // must have come during the wait, so a part is asked again and not just once.
    EXPECT_GE(stopsAsked, 2);
}

TEST_F(MainWindowTest, SettingsWrittenAtCloseAreReadAtTheNextStart) {
    // A part keeping a value of its own in the store.
    QString partValue;
    // Has to run before FormCreate, because the readers are called during the start; a part added
    // later would miss its stored value.
    auto addPart = [&](TfrmBrindle& window) {
        window.startAndClose().settingsReaders.push_back([&](QSettings& store) {
            partValue = store.value(QStringLiteral("Part.Value")).toString();
        });
        window.startAndClose().settingsWriters.push_back(
            [&](QSettings& store) { store.setValue(QStringLiteral("Part.Value"), partValue); });
    };
    {
        TfrmBrindle window(&prompter);
        addPart(window);
        window.FormCreate({});
        window.show();
        EXPECT_TRUE(partValue.isEmpty());
        // Set after the start has read the empty store, so this value can reach the second window
        // only by being written at the close.
        partValue = QStringLiteral("from the first run");
        MainWindowSettings& s = window.settings();
        EXPECT_EQ(s.recentDocuments.capacity(), 20);
        EXPECT_EQ(s.compressionLevel, QStringLiteral("fcDefault"));
        EXPECT_EQ(s.calculatorValue, 0);
        s.calculatorValue = 12.5;
        s.compressionLevel = QStringLiteral("fcMaximum");
        s.defaultAuthor = QStringLiteral("Zoë Quill");
        s.defaultEMail = QStringLiteral("zoe@example.org");
        s.defaultHomePage = QStringLiteral("https://example.org/zoe");
        s.defaultSource = QStringLiteral("Notebook 3");
        s.recentDocuments.setCapacity(3);
        // The newest path comes first and a repeated one moves up. With room for three the list
        // grows to c, b, a; adding a again gives a, c, b; adding e pushes b out and leaves e, a,
        // c.
        for (const char* path : {"/d/a.bnl", "/d/b.bnl", "/d/c.bnl", "/d/a.bnl", "/d/e.bnl"})
            window.recentDocuments().add(QString::fromLatin1(path));
        window.findChild<QToolBar*>(QStringLiteral("tbTree"))->hide();
        // Larger than the least size the tool bars leave the window.
        window.resize(900, 620);
        // Closing is what writes the settings, so the changes above are made before it and the
        // file is read after it.
        EXPECT_TRUE(window.close());
    }
    // The personal values are not in the store in the clear.
    QFile store(AppSettings::general()->fileName());
    // The file is read as plain bytes, past the settings classes, to see what is really on disk.
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray stored = store.readAll();
    EXPECT_FALSE(stored.contains("zoe@example.org"));
    EXPECT_FALSE(stored.contains("Notebook 3"));

    // Emptied so that the value expected below has to come from the store and not from the first
    // run's variable, which both windows share.
    partValue.clear();
    TfrmBrindle window(&prompter);
    addPart(window);
    window.FormCreate({});
    window.show();
    EXPECT_EQ(partValue, QStringLiteral("from the first run"));
    const MainWindowSettings& s = window.settings();
    EXPECT_EQ(s.calculatorValue, 12.5);
    EXPECT_EQ(s.compressionLevel, QStringLiteral("fcMaximum"));
    EXPECT_EQ(s.defaultAuthor, QStringLiteral("Zoë Quill"));
    EXPECT_EQ(s.defaultEMail, QStringLiteral("zoe@example.org"));
    EXPECT_EQ(s.defaultHomePage, QStringLiteral("https://example.org/zoe"));
    EXPECT_EQ(s.defaultSource, QStringLiteral("Notebook 3"));
    EXPECT_EQ(s.recentDocuments.capacity(), 3);
    EXPECT_EQ(s.recentDocuments.paths(),
              (QStringList{QStringLiteral("/d/e.bnl"), QStringLiteral("/d/a.bnl"),
                           QStringLiteral("/d/c.bnl")}));
    // isHidden() tells whether the bar itself was hidden. The file tool bar beside it shows that
    // the state is kept for each bar and not for all of them together.
    EXPECT_TRUE(window.findChild<QToolBar*>(QStringLiteral("tbTree"))->isHidden());
    EXPECT_FALSE(window.findChild<QToolBar*>(QStringLiteral("tbFile"))->isHidden());
    EXPECT_EQ(window.size(), QSize(900, 620));
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, StartOpensTheFirstArgumentOnlyAndSurvivesFailingSteps) {
    TfrmBrindle window(&prompter);
    QStringList opened;
    bool spellingLoaded = false;
    // Notes the path and then fails, so one run shows both that the second argument is not opened
    // and that the exception does not leave FormCreate.
    window.startAndClose().openDocument = [&](const QString& path) {
        opened << path;
        throw std::runtime_error("damaged");
    };
    // The style box is filled after the document is opened and in the same block, so the exception
    // above must skip it. The spelling lists belong to a later step and still have to be loaded.
    window.startAndClose().fillStyleBox = [] { FAIL() << "a failing step ends its block"; };
    window.startAndClose().loadSpellingLists = [&] { spellingLoaded = true; };
    window.FormCreate({QStringLiteral("/d/first.bnl"), QStringLiteral("/d/second.bnl")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("/d/first.bnl")});
    // Handling events is not enough to load the lists while the window is hidden; show() below
    // brings the paint they wait for.
    QCoreApplication::processEvents();
    EXPECT_FALSE(spellingLoaded) << "the spelling lists wait for the window's first paint";
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return spellingLoaded; }, 5000));
    // The rest of the start is complete in spite of the failed step: the workspace exists and the
    // tree has its root node.
    EXPECT_TRUE(QFileInfo(window.session().workspaceRoot()).isDir());
    EXPECT_TRUE(window.templatesDir().endsWith(QStringLiteral("/Templates/")));
    EXPECT_EQ(window.session().tree().nodeCount(), 1);
}

TEST_F(MainWindowTest, AboutBoxShowsTheCompiledVersionAndClosesWithOk) {
    auto window = start();
    QStringList seen;
    bool wasBusy = false;
    // The box appears once HelpAbout has entered the busy state; look for it until it does.
    QTimer poll;
    poll.setInterval(10);
    int attempts = 0;
    // HelpAbout does not return until its box is closed, so the box has to be read and closed from
    // this timer, which runs inside the box's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* about = qobject_cast<TfrmAbout*>(QApplication::activeModalWidget());
        if (!about) {
            // At ten milliseconds a try, 500 tries are about five seconds.
            if (++attempts > 500)
                poll.stop();
            return;
        }
        // Stopped before the click, so the timer does not find the same box again while it is
        // closing.
        poll.stop();
        // Noted while the box is open, since the busy state has ended by the time HelpAbout
        // returns; the two checks at the end compare both moments.
        wasBusy = window->isBusy();
        seen << about->windowTitle();
        for (QLabel* label : about->findChildren<QLabel*>())
            seen << label->text();
        about->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    poll.start();
    window->HelpAbout();
    ASSERT_FALSE(seen.isEmpty()) << "the About box was not shown";
    EXPECT_TRUE(seen.contains(QStringLiteral("About - Brindle")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Varnel")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Version " VARNEL_VERSION)));
    EXPECT_TRUE(wasBusy);
    EXPECT_FALSE(window->isBusy());
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, TheShownWindowStartsWithTheCommandStatesOfAnEmptyUnmodifiedDocument) {
    auto window = start();
    CommandTable& commands = window->shell().commands();
    ASSERT_FALSE(window->session().isModified());
    // Nothing to undo, redo, cut, copy, delete, change or save until the person acts.
    for (const char* name : {"EditUndo1", "EditRedo", "EditCut1", "EditCopy1", "EditDelete1",
                             "editChangeCase", "FileSave"})
        EXPECT_FALSE(commands.action(QString::fromLatin1(name))->isEnabled()) << name;
    // The counterpart to the list above: these commands work on an empty document too, so a table
    // with everything disabled would not pass.
    for (const char* name : {"FileNew", "FileOpen", "FileSaveAs", "TreeAddNode", "EditSelectAll1"})
        EXPECT_TRUE(commands.action(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(window->close());
}

namespace {

// Runs the file dialog the next command opens: notes the folder it starts in and chooses
// `choose` (empty: cancels). The dialog reads its folder in the background and may not take the
// choice at once: it is made again until that dialog has closed.
void whenFileDialogOpens(QString* startedIn, const QString& choose) {
    // This function returns before the dialog opens, so the timer lives on the heap and the state
    // it needs is shared with the callback. The timer ends itself with deleteLater(), as it may
    // not be deleted inside its own signal. The string behind startedIn must live until the dialog
    // has closed.
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    auto mine = std::make_shared<QPointer<QFileDialog>>();
    auto found = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (!*found) {
            *mine = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (mine->isNull()) {
                // Gives up after 500 ticks of ten milliseconds, about five seconds, and reports
                // the failure from here because no caller is waiting for a result.
                if (++*waited >= 500) {
                    timer->stop();
                    timer->deleteLater();
                    ADD_FAILURE() << "no file dialog opened";
                }
                return;
            }
            *found = true;
            *startedIn = QDir::cleanPath((*mine)->directory().absolutePath());
        }
        QFileDialog* dialog = mine->data();
        // The pointer becomes null when the dialog is deleted, so a dialog that is hidden or gone
        // both mean that the choice was taken and the timer can end.
        if (!dialog || !dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (choose.isEmpty()) {
            dialog->reject();
            return;
        }
        // The name typed in whole, as a person may.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(choose);
        else
            dialog->selectFile(choose);
        // Queued, so the dialog accepts after this callback has returned. It is called by name
        // because the slot is protected in QFileDialog. If the dialog stays open, the next tick
        // types the name and accepts again.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start(10);
}

} // namespace

// The window's file dialogs start by the document, else where the last one ended, else at home;
// never in the program's working folder.
TEST(MainWindowFileDialogs, StartByTheDocumentElseWhereTheLastEndedElseAtHome) {
    const QString working = QDir::currentPath();
    // A new folder as the working folder, different from home and from the chosen ones, so a
    // dialog that started there would be noticed.
    QDir::setCurrent(TestEnvironment::freshDir());
    // No scripted prompter is passed, so the window's own one opens real file dialogs; it is
    // reached through the session below.
    TfrmBrindle window(nullptr);
    Prompter& prompter = window.session().prompter();
    const QString filter = QStringLiteral("Varnel Files (*.bnl)");
    const QString chosenFolder = QDir::cleanPath(TestEnvironment::freshDir());

    QString startedIn;
    // Set up before the call, because saveFileName blocks until the dialog has closed.
    whenFileDialogOpens(&startedIn, chosenFolder + QStringLiteral("/story.bnl"));
    EXPECT_EQ(prompter.saveFileName(QStringLiteral("Save File"), QString(), filter, "bnl"),
              chosenFolder + QStringLiteral("/story.bnl"));
    EXPECT_EQ(startedIn, QDir::cleanPath(QDir::homePath())) << "a first dialog starts at home";

    // An empty choice cancels the dialog, so just the starting folder counts; it is the one where
    // the save dialog before ended.
    whenFileDialogOpens(&startedIn, QString());
    EXPECT_TRUE(prompter.openFileName(QStringLiteral("Open File"), QString(), filter).isEmpty());
    EXPECT_EQ(startedIn, chosenFolder) << "then where the last one ended";

    const QString documentFolder = QDir::cleanPath(TestEnvironment::freshDir());
    window.session().setDocumentPath(documentFolder + QStringLiteral("/novel.bnl"));
    // A dialog for saving and one for folders, to show that the document's folder takes precedence
    // over the last one used in both kinds. Their results are not needed, as both are cancelled.
    for (const bool save : {true, false}) {
        whenFileDialogOpens(&startedIn, QString());
        if (save)
            prompter.saveFileName(QStringLiteral("Export"), QString(), filter, "rtf");
        else
            prompter.folderName(QStringLiteral("Folder"), QString());
        EXPECT_EQ(startedIn, documentFolder) << "a document with a file: its folder";
    }
    // A folder the command names is where it starts.
    whenFileDialogOpens(&startedIn, QString());
    // The document still has its path here, so a folder given by the command must win over the
    // document's.
    prompter.openFileName(QStringLiteral("Open File"), chosenFolder, filter);
    EXPECT_EQ(startedIn, chosenFolder);
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(working);
}
