// The Dutch lines a person reads about an analysis or an explanation; the evaluator prints them,
// the analysis window shows them. Windows-1252 bytes, as every string of the core.
#pragma once

#include <string>
#include <vector>

#include "analysis/Analyse.h"
#include "analysis/Uitleg.h"
#include "model/Model.h"

// "Temp 18..24, Vocht 80..100, Wind 8..12 (735 combinaties), bijvoorbeeld Temp=20 Vocht=90
// Wind=10", after "Geen regel vuurt bij ".
std::string GatTekst(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat);
// Why the rule can never fire, e.g. "Temp IS Koud is nergens boven 0".
std::string RedenTekst(const TFuzzyModel& model, const TNooitVurendeRegel& regel);
// The whole report: the input space, every gap, the total, then the findings.
std::vector<std::string> AnalyseRapport(const TFuzzyModel& model, const TAnalyse& analyse);

// "Regel 4 : ALS Temp IS Goed (60) EN Vocht IS Nat (20) DAN Raam IS Half — sterkte 20, bepaald
// door Vocht IS Nat".
std::string RegelUitlegTekst(const TFuzzyModel& model, const TRegelUitleg& regel);
// The whole explanation: the inputs with their degrees, every rule, the method's sums and the
// outcome.
std::vector<std::string> UitlegRapport(const TFuzzyModel& model, const TUitleg& uitleg);
