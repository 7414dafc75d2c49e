// --analyse: where no rule fires and what is odd about the rule base, as a report or as JSON.
#pragma once

#include "tools/Evaluator.h"
#include "tools/Uitvoer.h"

void AnalyseModus(const TEvaluator& ev, bool json, TUitvoer& uit);
