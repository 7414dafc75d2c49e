// Findings about the rule base on hand-made models, the exact counts, and the grid of a surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/Analyse.h"
#include "analysis/Getal.h"
#include "analysis/Oppervlak.h"
#include "analysis/Rapport.h"
#include "support/MaakModel.h"

namespace {

// Five multiplications by 2^32 give 2^160, far beyond 64 bits, so the decimal text, the
// subtraction that borrows through every limb and the comparisons only hold if TGetal keeps every
// digit exactly.
TEST(Getal, RekentExactVoorbijVierenzestigBits) {
    TGetal n(1);
    for (int i = 0; i < 5; ++i) n *= std::uint64_t{1} << 32;  // 2^160
    EXPECT_EQ(n.Tekst(), "1461501637330902918203684832716283019655932542976");
    TGetal m = n - TGetal(1);
    EXPECT_EQ(m.Tekst(), "1461501637330902918203684832716283019655932542975");
    EXPECT_LT(m, n);
    EXPECT_EQ(m + TGetal(1), n);
    // Zero must print as one digit, and a value with a run of inner zeros must keep them when
    // turned into text.
    EXPECT_EQ(TGetal(0).Tekst(), "0");
    EXPECT_EQ(TGetal(1000000000).Tekst(), "1000000000");
    // The largest 64-bit value, then one more: the addition must carry into a new position instead
    // of wrapping to 0.
    EXPECT_EQ(TGetal(18446744073709551615u).Tekst(), "18446744073709551615");
    EXPECT_EQ((TGetal(18446744073709551615u) + TGetal(1)).Tekst(), "18446744073709551616");
}

// Each case gives the span, the number of steps asked for and how many grid values must come back;
// a non-empty grid starts at min, ends at max and rises strictly.
TEST(Oppervlak, RasterHoudtDeEindenEnSpreidtGelijk) {
    struct {
        std::int32_t min, max;
        int stappen;
        std::size_t aantal;
    } gevallen[] = {
        {0, 100, 101, 101},
        {0, 40, 101, 41},
        {-5, -5, 101, 1},
        {0, 1000, 11, 11},
        {INT32_MIN, INT32_MAX, 101, 101},
        {0, 3, 2, 2},
        {7, 3, 101, 0},
    };
    for (const auto& g : gevallen) {
        const std::vector<std::int32_t> r = Rasterwaarden(g.min, g.max, g.stappen);
        ASSERT_EQ(r.size(), g.aantal) << g.min << ".." << g.max;
        if (r.empty()) continue;
        EXPECT_EQ(r.front(), g.min);
        EXPECT_EQ(r.back(), g.max);
        for (std::size_t i = 1; i < r.size(); ++i) EXPECT_LT(r[i - 1], r[i]);
    }
    // Even spreading: 0..1000 in 11 values goes up by 100, so the fourth value is 300.
    EXPECT_EQ(Rasterwaarden(0, 1000, 11)[3], 300);
}

}  // namespace

namespace {

// Temp with three labels, Koud dead (A = B = C = D, as a new label is); Kachel the output.
MaakModel Basis() {
    // Variable indices follow the order of adding: Temp 0 (Koud 0, Warm 1, Dood 2), Wind 1 (Stil
    // 0), Kachel 2 (Laag 0, Hoog 1, Midden 2); Dood's four equal corners make it nowhere above 0.
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 20)
        .Label("Warm", 20, 30, 40, 40)
        .Label("Dood", 5, 5, 5, 5)
        .Input("Wind", 0, 10)
        .Label("Stil", 0, 0, 2, 5)
        .Output("Kachel", 0, 100)
        .Label("Laag", 0, 0, 20, 50)
        .Label("Hoog", 50, 80, 100, 100)
        .Label("Midden", 30, 50, 50, 70);
}

TEST(Bevindingen, DubbelTegenstrijdigDoodEnOngebruikt) {
    // Each term is {variable, label, coupling}; the trailing comments number rules from 1, while
    // the findings below use indices from 0.
    const TFuzzyModel m =
        Basis()
            .Regel({{0, 0, KoppelDAN}, {2, 1, KoppelGeen}})                     // 1
            .Regel({{0, 1, KoppelDAN}, {2, 0, KoppelGeen}})                     // 2
            .Regel({{0, 0, KoppelDAN}, {2, 1, KoppelGeen}})                     // 3: as 1
            .Regel({{0, 1, KoppelDAN}, {2, 1, KoppelGeen}})                     // 4: against 2
            .Regel({{0, 2, KoppelDAN}, {2, 0, KoppelGeen}})                     // 5: dead label
            .Regel({{0, 0, KoppelEN}, {0, 1, KoppelDAN}, {2, 0, KoppelGeen}})   // 6: never both
            .Regel({{2, 0, KoppelDAN}, {2, 1, KoppelGeen}})                     // 7: on the output
            .Regel({{0, 0, KoppelDAN}, {2, 5, KoppelGeen}})                     // 8: no conclusion
            .Regel({{0, 7, KoppelDAN}, {2, 0, KoppelGeen}})                     // 9: no such label
            .Regel({{0, 1, KoppelEN}, {0, 1, KoppelDAN}, {2, 1, KoppelGeen}});  // 10: as 4
    const TBevindingen f = BerekenBevindingen(m);

    // Rules 5 to 9 never fire, so indices 4 to 8; Term and Term2 point at the offending
    // conditions, both -1 when the fault is the missing conclusion.
    ASSERT_EQ(f.NooitVurendeRegels.size(), 5u);
    const struct {
        int regel;
        TNooitReden reden;
        int term, term2;
    } nooit[] = {
        {4, TNooitReden::LabelNooitBovenNul, 0, -1}, {5, TNooitReden::NooitSamen, 0, 1},
        {6, TNooitReden::GeenInput, 0, -1},          {7, TNooitReden::GeenConclusie, -1, -1},
        {8, TNooitReden::OnbekendLabel, 0, -1},
    };
    for (std::size_t i = 0; i < std::size(nooit); ++i) {
        EXPECT_EQ(f.NooitVurendeRegels[i].Regel, nooit[i].regel);
        EXPECT_EQ(f.NooitVurendeRegels[i].Reden, nooit[i].reden) << "regel " << nooit[i].regel;
        EXPECT_EQ(f.NooitVurendeRegels[i].Term, nooit[i].term);
        EXPECT_EQ(f.NooitVurendeRegels[i].Term2, nooit[i].term2);
    }

    // Only Dood is listed; rule 9's label 7 does not exist, so it is reported as an unknown label
    // instead.
    ASSERT_EQ(f.LabelsNooitBovenNul.size(), 1u);
    EXPECT_EQ(f.LabelsNooitBovenNul[0].Variabele, 0);
    EXPECT_EQ(f.LabelsNooitBovenNul[0].Label, 2);
    // Wind's only label and Kachel's Midden appear in no rule; Wind in no condition.
    ASSERT_EQ(f.OngebruikteLabels.size(), 2u);
    // Wind's only label and Kachel's Midden are unused, and Wind is the one input in no condition.
    EXPECT_EQ(f.OngebruikteLabels[0].Variabele, 1);
    EXPECT_EQ(f.OngebruikteLabels[1].Variabele, 2);
    EXPECT_EQ(f.OngebruikteLabels[1].Label, 2);
    ASSERT_EQ(f.OngebruikteInputs.size(), 1u);
    EXPECT_EQ(f.OngebruikteInputs[0], 1);

    // Order and repeats of conditions aside; a rule without a conclusion is neither.
    ASSERT_EQ(f.DubbeleRegels.size(), 2u);
    // Rule 10 repeats Temp IS Warm yet equals rule 4, so repeated conditions count once; rule 8
    // shares rule 1's condition but, lacking a conclusion, is no duplicate.
    EXPECT_EQ(f.DubbeleRegels[0].Eerste, 0);
    EXPECT_EQ(f.DubbeleRegels[0].Tweede, 2);
    EXPECT_EQ(f.DubbeleRegels[1].Eerste, 3);
    EXPECT_EQ(f.DubbeleRegels[1].Tweede, 9);
    ASSERT_EQ(f.TegenstrijdigeRegels.size(), 2u);
    // Rule 2 (Warm gives Laag) contradicts both rule 4 and rule 10, which conclude Hoog.
    EXPECT_EQ(f.TegenstrijdigeRegels[0].Eerste, 1);
    EXPECT_EQ(f.TegenstrijdigeRegels[0].Tweede, 3);
    EXPECT_EQ(f.TegenstrijdigeRegels[1].Eerste, 1);
    EXPECT_EQ(f.TegenstrijdigeRegels[1].Tweede, 9);

    // The report numbers rules from 1, so finding index 4 appears as "Regel 5".
    const std::vector<std::string> rapport = AnalyseRapport(m, Analyseer(m));
    const auto Heeft = [&](const std::string& regel) {
        return std::find(rapport.begin(), rapport.end(), regel) != rapport.end();
    };
    EXPECT_TRUE(Heeft("Regel 5 vuurt nooit: Temp IS Dood is in het hele bereik nergens boven 0"));
    EXPECT_TRUE(
        Heeft("Regel 6 vuurt nooit: Temp IS Koud en Temp IS Warm zijn nergens tegelijk "
              "boven 0"));
    EXPECT_TRUE(
        Heeft("Regel 7 vuurt nooit: voorwaarde 1 (Kachel IS Laag) gaat over Kachel, en dat "
              "is geen inputvariabele"));
    EXPECT_TRUE(
        Heeft("Regel 1 en regel 3 zijn gelijk: dezelfde voorwaarden en dezelfde conclusie "
              "(bij zwaartepunt telt die conclusie dubbel)"));
    EXPECT_TRUE(
        Heeft("Regel 2 en regel 4 spreken elkaar tegen: dezelfde voorwaarden, een andere "
              "conclusie"));
}

TEST(Bevindingen, EenSchoneRegelbankZegtDat) {
    // Koud (-1..30) and Warm (10..41) reach past the range and overlap, so every whole Temp from 0
    // to 40 fires a rule and no hole remains.
    const TFuzzyModel m = MaakModel()
                              .Input("Temp", 0, 40)
                              .Label("Koud", -1, -1, 20, 30)
                              .Label("Warm", 10, 20, 41, 41)
                              .Output("Kachel", 0, 100)
                              .Label("Laag", 0, 0, 20, 50)
                              .Label("Hoog", 50, 80, 100, 100)
                              .Regel({{0, 0, KoppelDAN}, {1, 1, KoppelGeen}})
                              .Regel({{0, 1, KoppelDAN}, {1, 0, KoppelGeen}});
    const TAnalyse a = Analyseer(m);
    EXPECT_TRUE(a.Bevindingen.Leeg());
    EXPECT_TRUE(a.Gaten.Gaten.empty());
    const std::vector<std::string> verwacht = {
        "Invoerruimte: Temp 0..40 (41 combinaties)",
        "Bij elke combinatie van inputwaarden vuurt een regel", "Geen opmerkingen over de regels"};
    EXPECT_EQ(AnalyseRapport(m, a), verwacht);
}

}  // namespace
