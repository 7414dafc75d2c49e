// --uitleg: one evaluation told in full, every degree, strength and sum, as a report or as JSON.
#pragma once

#include <cstdint>

#include "model/Model.h"
#include "tools/Evaluator.h"
#include "tools/Uitvoer.h"

// waarden: per bound input row, in row order.
void UitlegModus(const TEvaluator& ev, const std::int32_t (&waarden)[MaxInputs], bool json,
                 TUitvoer& uit);
