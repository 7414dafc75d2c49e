// The variable operations: limits, kinds, deletion with the rules, the bounds and their order of
// checks.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Hulp.h"
#include "membership/Variabelen.h"
#include "support/GescripteDialogen.h"
#include "support/MaakModel.h"

namespace {

using Meldingen = std::vector<std::string>;

// A model that already holds five inputs and an output is refused before any name is asked. The
// scripted dialogs record each name question, so an empty naamVragen shows none was put, and the
// model still equals the copy taken before the call.
TEST(NieuweVariabeleTest, ZesVariabelenWeigertZonderNaamTeVragen) {
    MaakModel m;
    // The five inputs come first, so the output added on the next line is the sixth variable.
    for (const char* n : {"a", "b", "c", "d", "e"}) m.Input(n, 0, 1);
    TFuzzyModel model = m.Output("f", 0, 1);
    const TFuzzyModel voor = model;
    TGescripteDialogen dialogen;  // any question would throw
    const Resultaat r = NieuweVariabele(model, dialogen);
    EXPECT_EQ(r.uitkomst, Uitkomst::Geweigerd);
    EXPECT_EQ(r.meldingen, Meldingen{"Het maximaal aantal variabelen is al bereikt"});
    EXPECT_TRUE(dialogen.naamVragen.empty());
    EXPECT_TRUE(model == voor);
}

// From an empty model, each call adds one variable at the next index. The first five become inputs
// and the sixth the output. GekozenVariabele selects the new one counting from 1, so after index i
// it is i + 1.
TEST(NieuweVariabeleTest, VijfInputsDanEenOutput) {
    TFuzzyModel model = MaakModel();
    TGescripteDialogen dialogen;
    // One scripted name is used per call, in this order.
    dialogen.namen = {"v1", "v2", "v3", "v4", "v5", "v6"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // ASSERT ends the test at the first refusal, so the later checks only look at a variable
        // this call added.
        ASSERT_EQ(NieuweVariabele(model, dialogen).uitkomst, Uitkomst::Gewijzigd);
        const TVariabele& v = model.VariabeleLijst[i];
        EXPECT_EQ(v.IsOutput, i < 5 ? 0 : 1);
        EXPECT_EQ(model.GekozenVariabele, i + 1);
    }
    EXPECT_EQ(model.AantalInputs, 5);
    EXPECT_EQ(model.AantalOutputs, 1);
    EXPECT_EQ(model.AantalVariabelen, 6);
}

// The new record gets its name, bounds 0..1 and no labels; its label slots and Reserve keep
// whatever the slot held.
TEST(NieuweVariabeleTest, NieuwRecordRaaktAlleenZijnEigenVeldenAan) {
    // Every byte starts from the sentinel model and only the counts and the first name are set, so
    // the second slot still holds sentinel content when the new variable lands in it.
    TFuzzyModel model = SchildwachtModel();
    model.AantalInputs = 1;
    model.AantalOutputs = 0;
    model.AantalVariabelen = 1;
    model.AantalRegels = 0;
    MaakModel::ZetNaam(model.VariabeleLijst[0].Naam, "Temp");
    // The expectation is the model before the call plus the fields the call must set. Comparing
    // whole models means any other change, such as to slot 1's label records or its Reserve, fails
    // the test.
    TFuzzyModel verwacht = model;
    TGescripteDialogen dialogen;
    dialogen.namen = {"Druk"};

    ASSERT_EQ(NieuweVariabele(model, dialogen).uitkomst, Uitkomst::Gewijzigd);

    TVariabele& v = verwacht.VariabeleLijst[1];
    MaakModel::ZetNaam(v.Naam, "Druk");
    v.IsOutput = 0;
    v.Min = 0;
    v.Max = 1;
    v.AantalLabels = 0;
    verwacht.AantalInputs = 2;
    verwacht.AantalVariabelen = 2;
    // The new variable sits at index 1 and is selected counting from 1, hence 2.
    verwacht.GekozenVariabele = 2;
    EXPECT_TRUE(model == verwacht);
}

// Rules as the user numbers them: rules 3 and 5 use Druk (index 1).
TEST(VerwijderVariabeleTest, GebruikteVariabeleNoemtDeEersteRegel) {
    // Druk is variable 1. It appears as a condition in the third rule and again in the fifth, and
    // only the first of these, numbered 3, is named in the message.
    TFuzzyModel model = MaakModel()
                            .Input("Temp", 0, 10)
                            .Input("Druk", 0, 10)
                            .Output("Kachel", 0, 10)
                            .Regel({{0, 0, KoppelDAN}, {2, 0, KoppelGeen}})
                            .Regel({{0, 0, KoppelDAN}, {2, 0, KoppelGeen}})
                            .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {2, 0, KoppelGeen}})
                            .Regel({{0, 0, KoppelDAN}, {2, 0, KoppelGeen}})
                            .Regel({{1, 0, KoppelDAN}, {2, 0, KoppelGeen}});
    const TFuzzyModel voor = model;
    // Refusing leaves the whole model as it was, rules and variables alike.
    const Resultaat r = VerwijderVariabele(model, 1);
    EXPECT_EQ(r.uitkomst, Uitkomst::Geweigerd);
    EXPECT_EQ(r.meldingen, Meldingen{"Deze variabele wordt o.a. gebruikt in regel 3, \r\n"
                                     "weggooien van deze variabele gaat niet"});
    EXPECT_TRUE(model == voor);
}

// Only terms within a rule's count are looked at; a term slot beyond it is no use.
TEST(VerwijderVariabeleTest, TermenVoorbijHetAantalTellenNiet) {
    // The rule has one term, a condition on a. The term slot after it is filled by hand with b,
    // yet deleting b goes ahead, because that slot lies past the rule's term count.
    TFuzzyModel model = MaakModel().Input("a", 0, 1).Input("b", 0, 1).Regel({{0, 0, KoppelDAN}});
    model.RegelLijst[0].Termen[1] = {1, 0, KoppelGeen};
    EXPECT_EQ(VerwijderVariabele(model, 1).uitkomst, Uitkomst::Gewijzigd);
}

// Deleting V1 from V0..V3 moves V2 and V3 down one place and renumbers every term that pointed
// above index 1: 2 becomes 1 and 3 becomes 2. Index 0 and the label indices stay.
TEST(VerwijderVariabeleTest, IndexEenVanVierSchuiftDeRestEnDeRegelsOp) {
    TFuzzyModel model = MaakModel()
                            .Input("V0", 0, 10)
                            .Label("L0", 0, 0, 5, 5)
                            .Input("V1", 0, 20)
                            .Input("V2", 5, 30)
                            .Label("L2a", 5, 5, 6, 6)
                            .Label("L2b", 6, 7, 8, 9)
                            .Output("V3", -5, 50)
                            .Label("L3", 0, 1, 2, 3)
                            .Regel({{0, 0, KoppelDAN}, {3, 0, KoppelGeen}})
                            .Regel({{2, 1, KoppelEN}, {0, 0, KoppelDAN}, {3, 0, KoppelGeen}});
    // A nonzero Reserve on V2 shows that the moved record brings its own Reserve along.
    model.VariabeleLijst[2].Reserve = 7;
    TFuzzyModel voor = model;

    ASSERT_EQ(VerwijderVariabele(model, 1).uitkomst, Uitkomst::Gewijzigd);

    TFuzzyModel verwacht = voor;
    // Whole records move, labels included. Slot 3 of the expectation is left as it was before, so
    // the vacated slot is not cleared.
    verwacht.VariabeleLijst[1] = voor.VariabeleLijst[2];
    verwacht.VariabeleLijst[2] = voor.VariabeleLijst[3];
    verwacht.AantalVariabelen = 3;
    // V1 was an input, so the inputs drop from 3 to 2 and the single output stays.
    verwacht.AantalInputs = 2;
    // In rule 0 the conclusion on V3 becomes 2. In rule 1 the condition on V2 becomes 1 and the
    // conclusion on V3 becomes 2, while the condition on V0 is untouched.
    verwacht.RegelLijst[0].Termen[1].Variabele = 2;
    verwacht.RegelLijst[1].Termen[0].Variabele = 1;
    verwacht.RegelLijst[1].Termen[2].Variabele = 2;
    EXPECT_TRUE(model == verwacht);
    EXPECT_EQ(model.VariabeleLijst[1].Reserve, 7);
    // L2b, V2's second label, is now read through index 1, which shows the labels moved with the
    // record.
    EXPECT_EQ(Tekst(model.VariabeleLijst[1].Labels[1].Naam), "L2b");
}

// b is the only output. Once it is deleted the output count is 0, and c, which moved to index 1,
// may be made the output, leaving a as the one input.
TEST(VerwijderVariabeleTest, NaDeOutputKanEenAndereOutputWorden) {
    TFuzzyModel model = MaakModel().Input("a", 0, 1).Output("b", 0, 1).Input("c", 0, 1);
    ASSERT_EQ(VerwijderVariabele(model, 1).uitkomst, Uitkomst::Gewijzigd);
    EXPECT_EQ(model.AantalOutputs, 0);
    EXPECT_EQ(MaakOutput(model, 1).uitkomst, Uitkomst::Gewijzigd);
    EXPECT_EQ(model.VariabeleLijst[1].IsOutput, 1);
    EXPECT_EQ(model.AantalOutputs, 1);
    EXPECT_EQ(model.AantalInputs, 1);
}

// A file whose counts disagree with a variable's kind: deleting it lowers a count that has room,
// so the counts still add up to the variables and the next save reads back.
TEST(VerwijderVariabeleTest, SoortDieNietBijDeTellingenPast) {
    // The kind byte of b is set to 0, 1 and 2 while the counts still call it an input. With no
    // output counted, deleting it lowers the inputs from 2 to 1 whatever the byte says.
    for (int soort : {0, 1, 2}) {
        SCOPED_TRACE(soort);
        TFuzzyModel model = MaakModel().Input("a", 0, 1).Input("b", 0, 1);
        model.VariabeleLijst[1].IsOutput = static_cast<std::int8_t>(soort);
        ASSERT_EQ(VerwijderVariabele(model, 1).uitkomst, Uitkomst::Gewijzigd);
        EXPECT_EQ(model.AantalInputs, 1);
        EXPECT_EQ(model.AantalOutputs, 0);
        EXPECT_EQ(model.AantalVariabelen, 1);
    }
    // The reverse case: counted as the output but marked as an input. With no input counted, the
    // output count is the one lowered, so both counts end at 0.
    TFuzzyModel model = MaakModel().Output("uit", 0, 1);
    model.VariabeleLijst[0].IsOutput = 0;
    ASSERT_EQ(VerwijderVariabele(model, 0).uitkomst, Uitkomst::Gewijzigd);
    EXPECT_EQ(model.AantalInputs, 0);
    EXPECT_EQ(model.AantalOutputs, 0);
}

// The same file made into an input: the counts had it as an input already, so they stay, and still
// add up to the variables.
TEST(MaakInputTest, SoortDieNietBijDeTellingenPast) {
    // Kinds 1, 2 and -1 are put on a variable the counts hold as an input. MaakInput stores 0 and
    // reports Gewijzigd because the byte did change, yet the counts stay at two inputs and no
    // output.
    for (int soort : {1, 2, -1}) {
        SCOPED_TRACE(soort);
        TFuzzyModel model = MaakModel().Input("a", 0, 1).Input("b", 0, 1);
        model.VariabeleLijst[1].IsOutput = static_cast<std::int8_t>(soort);
        ASSERT_EQ(MaakInput(model, 1).uitkomst, Uitkomst::Gewijzigd);
        EXPECT_EQ(model.VariabeleLijst[1].IsOutput, 0);
        EXPECT_EQ(model.AantalInputs, 2);
        EXPECT_EQ(model.AantalOutputs, 0);
        EXPECT_EQ(model.AantalVariabelen, 2);
    }
}

// The output a rule concludes on stays the output: as an input it would leave the inference an
// outcome without a variable. The first such rule is named; the limit on inputs is checked first.
TEST(MaakInputTest, ConclusieVanEenRegelBlijftOutput) {
    // One case holds the number of inputs before the output, the rules to add, and the expected
    // outcome and messages.
    struct Geval {
        const char* naam;
        int inputs;
        std::vector<int> conclusies;  // per rule, the variable it concludes on (-1: no terms)
        Uitkomst uitkomst;
        Meldingen meldingen;
    };
    // uit only marks a rule that concludes on the output. The output's real index is v, which is 1
    // or 5 depending on how many inputs the case adds.
    const int a = 0, uit = 5;  // the inputs come first, the output last
    for (const Geval& g : {
             Geval{
                 "ruleTwoConcludes",
                 1,
                 {a, uit, uit},
                 Uitkomst::Geweigerd,
                 {"Deze variabele is de conclusie van regel 2, \r\nomzetten naar input gaat niet"}},
             Geval{"onlyAsACondition", 1, {a}, Uitkomst::Gewijzigd, {}},
             Geval{"ruleWithoutTerms", 1, {-1}, Uitkomst::Gewijzigd, {}},
             Geval{"fiveInputsComesFirst",
                   5,
                   {uit},
                   Uitkomst::Geweigerd,
                   {"Het maximaal aantal inputvariabelen is bereikt"}},
         }) {
        SCOPED_TRACE(g.naam);
        MaakModel m;
        for (int i = 0; i < g.inputs; ++i) m.Input("i" + std::to_string(i), 0, 1);
        m.Output("uit", 0, 1);
        TFuzzyModel model = m;
        // The output was added last, so it has the highest index.
        const int v = model.AantalVariabelen - 1;
        for (int conclusie : g.conclusies) {
            // Rules are written straight into the model's rule slots, raising AantalRegels by one
            // each time.
            TRegel& r = model.RegelLijst[model.AantalRegels++];
            r.AantalTermen = 0;
            // A rule without terms has no conclusion, so it cannot block the change.
            if (conclusie < 0) continue;
            // A condition on the output itself, then the conclusion.
            r.Termen[r.AantalTermen++] = TRegelTerm{v, 0, KoppelDAN};
            // The final term, with KoppelGeen, is the conclusion: on the output for uit, otherwise
            // on input 0. Every rule with terms also uses the output as a condition, so
            // onlyAsACondition shows that a condition alone does not block. In
            // fiveInputsComesFirst both the input limit and a concluding rule apply, and the
            // limit's message is the one returned.
            r.Termen[r.AantalTermen++] = TRegelTerm{conclusie == uit ? v : 0, 0, KoppelGeen};
        }
        const TFuzzyModel voor = model;
        const Resultaat res = MaakInput(model, v);
        EXPECT_EQ(res.uitkomst, g.uitkomst);
        EXPECT_EQ(res.meldingen, g.meldingen);
        // A refusal leaves the model as it was; accepted cases are checked only by outcome and
        // messages.
        if (g.uitkomst == Uitkomst::Geweigerd) EXPECT_TRUE(model == voor);
    }
}

// The bounds. Temp 0..40 with a label whose points run 5..30; Leeg -10..10 without labels.
struct TGrensGeval {
    const char* omschrijving;
    bool maximum;  // ZetMaximum, else ZetMinimum
    // The index of the variable: 0 is Temp and 1 is Leeg.
    int variabele;
    // The value offered for the bound.
    int kandidaat;
    Meldingen meldingen;  // empty: accepted
};

class GrensTest : public ::testing::TestWithParam<TGrensGeval> {};

TEST_P(GrensTest, ControlesInVolgorde) {
    const TGrensGeval& g = GetParam();
    // Temp's label points run from 5, Koud's first point, to 30, Warm's last two points. Leeg's
    // bounds are -10 and 10.
    TFuzzyModel model = MaakModel()
                            .Input("Temp", 0, 40)
                            .Label("Koud", 5, 10, 10, 20)
                            .Label("Warm", 10, 20, 30, 30)
                            .Input("Leeg", -10, 10);
    const TFuzzyModel voor = model;
    // Each case expects at most one message, so only the first check that fails is reported.
    const Resultaat r = g.maximum ? ZetMaximum(model, g.variabele, g.kandidaat)
                                  : ZetMinimum(model, g.variabele, g.kandidaat);
    EXPECT_EQ(r.meldingen, g.meldingen);
    if (g.meldingen.empty()) {
        EXPECT_EQ(r.uitkomst, Uitkomst::Gewijzigd);
        TFuzzyModel verwacht = voor;
        (g.maximum ? verwacht.VariabeleLijst[g.variabele].Max
                   : verwacht.VariabeleLijst[g.variabele].Min) = g.kandidaat;
        EXPECT_TRUE(model == verwacht);
    } else {
        EXPECT_EQ(r.uitkomst, Uitkomst::Geweigerd);
        EXPECT_TRUE(model == voor);
    }
}

// These are the four refusal messages. For each bound the label points are checked first, then the
// other bound.
const char* const MinPunt = "De minimum waarde kan niet groter zijn dan een punt in een label";
const char* const MinMax = "De minimum waarde moet kleiner zijn dan de maximum waarde";
const char* const MaxPunt = "De maximum waarde kan niet kleiner zijn dan een punt in een label";
const char* const MaxMin = "De maximum waarde moet groter zijn dan de minimum waarde";

// A minimum of 6 lies above the smallest point, 5, and is refused, while 5 itself is allowed. A
// minimum of 50 fails both checks and gets the point message. On Leeg a minimum of 10 equals the
// maximum and is refused, while 9 and INT_MIN are taken. The maximum cases mirror these around 30
// and -10.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, GrensTest,
    ::testing::Values(TGrensGeval{"MinOmlaag", false, 0, -3, {}},
                      TGrensGeval{"MinOpKleinstePunt", false, 0, 5, {}},
                      TGrensGeval{"MinEenBovenKleinstePunt", false, 0, 6, {MinPunt}},
                      TGrensGeval{"MinBovenMaxEnPuntenGeeftPuntMelding", false, 0, 50, {MinPunt}},
                      TGrensGeval{"MinGelijkMaxZonderLabels", false, 1, 10, {MinMax}},
                      TGrensGeval{"MinEenOnderMaxZonderLabels", false, 1, 9, {}},
                      TGrensGeval{"MinKleinstMogelijk", false, 1, INT_MIN, {}},
                      TGrensGeval{"MaxOmhoog", true, 0, 41, {}},
                      TGrensGeval{"MaxOpGrootstePunt", true, 0, 30, {}},
                      TGrensGeval{"MaxEenOnderGrootstePunt", true, 0, 29, {MaxPunt}},
                      TGrensGeval{"MaxOnderMinEnPuntenGeeftPuntMelding", true, 0, -1, {MaxPunt}},
                      TGrensGeval{"MaxGelijkMinZonderLabels", true, 1, -10, {MaxMin}},
                      TGrensGeval{"MaxEenBovenMinZonderLabels", true, 1, -9, {}},
                      TGrensGeval{"MaxGrootstMogelijk", true, 1, INT_MAX, {}}),
    [](const auto& info) { return std::string(info.param.omschrijving); });

// The label check comes first also when the candidate equals the other bound.
TEST(GrensTest, LabelControleVoorDeGrenscontrole) {
    // The label 0,0,0,1 has a point at 1, above a candidate maximum of 0 that also equals the
    // minimum; the point message is the one given.
    TFuzzyModel model = MaakModel().Input("x", 0, 10).Label("l", 0, 0, 0, 1);
    EXPECT_EQ(ZetMaximum(model, 0, 0).meldingen, Meldingen{MaxPunt});
    // Likewise, a minimum of 10 equals the maximum and also lies above the label's point at 9.
    model = MaakModel().Input("x", 0, 10).Label("l", 9, 10, 10, 10);
    EXPECT_EQ(ZetMinimum(model, 0, 10).meldingen, Meldingen{MinPunt});
}

struct TSoortGeval {
    const char* omschrijving;
    // When true the test calls MaakOutput, otherwise MaakInput.
    bool naarOutput;
    int inputs;   // inputs before the variable in question
    bool output;  // whether there is an output besides it
    // The kind of the variable before the call.
    bool isOutput;
    Uitkomst uitkomst;
    Meldingen meldingen;
};

class SoortTest : public ::testing::TestWithParam<TSoortGeval> {};

TEST_P(SoortTest, WisseltOfWeigert) {
    const TSoortGeval& g = GetParam();
    MaakModel m;
    for (int i = 0; i < g.inputs; ++i) m.Input("i" + std::to_string(i), 0, 1);
    if (g.output) m.Output("uit", 0, 1);
    // The variable in question is added last, with the kind the case asks for.
    m.Variabele("deze", g.isOutput ? 1 : 0, 0, 1);
    TFuzzyModel model = m;
    const int v = model.AantalVariabelen - 1;
    const TFuzzyModel voor = model;

    const Resultaat r = g.naarOutput ? MaakOutput(model, v) : MaakInput(model, v);

    EXPECT_EQ(r.uitkomst, g.uitkomst);
    EXPECT_EQ(r.meldingen, g.meldingen);
    // Niets and Geweigerd both leave the model unchanged.
    if (g.uitkomst != Uitkomst::Gewijzigd) {
        EXPECT_TRUE(model == voor);
    } else {
        EXPECT_EQ(model.VariabeleLijst[v].IsOutput, g.naarOutput ? 1 : 0);
        // A switch moves one from one count to the other, and the total stays the same.
        EXPECT_EQ(model.AantalInputs, voor.AantalInputs + (g.naarOutput ? -1 : 1));
        EXPECT_EQ(model.AantalOutputs, voor.AantalOutputs + (g.naarOutput ? 1 : -1));
        EXPECT_EQ(model.AantalVariabelen, voor.AantalVariabelen);
    }
}

// A variable that already has the asked kind gives Niets with no message. With four inputs an
// output can become the fifth input, but not when there are already five. An input can become the
// output only when no other output exists.
INSTANTIATE_TEST_SUITE_P(
    Soorten, SoortTest,
    ::testing::Values(
        TSoortGeval{"InputIsAlInput", false, 2, false, false, Uitkomst::Niets, {}},
        TSoortGeval{"OutputIsAlOutput", true, 2, false, true, Uitkomst::Niets, {}},
        TSoortGeval{"OutputNaarInput", false, 4, false, true, Uitkomst::Gewijzigd, {}},
        TSoortGeval{"OutputNaarInputBijVijfInputs",
                    false,
                    5,
                    false,
                    true,
                    Uitkomst::Geweigerd,
                    {"Het maximaal aantal inputvariabelen is bereikt"}},
        TSoortGeval{"InputNaarOutput", true, 2, false, false, Uitkomst::Gewijzigd, {}},
        TSoortGeval{"InputNaarOutputTerwijlErEenIs",
                    true,
                    2,
                    true,
                    false,
                    Uitkomst::Geweigerd,
                    {"Het maximaal aantal outputvariabelen is bereikt"}}),
    [](const auto& info) { return std::string(info.param.omschrijving); });

// A ten-character name is kept whole and renaming leaves the kind alone.
TEST(HernoemVariabeleTest, TienTekensBijDeOutputLatenHemOutput) {
    // Ten characters are kept whole. The output keeps IsOutput 1, since the whole model must match
    // the one in which only the name changed.
    TFuzzyModel model = MaakModel().Input("a", 0, 1).Output("b", 0, 1);
    TGescripteDialogen dialogen;
    dialogen.namen = {"Uitvoer123"};
    TFuzzyModel verwacht = model;
    MaakModel::ZetNaam(verwacht.VariabeleLijst[1].Naam, "Uitvoer123");
    ASSERT_EQ(HernoemVariabele(model, 1, dialogen).uitkomst, Uitkomst::Gewijzigd);
    EXPECT_TRUE(model == verwacht);
}

// No operation runs on a variable that does not exist (an empty selection).
TEST(VariabeleIndexTest, BuitenHetModelGebeurtNiets) {
    // Each operation is wrapped to the same signature. The rename gets dialogs with no names
    // scripted.
    const std::vector<std::function<Resultaat(TFuzzyModel&, int)>> operaties = {
        [](TFuzzyModel& m, int v) { return VerwijderVariabele(m, v); },
        [](TFuzzyModel& m, int v) {
            TGescripteDialogen d;
            return HernoemVariabele(m, v, d);
        },
        [](TFuzzyModel& m, int v) { return ZetMinimum(m, v, -5); },
        [](TFuzzyModel& m, int v) { return ZetMaximum(m, v, 5); },
        [](TFuzzyModel& m, int v) { return MaakInput(m, v); },
        [](TFuzzyModel& m, int v) { return MaakOutput(m, v); },
    };
    for (std::size_t o = 0; o < operaties.size(); ++o)
        for (int v : {-1, 2, MaxVariabelen}) {
            SCOPED_TRACE(testing::Message() << "operation " << o << ", index " << v);
            TFuzzyModel model = MaakModel().Input("a", 0, 1).Output("b", 0, 1);
            const TFuzzyModel voor = model;
            EXPECT_EQ(operaties[o](model, v).uitkomst, Uitkomst::Niets);
            EXPECT_TRUE(model == voor);
        }
}

}  // namespace
