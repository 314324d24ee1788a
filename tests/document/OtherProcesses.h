#pragma once

#include "document/DocumentLock.h"
#include "platform/ProcessIdentity.h"

#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

// Other programs for the lock and recovery tests: one that runs while the object lives, and the
// id of one that has ended.
class RunningProcess {
public:
    RunningProcess() {
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("120")});
        m_process.waitForStarted();
    }
    ~RunningProcess() {
        m_process.kill();
        m_process.waitForFinished();
    }
    ProcessIdentity identity() const {
        return {QStringLiteral("ann"), QSysInfo::machineHostName(), m_process.processId(), 0};
    }

private:
    QProcess m_process;
};

inline ProcessIdentity endedProcess() {
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return {QStringLiteral("ann"), QSysInfo::machineHostName(), id, 0};
}

// A program that has ended but that its parent (this test) has not reaped yet: a zombie, whose
// process id still answers kill(pid, 0). Reaped when the object goes.
class ZombieProcess {
public:
    ZombieProcess() {
        m_pid = fork();
        if (m_pid == 0)
            _exit(0);
        // Wait until the child has ended (its state in /proc turns to Z).
        for (int i = 0; i < 2000 && m_pid > 0 && !isZombie(); ++i)
            QThread::msleep(1);
    }
    ~ZombieProcess() {
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
    }
    ZombieProcess(const ZombieProcess&) = delete;
    ZombieProcess& operator=(const ZombieProcess&) = delete;

    bool isZombie() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 1).trimmed().startsWith('Z');
    }
    ProcessIdentity identity() const {
        return {QStringLiteral("ann"), QSysInfo::machineHostName(), qint64(m_pid), 0};
    }

private:
    pid_t m_pid = -1;
};

// The lock file of `documentPath` as the program `holder` writes it.
inline void writeLockOf(const QString& documentPath, const ProcessIdentity& holder) {
    TestFiles::writeBytes(DocumentLock::lockPathFor(documentPath),
                          QStringLiteral("user=%1\nhost=%2\npid=%3\nstart=0\n"
                                         "since=2026-12-15T10:00:00Z\n")
                              .arg(holder.user, holder.host)
                              .arg(holder.processId)
                              .toUtf8());
}
