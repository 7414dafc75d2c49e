// The source's terms as functions of x, after fuzzylite's definitions, and the closest trapezoid
// the workbench can hold to one of them.
#pragma once

#include <cstdint>

#include "import/Bron.h"
#include "model/Model.h"

// The degree 0..1 of x in the term, as fuzzylite computes it.
double Lidmaatschap(const TBronTerm& term, double x);

struct TPassing {
    TFuzzyLabel label{};  // only A..D are set
    double grootsteVerschil = 0;
};

// The trapezoid on whole numbers of the scaled range [min, max] (the term is read at x / schaal)
// whose degrees, as the engine computes them, differ least from the term's at their worst. The
// left foot may lie one step below min (`onderMin`, for an input), so that a term that is 1 at
// min stays 1 there. Searched
// from the term's level crossings by pattern search over the four points, on every whole number
// of the range or, for wide ranges, on 1001 of them evenly spread.
TPassing PasTrapezium(const TBronTerm& term, std::int32_t min, std::int32_t max, double schaal,
                      bool onderMin);
