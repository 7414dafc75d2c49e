// What must hold for every model the workbench holds, whatever file it came from: the checks of
// the robustness tests and of the libFuzzer target, here so that they check the model's own rules.
// Each returns a description of the first fault, or "" when everything holds.
#pragma once

#include <string>

#include "model/Model.h"

// The counts lie within the limits and every name is terminated within its field, so that no
// loop over the model can leave its arrays.
std::string ModelFout(const TFuzzyModel& model);

// Writing the model and reading the result back gives the same text again.
std::string RondgangFout(const TFuzzyModel& model);
