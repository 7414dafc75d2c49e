// The explanation of one evaluation: every number the engine formed on the way from the crisp
// inputs to the outcome, read from the evaluated state and its sums, so that it explains exactly
// what was shown.
#pragma once

#include <cstdint>

#include "inference/Evaluatie.h"
#include "model/Model.h"

struct TInputUitleg {
    int Variabele;  // index into VariabeleLijst
    std::int32_t Waarde;
    int AantalLabels;  // the labels whose degree is given (at most MaxLabels)
    std::int32_t Graad[MaxLabels];
};

struct TVoorwaardeUitleg {
    int Term;       // position in the rule's terms
    int Variabele;  // as stored (may name nothing)
    int Label;      // as stored
    bool Bekend;    // names a label of a bound input; an unknown condition counts 0
    std::int32_t Graad;
    bool Bepalend;  // its degree is the rule's strength
};

struct TRegelUitleg {
    int Regel;  // position in RegelLijst
    int AantalVoorwaarden;
    TVoorwaardeUitleg Voorwaarden[MaxTermen - 1];
    bool HeeftConclusie;   // its last term names a label of an existing variable
    std::int32_t Sterkte;  // the minimum of the condition degrees, 100 without conditions
    bool Gevuurd;
    TPunt Punten[5];  // the implied set, as the engine formed it
    // For a fired rule: its height (P2.Y), its centre (the mean of the five X), their product,
    // and its share of the centre-of-gravity outcome (Bijdrage / S2).
    double Gewicht;
    double Centrum;
    double Bijdrage;
    double Aandeel;
    bool OpTop;  // a fired rule at the top height, counted by mean of maxima
};

struct TUitleg {
    int AantalRijen;
    TInputUitleg Inputs[MaxInputs];
    int AantalRegels;
    TRegelUitleg Regels[MaxRegels];
    int Output;        // the output variable, -1 when the model has none
    bool Zwaartepunt;  // the method: centre of gravity, or else mean of maxima
    bool ErIsGevuurd;
    TSommen Sommen;         // the engine's, both methods' sums beside the chosen quotient
    std::int32_t Uitkomst;  // the quotient truncated toward zero; meaningful only when fired
};

// The explanation of an evaluated state: the rows and rule results of `toestand` after the
// evaluation's steps, with the sums and the outcome BerekenUitkomst gave for it.
TUitleg LegUit(const TFuzzyModel& model, const TInferentieToestand& toestand, const TSommen& sommen,
               std::int32_t uitkomst);
inline TUitleg LegUit(const TFuzzyModel& model, const TEvaluatie& evaluatie) {
    return LegUit(model, evaluatie.Toestand, evaluatie.Sommen, evaluatie.Uitkomst);
}
