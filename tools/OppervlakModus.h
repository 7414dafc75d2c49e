// --oppervlak: the outcome over a grid of one or two inputs as CSV, the other inputs fixed.
#pragma once

#include <cstdint>

#include "model/Model.h"
#include "tools/Evaluator.h"
#include "tools/Uitvoer.h"

// rijY -1 for one axis; waarden per bound row for the inputs off the axes.
void OppervlakModus(const TEvaluator& ev, int rijX, int rijY,
                    const std::int32_t (&waarden)[MaxInputs], int stappen, TUitvoer& uit);
