#pragma once

#include <QByteArray>
#include <QString>

// Reading a file as a whole with the fewest calls to the system: imports and saves read many
// thousand small files.
namespace FileRead {

// The bytes of the regular file at `path`; false (with the system's reason in `error` when
// given) when it cannot be opened or read, or is no regular file.
bool whole(const QString& path, QByteArray* bytes, QString* error = nullptr);

} // namespace FileRead
