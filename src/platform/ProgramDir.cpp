/*
 * Works out the data folder afresh on each call: the override when one is set, else a folder found
 * from the executable's location. Folders are returned with a closing '/', so names can be
 * appended directly. The executable's location comes from QCoreApplication, which must exist
 * before that lookup.
 */
#include "ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramDir {

namespace {

// The folder that every shipped data layout holds; its presence marks a data folder.
const QString kMarker = QStringLiteral("Templates");
const QString kSharedData = QStringLiteral("../share/varnel/");
const QString kLibraries = QStringLiteral("../lib/varnel/plugins/");

QString& overridePath() {
    static QString value;
    return value;
}

QString withSlash(QString dir) {
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString executableDir() {
    return withSlash(QCoreApplication::applicationDirPath());
}

bool holdsData(const QString& folder) {
    return QFileInfo(folder + kMarker).isDir();
}

} // namespace

QString dataFolderFor(const QString& executableDir) {
    const QString beside = withSlash(executableDir);
    if (holdsData(beside))
        return beside;
    // From /usr/bin/ this gives /usr/share/varnel/; cleanPath() resolves the `..` but drops the
    // last slash, so it is put back.
    const QString shared = withSlash(QDir::cleanPath(beside + kSharedData));
    // Here the folder need only exist; the marker is not checked.
    return QFileInfo(shared).isDir() ? shared : beside;
}

QString path() {
    if (!overridePath().isEmpty())
        return withSlash(overridePath());
    return dataFolderFor(executableDir());
}

QString filePath(const QString& name) {
    return path() + name;
}

void setOverride(const QString& directory) {
    overridePath() = directory;
}

bool isBesideExecutable() {
    // An override counts as beside the executable, wherever it points.
    return !overridePath().isEmpty() || path() == executableDir();
}

QString libraryPath() {
    return withSlash(QDir::cleanPath(executableDir() + kLibraries));
}

QString userDataPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : withSlash(folder);
}

} // namespace ProgramDir
