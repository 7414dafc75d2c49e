#include "inference/Evaluatie.h"

#include <algorithm>
#include <cstdint>

namespace {

using i64 = std::int64_t;

// The values jump from one evaluation to the next (a stream of rows, a surface), and branches on
// them would mispredict: the degree, the minimum and the sums are formed with selects instead,
// and the only branches left depend on the model.

// Two doubles side by side, so that both flanks are divided in one step.
typedef double TTwee __attribute__((vector_size(16)));

// Which case decides, from the comparisons x > A, x > B, x > C, x > D as bits 0..3: each case
// that holds replaces the one before, so the highest bit set decides. The value is the case's
// place among the candidates: 0 the left foot, 1 the left flank, 2 the right flank, 3 the top,
// 4 beyond D.
constexpr std::uint8_t Geval[16] = {0, 1, 3, 3, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4};

// A flank's degree is (x - A) * 100 / (B - A) or (D - x) * 100 / (D - C), truncated. The operands
// are whole numbers below 2^40, exact in a double, and the quotient lies in 0..100, so the double
// quotient truncates to the integer quotient (its rounding error stays far below 1 / noemer, the
// least distance of a fraction from a whole number); no universe overflows. Both flanks are
// divided at once, a denominator below 1 (a flank that does not count) kept from dividing by 0.
std::int32_t Graad(const TFuzzyLabel& l, std::int32_t waarde) {
    const unsigned bits =
        static_cast<unsigned>(waarde > l.A) | static_cast<unsigned>(waarde > l.B) << 1 |
        static_cast<unsigned>(waarde > l.C) << 2 | static_cast<unsigned>(waarde > l.D) << 3;
    const double x = waarde;
    const TTwee teller = TTwee{x - l.A, l.D - x} * 100.0;
    const TTwee breedte = {static_cast<double>(l.B) - l.A, static_cast<double>(l.D) - l.C};
    const TTwee flank = teller / (breedte < 1.0 ? 1.0 : breedte);
    const std::int32_t kandidaat[5] = {0, static_cast<std::int32_t>(flank[0]),
                                       static_cast<std::int32_t>(flank[1]), 100, 0};
    return kandidaat[Geval[bits]];
}

// 0.0 or 1.0 by a flag: a term weighed by it is added or left out without a branch (adding the 0
// leaves a sum as it was; no sum here is ever -0, and every point is finite).
constexpr double Een[2] = {0.0, 1.0};

// The degree of every condition a rule can name, by variable and label: that label's degree in
// the bound row holding the variable (of two such rows the last, as a search through the rows
// finds it). A condition on a variable no row holds, or on a label it lacks, is unknown: 0.
struct TVoorwaarden {
    std::int32_t graad[MaxVariabelen][MaxLabels] = {};
    bool bekend[MaxVariabelen][MaxLabels] = {};

    TVoorwaarden(const TFuzzyModel& model, const TInferentieToestand& toestand) {
        for (int k = 0; k < BinnenArray(toestand.AantalRijen, MaxInputs); ++k) {
            const TInputRij& rij = toestand.InputRijen[k];
            if (!InVariabeleLijst(rij.Variabele)) continue;
            const int labels = AantalLabels(model.VariabeleLijst[rij.Variabele]);
            for (int j = 0; j < MaxLabels; ++j) {
                bekend[rij.Variabele][j] = j < labels;
                graad[rij.Variabele][j] = j < labels ? rij.Graad[j] : 0;
            }
        }
    }
    bool Van(const TRegelTerm& term, std::int32_t& g) const {
        const bool binnen =
            InVariabeleLijst(term.Variabele) && static_cast<unsigned>(term.Label) < MaxLabels;
        g = binnen ? graad[term.Variabele][term.Label] : 0;
        return binnen && bekend[term.Variabele][term.Label];
    }
};

// Inlined into the rule loop, where the table of conditions stays in registers and on the stack: as
// a call of its own (GCC keeps one, having two callers) it cost a sixth of a whole evaluation.
[[gnu::always_inline]] inline void Evalueer(const TFuzzyModel& model, TInferentieToestand& toestand,
                                            const TVoorwaarden& vw, int r) {
    const TRegel& regel = model.RegelLijst[r];
    TRegelResultaat& resultaat = toestand.RegelResultaten[r];
    // A rule whose conclusion names no label of an existing variable has nothing to imply.
    if (!HeeftConclusie(model, regel)) {
        resultaat = TRegelResultaat{};
        return;
    }
    std::int32_t m = 100;
    for (int i = 0; i + 1 < AantalTermen(regel); ++i) {
        std::int32_t g;
        vw.Van(regel.Termen[i], g);
        m = std::min(m, g);
    }
    const TRegelTerm& c = *Conclusie(regel);
    resultaat = Implicatie(model.VariabeleLijst[c.Variabele].Labels[c.Label], m);
    // Only ever set, never cleared.
    toestand.ErIsGevuurd |= resultaat.Gevuurd;
}

// Toward zero, and defined for every double.
std::int32_t Afgekapt(double q) {
    if (q != q) return 0;
    if (!(q > -2147483649.0)) return INT32_MIN;
    if (!(q < 2147483648.0)) return INT32_MAX;
    return static_cast<std::int32_t>(q);
}

}  // namespace

std::int32_t Lidmaatschapsgraad(const TFuzzyModel& model, int variabele, int label,
                                std::int32_t waarde) {
    if (!InVariabeleLijst(variabele) || label < 0 || label >= MaxLabels) return 0;
    return Graad(model.VariabeleLijst[variabele].Labels[label], waarde);
}

std::int32_t Lidmaatschapsgraad(const TFuzzyLabel& label, std::int32_t waarde) {
    return Graad(label, waarde);
}

TRegelResultaat Implicatie(const TFuzzyLabel& l, std::int32_t m) {
    // The differences of the integer points are whole before they are multiplied.
    const double mu = m * 0.01;
    TRegelResultaat res;
    res.Gevuurd = m > 0;
    res.Punten[0] = {static_cast<double>(l.A), 0.0};
    res.Punten[1] = {l.A + mu * static_cast<double>(i64{l.B} - l.A), mu};
    res.Punten[2] = {l.B + mu * static_cast<double>(i64{l.C} - l.B), mu};
    res.Punten[3] = {l.C + ((100 - m) * 0.01) * static_cast<double>(i64{l.D} - l.C), mu};
    res.Punten[4] = {static_cast<double>(l.D), 0.0};
    return res;
}

double Centrum(const TRegelResultaat& res) {
    const TPunt* p = res.Punten;
    return (p[0].X + p[1].X + p[2].X + p[3].X + p[4].X) * 0.2;
}

int KoppelInputs(const TFuzzyModel& model, TInferentieToestand& toestand) {
    int rij = 0;
    for (int v = 0; v < AantalVariabelen(model) && rij < MaxInputs; ++v) {
        if (!IsInputVariabele(model.VariabeleLijst[v])) continue;
        toestand.InputRijen[rij].Variabele = v;
        toestand.InputRijen[rij].Waarde = model.VariabeleLijst[v].Min;
        ++rij;
    }
    toestand.AantalRijen = rij;
    return rij;
}

void ZetInputWaarde(TInferentieToestand& toestand, int rij, std::int32_t waarde) {
    if (rij >= 0 && rij < MaxInputs) toestand.InputRijen[rij].Waarde = waarde;
}

void FuzzificeerInputs(const TFuzzyModel& model, TInferentieToestand& toestand) {
    for (int k = 0; k < BinnenArray(toestand.AantalRijen, MaxInputs); ++k) {
        TInputRij& rij = toestand.InputRijen[k];
        if (!InVariabeleLijst(rij.Variabele)) continue;
        const TVariabele& v = model.VariabeleLijst[rij.Variabele];
        for (int j = 0; j < AantalLabels(v); ++j) rij.Graad[j] = Graad(v.Labels[j], rij.Waarde);
    }
}

void EvalueerRegel(const TFuzzyModel& model, TInferentieToestand& toestand, int r) {
    if (r >= 0 && r < AantalRegels(model))
        Evalueer(model, toestand, TVoorwaarden(model, toestand), r);
}

void EvalueerRegels(const TFuzzyModel& model, TInferentieToestand& toestand) {
    const TVoorwaarden vw(model, toestand);
    for (int r = 0; r < AantalRegels(model); ++r) Evalueer(model, toestand, vw, r);
}

bool Voorwaardegraad(const TFuzzyModel& model, const TInferentieToestand& toestand,
                     const TRegelTerm& term, std::int32_t& graad) {
    return TVoorwaarden(model, toestand).Van(term, graad);
}

std::int32_t BerekenUitkomst(const TFuzzyModel& model, const TInferentieToestand& toestand,
                             TSommen& s) {
    s = TSommen{};
    for (int r = 0; r < AantalRegels(model); ++r) {
        const TRegelResultaat& res = toestand.RegelResultaten[r];
        // The fired rules only, in rule order.
        const double vuur = Een[res.Gevuurd];
        const double mu = res.Punten[2].Y * vuur;
        s.S1 = mu * (Centrum(res) * vuur) + s.S1;
        s.S2 = s.S2 + mu;
        // A rule above the largest height so far discards what was summed at the old one.
        const bool hoger = mu > s.Mx;
        s.Mx = hoger ? mu : s.Mx;
        s.Sm = s.Sm * Een[!hoger];
        s.Cnt = hoger ? 0 : s.Cnt;
        const bool opTop = res.Gevuurd & (mu == s.Mx);
        s.Sm = s.Sm + res.Punten[2].X * Een[opTop];
        s.Cnt += opTop;
    }
    if (IsZwaartepunt(model)) {
        s.Quotient = s.S1 / s.S2;
    } else {
        if (s.Cnt == 0) return 0;
        s.Quotient = s.Sm / s.Cnt;
    }
    return Afgekapt(s.Quotient);
}

std::int32_t BerekenUitkomst(const TFuzzyModel& model, const TInferentieToestand& toestand) {
    TSommen sommen;
    return BerekenUitkomst(model, toestand, sommen);
}

TEvaluatie Evalueer(const TFuzzyModel& model, std::span<const std::int32_t> waarden) {
    TEvaluatie e{};
    TInferentieToestand& t = e.Toestand;
    const int rijen = KoppelInputs(model, t);
    for (int k = 0; k < rijen && k < static_cast<int>(waarden.size()); ++k)
        ZetInputWaarde(t, k, waarden[k]);
    FuzzificeerInputs(model, t);
    EvalueerRegels(model, t);
    // With nothing fired the outcome is 0 and the sums are still those of the rules.
    e.Uitkomst = BerekenUitkomst(model, t, e.Sommen);
    return e;
}
