// The status bar and the dialogs while a document just opened is counted on a second thread.
#include "../../shell/widgets/FakeWindowContext.h"

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "document/DocumentFile.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "manuscript/ManuscriptFields.h"
#include "manuscript/WritingHistory.h"
#include "manuscript/widgets/ManuscriptInstall.h"
#include "manuscript/widgets/TfrmWritingProgress.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {

// Upper limit only: the wait returns as soon as the label changes, so the full minute is spent
// only when a count never ends.
constexpr int kWaitMs = 60000;

// The manuscript part in a window that opens and saves documents.
struct CountingWindow {
    // Declaration order matters: the session belongs to the window in `fake`, and `pages` and
    // `file` are built on that session, so they must come after it and are destroyed before it.
    FakeWindowContext fake;
    DocumentSession& session = fake.window.session();
    NodePages pages{session};
    DocumentFile file{session, pages};

    CountingWindow() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        installManuscript(fake.context, pages);
    }
    // The body runs before the members are destroyed, so the session is still alive when its
    // workspace root is removed.
    ~CountingWindow() { Workspace::RemoveWorkspaceRoot(session); }

    QString wordCounts() const {
        return fake.window.findChild<QLabel*>(QStringLiteral("lblWordCounts"))->text();
    }
    // qWaitFor runs the event loop while it waits, which lets results from the counting thread
    // reach the window. False means the label still said "counting" at the time limit.
    bool countEnds() {
        return QTest::qWaitFor([this] { return !wordCounts().contains(u"counting"); }, kWaitMs);
    }

    // A document of `scenes` pages of three words each, saved as `name`.
    QString savedDocument(const QString& name, int scenes) {
        // Each call starts from an empty tree, so ids from 1 can be used again and a test can save
        // several documents in a row.
        Workspace::ResetWorkspace(session);
        NodeTreeModel& tree = session.tree();
        for (int id = 1; id <= scenes; ++id) {
            tree.addNode(tree.item(0), QStringLiteral("Scene %1").arg(id), id);
            QFile page(session.nodeFilePath(id, QStringLiteral(".rtf")));
            EXPECT_TRUE(page.open(QIODevice::WriteOnly));
            // \'e9 is the RTF escape for "é", so the third word is "été" and must count as one
            // word. `page` closes at the end of each round, so the text is on disk before the
            // document is saved.
            page.write("{\\rtf1\\ansi one two \\'e9t\\'e9}");
        }
        const QString path = TestEnvironment::freshDir() + name;
        EXPECT_TRUE(file.SaveDocument(path));
        return path;
    }

    // -1 stands for no entry today, which keeps "nothing recorded" apart from a recorded total of
    // 0.
    int recordedToday() const {
        return WritingHistory::load(session).totals().value(QDate::currentDate(), -1);
    }
};

} // namespace

TEST(DocumentCountWindow, TheStatusBarSaysTheTotalIsCountingUntilItIsKnown) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("counted.bnl"), 30);
    ASSERT_TRUE(w.file.OpenDocument(path));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document counting...)"));
    ASSERT_TRUE(w.countEnds());
    // 30 scenes of 3 words make 90; the first number is the open page alone.
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document 90)"));
    EXPECT_EQ(w.recordedToday(), 90);

    // Switching and typing once counted keep the total up to date.
    ASSERT_TRUE(w.pages.SelectNodeById(4));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 3 (document 90)"));
    // Page 4 goes from 3 words to 2, so the total becomes 90 - 3 + 2 = 89 once page 5 is opened.
    w.session.textPage().setPlainText(QStringLiteral("just two"));
    ASSERT_TRUE(w.pages.SelectNodeById(5));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 3 (document 89)"));

    // A node added with a page is counted beside the window too.
    NodeTreeModel& tree = w.session.tree();
    QStandardItem* added = tree.addNode(tree.item(0), QStringLiteral("Added"), 31);
    QFile page(w.session.nodeFilePath(31, QStringLiteral(".rtf")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("{\\rtf1 four more words here}");
    // Closing flushes the text, so the count started by the next events reads a complete page: 89
    // + 4 = 93.
    page.close();
    ASSERT_TRUE(added);
    QCoreApplication::processEvents(); // the count starts once the change is done
    ASSERT_TRUE(w.countEnds());
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 3 (document 93)"));
}

TEST(DocumentCountWindow, WritingProgressDuringTheCountShowsTheWholeTotal) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("progress.bnl"), 30);
    ASSERT_TRUE(w.file.OpenDocument(path));
    ASSERT_TRUE(w.wordCounts().contains(u"counting"));
    QString shown;
    // The timer must be set before the command runs, because run() does not return while the modal
    // dialog is open. The callback fires inside the dialog's own event loop, reads the text and
    // closes the dialog; without reject() the test would hang.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<TfrmWritingProgress*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->documentProgress()->text();
        dialog->reject();
    });
    w.fake.commands().run(QStringLiteral("ToolsWritingProgress"));
    EXPECT_EQ(shown, QStringLiteral("90 words, no target"));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document 90)"))
        << "the dialog finished the count";
    EXPECT_EQ(w.recordedToday(), 90);
}

TEST(DocumentCountWindow, OpeningAnotherDocumentDuringTheCountShowsThatDocumentsTotal) {
    CountingWindow w;
    // Both files are saved before either is opened, since savedDocument() resets the workspace.
    // 200 pages give a long first count to interrupt; the second document has 2 * 3 = 6 words.
    const QString longer = w.savedDocument(QStringLiteral("longer.bnl"), 200);
    const QString shorter = w.savedDocument(QStringLiteral("shorter.bnl"), 2);
    ASSERT_TRUE(w.file.OpenDocument(longer));
    ASSERT_TRUE(w.wordCounts().contains(u"counting"));
    ASSERT_TRUE(w.file.OpenDocument(shorter));
    ASSERT_TRUE(w.countEnds());
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document 6)"));
    QTest::qWait(50); // anything left of the first count would arrive now
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document 6)"));
    // A total of 600 here would mean that the abandoned count had still been noted in the history.
    EXPECT_EQ(w.recordedToday(), 6);
}

TEST(DocumentCountWindow, ANewDocumentDuringTheCountShowsItsOwnTotal) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("left.bnl"), 200);
    ASSERT_TRUE(w.file.OpenDocument(path));
    ASSERT_TRUE(w.wordCounts().contains(u"counting"));
    w.file.FileNew(); // the opened document is unchanged: nothing is asked
    ASSERT_TRUE(w.countEnds());
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document 0)"));
    QTest::qWait(50);
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 0 (document 0)"));
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(DocumentCountWindow, SavingDuringTheCountNotesTheTotalWhenItIsKnown) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("saved.bnl"), 30);
    ASSERT_TRUE(w.file.OpenDocument(path));
    ASSERT_TRUE(w.pages.SelectNodeById(2));
    // Page 2 changes from 3 words to 4 while the count is still running, so the total must come
    // out as 90 - 3 + 4 = 91, both in the status bar and in the history.
    w.session.textPage().setPlainText(QStringLiteral("four words this time"));
    w.session.setModified(true);
    ASSERT_TRUE(w.file.SaveDocument(path));
    ASSERT_TRUE(w.countEnds());
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 4 (document 91)"));
    EXPECT_EQ(w.recordedToday(), 91);
}

TEST(DocumentCountWindow, ClosingTheWindowDuringTheCountStopsIt) {
    // Held by pointer so that the window can be destroyed in the middle of the test, with the
    // event loop still to run afterwards.
    auto w = std::make_unique<CountingWindow>();
    const QString path = w->savedDocument(QStringLiteral("closed.bnl"), 300);
    ASSERT_TRUE(w->file.OpenDocument(path));
    ASSERT_TRUE(w->wordCounts().contains(u"counting"));
    w.reset();
    // Nothing the counting thread had posted is delivered to the window that is gone.
    QTest::qWait(50);
}

// The status bar shows the targets of the history read once: a refresh (a switch, typing) reads
// the file again only when it is another file since, as after the writing progress saved it.
TEST(DocumentCountWindow, TheStatusBarReadsTheHistoryAgainOnlyWhenItsFileChanged) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("targets.bnl"), 2);
    ASSERT_TRUE(w.file.OpenDocument(path));
    ASSERT_TRUE(w.countEnds());
    WritingHistory history = WritingHistory::load(w.session);
    history.setTarget(1, 500);
    ASSERT_TRUE(history.save(w.session));
    ASSERT_TRUE(w.pages.SelectNodeById(1));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 3/500 (document 6)"));

    // The same file changed in place behind the program's back, its size and time kept: a
    // refresh that read the history each time would show the new target.
    const QString historyPath = w.session.workDir() + WritingHistory::kFileName;
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(historyPath).constData(), &before), 0);
    QByteArray bytes = TestFiles::readBytes(historyPath);
    ASSERT_TRUE(bytes.contains("1=500"));
    bytes.replace("1=500", "1=600");
    {
        QFile file(historyPath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(file.handle(), times), 0);
    }
    ASSERT_TRUE(w.pages.SelectNodeById(2));
    ASSERT_TRUE(w.pages.SelectNodeById(1));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 3/500 (document 6)"));

    // Written again as the program writes it: the next refresh shows it.
    history.setTarget(1, 700);
    ASSERT_TRUE(history.save(w.session));
    ASSERT_TRUE(w.pages.SelectNodeById(2));
    ASSERT_TRUE(w.pages.SelectNodeById(1));
    EXPECT_EQ(w.wordCounts(), QStringLiteral("Words: 3/700 (document 6)"));
}

// A node switch notes today's total again only when it changed: the history is not written anew
// on every click.
TEST(DocumentCountWindow, ANodeSwitchLeavesTheHistoryFileAsItWas) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("switches.bnl"), 2);
    ASSERT_TRUE(w.file.OpenDocument(path));
    ASSERT_TRUE(w.countEnds());
    ASSERT_EQ(w.recordedToday(), 6);
    const QByteArray historyPath =
        QFile::encodeName(w.session.workDir() + WritingHistory::kFileName);
    struct stat before {};
    ASSERT_EQ(::stat(historyPath.constData(), &before), 0);
    for (const int id : {1, 2, 1}) {
        ASSERT_TRUE(w.pages.SelectNodeById(id));
        struct stat now {};
        ASSERT_EQ(::stat(historyPath.constData(), &now), 0);
        EXPECT_EQ(now.st_ino, before.st_ino) << "written anew after switching to node " << id;
    }
}

// The manuscript's count beside the document's follows switching and typing as that does, and
// leaves out the pages of a node the manuscript does not include.
TEST(DocumentCountWindow, TheManuscriptCountFollowsTypingAndLeavesOutWhatIsLeftOut) {
    CountingWindow w;
    const QString path = w.savedDocument(QStringLiteral("manuscript.bnl"), 4);
    ASSERT_TRUE(w.file.OpenDocument(path));
    ASSERT_TRUE(w.countEnds());
    const auto manuscriptCount = [&w] {
        return w.fake.window.findChild<QLabel*>(QStringLiteral("lblManuscriptWords"))->text();
    };
    EXPECT_EQ(manuscriptCount(), QStringLiteral("Manuscript: 12"));

    ManuscriptFields leftOut;
    leftOut.include = false;
    QString error;
    ASSERT_TRUE(ManuscriptFieldFiles::writeNode(w.session, 2, leftOut, &error))
        << error.toStdString();
    w.session.setModified(true); // an edit of the fields marks the document modified
    EXPECT_EQ(manuscriptCount(), QStringLiteral("Manuscript: 9"));

    ASSERT_TRUE(w.pages.SelectNodeById(3));
    w.session.textPage().setPlainText(QStringLiteral("now five words on this"));
    ASSERT_TRUE(w.pages.SelectNodeById(1));
    EXPECT_EQ(manuscriptCount(), QStringLiteral("Manuscript: 11"));
    w.session.textPage().setPlainText(QStringLiteral("one"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return manuscriptCount() == QStringLiteral("Manuscript: 9"); }, kWaitMs))
        << manuscriptCount().toStdString();
    EXPECT_TRUE(w.wordCounts().contains(QStringLiteral("(document 12)")))
        << w.wordCounts().toStdString();
}
