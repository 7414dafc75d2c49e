// The analysis window's grid through a point: the point is always on it, the ends stay, and every
// cell is the step-by-step engine's outcome, on random models including damaged ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analysis/Doorsnede.h"
#include "inference/Evaluatie.h"
#include "support/Willekeurig.h"

namespace {

TEST(Doorsnede, RasterHoudtHetPuntEnDeEinden) {
    struct {
        std::int32_t min, max;
        int stappen;
        std::int32_t punt;
        std::size_t aantal;
    } gevallen[] = {
        {0, 1000, 201, 3, 201},     // between two values: the nearer gives way
        {0, 1000, 201, 1, 201},     // nearest to Min: the inner neighbour gives way
        {0, 1000, 201, 999, 201},   // nearest to Max
        {0, 1000, 201, 500, 201},   // already on the grid
        {0, 40, 201, 17, 41},       // every value is there
        {0, 1000, 2, 400, 3},       // only the ends: the point comes between them
        {0, 1000, 201, 1001, 201},  // outside: the grid as it is
        {-2147483648, 2147483647, 201, 12345, 201},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.min << ".." << g.max << " punt " << g.punt);
        const std::vector<std::int32_t> w = RasterwaardenMet(g.min, g.max, g.stappen, g.punt);
        ASSERT_EQ(w.size(), g.aantal);
        EXPECT_EQ(w.front(), g.min);
        EXPECT_EQ(w.back(), g.max);
        EXPECT_TRUE(std::adjacent_find(w.begin(), w.end(), std::greater_equal<>()) == w.end());
        const bool binnen = g.punt >= g.min && g.punt <= g.max;
        EXPECT_EQ(std::count(w.begin(), w.end(), g.punt), binnen ? 1 : 0);
        // Only the one value that gave way differs from the plain grid.
        const std::vector<std::int32_t> plat = Rasterwaarden(g.min, g.max, g.stappen);
        if (w.size() == plat.size()) {
            std::size_t anders = 0;
            for (std::size_t i = 0; i < w.size(); ++i) anders += w[i] != plat[i];
            EXPECT_LE(anders, 1u);
        }
    }
    EXPECT_TRUE(RasterwaardenMet(5, 4, 201, 5).empty());
}

TEST(Doorsnede, ElkeCelIsDeUitkomstVanDeMotor) {
    TWillekeurig kans(15);
    int modellen = 0, cellen = 0;
    for (int poging = 0; poging < 400 && modellen < 60; ++poging) {
        TFuzzyModel m = kans.Model(kans.Kans(50) ? TModelVorm{.breedte = TModelVorm::Overal}
                                                 : TModelVorm{.inputs = 3});
        m.DefuzzificatieMethode = kans.Tussen(0, 2);
        TInferentieToestand t{};
        const int rijen = KoppelInputs(m, t);
        if (rijen == 0) continue;
        std::int32_t punt[MaxInputs] = {};
        bool leeg = false;
        for (int k = 0; k < rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[t.InputRijen[k].Variabele];
            leeg |= v.Min > v.Max;
            punt[k] =
                v.Min > v.Max ? v.Min : static_cast<std::int32_t>(kans.Tussen64(v.Min, v.Max));
        }
        const int rijX = kans.Tussen(0, rijen - 1);
        int rijY = rijen > 1 && kans.Kans(70) ? kans.Tussen(0, rijen - 1) : -1;
        if (rijY == rijX) rijY = -1;
        const TOppervlak o = BerekenDoorsnede(m, rijX, rijY, punt, 41);
        SCOPED_TRACE(poging);
        ASSERT_EQ(o.RijX, rijX);
        if (leeg) continue;
        ++modellen;
        EXPECT_EQ(std::count(o.XWaarden.begin(), o.XWaarden.end(), punt[rijX]), 1);
        if (rijY >= 0) EXPECT_EQ(std::count(o.YWaarden.begin(), o.YWaarden.end(), punt[rijY]), 1);
        ASSERT_EQ(o.Uitkomst.size(), o.XWaarden.size() * o.YWaarden.size());
        for (std::size_t j = 0; j < o.YWaarden.size(); ++j)
            for (std::size_t i = 0; i < o.XWaarden.size(); ++i) {
                for (int k = 0; k < rijen; ++k) ZetInputWaarde(t, k, punt[k]);
                ZetInputWaarde(t, rijX, o.XWaarden[i]);
                if (rijY >= 0) ZetInputWaarde(t, rijY, o.YWaarden[j]);
                t.ErIsGevuurd = false;
                FuzzificeerInputs(m, t);
                EvalueerRegels(m, t);
                const std::size_t c = j * o.XWaarden.size() + i;
                ASSERT_EQ(o.Gevuurd[c] != 0, t.ErIsGevuurd);
                if (t.ErIsGevuurd) ASSERT_EQ(o.Uitkomst[c], BerekenUitkomst(m, t));
                ++cellen;
            }
    }
    EXPECT_GE(modellen, 30);
    EXPECT_GT(cellen, 10000);
}

}  // namespace
