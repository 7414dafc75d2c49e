// The file commands on real files where the file system has its own say: a project on another
// file system (a small tmpfs mounted here), links, a FIFO, a folder without rights, room or inodes,
// a name as long as a name may be. Each case runs in a child process, as root or as nobody, so a
// hang ends in a failure and what the child gives up stays there.
//
// Each case reports what it saw as lines of text; the test compares them with what must happen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "bestand/Bestandsbeheer.h"
#include "model/Bestand.h"
#include "support/GescripteDialogen.h"
#include "support/Kindproces.h"
#include "support/LeesAlles.h"
#include "support/Werkmap.h"

namespace {

namespace fs = std::filesystem;

const std::string Sjabloon = "0,1,0,0,0,0,0,Leeg,0,0,10,0,0";
const std::string Oven =
    "0,1,1,1,0,0,1,Temp,0,0,40,2,0,Koud,0,0,10,20,Warm,10,20,40,40,Kachel,1,0,100,1,0,Laag,0,0,20,"
    "50,2,0,1,2,1,0,0";
const std::string OpenFout = "File open error bij testbestand openen\r\n";
const std::string SjabloonFout = "File open error bij default testbestand openen\r\n";
const std::string CreatieFout = "File creatie error bij testbestand opslaan\r\n";
const std::string SchrijfFout = "File schrijf error bij testbestand opslaan\r\n";

const char* Woord(Opslag o) {
    return o == Opslag::Opgeslagen    ? "opgeslagen"
           : o == Opslag::Geannuleerd ? "geannuleerd"
                                      : "mislukt";
}

// One run of the program: the model, scripted dialogues and the file commands.
struct TSessie {
    TFuzzyModel m{};
    TGescripteDialogen d;
    TBestandsbeheer b{m, d};

    // Starts, opens pad and changes the model, so that a save has something new to write.
    bool Open(const std::string& pad) {
        if (!b.FormCreate()) return false;
        d.teOpenen.push_back(pad);
        if (!b.BestandOpenen(false)) return false;
        m.VariabeleLijst[0].Max = 77;
        return true;
    }
    std::string Nieuw() const { return SchrijfBestand(m); }
    std::string Meldingen() const {
        std::string uit;
        for (const std::string& t : d.meldingen) uit += "melding: " + t + "\n";
        return uit;
    }
};

// "oud", "nieuw", "weg" or the bytes themselves: what a file holds now.
std::string Inhoud(const std::string& pad, const TSessie& s) {
    std::error_code fout;
    if (!fs::exists(fs::symlink_status(pad, fout))) return "weg";
    const std::string tekst = LeesAlles(pad);
    return tekst == Oven ? "oud" : tekst == s.Nieuw() ? "nieuw" : "'" + tekst + "'";
}

class EchteBestanden : public ::testing::Test {
  protected:
    void SetUp() override {
        TWerkmap::Schrijf("sjabloon.fld", Sjabloon);
        fs::create_directory("map");
        TWerkmap::Schrijf(bestaand, Oven);
    }
    void TearDown() override {
        std::error_code fout;
        fs::current_path(werkmap.Pad(), fout);
        for (const std::string& m : koppelingen) ::umount2(m.c_str(), MNT_DETACH);
        fs::permissions("map", fs::perms::owner_all, fs::perm_options::add, fout);
    }

    // A tmpfs at `naam` in the working folder: another file system, small on purpose.
    std::string Koppel(const std::string& naam, const std::string& opties) {
        const std::string pad = werkmap.Bestand(naam);
        fs::create_directory(pad);
        if (::mount("tmpfs", pad.c_str(), "tmpfs", 0, opties.c_str()) != 0)
            return std::string("mount: ") + std::strerror(errno);
        koppelingen.push_back(pad);
        return "";
    }

    // Runs werk in a child: as nobody when `zonderRoot`, else as who runs the tests.
    static std::string Kind(bool zonderRoot, const std::function<std::string()>& werk) {
        return InKind(
                   [&]() -> std::string {
                       if (zonderRoot)
                           if (std::string fout = ZonderRoot(); !fout.empty()) return fout;
                       return werk();
                   },
                   20)
            .value_or("the child hung or crashed");
    }

    TWerkmap werkmap;
    const std::string bestaand = werkmap.Bestand("map/oven.FLB");
    std::vector<std::string> koppelingen;
};

#define KOPPEL(naam, opties)                                                   \
    if (std::string fout = Koppel(naam, opties); !fout.empty()) {              \
        GTEST_SKIP() << "no tmpfs, so the case cannot be made real: " << fout; \
    }

// Fills a file system's inodes (leeg) or its space (vol) until it refuses.
void Vul(const fs::path& map, bool ruimte) {
    for (int i = 0; i < 100000; ++i) {
        const std::string pad = (map / ("vulsel" + std::to_string(i))).string();
        const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return;
        if (ruimte) {
            static const std::string blok(65536, 'x');
            while (::write(fd, blok.data(), blok.size()) > 0) {
            }
            ::close(fd);
            return;
        }
        ::close(fd);
    }
}

TEST_F(EchteBestanden, OpslaanAlsBewaartReserveOverBestandssystemenHeen) {
    KOPPEL("usb", "size=256k");
    const std::string doel = werkmap.Bestand("usb/oven.FLB");
    TWerkmap::Schrijf(doel, Oven);
    const std::string verslag = Kind(false, [&]() {
        TSessie s;
        if (!s.Open(doel)) return std::string("could not open");
        s.d.opTeSlaan.push_back(doel);
        const Opslag o = s.b.BestandOpslaanAlsClick();
        return std::string(Woord(o)) + "\nvragen: " + std::to_string(s.d.jaNeeVragen.size()) +
               "\n" + s.Meldingen() + "backup: " + Inhoud("oven.BAK", s) +
               "\nbestand: " + Inhoud(doel, s) +
               "\nnamen op usb: " + std::to_string(TWerkmap::AantalBestanden("usb"));
    });
    EXPECT_EQ(verslag, "opgeslagen\nvragen: 0\nbackup: oud\nbestand: nieuw\nnamen op usb: 1");
}

// When no backup can be made the user is asked; Nee saves nothing, Ja replaces the file.
TEST_F(EchteBestanden, ZonderReservekopieWordtEerstGevraagd) {
    struct Geval {
        const char* naam;
        bool zonderRoot;
        std::string reden;  // as the question gives it
    };
    // The tmpfs case comes last: without one it is skipped, after the other has run.
    for (const Geval& g : {Geval{"workingFolderReadOnly", true, "geen toegang"},
                           Geval{"workingFolderFullAcrossFileSystems", false, "schijf vol"}}) {
        SCOPED_TRACE(g.naam);
        std::string werkmapNu = werkmap.Pad().string();
        if (!g.zonderRoot) {
            KOPPEL("vol", "size=16k");
            Vul(werkmap.Pad() / "vol", true);
            werkmapNu = werkmap.Bestand("vol");
        } else {
            fs::permissions("map", fs::perms(0777));
            fs::permissions(bestaand, fs::perms(0666));
        }
        const std::string verslag = Kind(g.zonderRoot, [&]() {
            TSessie s;
            if (!s.Open(bestaand)) return std::string("could not open");
            fs::current_path(werkmapNu);
            s.d.opTeSlaan = {bestaand, bestaand};
            s.d.antwoorden = {Antwoord::Nee, Antwoord::Ja};
            std::string v = std::string("nee: ") + Woord(s.b.BestandOpslaanAlsClick());
            v += ", " + Inhoud(bestaand, s) + ", backup " + Inhoud("oven.BAK", s) + "\n";
            v += std::string("ja: ") + Woord(s.b.BestandOpslaanAlsClick());
            v += ", " + Inhoud(bestaand, s) + ", backup " + Inhoud("oven.BAK", s) + "\n";
            for (const std::string& vraag : s.d.jaNeeVragen) v += "vraag: " + vraag + "\n";
            v += s.Meldingen();
            v += "namen in map: " +
                 std::to_string(TWerkmap::AantalBestanden(fs::path(bestaand).parent_path()));
            return v;
        });
        const std::string vraag = "vraag: Er kan geen reservekopie van " + bestaand +
                                  " gemaakt worden (" + g.reden + ").\r\nToch vervangen ?\n";
        EXPECT_EQ(verslag,
                  "nee: geannuleerd, oud, backup weg\nja: opgeslagen, nieuw, backup weg\n" + vraag +
                      vraag + "namen in map: 1");
        fs::permissions("map", fs::perms(0755));
        TWerkmap::Schrijf(bestaand, Oven);
    }
}

// Save and Save As write the file a link stands for, and the link stays a link.
TEST_F(EchteBestanden, KoppelingenWijzenNaarHetOpgeslagenBestand) {
    struct Geval {
        const char* naam;
        std::string open;     // the file opened
        std::string opslaan;  // Save As onto this name; "" is Save
        std::string link;     // made before: link -> doel
        std::string doel;
        bool hard;
        std::string verwacht;
    };
    fs::create_directory("andere");
    const std::string snel = werkmap.Bestand("snel.FLB");
    for (const Geval& g : {
             Geval{"absoluteLinkSave", snel, "", snel, bestaand, false,
                   "opgeslagen\nlink blijft: 1\nbestand: nieuw\nbackup: weg\nnamen in map: 1"},
             Geval{"relativeLinkElsewhereSave", werkmap.Bestand("andere/snel.FLB"), "",
                   werkmap.Bestand("andere/snel.FLB"), "../map/oven.FLB", false,
                   "opgeslagen\nlink blijft: 1\nbestand: nieuw\nbackup: weg\nnamen in map: 1"},
             Geval{"saveAsOntoALink", bestaand, snel, snel, bestaand, false,
                   "opgeslagen\nlink blijft: 1\nbestand: nieuw\nbackup: oud, gewoon bestand: "
                   "1\nnamen in map: 1"},
             Geval{"hardLinkSave", bestaand, "", werkmap.Bestand("map/tweede.FLB"), bestaand, true,
                   "opgeslagen\nlink blijft: 1\nbestand: nieuw\nbackup: weg\nnamen in map: 2"},
         }) {
        SCOPED_TRACE(g.naam);
        if (g.hard)
            fs::create_hard_link(g.doel, g.link);
        else
            fs::create_symlink(g.doel, g.link);
        const std::string bak =
            fs::path(g.opslaan.empty() ? g.open : g.opslaan).stem().string() + ".BAK";
        const std::string verslag = Kind(false, [&]() {
            TSessie s;
            if (!s.Open(g.open)) return std::string("could not open");
            Opslag o;
            if (g.opslaan.empty()) {
                o = s.b.BestandOpslaanClick();
            } else {
                s.d.opTeSlaan.push_back(g.opslaan);
                o = s.b.BestandOpslaanAlsClick();
            }
            const bool linkBlijft = g.hard ? fs::equivalent(g.link, bestaand) &&
                                                 fs::hard_link_count(bestaand) == 2 &&
                                                 Inhoud(g.link, s) == "nieuw"
                                           : fs::is_symlink(g.link);
            std::string v = std::string(Woord(o)) + "\n" + s.Meldingen() +
                            "link blijft: " + std::to_string(linkBlijft) +
                            "\nbestand: " + Inhoud(bestaand, s) + "\nbackup: " + Inhoud(bak, s);
            if (fs::exists(fs::symlink_status(bak)))
                v += ", gewoon bestand: " +
                     std::to_string(fs::is_regular_file(fs::symlink_status(bak)));
            return v + "\nnamen in map: " + std::to_string(TWerkmap::AantalBestanden("map"));
        });
        EXPECT_EQ(verslag, g.verwacht);
        std::error_code fout;
        fs::remove(g.link, fout);
        fs::remove(bak, fout);
        TWerkmap::Schrijf(bestaand, Oven);
    }
}

// A link to a file that does not exist yet: Save As creates the file the link points at.
TEST_F(EchteBestanden, OpslaanAlsOpEenLosseKoppelingMaaktHaarDoel) {
    const std::string los = werkmap.Bestand("los.FLB");
    fs::create_symlink("map/nieuw.FLB", los);
    TSessie s;
    ASSERT_TRUE(s.Open(bestaand));
    s.d.opTeSlaan.push_back(los);
    EXPECT_EQ(s.b.BestandOpslaanAlsClick(), Opslag::Opgeslagen);
    EXPECT_TRUE(fs::is_symlink(los));
    EXPECT_EQ(Inhoud("map/nieuw.FLB", s), "nieuw");
    EXPECT_FALSE(fs::exists(fs::symlink_status("oven.BAK")));
    EXPECT_FALSE(fs::exists(fs::symlink_status("nieuw.BAK")));
    EXPECT_EQ(s.b.HuidigBestand(), los);
}

// Save keeps the file's permission bits and its owner and group: as root by handing the new file
// to them, as another user by writing the file in place.
TEST_F(EchteBestanden, OpslaanHoudtRechtenEnEigenaar) {
    struct Geval {
        const char* naam;
        bool zonderRoot;
        uid_t eigenaar;
        gid_t groep;
        fs::perms rechten;
    };
    for (const Geval& g :
         {Geval{"rootSavesAFileOfNobody", false, Niemand, Niemand, fs::perms(0640)},
          Geval{"nobodySavesAFileOfRoot", true, 0, 0, fs::perms(0666)}}) {
        SCOPED_TRACE(g.naam);
        if (::geteuid() != 0) GTEST_SKIP() << "changing owners needs root";
        ASSERT_EQ(::chown(bestaand.c_str(), g.eigenaar, g.groep), 0);
        fs::permissions(bestaand, g.rechten);
        fs::permissions("map", fs::perms(0777));
        const std::string verslag = Kind(g.zonderRoot, [&]() {
            TSessie s;
            if (!s.Open(bestaand)) return std::string("could not open");
            const Opslag o = s.b.BestandOpslaanClick();
            return std::string(Woord(o)) + "\n" + s.Meldingen() + "bestand: " + Inhoud(bestaand, s);
        });
        EXPECT_EQ(verslag, "opgeslagen\nbestand: nieuw");
        struct stat info {};
        ASSERT_EQ(::stat(bestaand.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, g.eigenaar);
        EXPECT_EQ(info.st_gid, g.groep);
        EXPECT_EQ(info.st_mode & 07777, static_cast<unsigned>(g.rechten));
        EXPECT_EQ(TWerkmap::AantalBestanden("map"), 1);
        fs::permissions("map", fs::perms(0755));
    }
}

// Where no temporary file can be made beside it, a file that may be written is written in place.
TEST_F(EchteBestanden, ZonderTijdelijkBestandWordtTerPlekkeGeschreven) {
    // A folder that refuses new names, a file that takes writes.
    {
        SCOPED_TRACE("readOnlyFolder");
        fs::permissions(bestaand, fs::perms(0666));
        fs::permissions("map", fs::perms(0555));
        const std::string verslag = Kind(true, [&]() {
            TSessie s;
            if (!s.Open(bestaand)) return std::string("could not open");
            const int fd = ::open("map/proef", O_CREAT | O_EXCL | O_WRONLY, 0644);
            if (fd >= 0) return std::string("the folder still takes new names");
            const Opslag o = s.b.BestandOpslaanClick();
            return std::string(Woord(o)) + "\n" + s.Meldingen() + "bestand: " + Inhoud(bestaand, s);
        });
        EXPECT_EQ(verslag, "opgeslagen\nbestand: nieuw");
        fs::permissions("map", fs::perms(0755));
        EXPECT_EQ(TWerkmap::AantalBestanden("map"), 1);
    }
    // A file system without a free inode: Save, Save As with its backup in the working folder,
    // and a write that fails part-way, after which the previous text is back.
    {
        SCOPED_TRACE("noInodesLeft");
        KOPPEL("vol", "size=256k,nr_inodes=8");
        const std::string doel = werkmap.Bestand("vol/oven.FLB");
        TWerkmap::Schrijf(doel, Oven);
        Vul(werkmap.Pad() / "vol", false);
        const std::string verslag = Kind(false, [&]() {
            TSessie s;
            if (!s.Open(doel)) return std::string("could not open");
            const int fd = ::open("vol/proef", O_CREAT | O_EXCL | O_WRONLY, 0644);
            if (fd >= 0) return std::string("the file system still has inodes");
            std::string v = std::string("opslaan: ") + Woord(s.b.BestandOpslaanClick());
            v += ", " + Inhoud(doel, s) + "\n";
            const std::string eerste = s.Nieuw();
            s.m.VariabeleLijst[0].Max = 78;
            s.d.opTeSlaan.push_back(doel);
            v += std::string("opslaan als: ") + Woord(s.b.BestandOpslaanAlsClick());
            v += ", " + Inhoud(doel, s) +
                 ", backup is de vorige: " + std::to_string(LeesAlles("oven.BAK") == eerste) + "\n";
            const std::string tweede = s.Nieuw();
            s.m.VariabeleLijst[0].Max = 79;
            long over = 20;
            s.b.Schrijf = [&over](int f, const void* data, std::size_t n) -> ssize_t {
                if (over <= 0) {
                    errno = ENOSPC;
                    return -1;
                }
                const std::size_t stuk = std::min<std::size_t>(n, static_cast<std::size_t>(over));
                over -= static_cast<long>(stuk);
                return ::write(f, data, stuk);
            };
            v += std::string("mislukt: ") + Woord(s.b.BestandOpslaanClick());
            v += ", vorige tekst terug: " + std::to_string(LeesAlles(doel) == tweede) + "\n";
            return v + s.Meldingen();
        });
        EXPECT_EQ(
            verslag,
            "opslaan: opgeslagen, nieuw\nopslaan als: opgeslagen, nieuw, backup is de vorige: "
            "1\nmislukt: mislukt, vorige tekst terug: 1\nmelding: " +
                SchrijfFout + "Schijf vol\n");
    }
}

// A name of 255 bytes, the longest a name may be: the temporary name beside it is shortened.
TEST_F(EchteBestanden, DeLangsteNaamKanWordenOpgeslagen) {
    const std::string naam = std::string(251, 'a') + ".FLB";
    const std::string doel = werkmap.Bestand("map/" + naam);
    TSessie s;
    ASSERT_TRUE(s.Open(bestaand));
    for (int keer = 0; keer < 2; ++keer) {
        s.d.opTeSlaan.push_back(doel);
        EXPECT_EQ(s.b.BestandOpslaanAlsClick(), Opslag::Opgeslagen);
        EXPECT_EQ(Inhoud(doel, s), "nieuw");
        s.b.BestandOpslaanClick();
        EXPECT_EQ(TWerkmap::AantalBestanden("map"), 2);
    }
    EXPECT_TRUE(s.d.meldingen.empty());
    EXPECT_EQ(LeesAlles(std::string(251, 'a') + ".BAK"), s.Nieuw());
}

// A FIFO or a folder where a file is expected is refused at once: reading one would wait for a
// writer forever. After start-up the program goes on with everything as it was.
TEST_F(EchteBestanden, GeenGewoonBestandWordtZonderWachtenGeweigerd) {
    ASSERT_EQ(::mkfifo("map/buis.FLB", 0666), 0);
    const std::string buis = werkmap.Bestand("map/buis.FLB");
    struct Geval {
        const char* naam;
        std::function<std::string(TSessie&)> doe;
        std::string verwacht;
    };
    for (const Geval& g : {
             Geval{"openAFifo",
                   [&](TSessie& s) {
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       s.d.teOpenen.push_back(buis);
                       s.b.BestandOpenClick();
                       return std::string();
                   },
                   "melding: " + OpenFout + "Geen gewoon bestand\n"},
             Geval{"openAFolder",
                   [&](TSessie& s) {
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       s.d.teOpenen.push_back(werkmap.Bestand("map"));
                       s.b.BestandOpenClick();
                       return std::string();
                   },
                   "melding: " + OpenFout + "Is een map\n"},
             Geval{"saveAsOntoAFifo",
                   [&](TSessie& s) {
                       s.d.opTeSlaan.push_back(buis);
                       return std::string(Woord(s.b.BestandOpslaanAlsClick())) + "\n";
                   },
                   "mislukt\nmelding: " + CreatieFout + "Geen gewoon bestand\n"},
             Geval{"newWithAFifoAsTemplate",
                   [&](TSessie& s) {
                       fs::rename("sjabloon.fld", "sjabloon.echt");
                       ::mkfifo("sjabloon.fld", 0666);
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       s.b.bestandNieuwClick();
                       return std::string();
                   },
                   "melding: " + SjabloonFout + "Geen gewoon bestand\n"},
         }) {
        SCOPED_TRACE(g.naam);
        const std::string verslag = Kind(false, [&]() {
            TSessie s;
            if (!s.Open(bestaand)) return std::string("could not open");
            const TFuzzyModel voor = s.m;
            std::string v = g.doe(s);
            v += s.Meldingen();
            v += "model gelijk: " + std::to_string(s.m == voor);
            v += ", huidig gelijk: " + std::to_string(s.b.HuidigBestand() == bestaand);
            v += ", beeindigd: " + std::to_string(s.d.beeindigd || s.b.Beeindigd());
            return v;
        });
        EXPECT_EQ(verslag, g.verwacht + "model gelijk: 1, huidig gelijk: 1, beeindigd: 0");
        std::error_code fout;
        if (fs::exists("sjabloon.echt")) {
            fs::remove("sjabloon.fld");
            fs::rename("sjabloon.echt", "sjabloon.fld");
        }
    }
    // Only at start-up, with no model yet, does the template's refusal end the program.
    fs::rename("sjabloon.fld", "sjabloon.echt");
    ASSERT_EQ(::mkfifo("sjabloon.fld", 0666), 0);
    const std::string verslag = Kind(false, [&]() {
        TSessie s;
        const bool gestart = s.b.FormCreate();
        return std::string("gestart: ") + std::to_string(gestart) + "\n" + s.Meldingen() +
               "beeindigd: " + std::to_string(s.d.beeindigd && s.b.Beeindigd());
    });
    EXPECT_EQ(verslag,
              "gestart: 0\nmelding: " + SjabloonFout + "Geen gewoon bestand\nbeeindigd: 1");
}

// A file that cannot be read shows its usual message with the reason beneath it, and leaves
// the model, the current file and the caption as they were; the program goes on.
TEST_F(EchteBestanden, OnleesbaarBestandBeeindigtNiets) {
    struct Geval {
        const char* naam;
        bool zonderRoot;
        std::function<void()> voorbereiden;
        std::function<bool(TSessie&)> doe;  // true when an editor may close
        std::string verwacht;
    };
    const std::string geheim = werkmap.Bestand("map/geheim.FLB");
    for (const Geval& g : {
             Geval{"noReadPermission", true,
                   [&]() {
                       TWerkmap::Schrijf(geheim, Oven);
                       fs::permissions(geheim, fs::perms::none);
                   },
                   [&](TSessie& s) {
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       s.d.teOpenen.push_back(geheim);
                       s.b.BestandOpenClick();
                       return false;
                   },
                   "melding: " + OpenFout + "Geen toegang\n"},
             Geval{"missingFile",
                   false,
                   {},
                   [&](TSessie& s) {
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       s.d.teOpenen.push_back(werkmap.Bestand("map/weg.FLB"));
                       s.b.BestandOpenClick();
                       return false;
                   },
                   "melding: " + OpenFout + "Bestand bestaat niet\n"},
             Geval{"folderGoneWhenAnEditorThrowsChangesAway",
                   false,
                   {},
                   [&](TSessie& s) {
                       fs::rename(fs::path(bestaand).parent_path(), werkmap.Bestand("elders"));
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       return s.b.MagEditorSluiten();
                   },
                   "melding: " + OpenFout + "Map bestaat niet\n"},
             Geval{"templateGoneOnNew",
                   false,
                   {},
                   [&](TSessie& s) {
                       fs::remove("sjabloon.fld");
                       s.d.antwoorden.push_back(Antwoord::Nee);
                       s.b.bestandNieuwClick();
                       return false;
                   },
                   "melding: " + SjabloonFout + "Bestand bestaat niet\n"},
         }) {
        SCOPED_TRACE(g.naam);
        if (g.voorbereiden) g.voorbereiden();
        const std::string verslag = Kind(g.zonderRoot, [&]() {
            TSessie s;
            if (!s.Open(bestaand)) return std::string("could not open");
            std::vector<std::string> titels;
            s.b.BijTitelWijziging = [&](const std::string& t) { titels.push_back(t); };
            const TFuzzyModel voor = s.m;
            const bool sluiten = g.doe(s);
            std::string v = s.Meldingen();
            v += "model gelijk: " + std::to_string(s.m == voor);
            v += ", huidig gelijk: " + std::to_string(s.b.HuidigBestand() == bestaand);
            v += ", titel gelijk: " + std::to_string(titels.empty());
            v += ", sluiten: " + std::to_string(sluiten);
            v += ", beeindigd: " + std::to_string(s.d.beeindigd || s.b.Beeindigd());
            return v;
        });
        EXPECT_EQ(verslag, g.verwacht +
                               "model gelijk: 1, huidig gelijk: 1, titel gelijk: 1, sluiten: 0, "
                               "beeindigd: 0");
        std::error_code fout;
        if (fs::exists("elders")) fs::rename("elders", "map");
        TWerkmap::Schrijf("sjabloon.fld", Sjabloon);
    }
}

}  // namespace
