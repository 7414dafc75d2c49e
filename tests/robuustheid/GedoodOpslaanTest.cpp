// A save killed at every system call it makes, one run per call: the target must hold its old
// text or its new one, or, when it is written in place, a complete copy of the old text must
// stand beside it; a backup holds the whole old text or is not there; and the next save leaves
// nothing of the killed one behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bestand/Schrijven.h"
#include "support/Afbreken.h"
#include "support/LeesAlles.h"
#include "support/Werkmap.h"

namespace {

namespace fs = std::filesystem;

// Long enough for several writes of the copy, different in every block, and not of one length,
// so that a new text over part of an old one shows.
std::string Tekst(char soort, std::size_t lengte) {
    std::string t;
    for (std::size_t i = 0; t.size() < lengte; ++i) t += soort + std::to_string(i * 7919) + ",";
    t.resize(lengte);
    return t;
}
const std::string Oud = Tekst('o', 200000);
const std::string Nieuw = Tekst('n', 75000);

ssize_t Schrijf(int fd, const void* data, std::size_t lengte) { return ::write(fd, data, lengte); }

// The names in a folder, sorted.
std::vector<std::string> Namen(const fs::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::string Wat(const std::string& pad) {
    if (!fs::exists(fs::symlink_status(pad))) return "weg";
    const std::string t = LeesAlles(pad);
    return t == Oud ? "oud" : t == Nieuw ? "nieuw" : std::to_string(t.size()) + " andere bytes";
}

class GedoodOpslaan : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directory("d"); }

    // Kills `opslaan` at each of its system calls in turn; `voor` sets the scene each time and
    // `controleer` judges what the kill left. Returns the number of calls of a whole save, or
    // -1 where this process may not trace another.
    int BijElkeAanroep(const std::function<void()>& voor, const std::function<void()>& opslaan,
                       const std::function<void(int)>& controleer) {
        voor();
        const TAfbreking heel = DoodBijAanroep(opslaan, 0);
        if (!heel.gevolgd) return -1;
        EXPECT_FALSE(heel.gedood);
        for (int n = 1; n <= heel.aanroepen && !HasFailure(); ++n) {
            voor();
            const TAfbreking a = DoodBijAanroep(opslaan, n);
            EXPECT_TRUE(a.gedood) << "call " << n;
            controleer(n);
        }
        return heel.aanroepen;
    }

    TWerkmap werkmap;
    const std::string doel = werkmap.Bestand("d/kas.c");
};

// A hard link makes the save write over the file itself. A kill at any moment leaves the old
// text, the new text, or a complete copy of the old text beside it under a name that tells
// whose it is; the next save puts the new text in both names and clears the copy away.
TEST_F(GedoodOpslaan, TerPlekkeLaatOudNieuwOfEenVolledigeKopie) {
    const std::string tweede = werkmap.Bestand("d/tweede.c");
    int metKopie = 0;
    const int aanroepen = BijElkeAanroep(
        [&] {
            fs::remove_all("d");
            fs::create_directory("d");
            TWerkmap::Schrijf(doel, Oud);
            fs::create_hard_link(doel, tweede);
        },
        [&] { SchrijfVeilig(doel, Nieuw, Schrijf); },
        [&](int n) {
            const std::string nu = Wat(doel);
            std::vector<std::string> kopieen;
            for (const std::string& naam : Namen("d"))
                if (naam.rfind("kas.c.vorige-", 0) == 0) kopieen.push_back(naam);
            ASSERT_LE(kopieen.size(), 1u) << "call " << n;
            if (nu != "oud" && nu != "nieuw") {
                ASSERT_EQ(kopieen.size(), 1u) << "call " << n << ": kas.c holds " << nu;
                EXPECT_EQ(Wat("d/" + kopieen[0]), "oud") << "call " << n;
                ++metKopie;
            }
            EXPECT_EQ(SchrijfVeilig(doel, Nieuw, Schrijf).fout, SchrijfFout::Geen);
            EXPECT_EQ(Wat(doel), "nieuw");
            EXPECT_TRUE(fs::equivalent(doel, tweede)) << "call " << n;
            EXPECT_EQ(Namen("d"), (std::vector<std::string>{"kas.c", "tweede.c"})) << "call " << n;
        });
    if (aanroepen < 0) GTEST_SKIP() << "no ptrace here, so no kill at an exact call";
        // The copy was needed: some kills fell in the middle of writing the file. The address
        // sanitizer's runtime changes the calls a save makes, so there the count says nothing.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_GT(metKopie, 0) << "of " << aanroepen << " calls";
#else
    (void)metKopie;
#endif
}

// Save As onto an existing file: the name holds the old text or the new one at every moment, and
// the backup, where there is one, the whole old text.
TEST_F(GedoodOpslaan, OpslaanAlsLaatDeNaamNooitLeeg) {
    const TBackup backup{werkmap.Bestand("kas.BAK"), [](const std::string&) { return true; }};
    std::vector<std::string> gezien;
    const int aanroepen = BijElkeAanroep(
        [&] {
            fs::remove_all("d");
            fs::remove("kas.BAK");
            fs::create_directory("d");
            TWerkmap::Schrijf(doel, Oud);
        },
        [&] { SchrijfVeilig(doel, Nieuw, Schrijf, &backup); },
        [&](int n) {
            const std::string nu = Wat(doel), bak = Wat("kas.BAK");
            EXPECT_TRUE(nu == "oud" || nu == "nieuw") << "call " << n << ": kas.c " << nu;
            EXPECT_TRUE(bak == "weg" || bak == "oud") << "call " << n << ": kas.BAK " << bak;
            if (gezien.empty() || gezien.back() != nu + "/" + bak) gezien.push_back(nu + "/" + bak);
            EXPECT_EQ(SchrijfVeilig(doel, Nieuw, Schrijf).fout, SchrijfFout::Geen);
            EXPECT_EQ(Namen("d"), std::vector<std::string>{"kas.c"}) << "call " << n;
        });
    if (aanroepen < 0) GTEST_SKIP() << "no ptrace here, so no kill at an exact call";
    // In this order: first the backup beside the untouched file, then the replacement.
    EXPECT_EQ(gezien, (std::vector<std::string>{"oud/weg", "oud/oud", "nieuw/oud"}));
}

// What the next save removes: only what a killed save of the same target left, by its name and
// only when the process that made it no longer runs.
TEST_F(GedoodOpslaan, DeVolgendeOpslagRuimtAlleenHetAchtergelatene) {
    const pid_t dood = ::fork();
    if (dood == 0) ::_exit(0);
    ASSERT_GT(dood, 0);
    ::waitpid(dood, nullptr, 0);
    const std::string d = std::to_string(dood), ik = std::to_string(::getpid());
    TWerkmap::Schrijf(doel, Oud);
    const std::vector<std::string> blijven = {
        ".kas.c.tijdelijk-" + ik + "-abc123",  // a save still busy
        ".kas.c.tijdelijk-" + d + "-abc12",    // not the pattern
        ".kas.c.tijdelijk-" + d + "-abc12!",  ".kas.c.tijdelijk-notities", ".kas.c.XY12ab",
        ".kas.h.tijdelijk-" + d + "-abc123",  // another target's
        "kas.c.tijdelijk-" + d + "-abc123",
    };
    for (const std::string& naam : blijven) TWerkmap::Schrijf("d/" + naam, "van de gebruiker");
    TWerkmap::Schrijf("d/.kas.c.tijdelijk-" + d + "-abc123", "achtergelaten");
    fs::create_directory("d/.kas.c.tijdelijk-" + d + "-map123");  // not a file
    ASSERT_EQ(SchrijfVeilig(doel, Nieuw, Schrijf).fout, SchrijfFout::Geen);
    std::vector<std::string> verwacht = blijven;
    verwacht.push_back(".kas.c.tijdelijk-" + d + "-map123");
    verwacht.push_back("kas.c");
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(Namen("d"), verwacht);
}

}  // namespace
