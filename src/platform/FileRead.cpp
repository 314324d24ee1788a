/*
 * Reads through one open handle: the type check and the reads concern the same file even if the
 * path is renamed meanwhile. The bytes gather in a local buffer that is moved to the caller at the
 * end, so `*bytes` is untouched on failure.
 */
#include "FileRead.h"

#include "Errors.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileRead {

bool whole(const QString& path, QByteArray* bytes, QString* error) {
    const auto failed = [&] {
        return Errors::fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    };
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return failed();
    struct stat info {};
    const bool stated = ::fstat(handle, &info) == 0;
    if (!stated || !S_ISREG(info.st_mode)) {
        // A successful fstat() leaves no reason in errno, so one is set for the message.
        if (stated)
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        // The message is made before close(), which may change errno.
        const bool result = failed();
        ::close(handle);
        return result;
    }
    // The size is a hint: a file that grows meanwhile is read to its end.
    QByteArray data(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // The spare byte leaves room for the read that returns 0: a 100-byte file fills 100 of 101
        // and needs no resize.
        if (filled == data.size())
            data.resize(data.size() * 2 + 4096);
        const ssize_t n = ::read(handle, data.data() + filled, size_t(data.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const bool result = failed();
            ::close(handle);
            return result;
        }
        if (n == 0)
            break;
        filled += n;
    }
    ::close(handle);
    data.truncate(filled);
    *bytes = std::move(data);
    return true;
}

} // namespace FileRead
