// fuzzy-evalueer --leer as a real process on real files: a model the workbench opens and the
// analysis finds no hole in, the report and its JSON, the same bytes twice, refusals that write
// nothing, and Ctrl-C that leaves the old file as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tools/JsonLezer.h"
#include "model/Bestand.h"
#include "support/LeesAlles.h"
#include "support/Proces.h"
#include "support/Werkmap.h"

// environ is passed to posix_spawn so that the child gets the test's own environment.
extern char** environ;

namespace {

// WERKBANK_BIN is a string macro supplied to the build and joined to the tool's relative path.
const std::string Programma = WERKBANK_BIN "/tools/fuzzy-evalueer";

// hoek steps through i * 37 mod 181, shifted into -90..90, and snelheid through i * 13 mod 41,
// shifted into -20..20. kracht is 100 sin(hoek / 30) + 2 snelheid, rounded. For i = 1: hoek -53,
// snelheid -7. The begin argument shifts i, so Golf(30, 500) gives rows unlike the learning table.
std::string Golf(int rijen, int begin = 0) {
    std::string t = "hoek,snelheid,kracht\n";
    for (int i = begin; i < begin + rijen; ++i) {
        const int hoek = i * 37 % 181 - 90, snelheid = i * 13 % 41 - 20;
        t += std::to_string(hoek) + "," + std::to_string(snelheid) + "," +
             std::to_string(std::lround(100 * std::sin(hoek / 30.0) + 2 * snelheid)) + "\n";
    }
    return t;
}

// Each test gets a fresh working folder. map is declared before the path members, so it already
// exists when they are initialized from it. SetUp writes only the two tables; model.FLB is just a
// path.
class LeerModus : public ::testing::Test {
  protected:
    TWerkmap map;
    std::string gegevens = map.Bestand("gegevens.csv");
    std::string toets = map.Bestand("toets.csv");
    std::string model = map.Bestand("model.FLB");
    void SetUp() override {
        TWerkmap::Schrijf(gegevens, Golf(60));
        TWerkmap::Schrijf(toets, Golf(30, 500));
    }
};

TEST_F(LeerModus, SchrijftEenModelZonderGatEnHetVerslagAlsJson) {
    const TAfloop a = DraaiProces(Programma, {"--leer", gegevens, "--toets", toets, "--uit", model,
                                              "--werk", "1500", "--json"});
    ASSERT_EQ(a.code, 0) << a.fout;
    EXPECT_EQ(a.fout, "");  // no progress: standard error is no terminal
    const TJsonWaarde j = TJsonLezer::Lees(a.uit);
    EXPECT_EQ(j["rijen"].Int(), 60);
    EXPECT_LE(j["regels"].Int(), 10);
    EXPECT_LE(j["labels"].Int(), 3);
    // punten_zonder_regel is compared as its JSON text, so the count must be exactly "0".
    EXPECT_EQ(j["punten_zonder_regel"].tekst, "0");
    for (const char* k : {"wang_mendel", "lineair"}) {
        EXPECT_GT(j[k]["fout_leren"].Double(), 0) << k;
        EXPECT_GT(j[k]["fout_toets"].Double(), 0) << k;
    }
    // The learned model must fit the learning table better than the linear yardstick does.
    EXPECT_LT(j["fout_leren"].Double(), j["lineair"]["fout_leren"].Double());
    EXPECT_GE(j["seconden"].Double(), 0);

    // The workbench reads it; the evaluator's own analysis finds no point of the data's box (hoek
    // -90..90, snelheid -20..20) without a rule: every gap lies on the range's own ends.
    TFuzzyModel m{};
    ASSERT_TRUE(LeesBestand(m, LeesAlles(model)));
    const TAfloop analyse = DraaiProces(Programma, {model, "--analyse", "--json"});
    ASSERT_EQ(analyse.code, 0) << analyse.fout;
    const TJsonWaarde gaten = TJsonLezer::Lees(analyse.uit)["gaten"];
    ASSERT_GT(gaten.size(), 0u);  // the ends of the ranges hold no rule
    for (std::size_t i = 0; i < gaten.size(); ++i) {
        const TJsonWaarde& gat = gaten[i];
        // A gap counts as outside when it ends before, or starts after, the data's range on either
        // input; any gap touching the box fails the test.
        const bool buiten = gat["tot"]["hoek"].Int() < -90 || gat["van"]["hoek"].Int() > 90 ||
                            gat["tot"]["snelheid"].Int() < -20 || gat["van"]["snelheid"].Int() > 20;
        EXPECT_TRUE(buiten) << analyse.uit;
    }

    // The reported learning error is what --csv gives for the written model.
    std::string invoer = "hoek,snelheid\n";
    std::vector<int> y;
    const std::string tabel = Golf(60);
    // Splits Golf(60) after its header line into the inputs sent to --csv and the expected
    // outputs. Each row loses its last field, which is appended to y in row order.
    for (std::size_t p = tabel.find('\n') + 1; p < tabel.size();) {
        const std::size_t e = tabel.find('\n', p);
        const std::string rij = tabel.substr(p, e - p);
        invoer += rij.substr(0, rij.rfind(',')) + "\n";
        y.push_back(std::stoi(rij.substr(rij.rfind(',') + 1)));
        p = e + 1;
    }
    // The inputs go to the model on standard input. Each output row has the computed value as its
    // last field, in the same order as y.
    const TAfloop csv = DraaiProces(Programma, {model, "--csv"}, {.invoer = invoer});
    ASSERT_EQ(csv.code, 0) << csv.fout;
    double som = 0;
    std::size_t p = csv.uit.find('\n') + 1;
    for (int w : y) {
        const std::size_t e = csv.uit.find('\n', p);
        const std::string rij = csv.uit.substr(p, e - p);
        const double d = std::stod(rij.substr(rij.rfind(',') + 1)) - w;
        som += d * d;
        p = e + 1;
    }
    // The root mean square of the 60 differences must match fout_leren to within a few units in
    // the last place, so the report and --csv compute outputs alike.
    EXPECT_DOUBLE_EQ(std::sqrt(som / 60), j["fout_leren"].Double());
}

// The second run overwrites the first run's model, and the two files must be byte for byte the
// same.
TEST_F(LeerModus, TweeKeerDezelfdeBytesEnTekstverslag) {
    const std::vector<std::string> args = {"--leer",   gegevens, "--uit",     model,
                                           "--werk",   "800",    "--regels",  "5",
                                           "--labels", "2",      "--methode", "maxima"};
    const TAfloop a = DraaiProces(Programma, args);
    ASSERT_EQ(a.code, 0) << a.fout;
    const std::string eerste = LeesAlles(model);
    const TAfloop b = DraaiProces(Programma, args);
    ASSERT_EQ(b.code, 0) << b.fout;
    EXPECT_EQ(LeesAlles(model), eerste);
    TFuzzyModel m{};
    ASSERT_TRUE(LeesBestand(m, eerste));
    EXPECT_LE(m.AantalRegels, 5);
    EXPECT_EQ(m.DefuzzificatieMethode, MethodeMaxima);
    for (int v = 0; v < m.AantalVariabelen; ++v) EXPECT_LE(m.VariabeleLijst[v].AantalLabels, 2);
    // Without --json, the report is plain text on standard output.
    EXPECT_NE(a.uit.find("Rijen gelezen: 60\n"), std::string::npos) << a.uit;
    EXPECT_NE(a.uit.find("Punten van het gegevensblok zonder regel: 0\n"), std::string::npos);
    EXPECT_NE(a.uit.find("Wang-Mendel:"), std::string::npos);
    EXPECT_NE(a.uit.find("1. ALS "), std::string::npos);
}

TEST_F(LeerModus, WeigertMetCode2EnSchrijftNiets) {
    const std::string slecht = map.Bestand("slecht.csv");
    TWerkmap::Schrijf(slecht, "a,b,y\n1,2,3\n1,2\n" + Golf(20).substr(21));
    struct Geval {
        std::vector<std::string> args;
        std::string melding;
    };
    // Each misuse must exit with code 2 and name the problem on standard error. The messages give
    // the accepted ranges: --regels 1..10, --labels 1..3, --schaal and --werk up to their stated
    // maximum.
    const Geval gevallen[] = {
        {{"--leer", slecht, "--uit", model}, "CSV-regel 3: 2 waarden, verwacht 3"},
        {{"--leer", gegevens}, "--uit"},
        {{"--leer", gegevens, "--uit", model, "--regels", "11"},
         "--regels verwacht een geheel getal van 1 tot en met 10\n"},
        {{"--leer", gegevens, "--uit", model, "--labels", "0"},
         "--labels verwacht een geheel getal van 1 tot en met 3\n"},
        {{"--leer", gegevens, "--uit", model, "--schaal", "-2"},
         "--schaal verwacht een geheel getal van 1 tot en met 1000000000\n"},
        {{"--leer", gegevens, "--uit", model, "--werk", "1000000000001"},
         "--werk verwacht een geheel getal van 1 tot en met 1000000000000\n"},
        {{"--leer", gegevens, "--uit", model, "--methode", "x"}, "onbekende methode"},
        {{"--leer", gegevens, "--uit", model, "--toets", slecht}, "toetsbestand"},
        {{"--leer", map.Bestand("weg.csv"), "--uit", model}, "niet te lezen"},
        {{"--leer", gegevens, "--uit", model, "--csv"}, "kies één modus"},
        {{"--leer", gegevens, "--uit", model, "--regels", "3", "--regels", "4"}, "twee keer"},
        {{"--leer", gegevens, "--uit", model, "--stappen", "3"}, "--stappen hoort bij"},
        {{"--leer", gegevens, "--uit", model, "x.FLB"}, "alleen het gegevensbestand"},
    };
    for (const Geval& g : gevallen) {
        const TAfloop a = DraaiProces(Programma, g.args);
        EXPECT_EQ(a.code, 2) << g.melding;
        EXPECT_NE(a.fout.find(g.melding), std::string::npos) << a.fout;
        // SetUp never creates the model, so its existence would mean the refused run wrote
        // something.
        EXPECT_FALSE(std::filesystem::exists(model)) << g.melding;
    }
    const TAfloop hulp = DraaiProces(Programma, {"--help"});
    EXPECT_NE(hulp.uit.find("--leer GEGEVENS.csv --uit MODEL.FLB"), std::string::npos);
}

// The child is started with posix_spawn instead of DraaiProces, so the test can read its standard
// error while it runs and interrupt it mid-search. Standard output is discarded.
TEST_F(LeerModus, CtrlCLaatHetOudeBestandStaan) {
    TWerkmap::Schrijf(model, "oud");
    int fout[2];
    ASSERT_EQ(::pipe(fout), 0);
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    // The child's standard error goes to the pipe. The parent closes its own write end after the
    // spawn, so read reports end of file once the child exits.
    posix_spawn_file_actions_adddup2(&acties, fout[1], 2);
    posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
    const std::vector<std::string> args = {Programma, "--leer", gegevens,    "--uit",
                                           model,     "--werk", "100000000", "--voortgang"};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t kind = 0;
    ASSERT_EQ(posix_spawn(&kind, Programma.c_str(), &acties, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acties);
    ::close(fout[1]);
    // The first progress line says the search is under way (and the handler in place).
    std::string gelezen;
    char buf[256];
    // Reads until one full line has arrived, or until end of file or an error if the child stops
    // early.
    while (gelezen.find('\n') == std::string::npos) {
        const ssize_t n = ::read(fout[0], buf, sizeof buf);
        if (n <= 0) break;
        gelezen.append(buf, static_cast<std::size_t>(n));
    }
    EXPECT_NE(gelezen.find("% van het werk"), std::string::npos) << gelezen;
    ::kill(kind, SIGINT);
    // Drains the pipe until the child closes it, so a progress write cannot block the child while
    // it exits.
    while (::read(fout[0], buf, sizeof buf) > 0) {
    }
    ::close(fout[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    // After the interrupt, the child must exit normally with status 130, not die from the signal.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(LeesAlles(model), "oud");
    // Only gegevens.csv, toets.csv and model.FLB remain, so the interrupted run left no other file
    // behind.
    EXPECT_EQ(TWerkmap::AantalBestanden(map.Pad()), 3);
}

}  // namespace
