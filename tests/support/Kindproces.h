// Running part of a test in a child process, so that what it gives up (root, a size limit) stays
// there and a hang ends in a failure instead of a stuck suite.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

// What werk returned in the child; nullopt when the child did not end normally (it crashed, or
// was still busy after `seconden`).
inline std::optional<std::string> InKind(const std::function<std::string()>& werk,
                                         unsigned seconden = 60) {
    int buis[2];
    if (::pipe(buis) != 0) return std::nullopt;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(buis[0]);
        ::alarm(seconden);
        const std::string tekst = werk();
        std::size_t gedaan = 0;
        while (gedaan < tekst.size()) {
            const ssize_t n = ::write(buis[1], tekst.data() + gedaan, tekst.size() - gedaan);
            if (n <= 0) break;
            gedaan += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(buis[1]);
    std::string tekst;
    char blok[4096];
    for (ssize_t n; (n = ::read(buis[0], blok, sizeof blok)) > 0;)
        tekst.append(blok, static_cast<std::size_t>(n));
    ::close(buis[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return tekst;
}

constexpr uid_t Niemand = 65534;

// Gives up root for good, when it is root; "" when done, else why not.
inline std::string ZonderRoot() {
    if (::geteuid() != 0) return "";
    if (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0)
        return std::string("could not give up root: ") + std::strerror(errno);
    return "";
}
