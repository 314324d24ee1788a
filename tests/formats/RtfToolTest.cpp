/*
 * Runs the command line tool as a separate process and checks its exit codes, output and written
 * files. runTool starts the tool and waits for it to end; the tests then read the results from the
 * QProcess they own. Where possible the expected value comes from RtfFile or RtfReader called in
 * the test itself, so the tool has to agree with the library on the same input.
 */
#include "RtfTestSupport.h"

#include "formats/RtfFile.h"
#include "formats/RtfReader.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Waits up to 60 seconds, and a program that cannot be started fails the same check. It uses
// EXPECT because gtest's ASSERT macros need a function returning void. One QProcess can be used
// for several runs in turn, since each has finished before the next starts.
QProcess* runTool(QProcess& process, const QStringList& args) {
    process.setProgram(TestEnvironment::buildBinDir() + QStringLiteral("/varnel-tool"));
    process.setArguments(args);
    process.start();
    EXPECT_TRUE(process.waitForFinished(60000));
    return &process;
}

TEST(RtfTool, Rtf2TxtPrintsThePlainTextWithCrLf) {
    QProcess process;
    runTool(process,
            {QStringLiteral("rtf2txt"), TestEnvironment::fixture(QStringLiteral(
                                            "rtf/richedit-cyrillic-cp1251-handmade.rtf"))});
    EXPECT_EQ(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The fixture's Cyrillic text must arrive as UTF-8 on standard output, whatever code page the
    // file uses.
    EXPECT_TRUE(text.startsWith(QString::fromUtf16(u"\u041f\u0440\u0438\u0432\u0435\u0442")));
    EXPECT_TRUE(text.contains(QLatin1String("\r\n")));

    // The exit code tells the kinds of failure apart: 1 for a file that cannot be read, with a
    // message on standard error, and 2 for a missing argument.
    runTool(process, {QStringLiteral("rtf2txt"), TestEnvironment::freshDir() + "/missing.rtf"});
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("cannot read"));
    runTool(process, {QStringLiteral("rtf2txt")});
    EXPECT_EQ(process.exitCode(), 2);
}

// The command runs without QtGui's start-up; its text is still that of the page's document.
TEST(RtfTool, Rtf2TxtGivesTheTextOfThePagesDocument) {
    const QString dir = TestEnvironment::freshDir();
    const QString plainFile = dir + QStringLiteral("/plain.txt");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No RTF at all, and with mixed line ends, so the tool has to treat plain text just as
    // RtfFile::load does.
    file.write("not rtf\nsecond line\r\n");
    file.close();
    for (const QString& path :
         {TestEnvironment::fixture(QStringLiteral("rtf/abiword-table.rtf")),
          TestEnvironment::fixture(QStringLiteral("rtf/word2010-lists-nested.rtf")),
          TestEnvironment::fixture(QStringLiteral("rtf/minimal-pngblip.rtf")), plainFile}) {
        QProcess process;
        runTool(process, {QStringLiteral("rtf2txt"), path});
        EXPECT_EQ(process.exitCode(), 0) << path.toStdString();
        QTextDocument document;
        ASSERT_TRUE(RtfFile::load(path, document));
        // Compares the whole output, so even an extra line end printed after the text would fail.
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
                  RtfFile::plainTextOf(document))
            << path.toStdString();
    }
}

TEST(RtfTool, RtfResaveWritesThePageAsVarnelStoresIt) {
    const QString in = TestEnvironment::fixture(QStringLiteral("rtf/word2010-lists-nested.rtf"));
    const QString out = TestEnvironment::freshDir() + QStringLiteral("/out.rtf");
    QProcess process;
    runTool(process, {QStringLiteral("rtf-resave"), in, out});
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QTextDocument original, resaved;
    // Both files go through the same reader and are compared by description, because the resaved
    // file need not match the original byte for byte.
    RtfReader::read(readFixture(QStringLiteral("rtf/word2010-lists-nested.rtf")), original);
    RtfReader::read(written.readAll(), resaved);
    EXPECT_EQ(describeDocument(resaved), describeDocument(original));
}

} // namespace
