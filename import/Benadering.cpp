/*
 * Gives a source term's degree at x with fuzzylite's formulas (Lidmaatschap), and fits a trapezoid
 * on whole numbers to such a term (PasTrapezium). The fit samples the term over the scaled range
 * and builds a one-variable, one-label model. It then scores candidate points A..D by the engine's
 * own degree (Lidmaatschapsgraad) against the term's degree at the samples. Starting from the
 * term's 5% and 95% crossings, a pattern search with a halving step keeps any move that lowers the
 * worst difference.
 */
#include "import/Benadering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "inference/Evaluatie.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Rises from 0 at s to 1 at e in two parabolic halves that meet at 0.5 halfway; with s=0, e=10 and
// x=2.5 it gives 2·0.25² = 0.125.
double SShape(double s, double e, double x) {
    if (x <= s) return 0;
    if (x <= (s + e) / 2) return 2 * std::pow((x - s) / (e - s), 2);
    if (x < e) return 1 - 2 * std::pow((x - e) / (e - s), 2);
    return 1;
}

// The mirror of SShape: with s=0, e=10 and x=2.5 it gives 1 − 0.125 = 0.875.
double ZShape(double s, double e, double x) {
    if (x <= s) return 1;
    if (x <= (s + e) / 2) return 1 - 2 * std::pow((x - s) / (e - s), 2);
    if (x < e) return 2 * std::pow((x - e) / (e - s), 2);
    return 0;
}

double Sigmoid(double buigpunt, double helling, double x) {
    return 1 / (1 + std::exp(-helling * (x - buigpunt)));
}

double Gauss(double gemiddelde, double sd, double x) {
    return std::exp(-(x - gemiddelde) * (x - gemiddelde) / (2 * sd * sd));
}

// `p` holds x, y pairs in a flat list; x is interpolated on a line between neighbours, the first y
// holds to the left and the last y to the right, and a trailing odd value is ignored. With
// p={0,0,10,1} and x=2.5 the result is 0.25.
double Lijn(const std::vector<double>& p, double x) {
    const std::size_t n = p.size() / 2;
    if (n == 0) return 0;
    if (x <= p[0]) return p[1];
    if (x >= p[2 * (n - 1)]) return p[2 * n - 1];
    for (std::size_t i = 1; i < n; ++i) {
        const double x0 = p[2 * (i - 1)], y0 = p[2 * i - 1], x1 = p[2 * i], y1 = p[2 * i + 1];
        if (x <= x1) return x1 == x0 ? y1 : y0 + (x - x0) / (x1 - x0) * (y1 - y0);
    }
    return p[2 * n - 1];
}

// Maps NaN to 0 and clamps into [0, 1], so that a Discrete list with y beyond that range, and any
// sample, give a usable degree.
double Begrens(double y) { return std::isnan(y) ? 0 : std::clamp(y, 0.0, 1.0); }

}  // namespace

// Indexes `p` for each kind without checking its length, so `p` must hold as many parameters as
// the kind reads.
double Lidmaatschap(const TBronTerm& t, double x) {
    const std::vector<double>& p = t.p;
    switch (t.soort) {
        case TTermSoort::Triangle:
            // With p={0,5,10} and x=2.5 the rising flank gives 2.5/5 = 0.5.
            if (x < p[0] || x > p[2]) return 0;
            if (x == p[1]) return 1;
            if (x < p[1]) return (x - p[0]) / (p[1] - p[0]);
            return (p[2] - x) / (p[2] - p[1]);
        case TTermSoort::Trapezoid:
            if (x < p[0] || x > p[3]) return 0;
            if (x < p[1]) return std::min(1.0, (x - p[0]) / (p[1] - p[0]));
            if (x <= p[2]) return 1;
            if (x < p[3]) return (p[3] - x) / (p[3] - p[2]);
            return 0;
        case TTermSoort::Rectangle:
            return x < p[0] || x > p[1] ? 0 : 1;
        case TTermSoort::Ramp:
            // The degree is 0 at p[0] and 1 at p[1]; the ramp falls when p[0] > p[1], and equal
            // points give 0 everywhere.
            if (p[0] == p[1]) return 0;
            if (p[0] < p[1]) return x <= p[0] ? 0 : x >= p[1] ? 1 : (x - p[0]) / (p[1] - p[0]);
            return x >= p[0] ? 0 : x <= p[1] ? 1 : (p[0] - x) / (p[0] - p[1]);
        case TTermSoort::Discrete:
            return Begrens(Lijn(p, x));
        case TTermSoort::Gaussian:
            return Gauss(p[0], p[1], x);
        case TTermSoort::GaussianProduct:
            // Each Gaussian applies only outside [p[0], p[2]], and the degree is 1 between the
            // two.
            return (x < p[0] ? Gauss(p[0], p[1], x) : 1) * (x > p[2] ? Gauss(p[2], p[3], x) : 1);
        case TTermSoort::Bell:
            // Centre p[0], half-width p[1], slope p[2]: at x = p[0] ± p[1] the degree is 1/(1+1) =
            // 0.5.
            return 1 / (1 + std::pow(std::fabs((x - p[0]) / p[1]), 2 * p[2]));
        case TTermSoort::PiShape:
            return SShape(p[0], p[1], x) * ZShape(p[2], p[3], x);
        case TTermSoort::Sigmoid:
            return Sigmoid(p[0], p[1], x);
        case TTermSoort::SigmoidDifference:
            // The second sigmoid takes its inflection from p[3] and its slope from p[2].
            return std::fabs(Sigmoid(p[0], p[1], x) - Sigmoid(p[3], p[2], x));
        case TTermSoort::SigmoidProduct:
            return Sigmoid(p[0], p[1], x) * Sigmoid(p[3], p[2], x);
        case TTermSoort::SShape:
            return SShape(p[0], p[1], x);
        case TTermSoort::ZShape:
            return ZShape(p[0], p[1], x);
        case TTermSoort::Cosine:
            // Centre p[0] and width p[1]: 1 at the centre, 0.5 at p[0] ± p[1]/4 (cos of π/2 is 0),
            // and 0 outside the width.
            if (x < p[0] - p[1] / 2 || x > p[0] + p[1] / 2) return 0;
            return 0.5 * (1 + std::cos(2.0 / p[1] * Pi * (x - p[0])));
        case TTermSoort::Concave:
            // The degree is 0.5 at x = p[0] when p[0] ≠ p[1]: (p1−p0)/(2·(p1−p0)). It reaches 1
            // from p[1] on, on the side that p[0] does not lie.
            if (p[0] <= p[1]) return x < p[1] ? (p[1] - p[0]) / (2 * p[1] - p[0] - x) : 1;
            return x > p[1] ? (p[0] - p[1]) / (-2 * p[1] + p[0] + x) : 1;
        case TTermSoort::Spike:
            // 1 at p[0], falling to e^-1 at p[0] ± p[1]/10.
            return std::exp(-std::fabs(10.0 / p[1] * (x - p[0])));
        case TTermSoort::Singleton:
            return x == p[0] ? 1 : 0;
        case TTermSoort::Binary:
            // p[0] is the threshold and p[1] only gives the direction; equal values give 0
            // everywhere.
            if (p[1] > p[0]) return x >= p[0] ? 1 : 0;
            if (p[1] < p[0]) return x <= p[0] ? 1 : 0;
            return 0;
        // Takagi-Sugeno outputs have no membership function and give no degree.
        case TTermSoort::Constant:
        case TTermSoort::Linear:
        case TTermSoort::Function:
            return 0;
    }
    return 0;
}

TPassing PasTrapezium(const TBronTerm& term, std::int32_t min, std::int32_t max, double schaal,
                      bool onderMin) {
    // The samples and the term's degree on each.
    std::vector<std::int32_t> x;
    // The width is held in 64 bits because max − min can exceed 32 bits. A range up to 1000 wide
    // is sampled on every whole number; a wider one gets 1001 samples, e.g. min=0 and max=100000
    // give a sample every 100.
    const std::int64_t breedte = std::int64_t{max} - min;
    if (breedte <= 1000) {
        for (std::int64_t v = min; v <= max; ++v) x.push_back(static_cast<std::int32_t>(v));
    } else {
        for (int i = 0; i <= 1000; ++i)
            x.push_back(static_cast<std::int32_t>(min + breedte * i / 1000));
    }
    std::vector<double> mu;
    // A sample is read in the source's units: v=250 at schaal=100 is x=2.5.
    for (const std::int32_t v : x) mu.push_back(Begrens(Lidmaatschap(term, v / schaal)));

    // The engine's own degree, through a model that holds just this label.
    TFuzzyModel m{};
    // With one input variable holding one label, Lidmaatschapsgraad(m, 0, 0, x) is the engine's
    // degree for the candidate label; the 0.01 brings it to mu's 0..1.
    m.AantalVariabelen = 1;
    m.AantalInputs = 1;
    m.VariabeleLijst[0].Min = min;
    m.VariabeleLijst[0].Max = max;
    m.VariabeleLijst[0].AantalLabels = 1;
    TFuzzyLabel& l = m.VariabeleLijst[0].Labels[0];
    // The lowest value A and B may take: for an input this is one below min, so that a term that
    // is 1 at min can have a vertical flank beyond it. It is held at INT32_MIN.
    const std::int64_t laag =
        onderMin ? std::max<std::int64_t>(INT32_MIN, std::int64_t{min} - 1) : std::int64_t{min};
    // Writes the candidate into `l` and returns the worst absolute difference over every sample;
    // this leaves `l` holding the last candidate tried.
    auto kosten = [&](const std::int64_t(&q)[4]) {
        l.A = static_cast<std::int32_t>(q[0]);
        l.B = static_cast<std::int32_t>(q[1]);
        l.C = static_cast<std::int32_t>(q[2]);
        l.D = static_cast<std::int32_t>(q[3]);
        double slechtst = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            slechtst =
                std::max(slechtst, std::fabs(mu[i] - Lidmaatschapsgraad(m, 0, 0, x[i]) * 0.01));
        return slechtst;
    };
    // A candidate must be ordered A ≤ B ≤ C ≤ D and lie within [laag, max].
    auto geldig = [&](const std::int64_t(&q)[4]) {
        return q[0] >= laag && q[0] <= q[1] && q[1] <= q[2] && q[2] <= q[3] && q[3] <= max &&
               q[1] >= laag;
    };

    // A singleton: a triangle one whole step each side of its value, the narrowest the engine
    // gives a degree to; on whole numbers it has the singleton's degrees where the value is whole.
    if (term.soort == TTermSoort::Singleton) {
        // Clamped before rounding: a value far outside 32 bits has no whole number to go to.
        const std::int64_t v =
            std::llround(std::clamp(term.p[0] * schaal, INT32_MIN + 1.0, INT32_MAX - 1.0));
        // A value of 5 gives {4, 5, 5, 6}.
        const std::int64_t d[4] = {v - 1, v, v, v + 1};
        TPassing uit;
        uit.grootsteVerschil = kosten(d);
        uit.label.A = static_cast<std::int32_t>(d[0]);
        uit.label.B = uit.label.C = static_cast<std::int32_t>(d[1]);
        uit.label.D = static_cast<std::int32_t>(d[3]);
        return uit;
    }

    // Start from where the term crosses 0.05 and 0.95 of its top.
    double top = 0;
    // When the term is 0 at every sample, the start stays the whole range {min, min, max, max}.
    for (const double y : mu) top = std::max(top, y);
    std::int64_t q[4] = {min, min, max, max};
    if (top > 0) {
        // x.size() stands for "not yet found". When top > 0, the sample at the top meets both
        // tests, so `eerst` and `hoog` are always found.
        std::size_t eerst = x.size(), hoog = x.size(), laatstHoog = 0, laatst = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (mu[i] > 0.05 * top) {
                if (eerst == x.size()) eerst = i;
                laatst = i;
            }
            if (mu[i] >= 0.95 * top) {
                if (hoog == x.size()) hoog = i;
                laatstHoog = i;
            }
        }
        // The feet lie one sample outside the outermost sample above 5%, or at laag or max when
        // that sample is at an end; a term that is high at the first sample gets B = laag, a left
        // shoulder.
        q[0] = eerst > 0 ? x[eerst - 1] : laag;
        q[1] = hoog > 0 ? x[hoog] : laag;
        q[2] = x[laatstHoog];
        q[3] = laatst + 1 < x.size() ? x[laatst + 1] : max;
        // Makes the start ordered, as geldig requires of every later candidate.
        for (int k = 1; k < 4; ++k) q[k] = std::max(q[k], q[k - 1]);
    }
    double beste = kosten(q);

    // Pattern search: single points, then a flank or the whole shape moved at once.
    static const int zetten[][4] = {{1, 0, 0, 0},  {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
                                    {1, 1, 0, 0},  {0, 0, 1, 1}, {1, 1, 1, 1}, {0, 1, 1, 0},
                                    {1, 0, 0, -1}, {0, 1, -1, 0}};
    // The step starts at a quarter of the width and halves after a round without gain, ending at 0
    // or after 2000 rounds. A width of 1000 gives 250, 125, 62, 31, 15, 7, 3, 1 and then 0.
    std::int64_t stap = std::max<std::int64_t>(1, breedte / 4);
    for (int ronde = 0; stap >= 1 && ronde < 2000; ++ronde) {
        bool beter = false;
        // Each move is tried in both directions. A gain is taken at once, so the moves after it in
        // the same round start from the new points.
        for (const auto& z : zetten)
            for (const int teken : {1, -1}) {
                std::int64_t p[4];
                for (int k = 0; k < 4; ++k) p[k] = q[k] + teken * z[k] * stap;
                if (!geldig(p)) continue;
                const double c = kosten(p);
                if (c < beste) {
                    beste = c;
                    std::copy(p, p + 4, q);
                    beter = true;
                }
            }
        if (!beter) stap /= 2;
    }
    TPassing uit;
    uit.label.A = static_cast<std::int32_t>(q[0]);
    uit.label.B = static_cast<std::int32_t>(q[1]);
    uit.label.C = static_cast<std::int32_t>(q[2]);
    uit.label.D = static_cast<std::int32_t>(q[3]);
    // The cost is computed again so that the result's difference belongs to q, and so that `l`
    // ends at q.
    uit.grootsteVerschil = kosten(q);
    return uit;
}
