// The exported C against the engine: compiled by the system compiler as it stands and as a user
// might compile it, run as a program on every point of random small models and on random points
// of wide ones, both methods, and compared byte for byte with fuzzy-evalueer --csv. Also: the
// guard refuses compilers that would compute otherwise, and names become valid, distinct
// identifiers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/Export.h"
#include "export/Namen.h"
#include "export/Regelaar.h"
#include "export/Willekeurig.h"
#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/Werkmap.h"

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

// Every point of the inputs' ranges when there are at most `grens`, else `aantal` random ones.
std::vector<std::vector<std::int32_t>> Punten(const TFuzzyModel& m, const TRegelaar& r,
                                              TWillekeurig& gen, std::int64_t grens, int aantal) {
    std::int64_t totaal = 1;
    for (const int v : r.inputs) {
        totaal *= std::int64_t{m.VariabeleLijst[v].Max} - m.VariabeleLijst[v].Min + 1;
        if (totaal > grens) break;
    }
    std::vector<std::vector<std::int32_t>> punten;
    if (totaal <= grens) {
        std::vector<std::int32_t> p;
        for (const int v : r.inputs) p.push_back(m.VariabeleLijst[v].Min);
        for (;;) {
            punten.push_back(p);
            std::size_t k = 0;
            for (; k < p.size(); ++k) {
                const TVariabele& var = m.VariabeleLijst[r.inputs[k]];
                if (p[k] < var.Max) {
                    ++p[k];
                    break;
                }
                p[k] = var.Min;
            }
            if (k == p.size()) break;
        }
    } else {
        for (int i = 0; i < aantal; ++i) punten.push_back(gen.Punt(m, r.inputs));
    }
    return punten;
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
        const auto punten = Punten(m, r, gen, 1'000'000, 0);
        const long vergeleken = Vergelijk(m, naam, punten, r);
        EXPECT_GT(vergeleken, static_cast<long>(punten.size()) / 2) << naam;
    }
}

TEST_F(ExportC, WillekeurigeModellenGeenVerschil) {
    TWillekeurig gen(20261212);
    long vergeleken = 0;
    for (int i = 0; i < 16; ++i) {
        // Small universes tried at every point, wide ones (up to 32 bits) at random points.
        const std::int64_t breedte = i % 3 == 2 ? (i % 2 ? 4'000'000'000LL : 100'000) : 12;
        const TFuzzyModel m = gen.Model(breedte, i % 4 != 0);
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, "model" + std::to_string(i), r, melding));
        const auto punten = Punten(m, r, gen, 20000, 400);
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
    const auto punten = Punten(m, r, gen, 1000, 0);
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
        {"-std=c99 -O2 -ffast-math", "-ffast-math"},
        {"-std=c99 -O2 -funsafe-math-optimizations", "-ffast-math"},
        {"-std=c99 -O2 -ffinite-math-only", "-ffast-math"},
        {"-std=c99 -O2 -m32 -mfpmath=387", "FLT_EVAL_METHOD"},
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
        EXPECT_NE(fouten.find("#error"), std::string::npos) << opties << "\n" << fouten;
        EXPECT_NE(fouten.find(g.melding), std::string::npos) << opties << "\n" << fouten;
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
                              .Input("max regel", 0, 2)  // a macro of the program part
                              .Label("m", 0, 1, 1, 2)
                              .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {3, 0, KoppelGeen}})
                              .Regel({{4, 0, KoppelDAN}, {3, 1, KoppelGeen}})
                              .Regel({{0, 1, KoppelEN}, {2, 0, KoppelDAN}, {3, 1, KoppelGeen}})
                              .Methoden(0, 1);
    const TExport e = ExporteerC(m, "3 kassen");
    ASSERT_TRUE(e.gelukt);
    EXPECT_NE(e.tekst.find("int p3_kassen_evalueer("), std::string::npos);
    for (const char* macro : {"#define P3_KASSEN_V1E 0\n", "#define P3_KASSEN_ETE 1\n",
                              "#define P3_KASSEN_ETE_2 2\n", "#define P3_KASSEN_MAX_REGEL_2 3\n"})
        EXPECT_NE(e.tekst.find(macro), std::string::npos) << macro << e.tekst;
    TRegelaar r;
    std::string melding;
    ASSERT_TRUE(MaakRegelaar(m, "3 kassen", r, melding));
    TWillekeurig gen(3);
    EXPECT_GT(Vergelijk(m, "3 kassen", Punten(m, r, gen, 1000, 0), r), 0);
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
