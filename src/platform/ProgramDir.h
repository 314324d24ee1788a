#pragma once

#include <QString>

// The program directory: where the executable lies and the data files beside it (spelling
// files, Templates/, Dict/, the style store). Tests point it at a folder of their own.
namespace ProgramDir {

// The directory with a trailing '/'.
QString path();
// A file or folder in the program directory.
QString filePath(const QString& name);
// Replaces the directory (tests); an empty text restores the executable's directory.
void setOverride(const QString& directory);

} // namespace ProgramDir
