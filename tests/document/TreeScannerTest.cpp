/*
 * Exercises TTreeScanner against small directory trees written to disk for each test. A scan
 * pushes its results out through the handlers OnDirectoryFound, OnFileFound and OnDirectoryDone,
 * and each handler reads the current item back from the scanner with FileFound and FileSize. The
 * directory and mask are set before Scan, and the tests mostly turn the callbacks into a flat list
 * of strings, so one comparison checks order, nesting and sizes together. Other tests install
 * their own handlers to delete files, throw, or change the settings in the middle of a walk. The
 * last test checks the mask rules alone, without a scan.
 */
#include "document/TreeScanner.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Creates missing parent directories first, because QFile::open does not create them. A failed
// ASSERT here leaves this helper but not the calling test. The file is closed when it goes out of
// scope, so its full size is on disk before a scan starts.
void writeFile(const QString& path, qsizetype size = 0) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// Runs a scan and writes its events as "found <dir>", "file <path> <size>", "done", with paths
// relative to `base`.
QStringList scanEvents(TTreeScanner& scanner, const QString& base) {
    QStringList events;
    // Expects `base` to end with a slash: the start directory then becomes an empty string, giving
    // the event "found " with nothing after it.
    auto relative = [&](const QString& path) { return path.mid(base.size()); };
    // These handlers hold references to locals of this function and stay set on the scanner after
    // it returns. Replace them before scanning again with the same scanner.
    scanner.OnDirectoryFound = [&](TTreeScanner& s) {
        events << QStringLiteral("found ") + relative(s.FileFound());
        EXPECT_EQ(s.FileSize(), 0);
    };
    scanner.OnFileFound = [&](TTreeScanner& s) {
        events << QStringLiteral("file %1 %2").arg(relative(s.FileFound())).arg(s.FileSize());
    };
    // The event carries no path, so a test tells which directory was finished from its position in
    // the list.
    scanner.OnDirectoryDone = [&](TTreeScanner&) { events << QStringLiteral("done"); };
    scanner.Scan();
    return events;
}

// A small tree:  b.txt A.txt c.txt README .hidden.txt  Beta/(x.txt, Deep/(y.txt))  alpha/(only/)
// .secret/(s.txt)
QString makeSampleTree() {
    const QString base = TestEnvironment::freshDir(QStringLiteral("scan"));
    writeFile(base + QStringLiteral("b.txt"), 2);
    writeFile(base + QStringLiteral("A.txt"), 1);
    writeFile(base + QStringLiteral("c.txt"), 3);
    writeFile(base + QStringLiteral("README"));
    writeFile(base + QStringLiteral(".hidden.txt"));
    writeFile(base + QStringLiteral("Beta/x.txt"), 5);
    writeFile(base + QStringLiteral("Beta/Deep/y.txt"));
    QDir().mkpath(base + QStringLiteral("alpha/only"));
    writeFile(base + QStringLiteral(".secret/s.txt"));
    return base;
}

} // namespace

TEST(TreeScanner, RecursiveWalkReportsEachDirectoryItsFilesThenItsSubTreesInOrder) {
    const QString base = makeSampleTree();
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("*.*"));
    // Files sort without regard to case, so A.txt comes before b.txt and README after c.txt.
    // README is listed although it has no dot, and .hidden.txt is reported while the directory
    // .secret is not. Each "done" closes the innermost open directory: the first pair closes
    // alpha/only and alpha, the final three close Beta/Deep, Beta and the start directory.
    const QStringList expected = {QStringLiteral("found "),
                                  QStringLiteral("file .hidden.txt 0"),
                                  QStringLiteral("file A.txt 1"),
                                  QStringLiteral("file b.txt 2"),
                                  QStringLiteral("file c.txt 3"),
                                  QStringLiteral("file README 0"),
                                  QStringLiteral("found alpha/"),
                                  QStringLiteral("found alpha/only/"),
                                  QStringLiteral("done"),
                                  QStringLiteral("done"),
                                  QStringLiteral("found Beta/"),
                                  QStringLiteral("file Beta/x.txt 5"),
                                  QStringLiteral("found Beta/Deep/"),
                                  QStringLiteral("file Beta/Deep/y.txt 0"),
                                  QStringLiteral("done"),
                                  QStringLiteral("done"),
                                  QStringLiteral("done")};
    EXPECT_EQ(scanEvents(scanner, base), expected);
    EXPECT_FALSE(scanner.SearchInProgress());
    // FileFound keeps the last item reported.
    EXPECT_EQ(scanner.FileFound(), base + QStringLiteral("Beta/Deep/y.txt"));
}

TEST(TreeScanner, NumberedFilesComeInNumberOrderAndAccentsWithTheirLetters) {
    const QString base = TestEnvironment::freshDir(QStringLiteral("scan"));
    // Plain character order would give Chapter 1, 10, 2 and put Émile after Zoë. The expected
    // order compares digit runs as numbers, 1, 2, 10, and treats É as an e, so Émile precedes eve
    // because m comes before v.
    for (const char* name : {"Chapter 10 - End.txt", "Zoë.txt", "Chapter 2 - Storm.txt",
                             "Émile.txt", "Chapter 1 - Start.txt", "eve.txt"})
        writeFile(base + QString::fromUtf8(name));
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("*.txt"));
    EXPECT_EQ(scanEvents(scanner, base).join(u'|').toStdString(),
              "found |file Chapter 1 - Start.txt 0|file Chapter 2 - Storm.txt 0|"
              "file Chapter 10 - End.txt 0|file Émile.txt 0|file eve.txt 0|file Zoë.txt 0|done");
}

TEST(TreeScanner, WalkThatIsNotRecursiveReportsSubDirectoriesWithoutEnteringThem) {
    const QString base = makeSampleTree();
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("*.txt"));
    scanner.setRecursive(false);
    // There is a single "done", for the start directory. alpha and Beta are found but not entered,
    // so they get no "done" of their own. The mask drops README but does not apply to directory
    // names.
    const QStringList expected = {
        QStringLiteral("found "),       QStringLiteral("file .hidden.txt 0"),
        QStringLiteral("file A.txt 1"), QStringLiteral("file b.txt 2"),
        QStringLiteral("file c.txt 3"), QStringLiteral("found alpha/"),
        QStringLiteral("found Beta/"),  QStringLiteral("done")};
    EXPECT_EQ(scanEvents(scanner, base), expected);
}

TEST(TreeScanner, MissingStartDirectoryReportsItselfOnlyAndGetsATrailingSlash) {
    const QString base = TestEnvironment::freshDir(QStringLiteral("scan"));
    TTreeScanner scanner;
    scanner.setInitialDirectory(base + QStringLiteral("nowhere"));
    scanner.setFileMask(QStringLiteral("*.*"));
    // A start directory that does not exist still gives a matched pair of events, so handlers that
    // count open directories stay balanced.
    EXPECT_EQ(scanEvents(scanner, base),
              (QStringList{QStringLiteral("found nowhere/"), QStringLiteral("done")}));
    EXPECT_EQ(scanner.InitialDirectory(), base + QStringLiteral("nowhere/"));
}

TEST(TreeScanner, EmptyStartDirectoryMeansTheCurrentDirectory) {
    const QString base = TestEnvironment::freshDir(QStringLiteral("scan"));
    writeFile(base + QStringLiteral("here.txt"));
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process, so it is put back right after the scan,
    // before the checks, for the sake of later tests.
    ASSERT_TRUE(QDir::setCurrent(base));
    TTreeScanner scanner;
    scanner.setFileMask(QStringLiteral("*.txt"));
    QStringList files;
    scanner.OnFileFound = [&](TTreeScanner& s) { files << QFileInfo(s.FileFound()).fileName(); };
    scanner.Scan();
    QDir::setCurrent(previous);
    EXPECT_EQ(files, QStringList{QStringLiteral("here.txt")});
    // By now the current directory is the previous one again, so a relative path kept by the
    // scanner would resolve to the wrong place. Canonical paths are compared because the temporary
    // directory may itself be reached through a symbolic link.
    EXPECT_EQ(QFileInfo(scanner.InitialDirectory()).canonicalFilePath(),
              QFileInfo(base).canonicalFilePath());
    EXPECT_TRUE(scanner.InitialDirectory().endsWith(u'/'));
}

TEST(TreeScanner, HandlerMayDeleteTheFileItIsGiven) {
    const QString base = makeSampleTree();
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("*.*"));
    int reported = 0;
    scanner.OnFileFound = [&](TTreeScanner& s) {
        ++reported;
        EXPECT_TRUE(QFile::remove(s.FileFound())) << qPrintable(s.FileFound());
    };
    scanner.Scan();
    // Five files in the start directory plus Beta/x.txt and Beta/Deep/y.txt. Deleting an item
    // while it is being reported must not make the scan skip the ones after it.
    EXPECT_EQ(reported, 7);
    // Only the hidden directory, which is never entered, still holds a file.
    QStringList left;
    // QDir::Hidden is needed both to list a leftover .hidden.txt and to descend into .secret.
    for (QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        left << it.next().mid(base.size());
    EXPECT_EQ(left, QStringList{QStringLiteral(".secret/s.txt")});
}

TEST(TreeScanner, SearchInProgressHoldsDuringTheScanAndClearsAfterAFailingHandler) {
    const QString base = makeSampleTree();
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("*.txt"));
    bool seenInProgress = false;
    scanner.OnFileFound = [&](TTreeScanner& s) {
        // Recorded before the throw, since the exception leaves Scan at the first matching file
        // and no other handler call follows.
        seenInProgress = s.SearchInProgress();
        throw std::runtime_error("stop");
    };
    EXPECT_THROW(scanner.Scan(), std::runtime_error);
    EXPECT_TRUE(seenInProgress);
    EXPECT_FALSE(scanner.SearchInProgress());
}

TEST(TreeScanner, MaskAndRecursionAreReadAgainForEachDirectory) {
    const QString base = makeSampleTree();
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("A.*"));
    QStringList files;
    // The change is made when Beta is announced, before its files are listed. Beta/x.txt does not
    // match "A.*", so it appears just because the new mask is read in time. Beta/Deep/y.txt would
    // match "*.txt", so its absence shows that the recursion setting was read again too.
    scanner.OnDirectoryFound = [&](TTreeScanner& s) {
        if (s.FileFound().endsWith(QLatin1String("Beta/"))) {
            s.setFileMask(QStringLiteral("*.txt"));
            s.setRecursive(false);
        }
    };
    scanner.OnFileFound = [&](TTreeScanner& s) { files << s.FileFound().mid(base.size()); };
    scanner.Scan();
    EXPECT_EQ(files, (QStringList{QStringLiteral("A.txt"), QStringLiteral("Beta/x.txt")}));
}

TEST(TreeScanner, SymbolicLinksToDirectoriesAreNotFollowed) {
    const QString base = TestEnvironment::freshDir(QStringLiteral("scan"));
    writeFile(base + QStringLiteral("inner/f.txt"));
    // The link points back to the start directory, so following it would make the walk loop. It is
    // reported neither as a directory nor as a file.
    ASSERT_TRUE(QFile::link(base, base + QStringLiteral("inner/loop")));
    TTreeScanner scanner;
    scanner.setInitialDirectory(base);
    scanner.setFileMask(QStringLiteral("*.*"));
    EXPECT_EQ(scanEvents(scanner, base),
              (QStringList{QStringLiteral("found "), QStringLiteral("found inner/"),
                           QStringLiteral("file inner/f.txt 0"), QStringLiteral("done"),
                           QStringLiteral("done")}));
}

TEST(TreeScanner, MasksMatchLikeTheSystemWildcards) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    // The mask must cover the whole name, ignoring case: "*.rtf" accepts note.RTF but rejects
    // note.rtf.bak. A final ".*" also accepts a name without a dot, so Story matches "story.*".
    // Brackets are literal characters, not a character class, and an empty mask matches nothing
    // here.
    const Case cases[] = {
        {"README", "*.*", true},        {"a.b.c", "*.*", true},
        {"note.RTF", "*.rtf", true},    {"note.rtf.bak", "*.rtf", false},
        {"x.txt", "?.txt", true},       {"xy.txt", "?.txt", false},
        {"Story", "story.*", true},     {"story.bnl", "story.*", true},
        {"anything", "", false},        {"a[1].dat", "a[1].*", true},
        {"english.dat", "*.dat", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TTreeScanner::matchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)),
                  c.matches)
            << c.name << " against " << c.mask;
    }
}
