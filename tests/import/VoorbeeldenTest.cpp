// fuzzylite's own Mamdani examples, where Debian's fuzzylite package has installed them (the
// Mamdani folder, and the hybrid one whose controllers have a Mamdani output beside a
// Takagi-Sugeno one): each controller in FLL, FIS and FCL, for each of its outputs, is imported
// exactly or refused with its reasons; with --benader it is imported or refused only for a limit
// of the model (three terms, ten rules, OR, NOT, hedges, weights, a condition on an output, a
// Takagi-Sugeno term); what is imported is compared with the controller's own .fld data, and
// docs/import.md holds exactly the table this gives. The older copies under original/ import as
// their counterparts do.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/Bron.h"
#include "import/Import.h"
#include "model/Bestand.h"

namespace {

const std::string Map = "/usr/share/doc/fuzzylite/examples/";

std::string Lees(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct TVoorbeeld {
    const char* pad;                   // under Map, without extension
    const char* naam;                  // in the table
    std::vector<const char*> uitvoer;  // each output when there are several
};

const TVoorbeeld Voorbeelden[] = {
    {"mamdani/SimpleDimmer", "SimpleDimmer", {""}},
    {"mamdani/ObstacleAvoidance", "ObstacleAvoidance", {""}},
    {"mamdani/SimpleDimmerChained", "SimpleDimmerChained", {"Power", "InversePower"}},
    {"mamdani/SimpleDimmerInverse", "SimpleDimmerInverse", {"Power", "InversePower"}},
    {"mamdani/Laundry", "Laundry", {"Detergent", "Cycle"}},
    {"mamdani/AllTerms", "AllTerms", {""}},
    {"mamdani/octave/investment_portfolio", "investment_portfolio", {""}},
    {"mamdani/octave/mamdani_tip_calculator", "mamdani_tip_calculator", {"Tip", "CheckPlusTip"}},
    {"hybrid/ObstacleAvoidance", "hybrid/ObstacleAvoidance", {"mSteer", "tsSteer"}},
    {"hybrid/tipper", "hybrid/tipper", {"mTip", "tsTip"}},
};

bool IsGrens(const std::string& reden) {
    for (const char* grens :
         {"de grens is", "gebruikt OR", "gebruikt NOT", "gebruikt de hedge", "heeft gewicht",
          "conditie op outputvariabele", "is geen lidmaatschapsfunctie"})
        if (reden.find(grens) != std::string::npos) return true;
    return false;
}

// The reasons of a refusal for the table: the terms that are not exact, and those that are no
// membership function, grouped per variable.
std::string Weigering(const TImport& im) {
    static const std::pair<std::string_view, const char*> soorten[] = {
        {" kan niet exact als trapezium", "niet exact"},
        {" is geen lidmaatschapsfunctie", "geen lidmaatschapsfunctie"}};
    std::string t;
    std::vector<std::pair<std::size_t, std::string>> volgorde;  // kind, variable
    std::map<std::pair<std::size_t, std::string>, std::vector<std::string>> termen;
    for (const std::string& r : im.weigeringen) {
        const std::size_t van = r.find(" van "), dp = r.find(": ");
        bool term = false;
        for (std::size_t k = 0; k < 2 && !term; ++k) {
            const std::string_view einde = soorten[k].first;
            if (r.rfind("term ", 0) != 0 || r.size() <= einde.size() ||
                r.compare(r.size() - einde.size(), einde.size(), einde) != 0 ||
                van == std::string::npos || dp == std::string::npos || van > dp)
                continue;
            const std::pair<std::size_t, std::string> sleutel{k, r.substr(van + 5, dp - van - 5)};
            if (!termen.count(sleutel)) volgorde.push_back(sleutel);
            termen[sleutel].push_back(r.substr(5, van - 5) + " " +
                                      r.substr(dp + 2, r.size() - einde.size() - dp - 2));
            term = true;
        }
        if (!term) t += (t.empty() ? "" : "; ") + r;
    }
    for (const auto& sleutel : volgorde) {
        const std::vector<std::string>& ts = termen[sleutel];
        const std::string& var = sleutel.second;
        const char* wat = soorten[sleutel.first].second;
        std::string deel;
        if (ts.size() == 1) {
            const std::size_t sp = ts[0].find(' ');
            deel =
                "term " + ts[0].substr(0, sp) + " van " + var + ":" + ts[0].substr(sp) + " " + wat;
        } else {
            deel = var + ": " + std::to_string(ts.size()) + " termen " + wat + " (";
            for (std::size_t i = 0; i < ts.size(); ++i) deel += (i ? ", " : "") + ts[i];
            deel += ")";
        }
        t += (t.empty() ? "" : "; ") + deel;
    }
    return "geweigerd: " + t;
}

std::string Vast(double x, int decimalen) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimalen, x);
    return buf;
}

TEST(Voorbeelden, ExactOfGeweigerdEnBenaderdAlleenGrenzenZoalsInDeDocumentatie) {
    if (!std::filesystem::exists(Map + "mamdani"))
        GTEST_SKIP() << "fuzzylite's examples are not installed";
    const std::string docs = Lees(std::string(WERKBANK_BRON) + "/docs/import.md");
    std::string tabel;
    for (const TVoorbeeld& v : Voorbeelden)
        for (const char* uitvoer : v.uitvoer) {
            std::string modellen[3];
            bool singletons = false;  // the output's terms are FCL singletons
            for (const TBronFormaat f : {TBronFormaat::Fll, TBronFormaat::Fis, TBronFormaat::Fcl}) {
                const std::string pad = Map + v.pad + "." + BronFormaatNaam(f);
                SCOPED_TRACE(pad + " " + uitvoer);
                const std::string tekst = Lees(pad);
                ASSERT_EQ(HerkenFormaat("zonder-extensie", tekst), f);
                TBron bron;
                TBronFout fout;
                ASSERT_TRUE(LeesBron(f, tekst, bron, fout)) << BronFoutTekst(fout);
                for (const TBronVariabele& var : bron.variabelen)
                    if (var.output && var.naam == uitvoer)
                        for (const TBronTerm& t : var.termen)
                            singletons = singletons || t.soort == TTermSoort::Singleton;
                const TImport exact = Importeer(bron, {false, uitvoer});
                EXPECT_EQ(exact.gelukt, exact.exact);
                EXPECT_EQ(exact.gelukt, exact.weigeringen.empty());
                const TImport benaderd = Importeer(bron, {true, uitvoer});
                for (const std::string& r : benaderd.weigeringen) EXPECT_TRUE(IsGrens(r)) << r;
                if (exact.gelukt) EXPECT_TRUE(benaderd.gelukt && benaderd.exact);
                std::string rij = std::string("| ") + v.naam + " | " + BronFormaatNaam(f) + " | " +
                                  (*uitvoer ? std::string("`") + uitvoer + "`" : "") + " | " +
                                  (exact.gelukt ? "exact" : Weigering(exact)) + " | ";
                if (!benaderd.gelukt) {
                    rij += Weigering(benaderd) + " | | | | |";
                } else {
                    if (benaderd.exact) {
                        rij += "exact";
                    } else {
                        rij += "benaderd (";
                        for (std::size_t i = 0; i < benaderd.benaderd.size(); ++i) {
                            const TBenaderd& b = benaderd.benaderd[i];
                            rij += (i ? ", " : "") + b.term + " " + b.vorm + " " +
                                   Vast(b.grootsteVerschil, 3);
                        }
                        rij += ")";
                    }
                    TVergelijking verg;
                    ASSERT_TRUE(Vergelijk(benaderd, Lees(Map + v.pad + ".fld"), verg, fout))
                        << BronFoutTekst(fout);
                    EXPECT_EQ(verg.rijen, 1024);
                    rij += " | " + std::to_string(verg.alleenBronVuurt) + " | " +
                           std::to_string(verg.alleenWijVuren) + " | " +
                           Vast(verg.gemiddeldVerschil, 4) + " | " +
                           Vast(verg.grootsteVerschil, 4) + " |";
                    modellen[static_cast<int>(f)] = SchrijfBestand(benaderd.model);
                }
                tabel += rij + "\n";
                EXPECT_NE(docs.find("\n" + rij + "\n"), std::string::npos)
                    << "docs/import.md lacks the row\n"
                    << rij;
            }
            // FLL and FCL hold the same controller; FIS only where it could write every rule. A
            // Takagi-Sugeno output is refused in FLL (constants), but FCL writes its constants
            // as singletons, which --benader approximates.
            if (!singletons) EXPECT_EQ(modellen[0], modellen[2]) << v.naam << " " << uitvoer;
        }
    if (HasFailure()) std::cout << tabel;
}

// The copies under original/ (fuzzylite 5's files of the same controllers, some with other names):
// each is read, and for each of its outputs imported exactly or refused with its reasons, and
// with --benader refused only for a limit of the model.
TEST(Voorbeelden, OudeKopieenExactOfGeweigerd) {
    if (!std::filesystem::exists(Map + "original/mamdani"))
        GTEST_SKIP() << "fuzzylite's examples are not installed";
    int gezien = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Map + "original/mamdani")) {
        const std::string ext = e.path().extension().string();
        if (ext != ".fll" && ext != ".fis" && ext != ".fcl") continue;
        SCOPED_TRACE(e.path().string());
        const std::string tekst = Lees(e.path().string());
        const std::optional<TBronFormaat> f = HerkenFormaat(e.path().string(), tekst);
        ASSERT_TRUE(f.has_value());
        TBron bron;
        TBronFout fout;
        ASSERT_TRUE(LeesBron(*f, tekst, bron, fout)) << BronFoutTekst(fout);
        std::vector<std::string> outputs;
        for (const TBronVariabele& var : bron.variabelen)
            if (var.output) outputs.push_back(var.naam);
        if (outputs.size() == 1) outputs = {""};
        for (const std::string& u : outputs) {
            const TImport exact = Importeer(bron, {false, u});
            EXPECT_EQ(exact.gelukt, exact.exact) << u;
            EXPECT_EQ(exact.gelukt, exact.weigeringen.empty()) << u;
            const TImport benaderd = Importeer(bron, {true, u});
            for (const std::string& r : benaderd.weigeringen) EXPECT_TRUE(IsGrens(r)) << u << r;
            if (exact.gelukt) EXPECT_TRUE(benaderd.exact) << u;
        }
        ++gezien;
    }
    EXPECT_GE(gezien, 10);
}

TEST(Voorbeelden, ExacteImportAntwoordtDichtBijDeBron) {
    if (!std::filesystem::exists(Map + "mamdani"))
        GTEST_SKIP() << "fuzzylite's examples are not installed";
    // Our engine cuts the trapezoids' vertices in whole percents, fuzzylite samples; on these
    // two the difference stays within a few hundredths of the output's range of 1.
    for (const char* naam : {"SimpleDimmer", "ObstacleAvoidance"}) {
        TBron bron;
        TBronFout fout;
        ASSERT_TRUE(LeesFll(Lees(Map + "mamdani/" + naam + ".fll"), bron, fout));
        const TImport im = Importeer(bron, {});
        ASSERT_TRUE(im.gelukt && im.exact) << ImportVerslag(im);
        TVergelijking v;
        ASSERT_TRUE(Vergelijk(im, Lees(Map + "mamdani/" + naam + ".fld"), v, fout));
        EXPECT_EQ(v.alleenWijVuren, 0);
        EXPECT_LE(v.alleenBronVuurt, 10);
        EXPECT_LT(v.gemiddeldVerschil, 0.05);
        EXPECT_LT(v.grootsteVerschil, 0.15);
    }
}

}  // namespace
