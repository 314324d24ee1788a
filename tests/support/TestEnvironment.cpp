#include "TestEnvironment.h"

#include "platform/ProgramDir.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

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

// The folder of the world the current case lives in (root() itself before the first case).
QString& worldDir() {
    static QString dir;
    return dir;
}

void setEnv(const char* name, const QString& value) {
    qputenv(name, value.toLocal8Bit());
}

// Makes `base` the world of what runs next: home, configuration, data and cache folders,
// the temporary folder (workspaces, and the search for those left by ended programs), the
// settings and the program directory. Qt reads these anew each time it is asked for them.
void enterWorld(const QString& base) {
    for (const char* sub :
         {"home", "home/.config", "home/.local/share", "home/.cache", "program", "tmp"})
        QDir().mkpath(base + u'/' + QLatin1String(sub));
    worldDir() = base;
    setEnv("HOME", base + QStringLiteral("/home"));
    setEnv("XDG_CONFIG_HOME", base + QStringLiteral("/home/.config"));
    setEnv("XDG_DATA_HOME", base + QStringLiteral("/home/.local/share"));
    setEnv("XDG_CACHE_HOME", base + QStringLiteral("/home/.cache"));
    setEnv("TMPDIR", base + QStringLiteral("/tmp"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       base + QStringLiteral("/settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       base + QStringLiteral("/settings"));
    ProgramDir::setOverride(programDir());
}

// A case that ended the application's event loop (QCoreApplication::exit, as a quit signal
// does) leaves the thread refusing to run any loop: every later modal dialog would return at
// once. Only QCoreApplication::exec clears that, on its way out. Events the case left posted
// are delivered here as well, while nothing of the next case exists yet.
void settleEventLoop() {
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() == 0)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// What a case may change for the whole program, put back as the program started.
class CaseReset : public ::testing::EmptyTestEventListener {
public:
    explicit CaseReset(std::function<void()> extra) : m_extra(std::move(extra)) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        enterWorld(QStringLiteral("%1/world-%2").arg(root()).arg(++m_cases, 5, 10, QChar(u'0')));
        QLocale::setDefault(m_locale);
        if (auto* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr)
            clipboard->clear();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        if (m_extra)
            m_extra();
        settleEventLoop();
        // Translations are installed as children of the application (CommandLine); a
        // translator removes itself when deleted.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
        if (qGuiApp) {
            while (QGuiApplication::overrideCursor())
                QGuiApplication::restoreOverrideCursor();
        }
    }

private:
    std::function<void()> m_extra;
    QLocale m_locale;
    int m_cases = 0;
};
} // namespace

void setUp() {
    rootDir() =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/varnel-test-XXXXXX"));
    const QString base = rootDir()->path();
    QDir().mkpath(base + QStringLiteral("/runtime"));
    setEnv("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"));
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Always the offscreen platform: no window reaches the person's screen and the clipboard is
    // the program's own, never the desktop's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    enterWorld(base);
}

void resetEachCase(std::function<void()> extra) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseReset(std::move(extra)));
}

QString root() {
    return rootDir() ? rootDir()->path() : QString();
}

QString programDir() {
    return worldDir() + QStringLiteral("/program/");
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
