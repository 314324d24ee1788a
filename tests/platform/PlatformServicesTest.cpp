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
    const QString b = PrivateTempDir::create(QStringLiteral("ws"), parent);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(u'/'));
    const QFileInfo info(a);
    EXPECT_TRUE(info.isDir());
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
    EXPECT_EQ(AppSettings::obfuscate(QStringLiteral("A"), QStringLiteral("\x01")),
              QStringLiteral("40"));
}

TEST(AppSettings, StoreLivesInTheTestEnvironment) {
    {
        auto settings = AppSettings::general();
        settings->setValue(QStringLiteral("probe"), 42);
    }
    auto settings = AppSettings::general();
    EXPECT_EQ(settings->value(QStringLiteral("probe")).toInt(), 42);
    EXPECT_TRUE(settings->fileName().startsWith(TestEnvironment::root()))
        << settings->fileName().toStdString();
    EXPECT_EQ(ProgramDir::path(), TestEnvironment::programDir());
}
