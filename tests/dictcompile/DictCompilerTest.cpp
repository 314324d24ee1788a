/*
 * Checks the compiler that turns a word list into two files, a hash file with one sound code per
 * line and a table file with the words of each code. The tests write a list into a fresh
 * directory, run the compiler and compare the output byte for byte, so that line ends and encoding
 * count too. The hash file is written before the table, and the failure tests rely on that order
 * to tell which old file survives. Progress callbacks and the error text are checked separately,
 * as is the helper that derives an output name from the list's name.
 */
#include "DictCompiler.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TestFiles::readBytes;
using TestFiles::writeBytes;

// One word list with the exact bytes expected in both outputs. Byte arrays keep carriage returns
// and single-byte accents as they are; `name` becomes the suffix of the test's name.
struct CompileCase {
    const char* name;
    QByteArray wordList;
    QByteArray hash;
    QByteArray table;
};

class DictCompileFiles : public ::testing::TestWithParam<CompileCase> {};

// The two outputs pair up by line number: line n of the table holds the words whose code is line n
// of the hash file, each followed by a comma, the last one too. Codes stand in the order in which
// the list first meets them, and words keep list order within a line, so nothing is sorted.
TEST_P(DictCompileFiles, WritesHashAndTableInFirstMetOrder) {
    const CompileCase& c = GetParam();
    const QString dir = TestEnvironment::freshDir();
    writeBytes(dir + "words.dict", c.wordList);
    QString error;
    ASSERT_TRUE(DictCompile::compileDictFiles(dir + "words.dict", dir + "words.hash",
                                              dir + "words.table", {}, &error))
        << error.toStdString();
    EXPECT_EQ(readBytes(dir + "words.hash"), c.hash);
    EXPECT_EQ(readBytes(dir + "words.table"), c.table);
}

// A code is the first character followed by digits for the later consonants; vowels add none and
// no zeros pad it. So "hallo" gives H4, its double l counting once, "cat" gives C3 and "tea" just
// T. A leading space is itself the head, which turns " cat" into " 23", with the c now coded as 2.
// A plain first letter is written as a capital, but an accented one stays as first met, as in
// "\xe9" with 246. A head outside the basic plane is kept whole, not cut into half a surrogate
// pair.
INSTANTIATE_TEST_SUITE_P(
    WordLists, DictCompileFiles,
    ::testing::Values(
        CompileCase{"CaseVariantsShareALine", "hallo\r\nHello\r\nhollow\r\ncat\r\n", "H4\r\nC3\r\n",
                    "hallo,Hello,hollow,\r\ncat,\r\n"},
        CompileCase{"OneCodeGivesOneLine", "tea\r\nTo\r\nthe\r\n", "T\r\n", "tea,To,the,\r\n"},
        CompileCase{"DuplicatesStayTwice", "bob\nbob\nBob\n", "B1\r\n", "bob,bob,Bob,\r\n"},
        CompileCase{"LineEndsOfEveryKind", "cat\rdog\ncat\r\nmouse", "C3\r\nD2\r\nM2\r\n",
                    "cat,cat,\r\ndog,\r\nmouse,\r\n"},
        CompileCase{"LeadingSpaceStartsTheCode", " cat\ncat\n", " 23\r\nC3\r\n",
                    " cat,\r\ncat,\r\n"},
        CompileCase{"EmptyLinesAreSkipped", "\r\nhallo\r\n\r\n\r\nhollow\r\n", "H4\r\n",
                    "hallo,hollow,\r\n"},
        CompileCase{"LongCodesMeetIgnoringCase",
                    "Bdbdbdbdbdbdbdbdbdbd\nbDBDBDBDBDBDBDBDBDBD\nbdbdbd\n",
                    "B3131313131313131313\r\nB31313\r\n",
                    "Bdbdbdbdbdbdbdbdbdbd,bDBDBDBDBDBDBDBDBDBD,\r\nbdbdbd,\r\n"},
        CompileCase{"HeadOutsideTheBasicPlane",
                    "\xf0\x9d\x92\x9c"
                    "bc\n\xf0\x9d\x92\x9c"
                    "pk\n",
                    "\xf0\x9d\x92\x9c"
                    "12\r\n",
                    "\xf0\x9d\x92\x9c"
                    "bc,\xf0\x9d\x92\x9c"
                    "pk,\r\n"},
        CompileCase{"EmptyWordListGivesEmptyFiles", "", "", ""},
        CompileCase{"OnlyEmptyLinesGiveEmptyFiles", "\r\n\r\n", "", ""},
        // Windows-1252 in, Windows-1252 out; the accented first letter heads the code.
        CompileCase{"AnsiWordsStayAnsi",
                    "\xe9"
                    "clair\r\ncaf\xe9\r\n\xc9"
                    "clair\r\n",
                    "\xe9"
                    "246\r\nC1\r\n",
                    "\xe9"
                    "clair,\xc9"
                    "clair,\r\ncaf\xe9,\r\n"},
        // UTF-8 with characters beyond Windows-1252 stays UTF-8.
        CompileCase{"Utf8WordsStayUtf8",
                    "\xc5\x81"
                    "\xc3\xb3"
                    "d\xc5\xba\r\nlodz\r\n",
                    "\xc5\x81"
                    "3\r\nL32\r\n",
                    "\xc5\x81\xc3\xb3"
                    "d\xc5\xba,\r\nlodz,\r\n"}),
    [](const ::testing::TestParamInfo<CompileCase>& info) { return std::string(info.param.name); });

TEST(DictCompile, ReportsEveryLineToTheProgressInOrder) {
    const QString dir = TestEnvironment::freshDir();
    // Four lines: the empty second one counts for the progress although it yields no word, and the
    // final line end does not open a fifth.
    writeBytes(dir + "w.dict", "a\r\n\r\nb\r\nc\r\n");
    std::vector<qsizetype> seen;
    // Starts at -1, a value no line count can have, so a `started` that is never called shows up
    // as a failure.
    qsizetype count = -1;
    DictCompileProgress progress;
    progress.started = [&](qsizetype n) { count = n; };
    progress.line = [&](qsizetype i) { seen.push_back(i); };
    DictCompile::compileDictFiles(dir + "w.dict", dir + "w.hash", dir + "w.table", progress);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(seen, (std::vector<qsizetype>{0, 1, 2, 3}));
}

TEST(DictCompile, WithoutAWordListWritesNothing) {
    const QString dir = TestEnvironment::freshDir();
    // An earlier result stands ready, so the test can tell a file left alone from one emptied or
    // replaced.
    writeBytes(dir + "w.hash", "old");
    // Three ways of having no word list: no path, a path to nothing, and a path that is a
    // directory and not a file.
    for (const QString& dictPath : {QString(), QString(dir + "missing.dict"), dir}) {
        bool called = false;
        DictCompileProgress progress;
        progress.started = [&](qsizetype) { called = true; };
        EXPECT_FALSE(DictCompile::hasWordList(dictPath));
        QString error;
        EXPECT_FALSE(DictCompile::compileDictFiles(dictPath, dir + "w.hash", dir + "w.table",
                                                   progress, &error));
        EXPECT_TRUE(error.contains(dictPath)) << error.toStdString();
        // The list is rejected before any progress is announced, so a caller sees no started run
        // that never ends.
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(readBytes(dir + "w.hash"), "old");
    EXPECT_FALSE(QFileInfo::exists(dir + "w.table"));
}

TEST(DictCompile, FailingOutputEndsTheRunWithAnErrorNamingTheFile) {
    const QString dir = TestEnvironment::freshDir();
    writeBytes(dir + "w.dict", "cat\r\n");
    writeBytes(dir + "w.table", "old");
    // The directory "missing" is never created, so a file inside it cannot be opened for writing.
    const QString badHash = dir + "missing/w.hash";
    QString error;
    EXPECT_FALSE(
        DictCompile::compileDictFiles(dir + "w.dict", badHash, dir + "w.table", {}, &error));
    EXPECT_TRUE(error.contains(badHash)) << error.toStdString();
    EXPECT_EQ(readBytes(dir + "w.table"), "old"); // the table comes after the hash file

    // An empty box names no file at all.
    EXPECT_FALSE(DictCompile::compileDictFiles(dir + "w.dict", QString(), dir + "w.table"));

    // When the table fails, the hash file has already been replaced.
    const QString badTable = dir + "missing/w.table";
    EXPECT_FALSE(
        DictCompile::compileDictFiles(dir + "w.dict", dir + "w.hash", badTable, {}, &error));
    EXPECT_TRUE(error.contains(badTable)) << error.toStdString();
    // C3 is the code of "cat", the only word, so the hash file is complete even though the run as
    // a whole failed. A caller must not take a new hash file as a sign of success.
    EXPECT_EQ(readBytes(dir + "w.hash"), "C3\r\n");
}

TEST(DictCompile, UnreadableWordListWritesNothing) {
    const QString dir = TestEnvironment::freshDir();
    writeBytes(dir + "w.dict", "cat\r\n");
    // The owner may write but not read, so the file exists and yet cannot be opened as a list.
    QFile::setPermissions(dir + "w.dict", QFileDevice::WriteOwner);
    // Some users, such as root, can read the file regardless of its permissions. The probe finds
    // that out, and the test is skipped because the failure cannot be provoked.
    if (QFile probe(dir + "w.dict"); probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "file permissions do not bind this user";
    QString error;
    EXPECT_FALSE(
        DictCompile::compileDictFiles(dir + "w.dict", dir + "w.hash", dir + "w.table", {}, &error));
    EXPECT_TRUE(error.contains(dir + "w.dict")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir + "w.hash"));
}

TEST(DictCompile, ReplaceExtensionWorksOnTheFileNamePart) {
    // Only the last dot of the file name counts: "a.b.c" becomes "a.b.hash", and the dot in the
    // directory "/d.x" is left alone. A name without a dot gets the extension added, while ".dict"
    // is all extension and becomes ".hash".
    const std::vector<std::pair<QString, QString>> cases = {{"/d/english.dict", "/d/english.hash"},
                                                            {"/d/words.txt", "/d/words.hash"},
                                                            {"/d/words", "/d/words.hash"},
                                                            {"/d.x/words", "/d.x/words.hash"},
                                                            {"a.b.c", "a.b.hash"},
                                                            {"/d/.dict", "/d/.hash"},
                                                            {"", ".hash"}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(DictCompile::replaceExtension(path, ".hash"), expected) << path.toStdString();
}

} // namespace
