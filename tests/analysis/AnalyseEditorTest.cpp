// The analysis window's state after a sequence of the user's actions, compared whole: the inputs,
// their ranges and point, the axes, the method and the chosen hole. Every expected state is the
// state kas.FLB opens in with the fields the actions change.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "analysis/AnalyseEditor.h"
#include "support/MaakModel.h"
#include "support/Voorbeelden.h"

void PrintTo(const TAnalyseEditor& e, std::ostream* os) {
    *os << "invoer " << e.AantalInvoer << ", punt";
    for (int k = 0; k < e.AantalInvoer; ++k)
        *os << ' ' << e.Punt[k] << " (" << e.Laagste[k] << ".." << e.Hoogste[k] << ")";
    *os << ", assen " << e.AsX << '/' << e.AsY << ", methode " << e.Methode << ", gat "
        << e.GekozenGat;
}

namespace {

// kas.FLB as the window opens: every input at the middle of its range, Temp across, Vocht up,
// the file's centre of gravity.
const TAnalyseEditor KasGeopend{.AantalInvoer = 3,
                                .InvoerVariabele = {0, 1, 2},
                                .Laagste = {0, 0, 0},
                                .Hoogste = {40, 100, 30},
                                .Punt = {20, 50, 15},
                                .AsX = 0,
                                .AsY = 1,
                                .Methode = MethodeZwaartepunt,
                                .GekozenGat = -1};

TAnalyseEditor Met(std::function<void(TAnalyseEditor&)> wijzig) {
    TAnalyseEditor e = KasGeopend;
    wijzig(e);
    return e;
}

// The position of kas's hole whose Temp range is van..tot and whose Vocht and Wind ranges begin
// at vocht and wind.
int GatVan(const TGaten& gaten, int van, int tot, int vocht, int wind) {
    for (std::size_t i = 0; i < gaten.Gaten.size(); ++i) {
        const TGat& g = gaten.Gaten[i];
        if (g.Bereik[0].Van == van && g.Bereik[0].Tot == tot && g.Bereik[1].Van == vocht &&
            g.Bereik[2].Van == wind)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "no hole at Temp " << van << ".." << tot;
    return -1;
}

struct TGeval {
    const char* naam;
    std::function<bool(TAnalyseEditor&, const TFuzzyModel&, const TGaten&)> acties;
    TAnalyseEditor verwacht;
    bool gewijzigd = true;  // what the last action answered
};

TEST(AnalyseEditor, NaDeHandelingenVanDeGebruiker) {
    const TFuzzyModel kas = Voorbeeld("kas.FLB");
    const TGaten gaten = BerekenGaten(kas);
    const int kleinGat = GatVan(gaten, 18, 24, 80, 8);  // Temp 18..24, Vocht 80..100, Wind 8..12
    const int temp0 = GatVan(gaten, 0, 0, 0, 0);        // Temp 0, Vocht 0..60, Wind 0..30
    const TGeval gevallen[] = {
        {"geopend", [](auto&, auto&, auto&) { return true; }, KasGeopend},
        {"Vocht horizontaal: Temp neemt de verticale as",
         [](TAnalyseEditor& e, auto&, auto&) { return KiesHorizontaal(e, 1); },
         Met([](TAnalyseEditor& e) { e.AsX = 1, e.AsY = 0; })},
        {"Wind horizontaal: Vocht blijft verticaal",
         [](TAnalyseEditor& e, auto&, auto&) { return KiesHorizontaal(e, 2); },
         Met([](TAnalyseEditor& e) { e.AsX = 2; })},
        {"dezelfde horizontaal: niets",
         [](TAnalyseEditor& e, auto&, auto&) { return KiesHorizontaal(e, 0); }, KasGeopend, false},
        {"Temp verticaal: Vocht neemt de horizontale as",
         [](TAnalyseEditor& e, auto&, auto&) { return KiesVerticaal(e, 0); },
         Met([](TAnalyseEditor& e) { e.AsX = 1, e.AsY = 0; })},
        {"geen verticaal: een curve",
         [](TAnalyseEditor& e, auto&, auto&) { return KiesVerticaal(e, -1); },
         Met([](TAnalyseEditor& e) { e.AsY = -1; })},
        {"een curve, dan Temp verticaal: de eerste andere input horizontaal",
         [](TAnalyseEditor& e, auto&, auto&) {
             KiesVerticaal(e, -1);
             return KiesVerticaal(e, 0);
         },
         Met([](TAnalyseEditor& e) { e.AsX = 1, e.AsY = 0; })},
        {"punten binnen het bereik gehouden",
         [](TAnalyseEditor& e, auto&, auto&) {
             ZetPunt(e, 0, 55);
             ZetPunt(e, 1, -3);
             ZetPunt(e, 2, 7);
             ZetPunt(e, 3, 7);  // no such input
             return true;
         },
         Met([](TAnalyseEditor& e) { e.Punt[0] = 40, e.Punt[1] = 0, e.Punt[2] = 7; })},
        {"een cel aangeklikt: de assen nemen haar waarden",
         [](TAnalyseEditor& e, auto&, auto&) {
             KiesVerticaal(e, 2);
             KiesCel(e, 30, 12);
             return true;
         },
         Met([](TAnalyseEditor& e) { e.AsY = 2, e.Punt[0] = 30, e.Punt[2] = 12; })},
        {"de andere methode", [](TAnalyseEditor& e, auto&, auto&) { return KiesMethode(e, 0); },
         Met([](TAnalyseEditor& e) { e.Methode = MethodeMaxima; })},
        {"een gat dat de assen niet helemaal beslaat: alleen het punt",
         [kleinGat](TAnalyseEditor& e, const TFuzzyModel& m, const TGaten& g) {
             return KiesGat(e, m, g, kleinGat);
         },
         Met([&](TAnalyseEditor& e) {
             e.Punt[0] = 21, e.Punt[1] = 90, e.Punt[2] = 10;
             e.GekozenGat = kleinGat;
         })},
        {"een gat over heel Wind horizontaal: de inputs die het het minst beslaat",
         [temp0](TAnalyseEditor& e, const TFuzzyModel& m, const TGaten& g) {
             KiesHorizontaal(e, 2);
             return KiesGat(e, m, g, temp0);
         },
         Met([&](TAnalyseEditor& e) {
             e.Punt[0] = 0, e.Punt[1] = 30, e.Punt[2] = 15;
             e.AsX = 0, e.AsY = 1;
             e.GekozenGat = temp0;
         })},
        {"geen gat op die plaats",
         [](TAnalyseEditor& e, const TFuzzyModel& m, const TGaten& g) {
             return KiesGat(e, m, g, static_cast<int>(g.Gaten.size()));
         },
         KasGeopend, false},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TAnalyseEditor e;
        AnalyseActiveren(e, kas);
        EXPECT_EQ(g.acties(e, kas, gaten), g.gewijzigd);
        EXPECT_EQ(e, g.verwacht);
    }
}

// One input: the vertical box cannot take it. An empty range keeps the point at Min; the middle
// of a negative range rounds down.
TEST(AnalyseEditor, RandgevallenVanHetBereik) {
    TFuzzyModel m = MaakModel()
                        .Input("Druk", -5, 0)
                        .Label("Laag", -5, -5, -3, 0)
                        .Output("Klep", 0, 100)
                        .Label("Dicht", 0, 0, 20, 40)
                        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
    TAnalyseEditor e;
    AnalyseActiveren(e, m);
    const TAnalyseEditor druk{.AantalInvoer = 1,
                              .InvoerVariabele = {0},
                              .Laagste = {-5},
                              .Hoogste = {0},
                              .Punt = {-3},
                              .AsX = 0,
                              .AsY = -1,
                              .Methode = MethodeMaxima,
                              .GekozenGat = -1};
    EXPECT_EQ(e, druk);
    EXPECT_FALSE(KiesVerticaal(e, 0));
    EXPECT_EQ(e, druk);

    m.VariabeleLijst[0].Min = 8;  // above its Max of 0
    m.DefuzzificatieMethode = 7;  // a code the engine takes for mean of maxima
    AnalyseActiveren(e, m);
    TAnalyseEditor leeg = druk;
    leeg.Laagste[0] = leeg.Hoogste[0] = leeg.Punt[0] = 8;
    EXPECT_EQ(e, leeg);
    ZetPunt(e, 0, 100);
    EXPECT_EQ(e, leeg);
}

// The picture's cells found back from the values the heat map reports, and when a moved point
// needs a new picture.
TEST(AnalyseEditor, CellenVanHetPlaatje) {
    TOppervlak o;
    o.RijX = 0;
    o.RijY = 1;
    o.XWaarden = {0, 10, 20};
    o.YWaarden = {0, 50};
    o.Uitkomst = {1, 2, 3, 4, 5, 6};
    o.Gevuurd = {1, 1, 1, 1, 0, 1};
    EXPECT_EQ(UitkomstBij(o, 20, 0), 3);
    EXPECT_EQ(UitkomstBij(o, 0, 50), 4);
    EXPECT_EQ(UitkomstBij(o, 10, 50), std::nullopt);  // nothing fired there
    EXPECT_EQ(UitkomstBij(o, 5, 0), std::nullopt);    // no cell
    EXPECT_EQ(UitkomstBij(o, 0, 49), std::nullopt);

    TAnalyseEditor e = KasGeopend;
    e.Punt[0] = 10;
    EXPECT_FALSE(NieuwPlaatjeNodig(e, o, 0));
    e.Punt[0] = 11;
    EXPECT_TRUE(NieuwPlaatjeNodig(e, o, 0));
    EXPECT_TRUE(NieuwPlaatjeNodig(e, o, 2));  // off the axes: another slice
    e.AsY = 2;                                // the picture is of other axes
    e.Punt[0] = 10;
    EXPECT_TRUE(NieuwPlaatjeNodig(e, o, 0));

    const TFuzzyModel kas = Voorbeeld("kas.FLB");
    EXPECT_EQ(PuntTekst(kas, KasGeopend, 3, 4), "Temp=3 Vocht=4 Wind=15");
}

}  // namespace
