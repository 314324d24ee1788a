#include "DocumentLock.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// A lock file that cannot be read may be one being written at this very moment; once older
// than this it is taken for the leftover of a program that died while writing it.
constexpr qint64 kUnreadableLockGraceSeconds = 10;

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

// A lock nobody holds any more: its program on this host is gone, or it could not be read for
// longer than a writer needs.
bool isStale(const QString& lockPath, bool readable, const DocumentLock::Holder& holder) {
    if (!readable) {
        const QDateTime written = QFileInfo(lockPath).lastModified();
        return written.secsTo(QDateTime::currentDateTime()) > kUnreadableLockGraceSeconds;
    }
    return holder.process.isOnThisHost() && !holder.process.isRunning();
}

// Creates the lock file only when none exists (no second program can create it meanwhile).
bool createLockFile(const QString& lockPath, QString* error) {
    QFile file(lockPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Errors::fail(error, file.errorString());
    const DocumentLock::Holder self{ProcessIdentity::current(), QDateTime::currentDateTime()};
    const QByteArray text = lockText(self);
    if (file.write(text) != text.size()) {
        const QString reason = file.errorString();
        file.remove();
        return Errors::fail(error, reason);
    }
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
        if (!isStale(lockPath, readable, found)) {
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
