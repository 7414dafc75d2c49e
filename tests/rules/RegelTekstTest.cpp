// The one rendering of a rule as text, on the shapes a stored rule can take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/RegelTekst.h"
#include "support/MaakModel.h"

namespace {

// Variables: 0 "Temp" (labels "Koud", "Warm"), 1 "Druk" ("Hoog"), 2 "Kachel" ("Laag", "Vol 2").
TFuzzyModel Basis() {
    // Druk has only one label, so label index 1 of Druk lies outside the model; "Vol 2" shows that
    // a name is printed as stored, space and digit included.
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 20)
        .Label("Warm", 10, 20, 40, 40)
        .Input("Druk", 0, 9)
        .Label("Hoog", 0, 5, 9, 9)
        .Output("Kachel", 0, 100)
        .Label("Laag", 0, 0, 20, 50)
        .Label("Vol 2", 50, 80, 100, 100);
}

// One table row: naam becomes the generated test's name, termen are stored as rule 1, and tekst is
// the plain rendering with the stored connectors printed as they are.
struct TTekstGeval {
    const char* naam;
    std::vector<TRegelTerm> termen;
    const char* tekst;
    // As the engine reads it, with " <t>" after condition t: what the explanation of an
    // evaluation writes with each condition's degree.
    const char* gelezen;
};

// The hook of the explanation, with the term's position in place of its degree.
TRegelTekstHaak Gelezen() {
    // The true flag selects the engine's reading, as the table shows: every term but the last is a
    // condition and gets the hook's text, and the last term follows DAN as the consequence
    // whatever the stored codes are. With false the stored connectors stay, as
    // HaakBijDeOpgeslagenKoppels shows.
    return {[](int t) { return " <" + std::to_string(t) + ">"; }, true};
}

class RegelTekstTabel : public ::testing::TestWithParam<TTekstGeval> {};

TEST_P(RegelTekstTabel, Tekst) {
    const TTekstGeval& g = GetParam();
    TFuzzyModel model = Basis();
    // Rule 1 is the one under test; rule 0 is there so the index is honoured.
    model.RegelLijst[0] = {2, {{0, 0, KoppelDAN}, {2, 0, KoppelGeen}}};
    TRegel& regel = model.RegelLijst[1];
    // The count comes from the vector, so geen_termen stores a zero-term rule, which renders as an
    // empty string in both modes.
    regel.AantalTermen = static_cast<std::int32_t>(g.termen.size());
    for (std::size_t i = 0; i < g.termen.size(); ++i) regel.Termen[i] = g.termen[i];
    // Two rules make index 1 a stored rule; rule 0 differs from every case, so text taken from the
    // wrong slot would show up.
    model.AantalRegels = 2;
    // A copy to check that rendering, with or without a hook, leaves the model unchanged.
    const TFuzzyModel voor = model;
    EXPECT_EQ(RegelTekst(model, 1), g.tekst);
    // The same rule as the engine reads it; for example, gewoon gives "Warm <0> EN ... Hoog <1>
    // DAN Kachel IS Laag", and the consequence gets no hook text.
    EXPECT_EQ(RegelTekst(model, 1, Gelezen()), g.gelezen);
    EXPECT_TRUE(model == voor);
}

// Cases worth tracing: in code_0_tussen both codes are Geen, so the plain text runs "Koud" into
// "Kachel", while the engine's reading still puts DAN before the consequence. eindigt_op_EN prints
// a trailing "EN " in plain text and drops it when read. een_term has ALS in plain text but none
// when read, since it has no condition. An unknown variable turns both names into "?", and an
// unknown label turns only the label into "?".
INSTANTIATE_TEST_SUITE_P(
    Tabel, RegelTekstTabel,
    ::testing::Values(
        TTekstGeval{"geen_termen", {}, "", ""},
        TTekstGeval{"een_term", {{2, 1, KoppelGeen}}, "ALS Kachel IS Vol 2", "Kachel IS Vol 2"},
        TTekstGeval{"gewoon",
                    {{0, 1, KoppelEN}, {1, 0, KoppelDAN}, {2, 0, KoppelGeen}},
                    "ALS Temp IS Warm EN Druk IS Hoog DAN Kachel IS Laag",
                    "ALS Temp IS Warm <0> EN Druk IS Hoog <1> DAN Kachel IS Laag"},
        TTekstGeval{"zes_termen",
                    {{0, 0, KoppelEN},
                     {1, 0, KoppelEN},
                     {0, 1, KoppelEN},
                     {1, 0, KoppelEN},
                     {0, 0, KoppelDAN},
                     {2, 1, KoppelGeen}},
                    "ALS Temp IS Koud EN Druk IS Hoog EN Temp IS Warm EN Druk IS Hoog EN Temp IS "
                    "Koud DAN Kachel IS Vol 2",
                    "ALS Temp IS Koud <0> EN Druk IS Hoog <1> EN Temp IS Warm <2> EN Druk IS Hoog "
                    "<3> EN Temp IS Koud <4> DAN Kachel IS Vol 2"},
        // Codes 0 and 3 (and any other) between terms print nothing: the names run together.
        TTekstGeval{"code_0_tussen",
                    {{0, 0, KoppelGeen}, {2, 0, KoppelGeen}},
                    "ALS Temp IS KoudKachel IS Laag",
                    "ALS Temp IS Koud <0> DAN Kachel IS Laag"},
        TTekstGeval{"code_3_tussen",
                    {{0, 0, KoppelEN}, {1, 0, KoppelLeeg}, {2, 0, KoppelGeen}},
                    "ALS Temp IS Koud EN Druk IS HoogKachel IS Laag",
                    "ALS Temp IS Koud <0> EN Druk IS Hoog <1> DAN Kachel IS Laag"},
        TTekstGeval{"andere_code",
                    {{0, 0, 7}, {2, 0, -1}},
                    "ALS Temp IS KoudKachel IS Laag",
                    "ALS Temp IS Koud <0> DAN Kachel IS Laag"},
        TTekstGeval{"eindigt_op_EN",
                    {{0, 0, KoppelDAN}, {2, 0, KoppelEN}},
                    "ALS Temp IS Koud DAN Kachel IS Laag EN ",
                    "ALS Temp IS Koud <0> DAN Kachel IS Laag"},
        TTekstGeval{"eindigt_op_DAN",
                    {{0, 0, KoppelDAN}, {2, 0, KoppelDAN}},
                    "ALS Temp IS Koud DAN Kachel IS Laag DAN ",
                    "ALS Temp IS Koud <0> DAN Kachel IS Laag"},
        TTekstGeval{"dubbele_term",
                    {{0, 0, KoppelEN}, {0, 0, KoppelDAN}, {2, 0, KoppelGeen}},
                    "ALS Temp IS Koud EN Temp IS Koud DAN Kachel IS Laag",
                    "ALS Temp IS Koud <0> EN Temp IS Koud <1> DAN Kachel IS Laag"},
        // Indices outside the model render as "?" and read nothing beyond it.
        TTekstGeval{"geen_variabele",
                    {{-1, -1, KoppelDAN}, {2, 0, KoppelGeen}},
                    "ALS ? IS ? DAN Kachel IS Laag",
                    "ALS ? IS ? <0> DAN Kachel IS Laag"},
        TTekstGeval{"variabele_voorbij_aantal",
                    {{3, 0, KoppelDAN}, {2, 0, KoppelGeen}},
                    "ALS ? IS ? DAN Kachel IS Laag",
                    "ALS ? IS ? <0> DAN Kachel IS Laag"},
        TTekstGeval{"variabele_ver_buiten",
                    {{1 << 30, 0, KoppelDAN}, {2, 0, KoppelGeen}},
                    "ALS ? IS ? DAN Kachel IS Laag",
                    "ALS ? IS ? <0> DAN Kachel IS Laag"},
        TTekstGeval{"label_voorbij_aantal",
                    {{1, 1, KoppelDAN}, {2, 0, KoppelGeen}},
                    "ALS Druk IS ? DAN Kachel IS Laag",
                    "ALS Druk IS ? <0> DAN Kachel IS Laag"},
        TTekstGeval{"geen_label",
                    {{0, -1, KoppelDAN}, {2, 5, KoppelGeen}},
                    "ALS Temp IS ? DAN Kachel IS ?",
                    "ALS Temp IS ? <0> DAN Kachel IS ?"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The hook alone keeps the stored connectors, and comes before them.
TEST(RegelTekst, HaakBijDeOpgeslagenKoppels) {
    TFuzzyModel model = Basis();
    model.AantalRegels = 1;
    // Multiplying t by 10 shows that the hook gets the term's position (0, 1). With false the
    // stored connectors follow the hook's text: code Leeg prints nothing, so "(10)" runs into
    // "Kachel", and the final EN stays.
    const TRegelTekstHaak haak{[](int t) { return " (" + std::to_string(t * 10) + ")"; }, false};
    model.RegelLijst[0] = {3, {{0, 0, KoppelEN}, {1, 0, KoppelLeeg}, {2, 0, KoppelEN}}};
    EXPECT_EQ(RegelTekst(model, 0, haak),
              "ALS Temp IS Koud (0) EN Druk IS Hoog (10)Kachel IS Laag EN ");
    // A one-term rule has no condition, so the hook adds nothing and only the stored DAN follows
    // the single term.
    model.RegelLijst[0] = {1, {{2, 1, KoppelDAN}}};
    EXPECT_EQ(RegelTekst(model, 0, haak), "ALS Kachel IS Vol 2 DAN ");
}

TEST(RegelTekst, NamenVanTienTekensEnLegeNamen) {
    TFuzzyModel model = MaakModel()
                            .Input("ABCDEFGHIJ", 0, 1)
                            .Label("", 0, 0, 0, 0)
                            .Output("", 0, 1)
                            .Label("0123456789", 0, 0, 0, 0)
                            .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
    // Empty names print as nothing, which leaves two spaces around them; a ten-character name
    // prints in full.
    EXPECT_EQ(RegelTekst(model, 0), "ALS ABCDEFGHIJ IS  DAN  IS 0123456789");
    // A name that lost its terminator (a damaged model) is read to its capacity, not beyond.
    std::memset(model.VariabeleLijst[0].Naam, 'x', sizeof(TNaam));
    // Only the prefix is compared: "ALS ", a name and " IS ". With ten x expected, this holds only
    // when MaxNaamLengte is 10; the rest of the line is not checked.
    EXPECT_EQ(RegelTekst(model, 0).substr(0, 4 + MaxNaamLengte + 4), "ALS xxxxxxxxxx IS ");
}

TEST(RegelTekst, AantalTermenBuitenDeGrenzen) {
    TFuzzyModel model = Basis();
    model.AantalRegels = 1;
    // A negative count renders nothing at all, not even ALS.
    model.RegelLijst[0] = {-2, {{0, 0, KoppelDAN}, {2, 0, KoppelGeen}}};
    EXPECT_EQ(RegelTekst(model, 0), "");
    // A count of 1000 is read as the six terms the rule holds. Raw codes 1, 2 and 0 print as EN,
    // DAN and nothing, the same as KoppelEN, KoppelDAN and KoppelGeen.
    model.RegelLijst[0] = {1000,
                           {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 2}, {2, 0, 0}}};
    EXPECT_EQ(RegelTekst(model, 0),
              "ALS Temp IS Koud EN Temp IS Koud EN Temp IS Koud EN Temp IS Koud EN Temp IS Koud "
              "DAN Kachel IS Laag");
    EXPECT_EQ(RegelTekst(model, 0, Gelezen()),
              "ALS Temp IS Koud <0> EN Temp IS Koud <1> EN Temp IS Koud <2> EN Temp IS Koud <3> EN "
              "Temp IS Koud <4> DAN Kachel IS Laag");
    // Rule indices below 0 or at MaxRegels give an empty string, with or without a hook.
    EXPECT_EQ(RegelTekst(model, -1), "");
    EXPECT_EQ(RegelTekst(model, MaxRegels, Gelezen()), "");
    EXPECT_EQ(RegelTekst(model, MaxRegels), "");
}

}  // namespace
