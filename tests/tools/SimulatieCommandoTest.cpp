// fuzzy-evalueer --simuleer as a real process: every refusal with its message and exit code, the
// CSV and the JSON read back against the core's own run to the bit, and the report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JsonLezer.h"
#include "model/Bestand.h"
#include "simulation/Simulatie.h"
#include "support/MaakModel.h"
#include "support/Proces.h"
#include "support/Simulatieloop.h"
#include "support/Voorbeelden.h"

namespace fs = std::filesystem;

namespace {

// Every test starts this built tool as a separate process through DraaiProces; the two model paths
// are joined at build time from the WERKBANK_BIN and WERKBANK_BRON string macros.
const std::string Programma = WERKBANK_BIN "/tools/fuzzy-evalueer";
const std::string Kamer = WERKBANK_BRON "/voorbeelden/kamer.FLB";
const std::string Kas = WERKBANK_BRON "/voorbeelden/kas.FLB";

// Takes basis by value, so appending never changes a shared list such as KamerLus; the extra
// arguments come after the base ones, in their given order.
std::vector<std::string> Met(std::vector<std::string> basis, const std::vector<std::string>& meer) {
    basis.insert(basis.end(), meer.begin(), meer.end());
    return basis;
}

// The base command for most cases: kamer on the first-order process with Fout coupled to e and
// Delta to de, both inputs covered, so a case that adds one bad flag is refused for that flag
// alone.
const std::vector<std::string> KamerLus = {Kamer,    "--simuleer", "eerste-orde", "--koppel",
                                           "Fout=e", "--koppel",   "Delta=de"};

// Splits on commas with no quoting, which is enough for the tool's all-number rows; a trailing
// comma adds no empty field, since getline stops at the end ("a,b," gives two fields).
std::vector<std::string> Velden(const std::string& regel) {
    std::vector<std::string> v;
    std::stringstream in(regel);
    for (std::string veld; std::getline(in, veld, ',');) v.push_back(veld);
    return v;
}

// Compares the stored bits rather than using ==, so the check is stricter: 0.0 and -0.0 differ. A
// printed decimal passes only if it reads back to exactly the double the core computed.
bool Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// strtod must use up the whole field; leftover text such as "1.5x" records a failure naming the
// field, but the parsed prefix is still returned so the comparison goes on.
double Lees(const std::string& tekst) {
    char* eind = nullptr;
    const double d = std::strtod(tekst.c_str(), &eind);
    EXPECT_EQ(*eind, '\0') << tekst;
    return d;
}

// The EXPECT catches hand-built settings that the core itself would refuse, which would otherwise
// show up only as a confusing CSV mismatch; the run still goes ahead if it fails.
TSimulatieRun Kern(const TFuzzyModel& model, const TSimulatieInstelling& in) {
    EXPECT_TRUE(ControleerInstelling(model, in).empty());
    return DraaiSimulatie(model, in);
}

// The CSV rows against the core's steps, every double read back to the same bits.
void VergelijkCsv(const std::string& uit, const TSimulatieRun& kern, const std::string& kop,
                  int rijen) {
    std::stringstream in(uit);
    std::string regel;
    // An ASSERT in a void helper returns from this helper only; the calling test goes on.
    ASSERT_TRUE(std::getline(in, regel));
    EXPECT_EQ(regel, kop);
    // k lives outside the loop so that afterwards it can be checked against the step count, which
    // catches output that is too short; the ASSERT_LT inside catches output that is too long.
    std::size_t k = 0;
    for (; std::getline(in, regel); ++k) {
        ASSERT_LT(k, kern.stappen.size());
        const TSimulatieStap& s = kern.stappen[k];
        const std::vector<std::string> v = Velden(regel);
        // A row holds stap, tijd, doel, y, one column per coupled input, u and gevuurd, so 6 +
        // rijen fields; kas with three inputs gives 9, matching its header.
        ASSERT_EQ(v.size(), static_cast<std::size_t>(6 + rijen)) << regel;
        // Integer columns are compared as text produced by std::to_string, so the tool must print
        // them with no padding or decimals; only tijd and y are doubles and go through Lees and
        // Bits.
        EXPECT_EQ(v[0], std::to_string(k));
        EXPECT_TRUE(Bits(Lees(v[1]), s.Tijd)) << regel;
        EXPECT_EQ(v[2], std::to_string(s.Doel));
        EXPECT_TRUE(Bits(Lees(v[3]), s.Y)) << regel;
        for (int r = 0; r < rijen; ++r)
            EXPECT_EQ(v[4 + static_cast<std::size_t>(r)], std::to_string(s.Invoer[r]));
        EXPECT_EQ(v[4 + static_cast<std::size_t>(rijen)], std::to_string(s.U));
        EXPECT_EQ(v[5 + static_cast<std::size_t>(rijen)], s.Gevuurd ? "1" : "0");
    }
    EXPECT_EQ(k, kern.stappen.size());
}

// Each test gets its own temporary directory, named by process id and test name, so parallel runs
// and different tests never share files; it is removed before creation to clear what a crashed run
// left behind.
class SimulatieCommando : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("fuzzy-simulatie-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    // Binary mode writes SchrijfBestand's bytes unchanged; the temporary stream is flushed and
    // closed at the end of the statement, before the path is handed to the program.
    std::string Bestand(const TFuzzyModel& m, const std::string& naam) {
        const fs::path pad = map_ / naam;
        std::ofstream(pad, std::ios::binary) << SchrijfBestand(m);
        return pad.string();
    }

    fs::path map_;
};

// Each refusal must end with code 2, exactly one prefixed line on standard error and nothing on
// standard output, so no partial result is ever printed before the message.
TEST_F(SimulatieCommando, ElkeWeigeringMetHaarMeldingEnCode2) {
    const std::string K = "--koppel";
    struct TGeval {
        std::vector<std::string> args;
        std::string melding;
    };
    // The tail that unknown or misplaced parameter messages add for eerste-orde, listing the names
    // that process does take.
    const std::string kent = "; eerste-orde kent K, tau, dode_tijd, omgeving, start en dt";
    // The same couplings on the tank process, for the cases whose message depends on tank's own
    // parameter set.
    const std::vector<std::string> tank = {Kamer, "--simuleer", "tank", K, "Fout=e", K, "Delta=de"};
    // Boundaries are tested on both sides: 0 and 10000001 steps, and a 20-digit count that is
    // reported as out of range rather than as bad text. The sprong step must be below the step
    // count: 1..999 by default, 1..49 with 50 steps. A decimal comma and an exponent get separate
    // messages. The last cases check that simulation flags are refused in other modes, and that
    // --stappen in --oppervlak mode has its own range of 2 to 100000.
    const TGeval gevallen[] = {
        {{Kamer, "--simuleer", "oven", K, "Fout=e", K, "Delta=de"},
         "onbekend proces 'oven'; kies eerste-orde, tank of dubbel-integrator"},
        {Met(KamerLus, {"--param", "hoogte=3"}), "onbekende parameter 'hoogte'" + kent},
        {Met(KamerLus, {"--param", "A=3"}),
         "parameter 'A' hoort bij tank, niet bij eerste-orde" + kent},
        {Met(tank, {"--param", "K=3"}),
         "parameter 'K' hoort bij eerste-orde en dubbel-integrator, niet bij tank; tank kent A, q, "
         "c, start en dt"},
        {Met(KamerLus, {"--param", "tau"}), "--param verwacht NAAM=WAARDE, niet 'tau'"},
        {Met(KamerLus, {"--param", "tau=5", "--param", "tau=6"}),
         "parameter 'tau' staat er twee keer"},
        {{Kamer, "--simuleer", "eerste-orde", K, "Vocht=e", K, "Delta=de"},
         "--koppel: onbekende inputvariabele 'Vocht'; de inputvariabelen zijn: Fout, Delta"},
        {{Kamer, "--simuleer", "eerste-orde", K, "Fout=x", K, "Delta=de"},
         "onbekend signaal 'x' bij --koppel Fout; kies y (proceswaarde), e (fout), de "
         "(verandering van de fout) of w (doel)"},
        {{Kamer, "--simuleer", "eerste-orde", K, "Fout=e"},
         "inputvariabele 'Delta' is niet gekoppeld aan een signaal (y, e, de of w)"},
        {{Kamer, "--simuleer", "eerste-orde", K, "Fout=e", K, "Fout=de"},
         "inputvariabele 'Fout' is twee keer gekoppeld"},
        {Met(KamerLus, {K, "Vermogen=y"}),
         "'Vermogen' is de outputvariabele; koppel alleen inputvariabelen aan een signaal"},
        {{Kamer, "--simuleer", "eerste-orde", K, "Fout"},
         "--koppel verwacht INPUT=y|e|de|w, niet 'Fout'"},
        {Met(KamerLus, {"--param", "tau=0"}), "tau moet groter zijn dan 0"},
        {Met(tank, {"--param", "A=-2"}), "A moet groter zijn dan 0"},
        {Met(KamerLus, {"--param", "dt=0"}), "dt moet groter zijn dan 0"},
        {Met(KamerLus, {"--param", "dode_tijd=-1"}),
         "dode_tijd moet een geheel getal van 0 of meer zijn"},
        {Met(KamerLus, {"--param", "dode_tijd=2.5"}),
         "dode_tijd moet een geheel getal van 0 of meer zijn"},
        {Met(tank, {"--param", "start=-0.5"}), "start mag bij tank niet negatief zijn"},
        {Met(KamerLus, {"--param", "K=0,5"}),
         "--param K=0,5: een decimaal getal schrijft u met een punt, niet met een komma"},
        {Met(KamerLus, {"--param", "K=1e3"}), "--param K=1e3: geen decimaal getal"},
        {Met(KamerLus, {"--doel", "10,5"}), "--doel verwacht een geheel getal, niet '10,5'"},
        {Met(KamerLus, {"--doel", "zes"}), "--doel verwacht een geheel getal, niet 'zes'"},
        {Met(KamerLus, {"--stappen", "0"}),
         "het aantal stappen moet van 1 tot en met 10000000 zijn"},
        {Met(KamerLus, {"--stappen", "10000001"}),
         "het aantal stappen moet van 1 tot en met 10000000 zijn"},
        {Met(KamerLus, {"--stappen", "99999999999999999999"}),
         "het aantal stappen moet van 1 tot en met 10000000 zijn"},
        {Met(KamerLus, {"--stappen", "1,5"}), "--stappen verwacht een geheel getal, niet '1,5'"},
        {Met(KamerLus, {"--sprong", "20@0"}),
         "de stap van de sprong moet van 1 tot en met 999 zijn (minder dan het aantal stappen)"},
        {Met(KamerLus, {"--sprong", "20@50", "--stappen", "50"}),
         "de stap van de sprong moet van 1 tot en met 49 zijn (minder dan het aantal stappen)"},
        {Met(KamerLus, {"--sprong", "20"}),
         "--sprong verwacht W2@K (nieuw doel @ stap), niet '20'"},
        {Met(KamerLus, {"--sprong", "20,5@10"}), "--sprong verwacht een geheel getal, niet '20,5'"},
        {Met(KamerLus, {"--stuursignaal", "snel"}),
         "onbekend stuursignaal 'snel'; kies absoluut of toename"},
        {Met(KamerLus, {"--csv", "--json"}), "kies --csv of --json, niet beide"},
        {Met(KamerLus, {"Fout=3"}),
         "bij --simuleer komen de inputs uit de lus; geef geen NAAM=WAARDE"},
        {{Kamer, "--param", "K=1"}, "--param hoort bij --simuleer"},
        {{Kamer, "--simuleer", "eerste-orde", "--analyse"}, "kies één modus (zie --help)"},
        {{Kamer, "--doel", "3", "--oppervlak", "Fout"}, "--doel hoort bij --simuleer"},
        {{Kamer, "--oppervlak", "Fout", "--stappen", "1"},
         "--stappen verwacht een geheel getal van 2 tot en met 100000"},
    };
    for (const TGeval& g : gevallen) {
        std::string opdracht;
        for (const std::string& a : g.args) opdracht += " " + a;
        // Names the full command line in every failure report, so a failing expectation points to
        // its case.
        SCOPED_TRACE(opdracht);
        const TAfloop a = DraaiProces(Programma, g.args);
        EXPECT_EQ(a.code, 2);
        EXPECT_EQ(a.fout, "fuzzy-evalueer: " + g.melding + "\n");
        EXPECT_EQ(a.uit, "");
    }
}

TEST_F(SimulatieCommando, CsvIsDeRunVanDeKernTotOpDeBit) {
    // The greenhouse on the tank with a step of 0.1: times and levels that no short decimal holds,
    // clamped inputs and steps where nothing fires.
    const TAfloop a = DraaiProces(
        Programma, {Kas,       "--simuleer", "tank",      "--koppel", "Temp=y", "--koppel",
                    "Vocht=w", "--koppel",   "Wind=de",   "--param",  "dt=0.1", "--param",
                    "q=0.37",  "--param",    "start=2.5", "--doel",   "60",     "--sprong",
                    "95@900",  "--stappen",  "3000",      "--csv"});
    // An ASSERT, so a failed run stops here with its error text instead of producing a long list
    // of row mismatches.
    ASSERT_EQ(a.code, 0) << a.fout;
    // The settings are rebuilt by hand to match the flags; anything not set here, such as A and c,
    // keeps the default of TSimulatieInstelling, which must equal the tool's default. Couplings 0,
    // 1 and 2 follow the input order Temp, Vocht, Wind seen in the header.
    TSimulatieInstelling in;
    in.Proces = TProces::Tank;
    in.Parameter[ParameterIndex(TProces::Tank, "dt")] = 0.1;
    in.Parameter[ParameterIndex(TProces::Tank, "q")] = 0.37;
    in.Parameter[ParameterIndex(TProces::Tank, "start")] = 2.5;
    in.Koppeling[0] = TSignaal::Y;
    in.Koppeling[1] = TSignaal::W;
    in.Koppeling[2] = TSignaal::DE;
    in.Doel = 60;
    in.Sprong = true;
    in.SprongDoel = 95;
    in.SprongStap = 900;
    in.Stappen = 3000;
    const TSimulatieRun kern = Kern(Voorbeeld("kas.FLB"), in);
    // This makes sure the run really contains steps with no firing rule and steps with clamped
    // inputs, so those paths are part of the bit comparison.
    EXPECT_GT(kern.figuren.StappenZonderRegel, 0);
    EXPECT_GT(kern.figuren.StappenGeklemd, 0);
    VergelijkCsv(a.uit, kern, "stap,tijd,doel,y,Temp,Vocht,Wind,u,gevuurd", 3);
}

TEST_F(SimulatieCommando, MethodeEnStuursignaalGaanNaarDeKern) {
    TFuzzyModel kamer = Voorbeeld("kamer.FLB");
    // The tool applies --methode maxima to the loaded model, so the core run must be given a model
    // with the same method.
    kamer.DefuzzificatieMethode = MethodeMaxima;
    const TAfloop a = DraaiProces(
        Programma, Met(KamerLus, {"--methode", "maxima", "--stuursignaal", "toename", "--doel",
                                  "10", "--sprong", "20@100", "--param", "dode_tijd=3", "--csv"}));
    ASSERT_EQ(a.code, 0) << a.fout;
    // Only dode_tijd is changed here; every other flag in this command must match what
    // KamerInstelling supplies, or the rows will differ.
    TSimulatieInstelling in = KamerInstelling();
    in.Parameter[ParameterIndex(TProces::EersteOrde, "dode_tijd")] = 3;
    VergelijkCsv(a.uit, Kern(kamer, in), "stap,tijd,doel,y,Fout,Delta,u,gevuurd", 2);
}

TEST_F(SimulatieCommando, JsonGeeftDeFigurenEnElkeStap) {
    // The hand-worked stepper: y follows u, 5 up for an error of 1..5, none at 0.
    const std::string pad = Bestand(Stapper(), "stapper.FLB");
    // The JSON run and the text run share these arguments, with only --json added to the first, so
    // both describe the same run.
    const std::vector<std::string> args = {
        pad,          "--simuleer",     "eerste-orde", "--koppel", "Fout=e", "--param",
        "K=1",        "--param",        "tau=0.5",     "--param",  "dt=0.5", "--param",
        "omgeving=0", "--doel",         "10",          "--sprong", "20@5",   "--stappen",
        "11",         "--stuursignaal", "toename"};
    const TAfloop a = DraaiProces(Programma, Met(args, {"--json"}));
    ASSERT_EQ(a.code, 0) << a.fout;
    const TJsonWaarde j = TJsonLezer::Lees(a.uit);
    const TJsonWaarde& f = j["figuren"];
    // IAE worked out: the errors are 10, 5 and 0 until the jump at step 5, then 10, 5 and 0, which
    // sum to 30; times dt 0.5 this gives 15.
    EXPECT_EQ(f["iae"].Double(), 15.0);
    EXPECT_EQ(f["overshoot"].Double(), 0.0);
    // The jump comes at step 5 (t 2.5) and y first reaches 20 at step 7 (t 3.5), which gives a
    // settling time of 1.0.
    EXPECT_EQ(f["insteltijd"].Double(), 1.0);
    EXPECT_EQ(f["blijvende_fout"].Double(), 0.0);
    // Rules fire only at steps 0, 1, 5 and 6, so 7 of the 11 steps fire none.
    EXPECT_EQ(f["stappen_zonder_regel"].Int(), 7);
    EXPECT_EQ(f["stappen_geklemd"].Int(), 2);
    const TJsonWaarde& eerste = f["eerste_stap_zonder_regel"];
    // At step 2, y equals the set point 10, so Fout is 0: the first step with no rule, in a gap
    // that covers only Fout 0.
    EXPECT_EQ(eerste["stap"].Int(), 2);
    EXPECT_EQ(eerste["invoer"]["Fout"].Int(), 0);
    EXPECT_EQ(eerste["gat"]["van"]["Fout"].Int(), 0);
    EXPECT_EQ(eerste["gat"]["tot"]["Fout"].Int(), 0);

    const TJsonWaarde& stappen = j["stappen"];
    ASSERT_EQ(stappen.size(), 11u);
    // With K 1 and tau equal to dt, y takes the last u in a single step, so u at step k is checked
    // against y at k+1. The final step has no next value, so its u of 20 is written out.
    const double y[] = {0, 5, 10, 10, 10, 10, 15, 20, 20, 20, 20};
    for (std::size_t k = 0; k < 11; ++k) {
        const TJsonWaarde& s = stappen[k];
        std::vector<std::string> sleutels;
        for (const auto& [sleutel, w] : s.velden) sleutels.push_back(sleutel);
        // The order of the keys is checked as well: the input columns sit between y and u, as in
        // the CSV.
        EXPECT_EQ(sleutels,
                  (std::vector<std::string>{"stap", "tijd", "doel", "y", "Fout", "u", "gevuurd"}));
        EXPECT_EQ(s["stap"].Int(), static_cast<long long>(k));
        // Multiples of 0.5 are exact doubles, so == is strict here.
        EXPECT_EQ(s["tijd"].Double(), 0.5 * static_cast<double>(k));
        EXPECT_EQ(s["doel"].Int(), k < 5 ? 10 : 20);
        EXPECT_EQ(s["y"].Double(), y[k]);
        EXPECT_EQ(s["u"].Int(), k + 1 < 11 ? static_cast<long long>(y[k + 1]) : 20);
        EXPECT_EQ(s["gevuurd"].Bool(), k == 0 || k == 1 || k == 5 || k == 6);
    }

    // No step without a rule: null.
    const TAfloop kamer = DraaiProces(
        Programma,
        Met(KamerLus, {"--stuursignaal", "toename", "--doel", "10", "--stappen", "5", "--json"}));
    ASSERT_EQ(kamer.code, 0) << kamer.fout;
    const TJsonWaarde k = TJsonLezer::Lees(kamer.uit);
    EXPECT_TRUE(k["figuren"]["eerste_stap_zonder_regel"].IsNull());
    EXPECT_TRUE(k["figuren"]["insteltijd"].IsNull());  // no step: the set point is where it began

    // The report says the same in words.
    const TAfloop tekst = DraaiProces(Programma, args);
    ASSERT_EQ(tekst.code, 0) << tekst.fout;
    // The same figures as the JSON. The line for the first step without a rule is printed only
    // when such a step exists; the kamer report below, with 0 such steps, has no such line.
    EXPECT_EQ(tekst.uit,
              "IAE (som van |fout| x dt): 15\n"
              "Doelsprong: van 10 naar 20 bij stap 5\n"
              "Doorschot: 0 %\n"
              "Insteltijd (binnen 2 % van de sprong): 1\n"
              "Blijvende fout (gemiddelde over het laatste tiende): 0\n"
              "Stappen zonder regel: 7\n"
              "Eerste stap zonder regel: 2, bij Fout=0; in het gat Fout 0..0\n"
              "Stappen met een geklemde input: 2\n");
}

// Kamer with the default step count; the jump to 20 at step 100 settles in 68 time units.
TEST_F(SimulatieCommando, KamerZoalsDeReadmeHetDraait) {
    const TAfloop a = DraaiProces(Programma, Met(KamerLus, {"--stuursignaal", "toename", "--doel",
                                                            "10", "--sprong", "20@100"}));
    ASSERT_EQ(a.code, 0) << a.fout;
    EXPECT_EQ(a.uit,
              "IAE (som van |fout| x dt): 317\n"
              "Doelsprong: van 10 naar 20 bij stap 100\n"
              "Doorschot: 0 %\n"
              "Insteltijd (binnen 2 % van de sprong): 68\n"
              "Blijvende fout (gemiddelde over het laatste tiende): 0\n"
              "Stappen zonder regel: 0\n"
              "Stappen met een geklemde input: 0\n");
}

}  // namespace
