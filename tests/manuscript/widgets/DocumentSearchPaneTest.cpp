#include "../../shell/widgets/FakeWindowContext.h"

#include "document/NodePages.h"
#include "document/Workspace.h"
#include "manuscript/widgets/DocumentSearchPane.h"
#include "manuscript/widgets/ManuscriptInstall.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The manuscript part alone in a window, on Root (0) with "Jon" (1) and "Scene" (2).
struct SearchWindow {
    FakeWindowContext fake;
    DocumentSession& session = fake.window.session();
    NodePages pages{session};
    DocumentSearchPane* pane = nullptr;

    SearchWindow() {
        Workspace::CreateWorkspaceRoot(session);
        Workspace::ResetWorkspace(session);
        QStandardItem* root = session.tree().item(0);
        session.tree().addNode(root, QStringLiteral("Jon"), 1);
        session.tree().addNode(root, QStringLiteral("Scene"), 2);
        writePage(1, "{\\rtf1\\ansi Jon's sister.}");
        writePage(2, "{\\rtf1\\ansi First line.\\par Then {\\b Jo}n and Jonathan came.}");
        installManuscript(fake.context, pages);
        pane = fake.window.findChild<DocumentSearchPane*>(QStringLiteral("dockSearchResults"));
        pages.SelectNodeById(0);
    }
    ~SearchWindow() { Workspace::RemoveWorkspaceRoot(session); }

    void writePage(int id, const QByteArray& rtf) {
        QFile file(session.nodeFilePath(id, QStringLiteral(".rtf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
    }

    // The results as "node: where | context" lines.
    QStringList listed() const {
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
    EXPECT_EQ(w.fake.pageEditor()->textCursor().selectionStart(), 17);
    EXPECT_GT(w.fake.editor.focusRequests, 0);

    w.pane->openResult(w.pane->results()->topLevelItem(0)->child(0));
    EXPECT_EQ(w.session.currentNodeId(), 1) << "a title match opens its node";
}

TEST(DocumentSearchPane, ReplaceAllAsksWithTheCountFirst) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("jon"));
    w.pane->wholeWordBox()->setChecked(true);
    w.pane->replacementBox()->setText(QStringLiteral("Joan"));
    w.fake.prompter.expectConfirm(QStringLiteral("Replace 2 matches in 2 pages"), false);
    w.pane->replaceAll();
    EXPECT_EQ(w.fake.editor.modifiedMarks, 0) << "nothing changes when the person says no";

    QStringList snapshots;
    w.pane->setBeforeReplace(
        [&](int id, const QTextDocument&) { snapshots.append(QString::number(id)); });
    w.fake.prompter.expectConfirm(QStringLiteral("Replace 2 matches in 2 pages"), true);
    w.pane->replaceAll();
    EXPECT_EQ(snapshots, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(w.fake.editor.modifiedMarks, 1);
    EXPECT_EQ(w.listed(), (QStringList{QStringLiteral("Jon: title | Jon")}))
        << "the list shows what is left";
    EXPECT_TRUE(w.fake.prompter.done());
}

TEST(DocumentSearchPane, ABadPatternIsExplained) {
    SearchWindow w;
    w.pane->patternBox()->setText(QStringLiteral("(jon"));
    w.pane->regularExpressionBox()->setChecked(true);
    w.fake.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("not valid"));
    EXPECT_FALSE(w.pane->runSearch());
    EXPECT_TRUE(w.fake.prompter.done());
}
