// The exported C against the engine: compiled by the system compiler as it stands and as a user
// might compile it, run as a program on every point of random small models and on random points
// of wide ones, both methods, and compared byte for byte with fuzzy-evalueer --csv. Also: the
// guard refuses compilers that would compute otherwise, and names become valid, distinct
// identifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "export/Export.h"
#include "export/Namen.h"
#include "export/Regelaar.h"
#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/Werkmap.h"
#include "support/Willekeurig.h"

namespace {

const std::string Evalueerder = std::string(WERKBANK_BIN) + "/tools/fuzzy-evalueer";

void Schrijf(const std::string& pad, const std::string& inhoud) {
    std::ofstream(pad, std::ios::binary) << inhoud;
}

int Voer(const std::string& opdracht) {
    const int status = std::system(opdracht.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The processor can run code for x86-64-v3 (AVX2 and FMA), where GCC would contract.
bool HeeftFma() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

struct TVariant {
    const char* naam;
    std::string opdracht;  // the compiler and its options, before the source
};

std::vector<TVariant> Varianten() {
    std::vector<TVariant> v = {
        {"c99 -O0", "cc -std=c99 -O0"},
        {"c99 -O2 streng", "cc -std=c99 -O2 -Wall -Wextra -pedantic -Werror"},
    };
    if (HeeftFma()) {
        // GCC's GNU mode contracts a * b + c into one fused operation on such a processor;
        // clang does so under -ffp-contract=fast, whatever the source's pragmas say.
        v.push_back({"gnu11 x86-64-v3 -O2", "gcc -std=gnu11 -march=x86-64-v3 -O2 -Wall -Werror"});
        if (Voer("command -v clang > /dev/null 2>&1") == 0)
            v.push_back({"clang x86-64-v3 fp-contract=fast",
                         "clang -std=c99 -march=x86-64-v3 -O2 -ffp-contract=fast -Wall -Werror"});
    }
    return v;
}

// The CSV that fuzzy-evalueer reads: a header with the inputs' names, then rows.
std::string Csv(const TRegelaar& r, const std::vector<std::vector<std::int32_t>>& punten) {
    std::string csv;
    for (std::size_t k = 0; k < r.inputs.size(); ++k)
        csv += (k ? "," : "") + r.variabelen[static_cast<std::size_t>(r.inputs[k])].naam;
    csv += "\n";
    for (const auto& p : punten) {
        for (std::size_t k = 0; k < p.size(); ++k) csv += (k ? "," : "") + std::to_string(p[k]);
        csv += "\n";
    }
    return csv;
}

class ExportC : public ::testing::Test {
  protected:
    TWerkmap map;

    // Exports the model, compiles it every way, runs it on the points by both methods, and
    // returns how many outcomes were compared (a fired row counts once per method).
    long Vergelijk(const TFuzzyModel& m, const std::string& project,
                   const std::vector<std::vector<std::int32_t>>& punten, const TRegelaar& r) {
        const TExport e = ExporteerC(m, project);
        EXPECT_TRUE(e.gelukt) << e.melding;
        if (!e.gelukt) return 0;
        Schrijf(map.Bestand("regelaar.c"), e.tekst);
        Schrijf(map.Bestand("project.FLB"), SchrijfBestand(m));
        Schrijf(map.Bestand("invoer.csv"), Csv(r, punten));
        std::string verwacht[2];
        const char* methoden[2] = {"zwaartepunt", "maxima"};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Voer(Evalueerder + " project.FLB --csv --methode " + methoden[k] +
                           " < invoer.csv > verwacht.csv"),
                      0);
            verwacht[k] = LeesAlles(map.Bestand("verwacht.csv"));
            EXPECT_GT(verwacht[k].size(), 0u);
        }
        for (const TVariant& v : Varianten()) {
            // Without the program part the file is a plain unit, clean under the options.
            EXPECT_EQ(Voer(v.opdracht + " -c regelaar.c -o regelaar.o 2> fouten.txt"), 0)
                << v.naam << "\n"
                << LeesAlles(map.Bestand("fouten.txt")) << e.tekst;
            if (Voer(v.opdracht + " -DFUZZY_WERKBANK_MAIN regelaar.c -o regelaar 2> fouten.txt") !=
                0) {
                ADD_FAILURE() << v.naam << "\n" << LeesAlles(map.Bestand("fouten.txt")) << e.tekst;
                continue;
            }
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(
                    Voer(std::string("./regelaar ") + methoden[k] + " < invoer.csv > uit.csv"), 0);
                if (LeesAlles(map.Bestand("uit.csv")) != verwacht[k]) {
                    ADD_FAILURE() << v.naam << ", " << methoden[k] << ": outcomes differ\n"
                                  << SchrijfBestand(m);
                    return 0;
                }
            }
        }
        long vergeleken = 0;
        for (const std::string& tekst : verwacht)
            for (std::size_t i = 0; i + 1 < tekst.size(); ++i)
                if (tekst[i] != ',' && tekst[i + 1] == '\n') ++vergeleken;
        return vergeleken;
    }
};

TEST_F(ExportC, DeVoorbeeldenOpElkPunt) {
    for (const char* naam : {"kachel", "kas"}) {
        TFuzzyModel m{};
        ASSERT_TRUE(LeesBestand(
            m, LeesAlles(std::string(WERKBANK_BRON) + "/voorbeelden/" + naam + ".FLB")));
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, naam, r, melding));
        TWillekeurig gen(1);
        const auto punten = PuntenOfSteekproef(m, r.inputs, gen, 1'000'000, 0);
        const long vergeleken = Vergelijk(m, naam, punten, r);
        EXPECT_GT(vergeleken, static_cast<long>(punten.size()) / 2) << naam;
    }
}

TEST_F(ExportC, WillekeurigeModellenGeenVerschil) {
    TWillekeurig gen(20261212);
    long vergeleken = 0;
    for (int i = 0; i < 16; ++i) {
        // Small universes tried at every point, wide ones (up to 32 bits) at random points.
        const std::int64_t breedte = i % 3 == 2 ? (i % 2 ? TModelVorm::Overal : 100'000) : 12;
        const TFuzzyModel m =
            gen.Model({.breedte = breedte, .netjes = i % 4 != 0, .inEnUit = true});
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, "model" + std::to_string(i), r, melding));
        const auto punten = PuntenOfSteekproef(m, r.inputs, gen, 20000, 400);
        vergeleken += Vergelijk(m, std::to_string(i) + "e model", punten, r);
        if (HasFailure()) return;
    }
    EXPECT_GT(vergeleken, 5000);
}

// At height 3 % the top point of -2, -2, 98, 98 lies at -2 + 0.03 * 100 = 1 when the product is
// rounded before the addition, and at 0.99999999999999989 when both are fused into one operation,
// which truncates to 0: the mean of maxima tells a contracting compiler from an exact one.
TEST_F(ExportC, GeenSamengevoegdeVermenigvuldigingEnOptelling) {
    const TFuzzyModel m = MaakModel()
                              .Input("X", 0, 100)
                              .Label("Laag", 0, 100, 100, 100)
                              .Output("Y", -2, 98)
                              .Label("Breed", -2, -2, 98, 98)
                              .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
                              .Methoden(0, 0);
    TRegelaar r;
    std::string melding;
    ASSERT_TRUE(MaakRegelaar(m, "fma", r, melding));
    TWillekeurig gen(4);
    const auto punten = PuntenOfSteekproef(m, r.inputs, gen, 1000, 0);
    EXPECT_GT(Vergelijk(m, "fma", punten, r), 100);
    if (!HeeftFma()) std::printf("no FMA on this processor: contraction not tried\n");
}

// An x87 unit or -ffast-math would give other outcomes: the file refuses to compile.
TEST_F(ExportC, DeWachtWeigertCompilersDieAndersRekenen) {
    TFuzzyModel m{};
    ASSERT_TRUE(LeesBestand(m, LeesAlles(std::string(WERKBANK_BRON) + "/voorbeelden/kas.FLB")));
    Schrijf(map.Bestand("kas.c"), ExporteerC(m, "kas").tekst);
    struct {
        const char* opties;
        const char* melding;
    } gevallen[] = {
        {"-std=c99 -O2 -ffast-math", "#error"},
        {"-std=c99 -O2 -ffast-math", "-ffast-math"},
        {"-std=c99 -O2 -funsafe-math-optimizations", "-ffast-math"},
        {"-std=c99 -O2 -ffinite-math-only", "-ffast-math"},
        {"-std=c99 -O2 -m32 -mfpmath=387", "FLT_EVAL_METHOD"},
        // No macro tells this one: 0.01 becomes a float, which the size of a table reveals.
        {"-std=c99 -O2 -fsingle-precision-constant", "getallen_zonder_f_zijn_double"},
        {"-std=gnu11 -O2 -fsingle-precision-constant -DFUZZY_WERKBANK_MAIN",
         "getallen_zonder_f_zijn_double"},
    };
    for (const auto& g : gevallen) {
        const std::string opties = g.opties;
        if (opties.find("-m32") != std::string::npos &&
            Voer("echo 'int main(void){return 0;}' | cc -m32 -x c - -o m32 2> /dev/null") != 0) {
            std::printf("-m32 is not installed here (gcc-multilib); skipped\n");
            continue;
        }
        EXPECT_NE(Voer("cc " + opties + " -c kas.c -o kas.o 2> fouten.txt"), 0) << opties;
        const std::string fouten = LeesAlles(map.Bestand("fouten.txt"));
        EXPECT_NE(fouten.find(g.melding), std::string::npos) << opties << "\n" << fouten;
    }
}

// The program of the exported file and fuzzy-evalueer --csv on one input: standard output, the
// messages without the program's name in front, and the exit code.
struct TAfloop {
    std::string uit, fout;
    int code;
};

std::string ZonderProgrammanaam(const std::string& fout, const std::string& naam) {
    std::string uit;
    for (std::size_t i = 0; i < fout.size();) {
        std::size_t eind = fout.find('\n', i);
        eind = eind == std::string::npos ? fout.size() : eind + 1;
        const std::string regel = fout.substr(i, eind - i);
        uit += regel.rfind(naam + ": ", 0) == 0 ? regel.substr(naam.size() + 2) : regel;
        i = eind;
    }
    return uit;
}

// Hostile CSV through both readers. Each case is a model (by name in the table below) and the
// bytes on standard input; "<map" gives a folder as standard input, which cannot be read.
TEST_F(ExportC, HetProgrammaLeestDeCsvZoalsDeEvaluator) {
    struct TModel {
        const char* naam;
        TFuzzyModel model;
    };
    TFuzzyModel kas{};
    ASSERT_TRUE(LeesBestand(kas, LeesAlles(std::string(WERKBANK_BRON) + "/voorbeelden/kas.FLB")));
    const TModel modellen[] = {
        {"kas", kas},
        // A name that a ';' header cannot hold, one outside ASCII, one whose UTF-8 is a C1 control.
        {"namen", MaakModel()
                      .Input("a;b", 0, 10)
                      .Label("L", 0, 2, 4, 6)
                      .Input("c", -5, 5)
                      .Label("M", -5, 0, 0, 5)
                      .Input("\xE9t\xE9", 0, 3)
                      .Label("N", 0, 1, 2, 3)
                      .Input("x\x81y", 0, 3)
                      .Label("O", 0, 1, 2, 3)
                      .Output("Uit", 0, 100)
                      .Label("H", 0, 20, 40, 60)
                      .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {4, 0, KoppelGeen}})
                      .Methoden(0, 1)},
        {"leeg", MaakModel().Output("Uit", 0, 10).Label("H", 0, 2, 4, 6).Methoden(0, 1)},
    };
    using namespace std::string_literals;
    const std::string lang(65536, '7');
    const struct {
        const char* model;
        std::string invoer;
        const char* melding = nullptr;  // when given, what both must say
    } gevallen[] = {
        {"kas", "Temp,Vocht,Wind\n20,60,10\n27,75,15\n"},
        {"kas", "Temp;Vocht;Wind\n30;90;5\n27; 75 ;15\r\n"},
        {"kas", "Temp;Vocht;Wind\n30,90,5\n"},
        {"kas", "\n\n  \n\t\nTemp,Vocht\n5,6\n"},
        {"kas", "Temp,Vocht,Wind\n   \n\t\n \t \n20,60,10\n"},
        {"kas", "Temp,Vocht,Wind\n+20,+60,+1\n+-2,0,0\n"},
        {"kas", "Temp,Vocht,Wind\n-0,007,\t10 \n"},
        {"kas", "Temp,Vocht,Wind\n-,0,0\n"},
        {"kas", "Temp,Vocht,Wind\n+,0,0\n"},
        {"kas", "\xEF\xBB\xBFTemp,Wind\n3,4\n"},
        {"kas", "\xEF\xBB\xBF\nTemp\n3\n"},
        {"kas", "\nTemp\n\xEF\xBB\xBF\x33\n"},
        {"kas", "\xEF\xBB\xBF"},
        {"kas", "Temp,Vocht\n1,2\n3,4\x00\x35\n"s},
        {"kas", "Te\x00mp\n1\n"s},
        {"kas", "Temp,V\xC3\n1,2\n"},
        {"kas", "Temp,\xC0\xAF\n1,2\n"},
        {"kas", "Temp,\xED\xA0\x80\n1,2\n"},
        {"kas", "Temp,Vo\xE2\x82\xACht\n1,2\n"},
        {"kas", "Temp\n1\x1B[31m\n"},
        {"kas", "Temp\n1\x7F\n"},
        {"kas", "Temp\n1\xC2\x85\n"},
        {"kas", "Temp\n\xFF\xFE\n"},
        {"kas", "Temp\r\n1\r\r\n"},
        {"kas", "Temp\n1\r2\n"},
        {"kas", "Temp,Wind\n1,2"},
        {"kas", ""},
        {"kas", "\n \n\t\n"},
        {"kas", "Temp\n" + lang + "\n"},
        {"kas", "Temp\n" + lang + "\r\n"},
        {"kas", "Temp\n" + lang + "7\n1\n"},
        {"kas", "Temp\n" + lang + "7"},
        {"kas", lang + "77\n"},
        {"kas", "Temp\n2147483648\n"},
        {"kas", "Temp\n-2147483649\n"},
        {"kas", "Temp\n99999999999x\n"},
        {"kas", "Temp\n-2147483648\n"},
        {"kas", "Temp\n41\n"},
        {"kas", "Temp\n4 1\n"},
        {"kas", "Temp,Vocht\n1\n"},
        {"kas", "Temp,Vocht\n1,2,3\n"},
        {"kas", "Temp,Vocht\n1,2,\n"},
        {"kas", "Temp,Temp\n1,2\n"},
        {"kas", "Temp,Raam\n1,2\n"},
        {"kas", "Temp, Vocht\n1,2\n"},
        {"kas", "Druk\n1\n"},
        {"kas", "Wind,Temp\n4,30\n15,5\n"},
        {"kas", "<map"},
        {"namen", "a;b\n1\n",
         "CSV-regel 1: onbekende inputvariabele 'a': de kopregel is bij ';' in kolommen verdeeld "
         "en de naam van inputvariabele 'a;b' bevat een ';'; met ',' tussen de kolommen kan die "
         "naam wel in de kopregel staan\n"},
        {"namen", "a;b,c\n1,2\n"},
        {"namen", "c;a;b\n1;2\n",
         "CSV-regel 1: onbekende inputvariabele 'a': de kopregel is bij ';' in kolommen verdeeld "
         "en de naam van inputvariabele 'a;b' bevat een ';'; met ',' tussen de kolommen kan die "
         "naam wel in de kopregel staan\n"},
        {"namen", "\xC3\xA9t\xC3\xA9;a\n1;2\n"},
        {"namen", "\xC3\xA9t\xC3\xA9\n1\n"},
        {"namen", "x\xC2\x81y\n1\n"},
        {"namen", "x\x01z\n1\n"},
        {"namen", "\xE9t\xE9\n1\n"},
        {"leeg", "Iets\n1\n"},
        {"leeg", "Uit\n1\n"},
    };
    for (const TModel& model : modellen) {
        const std::string map1 = std::string(model.naam) + "/";
        std::filesystem::create_directory(map.Bestand(model.naam));
        Schrijf(map.Bestand(map1 + "project.FLB"), SchrijfBestand(model.model));
        const TExport e = ExporteerC(model.model, model.naam);
        ASSERT_TRUE(e.gelukt) << e.melding;
        Schrijf(map.Bestand(map1 + "regelaar.c"), e.tekst);
        ASSERT_EQ(Voer("cd " + map1 +
                       " && cc -std=c99 -O2 -Wall -Wextra -pedantic -Werror "
                       "-DFUZZY_WERKBANK_MAIN regelaar.c -o regelaar 2> fouten.txt"),
                  0)
            << LeesAlles(map.Bestand(map1 + "fouten.txt"));
    }
    int i = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(i++) + ": " + g.model + ": " + g.invoer.substr(0, 80));
        const std::string m = std::string(g.model) + "/";
        Schrijf(map.Bestand("invoer.csv"), g.invoer);
        const std::string invoer = g.invoer == "<map" ? " < ." : " < invoer.csv";
        const auto draai = [&](const std::string& opdracht, const std::string& naam) {
            TAfloop a;
            a.code = Voer(opdracht + invoer + " > uit.txt 2> fout.txt");
            a.uit = LeesAlles(map.Bestand("uit.txt"));
            a.fout = ZonderProgrammanaam(LeesAlles(map.Bestand("fout.txt")), naam);
            return a;
        };
        const TAfloop werkbank =
            draai(Evalueerder + " " + m + "project.FLB --csv", "fuzzy-evalueer");
        const TAfloop programma = draai("./" + m + "regelaar", g.model);
        EXPECT_EQ(programma.uit, werkbank.uit);
        EXPECT_EQ(programma.fout, werkbank.fout);
        EXPECT_EQ(programma.code, werkbank.code);
        if (g.melding) EXPECT_EQ(werkbank.fout, g.melding);
    }
}

// fuzzy-evalueer reads the common rows on fast roads of its own (a run of short plain rows in one
// loop, a row in one register, a row number by number) and leaves the rest to the rules that it
// shares with the exported program, which has only those rules. Many rows in every spelling the
// rules accept, on columns with narrow, negative and wide ranges in any order and subset, with ','
// and ';', and then often a last field or line that is refused: both programs must write and say
// the same.
TEST_F(ExportC, DeSnelleWegenLezenZoalsDeRegels) {
    const TFuzzyModel model = MaakModel()
                                  .Input("a", 0, 100)
                                  .Label("L", 0, 20, 40, 60)
                                  .Label("H", 40, 60, 80, 100)
                                  .Input("b", -5, 5)
                                  .Label("M", -5, 0, 0, 5)
                                  .Input("c", 10, 99999)
                                  .Label("N", 10, 20000, 60000, 99999)
                                  .Input("d", INT32_MIN, INT32_MAX)
                                  .Label("O", -1000000, 0, 0, 1000000)
                                  .Input("e", 0, 9999)
                                  .Label("P", 0, 1000, 5000, 9999)
                                  .Output("Uit", 0, 5000)
                                  .Label("X", 0, 500, 1500, 5000)
                                  .Label("Y", 0, 10, 20, 200)
                                  .Regel({{0, 0, KoppelDAN}, {5, 0, KoppelGeen}})
                                  .Regel({{1, 0, KoppelEN}, {2, 0, KoppelDAN}, {5, 1, KoppelGeen}})
                                  .Regel({{3, 0, KoppelDAN}, {5, 0, KoppelGeen}})
                                  .Regel({{4, 0, KoppelEN}, {0, 1, KoppelDAN}, {5, 1, KoppelGeen}})
                                  .Methoden(0, 1);
    const TExport e = ExporteerC(model, "breed");
    ASSERT_TRUE(e.gelukt) << e.melding;
    Schrijf(map.Bestand("project.FLB"), SchrijfBestand(model));
    Schrijf(map.Bestand("regelaar.c"), e.tekst);
    ASSERT_EQ(Voer("cc -std=c99 -O2 -DFUZZY_WERKBANK_MAIN regelaar.c -o regelaar 2> fouten.txt"), 0)
        << LeesAlles(map.Bestand("fouten.txt"));

    const char* const namen[] = {"a", "b", "c", "d", "e"};
    const std::int64_t min[] = {0, -5, 10, INT32_MIN, 0}, max[] = {100, 5, 99999, INT32_MAX, 9999};
    std::mt19937_64 rng(29);
    const auto tussen = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    const auto kans = [&](int procent) { return tussen(0, 99) < procent; };
    const auto waarde = [&](int k) {
        const std::int64_t soort = tussen(0, 4);
        if (soort == 0) return tussen(min[k], max[k]);
        if (soort == 1) {
            const std::int64_t randen[] = {min[k], min[k] + 1, max[k] - 1, max[k]};
            return randen[tussen(0, 3)];
        }
        if (soort == 2) {  // as many digits as the roads' limits
            std::int64_t w = 1;
            for (std::int64_t n = tussen(0, 10); n > 0; --n) w *= 10;
            w += tussen(-1, 0);
            w = kans(30) ? -w : w;
            return std::clamp(w, min[k], max[k]);
        }
        return tussen(std::max<std::int64_t>(min[k], -9999), std::min<std::int64_t>(max[k], 9999));
    };
    const auto spelling = [&](std::int64_t w) {
        std::string getal = std::to_string(w < 0 ? -w : w);
        std::string teken = w < 0 ? "-" : "";
        if (kans(75)) return teken + getal;
        if (kans(30)) getal = std::string(static_cast<std::size_t>(tussen(1, 3)), '0') + getal;
        if (w >= 0 && kans(30)) teken = w == 0 && kans(50) ? "-" : "+";
        std::string veld = teken + getal;
        if (kans(40)) veld = std::string(static_cast<std::size_t>(tussen(1, 40)), ' ') + veld;
        if (kans(30)) veld += kans(50) ? "\t" : "  ";
        return veld;
    };
    const auto draai = [&](const std::string& csv) {
        Schrijf(map.Bestand("invoer.csv"), csv);
        TAfloop uitkomst[2];
        const std::string opdrachten[2] = {Evalueerder + " project.FLB --csv", "./regelaar"};
        const std::string programmas[2] = {"fuzzy-evalueer", "breed"};
        for (int p = 0; p < 2; ++p) {
            TAfloop& a = uitkomst[p];
            a.code = Voer(opdrachten[p] + " < invoer.csv > uit.txt 2> fout.txt");
            a.uit = LeesAlles(map.Bestand("uit.txt"));
            a.fout = ZonderProgrammanaam(LeesAlles(map.Bestand("fout.txt")), programmas[p]);
        }
        EXPECT_EQ(uitkomst[1].uit, uitkomst[0].uit);
        EXPECT_EQ(uitkomst[1].fout, uitkomst[0].fout);
        EXPECT_EQ(uitkomst[1].code, uitkomst[0].code);
        return uitkomst[0];
    };
    const auto kop = [&](const std::vector<int>& kolommen, char scheiding) {
        std::string regel;
        for (std::size_t k = 0; k < kolommen.size(); ++k)
            regel += (k ? std::string(1, scheiding) : "") + namen[kolommen[k]];
        return regel + "\n";
    };
    const auto rij = [&](const std::vector<int>& kolommen, char scheiding, bool gewoon) {
        std::string regel;
        for (std::size_t k = 0; k < kolommen.size(); ++k) {
            const std::int64_t w = waarde(kolommen[k]);
            regel +=
                (k ? std::string(1, scheiding) : "") + (gewoon ? std::to_string(w) : spelling(w));
        }
        return regel;
    };

    // Many rows, in every spelling.
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE("bestand " + std::to_string(f));
        const char scheiding = f % 2 ? ';' : ',';
        std::vector<int> kolommen = {0, 1, 2, 3, 4};
        std::shuffle(kolommen.begin(), kolommen.end(), rng);
        kolommen.resize(static_cast<std::size_t>(1 + f % 5));
        std::string csv = kop(kolommen, scheiding);
        for (int i = 0; i < 3000; ++i) {
            if (kans(3)) csv += kans(50) ? "\n" : " \t\r\n";
            csv += rij(kolommen, scheiding, kans(50)) + (kans(10) ? "\r\n" : "\n");
        }
        const TAfloop a = draai(csv);
        EXPECT_EQ(a.code, 0) << a.fout;
        EXPECT_EQ(std::count(a.uit.begin(), a.uit.end(), '\n'), 3001);
    }

    // A plain row with one field refused, or a field too many or too few, after plain rows.
    std::vector<std::string> fouten = {"",
                                       " ",
                                       "x",
                                       "1 2",
                                       "+-1",
                                       "--1",
                                       "-",
                                       "+",
                                       "1-2",
                                       "1+2",
                                       "2147483648",
                                       "-2147483649",
                                       "99999999999",
                                       "0x10",
                                       "1e3",
                                       "01",
                                       "-01",
                                       "00100000",
                                       "\xC2\xA0"
                                       "1",
                                       std::string("\x00"
                                                   "1",
                                                   2),
                                       "1\r2"};
    for (int k = 0; k < 5; ++k)
        for (const std::int64_t w : {min[k] - 1, max[k] + 1}) fouten.push_back(std::to_string(w));
    fouten.push_back("<te veel>");
    fouten.push_back("<te weinig>");
    int i = 0;
    for (const std::string& fout : fouten) {
        for (const int aantal : {5, static_cast<int>(tussen(1, 4))}) {
            SCOPED_TRACE(std::to_string(i++) + ": " + fout + " in " + std::to_string(aantal));
            const char scheiding = kans(50) ? ';' : ',';
            std::vector<int> kolommen = {0, 1, 2, 3, 4};
            std::shuffle(kolommen.begin(), kolommen.end(), rng);
            kolommen.resize(static_cast<std::size_t>(aantal));
            std::string csv = kop(kolommen, scheiding);
            for (int r = 0; r < 20; ++r) csv += rij(kolommen, scheiding, true) + "\n";
            std::string regel = rij(kolommen, scheiding, true);
            if (fout == "<te veel>") {
                regel += scheiding + std::string("1");
            } else if (fout == "<te weinig>") {
                regel = aantal == 1 ? "" : regel.substr(0, regel.rfind(scheiding));
            } else {
                // The field in a random column.
                const std::size_t k = static_cast<std::size_t>(tussen(0, aantal - 1));
                std::vector<std::string> velden(1);
                for (const char c : regel) {
                    if (c == scheiding)
                        velden.emplace_back();
                    else
                        velden.back().push_back(c);
                }
                velden[k] = fout;
                regel.clear();
                for (std::size_t j = 0; j < velden.size(); ++j)
                    regel += (j ? std::string(1, scheiding) : "") + velden[j];
            }
            csv += regel + "\n" + rij(kolommen, scheiding, true) + "\n";
            const TAfloop a = draai(csv);
            // The plain rows before it are answered in any case.
            EXPECT_GE(std::count(a.uit.begin(), a.uit.end(), '\n'), 21);
        }
    }
}

TEST(ExportNamen, IdentificatorenGeldigEnVerschillend) {
    const struct {
        const char* naam;
        const char* id;
    } gevallen[] = {
        {"Temp", "Temp"}, {"2e", "v2e"}, {"\xE9t\xE9", "ete"}, {"\x80uro", "EURuro"},
        {"a b", "a_b"},   {"", "v"},     {"_x", "v_x"},        {"\xDF\xC6\xD8", "ssAEO"},
        {"*/", "v__"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Identificator(g.naam, 'v'), g.id) << g.naam;
    EXPECT_EQ(Identificator("w\xC3\xA4rme 1", 'p', true), "warme_1");

    TNaamruimte ruimte(GereserveerdeWoorden());
    EXPECT_EQ(ruimte.Uniek("ete"), "ete");
    EXPECT_EQ(ruimte.Uniek("Ete"), "Ete_2");  // differs only in case: one in FCL and C macros
    EXPECT_EQ(ruimte.Uniek("ete"), "ete_3");
    EXPECT_EQ(ruimte.Uniek("if"), "if_2");  // a word of the rule syntax
    EXPECT_EQ(ruimte.Uniek("IS"), "IS_2");
}

// Names that begin with a digit or hold Windows-1252 letters, alike after their accents go, in
// a project whose name begins with a digit: the file compiles, and every input has its own macro.
TEST_F(ExportC, NamenDieGeenIdentificatorZijn) {
    const TFuzzyModel m = MaakModel()
                              .Input("1e", 0, 3)
                              .Label("\xE9", 0, 0, 1, 2)
                              .Label("e", 1, 2, 3, 3)
                              .Input("\xE9t\xE9", 0, 3)
                              .Label("\x80", 0, 1, 2, 3)
                              .Input("ete", 0, 3)
                              .Label("a", 0, 1, 1, 3)
                              .Output("\x80uro", 0, 10)
                              .Label("x", 0, 2, 4, 6)
                              .Label("X", 4, 6, 8, 10)
                              .Input("getal", 0, 2)  // a macro of the CSV rules
                              .Label("m", 0, 1, 1, 2)
                              .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {3, 0, KoppelGeen}})
                              .Regel({{4, 0, KoppelDAN}, {3, 1, KoppelGeen}})
                              .Regel({{0, 1, KoppelEN}, {2, 0, KoppelDAN}, {3, 1, KoppelGeen}})
                              .Methoden(0, 1);
    const TExport e = ExporteerC(m, "3 kassen");
    ASSERT_TRUE(e.gelukt);
    EXPECT_NE(e.tekst.find("int fw_p3_kassen_evalueer("), std::string::npos);
    for (const char* macro : {"#define FW_P3_KASSEN_V1E 0\n", "#define FW_P3_KASSEN_ETE 1\n",
                              "#define FW_P3_KASSEN_ETE_2 2\n", "#define FW_P3_KASSEN_GETAL_2 3\n"})
        EXPECT_NE(e.tekst.find(macro), std::string::npos) << macro << e.tekst;
    TRegelaar r;
    std::string melding;
    ASSERT_TRUE(MaakRegelaar(m, "3 kassen", r, melding));
    TWillekeurig gen(3);
    EXPECT_GT(Vergelijk(m, "3 kassen", PuntenOfSteekproef(m, r.inputs, gen, 1000, 0), r), 0);
}

// Names that would meet the C library, a reserved name or a keyword if they stood alone or joined
// to the project as they are (a project "int32" with an input "min" would define INT32_MIN):
// every macro the file defines carries the prefix, no name has two underscores in a row, the
// file compiles strictly as C and as C++, and computes what the workbench computes.
TEST_F(ExportC, NamenOntmoetenGeenStandaardnamen) {
    const struct {
        const char* project;
        const char* namen[3];  // two inputs and the output
    } gevallen[] = {
        {"int32", {"min", "max", "t"}},           {"int", {"max", "min", "c"}},
        {"size", {"max", "EOF", "NULL"}},         {"dbl", {"max", "epsilon", "errno"}},
        {"_Bool", {"class", "for", "int"}},       {"kas_", {"x  y", "_", "__z"}},
        {"stdout", {"main", "printf", "stderr"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.project);
        const TFuzzyModel m = MaakModel()
                                  .Input(g.namen[0], -10, 40)
                                  .Label("Laag", -10, -10, 0, 10)
                                  .Label("Hoog", 0, 20, 40, 40)
                                  .Input(g.namen[1], 0, 3)
                                  .Label("Een", 0, 1, 2, 3)
                                  .Output(g.namen[2], 0, 100)
                                  .Label("Laag", 0, 0, 20, 50)
                                  .Label("Hoog", 40, 80, 100, 100)
                                  .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {2, 1, KoppelGeen}})
                                  .Regel({{0, 1, KoppelDAN}, {2, 0, KoppelGeen}})
                                  .Methoden(0, 1);
        const TExport e = ExporteerC(m, g.project);
        ASSERT_TRUE(e.gelukt);
        std::istringstream regels(e.tekst);
        std::string prefix, regel;
        for (int r = 0; std::getline(regels, regel); ++r) {
            if (regel.rfind("int fw_", 0) == 0)
                prefix = regel.substr(4, regel.find("evalueer") - 4);
            if (regel.rfind("#define ", 0) == 0) EXPECT_EQ(regel.rfind("FW_", 8), 8u) << regel;
        }
        ASSERT_FALSE(prefix.empty());
        // Only the compiler's own macros, tested in the guard, hold two underscores in a row,
        // and those begin with them.
        const std::string tekens =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
        for (std::size_t i = e.tekst.find_first_of(tekens); i != std::string::npos;) {
            const std::size_t eind = std::min(e.tekst.find_first_not_of(tekens, i), e.tekst.size());
            const std::string woord = e.tekst.substr(i, eind - i);
            EXPECT_TRUE(woord.find("__") == std::string::npos || woord.rfind("__", 0) == 0)
                << woord;
            i = e.tekst.find_first_of(tekens, eind);
        }
        Schrijf(map.Bestand("regelaar.c"), e.tekst);
        EXPECT_EQ(Voer("c++ -x c++ -std=c++17 -Wall -Wextra -pedantic -Werror "
                       "-DFUZZY_WERKBANK_MAIN -c regelaar.c -o regelaar.o 2> fouten.txt"),
                  0)
            << LeesAlles(map.Bestand("fouten.txt"));
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, g.project, r, melding));
        TWillekeurig gen(5);
        EXPECT_GT(Vergelijk(m, g.project, PuntenOfSteekproef(m, r.inputs, gen, 1000, 0), r), 100);
    }
}

// Models at the edge of what the reader takes: every setting compiles each of them cleanly and
// computes what the workbench computes.
TEST_F(ExportC, OntaardeModellen) {
    TFuzzyModel nieuw{};  // a new label of four equal points as the one rule's condition
    ASSERT_TRUE(LeesBestand(nieuw,
                            "0,1,1,1,0,0,1,Temp,0,0,40,1,0,Nieuw,0,0,0,0,Kachel,1,0,100,1,0,Laag,0,"
                            "0,20,50,2,0,0,2,1,0,0"));
    const TFuzzyModel modellen[] = {
        nieuw,
        // No rules: the output's labels are read by nothing.
        MaakModel()
            .Input("Temp", 0, 40)
            .Label("Laag", 0, 0, 10, 20)
            .Output("Kachel", 0, 100)
            .Label("Laag", 0, 0, 20, 50),
        // A rule that has only its conclusion.
        MaakModel()
            .Input("Temp", 0, 40)
            .Label("Laag", 0, 0, 10, 20)
            .Output("Kachel", 0, 100)
            .Label("Laag", 0, 0, 20, 50)
            .Regel({{1, 0, KoppelGeen}})
            .Methoden(0, 1),
        // An input without labels that a rule names anyway.
        MaakModel()
            .Input("Temp", 0, 40)
            .Output("Kachel", 0, 100)
            .Label("Laag", 0, 0, 20, 50)
            .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}}),
    };
    int i = 0;
    for (const TFuzzyModel& m : modellen) {
        SCOPED_TRACE(i++);
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, "ontaard", r, melding));
        TWillekeurig gen(6);
        Vergelijk(m, "ontaard", PuntenOfSteekproef(m, r.inputs, gen, 1000, 0), r);
    }
    // Without inputs there is no CSV to give (a header names at least one): the file compiles.
    const TFuzzyModel zonderInvoer = MaakModel()
                                         .Output("Kachel", 0, 100)
                                         .Label("Laag", 0, 0, 20, 50)
                                         .Regel({{0, 0, KoppelGeen}})
                                         .Methoden(0, 1);
    const TExport e = ExporteerC(zonderInvoer, "ontaard");
    ASSERT_TRUE(e.gelukt);
    Schrijf(map.Bestand("regelaar.c"), e.tekst);
    for (const TVariant& v : Varianten())
        for (const char* deel : {"-c regelaar.c -o regelaar.o", "-DFUZZY_WERKBANK_MAIN regelaar.c"})
            EXPECT_EQ(Voer(v.opdracht + " " + deel + " 2> fouten.txt"), 0)
                << v.naam << " " << deel << "\n"
                << LeesAlles(map.Bestand("fouten.txt"));
}

TEST(ExportWeigering, ZonderOutputvariabele) {
    const TFuzzyModel m = MaakModel().Input("Temp", 0, 40).Label("Koud", 0, 0, 10, 20);
    for (const TExportFormaat f :
         {TExportFormaat::C, TExportFormaat::Fll, TExportFormaat::Fis, TExportFormaat::Fcl}) {
        const TExport e = Exporteer(m, f, "kas");
        EXPECT_FALSE(e.gelukt);
        EXPECT_EQ(e.melding, "Het model heeft geen outputvariabele; er is niets te exporteren.");
        EXPECT_TRUE(e.tekst.empty());
    }
}

}  // namespace
