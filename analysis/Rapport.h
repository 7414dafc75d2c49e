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
// Why nothing fires in the hole and what would close it, e.g. "bij Temp = 0 (MIN) is de graad
// van elk label 0: ...", after "Oorzaak: ".
std::string OorzaakTekst(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat);

// One line of the report, with the hole it belongs to (its position in TGaten::Gaten, or -1).
struct TRapportRegel {
    std::string Tekst;
    int Gat = -1;

    bool operator==(const TRapportRegel&) const = default;
};

// A group of lines under a heading. Toelichting is a note for a reader of the window, which the
// printed report leaves out: it says what the lines say.
struct TRapportDeel {
    std::string Kop;
    std::string Toelichting;
    std::vector<TRapportRegel> Regels;

    bool operator==(const TRapportDeel&) const = default;
};

// The report in its groups: the input space with every gap (each followed by its cause) and the
// total, then the findings group by group, or one line that there are none.
std::vector<TRapportDeel> AnalyseDelen(const TFuzzyModel& model, const TAnalyse& analyse);
// The lines of every group in order, without headings.
std::vector<std::string> AnalyseRapport(const TFuzzyModel& model, const TAnalyse& analyse);

// "Regel 4 : ALS Temp IS Goed (60) EN Vocht IS Nat (20) DAN Raam IS Half — sterkte 20, bepaald
// door Vocht IS Nat".
std::string RegelUitlegTekst(const TFuzzyModel& model, const TRegelUitleg& regel);
// The whole explanation: the inputs with their degrees, every rule, the method's sums and the
// outcome.
std::vector<std::string> UitlegRapport(const TFuzzyModel& model, const TUitleg& uitleg);
