// The model's invariant check: silent on a sound model, and it names each kind of fault.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/Bestand.h"
#include "model/Invariant.h"
#include "support/MaakModel.h"

namespace {

// A small sound model for the checks to start from: one input and one output, each with one label,
// and one rule of two terms.
TFuzzyModel Kachel() {
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 20)
        .Output("Kachel", 0, 100)
        .Label("Laag", 0, 0, 20, 50)
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
}

// An empty string means no fault found; a default-constructed model with all counts at zero passes
// as well.
TEST(ModelFout, ZwijgtBijEenGaafEnEenLeegModel) {
    EXPECT_EQ(ModelFout(Kachel()), "");
    EXPECT_EQ(RondgangFout(Kachel()), "");
    EXPECT_EQ(ModelFout(TFuzzyModel{}), "");
}

// Each case damages exactly one field of a fresh sound model, so the first fault ModelFout names
// is that one.
TEST(ModelFout, NoemtDeEersteFout) {
    struct Geval {
        const char* fout;
        std::function<void(TFuzzyModel&)> schade;
    };
    const Geval gevallen[] = {
        {"AantalInputs out of range", [](TFuzzyModel& m) { m.AantalInputs = MaxInputs + 1; }},
        {"AantalVariabelen differs from AantalInputs + AantalOutputs",
         [](TFuzzyModel& m) { m.AantalVariabelen = 1; }},
        {"AantalRegels out of range", [](TFuzzyModel& m) { m.AantalRegels = -1; }},
        {"variable 1 has an unterminated name",
         [](TFuzzyModel& m) { std::memset(m.VariabeleLijst[1].Naam, 'x', sizeof(TNaam)); }},
        {"variable 0 has AantalLabels out of range",
         [](TFuzzyModel& m) { m.VariabeleLijst[0].AantalLabels = MaxLabels + 1; }},
        {"label 0 of variable 1 has an unterminated name",
         [](TFuzzyModel& m) {
             // Filling the whole TNaam with 'x' leaves no terminating zero anywhere in the name.
             std::memset(m.VariabeleLijst[1].Labels[0].Naam, 'x', sizeof(TNaam));
         }},
        {"rule 0 has AantalTermen out of range",
         [](TFuzzyModel& m) { m.RegelLijst[0].AantalTermen = MaxTermen + 1; }},
    };
    for (const Geval& g : gevallen) {
        // A new copy for each case, so damage from one case never carries into the next.
        TFuzzyModel m = Kachel();
        g.schade(m);
        EXPECT_EQ(ModelFout(m), g.fout);
    }
}

// The check after a reading, as the fuzzed reader test and the libFuzzer target run it.
TEST(LezingFout, ZwijgtBijWatDeLezerDoetEnNoemtElkeInbreuk) {
    const std::string tekst = "0,1,1,0,0,0,1,A,0,0,10,0,0,Kachel,1,0,x,0,0";
    // voor keeps the model as it was before the read, so LezingFout can tell whether a refused
    // text left it untouched.
    TFuzzyModel na = SchildwachtModel();
    const TFuzzyModel voor = na;
    TLeesFout reden;
    // The reader refuses this text and fills reden; counting fields from 1, the reason points at
    // field 17, the "x", which starts at byte 38 of the 43-byte text.
    ASSERT_FALSE(LeesBestand(na, tekst, &reden));
    EXPECT_EQ(LezingFout(voor, na, false, reden, tekst), "");
    TFuzzyModel gelezen{};
    // A model written out and read back is accepted; with the accepted flag set, LezingFout runs
    // the model check on what was read.
    ASSERT_TRUE(LeesBestand(gelezen, SchrijfBestand(Kachel())));
    EXPECT_EQ(LezingFout(TFuzzyModel{}, gelezen, true, TLeesFout{}, ""), "");
    // A missing field sits at the end of the text, whatever comma came last.
    EXPECT_EQ(LezingFout(voor, voor, false, {9, 18, "Input/output van variabele 1", "ontbreekt"},
                         "0,1,0,0,0,0,0,Temp"),
              "");

    struct Geval {
        const char* fout;
        std::function<void(TFuzzyModel&, TLeesFout&)> schade;
    };
    // Each case changes one thing in the refusal; field 0 counts as no reason because fields count
    // from 1, and position 1000 lies past the 43-byte text; field 16 starts at byte 36, so the
    // reason must keep field and byte in step.
    const Geval gevallen[] = {
        {"a refused text changed the model", [](TFuzzyModel& m, TLeesFout&) { m.Reserve2 = 1; }},
        {"a refusal without its reason", [](TFuzzyModel&, TLeesFout& r) { r.wat.clear(); }},
        {"a refusal without its reason", [](TFuzzyModel&, TLeesFout& r) { r.veld = 0; }},
        {"the reason points beyond the text", [](TFuzzyModel&, TLeesFout& r) { r.positie = 1000; }},
        {"the reason's field 16 does not start at byte 38",
         [](TFuzzyModel&, TLeesFout& r) { r.veld = 16; }},
        {"the reason's field 17 does not start at byte 35",
         [](TFuzzyModel&, TLeesFout& r) { r.positie = 35; }},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from the refused read's own model and reason.
        TFuzzyModel m = na;
        TLeesFout r = reden;
        g.schade(m, r);
        EXPECT_EQ(LezingFout(voor, m, false, r, tekst), g.fout);
    }
    // An accepted read still goes through the model check, so a rule count above MaxRegels is
    // named.
    gelezen.AantalRegels = MaxRegels + 1;
    EXPECT_EQ(LezingFout(TFuzzyModel{}, gelezen, true, TLeesFout{}, ""),
              "AantalRegels out of range");
}

}  // namespace
