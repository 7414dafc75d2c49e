// What must hold for every model the workbench holds, whatever file it came from: the checks of
// the robustness tests and of the libFuzzer target, here so that they check the model's own rules.
// Each returns a description of the first fault, or "" when everything holds.
#pragma once

#include <string>
#include <string_view>

#include "model/Bestand.h"
#include "model/Model.h"

// The counts lie within the limits and every name is terminated within its field, so that no
// loop over the model can leave its arrays.
std::string ModelFout(const TFuzzyModel& model);

// Writing the model and reading the result back gives the same text again.
std::string RondgangFout(const TFuzzyModel& model);

// After LeesBestand(na, tekst, &reden) on a model that was `voor`, whatever the text: a refused
// text left the model untouched to the last byte and its reason names a field where the text has
// it (or, for a missing field, its end); an accepted text gave a model that passes both checks
// above.
std::string LezingFout(const TFuzzyModel& voor, const TFuzzyModel& na, bool aanvaard,
                       const TLeesFout& reden, std::string_view tekst);
