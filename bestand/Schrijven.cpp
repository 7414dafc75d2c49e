#include "bestand/Schrijven.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "model/Tekenset.h"

namespace {

mode_t NieuweBestandsmodus() {
    const mode_t masker = ::umask(0);
    ::umask(masker);
    return 0666 & ~masker;
}

std::string Map(const std::string& pad) {
    const std::filesystem::path map = std::filesystem::path(pad).parent_path();
    return map.empty() ? std::string(".") : map.string();
}

std::string NietGewoon(const struct stat& info) {
    return S_ISDIR(info.st_mode) ? "Is een map" : "Geen gewoon bestand";
}

// The file a name stands for: links are followed, so that a save replaces the real file and a
// link stays a link. A dangling link gives its target, which the save then creates.
bool EchtDoel(const std::string& pad, std::string& echt) {
    echt = pad;
    for (int stap = 0; stap < 40; ++stap) {
        struct stat info {};
        if (::lstat(echt.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::vector<char> doel(4096);
        const ssize_t n = ::readlink(echt.c_str(), doel.data(), doel.size());
        if (n < 0 || static_cast<std::size_t>(n) >= doel.size()) {
            if (n >= 0) errno = ENAMETOOLONG;
            return false;
        }
        if (n == 0) {
            errno = ENOENT;
            return false;
        }
        const std::string naar(doel.data(), static_cast<std::size_t>(n));
        const std::filesystem::path map = std::filesystem::path(echt).parent_path();
        echt = naar[0] == '/' || map.empty() ? naar : (map / naar).string();
    }
    errno = ELOOP;
    return false;
}

// 0, or the error number of the first write that failed.
int SchrijfAlles(int fd, std::string_view tekst, const TSchrijfFunctie& schrijf) {
    std::size_t geschreven = 0;
    while (geschreven < tekst.size()) {
        errno = 0;
        const ssize_t n = schrijf(fd, tekst.data() + geschreven, tekst.size() - geschreven);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return errno != 0 ? errno : ENOSPC;
        geschreven += static_cast<std::size_t>(n);
    }
    return 0;
}

const TSchrijfFunctie GewoonSchrijven = [](int fd, const void* data, std::size_t lengte) {
    return ::write(fd, data, lengte);
};

// A backup on another file system: a complete, flushed copy under a name that must not exist yet.
// 0, or the error number.
int Kopieer(const std::string& bron, const std::string& doel, mode_t modus) {
    const int in = ::open(bron.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return errno;
    const int uit = ::open(doel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (uit < 0) {
        const int fout = errno;
        ::close(in);
        return fout;
    }
    int fout = 0;
    char blok[65536];
    for (;;) {
        const ssize_t n = ::read(in, blok, sizeof blok);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fout = errno;
        if (n <= 0) break;
        fout = SchrijfAlles(uit, {blok, static_cast<std::size_t>(n)}, GewoonSchrijven);
        if (fout != 0) break;
    }
    ::close(in);
    if (fout == 0 && ::fsync(uit) != 0) fout = errno;
    if (::close(uit) != 0 && fout == 0) fout = errno;
    if (fout != 0) ::unlink(doel.c_str());
    return fout;
}

enum class Reserve { Geen, Verplaatst, Gekopieerd };

Reserve MaakBackup(const std::string& echt, const std::string& naam, bool alleenKopie, mode_t modus,
                   std::string& reden) {
    std::string bestaatAl = std::filesystem::path(naam).filename().string();
    bestaatAl.append(" bestaat al");
    struct stat info {};
    if (::lstat(naam.c_str(), &info) == 0) {
        reden = bestaatAl;
        return Reserve::Geen;
    }
    int fout = EXDEV;
    if (!alleenKopie) {
        if (::renameat2(AT_FDCWD, echt.c_str(), AT_FDCWD, naam.c_str(), RENAME_NOREPLACE) == 0)
            return Reserve::Verplaatst;
        fout = errno;
        // A file system without the no-replace rename: a link refuses an existing name as well.
        if (fout == EINVAL) {
            if (::link(echt.c_str(), naam.c_str()) == 0) {
                if (::unlink(echt.c_str()) == 0) return Reserve::Verplaatst;
                fout = errno;
                ::unlink(naam.c_str());
            } else {
                fout = errno;
            }
        }
    }
    if (fout == EXDEV) fout = Kopieer(echt, naam, modus);
    if (fout == 0) return Reserve::Gekopieerd;
    reden = fout == EEXIST ? bestaatAl : KleineBeginletter(FoutReden(fout, naam));
    return Reserve::Geen;
}

struct TTerPlekke {
    TSchrijfUitslag uitslag;
    bool oudHersteld = false;
};

// Writes over the file itself, as the program always did: it keeps the file's links, owner and
// folder untouched, but a failure part-way is mended only by writing the old text back.
TTerPlekke SchrijfTerPlekke(const std::string& echt, std::string_view tekst,
                            const TSchrijfFunctie& schrijf, bool maak, mode_t modus) {
    TTerPlekke t;
    std::string oud;
    const bool oudGelezen = !maak && LeesGeheel(echt, oud, std::size_t(64) << 20) == LeesFout::Geen;
    const int fd = ::open(
        echt.c_str(),
        O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | (maak ? O_CREAT | O_EXCL : 0), modus);
    if (fd < 0) {
        t.uitslag = {SchrijfFout::Creatie, FoutReden(errno, echt)};
        return t;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        t.uitslag = {SchrijfFout::Creatie, "Geen gewoon bestand"};
        return t;
    }
    int fout = SchrijfAlles(fd, tekst, schrijf);
    if (fout == 0 && ::ftruncate(fd, static_cast<off_t>(tekst.size())) != 0) fout = errno;
    if (fout == 0 && ::fsync(fd) != 0) fout = errno;
    if (fout != 0 && oudGelezen && ::lseek(fd, 0, SEEK_SET) == 0)
        t.oudHersteld = SchrijfAlles(fd, oud, GewoonSchrijven) == 0 &&
                        ::ftruncate(fd, static_cast<off_t>(oud.size())) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 && fout == 0) fout = errno;
    if (fout != 0) {
        if (maak) ::unlink(echt.c_str());
        t.uitslag = {SchrijfFout::Schrijven, FoutReden(fout, echt)};
    }
    return t;
}

}  // namespace

TSchrijfUitslag SchrijfVeilig(const std::string& pad, std::string_view tekst,
                              const TSchrijfFunctie& schrijf, const TBackup* backup) {
    auto creatie = [](int fout, const std::string& p) {
        return TSchrijfUitslag{SchrijfFout::Creatie, FoutReden(fout, p)};
    };
    std::string echt;
    if (!EchtDoel(pad, echt)) return creatie(errno, pad);
    struct stat oud {};
    const bool bestaat = ::stat(echt.c_str(), &oud) == 0;
    if (!bestaat && errno != ENOENT) return creatie(errno, echt);
    // Opening a FIFO for writing would wait for a reader; a folder or device is no project file.
    if (bestaat && !S_ISREG(oud.st_mode)) return {SchrijfFout::Creatie, NietGewoon(oud)};
    // A write-protected file refuses writing in place; replacing it must not get round that.
    const bool beschermd = bestaat && ::faccessat(AT_FDCWD, echt.c_str(), W_OK, AT_EACCESS) != 0;
    const int beschermdFout = errno;
    const mode_t modus = bestaat ? (oud.st_mode & 07777) : NieuweBestandsmodus();

    // The temporary file is removed through a handle on its folder, not by its path: a folder
    // moved away during the write would otherwise keep it.
    const std::string map = Map(echt);
    const int mapFd = ::open(map.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (mapFd < 0) return creatie(errno, echt);
    struct TSluiter {
        int fd;
        ~TSluiter() { ::close(fd); }
    } mapSluiter{mapFd};

    // ".name.XXXXXX", shortened where a long name would make it longer than a name may be.
    std::string verborgen(".");
    verborgen.append(std::filesystem::path(echt).filename().string());
    if (verborgen.size() > 255 - 7) verborgen.resize(255 - 7);
    const std::string sjabloon = (std::filesystem::path(map) / (verborgen + ".XXXXXX")).string();
    std::vector<char> naam(sjabloon.begin(), sjabloon.end());
    naam.push_back('\0');
    const int fd = ::mkstemp(naam.data());
    const std::string tijdelijkeNaam = std::filesystem::path(naam.data()).filename().string();
    auto opruimen = [&]() {
        if (fd >= 0) ::unlinkat(mapFd, tijdelijkeNaam.c_str(), 0);
    };

    bool eigenaarBehouden = true;
    if (fd >= 0) {
        struct stat nieuw {};
        if (bestaat && ::fstat(fd, &nieuw) == 0 &&
            (nieuw.st_uid != oud.st_uid || nieuw.st_gid != oud.st_gid) &&
            ::fchown(fd, oud.st_uid, oud.st_gid) != 0)
            eigenaarBehouden = false;
        ::fchmod(fd, modus);  // after fchown, which may clear set-id bits
        int fout = SchrijfAlles(fd, tekst, schrijf);
        if (fout == 0 && ::fsync(fd) != 0) fout = errno;
        if (::close(fd) != 0 && fout == 0) fout = errno;
        if (fout != 0) {
            opruimen();
            return {SchrijfFout::Schrijven, FoutReden(fout, echt)};
        }
    }

    // The backup is made only once the new text is safely on disk, and is undone if the final
    // replacement fails, so the old file is never lost.
    Reserve reserve = Reserve::Geen;
    const std::string backupNaam = backup ? backup->naam : std::string();
    auto herstel = [&]() {
        if (reserve == Reserve::Verplaatst)
            ::renameat2(AT_FDCWD, backupNaam.c_str(), AT_FDCWD, echt.c_str(), RENAME_NOREPLACE);
        else if (reserve == Reserve::Gekopieerd)
            ::unlink(backupNaam.c_str());
    };
    if (backup && bestaat) {
        std::string reden;
        // Writing in place needs the file where it is: then only a copy will do.
        reserve = MaakBackup(echt, backupNaam, fd < 0, modus, reden);
        if (reserve != Reserve::Verplaatst && beschermd) {
            herstel();
            opruimen();
            return creatie(beschermdFout, echt);
        }
        if (reserve == Reserve::Geen && !(backup->toch && backup->toch(reden))) {
            opruimen();
            return {SchrijfFout::Afgebroken, ""};
        }
    } else if (beschermd) {
        opruimen();
        return creatie(beschermdFout, echt);
    }

    // A rename would split hard links, or hand the file to this user when its owner cannot be
    // kept: then the file is written in place, with the complete temporary file as proof that
    // the text fits.
    const bool terPlekke = fd < 0 || (bestaat && reserve != Reserve::Verplaatst &&
                                      (oud.st_nlink > 1 || !eigenaarBehouden));
    if (!terPlekke) {
        if (::rename(naam.data(), echt.c_str()) != 0) {
            const int fout = errno;
            herstel();
            opruimen();
            return creatie(fout, echt);
        }
        return {};
    }
    const TTerPlekke t = SchrijfTerPlekke(echt, tekst, schrijf, !bestaat, modus);
    opruimen();
    // A copied backup holds the only whole old text once writing in place failed for good.
    if (t.uitslag.fout != SchrijfFout::Geen &&
        (t.oudHersteld || t.uitslag.fout == SchrijfFout::Creatie))
        herstel();
    return t.uitslag;
}

LeesFout LeesGeheel(const std::string& pad, std::string& inhoud, std::size_t maxGrootte,
                    std::string* reden) {
    auto fout = [&](LeesFout soort, std::string waarom) {
        if (reden) *reden = std::move(waarom);
        return soort;
    };
    // Without O_NONBLOCK a FIFO would wait for a writer before the check below could refuse it.
    const int fd = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fout(LeesFout::Open, FoutReden(errno, pad));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string waarom = NietGewoon(info);
        ::close(fd);
        return fout(LeesFout::Open, waarom);
    }
    if (static_cast<unsigned long long>(info.st_size) > maxGrootte) {
        ::close(fd);
        return fout(LeesFout::TeGroot, "Groter dan een projectbestand kan zijn");
    }
    inhoud.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Only the bytes actually read count; a read error ends the text there.
        if (n <= 0) break;
        inhoud.append(buffer, static_cast<std::size_t>(n));
        if (inhoud.size() > maxGrootte) {
            ::close(fd);
            return fout(LeesFout::TeGroot, "Groter dan een projectbestand kan zijn");
        }
    }
    ::close(fd);
    return LeesFout::Geen;
}

std::string FoutReden(int fout, const std::string& pad) {
    switch (fout) {
        case EACCES:
        case EPERM:
            return "Geen toegang";
        case ENOSPC:
        case EDQUOT:
            return "Schijf vol";
        case ENOENT: {
            struct stat info {};
            if (pad.empty() || (::stat(Map(pad).c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
                return "Bestand bestaat niet";
            return "Map bestaat niet";
        }
        case ENOTDIR:
            return "Map bestaat niet";
        case EISDIR:
            return "Is een map";
        case ENXIO:
        case ENODEV:
            return "Geen gewoon bestand";
        case EROFS:
            return "Alleen-lezen schijf";
        case ENAMETOOLONG:
            return "Naam te lang";
        case EFBIG:
            return "Bestand te groot";
        case ELOOP:
            return "Te veel symbolische koppelingen";
        case EIO:
            return "Lees- of schrijffout van de schijf";
        case EMFILE:
        case ENFILE:
            return "Te veel open bestanden";
        case ETXTBSY:
        case EBUSY:
            return "Bestand in gebruik";
        case EXDEV:
            return "Ander bestandssysteem";
        case EEXIST:
            return "Bestaat al";
        default:
            return "Onbekende fout (nummer " + std::to_string(fout) + ")";
    }
}
