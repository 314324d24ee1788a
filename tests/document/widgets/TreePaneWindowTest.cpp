#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/widgets/THETreeView.h"
#include "shell/widgets/MainWindowParts.h"
#include "shell/widgets/TfrmBrindle.h"

#include "ScriptedPrompter.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct WindowFixture {
    ScriptedPrompter prompter;
    std::unique_ptr<TfrmBrindle> window = createMainWindow({}, &prompter);

    DocumentSession& session() { return window->session(); }
    THETreeView* tree() { return qobject_cast<THETreeView*>(window->tvBrowser()); }
    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    QStandardItem* root() { return session().tree().item(0); }
};

} // namespace

TEST(TreePaneWindow, TheTreePaneIsATreeViewWithTheTreeCommandsConnected) {
    WindowFixture f;
    ASSERT_NE(f.tree(), nullptr);
    EXPECT_EQ(f.tree()->indentation(), 35);
    EXPECT_EQ(f.tree()->printOutTitle(), QStringLiteral("Browser"));
    for (const char* name : {"TreeAddNode", "TreeDeleteNode", "treeRenameNode", "TreeSortNode",
                             "TreeChangeIcon", "TreeMoveUp", "TreeMoveDown", "TreeFindNode"}) {
        QAction* command = f.action(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_FALSE(command->property("varnelPending").toBool()) << name;
    }
}

TEST(TreePaneWindow, AddingUnderTheRootWritesItsPageAndArrowsLoadTheNodes) {
    WindowFixture f;
    f.window->show();
    f.tree()->selectNode(f.root());
    f.session().textPage().setPlainText(QStringLiteral("root text"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Chapter"));
    f.action("TreeAddNode")->trigger();
    ASSERT_EQ(f.root()->rowCount(), 1);
    QStandardItem* chapter = f.root()->child(0);
    EXPECT_EQ(NodeTreeModel::nodeId(chapter), 1);
    EXPECT_TRUE(QFile::exists(f.session().nodeFilePath(0, QStringLiteral(".rtf"))));
    EXPECT_TRUE(f.session().FModified);

    // Down loads the child's pages; Down again on the last node clears the selection only.
    QTest::keyClick(f.tree(), Qt::Key_Down);
    EXPECT_EQ(f.tree()->selectedNode(), chapter);
    EXPECT_EQ(f.session().FCurrentNodeId, 1);
    QTest::keyClick(f.tree(), Qt::Key_Down);
    EXPECT_EQ(f.tree()->selectedNode(), nullptr);
    EXPECT_EQ(f.session().FCurrentNodeId, 1);

    // Deleting the chapter selects the root and loads its page again.
    f.tree()->selectNode(chapter);
    f.prompter.expectConfirm(QStringLiteral("Are you sure you wish to delete this node?"), true);
    f.action("TreeDeleteNode")->trigger();
    EXPECT_EQ(f.root()->rowCount(), 0);
    EXPECT_EQ(f.tree()->selectedNode(), f.root());
    EXPECT_EQ(f.session().FCurrentNodeId, 0);
    EXPECT_EQ(f.session().textPage().toPlainText(), QStringLiteral("root text"));
}
