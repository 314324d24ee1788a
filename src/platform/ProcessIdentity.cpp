#include "ProcessIdentity.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {

struct ProcessStat {
    char state = 0;         // field 3: R, S, D, Z (ended, not yet reaped), X (dead) ...
    quint64 startTicks = 0; // field 22: the start time in ticks after boot
};

// Fields 3 and 22 of /proc/<pid>/stat; zero when unreadable. The fields after the command name
// (which may hold spaces) are counted from the last ')'.
ProcessStat statOf(qint64 processId) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    constexpr int kStartTimeAfterName = 19; // field 3 (state) is the first after the name
    ProcessStat result;
    if (!fields.isEmpty() && !fields.first().isEmpty())
        result.state = fields.first().at(0);
    if (fields.size() > kStartTimeAfterName)
        result.startTicks = fields.at(kStartTimeAfterName).toULongLong();
    return result;
}

QString userName() {
    if (const passwd* entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(getuid());
}

} // namespace

ProcessIdentity ProcessIdentity::current() {
    const qint64 self = qint64(getpid());
    return {userName(), QSysInfo::machineHostName(), self, statOf(self).startTicks};
}

bool ProcessIdentity::isOnThisHost() const {
    return host == QSysInfo::machineHostName();
}

bool ProcessIdentity::isRunning() const {
    if (processId <= 0)
        return false;
    if (kill(pid_t(processId), 0) != 0 && errno != EPERM)
        return false;
    const ProcessStat now = statOf(processId);
    // A program that has ended but is not yet reaped by its parent still holds its id: it does
    // no work any more.
    if (now.state == 'Z' || now.state == 'X')
        return false;
    return startTicks == 0 || now.startTicks == 0 || now.startTicks == startTicks;
}
