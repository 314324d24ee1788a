#pragma once

#include <QString>

// Private working directories: mode 0700 with an unpredictable name, so nobody else on the
// machine can guess or take over a workspace.
namespace PrivateTempDir {

// Creates a fresh directory below `parent` (the system temporary folder when empty) whose name
// starts with `prefix`. Returns its path with a trailing '/', or an empty text on failure.
QString create(const QString& prefix, const QString& parent = {});

// The system temporary folder with a trailing '/'.
QString systemTempPath();

} // namespace PrivateTempDir
