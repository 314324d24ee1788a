#pragma once

// Runs the programs of other projects that read what Varnel writes (pandoc, epubcheck, pdftotext,
// python-docx, odfpy ...), so tests check output as another reader sees it. A test whose reader
// is not installed skips with a message naming the package scripts/setup.sh installs.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

struct ReaderRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `args` (and `input` on its standard input); empty when the program is not
// installed.
inline std::optional<ReaderRun> runReader(const QString& program, const QStringList& args,
                                          const QByteArray& input = {}) {
    const QString path = program.startsWith(u'/') ? (QFile::exists(program) ? program : QString())
                                                  : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(path, args);
    if (!p.waitForStarted(30000))
        return std::nullopt;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(180000);
    return ReaderRun{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                     p.readAllStandardOutput(), p.readAllStandardError()};
}

// Debian's Python, with the packages python3-docx and python3-odf, and not another one on the
// path that lacks them.
inline QString systemPython() {
    return QStringLiteral("/usr/bin/python3");
}

// Whether Debian's Python can import `module`.
inline bool pythonHas(const QString& module) {
    const auto run =
        runReader(systemPython(), {QStringLiteral("-c"), QStringLiteral("import ") + module});
    return run && run->exitCode == 0;
}

// Runs a Python script with Debian's Python; the script's standard output as UTF-8.
inline std::optional<QString> runPython(const QString& script, const QStringList& args = {}) {
    const auto run = runReader(systemPython(), QStringList{QStringLiteral("-c"), script} + args);
    if (!run)
        return std::nullopt;
    if (run->exitCode != 0)
        return QStringLiteral("<python failed: %1>").arg(QString::fromUtf8(run->err));
    return QString::fromUtf8(run->out);
}

// epubcheck through Java: Debian installs it as a jar, which runs on its own only where the
// kernel hands jars to Java.
inline std::optional<ReaderRun> runEpubcheck(const QString& epub) {
    const QString jar = QStringLiteral("/usr/share/java/epubcheck.jar");
    if (!QFile::exists(jar))
        return std::nullopt;
    return runReader(QStringLiteral("java"), {QStringLiteral("-jar"), jar, epub});
}

#define SKIP_UNLESS_PROGRAM(program, package)                                                      \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty())                     \
            GTEST_SKIP() << program " is not installed: scripts/setup.sh installs " package;       \
    } while (false)

#define SKIP_UNLESS_PYTHON_MODULE(module, package)                                                 \
    do {                                                                                           \
        if (!pythonHas(QStringLiteral(module)))                                                    \
            GTEST_SKIP() << "Python module " module                                                \
                            " is missing: scripts/setup.sh installs " package;                     \
    } while (false)
