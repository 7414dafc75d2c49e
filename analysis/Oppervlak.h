// The outcome over a grid of one or two inputs, the others held at fixed values: what the
// controller does over its range, for a table or a chart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Model.h"

// At most `stappen` (at least 2) whole values from min to max inclusive, evenly spread, always
// both ends; every value when the range holds no more than that. Empty when min > max.
std::vector<std::int32_t> Rasterwaarden(std::int32_t min, std::int32_t max, int stappen);

struct TOppervlak {
    int RijX = -1;  // bound row along the first axis
    int RijY = -1;  // bound row along the second axis, -1 for one axis
    std::vector<std::int32_t> XWaarden;
    std::vector<std::int32_t> YWaarden;  // one entry (unused) for one axis
    // Per grid point, row-major over Y then X: index y * XWaarden.size() + x.
    std::vector<std::int32_t> Uitkomst;
    std::vector<std::uint8_t> Gevuurd;  // 0: no rule fired there, the outcome is meaningless
};

// The outcome at every point of a grid, the first axis changing slowest, a block of the prepared
// evaluator at a time: a grid of any size takes a fixed amount of memory. punt gets the indices
// into xWaarden and yWaarden; for one axis rijY is -1 and yWaarden holds one (unused) value.
// Nothing happens when the rows are not distinct bound rows.
using TRasterPunt =
    std::function<void(std::size_t x, std::size_t y, std::int32_t uitkomst, bool gevuurd)>;
void LoopOverRaster(const TFuzzyModel& model, int rijX, int rijY,
                    const std::int32_t (&waarden)[MaxInputs],
                    const std::vector<std::int32_t>& xWaarden,
                    const std::vector<std::int32_t>& yWaarden, const TRasterPunt& punt);

// waarden: per bound row the value of an input that is not on an axis. rijY -1 for one axis.
TOppervlak BerekenOppervlak(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&waarden)[MaxInputs], int stappen);
