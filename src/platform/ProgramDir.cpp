#include "ProgramDir.h"

#include <QCoreApplication>

namespace ProgramDir {

namespace {
QString& overridePath() {
    static QString value;
    return value;
}

QString withSlash(QString dir) {
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}
} // namespace

QString path() {
    if (!overridePath().isEmpty())
        return withSlash(overridePath());
    return withSlash(QCoreApplication::applicationDirPath());
}

QString filePath(const QString& name) {
    return path() + name;
}

void setOverride(const QString& directory) {
    overridePath() = directory;
}

} // namespace ProgramDir
