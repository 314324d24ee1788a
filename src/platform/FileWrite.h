#pragma once

#include <QByteArray>
#include <QString>

// Writing a file as a whole: a reader (or a crash) finds the old file or the new one, never a
// part of the new one.
namespace FileWrite {

// Whether the write waits until the bytes are on the disk.
enum class Sync {
    // The user's own files: the write is complete only once the disk has it.
    ToDisk,
    // Scratch files such as the pages in a workspace: left to the system's cache. Saving the
    // document syncs the archive made of them; a workspace does not outlive the program.
    Cache,
};

// Replaces the file `path` by `bytes`: they go to a new file beside it, which is then renamed
// over it. False (with a reason in `error` when given) when that fails; `path` is then as it
// was.
bool replaceWhole(const QString& path, const QByteArray& bytes, Sync sync,
                  QString* error = nullptr);

} // namespace FileWrite
