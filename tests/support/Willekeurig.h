// Random models for the tests that hold one computation against another: the engine against its
// reference written out step by step, the analysis, the C export and fuzzylite against the engine.
// `netjes` keeps to what the editors make; without it a model also holds what only a damaged but
// readable file can: points out of order or far outside the range (flanks wider than 100),
// vertical flanks and labels that are one point, variables without labels, terms that name
// nothing, rules without a conclusion, any connector, no output or no input, and method codes
// beyond 1. Names are unique and include some that no format takes as they are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/Model.h"
#include "support/MaakModel.h"

struct TModelVorm {
    static constexpr std::int64_t Overal = std::int64_t{1} << 32;
    // The widest universe (Max - Min); from Overal on, universes lie anywhere in the 32-bit
    // integers.
    std::int64_t breedte = 11;
    int inputs =
        MaxInputs;  // at most so many inputs: every point of a few narrow ones can be tried
    bool netjes = false;
    // Flanks at most this wide and every label inside its range, and an output label wider than a
    // point (0: any label).
    int flank = 0;
    // Even when not netjes: an output and at least one input, a controller that can be exported
    // and run on rows of inputs.
    bool inEnUit = false;
};

class TWillekeurig {
  public:
    explicit TWillekeurig(std::uint64_t zaad) : rng_(zaad) {}

    int Tussen(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::int64_t Tussen64(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
    }
    bool Kans(int procent) { return Tussen(0, 99) < procent; }

    TFuzzyModel Model(const TModelVorm& vorm = {}) {
        TFuzzyModel m{};
        const bool netjes = vorm.netjes;
        // The chance is drawn whatever inEnUit says, so the other shapes keep their models.
        const int inputs = !netjes && Kans(5) && !vorm.inEnUit ? 0 : Tussen(1, vorm.inputs);
        const bool output = netjes || Kans(95) || vorm.inEnUit;
        m.AantalInputs = inputs;
        m.AantalOutputs = output ? 1 : 0;
        m.AantalVariabelen = inputs + m.AantalOutputs;
        const int uit = output ? Tussen(0, inputs) : -1;
        for (int v = 0; v < m.AantalVariabelen; ++v) {
            TVariabele& var = m.VariabeleLijst[v];
            var.IsOutput = v == uit ? SoortOutput : SoortInput;
            Bereik(var, vorm);
            std::string naam = Naam(v);
            for (int w = 0; w < v; ++w)
                if (naam == m.VariabeleLijst[w].Naam) naam = Naam(v), w = -1;
            MaakModel::ZetNaam(var.Naam, naam);
            var.AantalLabels = Tussen(netjes || !Kans(10) ? 1 : 0, MaxLabels);
            // Labels beyond the count hold points too: a damaged rule may name them.
            for (int l = 0; l < (netjes ? var.AantalLabels : MaxLabels); ++l) {
                MaakModel::ZetNaam(var.Labels[l].Naam, Naam(l + 3));
                Label(var.Labels[l], var.Min, var.Max, vorm, v == uit);
            }
        }
        m.AantalRegels = Tussen(netjes ? 1 : 0, MaxRegels);
        for (int r = 0; r < m.AantalRegels; ++r) Regel(m, m.RegelLijst[r], netjes, uit);
        // Copies of a rule tie at the top for the mean of maxima.
        if (m.AantalRegels > 0 && m.AantalRegels < MaxRegels && Kans(50))
            m.RegelLijst[m.AantalRegels++] = m.RegelLijst[0];
        m.DefuzzificatieMethode = netjes || Kans(90) ? Tussen(0, 1) : Tussen(2, 5);
        return m;
    }

    // A value for an input, where the cases of the arithmetic meet: often on or beside a label's
    // point, often inside a label's feet so that rules fire. `buiten`: now and then far outside
    // the range, which the prepared evaluator clamps into its tables.
    std::int32_t Waarde(const TVariabele& v, bool buiten = false) {
        if (buiten && Kans(2)) {
            const std::int32_t ver[] = {INT32_MIN, INT32_MAX, v.Min - (v.Min > INT32_MIN),
                                        v.Max + (v.Max < INT32_MAX), Tussen(INT32_MIN, INT32_MAX)};
            return ver[Tussen(0, 4)];
        }
        const int labels = std::clamp(v.AantalLabels, 0, MaxLabels);
        if (labels > 0 && Kans(40)) {
            const TFuzzyLabel& l = v.Labels[Tussen(0, labels - 1)];
            const std::int32_t p[] = {l.A, l.B, l.C, l.D};
            const std::int64_t x = std::int64_t{p[Tussen(0, 3)]} + Tussen(-1, 1);
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, v.Min, v.Max));
        }
        if (labels > 0 && Kans(50)) {
            const TFuzzyLabel& l = v.Labels[Tussen(0, labels - 1)];
            const std::int32_t lo = std::max(std::min(l.A, l.D), v.Min),
                               hi = std::min(std::max(l.A, l.D), v.Max);
            if (lo <= hi) return static_cast<std::int32_t>(Tussen64(lo, hi));
        }
        return static_cast<std::int32_t>(Tussen64(v.Min, v.Max));
    }

    // A row of values for the given input variables.
    std::vector<std::int32_t> Punt(const TFuzzyModel& m, const std::vector<int>& inputs) {
        std::vector<std::int32_t> p;
        for (const int v : inputs) p.push_back(Waarde(m.VariabeleLijst[v]));
        return p;
    }

    // A small edit between two evaluations with the same state, as an editor might make.
    void Wijzig(TFuzzyModel& m) {
        if (m.AantalVariabelen == 0) return;
        switch (Tussen(0, 4)) {
            case 0: {
                TVariabele& v = m.VariabeleLijst[Tussen(0, m.AantalVariabelen - 1)];
                if (v.AantalLabels > 0) {
                    TFuzzyLabel& l = v.Labels[Tussen(0, v.AantalLabels - 1)];
                    std::int32_t* punt[] = {&l.A, &l.B, &l.C, &l.D};
                    std::int32_t& p = *punt[Tussen(0, 3)];
                    p = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                        std::int64_t{p} + Tussen(-3, 3), INT32_MIN, INT32_MAX));
                }
                break;
            }
            case 1:
                if (m.AantalRegels > 0) {
                    TRegel& r = m.RegelLijst[Tussen(0, m.AantalRegels - 1)];
                    if (r.AantalTermen > 0) {
                        TRegelTerm& t = r.Termen[Tussen(0, r.AantalTermen - 1)];
                        (Kans(50) ? t.Variabele : t.Label) = Tussen(-1, 3);
                    }
                }
                break;
            case 2:
                m.VariabeleLijst[Tussen(0, m.AantalVariabelen - 1)].AantalLabels =
                    Tussen(0, MaxLabels);
                break;
            case 3:
                m.AantalRegels = Tussen(0, MaxRegels);
                break;
            default:
                if (m.AantalRegels > 0)
                    m.RegelLijst[Tussen(0, m.AantalRegels - 1)].AantalTermen = Tussen(0, MaxTermen);
        }
    }

  private:
    void Bereik(TVariabele& var, const TModelVorm& vorm) {
        constexpr std::int64_t Alles = std::int64_t{INT32_MAX} - INT32_MIN;
        const std::int64_t breedte = std::min(vorm.breedte, Alles);
        // Half of the universes narrow, wherever they lie.
        std::int64_t span = Tussen64(vorm.netjes ? 1 : 0, breedte);
        if (Kans(50)) span = std::min(span, Tussen64(vorm.netjes ? 1 : 0, 5000));
        const std::int64_t lo = vorm.breedte >= TModelVorm::Overal
                                    ? Tussen64(INT32_MIN, INT32_MAX - span)
                                    : Tussen64(std::max<std::int64_t>(INT32_MIN, -span - 6),
                                               std::min<std::int64_t>(INT32_MAX - span, span + 6));
        var.Min = static_cast<std::int32_t>(lo);
        var.Max = static_cast<std::int32_t>(lo + span);
    }

    // A point near the range [lo, hi]; for a damaged model sometimes far outside it.
    std::int64_t Punt(std::int64_t lo, std::int64_t hi, bool netjes) {
        if (netjes) return Tussen64(lo, hi);
        const std::int64_t b = hi - lo;
        const std::int64_t p = Kans(10) ? Tussen64(lo - 400 - b, hi + 400 + b)
                                        : Tussen64(lo - b / 4 - 1, hi + b / 4 + 1);
        return std::clamp<std::int64_t>(p, INT32_MIN, INT32_MAX);
    }

    void Label(TFuzzyLabel& l, std::int32_t lo, std::int32_t hi, const TModelVorm& vorm,
               bool output) {
        std::int64_t p[4];
        if (vorm.flank > 0) {
            const std::int64_t span = std::int64_t{hi} - lo;
            p[0] = Tussen64(lo, hi);
            p[1] = std::min<std::int64_t>(hi, p[0] + Tussen(0, vorm.flank));
            p[2] = std::min<std::int64_t>(hi, p[1] + Tussen64(0, span / 2));
            p[3] = std::min<std::int64_t>(hi, p[2] + Tussen(0, vorm.flank));
        } else {
            for (std::int64_t& x : p) x = Punt(lo, hi, vorm.netjes);
            if (vorm.netjes || Kans(85)) std::sort(p, p + 4);
        }
        if (Kans(15)) p[1] = p[0];  // vertical flanks
        if (Kans(15)) p[3] = p[2];
        if (vorm.flank > 0 && output && Kans(20)) {
            // An output label narrower than the step between two samples of a wide range.
            p[1] = std::min<std::int64_t>(hi, p[0] + Tussen(0, 1));
            p[2] = std::min<std::int64_t>(hi, p[1] + Tussen(0, 1));
            p[3] = std::min<std::int64_t>(hi, p[2] + Tussen(0, 1));
        }
        // A label of four equal points, as a new label is.
        if ((!vorm.netjes || vorm.flank > 0) && Kans(vorm.flank > 0 ? 8 : 5))
            p[1] = p[2] = p[3] = p[0];
        l.A = static_cast<std::int32_t>(p[0]);
        l.B = static_cast<std::int32_t>(p[1]);
        l.C = static_cast<std::int32_t>(p[2]);
        l.D = static_cast<std::int32_t>(p[3]);
    }

    void Regel(const TFuzzyModel& m, TRegel& regel, bool netjes, int uit) {
        regel.AantalTermen = netjes     ? Tussen(2, MaxTermen)
                             : Kans(5)  ? Tussen(0, 1)
                             : Kans(75) ? Tussen(2, 3)
                                        : Tussen(4, MaxTermen);
        const int inputs = m.AantalInputs;
        for (int t = 0; t < regel.AantalTermen; ++t) {
            TRegelTerm& term = regel.Termen[t];
            const bool laatste = t + 1 == regel.AantalTermen;
            int v;
            if (laatste && uit >= 0 && (netjes || Kans(93)))
                v = uit;
            else if (!netjes && Kans(4))
                v = Tussen(-1, MaxVariabelen);  // maybe no variable at all
            else if (inputs > 0 && (netjes || Kans(90))) {
                v = Tussen(0, inputs - 1);
                if (uit >= 0 && v >= uit) ++v;
            } else
                v = Tussen(0, std::max(m.AantalVariabelen - 1, 0));
            term.Variabele = v;
            const int labels =
                v >= 0 && v < m.AantalVariabelen ? m.VariabeleLijst[v].AantalLabels : MaxLabels;
            term.Label =
                labels == 0 || (!netjes && Kans(4)) ? Tussen(-1, MaxLabels) : Tussen(0, labels - 1);
            term.Koppel = !netjes && Kans(10)           ? static_cast<std::int8_t>(Tussen(0, 3))
                          : laatste                     ? KoppelGeen
                          : t + 2 == regel.AantalTermen ? KoppelDAN
                                                        : KoppelEN;
        }
    }

    std::string Naam(int i) {
        // Names as people type them, and some that no format takes as they are.
        static const char* namen[] = {"Temp", "temp",      "2e",  "\xE9t\xE9", "\x80uro", "ete",
                                      "a b",  "if",        "x-y", "Vocht",     "Wind",    "_",
                                      "Raam", "\xC9t\xE9", "1",   "is",        "*/",      "?\?/"};
        return Kans(60) ? std::string(1, static_cast<char>('A' + i)) + std::to_string(Tussen(0, 9))
                        : namen[Tussen(0, static_cast<int>(std::size(namen)) - 1)];
    }

    std::mt19937_64 rng_;
};

// Every point of the inputs' ranges when there are at most `grens`, otherwise `aantal` random
// ones: a small universe is tried whole, a wide one where its cases meet.
inline std::vector<std::vector<std::int32_t>> PuntenOfSteekproef(const TFuzzyModel& m,
                                                                 const std::vector<int>& inputs,
                                                                 TWillekeurig& gen,
                                                                 std::int64_t grens, int aantal) {
    std::int64_t totaal = 1;
    for (const int v : inputs) {
        totaal *= std::int64_t{m.VariabeleLijst[v].Max} - m.VariabeleLijst[v].Min + 1;
        if (totaal > grens) break;
    }
    std::vector<std::vector<std::int32_t>> punten;
    if (totaal > grens) {
        for (int i = 0; i < aantal; ++i) punten.push_back(gen.Punt(m, inputs));
        return punten;
    }
    std::vector<std::int32_t> p;
    for (const int v : inputs) p.push_back(m.VariabeleLijst[v].Min);
    for (;;) {
        punten.push_back(p);
        std::size_t k = 0;
        for (; k < p.size(); ++k) {
            const TVariabele& var = m.VariabeleLijst[inputs[k]];
            if (p[k] < var.Max) {
                ++p[k];
                break;
            }
            p[k] = var.Min;
        }
        if (k == p.size()) return punten;
    }
}
