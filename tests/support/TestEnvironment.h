#pragma once

#include <QString>

// Gives a test program a private world: a temporary home, configuration and data folders,
// Qt's test-mode standard paths, a settings location and a program directory of its own.
// Call before the application object is created. Nothing of the person running the tests is
// read or written.
namespace TestEnvironment {

void setUp();
// The private root folder of this test program run (removed at exit).
QString root();
// The program directory the tests see (a folder under root()).
QString programDir();
// A fresh empty folder under root().
QString freshDir(const QString& prefix = QStringLiteral("case"));
// Files from tests/fixtures and ../shared/fixtures.
QString fixture(const QString& relativePath);
QString sharedFixture(const QString& relativePath);
// The build's program directory (with the shipped data files).
QString buildBinDir();

} // namespace TestEnvironment
