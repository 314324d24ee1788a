/*
 * Checks the temporary folders in which an open document is unpacked and edited. A session gets
 * one private root, and an opened document gets its own folder below it; resetting drops that
 * folder and falls back to the root, and removing the root deletes everything and clears the
 * paths. The session holds both paths, so the order is root, document workspace, reset, removal.
 * Other tests cover node numbering, which decides the names of the page files, and the path
 * helpers that creation and deletion build on.
 */
#include "document/Workspace.h"

#include "document/DocumentSession.h"

#include "RecordingHost.h"
#include "ScriptedPrompter.h"
#include "SessionRecorder.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves only this helper, so the calling test goes on without the file.
void writeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Qt reports the rights of the owner and those of the current user as separate bits, so both sets
// must be present when the folder belongs to the user running the test.
QFileDevice::Permissions ownerOnly() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
           QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
}

class WorkspaceTest : public ::testing::Test {
protected:
    // Runs even when a test stopped at a fatal failure, so no root stays behind. It is also fine
    // for tests that created no root or have removed it already.
    void TearDown() override { Workspace::RemoveWorkspaceRoot(session); }

    ScriptedPrompter prompter;
    RecordingHost host;
    // Declared after the prompter and the host because it is built from them; members are
    // destroyed in reverse order, so the session goes first.
    DocumentSession session{prompter, host};
    SessionRecorder shown{session};
};

} // namespace

// The highest id starts from 0 even if the tree is empty or holds only negative ids: {-3, -7}
// gives 1, not -2. Gaps are not filled, so {0, 1, 2, 5} gives 6, and order does not matter, so {9,
// 4} gives 10.
TEST_F(WorkspaceTest, NewNodesGetTheHighestIdPlusOne) {
    struct Case {
        QList<int> existing;
        int expected;
    };
    const Case cases[] = {{{}, 1}, {{0}, 1}, {{0, 1, 2, 5}, 6}, {{-3, -7}, 1}, {{9, 4}, 10}};
    for (const Case& c : cases) {
        session.tree().clear();
        for (int id : c.existing)
            session.tree().addNode(nullptr, QStringLiteral("n"), id);
        // Null for the empty case, so that round also covers adding a node without a parent.
        QStandardItem* first = session.tree().invisibleRootItem()->child(0);
        QStandardItem* added = Workspace::AddNewNode(session, first, QStringLiteral("new"));
        EXPECT_EQ(NodeTreeModel::nodeId(added), c.expected) << c.existing.size();
        // The node just added now holds the highest id, hence the same expected number.
        EXPECT_EQ(Workspace::HighestNodeId(session), c.expected);
    }
}

// Ids are reused: with Root as 0 and five added nodes, the highest is 5, and after its removal the
// next node is 5 again. Files are named after ids, so leftovers would show up as the content of
// the new node.
TEST_F(WorkspaceTest, AnIdFreedByDeletingTheHighestNodeIsGivenAgainWithoutItsOldFiles) {
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    Workspace::ResetWorkspace(session);
    for (int i = 0; i < 5; ++i)
        Workspace::AddNewNode(session, nullptr, QStringLiteral("n"));
    QStandardItem* highest = session.tree().findById(5);
    ASSERT_NE(highest, nullptr);
    writeFile(session.nodeFilePath(5, QStringLiteral(".rtf")), "{\\rtf1 old}");
    writeFile(session.nodeFilePath(5, QStringLiteral(".matrix")), "old grid");
    // Removes the row at the top level, where nodes added without a parent are placed. The item is
    // deleted with it, so `highest` must not be used afterwards.
    session.tree().removeRow(highest->row());

    QStandardItem* again = Workspace::AddNewNode(session, nullptr, QStringLiteral("again"));
    EXPECT_EQ(NodeTreeModel::nodeId(again), 5);
    EXPECT_FALSE(QFile::exists(session.nodeFilePath(5, QStringLiteral(".rtf"))));
    // The grid of the earlier node is none of the new one's either.
    EXPECT_FALSE(QFile::exists(session.nodeFilePath(5, QStringLiteral(".matrix"))));
}

TEST_F(WorkspaceTest, WorkspaceRootsArePrivateFreshAndUnderTheTemporaryFolder) {
    ScriptedPrompter otherPrompter;
    RecordingHost otherHost;
    // A second session stands for another open window. The fixture does not clean up after it, so
    // its root is removed explicitly below.
    DocumentSession other(otherPrompter, otherHost);
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(other));
    EXPECT_NE(session.workspaceRoot(), other.workspaceRoot());
    for (const DocumentSession* s : {&session, &other}) {
        EXPECT_TRUE(s->workspaceRoot().startsWith(Workspace::GetTempDirectory()));
        EXPECT_TRUE(s->workspaceRoot().endsWith(u'/'));
        EXPECT_EQ(s->workDir(), s->workspaceRoot());
        // The mask keeps the read, write and execute bits of owner, user, group and others.
        // Equality therefore also demands that group and others have no rights at all.
        EXPECT_EQ(QFile::permissions(s->workspaceRoot()) & 0x7777, ownerOnly());
    }
    // Copied before the removal, which clears the path in the session.
    const QString otherRoot = other.workspaceRoot();
    Workspace::RemoveWorkspaceRoot(other);
    EXPECT_FALSE(QFileInfo::exists(otherRoot));
}

// Opening the same path twice must give two different folders, so files of an earlier opening
// cannot mix with the new ones. The folder name starts with the file name of the document; its
// directory plays no part.
TEST_F(WorkspaceTest, EachOpenedDocumentGetsAFreshPrivateWorkspaceBelowTheRoot) {
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    const QString root = session.workspaceRoot();
    ASSERT_TRUE(Workspace::CreateDocumentWorkspace(session, QStringLiteral("/home/w/story.bnl")));
    const QString first = session.workDir();
    Workspace::ResetWorkspace(session);
    ASSERT_TRUE(Workspace::CreateDocumentWorkspace(session, QStringLiteral("/home/w/story.bnl")));
    const QString second = session.workDir();
    EXPECT_NE(first, second);
    for (const QString& dir : {first, second}) {
        EXPECT_TRUE(dir.startsWith(root + QStringLiteral("story.bnl"))) << qPrintable(dir);
        EXPECT_TRUE(dir.endsWith(u'/'));
    }
    EXPECT_EQ(QFile::permissions(second) & 0x7777, ownerOnly());
    EXPECT_EQ(session.workspaceRoot(), root);
}

// Every piece of state is first set to something a reset has to undo, so no check can pass merely
// because the value was untouched.
TEST_F(WorkspaceTest, ResetEmptiesAndRemovesTheDocumentWorkspaceAndLeavesOneRootNode) {
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    ASSERT_TRUE(Workspace::CreateDocumentWorkspace(session, QStringLiteral("a.bnl")));
    const QString workDir = session.workDir();
    writeFile(workDir + QStringLiteral("0.rtf"));
    writeFile(workDir + QStringLiteral("Nodes.tree"));
    session.tree().addNode(nullptr, QStringLiteral("Chapter"), 3);
    session.textPage().setPlainText(QStringLiteral("text"));
    // Starts from no current node, to show that the reset selects node 0 again.
    session.setCurrentNodeId(DocumentSession::kNoCurrentNode);
    session.setModified(true);
    shown.caption = QStringLiteral("Varnel - a.bnl");

    Workspace::ResetWorkspace(session);

    EXPECT_FALSE(QFileInfo::exists(workDir));
    EXPECT_EQ(session.workDir(), session.workspaceRoot());
    EXPECT_TRUE(QFileInfo(session.workspaceRoot()).isDir());
    ASSERT_EQ(session.tree().nodeCount(), 1);
    QStandardItem* root = session.tree().invisibleRootItem()->child(0);
    EXPECT_EQ(root->text(), QStringLiteral("Root"));
    EXPECT_EQ(NodeTreeModel::nodeId(root), 0);
    EXPECT_EQ(NodeTreeModel::iconIndex(root), 0);
    EXPECT_TRUE(session.textPage().isEmpty());
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.currentNodeId(), 0);
    EXPECT_EQ(shown.caption, QStringLiteral("Varnel"));
    // Creating the workspaces reports no busy state, so the single on/off pair comes from the
    // reset.
    EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
}

// The reset deletes the files directly in the folder but does not descend. A folder that is not
// empty stays on disk, while the session still moves back to the root.
TEST_F(WorkspaceTest, ResetKeepsADocumentWorkspaceThatStillHoldsSubDirectories) {
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    ASSERT_TRUE(Workspace::CreateDocumentWorkspace(session, QStringLiteral("b.bnl")));
    const QString workDir = session.workDir();
    writeFile(workDir + QStringLiteral("1.rtf"));
    writeFile(workDir + QStringLiteral("sub/keep.txt"));
    Workspace::ResetWorkspace(session);
    EXPECT_FALSE(QFile::exists(workDir + QStringLiteral("1.rtf")));
    EXPECT_TRUE(QFile::exists(workDir + QStringLiteral("sub/keep.txt")));
    EXPECT_EQ(session.workDir(), session.workspaceRoot());
}

// Without a document workspace the work directory is the root itself. It must survive the reset,
// since the session goes on using it.
TEST_F(WorkspaceTest, ResetOfTheRootWorkspaceEmptiesItButKeepsIt) {
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    writeFile(session.workDir() + QStringLiteral("0.rtf"));
    Workspace::ResetWorkspace(session);
    EXPECT_TRUE(QFileInfo(session.workspaceRoot()).isDir());
    EXPECT_TRUE(QDir(session.workspaceRoot()).isEmpty());
}

// With no workspace the work directory is an empty string, and a file pattern appended to that
// would resolve against the current directory. The test moves there to prove that neither call
// touches it. The tree is still reset to its one root node.
TEST_F(WorkspaceTest, ResetWithoutAWorkspaceDeletesNothingInTheCurrentDirectory) {
    const QString dir = TestEnvironment::freshDir(QStringLiteral("cwd"));
    writeFile(dir + QStringLiteral("precious.txt"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir));
    Workspace::ResetWorkspace(session);
    Workspace::RemoveWorkspaceRoot(session);
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("precious.txt")));
    EXPECT_EQ(session.tree().nodeCount(), 1);
}

// Unlike a reset, this goes through subfolders, hidden entries and a file without write
// permission. Both paths become empty afterwards, so later calls cannot act on a folder that is
// gone.
TEST_F(WorkspaceTest, RemovingTheRootDeletesEverythingBelowIt) {
    ASSERT_TRUE(Workspace::CreateWorkspaceRoot(session));
    const QString root = session.workspaceRoot();
    ASSERT_TRUE(Workspace::CreateDocumentWorkspace(session, QStringLiteral("c.bnl")));
    writeFile(session.workDir() + QStringLiteral("2.jpg"));
    writeFile(root + QStringLiteral(".hidden/deep/x"));
    writeFile(root + QStringLiteral("readonly.txt"));
    QFile::setPermissions(root + QStringLiteral("readonly.txt"), QFileDevice::ReadOwner);
    Workspace::RemoveWorkspaceRoot(session);
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(session.workspaceRoot().isEmpty());
    EXPECT_TRUE(session.workDir().isEmpty());
}

// Only the part after the last slash is changed: "/we(ird)/dir:x/na*me" keeps its brackets and
// colon in the folders and becomes na_me at the end. A backslash counts as a character of the
// name, not as a separator. A path ending in a slash has an empty name and comes back unchanged.
TEST(WorkspaceHelpers, SafeFileNameReplacesListedCharactersInTheNameOnly) {
    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("/x/a\\b?c.rtf"), QStringLiteral("/x/a_b_c.rtf")},
        {QStringLiteral("note(1)"), QStringLiteral("note_1_")},
        {QStringLiteral("/we(ird)/dir:x/na*me"), QStringLiteral("/we(ird)/dir:x/na_me")},
        {QStringLiteral("a:b\"c<d>e|f{g}h~i#j$k%l&m"), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l_m")},
        {QString::fromUtf8("caf\u00e9 \u00a7\u00a9\u00bf\u00a6\u00c0.txt"),
         QString::fromUtf8("caf\u00e9 ___\u00a6\u00c0.txt")},
        {QStringLiteral("/dir/"), QStringLiteral("/dir/")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Workspace::SafeFileName(c.path), c.expected) << qPrintable(c.path);
}

TEST(WorkspaceHelpers, DeleteDirectoryTreeRemovesEverythingAndRefusesDangerousPaths) {
    const QString dir = TestEnvironment::freshDir(QStringLiteral("tree"));
    writeFile(dir + QStringLiteral("a/b/c.txt"));
    writeFile(dir + QStringLiteral(".h/d"));
    EXPECT_TRUE(Workspace::DeleteDirectoryTree(dir));
    EXPECT_FALSE(QFileInfo::exists(dir));
    // A folder that no longer exists counts as a failure, not as work already done.
    EXPECT_FALSE(Workspace::DeleteDirectoryTree(dir));
    // An empty path and the file system root are refused outright, so a path that was never filled
    // in cannot delete anything.
    EXPECT_FALSE(Workspace::DeleteDirectoryTree(QString()));
    EXPECT_FALSE(Workspace::DeleteDirectoryTree(QStringLiteral("/")));
}

// Callers append names directly to this path, so the final slash is part of its contract.
TEST(WorkspaceHelpers, TempDirectoryEndsWithASlashAndExists) {
    const QString temp = Workspace::GetTempDirectory();
    EXPECT_TRUE(temp.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(temp).isDir());
}
