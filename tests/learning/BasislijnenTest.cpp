// The two yardsticks on small tables worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "learning/Basislijnen.h"
#include "learning/Gegevens.h"

namespace {

TGegevens Tabel(const std::string& tekst, int schaal = 0) {
    TGegevens g;
    std::string fout;
    EXPECT_TRUE(LeesGegevens(tekst, schaal, 10, g, fout)) << fout;
    return g;
}

// x = 0 .. 9; y = 0 below 5 and 90 from 5 on.
TGegevens Trap() {
    std::string t = "x,y\n";
    for (int x = 0; x < 10; ++x) t += std::to_string(x) + "," + (x < 5 ? "0" : "90") + "\n";
    return Tabel(t);
}

TEST(WangMendel, EenRegelPerAntecedentMetDeConclusieVanDeSterksteRij) {
    const TGegevens g = Trap();
    const TFuzzyModel m = WangMendel(g, 2, 10, MethodeZwaartepunt);
    // Labels spread evenly over the data, the range one beyond it.
    const TVariabele& x = m.VariabeleLijst[0];
    EXPECT_EQ(x.Min, -1);
    EXPECT_EQ(x.Max, 10);
    EXPECT_EQ(x.Labels[0], (TFuzzyLabel{"Laag", -1, -1, 0, 9}));
    EXPECT_EQ(x.Labels[1], (TFuzzyLabel{"Hoog", 0, 9, 10, 10}));
    EXPECT_EQ(m.VariabeleLijst[1].Labels[1], (TFuzzyLabel{"Hoog", 0, 90, 91, 91}));
    // Rows 0 .. 4 are Laag (x = 4: 55 against 44) with y Laag; rows 5 .. 9 Hoog with y Hoog.
    ASSERT_EQ(m.AantalRegels, 2);
    for (int r = 0; r < 2; ++r) {
        const TRegel& regel = m.RegelLijst[r];
        ASSERT_EQ(regel.AantalTermen, 2);
        EXPECT_EQ(regel.Termen[0], (TRegelTerm{0, r, KoppelDAN}));
        EXPECT_EQ(regel.Termen[1], (TRegelTerm{1, r, KoppelGeen}));
    }
}

TEST(WangMendel, HoudtDeSterksteRegelsEnGeeftRijenZonderRegelHetGemiddelde) {
    const TGegevens g = Trap();
    // Both rules have strength 1 (rows 0 and 9); the tie goes to the one seen first.
    const TFuzzyModel m = WangMendel(g, 2, 1, MethodeZwaartepunt);
    ASSERT_EQ(m.AantalRegels, 1);
    EXPECT_EQ(m.RegelLijst[0].Termen[0].Label, 0);
    const std::vector<double> u = Uitkomsten(m, g, DataBox(g), Gemiddelde(g));
    // Row 0 fires Laag fully: centre (-1 + -1 + 0 + 0 + 90) / 5 = 17.6, truncated.
    EXPECT_EQ(u[0], 17);
    // Row 9: Laag is 0 there, no rule fires, the mean output 45 stands in.
    EXPECT_EQ(u[9], 45);
}

TEST(WangMendel, FoutMetEenLabel) {
    std::string t = "x,y\n";
    for (int x = 0; x < 10; ++x) t += std::to_string(x) + "," + std::to_string(x) + "\n";
    const TGegevens g = Tabel(t);
    const TFuzzyModel m = WangMendel(g, 1, 10, MethodeZwaartepunt);
    ASSERT_EQ(m.AantalRegels, 1);
    // One rule fully fired everywhere: (-1 + -1 + 10 + 10 + 10) / 5 = 5.6 gives 5 for every row;
    // the squares (5 - y)^2 add up to 85.
    const std::vector<double> u = Uitkomsten(m, g, DataBox(g), Gemiddelde(g));
    for (double w : u) EXPECT_EQ(w, 5);
    EXPECT_DOUBLE_EQ(Wortelfout(u, g, 0), std::sqrt(8.5));
    EXPECT_DOUBLE_EQ(Wortelfout(u, g, 10), std::sqrt(8.5) / 10);
}

TEST(KleinsteKwadraten, ParabolVanDeRechteLijn) {
    // y = x^2 on 0 .. 9: slope 742.5 / 82.5 = 9, intercept 28.5 - 9 * 4.5 = -12.
    std::string t = "x,y\n";
    for (int x = 0; x < 10; ++x) t += std::to_string(x) + "," + std::to_string(x * x) + "\n";
    const TGegevens g = Tabel(t);
    const TLijn l = KleinsteKwadraten(g);
    EXPECT_NEAR(l.Coefficient[0], 9, 1e-12);
    EXPECT_NEAR(l.Constante, -12, 1e-12);
    // Residues x^2 - 9x + 12: 12, 4, -2, -6, -8, -8, -6, -2, 4, 12; their squares add to 528.
    EXPECT_NEAR(Wortelfout(Uitkomsten(l, g), g, 0), std::sqrt(52.8), 1e-12);
}

TEST(KleinsteKwadraten, VlakExactEnKolomZonderSpreidingNul) {
    std::string t = "a,b,c,y\n";
    for (int i = 0; i < 12; ++i) {
        const int a = i * 7 % 11, b = i * i % 13;
        t += std::to_string(a) + "," + std::to_string(b) + ",5," +
             std::to_string(7 + 2 * a - 3 * b) + "\n";
    }
    const TLijn l = KleinsteKwadraten(Tabel(t));
    EXPECT_NEAR(l.Constante, 7, 1e-9);
    EXPECT_NEAR(l.Coefficient[0], 2, 1e-12);
    EXPECT_NEAR(l.Coefficient[1], -3, 1e-12);
    EXPECT_EQ(l.Coefficient[2], 0);
}

}  // namespace
