// --simuleer: the controller in a closed loop with one of the core's processes, as a report of
// its figures, or every step as CSV or JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/Evaluator.h"
#include "tools/Uitvoer.h"

// The simulation's options as given; they are checked against the model in SimulatieModus.
struct TSimulatieOpties {
    std::string proces;
    std::vector<std::string> parameters;   // --param NAAM=WAARDE
    std::vector<std::string> koppelingen;  // --koppel INPUT=SIGNAAL
    std::optional<std::string> doel, sprong, stuursignaal;
    std::optional<std::string> stappen;
    bool csv = false, json = false;
};

void SimulatieModus(const TEvaluator& ev, const TSimulatieOpties& opties, TUitvoer& uit);

// A double as printf's "%.17g" writes it, so that it reads back to the same double; returns the
// end. Whole numbers below 10^17 take a short road.
char* Zeventien(char* p, double d);
