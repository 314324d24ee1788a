#pragma once

#include "document/DocumentLock.h"
#include "platform/ProcessIdentity.h"

#include "TestFiles.h"

#include <QProcess>
#include <QSysInfo>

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

// The lock file of `documentPath` as the program `holder` writes it.
inline void writeLockOf(const QString& documentPath, const ProcessIdentity& holder) {
    TestFiles::writeBytes(DocumentLock::lockPathFor(documentPath),
                          QStringLiteral("user=%1\nhost=%2\npid=%3\nstart=0\n"
                                         "since=2026-12-15T10:00:00Z\n")
                              .arg(holder.user, holder.host)
                              .arg(holder.processId)
                              .toUtf8());
}
