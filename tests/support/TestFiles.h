#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>

#include <gtest/gtest.h>

// Whole-file reads and writes for tests that check bytes on disk.
namespace TestFiles {

// The bytes of `path`, or "<missing>" when it cannot be read (so a comparison shows why).
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Lines joined as our INI and list files write them: each ended by CR LF.
inline QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

} // namespace TestFiles
