#include "bestand/Schrijven.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>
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

// An open file handle, closed when it goes. Sluit reports the close of a file whose bytes count.
class TFd {
  public:
    explicit TFd(int fd = -1) : fd_(fd) {}
    TFd(TFd&& ander) noexcept : fd_(std::exchange(ander.fd_, -1)) {}
    TFd& operator=(TFd&& ander) noexcept {
        if (this != &ander) {
            Sluit();
            fd_ = std::exchange(ander.fd_, -1);
        }
        return *this;
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    ~TFd() { Sluit(); }

    int operator*() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // 0, or the error number of the close.
    int Sluit() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

TFd OpenMap(const std::string& map) {
    return TFd(::open(map.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

constexpr std::size_t MaxNaam = 255;
constexpr std::size_t MaxPid = 10;
constexpr std::size_t Letters = 6;

// The start of the names a save gives its temporary files beside `naam`:
// ".NAAM.tijdelijk-" + process number + "-" + six letters or digits, the name shortened where
// the whole would be longer than a name may be.
std::string TijdelijkVoorvoegsel(const std::string& naam) {
    const std::string staart = ".tijdelijk-";
    std::string voorvoegsel = "." + naam;
    voorvoegsel.resize(
        std::min(voorvoegsel.size(), MaxNaam - staart.size() - MaxPid - 1 - Letters));
    return voorvoegsel + staart;
}

bool IsLetterOfCijfer(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// What an earlier save that was killed left: a temporary name of the same target whose process
// no longer runs (a running one may be another save of the same file, still busy).
bool IsAchtergelaten(std::string_view naam, std::string_view voorvoegsel) {
    if (naam.substr(0, voorvoegsel.size()) != voorvoegsel) return false;
    const std::string_view rest = naam.substr(voorvoegsel.size());
    const std::size_t streep = rest.find('-');
    if (streep == 0 || streep > MaxPid || rest.size() != streep + 1 + Letters) return false;
    long long pid = 0;
    for (const char c : rest.substr(0, streep)) {
        if (c < '0' || c > '9') return false;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : rest.substr(streep + 1))
        if (!IsLetterOfCijfer(c)) return false;
    if (pid <= 0 || pid > 0x7fffffff) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files that killed saves of `naam` left in the folder `map`; nothing else.
void RuimAchtergelatenOp(int map, const std::string& naam) {
    const int lezen = ::openat(map, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lezen < 0) return;
    DIR* d = ::fdopendir(lezen);
    if (!d) {
        ::close(lezen);
        return;
    }
    const std::string voorvoegsel = TijdelijkVoorvoegsel(naam);
    std::vector<std::string> weg;
    while (const dirent* e = ::readdir(d))
        if (IsAchtergelaten(e->d_name, voorvoegsel)) weg.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& w : weg) {
        struct stat info {};
        if (::fstatat(map, w.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(map, w.c_str(), 0);
    }
}

std::string WillekeurigeLetters() {
    static const char tekens[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char r[Letters] = {};
    if (::getrandom(r, sizeof r, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof r)) {
        static unsigned teller = 0;
        const auto t =
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (std::size_t i = 0; i < Letters; ++i)
            r[i] = static_cast<unsigned char>((t >> (i * 5)) + teller++);
    }
    std::string letters;
    for (const unsigned char c : r) letters += tekens[c % 62];
    return letters;
}

// A name in `map` for the open file fd, which has none yet. 0, or the error number.
int Koppel(int fd, int map, const std::string& naam) {
    if (::linkat(fd, "", map, naam.c_str(), AT_EMPTY_PATH) == 0) return 0;
    // Without the right to link a handle directly, through its entry in /proc.
    if (errno == EEXIST) return EEXIST;
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, proc.c_str(), map, naam.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// A new file in a folder, taken away again unless it reached its place. Where the file system
// can (O_TMPFILE) it has no name at all while it is written, so a kill then leaves nothing behind;
// it is named only at the end. Elsewhere it has a temporary name from the start, which the next
// save of the same target removes if a kill left it.
class TTijdelijk {
  public:
    TTijdelijk(int map, const std::string& naam)
        : map_(map), voorvoegsel_(TijdelijkVoorvoegsel(naam)) {}
    TTijdelijk(const TTijdelijk&) = delete;
    TTijdelijk& operator=(const TTijdelijk&) = delete;
    ~TTijdelijk() {
        if (!naam_.empty()) ::unlinkat(map_, naam_.c_str(), 0);
    }

    // 0, or the error number.
    int Maak() {
        // Only where the name can be given later: a chroot may lack /proc.
        if (::access("/proc/self/fd", X_OK) == 0) {
            fd_ = TFd(::openat(map_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
            if (fd_) return 0;
        }
        return Noem([this](const std::string& naam) {
            fd_ = TFd(::openat(map_, naam.c_str(),
                               O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            return fd_ ? 0 : errno;
        });
    }
    int Fd() const { return *fd_; }
    int Sluit() { return fd_.Sluit(); }

    // Gives the file its temporary name, if it has none (before Sluit). 0, or the error number.
    int Benoem() {
        if (!naam_.empty()) return 0;
        return Noem([this](const std::string& naam) { return Koppel(*fd_, map_, naam); });
    }
    // Takes the place of `doel`: 0, or the error number.
    int Vervang(const std::string& doel) {
        if (::renameat(map_, naam_.c_str(), AT_FDCWD, doel.c_str()) != 0) return errno;
        naam_.clear();
        return 0;
    }
    // Gives the file the name `naam` in its folder as well, never in place of a file that has it
    // (EEXIST). 0, or the error number.
    int KoppelAls(const std::string& naam) {
        if (naam_.empty()) return Koppel(*fd_, map_, naam);
        return ::linkat(map_, naam_.c_str(), map_, naam.c_str(), 0) == 0 ? 0 : errno;
    }

  private:
    int Noem(const std::function<int(const std::string&)>& probeer) {
        for (int poging = 0; poging < 100; ++poging) {
            std::string naam =
                voorvoegsel_ + std::to_string(::getpid()) + "-" + WillekeurigeLetters();
            const int fout = probeer(naam);
            if (fout == 0) naam_ = std::move(naam);
            if (fout != EEXIST) return fout;
        }
        return EEXIST;
    }

    int map_;
    std::string voorvoegsel_;
    TFd fd_;
    std::string naam_;  // empty while the file has no name of its own
};

// Copies from the start of `van` to the position of `naar`. 0, or the error number.
int KopieerInhoud(int van, int naar) {
    char blok[65536];
    for (off_t plek = 0;;) {
        const ssize_t n = ::pread(van, blok, sizeof blok, plek);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (const int fout =
                SchrijfAlles(naar, {blok, static_cast<std::size_t>(n)}, GewoonSchrijven))
            return fout;
        plek += n;
    }
}

// A complete, flushed copy of the file open as `bron`, named `naam` in the folder `map`. It
// appears whole or not at all, and never in place of a file of that name (EEXIST).
// 0, or the error number.
int KopieerNaar(int bron, int map, const std::string& naam, mode_t modus) {
    RuimAchtergelatenOp(map, naam);
    TTijdelijk kopie(map, naam);
    int fout = kopie.Maak();
    if (fout == 0 && ::fchmod(kopie.Fd(), modus) != 0) fout = errno;
    if (fout == 0) fout = KopieerInhoud(bron, kopie.Fd());
    if (fout == 0 && ::fsync(kopie.Fd()) != 0) fout = errno;
    if (fout == 0) fout = kopie.KoppelAls(naam);
    if (const int sluiten = kopie.Sluit(); fout == 0) fout = sluiten;
    if (fout != 0 && fout != EEXIST) ::unlinkat(map, naam.c_str(), 0);
    return fout;
}

enum class Reserve { Geen, Gekoppeld, Gekopieerd };

// A backup that is taken away again unless the save it belongs to is done.
struct TReserve {
    std::string naam;
    Reserve soort = Reserve::Geen;
    TReserve() = default;
    TReserve(const TReserve&) = delete;
    TReserve& operator=(const TReserve&) = delete;
    ~TReserve() {
        if (soort != Reserve::Geen) ::unlink(naam.c_str());
    }
    void Houd() { soort = Reserve::Geen; }
};

// The backup is made without taking the old file from its place, so that its name holds the old
// text until the new one replaces it in one rename: a second name for the file (a hard link) where
// it may have one, else a complete copy. Writing in place needs a copy: a second name would see
// the file change.
void MaakBackup(TReserve& reserve, const std::string& echt, const std::string& naam,
                bool alleenKopie, mode_t modus, std::string& reden) {
    reserve.naam = naam;
    std::string bestaatAl = std::filesystem::path(naam).filename().string();
    bestaatAl.append(" bestaat al");
    struct stat info {};
    if (::lstat(naam.c_str(), &info) == 0) {
        reden = bestaatAl;
        return;
    }
    int fout = 0;
    if (!alleenKopie) {
        if (::link(echt.c_str(), naam.c_str()) == 0) {
            reserve.soort = Reserve::Gekoppeld;
            return;
        }
        fout = errno;
    }
    if (fout != EEXIST) {
        const TFd map = OpenMap(Map(naam));
        const TFd bron(::open(echt.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        fout = !map || !bron ? errno
                             : KopieerNaar(*bron, *map,
                                           std::filesystem::path(naam).filename().string(), modus);
        if (fout == 0) {
            reserve.soort = Reserve::Gekopieerd;
            return;
        }
    }
    reden = fout == EEXIST ? bestaatAl : KleineBeginletter(FoutReden(fout, naam));
}

// Where the old text of a file written in place is kept until the new text is whole: beside the
// file, else in the working folder, else in the temporary folder. The name carries the file's
// device and inode, so no other file is taken for it; one that a killed write left is kept as
// it is, since the file itself may be half written since. "" when no folder takes a copy.
std::string BewaarVorige(const std::string& echt, int bron, const struct stat& oud) {
    std::string naam = std::filesystem::path(echt).filename().string();
    const std::string staart =
        ".vorige-" + std::to_string(oud.st_dev) + "-" + std::to_string(oud.st_ino);
    naam.resize(std::min(naam.size(), MaxNaam - staart.size()));
    naam += staart;
    const char* tmp = std::getenv("TMPDIR");
    for (const std::string& map :
         {Map(echt), std::string("."), std::string(tmp && *tmp ? tmp : "/tmp")}) {
        const TFd mapFd = OpenMap(map);
        if (!mapFd) continue;
        const int fout = KopieerNaar(bron, *mapFd, naam, 0600);
        struct stat info {};
        if (fout == 0 ||
            (fout == EEXIST && ::fstatat(*mapFd, naam.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISREG(info.st_mode)))
            return std::filesystem::absolute(std::filesystem::path(map) / naam)
                .lexically_normal()
                .string();
    }
    return "";
}

struct TTerPlekke {
    TSchrijfUitslag uitslag;
    bool oudHersteld = false;
};

// Writes over the file itself: it keeps the file's links, owner and folder, but cannot be atomic.
// So a complete copy of the old text is kept first, and removed only once the new text is whole
// and flushed: a kill at any moment leaves the old text, the new text or that copy.
TTerPlekke SchrijfTerPlekke(const std::string& echt, std::string_view tekst,
                            const TSchrijfFunctie& schrijf, bool maak, mode_t modus) {
    TTerPlekke t;
    const TFd fd(::open(
        echt.c_str(),
        O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | (maak ? O_CREAT | O_EXCL : 0), modus));
    if (!fd) {
        t.uitslag = {SchrijfFout::Creatie, FoutReden(errno, echt)};
        return t;
    }
    struct stat info {};
    if (::fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        t.uitslag = {SchrijfFout::Creatie, "Geen gewoon bestand"};
        return t;
    }
    std::string vorige;
    TFd oud;
    if (!maak) {
        oud = TFd(::open(echt.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (oud) vorige = BewaarVorige(echt, *oud, info);
        if (vorige.empty()) {
            t.uitslag = {SchrijfFout::Creatie,
                         "Nergens plaats voor een kopie van het oude bestand"};
            return t;
        }
    }
    int fout = SchrijfAlles(*fd, tekst, schrijf);
    if (fout == 0 && ::ftruncate(*fd, static_cast<off_t>(tekst.size())) != 0) fout = errno;
    if (fout == 0 && ::fsync(*fd) != 0) fout = errno;
    if (fout != 0 && !maak && ::lseek(*fd, 0, SEEK_SET) == 0) {
        const TFd kopie(::open(vorige.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat k {};
        t.oudHersteld = kopie && ::fstat(*kopie, &k) == 0 && KopieerInhoud(*kopie, *fd) == 0 &&
                        ::ftruncate(*fd, k.st_size) == 0 && ::fsync(*fd) == 0;
    }
    if (fout == 0 || t.oudHersteld) {
        if (!vorige.empty()) ::unlink(vorige.c_str());
    }
    if (fout != 0) {
        if (maak) ::unlink(echt.c_str());
        std::string reden = FoutReden(fout, echt);
        if (!t.oudHersteld && !maak) reden += "; de vorige tekst staat in " + vorige;
        t.uitslag = {SchrijfFout::Schrijven, reden};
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

    // The temporary file lives through a handle on its folder, not by its path: a folder moved
    // away during the write would otherwise keep it.
    const TFd map = OpenMap(Map(echt));
    if (!map) return creatie(errno, echt);
    const std::string naam = std::filesystem::path(echt).filename().string();
    RuimAchtergelatenOp(*map, naam);
    TTijdelijk tijdelijk(*map, naam);
    const bool metTijdelijk = tijdelijk.Maak() == 0;

    bool eigenaarBehouden = true;
    if (metTijdelijk) {
        struct stat nieuw {};
        if (bestaat && ::fstat(tijdelijk.Fd(), &nieuw) == 0 &&
            (nieuw.st_uid != oud.st_uid || nieuw.st_gid != oud.st_gid) &&
            ::fchown(tijdelijk.Fd(), oud.st_uid, oud.st_gid) != 0)
            eigenaarBehouden = false;
        ::fchmod(tijdelijk.Fd(), modus);  // after fchown, which may clear set-id bits
        int fout = SchrijfAlles(tijdelijk.Fd(), tekst, schrijf);
        if (fout == 0 && ::fsync(tijdelijk.Fd()) != 0) fout = errno;
        if (fout != 0) return {SchrijfFout::Schrijven, FoutReden(fout, echt)};
    }

    // The backup is made only once the new text is safely on disk, and is taken away again if
    // the save fails after all.
    TReserve reserve;
    if (backup && bestaat) {
        std::string reden;
        MaakBackup(reserve, echt, backup->naam, !metTijdelijk, modus, reden);
        if (reserve.soort != Reserve::Gekoppeld && beschermd) return creatie(beschermdFout, echt);
        if (reserve.soort == Reserve::Geen && !(backup->toch && backup->toch(reden)))
            return {SchrijfFout::Afgebroken, ""};
    } else if (beschermd) {
        return creatie(beschermdFout, echt);
    }

    // A rename would split hard links, or hand the file to this user when its owner cannot be
    // kept: then the file is written in place, with the complete temporary file as proof that
    // the text fits.
    const bool terPlekke = !metTijdelijk || (bestaat && reserve.soort != Reserve::Gekoppeld &&
                                             (oud.st_nlink > 1 || !eigenaarBehouden));
    if (!terPlekke) {
        // Named only now, so that a kill leaves a temporary name for as short a time as can be.
        int fout = tijdelijk.Benoem();
        if (fout == 0) {
            fout = tijdelijk.Sluit();
            if (fout != 0) return {SchrijfFout::Schrijven, FoutReden(fout, echt)};
            fout = tijdelijk.Vervang(echt);
        }
        if (fout != 0) return creatie(fout, echt);
        reserve.Houd();
        return {};
    }
    const TTerPlekke t = SchrijfTerPlekke(echt, tekst, schrijf, !bestaat, modus);
    // A copied backup holds a whole old text too once writing in place failed for good.
    if (t.uitslag.fout == SchrijfFout::Geen ||
        !(t.oudHersteld || t.uitslag.fout == SchrijfFout::Creatie))
        reserve.Houd();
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
