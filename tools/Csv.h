// The --csv mode: a header line of input names, then one row of whole values per line; every row
// is written back with the outcome (empty when no rule fired) as its last column.
#pragma once

#include "tools/Evaluator.h"
#include "tools/Uitvoer.h"

void CsvEvaluaties(TEvaluator& ev, TUitvoer& uit);
