// The model's invariant check: silent on a sound model, and it names each kind of fault.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/Invariant.h"
#include "support/MaakModel.h"

namespace {

TFuzzyModel Kachel() {
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 20)
        .Output("Kachel", 0, 100)
        .Label("Laag", 0, 0, 20, 50)
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
}

TEST(ModelFout, SilentOnASoundModelAndOnTheEmptyOne) {
    EXPECT_EQ(ModelFout(Kachel()), "");
    EXPECT_EQ(RondgangFout(Kachel()), "");
    EXPECT_EQ(ModelFout(TFuzzyModel{}), "");
}

TEST(ModelFout, NamesTheFirstFault) {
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
             std::memset(m.VariabeleLijst[1].Labels[0].Naam, 'x', sizeof(TNaam));
         }},
        {"rule 0 has AantalTermen out of range",
         [](TFuzzyModel& m) { m.RegelLijst[0].AantalTermen = MaxTermen + 1; }},
    };
    for (const Geval& g : gevallen) {
        TFuzzyModel m = Kachel();
        g.schade(m);
        EXPECT_EQ(ModelFout(m), g.fout);
    }
}

}  // namespace
