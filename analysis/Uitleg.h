// The explanation of one evaluation: every number the engine forms on the way from the crisp
// inputs to the outcome, taken from the engine itself, so that the outcome rebuilt from them is
// BerekenUitkomst's to the bit.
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
    int Output;   // the output variable, -1 when the model has none
    int Methode;  // the model's DefuzzificatieMethode; 1 centre of gravity, anything else maxima
    bool ErIsGevuurd;
    // Centre of gravity: S1 = sum of Gewicht * Centrum, S2 = sum of Gewicht, in rule order.
    double S1, S2;
    // Mean of maxima: the top height, the sum of P2.X over the rules at it, and their number.
    double Mx, Sm;
    std::int32_t Cnt;
    double Quotient;        // S1 / S2 or Sm / Cnt, as the method says
    std::int32_t Uitkomst;  // the quotient truncated toward zero; meaningful only when fired
};

// Evaluates the model at waarden (per bound row, in row order; rows beyond the bound ones are
// ignored) and explains it.
TUitleg LegUit(const TFuzzyModel& model, const std::int32_t (&waarden)[MaxInputs]);

// The outcome rebuilt from the explanation's numbers alone, by the engine's own steps.
std::int32_t HerbouwUitkomst(const TUitleg& uitleg);
