/*
 * Runs the folder removal functions on a real tree on disk, with hidden entries, a read-only file
 * and links to a file, to a folder and to nothing. Each parameterised case builds a fresh Layout,
 * calls one removal on its target folder and compares the sorted listing from contentsOf with what
 * should remain. The folder the links point into is listed too, so a removal that passed through a
 * link shows up there. Plain tests add the refused paths and a folder with thousands of entries.
 */
#include "platform/DirectoryRemoval.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The folder part is made first, because opening a file for writing does not create its folder. A
// failed ASSERT_TRUE returns from this helper only; the caller goes on with the test already
// marked as failed.
void makeFile(const QString& path) {
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write("x");
}

// Everything below `dir` (links not followed), as sorted relative paths; folders end with '/'.
QStringList contentsOf(const QString& dir) {
    QStringList result;
    // Without Hidden the dot files would be missing from the listing, and without System a link
    // whose target does not exist would be.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(dir).relativeFilePath(info.filePath());
        // isDir() looks through a link, so the isSymLink() test is what keeps "link-to-folder"
        // without a slash while a real folder becomes "sub/".
        result << (info.isDir() && !info.isSymLink() ? relative + u'/' : relative);
    }
    // The iterator promises no order. Sorting makes the result comparable, so expected lists have
    // to be written in sorted order as well.
    result.sort();
    return result;
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// A folder to empty, and beside it a folder "outside" that links point into.
struct Layout {
    QString base;
    QString target; // base + "target"
    // Ends with a slash, unlike target, so names are appended to it directly.
    QString outside;

    Layout() {
        base = TestEnvironment::freshDir(QStringLiteral("removal"));
        target = base + QStringLiteral("target");
        outside = base + QStringLiteral("outside/");
        makeFile(outside + QStringLiteral("keep.txt"));
        makeFile(target + QStringLiteral("/a.rtf"));
        makeFile(target + QStringLiteral("/.hidden-file"));
        makeFile(target + QStringLiteral("/noext"));
        makeFile(target + QStringLiteral("/sub/b.rtf"));
        makeFile(target + QStringLiteral("/sub/deeper/c.rtf"));
        makeFile(target + QStringLiteral("/.hidden-dir/d.rtf"));
        QFile::link(outside, target + QStringLiteral("/link-to-folder"));
        QFile::link(outside + QStringLiteral("keep.txt"), target + QStringLiteral("/link-to-file"));
        // Nothing is made at this path, so an existence test that follows the link says no,
        // although the link itself is an entry that has to go.
        QFile::link(base + QStringLiteral("nowhere"), target + QStringLiteral("/dangling"));
        makeFile(target + QStringLiteral("/read-only.txt"));
        // On Unix, deleting a file needs write permission on its folder, not on the file, so this
        // one must vanish like the others.
        QFile::setPermissions(target + QStringLiteral("/read-only.txt"), QFileDevice::ReadOwner);
    }
};

struct RemovalCase {
    const char* name;
    std::function<void(const QByteArray& target)> remove;
    // Compared only when targetStays is true; the whole-tree case leaves it empty.
    QStringList left; // what stays below the target folder
    bool targetStays;
};

void PrintTo(const RemovalCase& c, std::ostream* out) {
    *out << c.name;
}

class DirectoryRemovalCases : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(DirectoryRemovalCases, RemovesWhatItShouldAndNeverFollowsLinks) {
    const Layout layout;
    GetParam().remove(native(layout.target));
    EXPECT_EQ(QFileInfo::exists(layout.target), GetParam().targetStays);
    if (GetParam().targetStays) {
        EXPECT_EQ(contentsOf(layout.target), GetParam().left);
    }
    EXPECT_EQ(contentsOf(layout.outside), QStringList{QStringLiteral("keep.txt")});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DirectoryRemovalCases,
    ::testing::Values(RemovalCase{"WholeTree",
                                  [](const QByteArray& target) {
                                      EXPECT_TRUE(DirectoryRemoval::removeTree(target.constData()));
                                  },
                                  {},
                                  false},
                      RemovalCase{"FilesOfTheFolderOnly",
                                  [](const QByteArray& target) {
                                      // Links to files and the dangling link count as files here
                                      // and go, while the link to a folder stays with the real
                                      // folders.
                                      DirectoryRemoval::removeFiles(target.constData(), false);
                                  },
                                  {".hidden-dir/", ".hidden-dir/d.rtf", "link-to-folder", "sub/",
                                   "sub/b.rtf", "sub/deeper/", "sub/deeper/c.rtf"},
                                  true},
                      RemovalCase{"FilesOfVisibleSubFolders",
                                  [](const QByteArray& target) {
                                      // Files in sub and sub/deeper go but both folders stay;
                                      // .hidden-dir is not entered, so its d.rtf stays.
                                      DirectoryRemoval::removeFiles(target.constData(), true);
                                  },
                                  {".hidden-dir/", ".hidden-dir/d.rtf", "link-to-folder", "sub/",
                                   "sub/deeper/"},
                                  true}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST(DirectoryRemoval, RefusesWhatIsNotAFolder) {
    const Layout layout;
    const QString link = layout.base + QStringLiteral("link");
    ASSERT_TRUE(QFile::link(layout.outside, link));
    EXPECT_FALSE(DirectoryRemoval::removeTree(native(link).constData()));
    // With a slash at its end the system resolves the link to the folder behind it, so this
    // spelling needs its own refusal.
    EXPECT_FALSE(DirectoryRemoval::removeTree(native(link + u'/').constData()));
    EXPECT_FALSE(DirectoryRemoval::removeTree(
        native(layout.outside + QStringLiteral("keep.txt")).constData()));
    EXPECT_FALSE(
        DirectoryRemoval::removeTree(native(layout.base + QStringLiteral("missing")).constData()));
    EXPECT_FALSE(DirectoryRemoval::removeTree("/"));
    EXPECT_FALSE(DirectoryRemoval::removeTree(""));
    // No result is looked at here; the listing of the outside folder below shows whether the call
    // went through the link.
    DirectoryRemoval::removeFiles(native(link).constData(), false);
    EXPECT_EQ(contentsOf(layout.outside), QStringList{QStringLiteral("keep.txt")});
}

TEST(DirectoryRemoval, EmptiesAFolderOfManyFiles) {
    const QString dir = TestEnvironment::freshDir(QStringLiteral("many"));
    for (int i = 0; i < 3000; ++i) // more entries than one listing read returns
        makeFile(dir + QStringLiteral("page-with-a-longer-name-%1.rtf").arg(i));
    EXPECT_TRUE(DirectoryRemoval::removeTree(native(dir).constData()));
    EXPECT_FALSE(QFileInfo::exists(dir));
}

} // namespace
