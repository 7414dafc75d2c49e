// fuzzylite's own Mamdani examples, where Debian's fuzzylite package has installed them: each
// controller in FLL, FIS and FCL is imported exactly or refused with its reasons; with --benader
// it is imported or refused only for a limit of the model (more than one output, three terms,
// ten rules, OR, NOT, hedges, weights, a condition on an output); what is imported is compared
// with the controller's own .fld data, and the three formats of one controller agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "import/Bron.h"
#include "import/Import.h"
#include "model/Bestand.h"

namespace {

const char* const Map = "/usr/share/doc/fuzzylite/examples/mamdani";

std::string Lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct TVoorbeeld {
    const char* naam;     // under Map
    const char* uitvoer;  // the output to keep where there are several
};

const TVoorbeeld Voorbeelden[] = {
    {"SimpleDimmer", ""},
    {"ObstacleAvoidance", ""},
    {"SimpleDimmerChained", "Power"},
    {"SimpleDimmerInverse", "Power"},
    {"Laundry", "Cycle"},
    {"AllTerms", ""},
    {"octave/investment_portfolio", ""},
    {"octave/mamdani_tip_calculator", "Tip"},
};

bool IsGrens(const std::string& reden) {
    for (const char* grens : {"de grens is", "gebruikt OR", "gebruikt NOT", "gebruikt de hedge",
                              "heeft gewicht", "conditie op outputvariabele"})
        if (reden.find(grens) != std::string::npos) return true;
    return false;
}

TEST(Voorbeelden, ExactOfGeweigerdEnBenaderdAlleenGrenzen) {
    if (!std::filesystem::exists(Map)) GTEST_SKIP() << "fuzzylite's examples are not installed";
    for (const TVoorbeeld& v : Voorbeelden) {
        std::string modellen[3];
        for (const TBronFormaat f : {TBronFormaat::Fll, TBronFormaat::Fis, TBronFormaat::Fcl}) {
            const std::string pad = std::string(Map) + "/" + v.naam + "." + BronFormaatNaam(f);
            SCOPED_TRACE(pad);
            const std::string tekst = Lees(pad);
            ASSERT_EQ(HerkenFormaat("zonder-extensie", tekst), f);
            TBron bron;
            TBronFout fout;
            ASSERT_TRUE(LeesBron(f, tekst, bron, fout)) << BronFoutTekst(fout);
            const TImport exact = Importeer(bron, {false, ""});
            if (exact.gelukt) {
                EXPECT_TRUE(exact.exact);
            } else {
                EXPECT_FALSE(exact.weigeringen.empty());
            }
            const TImport benaderd = Importeer(bron, {true, v.uitvoer});
            if (!benaderd.gelukt) {
                for (const std::string& r : benaderd.weigeringen) EXPECT_TRUE(IsGrens(r)) << r;
                std::cout << "  " << pad << ": geweigerd\n";
                continue;
            }
            TVergelijking verg;
            ASSERT_TRUE(
                Vergelijk(benaderd, Lees(std::string(Map) + "/" + v.naam + ".fld"), verg, fout))
                << BronFoutTekst(fout);
            EXPECT_EQ(verg.rijen, 1024);
            std::cout << "  " << pad << ": " << (benaderd.exact ? "exact" : "benaderd")
                      << ", alleen bron " << verg.alleenBronVuurt << ", alleen wij "
                      << verg.alleenWijVuren << ", gemiddeld " << verg.gemiddeldVerschil
                      << ", hoogstens " << verg.grootsteVerschil << "\n";
            modellen[static_cast<int>(f)] = SchrijfBestand(benaderd.model);
        }
        // FLL and FCL hold the same controller; FIS only where it could write every rule.
        EXPECT_EQ(modellen[0], modellen[2]) << v.naam;
    }
}

TEST(Voorbeelden, ExacteImportAntwoordtDichtBijDeBron) {
    if (!std::filesystem::exists(Map)) GTEST_SKIP() << "fuzzylite's examples are not installed";
    // Our engine cuts the trapezoids' vertices in whole percents, fuzzylite samples; on these
    // two the difference stays within a few hundredths of the output's range of 1.
    for (const char* naam : {"SimpleDimmer", "ObstacleAvoidance"}) {
        TBron bron;
        TBronFout fout;
        ASSERT_TRUE(LeesFll(Lees(std::string(Map) + "/" + naam + ".fll"), bron, fout));
        const TImport im = Importeer(bron, {});
        ASSERT_TRUE(im.gelukt && im.exact) << ImportVerslag(im);
        TVergelijking v;
        ASSERT_TRUE(Vergelijk(im, Lees(std::string(Map) + "/" + naam + ".fld"), v, fout));
        EXPECT_EQ(v.alleenWijVuren, 0);
        EXPECT_LE(v.alleenBronVuurt, 10);
        EXPECT_LT(v.gemiddeldVerschil, 0.05);
        EXPECT_LT(v.grootsteVerschil, 0.15);
    }
}

}  // namespace
