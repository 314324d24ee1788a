#include "DocumentLock.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray lockText(const DocumentLock::Holder& holder) {
    const ProcessIdentity& p = holder.process;
    return QStringLiteral("user=%1\nhost=%2\npid=%3\nstart=%4\nsince=%5\n")
        .arg(p.user, p.host, QString::number(p.processId), QString::number(p.startTicks),
             holder.since.toUTC().toString(Qt::ISODate))
        .toUtf8();
}

bool parseLockText(const QByteArray& text, DocumentLock::Holder* holder) {
    DocumentLock::Holder result;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        if (key == "user")
            result.process.user = value;
        else if (key == "host")
            result.process.host = value;
        else if (key == "pid")
            result.process.processId = value.toLongLong();
        else if (key == "start")
            result.process.startTicks = value.toULongLong();
        else if (key == "since")
            result.since = QDateTime::fromString(value, Qt::ISODate);
    }
    if (result.process.processId <= 0 || result.process.host.isEmpty())
        return false;
    *holder = result;
    return true;
}

bool isThisProcess(const ProcessIdentity& process) {
    const ProcessIdentity self = ProcessIdentity::current();
    return process.isOnThisHost() && process.processId == self.processId;
}

// A lock nobody holds any more: one that names nobody (lock files are written whole, so such a
// file was never a lock), or whose program on this host is gone.
bool isStale(bool readable, const DocumentLock::Holder& holder) {
    return !readable || (holder.process.isOnThisHost() && !holder.process.isRunning());
}

QString systemError(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// Writes `text` whole into the new file `path` (which must not exist); false with the reason and
// nothing left behind when it cannot.
bool writeNewFile(const QString& path, const QByteArray& text, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Errors::fail(error, systemError(errno));
    qsizetype done = 0;
    int failure = 0;
    while (done < text.size() && failure == 0) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            failure = n == 0 ? ENOSPC : errno;
    }
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure == 0)
        return true;
    ::unlink(name.constData());
    return Errors::fail(error, systemError(failure));
}

// Creates the lock file only when none exists (no second program can create it meanwhile), and
// only whole: it is written under a name of its own first and then linked to the lock's name,
// which fails when that name exists. A folder whose file system has no links gets the lock file
// renamed into place without replacing one, or else written in place.
bool createLockFile(const QString& lockPath, QString* error) {
    const DocumentLock::Holder self{ProcessIdentity::current(), QDateTime::currentDateTime()};
    const QByteArray text = lockText(self);
    const QString partial =
        lockPath + QStringLiteral(".%1.new").arg(QString::number(self.process.processId));
    QFile::remove(partial); // left by a program of this id that died here
    if (!writeNewFile(partial, text, error))
        return false;
    const QByteArray from = QFile::encodeName(partial);
    const QByteArray to = QFile::encodeName(lockPath);
    int failure = ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
    if (failure == EPERM || failure == EOPNOTSUPP || failure == ENOSYS) {
        failure =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0
                ? 0
                : errno;
        if (failure == EINVAL || failure == ENOSYS) {
            ::unlink(from.constData());
            return writeNewFile(lockPath, text, error);
        }
    }
    ::unlink(from.constData());
    if (failure != 0)
        return Errors::fail(error, systemError(failure));
    return true;
}

} // namespace

DocumentLock::~DocumentLock() {
    release();
}

QString DocumentLock::lockPathFor(const QString& documentPath) {
    const QFileInfo info(documentPath);
    return info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + u'#');
}

bool DocumentLock::readHolder(const QString& documentPath, Holder* holder) {
    QFile file(lockPathFor(documentPath));
    return file.open(QIODevice::ReadOnly) && parseLockText(file.read(4096), holder);
}

bool DocumentLock::holds(const QString& documentPath) const {
    return !m_documentPath.isEmpty() && QFileInfo(m_documentPath).absoluteFilePath() ==
                                            QFileInfo(documentPath).absoluteFilePath();
}

DocumentLock::Outcome DocumentLock::take(const QString& documentPath, Holder* holder,
                                         QString* error) {
    if (holds(documentPath))
        return Outcome::Taken;
    const QString lockPath = lockPathFor(documentPath);
    QString createError;
    // Two tries: the second after a stale lock was removed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (createLockFile(lockPath, &createError)) {
            release();
            m_documentPath = documentPath;
            return Outcome::Taken;
        }
        if (!QFileInfo::exists(lockPath)) {
            Errors::fail(error, createError);
            return Outcome::NotPossible;
        }
        Holder found;
        const bool readable = readHolder(documentPath, &found);
        if (readable && isThisProcess(found.process)) {
            // Left by this very program (a document opened again): it is ours already.
            release();
            m_documentPath = documentPath;
            return Outcome::Taken;
        }
        if (!isStale(readable, found)) {
            if (holder)
                *holder = found;
            return Outcome::HeldByOther;
        }
        QFile::remove(lockPath);
    }
    Errors::fail(error, createError);
    return Outcome::NotPossible;
}

void DocumentLock::release() {
    if (m_documentPath.isEmpty())
        return;
    Holder found;
    // A lock taken over by another program meanwhile is theirs now.
    if (readHolder(m_documentPath, &found) && isThisProcess(found.process))
        QFile::remove(lockPathFor(m_documentPath));
    m_documentPath.clear();
}

void DocumentLock::takeOver(DocumentLock& other) {
    if (&other == this)
        return;
    if (!holds(other.m_documentPath))
        release();
    m_documentPath = other.m_documentPath;
    other.m_documentPath.clear();
}

QString DocumentLock::describe(const Holder& holder) {
    const ProcessIdentity& p = holder.process;
    QString text = QCoreApplication::translate("DocumentLock", "%1 on %2 (process %3)")
                       .arg(p.user.isEmpty() ? QStringLiteral("someone") : p.user, p.host)
                       .arg(p.processId);
    if (holder.since.isValid())
        text += QStringLiteral(" since ") +
                QLocale::system().toString(holder.since.toLocalTime(), QLocale::ShortFormat);
    return text;
}
