// A kill at an exact moment instead of a lucky one: werk runs in a traced child process, which is
// killed with SIGKILL as it enters its n-th system call, before the kernel carries that call out.
// Going through every n from 1 up to the count of a run that was not killed puts the kill between
// every two steps the program takes on the disk.
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

struct TAfbreking {
    bool gevolgd = false;  // the child could be traced (ptrace may be forbidden)
    bool gedood = false;   // killed at the n-th call; false when werk ended first
    int aanroepen = 0;     // system calls entered, the one killed at included
};

// n 0 kills nothing and only counts; the exit after werk counts as a call too.
inline TAfbreking DoodBijAanroep(const std::function<void()>& werk, int n) {
    TAfbreking uit;
    const pid_t kind = ::fork();
    if (kind < 0) return uit;
    if (kind == 0) {
        // Untraced, the stop below would wait for ever.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(127);
        ::raise(SIGSTOP);
        werk();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) < 0 || !WIFSTOPPED(status)) return uit;
    uit.gevolgd = true;
    ::ptrace(PTRACE_SETOPTIONS, kind, nullptr,
             reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    bool ingang = true;  // the stops of one call come in pairs: entry, then exit
    int signaal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, kind, nullptr, reinterpret_cast<void*>(long{signaal}));
        signaal = 0;
        if (::waitpid(kind, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
        if (!WIFSTOPPED(status)) continue;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signaal = WSTOPSIG(status);  // a signal of the child's own: deliver it
            continue;
        }
        if (ingang && ++uit.aanroepen == n) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &status, 0);
            uit.gedood = true;
            break;
        }
        ingang = !ingang;
    }
    return uit;
}
