// The closed loop as the tests use it: the core run to its end, and the hand-worked stepper whose
// every step can be worked out on paper.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Model.h"
#include "simulation/Simulatie.h"
#include "support/MaakModel.h"

struct TSimulatieRun {
    std::vector<TSimulatieStap> stappen;
    TSimulatieFiguren figuren;
};

// Every step of the core and its figures. The setting must pass ControleerInstelling; the callers
// check that in their own framework.
inline TSimulatieRun DraaiSimulatie(const TFuzzyModel& model, const TSimulatieInstelling& in) {
    TSimulatie sim(model, in);
    TSimulatieRun run;
    while (!sim.Klaar()) {
        run.stappen.emplace_back();
        sim.Stap(run.stappen.back());
    }
    run.figuren = sim.Figuren();
    return run;
}

// One input Fout on -5..5 and an output Stap: 5 up for an error of 1..5, 5 down for -5..-1, none
// at 0 (no rule fires there).
inline TFuzzyModel Stapper(std::int32_t uMax = 50) {
    return MaakModel()
        .Input("Fout", -5, 5)
        .Label("Neg", -5, -5, -1, 0)
        .Label("Pos", 0, 1, 5, 5)
        .Output("Stap", -50, uMax)
        .Label("Min", -5, -5, -5, -5)
        .Label("Plus", 5, 5, 5, 5)
        .Regel({{0, 1, KoppelDAN}, {1, 1, KoppelGeen}})
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
        .Methoden(ImplicatieRa, MethodeMaxima);
}

// The shipped heater (kamer.FLB) in the first-order process with its defaults, as the README runs
// it: e and de into its two inputs, the target 10 and a step to 20 at step 100, the output as an
// increment.
inline TSimulatieInstelling KamerInstelling() {
    TSimulatieInstelling in;
    in.Koppeling[0] = TSignaal::E;
    in.Koppeling[1] = TSignaal::DE;
    in.Doel = 10;
    in.Sprong = true;
    in.SprongDoel = 20;
    in.SprongStap = 100;
    in.Stuursignaal = TStuursignaal::Toename;
    return in;
}
