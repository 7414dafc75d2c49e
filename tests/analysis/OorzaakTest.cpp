// The cause given for each kind of hole, on models small enough to see why, and the label the
// analysis proposes for an input at a point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Analyse.h"
#include "analysis/Rapport.h"
#include "inference/Evaluatie.h"
#include "support/MaakModel.h"

namespace {

struct TPunten {
    int A, B, C, D;
};

// Temp 0..40 with two labels and a rule on each (on Koud alone with `alleenKoud`).
MaakModel Temp(TPunten koud, TPunten warm, bool alleenKoud = false) {
    MaakModel m;
    m.Input("Temp", 0, 40)
        .Label("Koud", koud.A, koud.B, koud.C, koud.D)
        .Label("Warm", warm.A, warm.B, warm.C, warm.D)
        .Output("Kachel", 0, 100)
        .Label("Laag", 0, 0, 20, 50)
        .Label("Hoog", 50, 80, 100, 100)
        .Regel({{0, 0, KoppelDAN}, {1, 1, KoppelGeen}});
    if (!alleenKoud) m.Regel({{0, 1, KoppelDAN}, {1, 0, KoppelGeen}});
    return m;
}

struct TGeval {
    const char* naam;
    TFuzzyModel model;
    TInterval bereik;  // the hole along the first input
    TGatSoort soort;
    std::string oorzaak;
};

TEST(Oorzaak, ElkeSoortGatZegtWaaromEnWatHetSluit) {
    const std::string min =
        "bij Temp = 0 (MIN) is de graad van elk label 0: een label dat bij MIN begint, heeft "
        "daar graad 0; maak MIN kleiner dan A, of laat het label eerder beginnen";
    const std::string max =
        "bij Temp = 40 (MAX) is de graad van elk label 0: een label dat bij MAX eindigt, heeft "
        "daar graad 0; maak MAX groter dan D, of laat het label later eindigen";
    const TGeval gevallen[] = {
        {"aan MIN", Temp({0, 0, 10, 30}, {10, 30, 41, 41}), {0, 0}, TGatSoort::BijMin, min},
        {"aan MAX", Temp({-1, -1, 10, 30}, {10, 30, 35, 40}), {40, 40}, TGatSoort::BijMax, max},
        {"tussen twee labels",
         Temp({-1, -1, 10, 12}, {20, 22, 41, 41}),
         {12, 20},
         TGatSoort::TussenLabels,
         "bij Temp 12..20 is de graad van elk label 0: tussen Koud en Warm zit een gat; laat "
         "Koud later eindigen of Warm eerder beginnen"},
        {"voor het eerste label",
         Temp({5, 10, 20, 30}, {20, 30, 41, 41}),
         {0, 5},
         TGatSoort::TussenLabels,
         "bij Temp 0..5 is de graad van elk label 0; laat Koud eerder beginnen"},
        {"geen label boven 0",
         Temp({7, 7, 7, 7}, {9, 9, 9, 9}),
         {0, 40},
         TGatSoort::GeenLabel,
         "Temp heeft geen label dat ergens boven 0 komt; geef Temp een label over zijn bereik"},
        {"geen regel",
         Temp({-1, -1, 10, 30}, {10, 30, 41, 41}, true),
         {30, 40},
         TGatSoort::GeenRegel,
         "geen regel dekt Temp IS Warm; voeg een regel toe met deze voorwaarde"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const TGaten gaten = BerekenGaten(g.model);
        ASSERT_EQ(gaten.Gaten.size(), 1u);
        const TGat& gat = gaten.Gaten[0];
        EXPECT_EQ(gat.Bereik[0].Van, g.bereik.Van);
        EXPECT_EQ(gat.Bereik[0].Tot, g.bereik.Tot);
        EXPECT_EQ(OorzaakVan(g.model, gaten, gat).Soort, g.soort);
        EXPECT_EQ(OorzaakTekst(g.model, gaten, gat), g.oorzaak);
    }
}

// A hole in two inputs where each has a label: the combination is named by the labels highest at
// the example point, and the report puts the cause right under its hole.
TEST(Oorzaak, EenOngedekteCombinatieNoemtDeLabels) {
    const TFuzzyModel m = MaakModel()
                              .Input("Temp", 0, 40)
                              .Label("Koud", -1, -1, 15, 25)
                              .Label("Warm", 15, 25, 41, 41)
                              .Input("Vocht", 0, 100)
                              .Label("Droog", -1, -1, 40, 60)
                              .Label("Nat", 40, 60, 101, 101)
                              .Output("Raam", 0, 100)
                              .Label("Dicht", 0, 0, 20, 50)
                              .Label("Open", 50, 80, 100, 100)
                              .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {2, 0, KoppelGeen}})
                              .Regel({{0, 1, KoppelDAN}, {2, 1, KoppelGeen}});
    const TAnalyse a = Analyseer(m);
    ASSERT_EQ(a.Gaten.Gaten.size(), 1u);
    const TGat& gat = a.Gaten.Gaten[0];
    EXPECT_EQ(OorzaakTekst(m, a.Gaten, gat),
              "geen regel dekt Temp IS Koud EN Vocht IS Nat; voeg een regel toe met deze "
              "voorwaarden (of met een deel ervan)");
    const std::vector<TRapportDeel> delen = AnalyseDelen(m, a);
    ASSERT_FALSE(delen.empty());
    const std::vector<TRapportRegel>& regels = delen[0].Regels;
    ASSERT_EQ(regels.size(), 4u);
    EXPECT_EQ(regels[1].Tekst, "Geen regel vuurt bij " + GatTekst(m, a.Gaten, gat));
    EXPECT_EQ(regels[2].Tekst, "  Oorzaak: " + OorzaakTekst(m, a.Gaten, gat));
    EXPECT_EQ(regels[1].Gat, 0);
    EXPECT_EQ(regels[2].Gat, 0);
    EXPECT_EQ(regels[0].Gat, -1);
    EXPECT_EQ(regels[3].Gat, -1);
}

// Highest degree at the point, the first of equals; the nearest where all are 0; none where no
// label is ever above 0.
TEST(Oorzaak, SterksteLabel) {
    const TFuzzyModel m = Temp({-1, -1, 10, 12}, {20, 22, 41, 41})
                              .Input("Dood", 0, 10)
                              .Label("Nergens", 20, 20, 20, 20);
    struct {
        int variabele, waarde, label;
    } const gevallen[] = {{0, 5, 0}, {0, 30, 1}, {0, 13, 0}, {0, 19, 1}, {2, 5, -1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarde);
        EXPECT_EQ(SterksteLabel(m, g.variabele, g.waarde), g.label);
    }
    // Equal degrees: the first.
    const TFuzzyModel gelijk = Temp({-1, -1, 10, 30}, {10, 30, 41, 41});
    ASSERT_EQ(Lidmaatschapsgraad(gelijk, 0, 0, 20), Lidmaatschapsgraad(gelijk, 0, 1, 20));
    EXPECT_EQ(SterksteLabel(gelijk, 0, 20), 0);
}

}  // namespace
