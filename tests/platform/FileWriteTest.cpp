/*
 * Checks that replacing a file leaves exactly the new bytes at its path, with no helper file
 * beside it, and that a failed write gives a message. Each test runs once per sync mode, so both
 * modes must keep the same promises.
 */
#include "platform/FileWrite.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class FileWriteModes : public ::testing::TestWithParam<FileWrite::Sync> {};

TEST_P(FileWriteModes, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const QString dir = TestEnvironment::freshDir(QStringLiteral("write"));
    const QString path = dir + QStringLiteral("1.rtf");
    QString error;
    EXPECT_TRUE(FileWrite::replaceWhole(path, "first", GetParam(), &error)) << qPrintable(error);
    EXPECT_EQ(TestFiles::readBytes(path), QByteArray("first"));
    EXPECT_TRUE(FileWrite::replaceWhole(path, "second, longer", GetParam(), &error));
    EXPECT_EQ(TestFiles::readBytes(path), QByteArray("second, longer"));
    // The content goes from 5 bytes to 14 and then to none, so old bytes left behind by a shorter
    // write would show.
    EXPECT_TRUE(FileWrite::replaceWhole(path, QByteArray(), GetParam(), &error));
    EXPECT_EQ(TestFiles::readBytes(path), QByteArray());
    // Hidden is included so that a leftover temporary file with a leading dot is found too.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("1.rtf")});
}

TEST_P(FileWriteModes, ReportsAFolderThatIsNotThere) {
    const QString path =
        TestEnvironment::freshDir(QStringLiteral("write")) + QStringLiteral("missing/1.rtf");
    QString error;
    EXPECT_FALSE(FileWrite::replaceWhole(path, "bytes", GetParam(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Sync, FileWriteModes,
                         ::testing::Values(FileWrite::Sync::ToDisk, FileWrite::Sync::Cache),
                         [](const ::testing::TestParamInfo<FileWrite::Sync>& info) {
                             return info.param == FileWrite::Sync::ToDisk ? "ToDisk" : "Cache";
                         });

} // namespace
