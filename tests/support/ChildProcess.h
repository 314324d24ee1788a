#pragma once
// Runs a piece of work in a forked child process, optionally killing it part way. Used by the save
// fault tests and the kill benchmark to prove that a save interrupted at any moment leaves the old
// or the new document whole, and by the hostile document tests to bound what a reader may take.
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Exit codes of a child whose body threw.
inline constexpr int kChildOutOfMemory = 125;
inline constexpr int kChildThrew = 126;

// Runs `body` in a child process and returns its exit code (128 + the signal when killed).
// With `killAfterMicroseconds` >= 0 the child is killed with SIGKILL after that time.
inline int runInChild(const std::function<int()>& body, qint64 killAfterMicroseconds = -1) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // No destructors: the parent owns the fixtures. The child never returns into the test
        // runner, not even by an exception (an allocation refused under limitMemoryGrowth).
        try {
            _exit(body());
        } catch (const std::bad_alloc&) {
            _exit(kChildOutOfMemory);
        } catch (...) {
            _exit(kChildThrew);
        }
    }
    if (killAfterMicroseconds >= 0) {
        usleep(static_cast<useconds_t>(killAfterMicroseconds));
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Lets the calling process (a child of runInChild) map at most `bytes` more memory from now on,
// so that work which would take far more fails there instead of growing. False when the limit
// cannot be set.
inline bool limitMemoryGrowth(qint64 bytes) {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return false;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    rlimit limit{};
    if (!read || getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    const rlim_t wanted = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + rlim_t(bytes);
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max)
        return false;
    limit.rlim_cur = wanted;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}
