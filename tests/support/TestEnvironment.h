#pragma once

#include <QString>

#include <functional>

// Gives a test program a private world: a temporary home, configuration and data folders,
// Qt's test-mode standard paths, a settings location and a program directory of its own.
// Call before the application object is created. Nothing of the person running the tests is
// read or written.
//
// Every test case gets a world of its own too (resetEachCase): a case sees none of the files,
// settings, workspaces or program-wide state that an earlier case of the same process left, so
// a program passes run whole, in any order, as well as one case at a time.
namespace TestEnvironment {

void setUp();
// Installs the per-case reset; call once after ::testing::InitGoogleTest. `extra` runs at the
// end of every case too (the widget tests put back what belongs to QApplication).
void resetEachCase(std::function<void()> extra = {});
// The private root folder of this test program run (removed at exit).
QString root();
// The program directory the current case sees (a folder of its own under root()).
QString programDir();
// A fresh empty folder under root().
QString freshDir(const QString& prefix = QStringLiteral("case"));
// Files from tests/fixtures and ../shared/fixtures.
QString fixture(const QString& relativePath);
QString sharedFixture(const QString& relativePath);
// The build's program directory (with the shipped data files).
QString buildBinDir();

} // namespace TestEnvironment
