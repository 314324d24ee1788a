#include "document/TreeCommands.h"
#include "document/DocumentSession.h"
#include "document/Workspace.h"
#include "formats/RtfFile.h"

#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "SessionRecorder.h"
#include "TestEnvironment.h"
#include "TreeShape.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Remembers the default text each input box was opened with.
class RecordingPrompter : public ScriptedPrompter {
public:
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& initial) override {
        initials.append(initial);
        return ScriptedPrompter::inputText(title, prompt, initial);
    }
    QStringList initials;
};

QString describe(NodeTreeModel& tree, bool withIds = false) {
    return TreeShape::describe(tree.invisibleRootItem(), withIds);
}

QStandardItem* byCaption(NodeTreeModel& tree, const QString& caption) {
    QStandardItem* found = nullptr;
    tree.forEachNode([&](QStandardItem* item) {
        if (!found && item->text() == caption)
            found = item;
    });
    return found;
}

// A session over a fresh workspace with a tree built from "A(A1,A2(A2a)),B" and ids counted
// from 0 in depth-first order.
struct TreeFixture {
    QStringList calls;
    RecordingPrompter prompter;
    RecordingHost host;
    DocumentSession session{prompter, host};
    SessionRecorder shown{session};
    TreeCommands commands{session};

    explicit TreeFixture(const QString& shape = {}) {
        session.setWorkDir(TestEnvironment::freshDir(QStringLiteral("tree")));
        session.setWorkspaceRoot(session.workDir());
        build(shape);
        // The page shown; clearing it counts as a call, in order with the hooks.
        session.textPage().setPlainText(QStringLiteral("shown page"));
        QObject::connect(&session.textPage(), &QTextDocument::contentsChanged, [this] {
            if (session.textPage().isEmpty())
                calls.append(QStringLiteral("clear"));
        });
        // What the node's page file held when the tree first changed.
        const auto noteWatchedPage = [this] {
            if (watchedPage >= 0 && !pageAtTreeChange)
                pageAtTreeChange = writtenPage(watchedPage);
        };
        QObject::connect(&tree(), &QStandardItemModel::rowsAboutToBeInserted, noteWatchedPage);
        QObject::connect(&tree(), &QStandardItemModel::rowsAboutToBeRemoved, noteWatchedPage);
        TreeCommands::Hooks& hooks = commands.hooks();
        hooks.selectNode = [this](QStandardItem* item) {
            selected = item;
            calls.append(u"select " + (item ? item->text() : QStringLiteral("none")));
        };
        hooks.switchNode = [this] { calls.append(QStringLiteral("switch")); };
        hooks.expandNode = [this](QStandardItem* item) {
            calls.append(u"expand " + (item ? item->text() : QStringLiteral("top")));
        };
    }

    void build(const QString& shape) { TreeShape::build(tree(), shape); }

    NodeTreeModel& tree() { return session.tree(); }
    QStandardItem* node(const char* caption) {
        return byCaption(tree(), QString::fromUtf8(caption));
    }
    QString shape(bool withIds = false) { return describe(tree(), withIds); }
    // The text of the node's page file; "(none)" without one.
    QString writtenPage(int nodeId) {
        QTextDocument page;
        if (!RtfFile::load(session.nodeFilePath(nodeId, QStringLiteral(".rtf")), page))
            return QStringLiteral("(none)");
        return page.toPlainText();
    }

    QStandardItem* selected = nullptr;
    int watchedPage = -1;
    std::optional<QString> pageAtTreeChange;
};

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 old}");
}

} // namespace

TEST(TreeCommands, NewNodesTakeTheHighestIdPlusOneAndLoseTheLeftoverNodeFiles) {
    TreeFixture f;
    NodeTreeModel& tree = f.tree();
    for (int id : {0, 1, 2, 5})
        tree.addNode(nullptr, QString::number(id), id);
    QStandardItem* six = Workspace::AddNewNode(f.session, nullptr, QStringLiteral("six"));
    EXPECT_EQ(NodeTreeModel::nodeId(six), 6);

    // Deleting the highest id frees it again; the new node starts with no page, grid, picture
    // or properties of the earlier one, and another node's files stay.
    QStringList leftovers;
    for (const char* extension : {".rtf", ".matrix", ".jpg", ".ini"}) {
        leftovers.append(f.session.nodeFilePath(6, QLatin1String(extension)));
        touch(leftovers.last());
    }
    const QString otherPage = f.session.nodeFilePath(5, QStringLiteral(".rtf"));
    touch(otherPage);
    f.prompter.expectConfirm(TreeCommands::deleteQuestion(), true);
    ASSERT_TRUE(f.commands.deleteNode(six));
    for (const QString& path : leftovers)
        EXPECT_TRUE(QFile::exists(path)) << "deleting a node keeps its files";
    QStandardItem* again = Workspace::AddNewNode(f.session, nullptr, QStringLiteral("again"));
    EXPECT_EQ(NodeTreeModel::nodeId(again), 6);
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(otherPage));
    EXPECT_EQ(tree.highestNodeId(), 6);
}

TEST(TreeCommands, CachedHighestIdFollowsEveryChangeOfTheTree) {
    TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B"));
    NodeTreeModel& tree = f.tree();
    EXPECT_EQ(tree.highestNodeId(), 4);
    // Lowering the highest id, removing branches and inserting prepared subtrees all count.
    NodeTreeModel::setNodeId(f.node("B"), 1);
    EXPECT_EQ(tree.highestNodeId(), 3);
    auto* branch = new QStandardItem(QStringLiteral("branch"));
    NodeTreeModel::setNodeId(branch, 2);
    auto* leaf = new QStandardItem(QStringLiteral("leaf"));
    NodeTreeModel::setNodeId(leaf, 40);
    branch->appendRow(leaf);
    f.node("A1")->appendRow(branch);
    EXPECT_EQ(tree.highestNodeId(), 40);
    f.node("A")->removeRow(0);
    EXPECT_EQ(tree.highestNodeId(), 3);
    NodeTreeModel::setNodeId(f.node("A2a"), 12);
    EXPECT_EQ(tree.highestNodeId(), 12);
    tree.clear();
    EXPECT_EQ(tree.highestNodeId(), 0);
}

TEST(TreeCommands, AddAsksForANameAndAddsUnderTheSelectionAfterWritingItsPage) {
    TreeFixture f(QStringLiteral("A(A1),B"));
    f.prompter.expectInput(QStringLiteral("Varnel\nName"), QStringLiteral("child"));
    f.watchedPage = 0;
    QStandardItem* added = f.commands.addNode(f.node("A"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(f.shape(true), QStringLiteral("A:0(A1:1,child:3),B:2"));
    EXPECT_EQ(f.calls, QStringList({"expand A"}));
    // The shown page went to A's file before the node was added.
    EXPECT_EQ(f.pageAtTreeChange, QStringLiteral("shown page"));
    EXPECT_EQ(f.writtenPage(0), QStringLiteral("shown page"));
    EXPECT_TRUE(f.session.isModified());
    EXPECT_EQ(f.shown.focusRequests, 1);
    EXPECT_EQ(f.prompter.initials, QStringList({QString()}));

    // Without a selection the node goes to the end of the top level; no page is written.
    f.calls.clear();
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("top"));
    f.commands.addNode(nullptr);
    EXPECT_EQ(f.shape(), QStringLiteral("A(A1,child),B,top"));
    EXPECT_TRUE(f.calls.isEmpty());
    const QStringList pageFiles = QDir(f.session.workDir()).entryList({"*.rtf"}, QDir::Files);
    EXPECT_EQ(pageFiles.size(), 1) << pageFiles.join(u',').toStdString();
    EXPECT_TRUE(f.session.isModified());
}

TEST(TreeCommands, AddWithAnEmptyNameOrCancelAddsNothingButStillEndsTheCommand) {
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QString()), std::optional<QString>()}) {
        TreeFixture f(QStringLiteral("A"));
        f.prompter.expectInput(QStringLiteral("Name"), answer);
        EXPECT_EQ(f.commands.addNode(f.node("A")), nullptr);
        EXPECT_EQ(f.shape(), QStringLiteral("A"));
        EXPECT_TRUE(f.calls.isEmpty());
        EXPECT_EQ(f.writtenPage(0), QStringLiteral("(none)")) << "no page is written";
        EXPECT_TRUE(f.session.isModified());
    }
}

TEST(TreeCommands, DeleteSelectsTheNodeAboveOrTheNewFirstNode) {
    struct Case {
        const char* shape;
        const char* victim;
        const char* selectedAfter;
        const char* shapeAfter;
    };
    const Case cases[] = {
        // The node above in the fully expanded tree, even inside a branch.
        {"A(A1,A2(A2a)),B", "B", "A2a", "A(A1,A2(A2a))"},
        {"A(A1,A2(A2a)),B", "A2", "A1", "A(A1),B"},
        {"A(A1,A2),B", "A1", "A", "A(A2),B"},
        // The first node: the one that becomes first.
        {"A(A1),B,C", "A", "B", "B,C"},
        // The only node: an empty tree with no selection.
        {"A(A1)", "A", "none", ""},
    };
    for (const Case& c : cases) {
        TreeFixture f(QString::fromUtf8(c.shape));
        f.prompter.expectConfirm(QStringLiteral("Are you sure you wish to delete this node?"),
                                 true);
        ASSERT_TRUE(f.commands.deleteNode(f.node(c.victim))) << c.shape << " - " << c.victim;
        EXPECT_EQ(f.shape(), QString::fromUtf8(c.shapeAfter)) << c.victim;
        // The selection is let go before the node leaves the tree, so no neighbour is shown
        // on the way.
        EXPECT_EQ(f.calls, QStringList({"clear", "select none",
                                        u"select " + QString::fromUtf8(c.selectedAfter), "switch"}))
            << c.shape << " - " << c.victim;
        EXPECT_EQ(f.host.busyChanges, QList<bool>({true, false}));
        EXPECT_TRUE(f.session.isModified());
    }
}

TEST(TreeCommands, DeleteAnsweredNoOrWithoutSelectionChangesNothing) {
    TreeFixture f(QStringLiteral("A,B"));
    f.prompter.expectConfirm(TreeCommands::deleteQuestion(), false);
    EXPECT_FALSE(f.commands.deleteNode(f.node("B")));
    EXPECT_FALSE(f.commands.deleteNode(nullptr));
    EXPECT_EQ(f.shape(), QStringLiteral("A,B"));
    EXPECT_TRUE(f.calls.isEmpty());
    EXPECT_FALSE(f.session.isModified());
}

TEST(TreeCommands, RenameChangesOnlyWhenTheTextDiffersCaseSensitively) {
    struct Case {
        std::optional<QString> answer;
        const char* caption;
        bool changed;
    };
    const Case cases[] = {
        {QStringLiteral("chapter"), "chapter", true},
        {QStringLiteral("Chapter"), "Chapter", false},
        {QString(), "", true},
        {std::nullopt, "Chapter", false},
    };
    for (const Case& c : cases) {
        TreeFixture f(QStringLiteral("Chapter"));
        f.prompter.expectInput(QStringLiteral("Varnel\nName"), c.answer);
        EXPECT_EQ(f.commands.renameNode(f.tree().item(0)), c.changed);
        EXPECT_EQ(f.tree().item(0)->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f.prompter.initials, QStringList({QStringLiteral("Chapter")}));
        EXPECT_EQ(f.session.isModified(), c.changed);
        EXPECT_EQ(f.shown.focusRequests, c.changed ? 1 : 0);
    }
}

// A name the tree file would cut is refused at once and offered again for shortening, so what
// the tree shows is what is saved.
TEST(TreeCommands, NamesTooLongToBeSavedWholeAreRefused) {
    const QString longest = QString(255, u'a');
    const QString tooLong = QString(256, u'a');
    const QString accented = QString(128, u'\u4e00'); // 3 bytes each once encoded
    {
        TreeFixture f(QStringLiteral("Chapter"));
        f.prompter.expectInput(QStringLiteral("Name"), tooLong);
        f.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("too long"));
        f.prompter.expectInput(QStringLiteral("Name"), accented);
        f.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("too long"));
        f.prompter.expectInput(QStringLiteral("Name"), longest);
        QStandardItem* added = f.commands.addNode(f.tree().item(0));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->text(), longest);
        EXPECT_EQ(f.prompter.initials, QStringList({QString(), tooLong, accented}));
    }
    {
        TreeFixture f(QStringLiteral("Chapter"));
        f.shown.caption.clear();
        f.prompter.expectInput(QStringLiteral("Name"), tooLong);
        f.prompter.expectMessage(ScriptedPrompter::Kind::Warning, QStringLiteral("too long"));
        f.prompter.expectInput(QStringLiteral("Name"), std::nullopt);
        EXPECT_FALSE(f.commands.renameNode(f.tree().item(0)));
        EXPECT_EQ(f.tree().item(0)->text(), QStringLiteral("Chapter"));
        EXPECT_FALSE(f.session.isModified());
    }
}

// Renaming the node shown renames it in the window caption too.
TEST(TreeCommands, RenamingTheShownNodeRetitlesTheWindow) {
    TreeFixture f(QStringLiteral("Chapter,Other"));
    f.session.setDocumentPath(QStringLiteral("/w/story.bnl"));
    f.session.setCurrentNodeId(NodeTreeModel::nodeId(f.node("Chapter")));
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Other name"));
    f.commands.renameNode(f.node("Other"));
    EXPECT_TRUE(f.shown.caption.isEmpty()) << "a node not shown leaves the caption";
    f.prompter.expectInput(QStringLiteral("Name"), QStringLiteral("Prologue"));
    f.commands.renameNode(f.node("Chapter"));
    EXPECT_EQ(f.shown.caption, QStringLiteral("story.bnl - (Prologue) - Varnel"));
}

TEST(TreeCommands, SortOrdersOneLevelWithoutCaseFirstThenLowerCaseFirst) {
    TreeFixture f(QStringLiteral("P(beta,Alpha(z,a),alpha,Beta,gamma,Alpha2),Q"));
    f.commands.sortNode(f.node("P"));
    EXPECT_EQ(f.shape(), QStringLiteral("P(alpha,Alpha(z,a),Alpha2,beta,Beta,gamma),Q"));
    EXPECT_TRUE(f.session.isModified());
    // Ids travel with their nodes and the sort keeps no trace in the items.
    EXPECT_EQ(NodeTreeModel::nodeId(f.node("Alpha")), 2);
    EXPECT_FALSE(f.node("Alpha")->data(Qt::UserRole + 40).isValid());
    EXPECT_LT(TreeOps::compareCaptions(QStringLiteral("apple"), QStringLiteral("Banana")), 0);
    EXPECT_LT(TreeOps::compareCaptions(QStringLiteral("banana"), QStringLiteral("Banana")), 0);
    EXPECT_EQ(TreeOps::compareCaptions(QStringLiteral("Same"), QStringLiteral("Same")), 0);
}

TEST(TreeCommands, SortPutsNumberedChaptersInNumberOrderAndAccentsWithTheirLetters) {
    TreeFixture f(QStringLiteral(
        "P(Chapter 10 - End,Zoë,Chapter 2 - Storm,Émile,Chapter 1 - Start,eve,Chapter 11)"));
    f.commands.sortNode(f.node("P"));
    EXPECT_EQ(f.shape().toStdString(),
              "P(Chapter 1 - Start,Chapter 2 - Storm,Chapter 10 - End,Chapter 11,Émile,eve,Zoë)");
    // Undo gives the order back.
    ASSERT_TRUE(f.session.history().undo());
    EXPECT_EQ(f.shape().toStdString(),
              "P(Chapter 10 - End,Zoë,Chapter 2 - Storm,Émile,Chapter 1 - Start,eve,Chapter 11)");
}

TEST(TreeCommands, ChangeIconTakesTheChoiceAndCancelKeepsTheIcon) {
    TreeFixture f(QStringLiteral("A"));
    int offered = -1;
    std::optional<int> answer = 57;
    f.commands.hooks().chooseIcon = [&](int current) {
        offered = current;
        return answer;
    };
    NodeTreeModel::setIconIndex(f.node("A"), 12);
    EXPECT_TRUE(f.commands.changeIcon(f.node("A")));
    EXPECT_EQ(offered, 12);
    EXPECT_EQ(NodeTreeModel::iconIndex(f.node("A")), 57);
    EXPECT_TRUE(f.session.isModified());
    f.session.setModified(false);
    answer.reset();
    EXPECT_FALSE(f.commands.changeIcon(f.node("A")));
    EXPECT_EQ(NodeTreeModel::iconIndex(f.node("A")), 57);
    EXPECT_FALSE(f.session.isModified());
}

TEST(TreeCommands, MovesFollowTheVisibleOrderAcrossLevels) {
    struct Case {
        const char* shape;
        const char* expanded; // captions of expanded nodes, comma separated
        const char* mover;
        bool up;
        const char* after;
    };
    const Case cases[] = {
        // The first child moves in front of its former parent.
        {"A(A1,A2),B", "A", "A1", true, "A1,A(A2),B"},
        // Up into an expanded branch above: in front of its last visible node.
        {"A(A1,A2),B", "A", "B", true, "A(A1,B,A2)"},
        // Up past a collapsed branch: in front of it.
        {"A(A1,A2),B", "", "B", true, "B,A(A1,A2)"},
        // The topmost node goes to the end of the top level.
        {"A(A1),B", "", "A", true, "B,A(A1)"},
        // Down onto a collapsed following sibling: last child of the common parent.
        {"P(S,T,U)", "P", "S", false, "P(T,U,S)"},
        // Down from the last child of a branch: to the parent of the node below.
        {"A(A1,A2),B(B1)", "A", "A2", false, "A(A1),B(B1),A2"},
        // Down with an expanded branch below: to that branch's parent, not into the branch.
        {"A,B(B1,B2)", "B", "A", false, "B(B1,B2),A"},
        {"A,B(B1,B2)", "B", "B1", false, "A,B(B2,B1)"},
        // An expanded node whose next visible node is its own child does not move.
        {"A(A1),B", "A", "A", false, "A(A1),B"},
        // The last visible node goes to the end of the top level.
        {"A(A1),B(B1)", "B", "B1", false, "A(A1),B,B1"},
        {"A,B", "", "B", false, "A,B"},
    };
    for (const Case& c : cases) {
        TreeFixture f(QString::fromUtf8(c.shape));
        const QStringList expandedNames =
            QString::fromUtf8(c.expanded).split(u',', Qt::SkipEmptyParts);
        QSet<const QStandardItem*> expanded;
        for (const QString& name : expandedNames)
            expanded.insert(byCaption(f.tree(), name));
        QList<QStandardItem*> shownExpanded;
        f.commands.hooks().expandNode = [&](QStandardItem* item) { shownExpanded.append(item); };
        const auto isExpanded = [&](const QStandardItem* item) { return expanded.contains(item); };
        QStandardItem* mover = f.node(c.mover);
        if (c.up)
            f.commands.moveUp(mover, isExpanded);
        else
            f.commands.moveDown(mover, isExpanded);
        EXPECT_EQ(f.shape(), QString::fromUtf8(c.after)) << c.shape << " moving " << c.mover;
        EXPECT_TRUE(f.session.isModified());
        if (f.shape() != QString::fromUtf8(c.shape)) {
            EXPECT_EQ(f.selected, mover) << "the moved node stays selected";
            EXPECT_EQ(shownExpanded, QList<QStandardItem*>({mover->parent()}));
        }
    }
}

TEST(TreeCommands, DropsFollowTheDropRulesAndNeverEnterTheOwnSubtree) {
    using Kind = TreeOps::DropTarget::Kind;
    struct Case {
        const char* mover;
        Kind kind;
        const char* target;
        bool moved;
        const char* after;
    };
    const Case cases[] = {
        {"B", Kind::OntoNode, "A1", true, "A(A1(B),A2(A2a))"},
        {"A2a", Kind::BelowNodes, "", true, "A(A1,A2),B,A2a"},
        {"B", Kind::InFrontOf, "A2", true, "A(A1,B,A2(A2a))"},
        {"A1", Kind::InFrontOf, "B", true, "A(A2(A2a)),A1,B"},
        {"A", Kind::OntoNode, "A2a", false, "A(A1,A2(A2a)),B"},
        {"A", Kind::OntoNode, "A", false, "A(A1,A2(A2a)),B"},
        {"A2", Kind::InFrontOf, "A2a", false, "A(A1,A2(A2a)),B"},
        {"B", Kind::Behind, "A1", true, "A(A1,B,A2(A2a))"},
        {"A1", Kind::Behind, "A2", true, "A(A2(A2a),A1),B"},
        {"A1", Kind::Behind, "B", true, "A(A2(A2a)),B,A1"},
        {"A", Kind::Behind, "A2a", false, "A(A1,A2(A2a)),B"},
    };
    for (const Case& c : cases) {
        TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B"));
        QStandardItem* mover = f.node(c.mover);
        const int moverId = NodeTreeModel::nodeId(mover);
        f.session.setCurrentNodeId(moverId); // the selected node is shown
        f.watchedPage = moverId;
        const bool moved = f.commands.dropSelected(mover, {c.kind, f.node(c.target)});
        EXPECT_EQ(moved, c.moved) << c.mover << " onto " << c.target;
        EXPECT_EQ(f.shape(), QString::fromUtf8(c.after)) << c.mover << " onto " << c.target;
        // The shown page went to the mover's file before anything moved.
        EXPECT_EQ(f.writtenPage(moverId), QStringLiteral("shown page"));
        if (c.moved) {
            EXPECT_EQ(f.pageAtTreeChange, QStringLiteral("shown page"));
        }
        EXPECT_EQ(f.session.isModified(), c.moved);
    }
}

TEST(TreeCommands, MoveLeftOutdentsAndMoveRightIndentsOneStepOfTheHistoryEach) {
    struct Case {
        const char* node;
        bool left;
        bool moved;
        const char* after;
    };
    const Case cases[] = {
        {"A2", true, true, "A(A1),A2(A2a),B"},  {"A2a", true, true, "A(A1,A2,A2a),B"},
        {"A", true, false, "A(A1,A2(A2a)),B"},  {"A2", false, true, "A(A1(A2(A2a))),B"},
        {"B", false, true, "A(A1,A2(A2a),B)"},  {"A1", false, false, "A(A1,A2(A2a)),B"},
        {"A", false, false, "A(A1,A2(A2a)),B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B"));
        QStandardItem* node = f.node(c.node);
        const int id = NodeTreeModel::nodeId(node);
        EXPECT_EQ(c.left ? f.commands.moveLeft(node) : f.commands.moveRight(node), c.moved);
        EXPECT_EQ(f.shape().toStdString(), c.after);
        EXPECT_EQ(NodeTreeModel::nodeId(f.selected), id) << "the moved node stays selected";
        EXPECT_EQ(f.session.isModified(), c.moved);
        EXPECT_EQ(f.session.history().canUndo(), c.moved);
        if (c.moved) {
            ASSERT_TRUE(f.session.history().undo());
            EXPECT_EQ(f.shape().toStdString(), "A(A1,A2(A2a)),B");
        }
    }
}

TEST(TreeCommands, FindNodeTakesTheFirstMatchInTreeOrder) {
    struct Case {
        const char* text;
        Qt::CaseSensitivity sensitivity;
        const char* found;
    };
    const Case cases[] = {
        {"scene", Qt::CaseInsensitive, "Scene 1"},   {"scene", Qt::CaseSensitive, "old scene"},
        {"SCENE 2", Qt::CaseInsensitive, "Scene 2"}, {"Ä", Qt::CaseInsensitive, "Näh"},
        {"missing", Qt::CaseInsensitive, ""},
    };
    for (const Case& c : cases) {
        TreeFixture f(QStringLiteral("Plot(Scene 1,Scene 2(old scene)),Näh,Scene 3"));
        if (!*c.found)
            f.prompter.expectMessage(ScriptedPrompter::Kind::Information,
                                     QStringLiteral("No article's name contains \"missing\"."));
        QStandardItem* found = f.commands.findNode(QString::fromUtf8(c.text), c.sensitivity);
        EXPECT_EQ(NodeTreeModel::caption(found), QString::fromUtf8(c.found)) << c.text;
        if (found)
            EXPECT_EQ(f.calls, QStringList({u"select " + found->text(), "switch"}));
        else
            EXPECT_TRUE(f.calls.isEmpty());
        // Searching again finds the same node.
        EXPECT_EQ(TreeOps::findNodeByCaption(f.tree(), QString::fromUtf8(c.text), c.sensitivity),
                  found);
    }
}

// Find Next goes on from the given node to the next match, round to the start of the tree.
TEST(TreeCommands, FindNextGoesOnToTheNextMatchAndRound) {
    TreeFixture f(QStringLiteral("Plot(Scene 1,Scene 2(old scene)),Näh,Scene 3"));
    QStringList found;
    const QStandardItem* after = nullptr;
    for (int i = 0; i < 5; ++i) {
        after = f.commands.findNode(QStringLiteral("scene"), Qt::CaseInsensitive, after);
        ASSERT_NE(after, nullptr);
        found.append(after->text());
    }
    EXPECT_EQ(found, QStringList({"Scene 1", "Scene 2", "old scene", "Scene 3", "Scene 1"}));
    // A single match is found again from itself.
    EXPECT_EQ(f.commands.findNode(QStringLiteral("Näh"), Qt::CaseSensitive, f.node("Näh")),
              f.node("Näh"));
}

TEST(TreeOps, NeighboursInTreeOrderAndAsShown) {
    TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B(B1)"));
    const auto collapsedA2 = [&](const QStandardItem* item) { return item != f.node("A2"); };
    EXPECT_EQ(TreeOps::nextInTreeOrder(f.node("A2")), f.node("A2a"));
    EXPECT_EQ(TreeOps::nextInTreeOrder(f.node("A2a")), f.node("B"));
    EXPECT_EQ(TreeOps::nextInTreeOrder(f.node("B1")), nullptr);
    EXPECT_EQ(TreeOps::previousInTreeOrder(f.node("B")), f.node("A2a"));
    EXPECT_EQ(TreeOps::previousInTreeOrder(f.node("A")), nullptr);
    EXPECT_EQ(TreeOps::nextVisible(f.node("A2"), collapsedA2), f.node("B"));
    EXPECT_EQ(TreeOps::previousVisible(f.node("B"), collapsedA2), f.node("A2"));
    EXPECT_EQ(TreeOps::nextVisible(f.node("A"), nullptr), f.node("B"));
    EXPECT_EQ(TreeOps::previousVisible(f.node("A1"), nullptr), f.node("A"));
}

namespace {

// The nodes named in `captions` ("A,B1"), in the order written.
QList<QStandardItem*> nodesNamed(TreeFixture& f, const char* captions) {
    QList<QStandardItem*> nodes;
    for (const QString& caption : QString::fromUtf8(captions).split(u',', Qt::SkipEmptyParts))
        nodes.append(f.node(caption.toUtf8().constData()));
    return nodes;
}

} // namespace

TEST(TreeOps, SeveralNodesComeInTreeOrderAndBranchesActAsOne) {
    TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B(B1),C"));
    struct Case {
        const char* nodes;
        const char* ordered;
        const char* topmost;
    };
    const Case cases[] = {
        {"C,A1,B", "A1,B,C", "A1,B,C"},
        // A node below another selected one goes with it; the same node twice counts once.
        {"A2a,A,B1,C,C", "A,A2a,B1,C", "A,B1,C"},
        {"A2,A2a,A1", "A1,A2,A2a", "A1,A2"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodes);
        const QList<QStandardItem*> nodes = nodesNamed(f, c.nodes);
        EXPECT_EQ(TreeShape::captions(TreeOps::inTreeOrder(nodes)).toStdString(), c.ordered);
        EXPECT_EQ(TreeShape::captions(TreeOps::topmostNodes(nodes)).toStdString(), c.topmost);
    }
    // The current node stays current when it is selected; else the first one is.
    const NodeSelection selection(nodesNamed(f, "C,A1"), f.node("C"));
    EXPECT_EQ(selection.current(), f.node("C"));
    EXPECT_EQ(TreeShape::captions(selection.nodes()), QStringLiteral("A1,C"));
    EXPECT_EQ(NodeSelection(nodesNamed(f, "C,A1"), f.node("B")).current(), f.node("A1"));
    EXPECT_TRUE(NodeSelection(nullptr).isEmpty());
}

// Several selected nodes move as one block, in their order, in one step of the history.
TEST(TreeCommands, SeveralSelectedNodesMoveTogetherInOneStep) {
    enum class Move { Up, Down, Left, Right };
    struct Case {
        const char* shape;
        const char* expanded;
        const char* selected;
        Move move;
        const char* after;
    };
    const Case cases[] = {
        // A run of chapters goes up past the one above and keeps its order.
        {"C1,C2,C3,C4,C5", "", "C3,C4,C5", Move::Up, "C1,C3,C4,C5,C2"},
        // Apart, each goes one place up.
        {"C1,C2,C3,C4,C5", "", "C2,C5", Move::Up, "C2,C1,C3,C5,C4"},
        // Up into an open branch above: in front of its last node, still in order.
        {"P(x,y),C1,C2", "P", "C1,C2", Move::Up, "P(x,C1,C2,y)"},
        // A run at the very top goes round to the end of the top level, as one node does.
        {"C1,C2,C3", "", "C1,C2", Move::Up, "C3,C1,C2"},
        // Down: the next node outside the run decides; the run keeps its order.
        {"C1,C2,C3,C4,C5", "", "C2,C3", Move::Down, "C1,C4,C5,C2,C3"},
        {"X(s1,s2),Y", "X", "s1,s2", Move::Down, "X,Y,s1,s2"},
        {"C1,C2,C3", "", "C2,C3", Move::Down, "C1,C2,C3"},
        // A selected child of a selected node moves with its parent, not on its own.
        {"C1,C2(a,b),C3", "C2", "C2,a", Move::Up, "C2(a,b),C1,C3"},
        {"C1(a,b),C2", "C1", "C1,b", Move::Down, "C1(a,b),C2"},
        // Outdent keeps the siblings' order behind their old parent.
        {"P(a,b,c),Q", "P", "a,b", Move::Left, "P(c),a,b,Q"},
        // Each one level out, whatever its level.
        {"P(a(a1),b),Q", "P,a", "a1,b", Move::Left, "P(a,a1),b,Q"},
        // Indent goes under the node above the run, never under a node of the run.
        {"C1,C2,C3,C4", "", "C2,C3", Move::Right, "C1(C2,C3),C4"},
        {"C1,C2,C3,C4", "", "C2,C4", Move::Right, "C1(C2),C3(C4)"},
        {"C1,C2,C3", "", "C1,C2", Move::Right, "C1,C2,C3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " moving " + c.selected);
        TreeFixture f(QString::fromUtf8(c.shape));
        QSet<const QStandardItem*> expanded;
        for (QStandardItem* node : nodesNamed(f, c.expanded))
            expanded.insert(node);
        const auto isExpanded = [&](const QStandardItem* item) { return expanded.contains(item); };
        QList<QStandardItem*> reselected;
        QStandardItem* reselectedCurrent = nullptr;
        f.commands.hooks().selectNodes = [&](const QList<QStandardItem*>& nodes,
                                             QStandardItem* current) {
            reselected = nodes;
            reselectedCurrent = current;
        };
        const QList<QStandardItem*> selected = nodesNamed(f, c.selected);
        const NodeSelection selection(selected, selected.last());
        switch (c.move) {
        case Move::Up:
            f.commands.moveUp(selection, isExpanded);
            break;
        case Move::Down:
            f.commands.moveDown(selection, isExpanded);
            break;
        case Move::Left:
            f.commands.moveLeft(selection);
            break;
        case Move::Right:
            f.commands.moveRight(selection);
            break;
        }
        EXPECT_EQ(f.shape().toStdString(), c.after);
        // Every selected node stays selected, the current one current.
        EXPECT_EQ(reselected, TreeOps::inTreeOrder(selected));
        EXPECT_EQ(reselectedCurrent, selected.last());
        const bool moved = f.shape() != QString::fromUtf8(c.shape);
        EXPECT_EQ(f.session.history().count(), moved ? 1 : 0);
        if (moved) {
            ASSERT_TRUE(f.session.history().undo());
            EXPECT_EQ(f.shape().toStdString(), c.shape) << "one undo takes the whole move back";
        }
    }
}

TEST(TreeCommands, SeveralSelectedNodesDropTogetherInTheirOrder) {
    using Kind = TreeOps::DropTarget::Kind;
    struct Case {
        const char* selected;
        Kind kind;
        const char* target;
        bool moved;
        const char* after;
    };
    const Case cases[] = {
        {"C,A1", Kind::OntoNode, "B", true, "A(A2(A2a)),B(A1,C),D"},
        {"D,C", Kind::InFrontOf, "A2", true, "A(A1,C,D,A2(A2a)),B"},
        {"A1,D", Kind::Behind, "B", true, "A(A2(A2a)),B,A1,D,C"},
        {"A2a,A1", Kind::BelowNodes, "", true, "A(A2),B,C,D,A1,A2a"},
        // A selected node below another goes with its parent.
        {"A,A2a,C", Kind::OntoNode, "D", true, "B,D(A(A1,A2(A2a)),C)"},
        // Never into one of the dragged branches, nor beside one of the dragged nodes.
        {"A,C", Kind::OntoNode, "A2a", false, "A(A1,A2(A2a)),B,C,D"},
        {"A1,C", Kind::InFrontOf, "C", false, "A(A1,A2(A2a)),B,C,D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " to " + c.target);
        TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B,C,D"));
        const QList<QStandardItem*> selected = nodesNamed(f, c.selected);
        // The page shown is that of the last selected node; the drag began on the first. The
        // page goes to the node it shows.
        const int shownId = NodeTreeModel::nodeId(selected.last());
        f.session.setCurrentNodeId(shownId);
        EXPECT_EQ(f.commands.dropSelected(NodeSelection(selected, selected.first()),
                                          {c.kind, f.node(c.target)}),
                  c.moved);
        EXPECT_EQ(f.shape().toStdString(), c.after);
        EXPECT_EQ(f.writtenPage(shownId), QStringLiteral("shown page"));
        EXPECT_EQ(f.writtenPage(NodeTreeModel::nodeId(selected.first())), "(none)");
        EXPECT_EQ(f.session.history().count(), c.moved ? 1 : 0);
        if (c.moved) {
            EXPECT_EQ(f.session.history().undoText(), QStringLiteral("Move Nodes"));
            ASSERT_TRUE(f.session.history().undo());
            EXPECT_EQ(f.shape().toStdString(), "A(A1,A2(A2a)),B,C,D");
        }
    }
}

// The question names what goes; the branches go in one step, and Undo brings them all back.
TEST(TreeCommands, DeletingSeveralBranchesAsksOnceAndUndoesInOneStep) {
    struct Case {
        const char* selected;
        const char* question;
        const char* selectedAfter;
        const char* after;
    };
    const Case cases[] = {
        {"A1,C,D", "Are you sure you wish to delete these 3 nodes?", "A", "A(A2(A2a)),B"},
        {"A2,B,A2a", "Are you sure you wish to delete these 2 branches (3 nodes in all)?", "A1",
         "A(A1),C,D"},
        {"A,B", "Are you sure you wish to delete these 2 branches (5 nodes in all)?", "C", "C,D"},
        {"A2", "Are you sure you wish to delete this node? The node below it goes too.", "A1",
         "A(A1),B,C,D"},
        {"A", "Are you sure you wish to delete this node? The 3 nodes below it go too.", "B",
         "B,C,D"},
        {"A,B,C,D", "Are you sure you wish to delete these 4 branches (7 nodes in all)?", "none",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        TreeFixture f(QStringLiteral("A(A1,A2(A2a)),B,C,D"));
        const QString before = f.shape(true);
        // Every node has a page of its own, which comes back with it.
        f.tree().forEachNode([&](QStandardItem* node) {
            QTextDocument page;
            page.setPlainText(u"page of " + node->text());
            ASSERT_TRUE(RtfFile::save(
                f.session.nodeFilePath(NodeTreeModel::nodeId(node), QStringLiteral(".rtf")), page));
        });
        const QList<QStandardItem*> selected = nodesNamed(f, c.selected);
        f.prompter.expectConfirm(QString::fromUtf8(c.question), true);
        ASSERT_TRUE(f.commands.deleteNode(NodeSelection(selected, selected.first())));
        EXPECT_EQ(f.shape().toStdString(), c.after);
        EXPECT_EQ(f.calls.mid(1, 2).join(u';').toStdString(),
                  std::string("select none;select ") + c.selectedAfter);
        EXPECT_EQ(f.session.history().count(), 1);
        ASSERT_TRUE(f.session.history().undo());
        EXPECT_EQ(f.shape(true), before);
        EXPECT_EQ(f.writtenPage(NodeTreeModel::nodeId(f.node("A2a"))), "page of A2a");
        EXPECT_EQ(f.writtenPage(NodeTreeModel::nodeId(f.node("D"))), "page of D");
    }
    // No, or nothing selected: nothing goes and nothing is recorded.
    TreeFixture f(QStringLiteral("A,B"));
    f.prompter.expectConfirm(QStringLiteral("Are you sure you wish to delete these 2 nodes?"),
                             false);
    EXPECT_FALSE(f.commands.deleteNode(NodeSelection(nodesNamed(f, "A,B"), nullptr)));
    EXPECT_FALSE(f.commands.deleteNode(NodeSelection()));
    EXPECT_EQ(f.shape(), QStringLiteral("A,B"));
    EXPECT_FALSE(f.session.history().canUndo());
}

TEST(TreeCommands, ChangeIconGivesEverySelectedNodeTheIconInOneStep) {
    TreeFixture f(QStringLiteral("A(A1,A2),B"));
    for (const char* name : {"A", "A1", "A2", "B"})
        NodeTreeModel::setIconIndex(f.node(name), 3);
    NodeTreeModel::setIconIndex(f.node("B"), 20);
    int offered = -1;
    f.commands.hooks().chooseIcon = [&](int current) {
        offered = current;
        return std::optional<int>(44);
    };
    // A node below another selected one gets the icon too: an icon is no move.
    ASSERT_TRUE(f.commands.changeIcon(NodeSelection(nodesNamed(f, "A,A2,B"), f.node("B"))));
    EXPECT_EQ(offered, 20) << "the current node's icon is offered";
    QStringList icons;
    for (const char* name : {"A", "A1", "A2", "B"})
        icons.append(QString::number(NodeTreeModel::iconIndex(f.node(name))));
    EXPECT_EQ(icons, QStringList({"44", "3", "44", "44"}));
    EXPECT_EQ(f.session.history().count(), 1);
    ASSERT_TRUE(f.session.history().undo());
    icons.clear();
    for (const char* name : {"A", "A1", "A2", "B"})
        icons.append(QString::number(NodeTreeModel::iconIndex(f.node(name))));
    EXPECT_EQ(icons, QStringList({"3", "3", "3", "20"}));
}
