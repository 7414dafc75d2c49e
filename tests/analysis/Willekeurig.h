// Random models for comparing the analysis with the engine, including what only a damaged but
// readable file can hold: points out of order, flanks wider than 100, vertical flanks, unknown
// conditions, rules without a conclusion.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

#include "model/Model.h"

// A fixed seed gives each test the same sequence of models on every run.
struct TWillekeurig {
    std::mt19937_64 rng;
    explicit TWillekeurig(std::uint64_t zaad) : rng(zaad) {}

    // Both bounds are inclusive.
    int Tussen(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    std::int64_t Tussen64(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    }
    // True for draws 0 to procent-1 out of 0 to 99; for example, Kans(15) is true in 15 of 100
    // draws.
    bool Kans(int procent) { return Tussen(0, 99) < procent; }

    // A point near the range, sometimes far outside (a flank wider than 100 reaches in).
    std::int32_t Punt(std::int64_t min, std::int64_t max) {
        // Usually within a quarter of the width plus one beyond either end; min 0 and max 40 give
        // -11..51. The width is 64-bit, and the result is clamped into int32.
        const std::int64_t breedte = max - min;
        std::int64_t p;
        if (Kans(10))
            p = Tussen64(min - 400 - breedte, max + 400 + breedte);
        else
            p = Tussen64(min - breedte / 4 - 1, max + breedte / 4 + 1);
        if (p < INT32_MIN) p = INT32_MIN;
        if (p > INT32_MAX) p = INT32_MAX;
        return static_cast<std::int32_t>(p);
    }

    void Label(TFuzzyLabel& l, std::int32_t min, std::int32_t max) {
        std::int32_t p[4];
        for (std::int32_t& x : p) x = Punt(min, max);
        // In 15% of labels the points stay in random order.
        if (!Kans(15)) std::sort(p, p + 4);  // mostly in order
        if (Kans(15)) p[1] = p[0];           // vertical left flank
        if (Kans(15)) p[3] = p[2];           // vertical right flank
        // 5% of labels collapse to a single point.
        if (Kans(5)) p[1] = p[2] = p[3] = p[0];
        l.Naam[0] = static_cast<char>('a' + Tussen(0, 25));
        l.Naam[1] = 0;
        l.A = p[0];
        l.B = p[1];
        l.C = p[2];
        l.D = p[3];
    }

    // `breed`: ranges anywhere in the 32-bit integers; otherwise at most `smal` values per input.
    TFuzzyModel Model(bool breed, int smal = 12) {
        TFuzzyModel m{};
        // 5% of models have no inputs.
        const int inputs = Kans(5) ? 0 : Tussen(1, breed ? 5 : 3);
        const bool output = Kans(95);
        m.AantalVariabelen = inputs + (output ? 1 : 0);
        // The output takes one of the positions 0..inputs, and the inputs fill the rest.
        const int outputPlek = output ? Tussen(0, inputs) : -1;
        for (int v = 0; v < m.AantalVariabelen; ++v) {
            TVariabele& var = m.VariabeleLijst[v];
            var.Naam[0] = static_cast<char>('A' + v);
            var.IsOutput = v == outputPlek ? 1 : 0;
            if (breed) {
                // Half the time b is put within 5000 of a, so narrow ranges anywhere also occur; b
                // is clamped to int32 and swapped with a when larger, so Min never exceeds Max.
                std::int64_t a = Tussen64(INT32_MIN, INT32_MAX), b = Tussen64(INT32_MIN, INT32_MAX);
                if (Kans(50)) b = a + Tussen64(0, 5000);
                if (b > INT32_MAX) b = INT32_MAX;
                if (a > b) std::swap(a, b);
                var.Min = static_cast<std::int32_t>(a);
                var.Max = static_cast<std::int32_t>(b);
            } else {
                var.Min = Tussen(-6, 6);
                var.Max = var.Min + Tussen(0, smal - 1);
            }
            // All MaxLabels slots are filled, even past AantalLabels, so a term pointing past the
            // count still finds a label.
            var.AantalLabels = Tussen(Kans(10) ? 0 : 1, MaxLabels);
            for (int j = 0; j < MaxLabels; ++j) Label(var.Labels[j], var.Min, var.Max);
        }
        m.AantalInputs = inputs;
        m.AantalOutputs = output ? 1 : 0;
        m.AantalRegels = Tussen(0, MaxRegels);
        for (int r = 0; r < m.AantalRegels; ++r) {
            TRegel& regel = m.RegelLijst[r];
            regel.AantalTermen = Kans(5)    ? Tussen(0, 1)
                                 : Kans(80) ? Tussen(2, 3)
                                            : Tussen(4, MaxTermen);
            for (int t = 0; t < regel.AantalTermen; ++t) {
                TRegelTerm& term = regel.Termen[t];
                const bool laatste = t + 1 == regel.AantalTermen;
                // The last term is usually the output. In 4% of terms the variable is any index
                // from -1 to MaxVariabelen, which can lie outside the model.
                if (laatste && output && Kans(93))
                    term.Variabele = outputPlek;
                else if (Kans(4))
                    term.Variabele = Tussen(-1, MaxVariabelen);  // maybe no variable at all
                else if (inputs > 0 && Kans(90)) {
                    const int i = Tussen(0, inputs - 1);
                    // Skips the output's slot: with outputPlek 1, input 1 becomes variable 2.
                    term.Variabele = output && i >= outputPlek ? i + 1 : i;
                } else
                    term.Variabele = Tussen(0, m.AantalVariabelen > 0 ? m.AantalVariabelen - 1 : 0);
                const int labels = term.Variabele >= 0 && term.Variabele < m.AantalVariabelen
                                       ? m.VariabeleLijst[term.Variabele].AantalLabels
                                       : MaxLabels;
                // In 4% of terms the label is -1..MaxLabels, which can be invalid.
                term.Label = Kans(4) ? Tussen(-1, MaxLabels) : Tussen(0, std::max(labels, 1) - 1);
                // Three terms get EN, DAN and Geen.
                term.Koppel = laatste                       ? KoppelGeen
                              : t + 2 == regel.AantalTermen ? KoppelDAN
                                                            : KoppelEN;
            }
        }
        // The method is 1 in 45% of models; otherwise mostly 0, and sometimes 2..5.
        m.DefuzzificatieMethode = Kans(45) ? 1 : Kans(90) ? 0 : Tussen(2, 5);
        return m;
    }
};
