#pragma once

// Runs varnel-tool as a person would and keeps its exit code and both outputs.

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun runTool(const QStringList& args) {
    // Under CTest the build tells where the programs are; run by hand, they lie beside tests/.
    QString bin = TestEnvironment::buildBinDir();
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    QProcess p;
    p.start(bin + QStringLiteral("/varnel-tool"), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
