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
// so the degree at A stays 0 on whole numbers as in the workbench. An input's label of four equal
// points (0 everywhere in the workbench) becomes A, A + 0.5, A + 0.5, A + 1, 0 on whole numbers.
// `uitvoer`: the output variable, when the label is one of its (see DoorMonstersGezien).
struct TTrapeziumAnders {
    double A, B, C, D;
};
TTrapeziumAnders TrapeziumAnders(const TExportLabel& label, const TExportVariabele* uitvoer);

// The point list FCL writes: fuzzylite takes the last point's value beyond it, so a vertical
// right flank puts its foot half a step right, and an input's label of four equal points is flat
// at 0.
std::vector<std::pair<double, double>> PuntenAnders(const TExportLabel& label,
                                                    const TExportVariabele* uitvoer);

// A conclusion fires in the workbench whatever its shape; a sampling tool only sees a label that
// is above 0 at one of its samples, and gives no outcome for a rule that fires on one it cannot
// see. Such a label (narrower than the step between two samples), and a conclusion of four equal
// points (whose outcome in the workbench is that point), is written as a triangle of one step each
// side of the middle of its top (kept within the range): always seen, and its outcome on the
// samples close to that middle, where the workbench's is.
bool DoorMonstersGezien(const TExportLabel& label, const TExportVariabele& uitvoer,
                        TExportFormaat formaat);

// True when the format writes the label as that triangle instead of its own points. The export
// then writes the points in a comment after the term ("werkbank: term T van V is A B C D"), so
// that an import of the file gives the label back.
bool AlsDriehoekGeschreven(const TExportLabel& label, const TExportVariabele& uitvoer,
                           TExportFormaat formaat);

// The sampling tool's outcome for one row of inputs (in the order of regelaar.inputs), or NaN
// when no rule fires there.
double BemonsterdeUitkomst(const TRegelaar& regelaar, TExportFormaat formaat,
                           const std::vector<std::int32_t>& invoer);

// Over every row of whole inputs, or an even grid of at most `grens` rows of them.
TAfwijking Afwijking(const TFuzzyModel& model, const TRegelaar& regelaar, TExportFormaat formaat,
                     long grens = 20000);
