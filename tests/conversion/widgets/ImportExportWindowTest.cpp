/*
 * Drives the import and export of nodes and pages through a test shell window, and the two
 * directory dialogs on their own. A command test arranges the tree, the page and the files, queues
 * the answers for dialogs and message boxes, and only then triggers a named action, because the
 * action runs its dialogs before it returns. The results are read back from disk, from the tree
 * and from the editor. The directory dialogs remember the choices of the last accepted run, so
 * several tests accept one dialog and then build another to see what it starts with.
 */
#include "conversion/widgets/FolderChooser.h"
#include "conversion/widgets/TfrmExportNodes.h"
#include "conversion/widgets/TfrmImportDir.h"
#include "shell/widgets/ShellTestWindow.h"
#include "shell/widgets/StatusBar.h"

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TreeShape.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The names and the nesting come back as one string such as "Root(Part(Scene))", so a single
// comparison covers the whole tree.
QString treeOf(ShellTestWindow& w) {
    return TreeShape::describe(w.session.tree().invisibleRootItem());
}

// The commands need a document that has a file.
void giveDocumentAFile(ShellTestWindow& w) {
    w.session.setDocumentPath(TestEnvironment::freshDir() + QStringLiteral("story.bnl"));
    // The path was set directly on the session, so the command states are refreshed by hand. A
    // disabled action ignores trigger(), and no dialog would open.
    w.shell->updateCommandStates();
}

// Runs `drive` on the modal dialog of type T that the next command opens (the busy state lets
// events through before the dialog shows, so the timer waits for it).
template <typename T> void whenDialogOpens(const std::function<void(T&)>& drive) {
    // Call this before the trigger, which blocks in the dialog's own event loop; the timer fires
    // inside that loop. It lives on the heap because this function returns long before the first
    // tick.
    auto* timer = new QTimer;
    // The counter is shared because a lambda's captured copies are const, while the count has to
    // grow from tick to tick.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, drive] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // The cast gives null both for no modal window and for one of another type, so either
        // keeps the timer waiting. At 10 ms a tick, the 500th miss, after about five seconds, ends
        // the wait.
        if (!dialog && ++*waited < 500)
            return;
        // Stopped before the dialog is driven, so that no further tick can drive it twice. The
        // timer is deleted later because this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        // A failure here leaves only the lambda, so `drive` is skipped while the test itself goes
        // on.
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
    });
    timer->start(10);
}

TEST(ImportExportWindow, ExportNodeToDirectoryWritesTheSelectedBranchWithTheShownPage) {
    ShellTestWindow w;
    QStandardItem* book = Workspace::AddNewNode(w.session, w.session.tree().item(0), "Book");
    Workspace::AddNewNode(w.session, book, "Chapter");
    w.tree->setCurrentIndex(w.session.tree().indexFromItem(book));
    w.editor->setFocus();
    // The words exist only as key strokes in the editor, so the export has to pick up the page
    // being edited as well as what the nodes already hold.
    QTest::keyClicks(w.editor, QStringLiteral("Typed and not yet stored"));
    giveDocumentAFile(w);
    const QString out = TestEnvironment::freshDir();

    QString title;
    whenDialogOpens<TfrmExportNodes>([&](TfrmExportNodes& dialog) {
        title = dialog.windowTitle();
        dialog.dirs()->setDirectory(out);
        // Typed in capitals on purpose: the file is still written as "Book.txt", and the
        // remembered type further down reads "txt".
        dialog.cboType()->setEditText(QStringLiteral("TXT"));
        dialog.accept();
    });
    w.action("ExportNode2")->trigger();

    EXPECT_EQ(title, QStringLiteral("Export Nodes As Dir"));
    EXPECT_EQ(TestFiles::readBytes(out + "Book.txt"), "Typed and not yet stored");
    // A node's children go into a folder named after it, beside its own file: Book.txt next to
    // Book/Chapter.txt. The root above the selected branch adds no folder level.
    EXPECT_TRUE(QFileInfo::exists(out + "Book/Chapter.txt"));
    EXPECT_FALSE(w.window->isBusy());
    EXPECT_TRUE(w.window->shell().statusBar().exportProgress().isEmpty());

    // The dialog comes back with the choices of the last run.
    TfrmExportNodes again(w.window.get());
    // cleanPath drops a closing slash, so it is put back here; the dialog hands out its folder
    // with one.
    EXPECT_EQ(again.exportFolder(), QDir::cleanPath(out) + u'/');
    EXPECT_EQ(again.exportType(), QStringLiteral("txt"));
}

TEST(ImportExportWindow, ImportDirectoryBuildsNodesAndSaysItIsComplete) {
    const QString in = TestEnvironment::freshDir();
    QDir().mkpath(in + "Part");
    TestFiles::writeBytes(in + "Part/Scene.txt", "scene text");
    // This file bears the name of its folder and gets no node of its own. The folder and the two
    // files therefore give two nodes, Part and Scene, and not three.
    TestFiles::writeBytes(in + "Part/Part.rtf", "{\\rtf1 part page}");
    ShellTestWindow w;
    w.tree->setCurrentIndex(w.session.tree().index(0, 0));
    giveDocumentAFile(w);
    // Cleared so that the modified flag checked after the import can only come from the import.
    w.session.setModified(false);

    QString title;
    QString statusWhileAsking;
    whenDialogOpens<TfrmImportDir>([&](TfrmImportDir& dialog) {
        title = dialog.windowTitle();
        statusWhileAsking = w.window->shell().statusBar().simpleText();
        EXPECT_FALSE(w.window->isBusy()) << "nothing works while the dialog waits";
        EXPECT_FALSE(dialog.chkHTML()->isVisible());
        dialog.dirs()->setDirectory(in);
        dialog.chkRecursive()->setChecked(true);
        dialog.accept();
    });
    // The same summary as the command line's.
    w.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                             "imported 2 files into story.bnl: 2 new nodes, 0 failed");
    w.action("ImportDirTree")->trigger();

    // The title is set only in the timer's callback, so this also shows that the dialog was really
    // driven.
    EXPECT_EQ(title, QStringLiteral("Import From Directory"));
    EXPECT_EQ(statusWhileAsking, QString());
    EXPECT_EQ(treeOf(w), QStringLiteral("Root(Part(Scene))"));
    EXPECT_TRUE(w.session.isModified());
    EXPECT_FALSE(w.window->isBusy());

    // Cancelled, the dialog changes nothing and reports nothing.
    whenDialogOpens<TfrmImportDir>([](TfrmImportDir& dialog) { dialog.reject(); });
    w.action("ImportDirTree")->trigger();
    EXPECT_EQ(treeOf(w), QStringLiteral("Root(Part(Scene))"));
    // Just one message was queued, for the first run; the cancelled run has none to use up.
    EXPECT_TRUE(w.prompter.done());
}

TEST(ImportExportWindow, ImportSummaryReadsAsTheCommandLineSaysIt) {
    FolderTree::ImportSummary summary;
    summary.files = 45;
    summary.nodes = 46;
    EXPECT_EQ(FolderTree::importSummaryText(summary, QStringLiteral("story.bnl")),
              QStringLiteral("imported 45 files into story.bnl: 46 new nodes, 0 failed"));
    // Failures are reported beside the file count and not subtracted from it: 45 files stay 45
    // with 2 failed. A cancelled run only adds "(stopped)" at the end.
    summary.failures = 2;
    summary.cancelled = true;
    EXPECT_EQ(FolderTree::importSummaryText(summary, QStringLiteral("a.bnl")),
              QStringLiteral("imported 45 files into a.bnl: 46 new nodes, 2 failed (stopped)"));
}

// The dialog starts at the folder of the last import, else at home; the path field and the
// places lead to a folder as the tree does.
TEST(ImportExportWindow, ImportDialogStartsAtTheLastFolderAndOffersPathAndPlaces) {
    const QString last = QDir::cleanPath(TestEnvironment::freshDir());
    {
        TfrmImportDir dialog;
        dialog.edtPath()->setText(last);
        EXPECT_EQ(dialog.importOptions().folder, last) << "a typed folder is the one imported";
        dialog.accept();
    }
    {
        TfrmImportDir dialog;
        EXPECT_EQ(dialog.edtPath()->text(), last);
        EXPECT_EQ(dialog.dirs()->directory(), last);
        QStringList places;
        for (QPushButton* place : dialog.placeButtons())
            places.append(place->toolTip());
        ASSERT_FALSE(places.isEmpty());
        EXPECT_EQ(places.first(), QDir::cleanPath(QDir::homePath()));
        // A set drops repeats, so equal sizes mean that each folder is offered once. The tool tips
        // serve as the folder paths here.
        EXPECT_EQ(places.size(), QSet<QString>(places.cbegin(), places.cend()).size())
            << "no place twice";
        dialog.placeButtons().first()->click();
        EXPECT_EQ(dialog.importOptions().folder, QDir::cleanPath(QDir::homePath()));
        EXPECT_EQ(dialog.edtPath()->text(), QDir::cleanPath(QDir::homePath()));
        // The click moved the dialog to the home folder. Without going back, accepting would store
        // home, and the check after the removal would pass without any fallback.
        dialog.edtPath()->setText(last);
        dialog.accept();
    }
    ASSERT_TRUE(QDir(last).removeRecursively());
    TfrmImportDir dialog;
    EXPECT_EQ(dialog.edtPath()->text(), QDir::cleanPath(QDir::homePath()))
        << "the last folder is gone: home";
    EXPECT_EQ(dialog.dirs()->directory(), QDir::cleanPath(QDir::homePath()));
}

// The folder tree opens the branches down to the start folder and shows it, not "/".
TEST(ImportExportWindow, ImportDialogShowsTheStartFolderInItsTree) {
    // Deep enough that the folder lies far below the top of the tree.
    const QString start =
        QDir::cleanPath(TestEnvironment::freshDir() + QStringLiteral("Novel/Drafts/Chapters"));
    ASSERT_TRUE(QDir().mkpath(start));
    // From Novel/Drafts/Chapters the two steps up lead to Novel, so these 40 folders become
    // siblings of Drafts and crowd the tree around the start folder.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(QDir().mkpath(start + QStringLiteral("/../../Folder %1").arg(i)));
    {
        TfrmImportDir dialog;
        dialog.edtPath()->setText(start);
        dialog.accept();
    }
    TfrmImportDir dialog;
    dialog.show();
    FolderChooser* tree = dialog.dirs();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    const auto shown = [&] {
        // The index is looked up afresh on each call because the file system model loads folders
        // in the background and rows may move meanwhile.
        const QModelIndex index = model->index(start);
        // The whole row must lie inside the viewport. A row in a collapsed branch has a null
        // rectangle, which contains() refuses.
        return index.isValid() && tree->viewport()->rect().contains(tree->visualRect(index));
    };
    EXPECT_TRUE(QTest::qWaitFor(shown, 10000)) << "the start folder is in sight";
    EXPECT_EQ(tree->directory(), start);
    // Begins at the parent: the start folder has to be visible but need not be open itself.
    for (QModelIndex up = model->index(start).parent(); up.isValid(); up = up.parent())
        EXPECT_TRUE(tree->isExpanded(up)) << model->filePath(up).toStdString();
    // It stays in sight while the folders around it go on loading.
    QTest::qWait(300);
    EXPECT_TRUE(shown());
}

TEST(ImportExportWindow, ImportDialogKeepsOneTypeChosen) {
    TfrmImportDir dialog;
    // HTML is switched off first, which leaves RTF and TXT. The click on RTF then leaves TXT as
    // the last one, and a click on that has no lasting effect.
    dialog.chkHTML()->setChecked(false);
    dialog.chkRTF()->click();
    EXPECT_FALSE(dialog.chkRTF()->isChecked());
    dialog.chkTXT()->click();
    EXPECT_TRUE(dialog.chkTXT()->isChecked()) << "the last type cannot be taken away";
    dialog.chkHTML()->setChecked(true);
    dialog.chkTXT()->click();
    EXPECT_FALSE(dialog.chkTXT()->isChecked()) << "the hidden HTML box still counts";
}

TEST(ImportExportWindow, PageImportAndExportFollowTheFileType) {
    const QString dir = TestEnvironment::freshDir();
    ShellTestWindow w;
    w.tree->setCurrentIndex(w.session.tree().index(0, 0));
    w.setText(QStringLiteral("Grüße aus Köln"));
    giveDocumentAFile(w);

    for (const char* name : {"page.txt", "page.htm", "page.rtf"}) {
        // The answer is queued just before the trigger that uses it, one for each file name; the
        // extension alone selects the format.
        w.prompter.expectSaveFile(dir + name);
        w.action("ExportDocument")->trigger();
    }
    // The text file holds one byte per character in Windows-1252. The literal is split because a
    // hex escape swallows every hex digit after it, and the "e" would join "\xdf".
    EXPECT_EQ(TestFiles::readBytes(dir + "page.txt"), "Gr\xfc\xdf"
                                                      "e aus K\xf6ln");
    EXPECT_TRUE(TestFiles::readBytes(dir + "page.htm").contains("<TITLE>page</TITLE>"));
    QTextDocument saved;
    // The RTF is loaded again and compared as text, so the test does not depend on how the markup
    // is laid out.
    ASSERT_TRUE(RtfFile::load(dir + "page.rtf", saved));
    EXPECT_EQ(saved.toPlainText(), QStringLiteral("Grüße aus Köln"));

    TestFiles::writeBytes(dir + "in.html", "<p>From <b>the web</b></p>");
    w.prompter.expectOpenFile(dir + "in.html");
    w.action("ImportDocument")->trigger();
    EXPECT_EQ(w.editor->toPlainText().trimmed(), QStringLiteral("From the web"));
    EXPECT_TRUE(w.session.textPage().isModified());

    w.prompter.expectOpenFile(dir + "missing.rtf");
    w.prompter.expectMessage(ScriptedPrompter::Kind::Error, "missing.rtf");
    w.action("ImportDocument")->trigger();
    EXPECT_EQ(w.editor->toPlainText().trimmed(), QStringLiteral("From the web"))
        << "a failed import keeps the page";
}

// Import Document replaces the page: a wrong pick must not cost the words on it, so one undo
// takes the whole import back.
TEST(ImportExportWindow, AnImportedDocumentReplacesThePageInOneStepUndoTakesBack) {
    const QString dir = TestEnvironment::freshDir();
    TestFiles::writeBytes(dir + "in.txt", "Plain words\nover two lines");
    TestFiles::writeBytes(dir + "in.html", "<p>From <b>the web</b></p>");
    TestFiles::writeBytes(dir + "in.rtf", "{\\rtf1\\ansi Some {\\b bold} words\\par}");
    const struct {
        const char* file;
        QString text;
        int boldAt; // a character of the imported page that is bold; -1: none is
    } cases[] = {
        {"in.txt", QStringLiteral("Plain words\nover two lines"), -1},
        {"in.html", QStringLiteral("From the web"), 6},
        {"in.rtf", QStringLiteral("Some bold words"), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new window for each case keeps the undo history of one import out of the next.
        ShellTestWindow w;
        w.tree->setCurrentIndex(w.session.tree().index(0, 0));
        giveDocumentAFile(w);
        w.editor->setFocus();
        QTest::keyClicks(w.editor, QStringLiteral("Typed and not yet saved"));

        w.prompter.expectOpenFile(dir + c.file);
        w.action("ImportDocument")->trigger();
        // Trimmed because an import may end with an empty paragraph, as the closing \par of the
        // RTF can leave.
        EXPECT_EQ(w.editor->toPlainText().trimmed(), c.text);
        if (c.boldAt >= 0) {
            QTextCursor at(&w.session.textPage());
            // charFormat() describes the character before the cursor, hence the +1. Index 6 is the
            // "h" of "the" in one text and the "o" of "bold" in the other, both inside the bold
            // run.
            at.setPosition(c.boldAt + 1);
            EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
        }
        EXPECT_TRUE(w.session.isModified());

        ASSERT_TRUE(w.editor->canUndo());
        w.editor->undo();
        // Compared without trimming: a single undo has to restore the typed words exactly, with
        // nothing of the import left over.
        EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("Typed and not yet saved"));
        w.editor->redo();
        EXPECT_EQ(w.editor->toPlainText().trimmed(), c.text);
    }
}

} // namespace
