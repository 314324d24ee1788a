#include "FileWrite.h"

#include "platform/Errors.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace FileWrite {

namespace {

bool writeSynced(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    return Errors::fail(error, file.errorString());
}

// A name beside `path` that nothing else uses: the same folder keeps the rename atomic.
QString siblingName(const QString& path) {
    return path + u'.' + QString::number(QRandomGenerator::global()->generate(), 36) +
           QStringLiteral(".part");
}

// Like QSaveFile, without its fdatasync: write a new file, close it, rename it over the old.
bool writeCached(const QString& path, const QByteArray& bytes, QString* error) {
    QFile part;
    for (int attempt = 0; attempt < 16; ++attempt) {
        part.setFileName(siblingName(path));
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!part.exists()) // not a clash of names: the folder refuses
            return Errors::fail(error, part.errorString());
    }
    if (!part.isOpen())
        return Errors::fail(error, part.errorString());
    const bool written = part.write(bytes) == bytes.size() && part.flush();
    const QString reason = part.errorString();
    part.close();
    if (!written || part.error() != QFileDevice::NoError) {
        part.remove();
        return Errors::fail(error, written ? part.errorString() : reason);
    }
    if (std::rename(QFile::encodeName(part.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        const int renameError = errno;
        part.remove();
        return Errors::fail(error, qt_error_string(renameError));
    }
    return true;
}

} // namespace

bool replaceWhole(const QString& path, const QByteArray& bytes, Sync sync, QString* error) {
    return sync == Sync::ToDisk ? writeSynced(path, bytes, error) : writeCached(path, bytes, error);
}

} // namespace FileWrite
