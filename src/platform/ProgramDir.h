#pragma once

#include <QString>

// The program directory: the folder of the data files the programs read (spelling files,
// Templates/, Dict/, Names/, the style store). In a build tree or a portable copy they lie beside
// the executable; an installed program finds them in <prefix>/share/varnel. Tests point it at a
// folder of their own. What the user changes is written to the per-user data folder instead.
namespace ProgramDir {

// The directory with a trailing '/'.
QString path();
// A file or folder in the program directory.
QString filePath(const QString& name);
// Replaces the directory (tests); an empty text restores the one found beside the executable.
void setOverride(const QString& directory);

// True when the data lies beside the executable (a build tree or a portable copy), false for an
// installed program that reads it from the share folder.
bool isBesideExecutable();
// The data folder for an executable in `executableDir`: beside it when the shipped templates lie
// there, otherwise <prefix>/share/varnel when that exists, otherwise the executable's folder.
// With a trailing '/'.
QString dataFolderFor(const QString& executableDir);
// Where an installed program's plug-ins lie: <prefix>/lib/varnel/plugins/, with a trailing '/'.
QString libraryPath();
// The per-user folder for what the program writes (custom words, changed styles), with a
// trailing '/' (empty when the system has none); not created here.
QString userDataPath();

} // namespace ProgramDir
