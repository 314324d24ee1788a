/*
 * Gives the test process its own temporary directory tree and points the home, XDG, temp, settings
 * and program directories into it. setUp() has to run before code that reads those locations, and
 * root(), programDir() and freshDir() build on the directory it creates. Fixtures and built
 * binaries lie elsewhere, at paths taken from environment variables or compiled-in defaults.
 */
#include "TestEnvironment.h"

#include "platform/ProgramDir.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace TestEnvironment {

namespace {
// The static owner lives until the process exits normally, and its destruction then removes the
// whole tree.
std::unique_ptr<QTemporaryDir>& rootDir() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void setEnv(const char* name, const QString& value) {
    qputenv(name, value.toLocal8Bit());
}
} // namespace

void setUp() {
    // tempPath() is read before TMPDIR is redirected below, so the root itself lands in the real
    // temp directory.
    rootDir() =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/varnel-test-XXXXXX"));
    const QString base = rootDir()->path();
    for (const char* sub :
         {"home", "home/.config", "home/.local/share", "home/.cache", "program", "runtime", "tmp"})
        QDir().mkpath(base + u'/' + QLatin1String(sub));
    setEnv("HOME", base + QStringLiteral("/home"));
    setEnv("XDG_CONFIG_HOME", base + QStringLiteral("/home/.config"));
    setEnv("XDG_DATA_HOME", base + QStringLiteral("/home/.local/share"));
    setEnv("XDG_CACHE_HOME", base + QStringLiteral("/home/.cache"));
    setEnv("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"));
    // Workspaces, and the search for those left by ended programs, stay in the test's own world.
    setEnv("TMPDIR", base + QStringLiteral("/tmp"));
    // The XDG rules require a runtime directory that only its owner can access.
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A platform chosen by the caller wins; otherwise the tests need no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // setPath affects only QSettings objects created afterwards.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       base + QStringLiteral("/settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       base + QStringLiteral("/settings"));
    ProgramDir::setOverride(programDir());
}

QString root() {
    return rootDir() ? rootDir()->path() : QString();
}

QString programDir() {
    return root() + QStringLiteral("/program/");
}

QString freshDir(const QString& prefix) {
    QTemporaryDir dir(root() + u'/' + prefix + QStringLiteral("-XXXXXX"));
    // Without this the directory would vanish when the local object goes out of scope; it is
    // removed with the root instead.
    dir.setAutoRemove(false);
    return dir.path() + u'/';
}

QString fixture(const QString& relativePath) {
    return qEnvironmentVariable("VARNEL_FIXTURES_DIR",
                                QStringLiteral(VARNEL_DEFAULT_FIXTURES_DIR)) +
           u'/' + relativePath;
}

QString sharedFixture(const QString& relativePath) {
    return qEnvironmentVariable("VARNEL_SHARED_FIXTURES_DIR",
                                QStringLiteral(VARNEL_DEFAULT_SHARED_FIXTURES_DIR)) +
           u'/' + relativePath;
}

QString buildBinDir() {
    return qEnvironmentVariable("VARNEL_BIN_DIR", QStringLiteral(VARNEL_DEFAULT_BIN_DIR));
}

} // namespace TestEnvironment
