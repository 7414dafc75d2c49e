// fuzzy-evalueer as a real process, for what its CSV mode promises a pipe and a shell: each row's
// result appears as soon as its line has been read, memory stays bounded however long the input,
// and whatever the input holds (control bytes, NUL, blank lines, signs, malformed UTF-8) is read
// with care and echoed harmlessly.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/Proces.h"

namespace fs = std::filesystem;

namespace {

const std::string Programma = WERKBANK_BIN "/tools/fuzzy-evalueer";
const std::string Verwarming = WERKBANK_BRON "/tests/tools/verwarming.FLB";
const std::string Kachel = WERKBANK_BRON "/voorbeelden/kachel.FLB";
const std::string Maximaal = WERKBANK_BRON "/bench/maximaal.FLB";

class Proces : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("fuzzy-evalueer-stroom-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    TAfloop Draai(const std::vector<std::string>& args, const std::string& invoer) {
        return DraaiProces(Programma, args, {.invoer = invoer});
    }

    // Standard input from a file: a million rows need not pass through the test's memory.
    TAfloop DraaiOp(const std::vector<std::string>& args, const fs::path& in) {
        return DraaiProces(Programma, args, {.invoerBestand = in});
    }

    fs::path map_;
};

// ---- streaming -------------------------------------------------------------------------------

// The evaluator between two pipes, as a program that feeds it line by line would have it.
class TPijp {
  public:
    explicit TPijp(const std::vector<std::string>& args) {
        int naar[2], van[2];
        if (::pipe(naar) != 0 || ::pipe(van) != 0) return;
        std::vector<char*> argv = {const_cast<char*>(Programma.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(naar[0], 0);
            ::dup2(van[1], 1);
            ::close(naar[1]);
            ::close(van[0]);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(naar[0]);
        ::close(van[1]);
        schrijf_ = naar[1];
        lees_ = van[0];
    }
    ~TPijp() {
        SluitInvoer();
        if (lees_ >= 0) ::close(lees_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    void Schrijf(const std::string& tekst) {
        ASSERT_EQ(::write(schrijf_, tekst.data(), tekst.size()),
                  static_cast<ssize_t>(tekst.size()));
    }
    void SluitInvoer() {
        if (schrijf_ >= 0) ::close(schrijf_);
        schrijf_ = -1;
    }
    // What the evaluator has written once `verwacht` has arrived, or what it had after the
    // time-out (the input still open, so nothing forces it out).
    std::string WachtOp(const std::string& verwacht) {
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (gelezen_.find(verwacht) == std::string::npos &&
               std::chrono::steady_clock::now() < einde) {
            pollfd p{lees_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char blok[4096];
            const ssize_t n = ::read(lees_, blok, sizeof blok);
            if (n <= 0) break;
            gelezen_.append(blok, static_cast<std::size_t>(n));
        }
        return gelezen_;
    }
    // The exit status, or -1 when the program has not ended within ten seconds (it is then
    // stopped: a program that still waits for input it will never read is the fault).
    int Afloop() {
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > einde) return -1;
            ::usleep(10'000);
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int schrijf_ = -1, lees_ = -1;
    std::string gelezen_;
};

TEST(Stroom, ElkeRijVerschijntZodraZeIsGelezen) {
    TPijp pijp({Kachel, "--csv"});
    pijp.Schrijf("Temp\n15\n");
    EXPECT_EQ(pijp.WachtOp("15,19\n"), "Temp,Kachel\n15,19\n");
    pijp.Schrijf("4");  // half a line: nothing to answer yet
    pijp.Schrijf("0\n");
    EXPECT_EQ(pijp.WachtOp("40,18\n"), "Temp,Kachel\n15,19\n40,18\n");
    pijp.SluitInvoer();
    EXPECT_EQ(pijp.Afloop(), 0);
}

// A fault mid-stream: the rows before it were answered at once, the message follows.
TEST(Stroom, RijenVoorEenFoutZijnAlBeantwoord) {
    TPijp pijp({Kachel, "--csv"});
    pijp.Schrijf("Temp\n15\n");
    EXPECT_EQ(pijp.WachtOp("15,19\n"), "Temp,Kachel\n15,19\n");
    pijp.Schrijf("x\n");
    EXPECT_EQ(pijp.Afloop(), 2);
}

// A million rows: the output leaves as it is made, so memory does not grow with the input (it
// was 35 MB when the whole output waited for the end).
TEST_F(Proces, GeheugenBlijftBegrensd) {
    std::ifstream bron(WERKBANK_BRON "/bench/invoer.csv");
    std::string kop, regel;
    std::getline(bron, kop);
    std::vector<std::string> rijen;
    while (std::getline(bron, regel)) rijen.push_back(regel);
    {
        std::ofstream in(map_ / "groot.csv", std::ios::binary);
        in << kop << '\n';
        for (int i = 0; i < 1'000'000; ++i) in << rijen[i % rijen.size()] << '\n';
    }
    // The program's own size (larger under the sanitizers) from a run of one row.
    std::ofstream(map_ / "klein.csv", std::ios::binary) << kop << '\n' << rijen[0] << '\n';
    const TAfloop klein = DraaiOp({Maximaal, "--csv"}, map_ / "klein.csv");
    const TAfloop a = DraaiOp({Maximaal, "--csv"}, map_ / "groot.csv");
    ASSERT_EQ(a.code, 0) << a.fout;
    EXPECT_EQ(std::count(a.uit.begin(), a.uit.end(), '\n'), 1'000'001);
    EXPECT_LT(a.maxRssKb, klein.maxRssKb + 8 * 1024) << "the output was held in memory";
}

// The same rows written in every way the reader accepts (signs, leading zeros, white space,
// CR LF, blank lines between) give what their plain form gives, row for row: the plain rows
// take the fast road, the others the careful one, and the two must agree.
TEST_F(Proces, ElkeSchrijfwijzeGeeftDezelfdeUitkomst) {
    std::ifstream bron(WERKBANK_BRON "/bench/invoer.csv");
    std::string kop, regel;
    std::getline(bron, kop);
    std::vector<std::string> rijen;
    while (std::getline(bron, regel)) rijen.push_back(regel);
    std::mt19937 rng(17);
    const auto kans = [&](int procent) { return static_cast<int>(rng() % 100) < procent; };
    std::string gewoon = kop + "\n", anders = kop + "\r\n";
    for (int i = 0; i < 20000; ++i) {
        std::istringstream velden(rijen[rng() % rijen.size()]);
        std::string veld, g, a;
        for (int k = 0; std::getline(velden, veld, ','); ++k) {
            g += (k ? "," : "") + veld;
            std::string w = veld;
            if (kans(15)) w = std::string(1 + rng() % 3, '0') + w;
            if (kans(15)) w = "+" + w;
            if (kans(15)) w = std::string(1 + rng() % 20, ' ') + w;
            if (kans(10)) w += "\t";
            a += (k ? "," : "") + w;
        }
        gewoon += g + "\n";
        if (kans(5)) anders += kans(50) ? "\n" : "  \r\n";
        anders += a + (kans(30) ? "\r\n" : "\n");
    }
    const TAfloop eerst = Draai({Maximaal, "--csv"}, gewoon);
    const TAfloop dan = Draai({Maximaal, "--csv"}, anders);
    ASSERT_EQ(eerst.code, 0) << eerst.fout;
    ASSERT_EQ(dan.code, 0) << dan.fout;
    EXPECT_EQ(dan.uit, eerst.uit);
    EXPECT_EQ(std::count(eerst.uit.begin(), eerst.uit.end(), '\n'), 20001);
}

// ---- input hygiene ---------------------------------------------------------------------------

struct THygiene {
    const char* naam;
    std::vector<std::string> args;
    std::string invoer;
    int code;
    std::string uit;
    std::string fout;  // the whole of standard error
};

void PrintTo(const THygiene& g, std::ostream* os) { *os << g.naam; }

class Hygiene : public Proces, public ::testing::WithParamInterface<THygiene> {};

TEST_P(Hygiene, UitvoerEnMelding) {
    const THygiene& g = GetParam();
    const TAfloop a = Draai(g.args, g.invoer);
    EXPECT_EQ(a.code, g.code) << a.fout;
    EXPECT_EQ(a.uit, g.uit);
    EXPECT_EQ(a.fout, g.fout);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Tabel, Hygiene,
    ::testing::Values(
        // Blank and white-space-only lines are skipped everywhere, before the header too.
        THygiene{"lege_regels_voor_kop",
                 {Kachel, "--csv"},
                 "\n \t\r\n\nTemp\n15\n",
                 0,
                 "Temp,Kachel\n15,19\n",
                 ""},
        THygiene{"witregels_tussen_rijen",
                 {Kachel, "--csv"},
                 "Temp\n  \n15\n\t\r\n \n40\n   ",
                 0,
                 "Temp,Kachel\n15,19\n40,18\n",
                 ""},
        THygiene{"alleen_witregels",
                 {Kachel, "--csv"},
                 " \n\t\n",
                 2,
                 "",
                 "fuzzy-evalueer: geen CSV-kopregel op de standaardinvoer\n"},
        // Line numbers still count every line.
        THygiene{"regelnummer_telt_witregels",
                 {Kachel, "--csv"},
                 "\nTemp\n \n99\n",
                 2,
                 "Temp,Kachel\n",
                 "fuzzy-evalueer: CSV-regel 4: waarde 99 voor variabele 'Temp' ligt buiten het "
                 "bereik 0 .. 40\n"},
        // A leading + as project files allow it.
        THygiene{"plus_in_csv",
                 {Kachel, "--csv"},
                 "Temp\n+15\n +40 \n",
                 0,
                 "Temp,Kachel\n15,19\n40,18\n",
                 ""},
        THygiene{"plus_in_toewijzing",
                 {Kachel, "Temp=+15"},
                 "",
                 0,
                 "Regel 1 : ALS Temp IS Warm DAN Kachel IS Laag\n"
                 "Uitkomst van variabele Kachel : 19\n",
                 ""},
        THygiene{"plus_zonder_cijfer",
                 {Kachel, "--csv"},
                 "Temp\n+\n",
                 2,
                 "Temp,Kachel\n",
                 "fuzzy-evalueer: CSV-regel 2: waarde '+' voor variabele 'Temp' is geen geheel "
                 "getal\n"},
        THygiene{"twee_tekens",
                 {Kachel, "Temp=+-3"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: waarde '+-3' voor variabele 'Temp' is geen geheel getal\n"},
        // Control bytes are shown, not obeyed; a NUL no longer ends the message.
        THygiene{"nul_in_naam",
                 {Verwarming, "--csv"},
                 "Te\0mp\n1\n"s,
                 2,
                 "",
                 "fuzzy-evalueer: CSV-regel 1: onbekende inputvariabele 'Te\\x00mp'; de "
                 "inputvariabelen zijn: Temp, Vocht\n"},
        THygiene{"escape_in_waarde",
                 {Verwarming, "--csv"},
                 "Temp\n\x1b]0;weg\x07\x1b[2J\n",
                 2,
                 "Temp,Kachel\n",
                 "fuzzy-evalueer: CSV-regel 2: waarde '\\x1B]0;weg\\x07\\x1B[2J' voor variabele "
                 "'Temp' is geen geheel getal\n"},
        THygiene{"escape_in_argument",
                 {Verwarming, "\x1b[2J=1"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: onbekende inputvariabele '\\x1B[2J'; de inputvariabelen zijn: "
                 "Temp, Vocht\n"},
        // C1 controls, encoded in UTF-8, are escaped as well; other characters stay readable.
        THygiene{"c1_en_gewone_tekens",
                 {Verwarming,
                  "\xc2\x9b"
                  "2J\xc3\xa9=1"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: onbekende inputvariabele '\\xC2\\x9B2J\xc3\xa9'; de "
                 "inputvariabelen zijn: Temp, Vocht\n"},
        // Malformed UTF-8 is refused as such, never read as another name.
        THygiene{"overlang_in_kop",
                 {Verwarming, "--csv"},
                 "\xc1\x94"
                 "emp\n1\n",
                 2,
                 "",
                 "fuzzy-evalueer: CSV-regel 1: de naam '\\xC1\\x94emp' is geen geldige UTF-8\n"},
        THygiene{"overlang_in_toewijzing",
                 {Verwarming,
                  "\xe0\x81\x94"
                  "emp=1"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: de naam '\\xE0\\x81\\x94emp' is geen geldige UTF-8\n"},
        THygiene{"afgebroken_teken",
                 {Verwarming, "Temp\xc3=1"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: de naam 'Temp\\xC3' is geen geldige UTF-8\n"},
        THygiene{"surrogaat",
                 {Verwarming, "\xed\xa0\x80=1"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: de naam '\\xED\\xA0\\x80' is geen geldige UTF-8\n"},
        // Valid UTF-8 outside Windows-1252 names no variable: that is all that is wrong.
        THygiene{"geldig_maar_onbekend",
                 {Verwarming, "\xf0\x9f\x94\xa5=1"},
                 "",
                 2,
                 "",
                 "fuzzy-evalueer: onbekende inputvariabele '\xf0\x9f\x94\xa5'; de "
                 "inputvariabelen zijn: Temp, Vocht\n"}),
    [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
