// The learner's promises: no hole in the data's box on any table, the bounds kept, the same model
// from the same table, a scaled table learned as its multiplied whole numbers, and better than
// both yardsticks on a curve neither can follow.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <string>

#include "analysis/Analyse.h"
#include "inference/Evaluatie.h"
#include "learning/Basislijnen.h"
#include "learning/Gegevens.h"
#include "learning/Leren.h"
#include "model/Bestand.h"
#include "model/Invariant.h"

namespace {

// Reads a table that must have at least ten rows; a failure is reported but still returns the
// partly filled table.
TGegevens Tabel(const std::string& tekst, int schaal = 0) {
    TGegevens g;
    std::string fout;
    EXPECT_TRUE(LeesGegevens(tekst, schaal, 10, g, fout)) << fout;
    return g;
}

// Columns are named a, b, c and so on, and the last one is the output. Each column gets its own
// range: it starts in -300..300 and holds 1 to 400 whole numbers. Values are drawn uniformly from
// that range.
std::string Willekeurig(std::mt19937& r, int inputs, int rijen) {
    std::uniform_int_distribution<int> breedte(1, 400), begin(-300, 300);
    // The extra element holds the output column next to the inputs.
    int laag[MaxInputs + 1], hoog[MaxInputs + 1];
    for (int k = 0; k <= inputs; ++k) {
        laag[k] = begin(r);
        hoog[k] = laag[k] + breedte(r) - 1;  // a column of one value now and then
    }
    std::string t;
    for (int k = 0; k <= inputs; ++k) t += (k ? "," : "") + std::string(1, char('a' + k));
    t += "\n";
    for (int i = 0; i < rijen; ++i) {
        for (int k = 0; k <= inputs; ++k)
            t += (k ? "," : "") +
                 std::to_string(std::uniform_int_distribution<int>(laag[k], hoog[k])(r));
        t += "\n";
    }
    return t;
}

// Every whole point of the box fires a rule: counted exactly by the analysis, and on one input by
// the engine itself at every value with the others at random.
TEST(Leer, GeenGatInHetGegevensblokOpWillekeurigeTabellen) {
    std::mt19937 r(20261213);
    for (int geval = 0; geval < 20; ++geval) {
        // The input, rule and label counts cycle with geval, so the twenty cases mix them. Row
        // counts run from 10 to 67.
        const int inputs = 1 + geval % MaxInputs;
        const int regels = 1 + (geval * 7) % MaxRegels;
        const int labels = 1 + geval % MaxLabels;
        const TGegevens g = Tabel(Willekeurig(r, inputs, 10 + geval * 3));
        TLeerOpties o;
        o.Regels = regels;
        o.Labels = labels;
        o.Methode = geval % 2 ? MethodeZwaartepunt : MethodeMaxima;
        o.Werk = 3000;
        const TLeerUitslag u = Leer(g, nullptr, o);
        SCOPED_TRACE("geval " + std::to_string(geval));
        // Both the learner's own count and the analysis's recount of uncovered points must be
        // zero.
        EXPECT_TRUE(u.PuntenZonderRegel.IsNul()) << u.PuntenZonderRegel.Tekst();
        EXPECT_TRUE(PuntenZonderRegel(u.Model, g).IsNul());
        EXPECT_EQ(ModelFout(u.Model), "");
        EXPECT_EQ(RondgangFout(u.Model), "");
        EXPECT_GE(u.Regels, 1);
        EXPECT_LE(u.Regels, regels);
        EXPECT_LE(u.Labels, labels);
        EXPECT_EQ(u.Model.DefuzzificatieMethode, o.Methode);
        const TBox box = DataBox(g);
        for (int k = 0; k <= inputs; ++k) {
            const TVariabele& v = u.Model.VariabeleLijst[k];
            EXPECT_EQ(v.IsOutput, k == inputs ? SoortOutput : SoortInput);
            // Each variable's range lies strictly beyond the data's lowest and highest values, and
            // each label's corners are ordered inside that range.
            EXPECT_LT(v.Min, g.Laagste(k));
            EXPECT_GT(v.Max, g.Hoogste(k));
            EXPECT_EQ(NaamTekst(v.Naam), std::string(1, char('a' + k)));
            for (int l = 0; l < v.AantalLabels; ++l) {
                const TFuzzyLabel& lab = v.Labels[l];
                EXPECT_TRUE(v.Min <= lab.A && lab.A <= lab.B && lab.B <= lab.C && lab.C <= lab.D &&
                            lab.D <= v.Max);
            }
        }
        // The engine, independently of the analysis.
        TInferentieToestand t{};
        // KoppelInputs returns the number of inputs it bound, which must equal the table's input
        // count.
        ASSERT_EQ(KoppelInputs(u.Model, t), inputs);
        // Sweeps the first input over every whole value of the box, with the other inputs drawn
        // afresh each step. ErIsGevuurd is cleared first, so a true value comes from this point
        // alone.
        for (int x = box.Laag[0]; x <= box.Hoog[0]; ++x) {
            ZetInputWaarde(t, 0, x);
            for (int k = 1; k < inputs; ++k)
                ZetInputWaarde(t, k,
                               std::uniform_int_distribution<int>(box.Laag[k], box.Hoog[k])(r));
            FuzzificeerInputs(u.Model, t);
            t.ErIsGevuurd = false;
            EvalueerRegels(u.Model, t);
            ASSERT_TRUE(t.ErIsGevuurd) << "x = " << x;
        }
    }
}

// v / 1000 as a decimal text: "-1.234", "0.05".
std::string Duizendste(int v) {
    std::string t = std::to_string(std::abs(v) / 1000) + "." + std::to_string(std::abs(v) % 1000);
    const std::size_t punt = t.find('.');
    while (t.size() - punt < 4) t.insert(punt + 1, "0");
    while (t.back() == '0') t.pop_back();
    return (v < 0 ? "-" : "") + t;
}

TEST(Leer, ZelfdeTabelZelfdeBytes_GeschaaldAlsVermenigvuldigd) {
    std::string decimaal = "p,q,y\n", geheel = "p,q,y\n";
    for (int i = 0; i < 40; ++i) {
        // p takes multiples of 125 up to 5000 and q multiples of 250 up to 4000, so as thousandths
        // every value fits in three decimals and scales back exactly.
        const int p = (i * 37 % 41) * 125, q = (i * 11 % 17) * 250;
        const int y = static_cast<int>(std::lround(std::sin(p / 1000.0) * q));
        decimaal += Duizendste(p) + "," + Duizendste(q) + "," + Duizendste(y) + "\n";
        geheel += std::to_string(p) + "," + std::to_string(q) + "," + std::to_string(y) + "\n";
    }
    const TGegevens a = Tabel(decimaal, 1000);
    const TGegevens b = Tabel(geheel);
    // At scale 1000, the decimal table's output column must hold the same whole numbers as the
    // integer table.
    ASSERT_EQ(a.Waarde[2], b.Waarde[2]);
    TLeerOpties o;
    o.Werk = 3000;
    o.Schaal = 1000;
    const TLeerUitslag u1 = Leer(a, nullptr, o);
    const TLeerUitslag u2 = Leer(a, nullptr, o);
    o.Schaal = 0;
    const TLeerUitslag u3 = Leer(b, nullptr, o);
    EXPECT_EQ(SchrijfBestand(u1.Model), SchrijfBestand(u2.Model));
    EXPECT_EQ(SchrijfBestand(u1.Model), SchrijfBestand(u3.Model));
    EXPECT_EQ(u1.Kandidaten, u2.Kandidaten);
    // The error in the data's own units.
    EXPECT_DOUBLE_EQ(u1.Fout.Leren * 1000, u3.Fout.Leren);
}

// A bump neither a line nor ten full-antecedent rules of even labels can follow.
TEST(Leer, BeterDanBeideMaatstokken) {
    std::string t = "a,b,y\n";
    for (int i = 0; i < 120; ++i) {
        const int a = i * 53 % 101, b = i * 29 % 97;
        // a runs over 0..100 and b over 0..96. The output is a bump of height 1000 centred at a =
        // 60, on top of a slope of 3 per unit of b.
        const double y = 1000 * std::exp(-((a - 60) * (a - 60)) / 400.0) + 3 * b;
        t += std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(std::lround(y)) +
             "\n";
    }
    const TGegevens g = Tabel(t);
    TLeerOpties o;
    o.Werk = 4000;
    // The learning table doubles as the test table, so the test error must equal the learning
    // error and no row is clamped.
    const TLeerUitslag u = Leer(g, &g, o);
    EXPECT_LT(u.Fout.Leren, u.WangMendel.Leren);
    EXPECT_LT(u.Fout.Leren, u.Lineair.Leren);
    ASSERT_TRUE(u.Fout.Toets.has_value());
    EXPECT_EQ(*u.Fout.Toets, u.Fout.Leren);
    EXPECT_EQ(u.Geklemd, 0);
    EXPECT_LE(u.Kandidaten, 4000);
}

TEST(Leer, StopGeeftAfgebrokenZonderMeerWerk) {
    std::mt19937 r(7);
    const TGegevens g = Tabel(Willekeurig(r, 3, 50));
    // The stop flag is set before Leer starts, so the learner must not try a single candidate.
    std::atomic<bool> stop{true};
    TLeerOpties o;
    o.Stop = &stop;
    const TLeerUitslag u = Leer(g, nullptr, o);
    EXPECT_TRUE(u.Afgebroken);
    EXPECT_EQ(u.Kandidaten, 0);
}

TEST(Leer, ToetsrijenBuitenHetBlokWordenGeklemdEnGeteld) {
    std::string t = "x,y\n";
    for (int x = 0; x < 20; ++x) t += std::to_string(x) + "," + std::to_string(x * 3) + "\n";
    const TGegevens g = Tabel(t);
    TGegevens toets;
    std::string fout;
    // A minimum of one row is allowed here. x = -50 and x = 400 lie outside 0..19 and are clamped,
    // while 19 lies inside, giving a count of two.
    ASSERT_TRUE(LeesGegevens("x,y\n-50,0\n19,57\n400,57\n", 0, 1, toets, fout)) << fout;
    TLeerOpties o;
    o.Werk = 500;
    const TLeerUitslag u = Leer(g, &toets, o);
    EXPECT_EQ(u.Geklemd, 2);
    ASSERT_TRUE(u.Fout.Toets.has_value());
    EXPECT_TRUE(std::isfinite(*u.Fout.Toets));
}

}  // namespace
