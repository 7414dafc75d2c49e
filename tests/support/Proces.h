// Running a program the way a shell user runs it, for tests of a command-line tool: the arguments
// reach it byte for byte (no shell in between), a text or a file on standard input, standard
// output and standard error captured whole, the exit status and the peak memory. A program still
// running at the time limit is killed and the test fails, so a hang cannot stall the suite.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

struct TAfloop {
    int code = -1;        // the exit status; -1 when the program did not exit by itself
    int signaal = 0;      // the signal that ended it, 0 when it exited
    std::string uit;      // standard output
    std::string fout;     // standard error
    long maxRssKb = 0;    // the program's peak resident size
    bool teLang = false;  // killed at the time limit
};

// Each member initialised, so that a call names only what it sets: {.invoer = "Temp\n15\n"}.
struct TProcesOpties {
    std::string invoer{};                   // standard input
    std::filesystem::path invoerBestand{};  // when given, standard input is this file instead
    std::filesystem::path werkmap{};        // when given, the program starts in this folder
    std::chrono::seconds tijdslimiet{60};
};

namespace proces_detail {

inline std::string Opdracht(const std::string& programma, const std::vector<std::string>& args) {
    std::string tekst = programma;
    for (const std::string& a : args) tekst += " '" + a + "'";
    return tekst;
}

// In the child, between fork and exec, where only plain system calls are safe: why the start
// failed, on the captured standard error.
[[noreturn]] inline void Mislukt(const char* wat) {
    const char* reden = std::strerror(errno);
    for (const char* deel : {wat, ": ", reden, "\n"}) (void)!::write(2, deel, std::strlen(deel));
    ::_exit(127);
}

}  // namespace proces_detail

inline TAfloop DraaiProces(const std::string& programma, const std::vector<std::string>& args,
                           const TProcesOpties& opties = {}) {
    using Klok = std::chrono::steady_clock;
    TAfloop afloop;
    const std::string opdracht = proces_detail::Opdracht(programma, args);
    // A program that stops reading its input early must not take the test down with SIGPIPE:
    // blocked here while we write, and what arrived dropped before it is unblocked. Not ignored,
    // since an ignored signal would stay ignored in the program across exec.
    sigset_t sigpipe, masker;
    ::sigemptyset(&sigpipe);
    ::sigaddset(&sigpipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &sigpipe, &masker);
    const auto herstel = [&] {
        if (!::sigismember(&masker, SIGPIPE)) {
            const timespec nu{};
            while (::sigtimedwait(&sigpipe, nullptr, &nu) == SIGPIPE) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &masker, nullptr);
    };

    int in[2], uit[2], fout[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(uit, O_CLOEXEC) != 0 ||
        ::pipe2(fout, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipes for " << opdracht << ": " << std::strerror(errno);
        herstel();
        return afloop;
    }
    std::vector<char*> argv = {const_cast<char*>(programma.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::pthread_sigmask(SIG_SETMASK, &masker, nullptr);
        ::dup2(uit[1], 1);
        ::dup2(fout[1], 2);
        if (!opties.invoerBestand.empty()) {
            const int bestand = ::open(opties.invoerBestand.c_str(), O_RDONLY);
            if (bestand < 0) proces_detail::Mislukt(opties.invoerBestand.c_str());
            ::dup2(bestand, 0);
            if (bestand != 0) ::close(bestand);
        } else {
            ::dup2(in[0], 0);
        }
        if (!opties.werkmap.empty() && ::chdir(opties.werkmap.c_str()) != 0)
            proces_detail::Mislukt(opties.werkmap.c_str());
        ::execv(argv[0], argv.data());
        proces_detail::Mislukt(argv[0]);
    }
    ::close(in[0]);
    ::close(uit[1]);
    ::close(fout[1]);
    if (pid < 0) {
        ADD_FAILURE() << "cannot start " << opdracht << ": " << std::strerror(errno);
        for (int fd : {in[1], uit[0], fout[0]}) ::close(fd);
        herstel();
        return afloop;
    }

    const auto einde = Klok::now() + opties.tijdslimiet;
    const auto resterend = [&] {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(einde - Klok::now()).count();
        return ms > 0 ? static_cast<int>(ms < 1000 ? ms : 1000) : 0;
    };
    // Input and output together, so that neither side waits on a full pipe.
    int schrijf = opties.invoerBestand.empty() ? in[1] : -1;
    if (schrijf < 0) ::close(in[1]);
    int lees[2] = {uit[0], fout[0]};
    std::string* doel[2] = {&afloop.uit, &afloop.fout};
    std::size_t geschreven = 0;
    if (schrijf >= 0) ::fcntl(schrijf, F_SETFL, O_NONBLOCK);
    while ((lees[0] >= 0 || lees[1] >= 0) && !afloop.teLang) {
        if (schrijf >= 0 && geschreven == opties.invoer.size()) {
            ::close(schrijf);
            schrijf = -1;
        }
        pollfd p[3] = {{lees[0], POLLIN, 0}, {lees[1], POLLIN, 0}, {schrijf, POLLOUT, 0}};
        const int wacht = resterend();
        if (wacht == 0) {
            afloop.teLang = true;
            break;
        }
        if (::poll(p, 3, wacht) < 0 && errno != EINTR) break;
        for (int k = 0; k < 2; ++k) {
            if (lees[k] < 0 || p[k].revents == 0) continue;
            char blok[65536];
            const ssize_t n = ::read(lees[k], blok, sizeof blok);
            if (n > 0) {
                doel[k]->append(blok, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(lees[k]);
                lees[k] = -1;
            }
        }
        if (schrijf >= 0 && p[2].revents != 0) {
            const ssize_t n = ::write(schrijf, opties.invoer.data() + geschreven,
                                      opties.invoer.size() - geschreven);
            if (n > 0) {
                geschreven += static_cast<std::size_t>(n);
            } else if (errno != EAGAIN && errno != EINTR) {  // the program closed its input
                ::close(schrijf);
                schrijf = -1;
            }
        }
    }
    for (int fd : {schrijf, lees[0], lees[1]})
        if (fd >= 0) ::close(fd);
    herstel();

    // Its output closed, the program may still be busy.
    int status = 0;
    rusage gebruik{};
    while (!afloop.teLang && ::wait4(pid, &status, WNOHANG, &gebruik) == 0) {
        if (resterend() == 0)
            afloop.teLang = true;
        else
            ::usleep(1000);
    }
    if (afloop.teLang) {
        ::kill(pid, SIGKILL);
        ::wait4(pid, &status, 0, &gebruik);
        ADD_FAILURE() << opdracht << " was still running after " << opties.tijdslimiet.count()
                      << " s and was killed";
        return afloop;
    }
    afloop.maxRssKb = gebruik.ru_maxrss;
    if (WIFEXITED(status)) afloop.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        afloop.signaal = WTERMSIG(status);
        ADD_FAILURE() << opdracht << " ended by signal " << afloop.signaal;
    }
    return afloop;
}
