#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "document/widgets/THETreeView.h"
#include "document/widgets/TreePaneInstall.h"
#include "formats/RtfFile.h"
#include "shell/widgets/CommandTable.h"
#include "shell/widgets/FakeWindowContext.h"
#include "shell/widgets/TfrmBrindle.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The main window with only the tree pane installed.
struct WindowFixture {
    FakeWindowContext fake;
    ScriptedPrompter& prompter = fake.prompter;
    TfrmBrindle& window = fake.window;
    CommandTable* table = &fake.commands();

    WindowFixture() {
        session().setWorkDir(TestEnvironment::freshDir(QStringLiteral("window")));
        // A new document holds the one node "Root".
        session().tree().addNode(nullptr, QStringLiteral("Root"), 0);
        installTreePane(fake.context);
        // Without the page store, a click only records which node is loaded.
        QObject::connect(tree(), &QAbstractItemView::clicked, [this](const QModelIndex& index) {
            session().setCurrentNodeId(
                NodeTreeModel::nodeId(session().tree().itemFromIndex(index)));
        });
        window.show();
    }

    DocumentSession& session() { return window.session(); }
    THETreeView* tree() { return qobject_cast<THETreeView*>(window.tvBrowser()); }
    QAction* action(const char* name) { return table->action(QString::fromLatin1(name)); }
    QStandardItem* root() { return session().tree().item(0); }
};

} // namespace

TEST(TreePaneWindow, TheTreePaneIsATreeViewWithTheTreeCommandsConnected) {
    WindowFixture f;
    ASSERT_NE(f.tree(), nullptr);
    EXPECT_EQ(f.tree()->objectName(), QStringLiteral("tvBrowser"));
    EXPECT_EQ(f.tree()->indentation(), 35);
    EXPECT_EQ(f.tree()->printOutTitle(), QStringLiteral("Browser"));
    for (const char* name : {"TreeAddNode", "TreeDeleteNode", "treeRenameNode", "TreeSortNode",
                             "TreeChangeIcon", "TreeMoveUp", "TreeMoveDown", "TreeFindNode"}) {
        ASSERT_NE(f.action(name), nullptr) << name;
        EXPECT_TRUE(f.table->hasHandler(QString::fromLatin1(name))) << name;
    }
}

TEST(TreePaneWindow, CommandsAndKeysWorkOnTheWindowsTree) {
    WindowFixture f;
    ASSERT_NE(f.root(), nullptr);
    QSignalSpy clicks(f.tree(), &QAbstractItemView::clicked);
    f.tree()->selectNode(f.root());
    f.session().textPage().setPlainText(QStringLiteral("root text"));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Chapter"));
    f.table->run(QStringLiteral("TreeAddNode"));
    ASSERT_EQ(f.root()->rowCount(), 1);
    QStandardItem* chapter = f.root()->child(0);
    EXPECT_EQ(NodeTreeModel::nodeId(chapter), 1);
    EXPECT_TRUE(f.session().isModified());
    // The root's page was written first, as the editor showed it.
    QTextDocument written;
    ASSERT_TRUE(RtfFile::load(f.session().nodeFilePath(0, QStringLiteral(".rtf")), written));
    EXPECT_EQ(written.toPlainText(), QStringLiteral("root text"));

    // Down selects the child and runs the pane's click handler, which loads its pages.
    f.tree()->setFocus();
    QTest::keyClick(f.tree(), Qt::Key_Down);
    EXPECT_EQ(f.tree()->selectedNode(), chapter);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toModelIndex(), f.session().tree().indexFromItem(chapter));
    QTest::keyClick(f.tree(), Qt::Key_Down);
    EXPECT_EQ(f.tree()->selectedNode(), nullptr);
    EXPECT_EQ(clicks.size(), 1) << "clearing the selection loads nothing";

    // Ctrl+Up runs the move command of the table: the chapter goes in front of the root.
    f.tree()->selectNode(chapter);
    QTest::keyClick(f.tree(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f.session().tree().item(0), chapter);
    EXPECT_EQ(f.tree()->selectedNode(), chapter);

    // Deleting the first node selects the one that becomes first and loads it.
    f.prompter.expectConfirm(QStringLiteral("Are you sure you wish to delete this node?"), true);
    f.action("TreeDeleteNode")->trigger();
    EXPECT_EQ(f.session().tree().rowCount(), 1);
    EXPECT_EQ(f.tree()->selectedNode(), f.root());
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1][0].toModelIndex(), f.session().tree().indexFromItem(f.root()));
}
