#include "bestand/Lezen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TLeesUitkomst LeesGeheel(const std::string& pad, std::string& inhoud, std::size_t maxGrootte) {
    // Without O_NONBLOCK, opening a pipe that nobody writes would wait for ever; a regular file
    // reads the same either way.
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {LeesFout::Open, errno};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool isMap = S_ISDIR(info.st_mode);
        ::close(fd);
        return {LeesFout::GeenGewoonBestand, 0, isMap};
    }
    if (static_cast<unsigned long long>(info.st_size) > maxGrootte) {
        ::close(fd);
        return {LeesFout::TeGroot};
    }
    inhoud.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A text cut short might still read as a smaller project: refuse it instead.
            const int fout = errno;
            ::close(fd);
            return {LeesFout::Lezen, fout};
        }
        if (n == 0) break;
        inhoud.append(buffer, static_cast<std::size_t>(n));
        if (inhoud.size() > maxGrootte) {
            ::close(fd);
            return {LeesFout::TeGroot};
        }
    }
    ::close(fd);
    return {};
}
