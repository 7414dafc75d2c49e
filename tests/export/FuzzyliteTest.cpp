// The FLL, FIS and FCL exports read and evaluated by a real outside tool, the fuzzylite command:
// every file must load and give a value (or "no rule fired") for every row of whole inputs, and
// on models whose flanks are at most 100 wide it must fire exactly where the workbench fires.
// Prints, per model, format and method, the mean and largest difference from the workbench.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/Bemonstering.h"
#include "export/Export.h"
#include "export/Regelaar.h"
#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "support/LeesAlles.h"
#include "support/Werkmap.h"
#include "support/Willekeurig.h"

namespace {

int Voer(const std::string& opdracht) {
    const int status = std::system(opdracht.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool FuzzyliteAanwezig() { return Voer("command -v fuzzylite > /dev/null 2>&1") == 0; }

using TPunten = std::vector<std::vector<std::int32_t>>;

struct TVerschil {
    long punten = 0, gevuurd = 0, andersGevuurd = 0;
    double som = 0, grootste = 0;
};

class Fuzzylite : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!FuzzyliteAanwezig()) GTEST_SKIP() << "the fuzzylite command is not installed";
    }

    TWerkmap map;

    // Exports the model in the format, lets fuzzylite evaluate every point, and compares. False
    // when the export was refused (the reason in `melding`).
    bool Vergelijk(const TFuzzyModel& m, TExportFormaat formaat, const TPunten& punten,
                   TVerschil& v, std::string& melding) {
        const TExport e = Exporteer(m, formaat, "model");
        if (!e.gelukt) {
            melding = e.melding;
            return false;
        }
        const std::string ext = ExportExtensie(formaat);
        std::ofstream(map.Bestand("model." + ext), std::ios::binary) << e.tekst;
        {
            std::ofstream fld(map.Bestand("rooster.fld"));
            for (const auto& p : punten) {
                for (std::size_t k = 0; k < p.size(); ++k) fld << (k ? " " : "") << p[k];
                fld << "\n";
            }
        }
        std::remove(map.Bestand("uit.fld").c_str());
        Voer("fuzzylite -i model." + ext + " -if " + ext +
             " -of fld -d rooster.fld -o uit.fld -decimals 9 -dheader false -dinputs false"
             " > fuzzylite.txt 2>&1");
        // fuzzylite ends with 0 also when it refuses a file; what it says tells.
        const std::string gezegd = LeesAlles(map.Bestand("fuzzylite.txt"));
        EXPECT_EQ(gezegd, "") << ext << "\n" << e.tekst;
        std::istringstream uit(LeesAlles(map.Bestand("uit.fld")));

        TRegelaar r;
        EXPECT_TRUE(MaakRegelaar(m, "model", r, melding));
        TInferentieToestand t{};
        const int rijen = KoppelInputs(m, t);
        const bool smal = Smal(m);
        std::string regel;
        for (const auto& p : punten) {
            if (!std::getline(uit, regel)) {
                ADD_FAILURE() << ext << ": fuzzylite gave fewer rows than asked\n" << e.tekst;
                return true;
            }
            const double buiten = std::strtod(regel.c_str(), nullptr);
            // The files' comments take their figures from this reading of fuzzylite.
            const double verwacht = BemonsterdeUitkomst(r, formaat, p);
            if (std::isnan(verwacht) != std::isnan(buiten) ||
                std::fabs(verwacht - buiten) > 1e-6 * (1 + std::fabs(buiten))) {
                std::string rij;
                for (const std::int32_t x : p) rij += std::to_string(x) + " ";
                ADD_FAILURE() << ext << ": fuzzylite gave " << regel << ", expected " << verwacht
                              << " at row " << v.punten + 1 << ": " << rij << "\n"
                              << e.tekst << SchrijfBestand(m);
                return true;
            }
            for (int k = 0; k < rijen; ++k) ZetInputWaarde(t, k, p[static_cast<std::size_t>(k)]);
            t.ErIsGevuurd = false;
            FuzzificeerInputs(m, t);
            EvalueerRegels(m, t);
            ++v.punten;
            const bool gevuurd = !std::isnan(buiten);
            if (gevuurd != t.ErIsGevuurd) {
                ++v.andersGevuurd;
                if (smal)
                    ADD_FAILURE() << ext << ": fires " << (gevuurd ? "there" : "here")
                                  << " only, at row " << v.punten << "\n"
                                  << e.tekst << SchrijfBestand(m);
                continue;
            }
            if (!gevuurd) continue;
            const double d = std::fabs(buiten - BerekenUitkomst(m, t));
            ++v.gevuurd;
            v.som += d;
            v.grootste = std::max(v.grootste, d);
        }
        EXPECT_FALSE(std::getline(uit, regel)) << ext << ": more rows than asked";
        return true;
    }

    // Every flank of every label at most 100 wide.
    static bool Smal(const TFuzzyModel& m) {
        for (int v = 0; v < m.AantalVariabelen; ++v)
            for (int j = 0; j < m.VariabeleLijst[v].AantalLabels; ++j) {
                const TFuzzyLabel& l = m.VariabeleLijst[v].Labels[j];
                if (std::int64_t{l.B} - l.A > 100 || std::int64_t{l.D} - l.C > 100) return false;
            }
        return true;
    }
};

const char* Naam(TExportFormaat f) {
    return f == TExportFormaat::Fll ? "FLL" : f == TExportFormaat::Fis ? "FIS" : "FCL";
}

constexpr TExportFormaat Formaten[] = {TExportFormaat::Fll, TExportFormaat::Fis,
                                       TExportFormaat::Fcl};

TEST_F(Fuzzylite, DeVoorbeelden) {
    std::printf(
        "| voorbeeld | formaat | methode | punten | gevuurd | gemiddeld verschil | grootste |\n");
    for (const char* naam : {"kachel", "kas"}) {
        TFuzzyModel m{};
        ASSERT_TRUE(LeesBestand(
            m, LeesAlles(std::string(WERKBANK_BRON) + "/voorbeelden/" + naam + ".FLB")));
        ASSERT_TRUE(Smal(m));
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, naam, r, melding));
        TWillekeurig gen(1);
        const TPunten punten = PuntenOfSteekproef(m, r.inputs, gen, 1'000'000, 0);
        for (const int methode : {1, 0}) {
            m.DefuzzificatieMethode = methode;
            for (const TExportFormaat f : Formaten) {
                TVerschil v;
                ASSERT_TRUE(Vergelijk(m, f, punten, v, melding)) << melding;
                EXPECT_EQ(v.andersGevuurd, 0);
                EXPECT_GT(v.gevuurd, v.punten / 2);
                std::printf("| %s | %s | %s | %ld | %ld | %.2f | %.2f |\n", naam, Naam(f),
                            methode ? "zwaartepunt" : "maxima", v.punten, v.gevuurd,
                            v.som / std::max(1L, v.gevuurd), v.grootste);
            }
        }
    }
}

// Random models as the editors make them, flanks at most 100 wide: the same rows fire there.
TEST_F(Fuzzylite, WillekeurigeSmalleModellen) {
    TWillekeurig gen(7);
    long fisGeweigerd = 0, vergeleken[3] = {0, 0, 0};
    for (int i = 0; i < 12; ++i) {
        const TFuzzyModel m =
            gen.Model({.breedte = i % 2 ? 100 : 30, .netjes = true, .flank = 100});
        TRegelaar r;
        std::string melding;
        ASSERT_TRUE(MaakRegelaar(m, "model", r, melding));
        const TPunten punten = PuntenOfSteekproef(m, r.inputs, gen, 4000, 1500);
        for (int k = 0; k < 3; ++k) {
            TVerschil v;
            if (!Vergelijk(m, Formaten[k], punten, v, melding)) {
                // Only FIS refuses: one column per input holds one label of it.
                EXPECT_EQ(Formaten[k], TExportFormaat::Fis) << melding;
                EXPECT_NE(melding.find("twee keer"), std::string::npos) << melding;
                ++fisGeweigerd;
                continue;
            }
            vergeleken[k] += v.gevuurd;
            EXPECT_EQ(v.andersGevuurd, 0);
        }
        if (HasFailure()) return;
    }
    for (const long n : vergeleken) EXPECT_GT(n, 500);
    std::printf("FIS refused %ld of 12 models (an input twice in a rule)\n", fisGeweigerd);
}

// Wide models with every oddity: fuzzylite loads and evaluates what it is given.
TEST_F(Fuzzylite, WillekeurigeBredeModellenLadenEnEvalueren) {
    TWillekeurig gen(11);
    int geladen = 0;
    for (int i = 0; i < 10; ++i) {
        const TFuzzyModel m =
            gen.Model({.breedte = i % 2 ? TModelVorm::Overal : 5000, .netjes = i % 3 != 0});
        TRegelaar r;
        std::string melding;
        if (!MaakRegelaar(m, "model", r, melding)) {
            EXPECT_EQ(m.AantalOutputs, 0) << melding;  // a damaged model may lack its output
            continue;
        }
        const TPunten punten = PuntenOfSteekproef(m, r.inputs, gen, 0, 300);
        for (const TExportFormaat f : Formaten) {
            TVerschil v;
            if (Vergelijk(m, f, punten, v, melding))
                ++geladen;
            else
                EXPECT_FALSE(melding.empty());
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(geladen, 15);
}

}  // namespace
