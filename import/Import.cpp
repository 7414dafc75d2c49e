/*
 * Turns a controller read from another tool's file into the workbench's model, or into the reasons
 * it cannot. Importeer first judges everything: which output to keep, the variable and term
 * counts, and whether each term is exact as a trapezoid (WerkbankVorm, ExacteVorm, DiscreteVorm)
 * or must be approximated. It also judges the rules and a power-of-ten scale per variable, and
 * each problem is collected through `weiger`. Only when no reason was collected does it build the
 * variables, labels and rules, and map the foreign operators to the engine's. ImportVerslag writes
 * the outcome as text, and ImportGetal formats its numbers.
 */
#include "import/Import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "export/Bemonstering.h"
#include "import/Benadering.h"
#include "membership/Naam.h"
#include "model/Tekenset.h"

namespace {

// Caps the reasons listed; every further distinct reason is only counted and reported as "en nog N
// redenen".
constexpr std::size_t MaxRedenen = 100;

// UTF-8 as the model's and the message box's Windows-1252; '?' for what it lacks.
std::string Cp1252Tekst(const std::string& utf8) { return Utf8NaarCp1252(utf8, '?'); }

// Lower-cases ASCII letters only, so that "Centroid", "COG" and "centroid" compare against the
// lower-case lists; other bytes stay as they are.
std::string Klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

// A term as a trapezoid in the source's units. `voetEen`: a vertical left flank where the source
// gives degree 1 at the foot (the workbench gives 0 there). `nul`: degree 0 everywhere.
struct TVorm {
    // In the source's units; an accepted shape has A ≤ B ≤ C ≤ D.
    double A = 0, B = 0, C = 0, D = 0;
    bool voetEen = false;
    bool nul = false;
};

// Infinities also pass this test, so Int32 checks the range as well.
bool Heel(double x) { return x == std::floor(x); }

// The point list of a Discrete term as a trapezoid, when it is one: fuzzylite takes the first and
// the last degree beyond the ends, so a list that starts or ends at 1 is a shoulder.
bool DiscreteVorm(std::vector<double> p, const TBronVariabele& v, TVorm& uit) {
    // The flat list becomes x, y pairs (an odd trailing value is dropped); x must not decrease, or
    // the list is no trapezoid.
    std::vector<std::pair<double, double>> q;
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) q.push_back({p[i], p[i + 1]});
    for (std::size_t i = 1; i < q.size(); ++i)
        if (q[i].first < q[i - 1].first) return false;
    // Points that add nothing: repeated, flat ends, on the line between their neighbours.
    auto weg = [&]() {
        // Removes one redundant point per call, and the loop below calls it until none is left.
        // For example, {0,0},{2,0},{4,1},{6,1},{8,0} loses {0,0} as a flat start and leaves
        // degrees "0110".
        for (std::size_t i = 0; i < q.size(); ++i) {
            const bool zelfde = i + 1 < q.size() && q[i] == q[i + 1];
            const bool vlakBegin = i == 0 && q.size() > 1 && q[1].second == q[0].second;
            const bool vlakEind =
                i + 1 == q.size() && q.size() > 1 && q[i - 1].second == q[i].second;
            bool opLijn = false;
            if (i > 0 && i + 1 < q.size()) {
                const auto [x0, y0] = q[i - 1];
                const auto [x1, y1] = q[i];
                const auto [x2, y2] = q[i + 1];
                opLijn = x0 < x1 && x1 < x2 && (y1 - y0) * (x2 - x1) == (y2 - y1) * (x1 - x0);
            }
            if (zelfde || vlakBegin || vlakEind || opLijn) {
                // A flat end keeps its inner point, which marks where the flat part stops.
                q.erase(q.begin() + static_cast<std::ptrdiff_t>(vlakBegin ? 0 : i));
                return true;
            }
        }
        return false;
    };
    while (weg()) {
    }
    // A remaining degree other than 0 or 1 is a slanted corner, which no trapezoid has.
    for (const auto& [x, y] : q)
        if (y != 0 && y != 1) return false;
    std::string ys;
    for (const auto& pt : q) ys += pt.second == 1 ? '1' : '0';
    // The variable's range, stretched to the list's outer points, is where a shoulder's degree 1
    // goes on beyond the list.
    const double lo = std::min(v.min, q.front().first), hi = std::max(v.max, q.back().first);
    // A single remaining 0 means degree 0 everywhere; it is kept as one point marked `nul`.
    if (ys == "0") {
        uit.nul = true;
        uit.A = uit.B = uit.C = uit.D = q[0].first;
        return true;
    }
    if (ys == "1") {
        uit = {lo, lo, hi, hi, true, false};
        return true;
    }
    // A pattern starting with 1 is a left shoulder, one ending with 1 a right shoulder, "010" a
    // triangle and "0110" a full trapezoid; every other pattern is refused.
    if (ys == "0110")
        uit = {q[0].first, q[1].first, q[2].first, q[3].first};
    else if (ys == "010")
        uit = {q[0].first, q[1].first, q[1].first, q[2].first};
    else if (ys == "10")
        uit = {lo, lo, q[0].first, q[1].first, true, false};
    else if (ys == "110")
        uit = {lo, lo, q[1].first, q[2].first, true, false};
    else if (ys == "01")
        uit = {q[0].first, q[1].first, hi, hi};
    else if (ys == "011")
        uit = {q[0].first, q[1].first, q[2].first, hi};
    else
        return false;
    // A shoulder is already marked; otherwise a vertical left flank (A == B) is marked too.
    if (!uit.voetEen) uit.voetEen = uit.A == uit.B;
    return true;
}

// The term exactly as a trapezoid, or false. A term of the workbench's own export has its
// conventions undone: a left flank half a step wide is vertical, with degree 0 at its foot as in
// the workbench; FCL's last point half a step beyond a vertical right flank returns to it.
bool ExacteVorm(const TBronTerm& t, const TBronVariabele& v, bool eigen, TVorm& uit) {
    const std::vector<double>& p = t.p;
    uit = {};
    switch (t.soort) {
        case TTermSoort::Triangle:
            uit = {p[0], p[1], p[1], p[2]};
            break;
        case TTermSoort::Trapezoid:
            uit = {p[0], p[1], p[2], p[3]};
            // A label of four equal points, which the export widens to one whole step.
            if (eigen && Heel(p[0]) && p[1] == p[0] + 0.5 && p[2] == p[1] && p[3] == p[0] + 1) {
                uit = {p[0], p[0], p[0], p[0]};
                return true;
            }
            // The export's half-step left flank is undone: p = (3, 3.5, 6, 8) becomes (3, 3, 6,
            // 8).
            if (eigen && Heel(p[0]) && p[1] == p[0] + 0.5) {
                uit.B = uit.A;
                return true;
            }
            break;
        case TTermSoort::Rectangle:
            uit = {p[0], p[0], p[1], p[1]};
            break;
        case TTermSoort::Ramp:
            // Equal ramp points give degree 0 everywhere, as Lidmaatschap computes, so this is an
            // exact `nul` shape.
            if (p[0] == p[1]) {
                uit = {p[0], p[0], p[0], p[0], false, true};
                return true;
            }
            // A rising ramp is a right shoulder that runs to the variable's max, or to p[1] when
            // that lies beyond; a falling ramp is the mirror of this toward min.
            if (p[0] < p[1])
                uit = {p[0], p[1], std::max(p[1], v.max), std::max(p[1], v.max)};
            else
                uit = {std::min(p[1], v.min), std::min(p[1], v.min), p[1], p[0]};
            break;
        case TTermSoort::Binary:
            // A binary term is a shoulder with a vertical flank at its threshold; equal parameters
            // give no direction and are refused.
            if (p[1] > p[0])
                uit = {p[0], p[0], std::max(p[0], v.max), std::max(p[0], v.max)};
            else if (p[1] < p[0])
                uit = {std::min(p[0], v.min), std::min(p[0], v.min), p[0], p[0]};
            else
                return false;
            break;
        case TTermSoort::Discrete:
            // The export writes a single point as the list (x, 0, x, 0).
            if (eigen && p.size() == 4 && p[1] == 0 && p[3] == 0 && p[0] == p[2]) {
                uit = {p[0], p[0], p[0], p[0]};
                return true;
            }
            // The export's four-point list is 0, 1, 1, 0; a last x half a step past a whole number
            // goes back to it, so 8.5 becomes 8.
            if (eigen && p.size() == 8 && p[1] == 0 && p[3] == 1 && p[5] == 1 && p[7] == 0) {
                uit = {p[0], p[2], p[4], Heel(p[6]) ? p[6] : p[6] - 0.5};
                return true;
            }
            if (!DiscreteVorm(p, v, uit)) return false;
            // DiscreteVorm sets voetEen itself, so this case returns before the rule below.
            return !(uit.A > uit.B || uit.B > uit.C || uit.C > uit.D);
        default:
            return false;
    }
    // Unordered parameters, such as a triangle of 5, 3, 7, are no exact trapezoid and are left to
    // approximation.
    if (uit.A > uit.B || uit.B > uit.C || uit.C > uit.D) return false;
    // A vertical left flank from another source has degree 1 at its foot. From the workbench's own
    // export it keeps the workbench's 0.
    uit.voetEen = !eigen && uit.A == uit.B;
    return true;
}

// Whole and within 32 bits, so that the casts in WerkbankVorm are defined.
bool Int32(double x) { return Heel(x) && x >= -2147483648.0 && x <= 2147483647.0; }

// A conclusion that the workbench's export wrote as a triangle, as the label the comment after it
// gives, when the term is what the export makes of that label; a term edited since is taken as it
// stands.
bool WerkbankVorm(const TBronTerm& t, const TBronVariabele& v, TBronFormaat formaat, TVorm& uit) {
    // The caller calls this only when `werkbank` holds a value.
    const std::array<double, 4>& w = *t.werkbank;
    for (const double x : {w[0], w[1], w[2], w[3], v.min, v.max})
        if (!Int32(x)) return false;
    if (!(w[0] <= w[1] && w[1] <= w[2] && w[2] <= w[3])) return false;
    const TExportLabel l{"", static_cast<std::int32_t>(w[0]), static_cast<std::int32_t>(w[1]),
                         static_cast<std::int32_t>(w[2]), static_cast<std::int32_t>(w[3])};
    const TExportVariabele u{
        "", static_cast<std::int32_t>(v.min), static_cast<std::int32_t>(v.max), {}};
    // Writes the label again the way the export would: points for FCL, a trapezoid for the other
    // formats. Only an exact match with the term's parameters counts, so any edited term falls
    // back to being read as it stands.
    std::vector<double> geschreven;
    if (formaat == TBronFormaat::Fcl) {
        if (t.soort != TTermSoort::Discrete) return false;
        for (const auto& [x, y] : PuntenAnders(l, &u)) geschreven.insert(geschreven.end(), {x, y});
    } else {
        if (t.soort != TTermSoort::Trapezoid) return false;
        const TTrapeziumAnders d = TrapeziumAnders(l, &u);
        geschreven = {d.A, d.B, d.C, d.D};
    }
    if (geschreven != t.p) return false;
    uit = {w[0], w[1], w[2], w[3]};
    return true;
}

// Constant, Linear and Function are Takagi-Sugeno outputs with no degree, so even approximation
// cannot take them.
bool IsLidmaatschap(TTermSoort s) {
    return s != TTermSoort::Constant && s != TTermSoort::Linear && s != TTermSoort::Function;
}

// The smallest power of ten, up to 10^6, that makes every value whole and the range at least 100
// wide, within 32 bits (with room for a foot one step below the range).
std::optional<std::int64_t> Schaal(const std::vector<double>& waarden, double min, double max) {
    // Tries 1, 10, ..., 10^6. With range 0..1 and a point at 0.25: 1 fails on width, 10 makes 2.5,
    // and 100 gives width 100 with 25 whole, so 100 is returned. A value past 2147483646 ends the
    // search at once, since larger scales only grow it.
    std::int64_t s = 1;
    for (int k = 0; k <= 6; ++k, s *= 10) {
        bool goed = (max - min) * static_cast<double>(s) >= 100 - 1e-9;
        for (const double w : waarden) {
            const double x = w * static_cast<double>(s);
            // A relative tolerance, because a decimal such as 0.1 times 10 need not come out
            // exactly whole in binary.
            if (std::fabs(x - std::round(x)) > 1e-9 * std::max(1.0, std::fabs(x))) goed = false;
            if (std::fabs(x) > 2147483646.0) return std::nullopt;
        }
        if (goed) return s;
    }
    return std::nullopt;
}

// Rounds to the nearest whole number; the scale chosen by Schaal keeps the result within 32 bits.
std::int32_t Geschaald(double x, std::int64_t s) {
    return static_cast<std::int32_t>(std::llround(x * static_cast<double>(s)));
}

// A name the model takes: what Windows-1252 lacks becomes '?', what a project file cannot hold
// '_', cut to ten characters, and made unique with "_2", "_3".
std::string ModelNaam(const std::string& bron, char voorloper,
                      const std::function<bool(const std::string&)>& bezet) {
    // Each character is tested alone by NaamFout; one it rejects becomes '_', and a name that ends
    // up empty becomes the single `voorloper`.
    std::string naam;
    for (const char c : Cp1252Tekst(bron)) naam += NaamFout(std::string(1, c)) ? '_' : c;
    if (naam.empty()) naam = std::string(1, voorloper);
    // The suffix replaces the name's tail, so the candidate keeps within MaxNaamLengte; numbers
    // rise until `bezet` rejects none.
    std::string kandidaat = KnipNaam(naam);
    for (int n = 2; bezet(kandidaat); ++n) {
        const std::string achter = "_" + std::to_string(n);
        kandidaat =
            naam.substr(0, static_cast<std::size_t>(MaxNaamLengte) - achter.size()) + achter;
    }
    return kandidaat;
}

// Compares lower-cased. An empty name, where the file names no operator, counts as a match, so it
// gets no mapping note.
bool Een(std::string_view operatie, std::initializer_list<const char*> namen) {
    const std::string k = Klein(operatie);
    if (k.empty()) return true;
    for (const char* n : namen)
        if (k == n) return true;
    return false;
}

}  // namespace

// Prints with `decimalen` fixed decimals and then strips trailing zeros. For example, 2.5 at 3
// decimals goes "2.500" → "2.5", and −0.0001 goes "-0.000" → "-0" → "0". A value that is not
// finite prints as "nan".
std::string ImportGetal(double x, int decimalen) {
    if (!std::isfinite(x)) return "nan";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimalen, x);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

TImport Importeer(const TBron& bron, const TImportOpties& opties) {
    TImport im;
    im.formaat = bron.formaat;
    im.opmerkingen = bron.opmerkingen;
    // Every reason once; a file with thousands of them gets the first ones and their count.
    std::set<std::string> genoemd;
    std::size_t meer = 0;
    // Drops a reason whose text was already given; only distinct reasons count toward the cap.
    auto weiger = [&](std::string reden) {
        if (!genoemd.insert(reden).second) return;
        if (im.weigeringen.size() < MaxRedenen)
            im.weigeringen.push_back(std::move(reden));
        else
            ++meer;
    };

    // Which output; the inputs.
    std::vector<std::size_t> inputs, outputs;
    for (std::size_t i = 0; i < bron.variabelen.size(); ++i)
        (bron.variabelen[i].output ? outputs : inputs).push_back(i);
    std::optional<std::size_t> uit;
    // With --uitvoer the last output of that name is taken; a name no output has is a reason.
    if (!opties.uitvoer.empty()) {
        for (const std::size_t o : outputs)
            if (bron.variabelen[o].naam == opties.uitvoer) uit = o;
        if (!uit)
            weiger("--uitvoer " + opties.uitvoer +
                   ": het bestand heeft geen outputvariabele met die naam");
    } else if (outputs.size() == 1) {
        uit = outputs[0];
    } else if (outputs.empty()) {
        weiger("het bestand heeft geen outputvariabele");
    } else {
        std::string namen;
        for (const std::size_t o : outputs)
            namen += (namen.empty() ? "" : ", ") + bron.variabelen[o].naam;
        weiger(std::to_string(outputs.size()) + " outputvariabelen (" + namen +
               "), de grens is 1; kies er een met --uitvoer");
    }
    // The outputs not chosen are dropped with a note, not refused.
    if (uit)
        for (const std::size_t o : outputs)
            if (o != *uit)
                im.opmerkingen.push_back("outputvariabele " + bron.variabelen[o].naam +
                                         " is weggelaten");
    if (inputs.size() > static_cast<std::size_t>(MaxInputs))
        weiger(std::to_string(inputs.size()) + " inputvariabelen, de grens is " +
               std::to_string(MaxInputs));

    // Inputs in the file's order, the chosen output last. Index k here is the model's variable
    // index, and `keuzes` and `schaal` are indexed the same way.
    std::vector<std::size_t> gehouden = inputs;
    if (uit) gehouden.push_back(*uit);

    // The terms: exact, to approximate, or refused.
    struct TTermKeuze {
        bool exact;
        TVorm vorm;
    };
    std::vector<std::vector<TTermKeuze>> keuzes;
    for (const std::size_t i : gehouden) {
        const TBronVariabele& v = bron.variabelen[i];
        if (v.termen.size() > static_cast<std::size_t>(MaxLabels))
            weiger("variabele " + v.naam + " heeft " + std::to_string(v.termen.size()) +
                   " termen, de grens is " + std::to_string(MaxLabels));
        keuzes.emplace_back();
        for (const TBronTerm& t : v.termen) {
            TTermKeuze k{};
            const std::string waar = "term " + t.naam + " van " + v.naam + ": ";
            // The export's comment is tried first, then the exact reading; approximation is what
            // is left.
            const bool werkbank = bron.eigenExport && t.werkbank.has_value();
            k.exact = werkbank && WerkbankVorm(t, v, bron.formaat, k.vorm);
            if (werkbank && !k.exact)
                im.opmerkingen.push_back(waar +
                                         "het commentaar van de export past niet bij de term; "
                                         "de term is genomen zoals hij er staat");
            if (!k.exact) k.exact = ExacteVorm(t, v, bron.eigenExport, k.vorm);
            // A term with no degree is refused even when approximating; any other inexact term
            // needs `opties.benader`.
            if (!k.exact && !IsLidmaatschap(t.soort))
                weiger(waar + TermSoortNaam(t.soort) + " is geen lidmaatschapsfunctie");
            else if (!k.exact && !opties.benader)
                weiger(waar + TermSoortNaam(t.soort) + " kan niet exact als trapezium");
            // A choice is pushed for every term, refused or not, so that keuzes[k][j] stays
            // aligned with termen[j].
            keuzes.back().push_back(k);
        }
    }

    // The rules: on the chosen output, joined by AND, without NOT, hedges or weights.
    struct TRegelKeuze {
        int nummer;
        std::size_t blok;
        std::vector<const TBronConditie*> condities;
        const TBronConditie* conclusie;
    };
    std::vector<TRegelKeuze> regels;
    for (const TBronRegel& r : bron.regels) {
        const std::string nr = "regel " + std::to_string(r.nummer);
        std::vector<const TBronConditie*> op;
        for (const TBronConditie& c : r.conclusies)
            if (uit && c.variabele == bron.variabelen[*uit].naam) op.push_back(&c);
        // Without a chosen output every rule is still judged, so that all reasons are named.
        if (uit && op.empty()) {
            // These rules conclude nothing about the chosen output; they are listed in the report,
            // not refused.
            im.weggelatenRegels.push_back(r.nummer);
            continue;
        }
        if (op.size() > 1) weiger(nr + " concludeert meer dan eens over " + op[0]->variabele);
        if (!op.empty() && op.size() < r.conclusies.size())
            im.opmerkingen.push_back(nr + ": alleen de conclusie over " + op[0]->variabele +
                                     " is gehouden");
        // The conclusion is null only without a chosen output, and such rules are never kept (see
        // below), so building the rules never meets a null.
        TRegelKeuze k{r.nummer, r.blok, {}, op.empty() ? nullptr : op[0]};
        if (std::find(r.koppels.begin(), r.koppels.end(), "or") != r.koppels.end())
            weiger(nr + " gebruikt OR");
        bool niet = false;
        std::vector<std::string> hedges;
        for (const TBronConditie& c : r.condities) {
            niet = niet || c.niet;
            for (const std::string& h : c.hedges)
                if (std::find(hedges.begin(), hedges.end(), h) == hedges.end()) hedges.push_back(h);
            // An "any" condition without hedge or NOT holds for every input and is dropped from
            // the rule.
            if (Klein(c.term) == "any" && c.hedges.empty() && !c.niet) continue;
            for (const TBronVariabele& v : bron.variabelen)
                if (v.naam == c.variabele && v.output)
                    weiger(nr + " heeft een conditie op outputvariabele " + v.naam);
            k.condities.push_back(&c);
        }
        for (const TBronConditie& c : r.conclusies) {
            niet = niet || c.niet;
            for (const std::string& h : c.hedges)
                if (std::find(hedges.begin(), hedges.end(), h) == hedges.end()) hedges.push_back(h);
        }
        if (niet) weiger(nr + " gebruikt NOT");
        for (const std::string& h : hedges) weiger(nr + " gebruikt de hedge " + h);
        if (r.gewicht != 1)
            weiger(nr + " heeft gewicht " + ImportGetal(r.gewicht) + ", alleen 1 past");
        // One of the MaxTermen slots holds the conclusion.
        if (k.condities.size() > static_cast<std::size_t>(MaxTermen - 1))
            weiger(nr + " heeft " + std::to_string(k.condities.size()) +
                   " condities, de grens is " + std::to_string(MaxTermen - 1));
        if (k.condities.empty() && uit)
            im.opmerkingen.push_back(nr + " heeft geen condities en vuurt altijd");
        if (uit) regels.push_back(std::move(k));
    }
    if (regels.size() > static_cast<std::size_t>(MaxRegels))
        weiger(std::to_string(regels.size()) + " regels, de grens is " + std::to_string(MaxRegels));

    // One scale per variable.
    std::vector<std::int64_t> schaal;
    for (std::size_t k = 0; k < gehouden.size(); ++k) {
        const TBronVariabele& v = bron.variabelen[gehouden[k]];
        // The scale must make the range and every exact point whole; approximated terms are fitted
        // later on whatever grid that gives.
        std::vector<double> waarden = {v.min, v.max};
        for (const TTermKeuze& t : keuzes[k])
            if (t.exact) waarden.insert(waarden.end(), {t.vorm.A, t.vorm.B, t.vorm.C, t.vorm.D});
        std::optional<std::int64_t> s;
        // A file from the workbench's own export is read at scale 1, so every value must already
        // be whole and within 32 bits.
        if (bron.eigenExport) {
            s = 1;
            for (const double w : waarden)
                if (!Heel(w) || std::fabs(w) > 2147483647.0) s.reset();
        } else {
            // An approximated singleton keeps its value where some scale makes it whole too.
            std::vector<double> metSingletons = waarden;
            for (std::size_t j = 0; j < v.termen.size(); ++j)
                if (!keuzes[k][j].exact && v.termen[j].soort == TTermSoort::Singleton)
                    metSingletons.push_back(v.termen[j].p[0]);
            s = Schaal(metSingletons, v.min, v.max);
            // When a singleton's value makes every scale fail, the scale is chosen without it, and
            // the singleton is only approximated.
            if (!s) s = Schaal(waarden, v.min, v.max);
        }
        if (!s)
            weiger("variabele " + v.naam +
                   ": geen macht van tien tot 10^6 maakt bereik en punten geheel binnen 32 bits" +
                   (bron.eigenExport ? "" : " met een bereik van minstens 100"));
        // A missing scale is already a reason; 1 only keeps the vector aligned with `gehouden`.
        schaal.push_back(s.value_or(1));
    }
    if (meer > 0) im.weigeringen.push_back("en nog " + std::to_string(meer) + " redenen");
    // With any reason the model is not built, and the result keeps gelukt false.
    if (!im.weigeringen.empty()) return im;

    // The model: inputs first, the output last.
    TFuzzyModel& m = im.model;
    // The checks above keep the inputs within MaxInputs, and the only output is variable
    // AantalInputs.
    m.AantalInputs = static_cast<std::int32_t>(inputs.size());
    m.AantalOutputs = 1;
    m.AantalVariabelen = m.AantalInputs + 1;
    for (std::size_t k = 0; k < gehouden.size(); ++k) {
        const TBronVariabele& bv = bron.variabelen[gehouden[k]];
        TVariabele& v = m.VariabeleLijst[k];
        // Unique only against the variables already named, by NaamGelijk; label names are unique
        // within their variable the same way.
        const std::string naam = ModelNaam(bv.naam, 'v', [&](const std::string& n) {
            for (std::size_t j = 0; j < k; ++j)
                if (NaamGelijk(m.VariabeleLijst[j].Naam, n)) return true;
            return false;
        });
        ZetNaam(v.Naam, naam);
        // Renames are recorded whenever the model's name, read back as UTF-8, differs from the
        // source's.
        if (Cp1252NaarUtf8(naam) != bv.naam) im.hernoemd.push_back({bv.naam, Cp1252NaarUtf8(naam)});
        const bool output = k + 1 == gehouden.size();
        v.IsOutput = output ? SoortOutput : SoortInput;
        v.Min = Geschaald(bv.min, schaal[k]);
        v.Max = Geschaald(bv.max, schaal[k]);
        v.AantalLabels = static_cast<std::int32_t>(bv.termen.size());
        im.schalen.push_back({Cp1252NaarUtf8(naam), schaal[k]});
        (output ? im.bronOutput : im.bronInputs.emplace_back()) = bv.naam;
        for (std::size_t j = 0; j < bv.termen.size(); ++j) {
            const TBronTerm& t = bv.termen[j];
            TFuzzyLabel& l = v.Labels[j];
            const std::string lnaam = ModelNaam(t.naam, 'l', [&](const std::string& n) {
                for (std::size_t i = 0; i < j; ++i)
                    if (NaamGelijk(v.Labels[i].Naam, n)) return true;
                return false;
            });
            ZetNaam(l.Naam, lnaam);
            if (Cp1252NaarUtf8(lnaam) != t.naam)
                im.hernoemd.push_back({bv.naam + "." + t.naam, Cp1252NaarUtf8(lnaam)});
            const TTermKeuze& keuze = keuzes[k][j];
            if (keuze.exact) {
                const TVorm& f = keuze.vorm;
                l.A = Geschaald(f.A, schaal[k]);
                l.B = Geschaald(f.B, schaal[k]);
                l.C = Geschaald(f.C, schaal[k]);
                l.D = Geschaald(f.D, schaal[k]);
                // The engine gives 0 at the foot of a vertical flank; one whole step further out
                // the input at the foot keeps the source's 1, and every other whole input its
                // degree. An output's shape is the same either way, so it stays.
                if (f.voetEen && !f.nul && !output) l.A = l.B = l.A - 1;
            } else {
                // Fitted on this variable's scaled range; only an input may put its left foot
                // below min.
                const TPassing p =
                    PasTrapezium(t, v.Min, v.Max, static_cast<double>(schaal[k]), !output);
                l.A = p.label.A;
                l.B = p.label.B;
                l.C = p.label.C;
                l.D = p.label.D;
                im.benaderd.push_back({Cp1252NaarUtf8(naam), Cp1252NaarUtf8(lnaam),
                                       TermSoortNaam(t.soort), p.grootsteVerschil});
            }
        }
    }
    // Finds the kept variable and term by exact name. A later match overwrites an earlier one, and
    // no match leaves the -1 set before the call.
    auto positie = [&](const TBronConditie& c, std::int32_t& var, std::int32_t& label) {
        for (std::size_t k = 0; k < gehouden.size(); ++k) {
            const TBronVariabele& bv = bron.variabelen[gehouden[k]];
            if (bv.naam != c.variabele) continue;
            for (std::size_t j = 0; j < bv.termen.size(); ++j)
                if (bv.termen[j].naam == c.term) {
                    var = static_cast<std::int32_t>(k);
                    label = static_cast<std::int32_t>(j);
                }
        }
    };
    m.AantalRegels = static_cast<std::int32_t>(regels.size());
    for (std::size_t r = 0; r < regels.size(); ++r) {
        TRegel& regel = m.RegelLijst[r];
        const TRegelKeuze& k = regels[r];
        regel.AantalTermen = static_cast<std::int32_t>(k.condities.size() + 1);
        for (std::size_t t = 0; t < k.condities.size(); ++t) {
            TRegelTerm& term = regel.Termen[t];
            // Conditions are joined by KoppelEN and the last one carries KoppelDAN; with no
            // conditions the rule holds only its conclusion.
            term = {-1, -1, t + 1 == k.condities.size() ? KoppelDAN : KoppelEN};
            positie(*k.condities[t], term.Variabele, term.Label);
        }
        TRegelTerm& c = regel.Termen[k.condities.size()];
        c = {-1, -1, KoppelGeen};
        positie(*k.conclusie, c.Variabele, c.Label);
    }

    // The operators our engine has not, mapped to its own.
    const TBronVariabele& o = bron.variabelen[*uit];
    const std::string defuzz = Klein(o.defuzzifier);
    // Mean of maxima is taken under three names; every other defuzzifier becomes Zwaartepunt, with
    // a note unless it is centroid, COG or unnamed.
    if (defuzz == "meanofmaximum" || defuzz == "mom" || defuzz == "mm") {
        m.DefuzzificatieMethode = MethodeMaxima;
    } else {
        m.DefuzzificatieMethode = MethodeZwaartepunt;
        if (!Een(defuzz, {"centroid", "cog"}))
            im.afgebeeld.push_back("defuzzificatie " + o.defuzzifier + " -> Zwaartepunt");
    }
    // The implication method is always ImplicatieRa, whatever the source names.
    m.ImplicatieMethode = ImplicatieRa;
    // The operators of the blocks whose rules were kept, each mapping once.
    auto beeldAf = [&](const std::string& tekst) {
        if (std::find(im.afgebeeld.begin(), im.afgebeeld.end(), tekst) == im.afgebeeld.end())
            im.afgebeeld.push_back(tekst);
    };
    // Only blocks that still hold a kept rule are checked, and a mapping shared by blocks is noted
    // once.
    for (std::size_t b = 0; b < bron.blokken.size(); ++b) {
        if (std::none_of(regels.begin(), regels.end(),
                         [&](const TRegelKeuze& k) { return k.blok == b; }))
            continue;
        const TBronBlok& blok = bron.blokken[b];
        if (!Een(blok.conjunctie, {"minimum", "min", "none"}))
            beeldAf("conjunctie " + blok.conjunctie + " -> minimum");
        if (!Een(blok.implicatie, {"minimum", "min", "none"}))
            beeldAf("implicatie " + blok.implicatie + " -> minimum");
    }
    // Aggregation belongs to the output variable, not to a block, so it is checked once.
    if (!Een(o.aggregatie, {"maximum", "max"}))
        beeldAf("aggregatie " + o.aggregatie + " -> maximum");
    for (std::size_t b = 0; b < bron.blokken.size(); ++b)
        if (std::any_of(regels.begin(), regels.end(),
                        [&](const TRegelKeuze& k) { return k.blok == b; }) &&
            !Een(bron.blokken[b].activatie, {"general"}))
            beeldAf("activatie " + bron.blokken[b].activatie + " -> elke regel (General)");
    im.gelukt = true;
    // Exact only when no term had to be approximated.
    im.exact = im.benaderd.empty();
    return im;
}

std::string ImportVerslag(const TImport& im, const TVergelijking* v) {
    std::string t;
    if (!im.gelukt) {
        t += "Niet geimporteerd (" + std::string(BronFormaatNaam(im.formaat)) + "):\n";
        for (const std::string& w : im.weigeringen) t += "  " + w + "\n";
        return t;
    }
    t += std::string(im.exact ? "Exact" : "Benaderd") + " geimporteerd (" +
         BronFormaatNaam(im.formaat) + ").\n";
    t += "Schalen:";
    for (const TSchaal& s : im.schalen)
        t += " " + s.variabele + " \xC3\x97 " + std::to_string(s.factor) + ";";
    // Overwrites the last ';' (or the ':' when the list is empty) with the line's end; the lists
    // below do the same.
    t.back() = '\n';
    if (!im.hernoemd.empty()) {
        t += "Hernoemd:";
        for (const auto& [oud, nieuw] : im.hernoemd) t += " " + oud + " -> " + nieuw + ";";
        t.back() = '\n';
    }
    for (const TBenaderd& b : im.benaderd)
        t += "Benaderd: term " + b.term + " van " + b.variabele + " (" + b.vorm +
             ") als trapezium, grootste verschil in graad " + ImportGetal(b.grootsteVerschil, 3) +
             "\n";
    if (!im.weggelatenRegels.empty()) {
        t += "Weggelaten regels:";
        for (const int r : im.weggelatenRegels) t += " " + std::to_string(r) + ",";
        t.back() = '\n';
    }
    for (const std::string& o : im.opmerkingen) t += "Opmerking: " + o + "\n";
    for (const std::string& a : im.afgebeeld) t += "Afgebeeld: " + a + "\n";
    // The comparison with the source's data is written only when a TVergelijking is passed.
    if (v) {
        t += "Vergelijking met de gegevens van de bron over " + std::to_string(v->rijen) +
             " rijen: alleen de bron vuurt op " + std::to_string(v->alleenBronVuurt) +
             ", alleen wij vuren op " + std::to_string(v->alleenWijVuren) +
             "; verschil gemiddeld " + ImportGetal(v->gemiddeldVerschil) + ", hoogstens " +
             ImportGetal(v->grootsteVerschil) + "\n";
    }
    return t;
}
