// The picture of the analysis window: the outcome over one or two inputs through a chosen point,
// on a grid that holds the point itself, so that the cell a window marks is the point it explains.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/Oppervlak.h"
#include "model/Model.h"

// Rasterwaarden with `punt` among them when it lies within min..max: the nearest value gives way
// to it (an inner one, so that both ends stay), so the count does not grow, except when the grid
// held only its two ends.
std::vector<std::int32_t> RasterwaardenMet(std::int32_t min, std::int32_t max, int stappen,
                                           std::int32_t punt);

// The surface along rijX (and rijY, or -1 for one axis) through punt: the other inputs at their
// value in punt, each axis on RasterwaardenMet of its range and punt's value. Every cell is the
// engine's outcome for its whole values.
TOppervlak BerekenDoorsnede(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&punt)[MaxInputs], int stappen);
