#include "PrivateTempDir.h"

#include <QDir>
#include <QTemporaryDir>

namespace PrivateTempDir {

QString systemTempPath() {
    QString path = QDir::tempPath();
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QString create(const QString& prefix, const QString& parent) {
    QString base = parent.isEmpty() ? systemTempPath() : parent;
    if (!base.endsWith(u'/'))
        base += u'/';
    if (!QDir().mkpath(base))
        return {};
    // QTemporaryDir makes the directory with mode 0700 and random characters in place of XXXXXX.
    QTemporaryDir dir(base + prefix + QStringLiteral("XXXXXX"));
    if (!dir.isValid())
        return {};
    dir.setAutoRemove(false);
    return dir.path() + u'/';
}

} // namespace PrivateTempDir
