// The explanation against the engine: its numbers rebuild BerekenUitkomst to the bit.
#include <gtest/gtest.h>

#include <cstring>

#include "Willekeurig.h"
#include "analysis/Rapport.h"
#include "analysis/Uitleg.h"
#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "support/MaakModel.h"

namespace {

TEST(Uitleg, HerbouwtDeUitkomstVanDeMotorTotOpDeBit) {
    TWillekeurig w(4);
    int gevuurd = 0;
    for (int proef = 0; proef < 20000; ++proef) {
        const TFuzzyModel m = w.Model(proef % 2 == 0, 200);
        TInferentieToestand t{};
        const int rijen = KoppelInputs(m, t);
        std::int32_t waarden[MaxInputs] = {};
        for (int k = 0; k < rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[t.InputRijen[k].Variabele];
            waarden[k] =
                v.Min <= v.Max ? static_cast<std::int32_t>(w.Tussen64(v.Min, v.Max)) : v.Min;
            ZetInputWaarde(t, k, waarden[k]);
        }
        FuzzificeerInputs(m, t);
        EvalueerRegels(m, t);
        const TUitleg u = LegUit(m, waarden);
        ASSERT_EQ(u.ErIsGevuurd, t.ErIsGevuurd) << SchrijfBestand(m);
        if (!t.ErIsGevuurd) continue;
        ++gevuurd;
        const std::int32_t motor = BerekenUitkomst(m, t);
        ASSERT_EQ(u.Uitkomst, motor) << SchrijfBestand(m);
        ASSERT_EQ(HerbouwUitkomst(u), motor) << SchrijfBestand(m);
        for (int r = 0; r < u.AantalRegels; ++r) {
            const TRegelUitleg& ru = u.Regels[r];
            ASSERT_EQ(ru.Gevuurd, t.RegelResultaten[r].Gevuurd);
            ASSERT_EQ(std::memcmp(ru.Punten, t.RegelResultaten[r].Punten, sizeof ru.Punten), 0);
            // The strength the explanation states is the one the engine cut the set at.
            if (ru.Gevuurd) ASSERT_EQ(ru.Punten[2].Y, ru.Sterkte * 0.01);
            if (ru.HeeftConclusie) ASSERT_EQ(ru.Gevuurd, ru.Sterkte > 0);
        }
    }
    EXPECT_GT(gevuurd, 3000);  // the comparison is not vacuous
}

}  // namespace
