#pragma once

// Removing folders by walking them once and deleting each entry as it is read. Nothing is
// collected or sorted, so memory stays the same however many files a folder holds, and the cost
// is one system call per entry, as for `rm -rf`. Only calls that are safe in a signal handler are
// made (no allocation), so the cleanup after a fatal signal uses the same code.
//
// Paths are native, null-terminated file names; trailing slashes are ignored. Symbolic links are
// removed, never followed, the named folder itself included.
namespace DirectoryRemoval {

// Removes `path` with everything below it. True when it is gone; false when it is not a folder
// (a symbolic link to one included), is the root, or when something could not be removed.
bool removeTree(const char* path) noexcept;

// Removes every file directly in `path`; with `recursive` also every file in its sub-folders,
// leaving out hidden ones (a leading dot). Folders and symbolic links to folders stay. Failures
// are ignored.
void removeFiles(const char* path, bool recursive) noexcept;

} // namespace DirectoryRemoval
