// How a tool that samples the output range reads the exported FLL, FIS and FCL files, after
// fuzzylite: the terms as written (real-valued degrees), the minimum for the conditions and the
// implication, the maximum for the aggregation, and the output range sampled at 100 midpoints
// (centroid, or the middle of the first plateau at the top). The files' comments say from this
// how far such a tool lies from the workbench on the project; the tests hold it against fuzzylite.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "export/Export.h"
#include "export/Regelaar.h"

// The trapezoid as FLL and FIS write it: a vertical left flank moves its top half a step right,
// so the degree at A stays 0 on whole numbers as in the workbench.
struct TTrapeziumAnders {
    double A, B, C, D;
};
TTrapeziumAnders TrapeziumAnders(const TExportLabel& label);

// The point list FCL writes: fuzzylite takes the last point's value beyond it, so a vertical
// right flank puts its foot half a step right, and a label of four equal points is flat at 0.
std::vector<std::pair<double, double>> PuntenAnders(const TExportLabel& label);

// The sampling tool's outcome for one row of inputs (in the order of regelaar.inputs), or NaN
// when no rule fires there.
double BemonsterdeUitkomst(const TRegelaar& regelaar, TExportFormaat formaat,
                           const std::vector<std::int32_t>& invoer);

struct TAfwijking {
    long punten = 0;                     // rows of whole inputs tried
    long gevuurd = 0;                    // of which both fired
    long alleenEen = 0;                  // of which only one of the two fired
    double gemiddeld = 0, grootste = 0;  // |sampled - workbench| over the rows where both fired
};

// Over every row of whole inputs, or an even grid of at most `grens` rows of them.
TAfwijking Afwijking(const TFuzzyModel& model, const TRegelaar& regelaar, TExportFormaat formaat,
                     long grens = 20000);
