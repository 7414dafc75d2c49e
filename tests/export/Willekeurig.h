// Random models for the export tests: small universes whose every point can be tried, wide ones
// (negative, up to 32 bits) tried at random points, vertical flanks, ties at the top, terms that
// name nothing, and names that are no identifiers. `Netjes` keeps to what the editors make:
// points in order, every term naming an input's label, the conclusion a label of the output.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/Model.h"
#include "support/MaakModel.h"

class TWillekeurig {
  public:
    explicit TWillekeurig(unsigned zaad) : rng_(zaad) {}

    int Tussen(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Kans(int procent) { return Tussen(0, 99) < procent; }

    // breedte: the largest universe; netjes: as the editors make models; flank: the widest flank.
    TFuzzyModel Model(std::int64_t breedte, bool netjes, int flank = 0) {
        TFuzzyModel m{};
        m.AantalVariabelen = Tussen(2, MaxVariabelen);
        const int uit = Tussen(0, m.AantalVariabelen - 1);
        for (int v = 0; v < m.AantalVariabelen; ++v) {
            TVariabele& var = m.VariabeleLijst[v];
            var.IsOutput = v == uit ? 1 : 0;
            (var.IsOutput ? m.AantalOutputs : m.AantalInputs)++;
            const std::int64_t b = std::uniform_int_distribution<std::int64_t>(1, breedte)(rng_);
            const std::int64_t lo = std::uniform_int_distribution<std::int64_t>(
                std::max<std::int64_t>(INT32_MIN, -b),
                std::min<std::int64_t>(INT32_MAX - b, b))(rng_);
            var.Min = static_cast<std::int32_t>(lo);
            var.Max = static_cast<std::int32_t>(lo + b);
            // Variable names are unique, as the editor keeps them.
            std::string naam = Naam(v);
            for (int w = 0; w < v; ++w)
                if (naam == m.VariabeleLijst[w].Naam) naam = Naam(v), w = -1;
            MaakModel::ZetNaam(var.Naam, naam);
            var.AantalLabels = netjes ? Tussen(1, MaxLabels) : Tussen(0, MaxLabels);
            for (int l = 0; l < var.AantalLabels; ++l) {
                MaakModel::ZetNaam(var.Labels[l].Naam, Naam(l + 3));
                Label(var.Labels[l], var.Min, var.Max, netjes, flank, var.IsOutput != 0);
            }
        }
        m.AantalRegels = Tussen(1, MaxRegels);
        for (int r = 0; r < m.AantalRegels; ++r) {
            TRegel& regel = m.RegelLijst[r];
            regel.AantalTermen = netjes ? Tussen(2, MaxTermen) : Tussen(Kans(5) ? 0 : 1, MaxTermen);
            for (int t = 0; t < regel.AantalTermen; ++t) {
                TRegelTerm& term = regel.Termen[t];
                const bool laatste = t == regel.AantalTermen - 1;
                int v = laatste ? uit : Tussen(0, m.AantalVariabelen - 1);
                if (netjes)
                    while (!laatste && v == uit) v = Tussen(0, m.AantalVariabelen - 1);
                else if (Kans(5))
                    v = Tussen(-1, 7);
                term.Variabele = v;
                const int labels =
                    v >= 0 && v < MaxVariabelen ? m.VariabeleLijst[v].AantalLabels : 0;
                term.Label =
                    labels == 0 || (!netjes && Kans(5)) ? Tussen(-1, 3) : Tussen(0, labels - 1);
                term.Koppel = laatste                       ? KoppelGeen
                              : t == regel.AantalTermen - 2 ? KoppelDAN
                                                            : KoppelEN;
            }
        }
        // Copies of a rule tie at the top for the mean of maxima.
        if (m.AantalRegels < MaxRegels && Kans(50))
            m.RegelLijst[m.AantalRegels++] = m.RegelLijst[0];
        m.DefuzzificatieMethode = Tussen(0, 1);
        return m;
    }

    // A row of values within the ranges; often on or beside a label's points.
    std::vector<std::int32_t> Punt(const TFuzzyModel& m, const std::vector<int>& inputs) {
        std::vector<std::int32_t> p;
        for (const int v : inputs) {
            const TVariabele& var = m.VariabeleLijst[v];
            std::int64_t x = std::uniform_int_distribution<std::int64_t>(var.Min, var.Max)(rng_);
            if (var.AantalLabels > 0 && Kans(50)) {
                const TFuzzyLabel& l = var.Labels[Tussen(0, var.AantalLabels - 1)];
                const std::int32_t punten[] = {l.A, l.B, l.C, l.D};
                x = std::int64_t{punten[Tussen(0, 3)]} + Tussen(-1, 1);
                x = std::clamp<std::int64_t>(x, var.Min, var.Max);
            }
            p.push_back(static_cast<std::int32_t>(x));
        }
        return p;
    }

  private:
    std::string Naam(int i) {
        // Names as people type them, and some that no format takes as they are.
        static const char* namen[] = {"Temp", "temp",      "2e",  "\xE9t\xE9", "\x80uro", "ete",
                                      "a b",  "if",        "x-y", "Vocht",     "Wind",    "_",
                                      "Raam", "\xC9t\xE9", "1",   "is",        "*/",      "?\?/"};
        return Kans(60) ? std::string(1, static_cast<char>('A' + i)) + std::to_string(Tussen(0, 9))
                        : namen[Tussen(0, static_cast<int>(std::size(namen)) - 1)];
    }

    void Label(TFuzzyLabel& l, std::int32_t lo, std::int32_t hi, bool netjes, int flank,
               bool output) {
        std::int64_t p[4];
        if (flank > 0) {
            // Flanks at most `flank` wide, the label within the range and, for an output, wider
            // than a point.
            const std::int64_t span = std::int64_t{hi} - lo;
            p[0] = std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
            p[1] = std::min<std::int64_t>(hi, p[0] + Tussen(0, flank));
            p[2] = std::min<std::int64_t>(
                hi, p[1] + std::uniform_int_distribution<std::int64_t>(0, span / 2)(rng_));
            p[3] = std::min<std::int64_t>(hi, p[2] + Tussen(0, flank));
        } else {
            for (std::int64_t& x : p) x = std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
            if (netjes || Kans(85)) std::sort(p, p + 4);
        }
        if (Kans(15)) p[1] = p[0];  // vertical flanks
        if (Kans(15)) p[3] = p[2];
        if (flank > 0 && output && Kans(20)) {
            // An output label narrower than the step between two samples of a wide range.
            p[1] = std::min<std::int64_t>(hi, p[0] + Tussen(0, 1));
            p[2] = std::min<std::int64_t>(hi, p[1] + Tussen(0, 1));
            p[3] = std::min<std::int64_t>(hi, p[2] + Tussen(0, 1));
        }
        // A label of four equal points, as a new label is.
        if ((!netjes || flank > 0) && Kans(flank > 0 ? 8 : 3)) p[1] = p[2] = p[3] = p[0];
        l.A = static_cast<std::int32_t>(p[0]);
        l.B = static_cast<std::int32_t>(p[1]);
        l.C = static_cast<std::int32_t>(p[2]);
        l.D = static_cast<std::int32_t>(p[3]);
    }

    std::mt19937 rng_;
};
