/*
 * Replays the files of the fuzz_rtf_reader fixture folder through a read, a write and a second
 * read, and compares the plain text before and after.
 */
#include "formats/RtfFile.h"
#include "formats/RtfReader.h"
#include "formats/RtfWriter.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Inputs the fuzzer found or kept: each loads, writes and loads again to the same text.
TEST(RtfFuzzReplay, EveryKeptInputLoadsAndSurvivesAResave) {
    const QDir dir(TestEnvironment::fixture(QStringLiteral("fuzz/fuzz_rtf_reader")));
    const QStringList files = dir.entryList(QDir::Files);
    // A missing folder also gives an empty list, and the loop would then pass without testing
    // anything.
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        RtfReader::read(file.readAll(), document);
        QTextDocument again;
        ASSERT_TRUE(RtfReader::read(RtfWriter::write(document), again));
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(RtfFile::plainTextOf(again).toStdString(),
                  RtfFile::plainTextOf(document).toStdString());
    }
}

} // namespace
