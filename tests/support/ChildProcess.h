#pragma once
// Runs a piece of work in a forked child process, optionally killing it part way. Used by the save
// fault tests and the kill benchmark to prove that a save interrupted at any moment leaves the old
// or the new document whole.
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process and returns its exit code (128 + the signal when killed).
// With `killAfterMicroseconds` >= 0 the child is killed with SIGKILL after that time.
inline int runInChild(const std::function<int()>& body, qint64 killAfterMicroseconds = -1) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body()); // no destructors: the parent owns the fixtures
    if (killAfterMicroseconds >= 0) {
        usleep(static_cast<useconds_t>(killAfterMicroseconds));
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
