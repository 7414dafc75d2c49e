/*
 * Computes the output that an exported controller gives when evaluated by sampling, and measures
 * how far it lies from the workbench's own evaluation. Degrees are compared with a 1e-6 tolerance
 * and follow either trapezoids (FLL, FIS) or piecewise lines (FCL). Vertical edges and point
 * labels are widened by half a unit, and an output label that no sample sees is replaced by a
 * narrow triangle. BemonsterdeUitkomst combines the fired rules with min and max over the output
 * samples. Afwijking walks a bounded grid of inputs and compares that result with Evalueer at each
 * point.
 */
#include "export/Bemonstering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "inference/Evaluatie.h"

namespace {

constexpr int Resolutie = 100;  // fuzzylite's default, which FIS and FCL cannot change

// fuzzylite compares with a tolerance: values closer than 1e-6 are equal.
bool Gelijk(double a, double b) { return a == b || std::fabs(a - b) < 1e-6; }
bool Kleiner(double a, double b) { return !Gelijk(a, b) && a < b; }
bool Groter(double a, double b) { return !Gelijk(a, b) && a > b; }

// A vertical edge never divides by zero: when A equals B, Kleiner(x, B) is already false for any x
// not below A, and when C equals D, x above C was returned as 0 by the first test.
double Trapezium(const TTrapeziumAnders& t, double x) {
    if (Kleiner(x, t.A) || Groter(x, t.D)) return 0;
    if (Kleiner(x, t.B)) return std::min(1.0, (x - t.A) / (t.B - t.A));
    if (!Groter(x, t.C)) return 1;
    if (Kleiner(x, t.D)) return (t.D - x) / (t.D - t.C);
    return 0;
}

// Points must be sorted by x; values beyond either end take that end's degree. After the two end
// tests x lies strictly above the first point, so lower_bound never returns begin and stepping
// back is valid. Example: (0,0),(10,1) at x=5 gives 0.5.
double Lijn(const std::vector<std::pair<double, double>>& p, double x) {
    if (!Groter(x, p.front().first)) return p.front().second;
    if (!Kleiner(x, p.back().first)) return p.back().second;
    auto onder =
        std::lower_bound(p.begin(), p.end(), x,
                         [](const std::pair<double, double>& a, double b) { return a.first < b; });
    if (Gelijk(onder->first, x)) return onder->second;
    const auto boven = onder--;
    return (x - onder->first) / (boven->first - onder->first) * (boven->second - onder->second) +
           onder->second;
}

bool Punt(const TExportLabel& l) { return l.A == l.B && l.B == l.C && l.C == l.D; }

// The label as written when the samples see it.
TTrapeziumAnders Geschreven(const TExportLabel& l) {
    // A point label at 5 becomes {5, 5.5, 5.5, 6}; a left edge with A equal to B moves its top
    // half a unit right.
    if (Punt(l)) return {double(l.A), l.A + 0.5, l.A + 0.5, l.A + 1.0};
    return {double(l.A), l.A == l.B ? l.A + 0.5 : double(l.B), double(l.C), double(l.D)};
}

std::vector<std::pair<double, double>> GeschrevenPunten(const TExportLabel& l) {
    // Both points have degree 0, so Lijn gives 0 everywhere for a point label.
    if (Punt(l)) return {{l.A, 0.0}, {l.A, 0.0}};
    return {{l.A, 0.0}, {l.B, 1.0}, {l.C, 1.0}, {l.C == l.D ? l.D + 0.5 : double(l.D), 0.0}};
}

// With Min 0 and Max 100 the step is 1, and Monster gives the midpoints 0.5, 1.5 … 99.5.
double Stap(const TExportVariabele& uitvoer) {
    return (double(uitvoer.Max) - uitvoer.Min) / Resolutie;
}

double Monster(const TExportVariabele& uitvoer, int i) {
    return uitvoer.Min + (i + 0.5) * Stap(uitvoer);
}

// The triangle for a label the samples do not see: its peak at the middle of the top, within
// the range, and a foot one step (half a unit at least) each side.
TTrapeziumAnders Driehoek(const TExportLabel& l, const TExportVariabele& uitvoer) {
    const double midden =
        std::clamp((double(l.B) + l.C) / 2, double(uitvoer.Min), double(uitvoer.Max));
    // The half-unit floor keeps a triangle with width on a narrow range, where a step could be
    // tiny.
    const double stap = std::max(Stap(uitvoer), 0.5);
    return {midden - stap, midden, midden, midden + stap};
}

double Graad(const TExportLabel& l, const TExportVariabele* uitvoer, TExportFormaat formaat,
             double x) {
    // Callers pass nullptr for input labels, so those keep their widened shape and are never
    // turned into triangles.
    return formaat == TExportFormaat::Fcl ? Lijn(PuntenAnders(l, uitvoer), x)
                                          : Trapezium(TrapeziumAnders(l, uitvoer), x);
}

}  // namespace

bool DoorMonstersGezien(const TExportLabel& l, const TExportVariabele& uitvoer,
                        TExportFormaat formaat) {
    // True at the first sample midpoint whose degree is above zero within the tolerance.
    for (int i = 0; i < Resolutie; ++i) {
        const double x = Monster(uitvoer, i);
        if (Groter(formaat == TExportFormaat::Fcl ? Lijn(GeschrevenPunten(l), x)
                                                  : Trapezium(Geschreven(l), x),
                   0))
            return true;
    }
    return false;
}

bool AlsDriehoekGeschreven(const TExportLabel& l, const TExportVariabele& uitvoer,
                           TExportFormaat formaat) {
    // FIS writes the trapezoids of FLL.
    return Punt(l) || !DoorMonstersGezien(l, uitvoer,
                                          formaat == TExportFormaat::Fcl ? TExportFormaat::Fcl
                                                                         : TExportFormaat::Fll);
}

TTrapeziumAnders TrapeziumAnders(const TExportLabel& l, const TExportVariabele* uitvoer) {
    if (uitvoer && AlsDriehoekGeschreven(l, *uitvoer, TExportFormaat::Fll))
        return Driehoek(l, *uitvoer);
    return Geschreven(l);
}

std::vector<std::pair<double, double>> PuntenAnders(const TExportLabel& l,
                                                    const TExportVariabele* uitvoer) {
    // The triangle has only three points because its peak is a single x.
    if (uitvoer && AlsDriehoekGeschreven(l, *uitvoer, TExportFormaat::Fcl)) {
        const TTrapeziumAnders d = Driehoek(l, *uitvoer);
        return {{d.A, 0.0}, {d.B, 1.0}, {d.D, 0.0}};
    }
    return GeschrevenPunten(l);
}

double BemonsterdeUitkomst(const TRegelaar& r, TExportFormaat formaat,
                           const std::vector<std::int32_t>& invoer) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TExportVariabele& uit = r.variabelen[static_cast<std::size_t>(r.output)];
    // The rules that fire, with their strength and conclusion; those that never fire are not
    // written.
    std::vector<std::pair<double, const TExportLabel*>> actief;
    for (const TExportRegel& regel : r.regels) {
        // Rules that cannot fire, or that conclude on another variable, add nothing to this
        // output.
        if (!TRegelaar::KanVuren(regel) || regel.conclusieVariabele != r.output) continue;
        double m = 1;
        for (const TExportConditie& c : regel.condities) {
            const TExportVariabele& v = r.variabelen[static_cast<std::size_t>(
                r.inputs[static_cast<std::size_t>(c.invoer)])];
            // A rule's strength is the smallest degree among its conditions, each read at its
            // input's integer value.
            m = std::min(m, Graad(v.labels[static_cast<std::size_t>(c.label)], nullptr, formaat,
                                  invoer[static_cast<std::size_t>(c.invoer)]));
        }
        if (Groter(m, 0))
            actief.push_back({m, &uit.labels[static_cast<std::size_t>(regel.conclusieLabel)]});
    }
    // NaN marks that no rule fired, which Afwijking compares with ErIsGevuurd.
    if (actief.empty()) return nan;
    // Each conclusion's written shape once, not again at every sample.
    std::vector<TTrapeziumAnders> trapezia;
    std::vector<std::vector<std::pair<double, double>>> lijnen;
    for (const auto& [m, label] : actief) {
        if (formaat == TExportFormaat::Fcl)
            lijnen.push_back(PuntenAnders(*label, &uit));
        else
            trapezia.push_back(TrapeziumAnders(*label, &uit));
    }
    // ymax starts at -1 so the first sample always opens a plateau. grootste only grows while the
    // maximum continues without a dip, so the result is the middle of the first run of maximal
    // samples.
    double som = 0, oppervlak = 0, ymax = -1, kleinste = uit.Min, grootste = uit.Max;
    bool plateau = false;
    for (int i = 0; i < Resolutie; ++i) {
        const double x = Monster(uit, i);
        double y = 0;
        for (std::size_t j = 0; j < actief.size(); ++j)
            y = std::max(y, std::min(actief[j].first, formaat == TExportFormaat::Fcl
                                                          ? Lijn(lijnen[j], x)
                                                          : Trapezium(trapezia[j], x)));
        som += y * x;
        oppervlak += y;
        if (Groter(y, ymax)) {
            ymax = y;
            kleinste = grootste = x;
            plateau = true;
        } else if (Gelijk(y, ymax) && plateau) {
            grootste = x;
        } else if (Kleiner(y, ymax)) {
            plateau = false;
        }
    }
    // The area can still be zero when no fired shape reaches a sample; that case returns NaN too.
    if (r.Zwaartepunt()) return oppervlak > 0 ? som / oppervlak : nan;
    return (kleinste + grootste) / 2;
}

TAfwijking Afwijking(const TFuzzyModel& model, const TRegelaar& r, TExportFormaat formaat,
                     long grens) {
    TAfwijking a;
    // A step per input so that the grid stays within the bound; the ends are always in it.
    const std::size_t n = r.inputs.size();
    std::vector<std::int64_t> stap(n, 1), aantal(n);
    for (std::size_t k = 0; k < n; ++k) {
        const TVariabele& v = model.VariabeleLijst[r.inputs[k]];
        aantal[k] = std::int64_t{v.Max} - v.Min + 1;
    }
    // Example: grens 10000 with two inputs allows 100 values each. A range 0..1000 (1001 values)
    // gets step 11 and 92 grid values, 0, 11 … 990, with the last clamped to 1000.
    const double perInvoer = n ? std::pow(double(grens), 1.0 / double(n)) : 1;
    for (std::size_t k = 0; k < n; ++k)
        if (double(aantal[k]) > perInvoer) {
            stap[k] = static_cast<std::int64_t>(std::ceil(double(aantal[k]) / perInvoer));
            aantal[k] = (aantal[k] - 1 + stap[k] - 1) / stap[k] + 1;
        }

    TFuzzyModel m = model;
    m.DefuzzificatieMethode = r.methode;
    std::vector<std::int64_t> teller(n, 0);
    std::vector<std::int32_t> rij(n);
    double som = 0;
    for (;;) {
        for (std::size_t k = 0; k < n; ++k) {
            const TVariabele& v = model.VariabeleLijst[r.inputs[k]];
            // The clamp to Max makes the last grid value the upper end itself.
            rij[k] = static_cast<std::int32_t>(
                std::min<std::int64_t>(v.Min + teller[k] * stap[k], v.Max));
        }
        const TEvaluatie e = Evalueer(m, rij);
        const double anders = BemonsterdeUitkomst(r, formaat, rij);
        ++a.punten;
        // Only one side fired, so no distance can be measured at this point.
        if (e.Toestand.ErIsGevuurd != !std::isnan(anders)) {
            ++a.alleenEen;
        } else if (e.Toestand.ErIsGevuurd) {
            const double d = std::fabs(anders - e.Uitkomst);
            ++a.gevuurd;
            som += d;
            a.grootste = std::max(a.grootste, d);
        }
        // The counters advance like an odometer, and the walk ends when every input has wrapped.
        // With no inputs the loop runs once.
        std::size_t k = 0;
        for (; k < n; ++k) {
            if (++teller[k] < aantal[k]) break;
            teller[k] = 0;
        }
        if (k == n) break;
    }
    a.gemiddeld = a.gevuurd ? som / double(a.gevuurd) : 0;
    return a;
}
