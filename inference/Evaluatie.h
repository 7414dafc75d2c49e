// The reference engine: membership degrees of the crisp inputs in whole percent, each rule's
// firing strength and five-point implied set, and the crisp outcome by mean of maxima or centre
// of gravity with the sums it is formed from. Works on the vertices of the implied sets; the
// output universe is never sampled. Everything else that evaluates (the prepared evaluator, the
// explanation, the exported C) gives these numbers to the bit.
#pragma once

#include <cstdint>
#include <span>

#include "model/Model.h"

struct TInputRij {
    std::int32_t Variabele;  // index into VariabeleLijst
    std::int32_t Waarde;     // the crisp value
    std::int32_t Graad[MaxLabels];
};

struct TPunt {
    double X;
    double Y;
};

struct TRegelResultaat {
    bool Gevuurd;
    TPunt Punten[5];
};

// The working state of an evaluation, held by its owner (the inference window, the evaluator).
struct TInferentieToestand {
    TInputRij InputRijen[MaxInputs];
    std::int32_t AantalRijen;  // rows bound by the last KoppelInputs
    TRegelResultaat RegelResultaten[MaxRegels];
    bool ErIsGevuurd;
};

// What BerekenUitkomst forms on its way, over the fired rules in rule order.
struct TSommen {
    double S1 = 0;         // height × centre, summed
    double S2 = 0;         // height, summed
    double Mx = 0;         // the largest height
    double Sm = 0;         // P2.X summed over the rules at height Mx
    std::int32_t Cnt = 0;  // the rules at height Mx
    // S1 / S2 by centre of gravity, Sm / Cnt by mean of maxima (0 when Cnt is 0); the outcome is
    // this, truncated toward zero.
    double Quotient = 0;
};

// A whole evaluation: the state after the steps, with the outcome and its sums.
struct TEvaluatie {
    TInferentieToestand Toestand;  // InputRijen, RegelResultaten, ErIsGevuurd
    TSommen Sommen;
    std::int32_t Uitkomst;  // 0 when no rule fired
};

// Degree 0..100 of waarde in label `label` of variable `variabele`.
std::int32_t Lidmaatschapsgraad(const TFuzzyModel& model, int variabele, int label,
                                std::int32_t waarde);
std::int32_t Lidmaatschapsgraad(const TFuzzyLabel& label, std::int32_t waarde);
// The set a rule of strength m (in percent) implies with this conclusion label: its five points.
// Gevuurd when m is above 0.
TRegelResultaat Implicatie(const TFuzzyLabel& conclusie, std::int32_t m);
// A rule's centre: the mean of its five points' positions, as the centre of gravity weighs it.
double Centrum(const TRegelResultaat& resultaat);
// Binds one row per input variable (at most five), each at its variable's Min; returns the count.
int KoppelInputs(const TFuzzyModel& model, TInferentieToestand& toestand);
void ZetInputWaarde(TInferentieToestand& toestand, int rij, std::int32_t waarde);
void FuzzificeerInputs(const TFuzzyModel& model, TInferentieToestand& toestand);
void EvalueerRegel(const TFuzzyModel& model, TInferentieToestand& toestand, int r);
void EvalueerRegels(const TFuzzyModel& model, TInferentieToestand& toestand);
// The crisp outcome, truncated toward zero. Meaningful only when ErIsGevuurd; 0 otherwise.
std::int32_t BerekenUitkomst(const TFuzzyModel& model, const TInferentieToestand& toestand);
std::int32_t BerekenUitkomst(const TFuzzyModel& model, const TInferentieToestand& toestand,
                             TSommen& sommen);

// The degree a rule's condition has in the bound rows: that of its label in the last row holding
// its variable. False for a condition that names no label of a bound input; it counts as 0.
bool Voorwaardegraad(const TFuzzyModel& model, const TInferentieToestand& toestand,
                     const TRegelTerm& term, std::int32_t& graad);

// The model evaluated at waarden: binds the rows, sets row k to waarden[k] (rows beyond the
// values given stay at their Min, values beyond the rows are ignored), then fuzzifies, fires every
// rule and computes the outcome, the steps in their described order.
TEvaluatie Evalueer(const TFuzzyModel& model, std::span<const std::int32_t> waarden);
