#include "ProcessIdentity.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

// Field 22 of /proc/<pid>/stat: the start time in ticks after boot; 0 when unreadable. The
// fields after the command name (which may hold spaces) are counted from the last ')'.
quint64 startTicksOf(qint64 processId) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    constexpr int kStartTimeAfterName = 19; // field 3 (state) is the first after the name
    return fields.size() > kStartTimeAfterName ? fields.at(kStartTimeAfterName).toULongLong() : 0;
}

QString userName() {
    if (const passwd* entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(getuid());
}

} // namespace

ProcessIdentity ProcessIdentity::current() {
    const qint64 self = qint64(getpid());
    return {userName(), QSysInfo::machineHostName(), self, startTicksOf(self)};
}

bool ProcessIdentity::isOnThisHost() const {
    return host == QSysInfo::machineHostName();
}

bool ProcessIdentity::isRunning() const {
    if (processId <= 0)
        return false;
    if (kill(pid_t(processId), 0) != 0 && errno != EPERM)
        return false;
    const quint64 ticksNow = startTicksOf(processId);
    return startTicks == 0 || ticksNow == 0 || ticksNow == startTicks;
}
