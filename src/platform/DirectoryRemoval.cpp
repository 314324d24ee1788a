#include "DirectoryRemoval.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstring>

namespace DirectoryRemoval {

namespace {

enum class Mode {
    Everything,     // files, links and folders, all the way down
    Files,          // the files of one folder
    FilesRecursive, // the files of a folder and of its visible sub-folders
};

// Deeper folders are left in place: each level keeps a listing buffer on the stack.
constexpr int kMaxDepth = 64;
constexpr std::size_t kListingBytes = 4096;

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry's type, asking the file system when the listing does not tell.
unsigned char typeOf(int dirFd, const dirent64& entry) {
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat info {};
    if (fstatat(dirFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    if (S_ISDIR(info.st_mode))
        return DT_DIR;
    return S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
}

bool linksToFolder(int dirFd, const char* name) {
    struct stat info {};
    return fstatat(dirFd, name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

int openFolderAt(int dirFd, const char* name) {
    return openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

void emptyFolder(int dirFd, Mode mode, int depth);

// Deals with one entry of the open folder `dirFd`; true when the entry was removed.
bool removeEntry(int dirFd, const dirent64& entry, Mode mode, int depth) {
    const unsigned char type = typeOf(dirFd, entry);
    if (type == DT_DIR) {
        if (mode == Mode::Files || depth >= kMaxDepth)
            return false;
        if (mode == Mode::FilesRecursive && entry.d_name[0] == '.')
            return false;
        const int subFd = openFolderAt(dirFd, entry.d_name);
        if (subFd < 0)
            return false;
        emptyFolder(subFd, mode, depth + 1);
        close(subFd);
        return mode == Mode::Everything && unlinkat(dirFd, entry.d_name, AT_REMOVEDIR) == 0;
    }
    if (type == DT_LNK && mode != Mode::Everything && linksToFolder(dirFd, entry.d_name))
        return false;
    return unlinkat(dirFd, entry.d_name, 0) == 0;
}

// One pass over the listing of `dirFd`; true when it removed an entry.
bool removalPass(int dirFd, Mode mode, int depth) {
    alignas(dirent64) char listing[kListingBytes];
    bool removedAny = false;
    if (lseek(dirFd, 0, SEEK_SET) < 0)
        return false;
    for (;;) {
        const ssize_t bytes = getdents64(dirFd, listing, sizeof listing);
        if (bytes <= 0)
            return removedAny;
        for (ssize_t offset = 0; offset < bytes;) {
            const auto* entry = reinterpret_cast<const dirent64*>(listing + offset);
            offset += entry->d_reclen;
            if (!isDotOrDotDot(entry->d_name) && removeEntry(dirFd, *entry, mode, depth))
                removedAny = true;
        }
    }
}

// Removes what `mode` asks for from the open folder `dirFd`. The system does not promise that a
// listing read while entries are removed shows every remaining entry, so passes repeat until one
// removes nothing; on the common file systems the second pass finds the folder empty.
void emptyFolder(int dirFd, Mode mode, int depth) {
    while (removalPass(dirFd, mode, depth)) {
    }
}

int openFolder(const char* path) {
    return open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Copies `path` without its trailing slashes (which would make the system follow a final
// symbolic link) into `out`; false when nothing is left or it does not fit.
bool withoutTrailingSlashes(const char* path, char (&out)[PATH_MAX]) {
    std::size_t length = std::strlen(path);
    while (length > 0 && path[length - 1] == '/')
        --length;
    if (length == 0 || length >= sizeof out)
        return false;
    std::memcpy(out, path, length);
    out[length] = '\0';
    return true;
}

} // namespace

bool removeTree(const char* path) noexcept {
    char folder[PATH_MAX];
    if (!withoutTrailingSlashes(path, folder))
        return false;
    const int fd = openFolder(folder);
    if (fd < 0)
        return false;
    emptyFolder(fd, Mode::Everything, 0);
    close(fd);
    return rmdir(folder) == 0;
}

void removeFiles(const char* path, bool recursive) noexcept {
    char folder[PATH_MAX];
    if (!withoutTrailingSlashes(path, folder))
        return;
    const int fd = openFolder(folder);
    if (fd < 0)
        return;
    emptyFolder(fd, recursive ? Mode::FilesRecursive : Mode::Files, 0);
    close(fd);
}

} // namespace DirectoryRemoval
