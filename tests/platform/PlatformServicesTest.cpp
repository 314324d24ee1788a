/*
 * Checks the services that decide where the programs keep things: owner-only temporary folders,
 * the settings store and the data folders. The settings and program paths are compared with the
 * folders TestEnvironment hands out, which shows that the tests work inside their own root and not
 * in the user's files. The search for the data folder is tested on small folder trees made for
 * each layout.
 */
#include "TestEnvironment.h"
#include "platform/AppSettings.h"
#include "platform/PrivateTempDir.h"
#include "platform/ProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(PrivateTempDir, CreatesDistinctOwnerOnlyDirectories) {
    const QString parent = TestEnvironment::freshDir();
    const QString a = PrivateTempDir::create(QStringLiteral("ws"), parent);
    // Same prefix and same parent as the first call, so the two names can differ only by something
    // chosen anew in each call.
    const QString b = PrivateTempDir::create(QStringLiteral("ws"), parent);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(u'/'));
    const QFileInfo info(a);
    EXPECT_TRUE(info.isDir());
    // The mask drops the owner's bits, which may be set; a folder with mode 0700 leaves the empty
    // set expected here.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(AppSettings, ObfuscatedValuesRoundTripAndHideTheText) {
    const QString value = QStringLiteral("J\u00F6rg <jorg@example.org>");
    const QString stored = AppSettings::obfuscate(value, QStringLiteral("key"));
    EXPECT_FALSE(stored.contains(QStringLiteral("example")));
    EXPECT_EQ(stored, stored.toLower());
    EXPECT_EQ(AppSettings::reveal(stored, QStringLiteral("key")), value);
    // "A" is 0x41 and the key byte is 0x01; their exclusive or is 0x40, written as the two hex
    // digits "40".
    EXPECT_EQ(AppSettings::obfuscate(QStringLiteral("A"), QStringLiteral("\x01")),
              QStringLiteral("40"));
}

TEST(AppSettings, StoreLivesInTheTestEnvironment) {
    {
        // The inner block releases the first settings object before a second one reads the value
        // back.
        auto settings = AppSettings::general();
        settings->setValue(QStringLiteral("probe"), 42);
    }
    auto settings = AppSettings::general();
    EXPECT_EQ(settings->value(QStringLiteral("probe")).toInt(), 42);
    EXPECT_TRUE(settings->fileName().startsWith(TestEnvironment::root()))
        << settings->fileName().toStdString();
    EXPECT_EQ(ProgramDir::path(), TestEnvironment::programDir());
}

// The data folder of each layout the programs run in: a build tree or portable copy (data beside
// the executable), an installed prefix (data in share/varnel), and a bare executable.
TEST(ProgramDir, FindsTheDataBesideTheExecutableOrInTheInstalledShareFolder) {
    struct Layout {
        const char* name;
        QStringList folders; // made under a fresh prefix
        const char* executable;
        const char* expected; // relative to the prefix
    };
    // Templates is what marks a data folder. When both places have it, the one beside the
    // executable wins; when neither has, the executable's folder is the answer.
    const Layout layouts[] = {
        {"BuildTree", {"bin/Templates"}, "bin", "bin/"},
        {"Installed", {"bin", "share/varnel/Templates"}, "bin", "share/varnel/"},
        {"BesideWinsOverShared", {"bin/Templates", "share/varnel/Templates"}, "bin", "bin/"},
        {"NoDataAnywhere", {"bin"}, "bin", "bin/"},
    };
    for (const Layout& layout : layouts) {
        // A new prefix for each row keeps the folders of an earlier layout from deciding this one.
        const QString prefix = TestEnvironment::freshDir();
        for (const QString& folder : layout.folders)
            ASSERT_TRUE(QDir().mkpath(prefix + folder));
        EXPECT_EQ(ProgramDir::dataFolderFor(prefix + QLatin1String(layout.executable)),
                  prefix + QLatin1String(layout.expected))
            << layout.name;
    }
}

TEST(ProgramDir, UserDataLiesInThePrivateHomeNotBesideTheProgram) {
    const QString user = ProgramDir::userDataPath();
    EXPECT_TRUE(user.startsWith(TestEnvironment::root())) << user.toStdString();
    EXPECT_TRUE(user.endsWith(u'/'));
    EXPECT_NE(user, ProgramDir::path());
}
