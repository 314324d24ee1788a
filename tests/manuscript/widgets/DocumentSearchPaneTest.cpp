/*
 * Drives the document search pane from the outside: each test puts RTF pages on disk, sets the
 * option boxes, runs a search and reads back the result tree, the summary and the selection in the
 * page editor. Most tests share a fixture with three nodes, so the expected counts and positions
 * follow from its two short pages. Questions and warnings go to a scripted prompter, which is told
 * beforehand what to expect and how to answer; done() then shows that nothing is still
 * outstanding. The later tests hook the progress signal to act in the middle of a running search.
 */
#include "../../shell/widgets/FakeWindowContext.h"

#include "app/MainWindowParts.h"
#include "document/NodePages.h"
#include "document/Workspace.h"
#include "manuscript/widgets/DocumentSearchPane.h"
#include "manuscript/widgets/ManuscriptInstall.h"
#include "shell/widgets/StatusBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The manuscript part alone in a window, on Root (0) with "Jon" (1) and "Scene" (2).
struct SearchWindow {
    // Declared first because the members below are built from it in this order. It is also
    // destroyed last, so the session is still alive when the destructor body removes the
    // workspace.
    FakeWindowContext fake;
    DocumentSession& session = fake.window.session();
    NodePages pages{session};
    // Found in the window by its object name and not owned here. It stays null if the install made
    // no such pane, which the first test checks.
    DocumentSearchPane* pane = nullptr;

    // The order matters: the workspace must exist before the pages can be written into it, and the
    // pane can be looked up only after the install. Selecting node 0 last gives every test the
    // same start, so a later current node of 1 or 2 shows that a result opened it.
    SearchWindow() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        QStandardItem* root = session.tree().item(0);
        session.tree().addNode(root, QStringLiteral("Jon"), 1);
        session.tree().addNode(root, QStringLiteral("Scene"), 2);
        writePage(1, "{\\rtf1\\ansi Jon's sister.}");
        // The bold group splits the word, so "Jon" is found here only if the search reads the text
        // across a change of format. As plain text the page is "First line.", a paragraph break,
        // then "Then Jon and Jonathan came.", which puts "Jon" at position 17 and "Jonathan" at
        // 25.
        writePage(2, "{\\rtf1\\ansi First line.\\par Then {\\b Jo}n and Jonathan came.}");
        installManuscript(fake.context, pages);
        pane = fake.window.findChild<DocumentSearchPane*>(QStringLiteral("dockSearchResults"));
        pages.SelectNodeById(0);
    }
    ~SearchWindow() { Workspace::RemoveWorkspaceRoot(session); }

    // A failed ASSERT leaves only this helper, not the test that called it. The file is closed
    // when the QFile goes out of scope, so the whole page is on disk before a search reads it.
    void writePage(int id, const QByteArray& rtf) {
        QFile file(session.nodeFilePath(id, QStringLiteral(".rtf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
    }

    // Looked up anew at each call, because the button is there only while a search runs; null
    // means that no search is showing one.
    QPushButton* stopButton() const {
        return fake.window.shell().statusBar().bar().findChild<QPushButton*>(
            QStringLiteral("btnStopSearch"));
    }

    // The results as "node: where | context" lines.
    QStringList listed() const {
        // Top-level rows are nodes and their children are matches, with the place in column 0 and
        // the context in column 1. A match in a title gives "Jon: title | Jon". A node row without
        // children adds no line.
        QStringList lines;
        const QTreeWidget* tree = pane->results();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* node = tree->topLevelItem(i);
            for (int j = 0; j < node->childCount(); ++j)
                lines.append(node->text(0) + QStringLiteral(": ") + node->child(j)->text(0) +
                             QStringLiteral(" | ") + node->child(j)->text(1));
        }
        return lines;
    }
};

} // namespace

TEST(DocumentSearchPane, TheCommandShowsThePaneWithTheSelectedWord) {
    SearchWindow w;
    ASSERT_NE(w.pane, nullptr);
    EXPECT_TRUE(w.pane->isHidden());
    w.session.textPage().setPlainText(QStringLiteral("Ask Mara now"));
    // Positions 4 to 8 cover "Mara" in "Ask Mara now". The selection must be handed to the editor,
    // since a cursor on the document alone does not change what the editor has selected.
    QTextCursor cursor(&w.session.textPage());
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    w.fake.pageEditor()->setTextCursor(cursor);
    w.fake.commands().run(QStringLiteral("SearchInDocument"));
    EXPECT_FALSE(w.pane->isHidden());
    EXPECT_EQ(w.pane->patternBox()->text(), QStringLiteral("Mara"));
}

TEST(DocumentSearchPane, ListsResultsByNodeAndOpensTheChosenMatch) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    // Whole words leave out "Jonathan" but keep "Jon's", as the apostrophe ends the word. That
    // leaves one title and one match on each page: three matches in two nodes.
    w.pane->wholeWordBox()->setChecked(true);
    ASSERT_TRUE(w.pane->runSearch());
    EXPECT_EQ(w.listed(),
              (QStringList{QStringLiteral("Jon: title | Jon"),
                           QStringLiteral("Jon: line 1 | Jon's sister."),
                           QStringLiteral("Scene: line 2 | Then Jon and Jonathan came.")}));
    EXPECT_EQ(w.pane->summary(), QStringLiteral("3 matches in 2 nodes"));

    const QTreeWidgetItem* inScene = w.pane->results()->topLevelItem(1)->child(0);
    w.pane->openResult(inScene);
    EXPECT_EQ(w.session.currentNodeId(), 2);
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectedText(), QStringLiteral("Jon"));
    // "First line." takes positions 0 to 10 and the paragraph break 11, so the second line starts
    // at 12 and "Jon" follows the five characters of "Then " at 17.
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectionStart(), 17);
    EXPECT_GT(w.fake.editor.focusRequests, 0);

    // The first child of the first node is its title match, which has no place in the page to
    // select; only the current node is checked.
    w.pane->openResult(w.pane->results()->topLevelItem(0)->child(0));
    EXPECT_EQ(w.session.currentNodeId(), 1) << "a title match opens its node";
}

TEST(DocumentSearchPane, TwoMatchesOnOneLineEachShowAndSelectTheirOwn) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    // Without whole words "Jonathan" matches too, so the same line of the scene gives two results.
    ASSERT_TRUE(w.pane->runSearch());
    const QTreeWidgetItem* scene = w.pane->results()->topLevelItem(1);
    ASSERT_EQ(scene->childCount(), 2);
    // The context is the same line; each result marks its own match in it.
    const QTreeWidgetItem* first = scene->child(0);
    const QTreeWidgetItem* second = scene->child(1);
    // The pair is the start and length of the match within the context text, not within the page:
    // 5 for the first result and 13 for the second, while their page positions are 17 and 25.
    const auto [firstStart, firstLength] = DocumentSearchPane::markedMatch(first);
    const auto [secondStart, secondLength] = DocumentSearchPane::markedMatch(second);
    EXPECT_EQ(first->text(1).mid(firstStart, firstLength), QStringLiteral("Jon"));
    EXPECT_EQ(second->text(1).mid(secondStart, secondLength), QStringLiteral("Jon"));
    EXPECT_EQ(first->text(1).left(firstStart), QStringLiteral("Then "));
    EXPECT_EQ(second->text(1).left(secondStart), QStringLiteral("Then Jon and "));
    EXPECT_EQ(DocumentSearchPane::markedMatch(scene).first, -1) << "a node row marks nothing";

    w.pane->openResult(first);
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectionStart(), 17);
    w.pane->openResult(second);
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectionStart(), 25);
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectedText(), QStringLiteral("Jon"));
}

TEST(DocumentSearchPane, AMatchInALongLineIsShownInTheMiddleOfItsContext) {
    SearchWindow w;
    // 60 letters, a tab, "b ", the match, 60 letters.
    w.writePage(2, "{\\rtf1\\ansi " + QByteArray(60, 'a') + "\\tab b Mara " + QByteArray(60, 'c') +
                       "}");
    // The match starts at 63 in its line, after 60 letters, the tab and "b ". Text is cut on both
    // sides, so the marked start has to be counted in the shortened context, the leading ellipsis
    // included.
    w.pane->patternBox()->setText(QStringLiteral("mara"));
    ASSERT_TRUE(w.pane->runSearch());
    const QTreeWidgetItem* result = w.pane->results()->topLevelItem(0)->child(0);
    const auto [start, length] = DocumentSearchPane::markedMatch(result);
    const QString context = result->text(1);
    EXPECT_EQ(context.mid(start, length), QStringLiteral("Mara"));
    EXPECT_TRUE(context.startsWith(QStringLiteral("…"))) << context.toStdString();
    EXPECT_TRUE(context.endsWith(QStringLiteral("…"))) << context.toStdString();
    // In the page these three characters are a tab, "b" and a space. Reading them just before the
    // marked start also shows that the mark still fits after the tab was changed.
    EXPECT_EQ(context.mid(start - 3, 3), QStringLiteral(" b ")) << "a tab shows as one space";
}

TEST(DocumentSearchPane, CountsAreWordedForOneAndForMany) {
    SearchWindow w;
    // The last column is the count on the first node row only. For "jon" the four matches are the
    // title and page of node 1, two together, and two on the page of node 2.
    const struct {
        const char* pattern;
        const char* summary;
        const char* firstNode;
    } cases[] = {
        {"sister", "1 match in 1 node", "1 match"},
        {"jon", "4 matches in 2 nodes", "2 matches"},
        {"line", "1 match in 1 node", "1 match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        w.pane->patternBox()->setText(QString::fromUtf8(c.pattern));
        ASSERT_TRUE(w.pane->runSearch());
        EXPECT_EQ(w.pane->summary(), QString::fromUtf8(c.summary));
        EXPECT_EQ(w.pane->results()->topLevelItem(0)->text(1), QString::fromUtf8(c.firstNode));
    }
    w.pane->patternBox()->setText(QStringLiteral("sister"));
    w.pane->replacementBox()->setText(QStringLiteral("brother"));
    // "sister" is in no title, so the question speaks of pages alone, and both counts are in the
    // singular. The scripted answer is no.
    w.fake.prompter.expectConfirm(QStringLiteral("Replace 1 match in 1 page with \"brother\"?"),
                                  false);
    w.pane->replaceAll();
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(DocumentSearchPane, GoingThroughTheResultsShowsEachMatchWithoutLeavingTheList) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    ASSERT_TRUE(w.pane->runSearch());
    EXPECT_EQ(w.session.currentNodeId(), 0) << "listing the results opens nothing";
    QTreeWidget* results = w.pane->results();

    // A click makes a result the current one.
    results->setCurrentItem(results->topLevelItem(1)->child(0));
    EXPECT_EQ(w.session.currentNodeId(), 2);
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectionStart(), 17);
    EXPECT_EQ(w.fake.editor.focusRequests, 0) << "the focus stays in the list";

    // The arrow keys go on through the list, and the page follows.
    QTest::keyClick(results, Qt::Key_Down);
    // The second result lies eight characters after the first, past "Jon and ", so the selection
    // moves from 17 to 25 within the same page.
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectionStart(), 25);
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectedText(), QStringLiteral("Jon"));
    QTest::keyClick(results, Qt::Key_Up);
    QTest::keyClick(results, Qt::Key_Up);
    // From the second match, one Up reaches the first match and the next the node's own row, which
    // is a stop in the list like any other.
    EXPECT_EQ(results->currentItem(), results->topLevelItem(1));
    // Going up from the row of the second node lands on the last child of the first. That is its
    // page match, not its title match, so there is a selection to check.
    QTest::keyClick(results, Qt::Key_Up);
    EXPECT_EQ(w.session.currentNodeId(), 1) << "the first node's page match";
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectedText(), QStringLiteral("Jon"));
    EXPECT_EQ(w.fake.editor.focusRequests, 0);

    // Enter moves into the page.
    QTest::keyClick(results, Qt::Key_Return);
    EXPECT_EQ(w.fake.editor.focusRequests, 1);
}

// Return searches from any of the option boxes, as from the pattern box; in the replacement box
// it replaces nothing (replacing asks first, from its own button).
TEST(DocumentSearchPane, ReturnInAnOptionBoxSearches) {
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are tried, each
    // in a new window with no results from the round before.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SearchWindow w;
        w.pane->patternBox()->setText(QStringLiteral("jon"));
        w.pane->replacementBox()->setText(QStringLiteral("Joan"));
        QTest::keyClick(w.pane->replacementBox(), key);
        EXPECT_TRUE(w.listed().isEmpty());
        EXPECT_TRUE(w.fake.prompter.done()) << "nobody is asked to replace";

        QCheckBox* wholeWord = w.pane->wholeWordBox();
        wholeWord->setChecked(true);
        QTest::keyClick(wholeWord, key);
        EXPECT_TRUE(wholeWord->isChecked()) << "Return does not tick the box";
        EXPECT_EQ(w.pane->summary(), QStringLiteral("3 matches in 2 nodes"));

        // The pages and the title have only "Jon" with a capital, so "jon" finds nothing once case
        // counts. The summary can drop from 3 to 0 only if the key press searched again.
        w.pane->caseBox()->setChecked(true);
        QTest::keyClick(w.pane->branchBox(), key);
        EXPECT_EQ(w.pane->summary(), QStringLiteral("0 matches in 0 nodes"))
            << "searched again with the case to match";
    }
}

TEST(DocumentSearchPane, ReplaceAllAsksWithTheCountFirst) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    w.pane->wholeWordBox()->setChecked(true);
    w.pane->replacementBox()->setText(QStringLiteral("Joan"));
    // The three matches are two on pages and one in the title of node 1, which the question names
    // apart.
    w.fake.prompter.expectConfirm(QStringLiteral("Replace 3 matches in 2 pages and 1 title"),
                                  false);
    w.pane->replaceAll();
    EXPECT_EQ(w.fake.editor.modifiedMarks, 0) << "nothing changes when the person says no";

    // The hook is given a node's id and its document before that page is changed. It is called for
    // the two pages; the changed title adds no call of its own.
    QStringList snapshots;
    w.pane->setBeforeReplace(
        [&](int id, const QTextDocument&) { snapshots.append(QString::number(id)); });
    w.fake.prompter.expectConfirm(QStringLiteral("Replace 3 matches in 2 pages and 1 title"), true);
    w.pane->replaceAll();
    EXPECT_EQ(snapshots, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Two pages and a title change, yet the document is marked modified once for the whole
    // replacement.
    EXPECT_EQ(w.fake.editor.modifiedMarks, 1);
    EXPECT_TRUE(w.listed().isEmpty()) << "the title is replaced too";
    // The pane counts again after replacing. "Jonathan" is still on the page but is no whole-word
    // match, so nothing is left.
    EXPECT_EQ(w.pane->summary(),
              QStringLiteral("Replaced 3 matches (2 in pages, 1 in titles); left: 0 matches in 0 "
                             "nodes"));
    EXPECT_EQ(w.session.tree().findById(1)->text(), QStringLiteral("Joan"));
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(DocumentSearchPane, ABadPatternIsExplained) {
    SearchWindow w;
    // The open bracket is never closed, which makes this an invalid regular expression; the box
    // below is what has it read as one.
    w.pane->patternBox()->setText(QStringLiteral("(jon"));
    w.pane->regularExpressionBox()->setChecked(true);
    w.fake.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("not valid"));
    EXPECT_FALSE(w.pane->runSearch());
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(DocumentSearchPane, InTheWindowAChosenResultIsShownInTheTreeWithItsBranchOpen) {
    // Declared before the window, which is given its address, so that it is destroyed after the
    // window.
    ScriptedPrompter prompter;
    auto window = createMainWindow({}, &prompter);
    window->show();
    DocumentSession& session = window->session();
    QStandardItem* part = session.tree().addNode(session.tree().item(0), QStringLiteral("Part"), 1);
    session.tree().addNode(part, QStringLiteral("Scene"), 2);
    QFile page(session.nodeFilePath(2, QStringLiteral(".rtf")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("{\\rtf1\\ansi The lantern went out.}");
    // Closing writes out what the file object still buffers, so the search finds the whole page on
    // disk.
    page.close();
    QTreeView* tree = window->tvBrowser();
    // Everything is folded up first, so any branch found open at the end was opened by choosing
    // the result.
    tree->collapseAll();

    auto* pane = window->findChild<DocumentSearchPane*>(QStringLiteral("dockSearchResults"));
    ASSERT_NE(pane, nullptr);
    pane->patternBox()->setText(QStringLiteral("lantern"));
    ASSERT_TRUE(pane->runSearch());
    pane->results()->setCurrentItem(pane->results()->topLevelItem(0)->child(0));

    EXPECT_EQ(session.currentNodeId(), 2);
    const QModelIndex scene = session.tree().indexFromItem(session.tree().findById(2));
    EXPECT_EQ(tree->currentIndex(), scene);
    // The node sits two levels down, under "Part" under the root, and both have to be open for its
    // row to be visible.
    EXPECT_TRUE(tree->isExpanded(scene.parent())) << "the branch holding the node is open";
    EXPECT_TRUE(tree->isExpanded(scene.parent().parent()));
    EXPECT_EQ(window->editor()->textCursor().selectedText(), QStringLiteral("lantern"));
}

TEST(DocumentSearchPane, AStoppedSearchListsWhatItFoundSoFarAndSaysSo) {
    // The nodes are searched in tree order: Root, Jon, Scene.
    const struct {
        int stopAfter;
        QStringList listed;
        const char* summary;
    } cases[] = {
        {1, {}, "Search stopped after 1 of 3 nodes: 0 matches in 0 nodes so far"},
        {2,
         {QStringLiteral("Jon: title | Jon"), QStringLiteral("Jon: line 1 | Jon's sister.")},
         "Search stopped after 2 of 3 nodes: 2 matches in 1 node so far"},
        {3,
         {QStringLiteral("Jon: title | Jon"), QStringLiteral("Jon: line 1 | Jon's sister."),
          QStringLiteral("Scene: line 2 | Then Jon and Jonathan came.")},
         "3 matches in 2 nodes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopAfter);
        SearchWindow w;
        StatusBar& status = w.fake.window.shell().statusBar();
        QList<int> percents;
        // The signal comes after each node, inside runSearch, so the handler sees the search at
        // work and its click is handled before the next node. The gauge must already show the new
        // value by then: 33, 66 and 100 percent for the three nodes.
        QObject::connect(w.pane, &DocumentSearchPane::searchProgress, w.pane,
                         [&](int done, int total) {
                             EXPECT_EQ(total, 3);
                             EXPECT_TRUE(w.pane->isSearching());
                             EXPECT_TRUE(status.gaugeEnabled());
                             percents.append(status.gaugePercent());
                             ASSERT_NE(w.stopButton(), nullptr);
                             // Stopping after the third node leaves nothing unsearched, so the
                             // last case expects the ordinary summary and not the one for a
                             // stopped search.
                             if (done == c.stopAfter)
                                 w.stopButton()->click();
                         });
        w.pane->patternBox()->setText(QStringLiteral("jon"));
        w.pane->wholeWordBox()->setChecked(true);
        ASSERT_TRUE(w.pane->runSearch());
        EXPECT_EQ(w.listed(), c.listed);
        EXPECT_EQ(w.pane->summary(), QString::fromUtf8(c.summary));
        EXPECT_EQ(percents.size(), c.stopAfter) << "the search ends after the node it is in";
        EXPECT_EQ(percents.constLast(), c.stopAfter * 100 / 3) << "the gauge follows the nodes";
        EXPECT_FALSE(w.pane->isSearching());
        EXPECT_EQ(w.stopButton(), nullptr) << "the Stop button goes with the search";
        EXPECT_FALSE(status.gaugeEnabled());
    }
}

TEST(DocumentSearchPane, WhileASearchRunsNoOtherStartsAndNoNodeOpens) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("sister"));
    ASSERT_TRUE(w.pane->runSearch());
    const QTreeWidgetItem* earlier = w.pane->results()->topLevelItem(0)->child(0);
    ASSERT_NE(earlier, nullptr);
    // Starting another search may clear the list and delete its rows. The copy keeps the result's
    // data so that it can still be offered to the pane during that search.
    const QTreeWidgetItem earlierCopy(*earlier);

    bool tried = false;
    QObject::connect(w.pane, &DocumentSearchPane::searchProgress, w.pane, [&](int done, int) {
        // Acts once only. If the second search were to start after all, its own progress would
        // come back here, and this check keeps the handler from starting yet another.
        if (done != 1 || tried)
            return;
        tried = true;
        EXPECT_FALSE(w.fake.window.tvBrowser()->isEnabled()) << "the tree waits";
        EXPECT_FALSE(w.fake.pageEditor()->isEnabled()) << "the editor waits";
        EXPECT_FALSE(
            w.pane->findChild<QPushButton*>(QStringLiteral("btnSearchDocument"))->isEnabled());
        // Also shows that a running search keeps the pattern it began with: "line" would give 1
        // match in 1 node, but the final summary is the one for "jon".
        w.pane->patternBox()->setText(QStringLiteral("line"));
        EXPECT_FALSE(w.pane->runSearch()) << "a second search is refused";
        w.pane->replaceAll(); // refused as well: no question is asked
        EXPECT_FALSE(w.pane->showResult(&earlierCopy)) << "no node opens meanwhile";
    });
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    w.pane->wholeWordBox()->setChecked(true);
    ASSERT_TRUE(w.pane->runSearch());
    // The checks in the handler count only if it ran; without this the test could pass with none
    // of them made.
    EXPECT_TRUE(tried);
    EXPECT_EQ(w.pane->summary(), QStringLiteral("3 matches in 2 nodes")) << "the first one ends";
    EXPECT_EQ(w.session.currentNodeId(), 0);
    EXPECT_TRUE(w.fake.window.tvBrowser()->isEnabled());
    EXPECT_TRUE(w.pane->findChild<QPushButton*>(QStringLiteral("btnSearchDocument"))->isEnabled());
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(DocumentSearchPane, ClosingTheWindowStopsASearchAndThenCloses) {
    SearchWindow w;
    const QString workDir = w.session.workDir();
    // Starts as true so that the test fails if the handler never tries to close the window.
    bool closedAtOnce = true;
    QObject::connect(w.pane, &DocumentSearchPane::searchProgress, w.pane, [&](int done, int) {
        if (done == 1)
            closedAtOnce = w.fake.window.close();
    });
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    ASSERT_TRUE(w.pane->runSearch());
    EXPECT_FALSE(closedAtOnce) << "the close waits for the search";
    EXPECT_EQ(w.pane->summary(),
              QStringLiteral("Search stopped after 1 of 3 nodes: 0 matches in 0 nodes so far"));
    EXPECT_TRUE(QFileInfo(workDir).isDir()) << "the workspace stays while the search ends";
    // The wait runs the event loop, which lets the put-off close go through. The workspace folder
    // disappearing is the sign that it did, hence the path was taken at the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(workDir); }, 2000))
        << "the window closed once the search had stopped";
}

TEST(DocumentSearchPane, AStoppedReplaceAllReplacesNothing) {
    SearchWindow w;
    // By the second node the title and page of "Jon" have already been searched and both match.
    // The stop must still leave them alone, as changes wait until the whole document is counted
    // and the question is answered.
    QObject::connect(w.pane, &DocumentSearchPane::searchProgress, w.pane, [&](int done, int) {
        if (done == 2)
            w.pane->stopSearch();
    });
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    w.pane->replacementBox()->setText(QStringLiteral("Joan"));
    w.pane->replaceAll(); // no question is asked
    EXPECT_TRUE(w.fake.prompter.done());
    EXPECT_EQ(w.fake.editor.modifiedMarks, 0);
    EXPECT_EQ(w.pane->summary(), QStringLiteral("Replace All stopped: nothing was replaced."));
    // Read from disk, because a replacement in a page that is not open would not show in the
    // editor.
    QFile page(w.session.nodeFilePath(1, QStringLiteral(".rtf")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Jon's sister")) << "the page is as it was";
}

TEST(DocumentSearchPane, EscapeClosesThePaneAndGoesBackToThePage) {
    SearchWindow w;
    // Keyboard focus needs a window that is shown and active, so the test waits for that before it
    // sets any focus.
    w.fake.window.show();
    QApplication::setActiveWindow(&w.fake.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.fake.window));
    w.fake.commands().run(QStringLiteral("SearchInDocument"));
    ASSERT_FALSE(w.pane->isHidden());
    // Taken after the command has run, so that only the requests made by Escape are counted: one
    // for the pattern box and one for the result list.
    const int before = w.fake.editor.focusRequests;
    for (QWidget* box :
         {static_cast<QWidget*>(w.pane->patternBox()), static_cast<QWidget*>(w.pane->results())}) {
        // Escape hid the pane in the round before, and a hidden box cannot take the focus.
        w.pane->show();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(w.pane->isHidden()) << box->objectName().toStdString();
    }
    EXPECT_EQ(w.fake.editor.focusRequests, before + 2);
}
