// The gaps against the engine's own evaluation: the union of the boxes is exactly the set of
// input points at which no rule fires, and the boxes do not overlap.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "analysis/Analyse.h"
#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "support/LeesAlles.h"
#include "support/Willekeurig.h"

namespace {

// Binds the model's input rows once in the constructor and keeps one inference state for every
// later point; rijen is the number of rows KoppelInputs bound, and each point passed to Vuurt must
// hold at least that many coordinates.
struct TMotor {
    const TFuzzyModel& model;
    TInferentieToestand toestand{};
    int rijen;
    explicit TMotor(const TFuzzyModel& m) : model(m) { rijen = KoppelInputs(model, toestand); }
    // Each coordinate is narrowed to 32 bits, which is lossless for points taken from a row's own
    // Min..Max. The fired flag is cleared before fuzzifying and evaluating so that the answer
    // belongs to this point alone and not to the one before it.
    bool Vuurt(const std::int64_t* punt) {
        for (int k = 0; k < rijen; ++k)
            ZetInputWaarde(toestand, k, static_cast<std::int32_t>(punt[k]));
        toestand.ErIsGevuurd = false;
        FuzzificeerInputs(model, toestand);
        EvalueerRegels(model, toestand);
        return toestand.ErIsGevuurd;
    }
};

// Counts the boxes holding the point, with both bounds inclusive on every row. The tests expect 0
// where a rule fires and exactly 1 where none fires, so one count checks coverage and, at that
// point, the absence of overlap as well.
int Bevat(const TGaten& g, const std::int64_t* punt) {
    int n = 0;
    for (const TGat& gat : g.Gaten) {
        bool binnen = true;
        for (int k = 0; k < g.AantalRijen; ++k)
            binnen = binnen && gat.Bereik[k].Van <= punt[k] && punt[k] <= gat.Bereik[k].Tot;
        n += binnen;
    }
    return n;
}

std::string Beschrijf(const TFuzzyModel& m) { return SchrijfBestand(m); }

// What holds for any result: the counts add up, each box lies in the space and holds its example,
// and no two boxes share a point.
void ControleerGaten(const TFuzzyModel& m, const TGaten& g) {
    // Sum of the box sizes, compared with PuntenZonderRegel at the end.
    TGetal som;
    for (std::size_t i = 0; i < g.Gaten.size(); ++i) {
        const TGat& a = g.Gaten[i];
        TGetal punten(1);
        for (int k = 0; k < g.AantalRijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[g.RijVariabele[k]];
            ASSERT_LE(v.Min, a.Bereik[k].Van);
            ASSERT_LE(a.Bereik[k].Van, a.Voorbeeld[k]);
            ASSERT_LE(a.Voorbeeld[k], a.Bereik[k].Tot);
            ASSERT_LE(a.Bereik[k].Tot, v.Max);
            // The width is taken in 64 bits because a row spanning INT32_MIN..INT32_MAX holds 2^32
            // values, which int32 cannot hold; for example, Van 18 and Tot 24 give 7.
            punten *=
                static_cast<std::uint64_t>(std::int64_t{a.Bereik[k].Tot} - a.Bereik[k].Van + 1);
        }
        ASSERT_EQ(a.Punten, punten);
        som += a.Punten;
        for (std::size_t j = i + 1; j < g.Gaten.size(); ++j) {
            const TGat& b = g.Gaten[j];
            // Two boxes share a point only if their intervals meet on every row, so one row where
            // they lie apart is enough to separate them.
            bool overlap = true;
            for (int k = 0; k < g.AantalRijen; ++k)
                overlap = overlap && a.Bereik[k].Van <= b.Bereik[k].Tot &&
                          b.Bereik[k].Van <= a.Bereik[k].Tot;
            ASSERT_FALSE(overlap) << "gaten " << i << " en " << j << ": " << Beschrijf(m);
        }
    }
    // Because no two boxes overlap, their sizes add up to exactly the number of points without a
    // firing rule.
    ASSERT_EQ(som, g.PuntenZonderRegel);
}

TEST(Gaten, GelijkAanDeMotorInElkPuntVanKleineModellen) {
    TWillekeurig w(14);
    int deels = 0;  // models where some points fire and some do not
    for (int proef = 0; proef < 5000; ++proef) {
        const TFuzzyModel m = w.Model({.inputs = 3});
        const TGaten g = BerekenGaten(m);
        TMotor motor(m);
        ASSERT_EQ(g.AantalRijen, motor.rijen);
        std::int64_t punt[MaxInputs] = {};
        // totaal is the product of the range sizes; with at most 3 inputs of at most 12 values
        // each, that is at most 1728 points, so the walk below stays small.
        std::uint64_t totaal = 1, zonder = 0;
        bool leeg = false;
        for (int k = 0; k < motor.rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[motor.toestand.InputRijen[k].Variabele];
            leeg = leeg || v.Min > v.Max;
            totaal *= static_cast<std::uint64_t>(std::int64_t{v.Max} - v.Min + 1);
            punt[k] = v.Min;
        }
        // An empty range would give a factor of zero or less, so the space is set to hold no
        // points at all.
        if (leeg) totaal = 0;
        // Every point of the space, as an odometer over the rows.
        for (bool verder = !leeg; verder;) {
            const bool vuurt = motor.Vuurt(punt);
            zonder += !vuurt;
            ASSERT_EQ(Bevat(g, punt), vuurt ? 0 : 1) << "proef " << proef << ": " << Beschrijf(m);
            verder = false;
            for (int k = 0; k < motor.rijen && !verder; ++k) {
                const TVariabele& v = m.VariabeleLijst[motor.toestand.InputRijen[k].Variabele];
                if (punt[k] < v.Max) {
                    ++punt[k];
                    verder = true;
                } else {
                    punt[k] = v.Min;
                }
            }
        }
        ASSERT_EQ(g.Punten, TGetal(totaal)) << Beschrijf(m);
        ASSERT_EQ(g.PuntenZonderRegel, TGetal(zonder)) << Beschrijf(m);
        ControleerGaten(m, g);
        // Counts the models with mixed coverage so that the test cannot pass on models where every
        // point fires or none does.
        deels += zonder > 0 && zonder < totaal;
    }
    EXPECT_GT(deels, 1000);
}

// Wide ranges, up to the whole 32-bit integers: every corner of every box, the points just
// outside it, its example, and random points.
TEST(Gaten, GelijkAanDeMotorOpHoekenEnWillekeurigePuntenVanBredeModellen) {
    TWillekeurig w(1414);
    for (int proef = 0; proef < 2000; ++proef) {
        const TFuzzyModel m = w.Model({.breedte = TModelVorm::Overal});
        const TGaten g = BerekenGaten(m);
        TMotor motor(m);
        ControleerGaten(m, g);
        bool leeg = false;
        std::int64_t min[MaxInputs], max[MaxInputs];
        for (int k = 0; k < motor.rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[motor.toestand.InputRijen[k].Variabele];
            min[k] = v.Min;
            max[k] = v.Max;
            leeg = leeg || v.Min > v.Max;
        }
        // An empty range has no points, so it may hold no box.
        if (leeg) {
            ASSERT_TRUE(g.Gaten.empty());
            continue;
        }
        // Skips points outside the input space, since the probes just beyond a box can leave it;
        // otherwise it checks the same 0-or-1 rule as the exhaustive test.
        const auto Toets = [&](std::int64_t* punt) {
            for (int k = 0; k < motor.rijen; ++k)
                if (punt[k] < min[k] || punt[k] > max[k]) return;
            const bool vuurt = motor.Vuurt(punt);
            ASSERT_EQ(Bevat(g, punt), vuurt ? 0 : 1) << "proef " << proef << ": " << Beschrijf(m);
        };
        std::int64_t punt[MaxInputs];
        for (const TGat& gat : g.Gaten) {
            for (int k = 0; k < motor.rijen; ++k) punt[k] = gat.Voorbeeld[k];
            ASSERT_FALSE(motor.Vuurt(punt)) << Beschrijf(m);
            // Bit k of hoek picks Tot or Van on row k. For stap 1 the probe lies one step outside
            // the box on every row, for stap 0 it is the corner, and for stap -1 it lies one step
            // inside. The 64-bit sums let a box on INT32_MIN or INT32_MAX be probed beyond it
            // without overflow.
            for (unsigned hoek = 0; hoek < (1u << motor.rijen); ++hoek)
                for (int stap = -1; stap <= 1; ++stap) {
                    for (int k = 0; k < motor.rijen; ++k)
                        punt[k] = (hoek >> k & 1u) ? std::int64_t{gat.Bereik[k].Tot} + stap
                                                   : std::int64_t{gat.Bereik[k].Van} - stap;
                    Toets(punt);
                }
        }
        // Random points over the whole space also reach gaps far from any box corner.
        for (int i = 0; i < 200; ++i) {
            for (int k = 0; k < motor.rijen; ++k) punt[k] = w.Tussen64(min[k], max[k]);
            Toets(punt);
        }
    }
}

TEST(Gaten, KasHeeftEenGatBijGoedNatMatig) {
    TFuzzyModel kas{};
    ASSERT_TRUE(LeesBestand(kas, LeesAlles(WERKBANK_BRON "/voorbeelden/kas.FLB")));
    const TGaten g = BerekenGaten(kas);
    ASSERT_EQ(g.AantalRijen, 3);
    // Temp, Vocht and the third input span 41, 101 and 31 values.
    EXPECT_EQ(g.Punten, TGetal(41 * 101 * 31));
    bool gevonden = false;
    for (const TGat& gat : g.Gaten)
        if (gat.Bereik[0].Van == 18 && gat.Bereik[0].Tot == 24 && gat.Bereik[1].Van == 80 &&
            gat.Bereik[1].Tot == 100 && gat.Bereik[2].Van == 8 && gat.Bereik[2].Tot == 12) {
            gevonden = true;
            // The box spans 7 by 21 by 5 values, which gives 735 points; the example lies at the
            // middle of each range.
            EXPECT_EQ(gat.Punten, TGetal(735));
            EXPECT_EQ(gat.Voorbeeld[0], 21);
            EXPECT_EQ(gat.Voorbeeld[1], 90);
            EXPECT_EQ(gat.Voorbeeld[2], 10);
        }
    EXPECT_TRUE(gevonden);
    // The other gaps all lie on an input's Min, where every label's left foot is open.
    for (const TGat& gat : g.Gaten) {
        // Skips the box found above, recognised by its size.
        if (gat.Punten == TGetal(735)) continue;
        EXPECT_TRUE(gat.Bereik[0].Tot == 0 || gat.Bereik[1].Tot == 0 || gat.Bereik[2].Tot == 0)
            << gat.Bereik[0].Van << ".." << gat.Bereik[0].Tot;
    }
    // The 3451 points besides the 735 are those of the boxes lying on a Min.
    EXPECT_EQ(g.PuntenZonderRegel, TGetal(735 + 3451));
}

}  // namespace
