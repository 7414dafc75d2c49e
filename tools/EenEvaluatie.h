// One evaluation of the values given as NAAM=WAARDE: the fired rules and the outcome, in the
// inference window's words.
#pragma once

#include <string>
#include <vector>

#include "tools/Evaluator.h"
#include "tools/Uitvoer.h"

void EenEvaluatie(TEvaluator& ev, const std::vector<std::string>& toewijzingen, TUitvoer& uit);
