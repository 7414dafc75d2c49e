// The explanation against the engine: its numbers rebuild BerekenUitkomst to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/Oppervlak.h"
#include "analysis/Rapport.h"
#include "inference/Evaluatie.h"
#include "inference/Uitleg.h"
#include "inference/Verslag.h"
#include "model/Bestand.h"
#include "support/MaakModel.h"
#include "support/Willekeurig.h"

namespace {

// NaN, the only value for which q != q, gives 0. Values at or beyond the int32 range clamp to
// INT32_MIN or INT32_MAX, and the rest truncate toward zero. The bounds lie one whole step outside
// the range so that, for example, -2147483648.5 still truncates to INT32_MIN, while 3e9 clamps to
// INT32_MAX and -3.7 gives -3.
std::int32_t Afgekapt(double q) {
    if (q != q) return 0;
    if (!(q > -2147483649.0)) return INT32_MIN;
    if (!(q < 2147483648.0)) return INT32_MAX;
    return static_cast<std::int32_t>(q);
}

// The outcome from the explanation's figures per rule alone, in one pass as a person would sum
// them, not from the sums the explanation states.
std::int32_t HerbouwUitkomst(const TUitleg& u) {
    // s1 and s2 are the weighted sum of centres and the sum of weights for the centroid. mx is the
    // highest weight so far, sm sums Punten[2].X over the rules at that weight, and cnt counts
    // them.
    double s1 = 0, s2 = 0, mx = 0, sm = 0;
    std::int32_t cnt = 0;
    bool gevuurd = false;
    for (int r = 0; r < u.AantalRegels; ++r) {
        const TRegelUitleg& ru = u.Regels[r];
        if (!ru.Gevuurd) continue;
        gevuurd = true;
        // The comparison is to the bit, and floating-point sums can round differently when their
        // terms are added in another order, so the rules are summed one by one in rule order.
        s1 = ru.Gewicht * ru.Centrum + s1;
        s2 = s2 + ru.Gewicht;
        // A strictly higher weight starts a new group, and the equality test below then counts
        // this rule as the group's first. Because mx starts at 0, rules of weight 0 are counted
        // until some weight above 0 appears.
        if (ru.Gewicht > mx) {
            mx = ru.Gewicht;
            sm = 0;
            cnt = 0;
        }
        if (ru.Gewicht == mx) {
            sm = sm + ru.Punten[2].X;
            ++cnt;
        }
    }
    if (!gevuurd) return 0;
    // With a total weight of 0 the centroid is 0/0, a NaN, which Afgekapt turns into 0.
    return Afgekapt(u.Zwaartepunt ? s1 / s2 : sm / cnt);
}

TEST(Uitleg, HerbouwtDeUitkomstVanDeMotorTotOpDeBit) {
    TWillekeurig w(4);
    int gevuurd = 0;
    for (int proef = 0; proef < 20000; ++proef) {
        // Even trials take wide ranges and odd ones take narrow three-input models, so both
        // clamping and ordinary values are reached.
        const TFuzzyModel m = w.Model(proef % 2 == 0 ? TModelVorm{.breedte = TModelVorm::Overal}
                                                     : TModelVorm{.breedte = 199, .inputs = 3});
        TInferentieToestand t{};
        const int rijen = KoppelInputs(m, t);
        std::int32_t waarden[MaxInputs] = {};
        for (int k = 0; k < rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[t.InputRijen[k].Variabele];
            // An empty range, where Min exceeds Max, gets Min as its value.
            waarden[k] =
                v.Min <= v.Max ? static_cast<std::int32_t>(w.Tussen64(v.Min, v.Max)) : v.Min;
            ZetInputWaarde(t, k, waarden[k]);
        }
        FuzzificeerInputs(m, t);
        EvalueerRegels(m, t);
        // The explanation comes from a separate Evalueer call on the same values, so it is checked
        // against an independent run of the engine.
        const TUitleg u = LegUit(m, Evalueer(m, waarden));
        ASSERT_EQ(u.ErIsGevuurd, t.ErIsGevuurd) << SchrijfBestand(m);
        if (!t.ErIsGevuurd) continue;
        ++gevuurd;
        const std::int32_t motor = BerekenUitkomst(m, t);
        ASSERT_EQ(u.Uitkomst, motor) << SchrijfBestand(m);
        ASSERT_EQ(HerbouwUitkomst(u), motor) << SchrijfBestand(m);
        // The report's quotient, rounded for reading, shows the whole part the outcome has.
        const std::vector<std::string> rapport = UitlegRapport(m, u);
        // The quotient sits on the report's second-to-last line. The text after its last " = ",
        // cut at the decimal comma, is its whole part; "12,75" gives "12". A quotient between -1
        // and 0 prints as "-0", while the outcome truncates to 0. Clamped outcomes and exponent
        // notation are skipped because the text does not show their whole part.
        const std::string& deling = rapport[rapport.size() - 2];
        std::string getoond = deling.substr(deling.rfind(" = ") + 3);
        getoond = getoond.substr(0, getoond.find(','));
        if (getoond == "-0") getoond = "0";
        if (motor != INT32_MIN && motor != INT32_MAX && getoond.find('e') == std::string::npos)
            ASSERT_EQ(getoond, std::to_string(motor)) << deling;
        for (int r = 0; r < u.AantalRegels; ++r) {
            const TRegelUitleg& ru = u.Regels[r];
            ASSERT_EQ(ru.Gevuurd, t.RegelResultaten[r].Gevuurd);
            // The set's points are compared byte for byte, so any difference in rounding shows.
            ASSERT_EQ(std::memcmp(ru.Punten, t.RegelResultaten[r].Punten, sizeof ru.Punten), 0);
            // The strength the explanation states is the one the engine cut the set at.
            if (ru.Gevuurd) {
                // A strength of 50 puts the top of the cut set at 0.5.
                ASSERT_EQ(ru.Punten[2].Y, ru.Sterkte * 0.01);
            }
            if (ru.HeeftConclusie) {
                ASSERT_EQ(ru.Gevuurd, ru.Sterkte > 0);
            }
        }
    }
    EXPECT_GT(gevuurd, 3000);  // the comparison is not vacuous
}

// A rule's line in the explanation reads the rule as the engine does, whatever connectors it
// stored, with each condition's degree, and says what the rule came to.
TEST(Uitleg, RegelTekstMetGraden) {
    // At Temp 15, Koud (0, 0, 10, 20) has degree (20-15)/(20-10) = 50% and Warm (10, 20, 40, 40)
    // has (15-10)/10 = 50%. Rule 2 has only a conclusion, rule 3 has a condition with no variable,
    // rule 4 concludes with label 5, and rule 5 is empty.
    const TFuzzyModel m = MaakModel()
                              .Input("Temp", 0, 40)
                              .Label("Koud", 0, 0, 10, 20)
                              .Label("Warm", 10, 20, 40, 40)
                              .Output("Kachel", 0, 100)
                              .Label("Laag", 0, 0, 20, 50)
                              .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
                              .Regel({{1, 0, KoppelGeen}})
                              .Regel({{0, 1, KoppelGeen}, {-1, -1, KoppelEN}, {1, 0, KoppelDAN}})
                              .Regel({{0, 0, KoppelDAN}, {0, 5, KoppelGeen}})
                              .Regel({})
                              .Methoden(0, MethodeZwaartepunt);
    const std::int32_t temp[] = {15};
    const TUitleg u = LegUit(m, Evalueer(m, temp));
    ASSERT_EQ(u.AantalRegels, 5);
    const char* verwacht[] = {
        "Regel 1 : ALS Temp IS Koud (50) DAN Kachel IS Laag \x97 sterkte 50, bepaald door Temp IS "
        "Koud",
        "Regel 2 : Kachel IS Laag \x97 sterkte 100, zonder voorwaarden",
        "Regel 3 : ALS Temp IS Warm (50) EN ? IS ? (0, onbekend) DAN Kachel IS Laag \x97 vuurt "
        "niet: ? IS ? is 0",
        "Regel 4 : ALS Temp IS Koud (50) DAN Temp IS ? \x97 vuurt niet: er is geen geldige "
        "conclusie",
        "Regel 5 : \x97 vuurt niet: er is geen geldige conclusie",
    };
    for (int r = 0; r < 5; ++r) EXPECT_EQ(RegelUitlegTekst(m, u.Regels[r]), verwacht[r]) << r;
}

}  // namespace

namespace {

// The surface is the engine's outcome at every grid point.
TEST(Oppervlak, IsDeUitkomstVanDeMotorInElkRasterpunt) {
    TWillekeurig w(17);
    int getoetst = 0;
    for (int proef = 0; proef < 300; ++proef) {
        const TFuzzyModel m = w.Model(proef % 3 == 0 ? TModelVorm{.breedte = TModelVorm::Overal}
                                                     : TModelVorm{.breedte = 59, .inputs = 3});
        TInferentieToestand t{};
        const int rijen = KoppelInputs(m, t);
        if (rijen == 0) continue;
        std::int32_t waarden[MaxInputs] = {};
        bool leeg = false;
        for (int k = 0; k < rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[t.InputRijen[k].Variabele];
            leeg = leeg || v.Min > v.Max;
            waarden[k] = leeg ? 0 : static_cast<std::int32_t>(w.Tussen64(v.Min, v.Max));
        }
        if (leeg) continue;
        const int rijX = w.Tussen(0, rijen - 1);
        // An offset of 1 to rijen-1, taken modulo rijen, never lands back on rijX; for example,
        // with 3 rows, rijX 2 and offset 2, rijY is 1.
        const int rijY = rijen > 1 && w.Kans(70) ? (rijX + w.Tussen(1, rijen - 1)) % rijen : -1;
        const TOppervlak o = BerekenOppervlak(m, rijX, rijY, waarden, w.Tussen(2, 40));
        ASSERT_EQ(o.Uitkomst.size(), o.XWaarden.size() * o.YWaarden.size());
        for (std::size_t y = 0; y < o.YWaarden.size(); ++y)
            for (std::size_t x = 0; x < o.XWaarden.size(); ++x) {
                std::int32_t punt[MaxInputs];
                // All MaxInputs entries are copied, so rows beyond rijen keep the zeros of
                // waarden.
                std::copy(waarden, waarden + MaxInputs, punt);
                punt[rijX] = o.XWaarden[x];
                if (rijY >= 0) punt[rijY] = o.YWaarden[y];
                const TEvaluatie e = Evalueer(m, punt);
                // Cells are stored row by row along Y, so (x, y) lies at y times the row width
                // plus x.
                const std::size_t i = y * o.XWaarden.size() + x;
                ASSERT_EQ(o.Gevuurd[i] != 0, e.Toestand.ErIsGevuurd) << SchrijfBestand(m);
                if (e.Toestand.ErIsGevuurd) ASSERT_EQ(o.Uitkomst[i], e.Uitkomst);
                ++getoetst;
            }
    }
    EXPECT_GT(getoetst, 10000);
}

}  // namespace
