// The lines in which an evaluation is told to a person, shared by the inference window and the
// evaluator so that both say the same (Windows-1252, like every text of the core).
#pragma once

#include <string>

#include "inference/Uitleg.h"
#include "model/Model.h"

extern const char* const RegelsGevuurdTekst;     // "De volgende regels hebben gevuurd :"
extern const char* const GeenRegelGevuurdTekst;  // "Er heeft geen regel gevuurd"

// "Regel 3 : ALS Temp IS Warm DAN Kachel IS Laag" for rule r (0-based).
std::string GevuurdeRegelTekst(const TFuzzyModel& model, int r);
// "Uitkomst van variabele Kachel :" for variable `output`; without a name when output is -1.
std::string UitkomstTekst(const TFuzzyModel& model, int output);
// "Regel 4 : ALS Temp IS Goed (60) EN Vocht IS Nat (20) DAN Raam IS Half — sterkte 20, bepaald
// door Vocht IS Nat": a rule with the degree of each condition and what it came to.
std::string RegelUitlegTekst(const TFuzzyModel& model, const TRegelUitleg& regel);
