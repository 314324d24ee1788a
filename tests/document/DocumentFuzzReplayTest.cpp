// Inputs the document fuzzers were seeded with or kept: each passes the harness's checks again.
#include "../../fuzz/DocumentFuzzTargets.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

TEST(DocumentFuzzReplay, KeptInputsPassTheHarnessChecks) {
    const std::pair<const char*, std::function<void(const QByteArray&)>> harnesses[] = {
        {"fuzz_tree_file", DocumentFuzzTargets::treeFile},
        {"fuzz_legacy_archive", DocumentFuzzTargets::legacyArchive},
        {"fuzz_html_parser", DocumentFuzzTargets::htmlParser},
        {"fuzz_ini_file", DocumentFuzzTargets::iniFile},
        {"fuzz_matrix_file", DocumentFuzzTargets::matrixFile},
        {"fuzz_zip_document", DocumentFuzzTargets::zipDocument},
    };
    for (const auto& [harness, run] : harnesses) {
        SCOPED_TRACE(harness);
        const QDir dir(TestEnvironment::fixture(QStringLiteral("fuzz/") + QLatin1String(harness)));
        const QStringList inputs = dir.entryList(QDir::Files);
        EXPECT_FALSE(inputs.isEmpty()); // every harness has its seeds here
        for (const QString& name : inputs) {
            if (name.endsWith(QStringLiteral(".md")))
                continue;
            SCOPED_TRACE(name.toStdString());
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            run(file.readAll()); // a failed check ends the program
        }
    }
}
