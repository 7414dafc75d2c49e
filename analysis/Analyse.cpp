/*
 * Finds where the fuzzy controller fires no rule, and what is odd in its rule base, using the
 * engine's own degrees. NietNulDeel turns each label into the whole-number intervals where its
 * degree is at least 1. Segmenteer cuts each bound input's range at those interval ends, and
 * Cellen records per rule which segments of each row meet its conditions. TGatenZoeker then walks
 * the rows in order, memoizing on the set of rules that can still fire, and returns the no-fire
 * set as disjoint boxes. BerekenBevindingen reuses the binding and segment masks to explain rules
 * that never fire and to list unused or repeated parts; OorzaakVan, SterksteLabel and RegelVoorGat
 * explain and fill a single hole.
 */
#include "analysis/Analyse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "inference/Evaluatie.h"

namespace {

using i64 = std::int64_t;

// Clamps a count read from the model into 0..max, so loops driven by model counts stay inside the
// fixed arrays.
int Begrensd(int waarde, int max) { return waarde < 0 ? 0 : waarde > max ? max : waarde; }

// The rows as the inference binds them, and per variable the row whose degrees a condition on it
// reads (of two rows on one variable the last, as the engine does).
struct TBinding {
    int AantalRijen = 0;
    int RijVariabele[MaxInputs] = {};
    int RijVan[MaxVariabelen] = {-1, -1, -1, -1, -1, -1};
};

// Uses a fresh TInferentieToestand only for its InputRijen; the state itself is discarded. A row
// whose variable lies outside 0..MaxVariabelen gets no RijVan entry, so IsInput is false for that
// variable.
TBinding Bind(const TFuzzyModel& model) {
    TInferentieToestand toestand{};
    TBinding b;
    b.AantalRijen = KoppelInputs(model, toestand);
    for (int k = 0; k < b.AantalRijen; ++k) {
        const int v = toestand.InputRijen[k].Variabele;
        b.RijVariabele[k] = v;
        if (v >= 0 && v < MaxVariabelen) b.RijVan[v] = k;
    }
    return b;
}

bool IsInput(const TBinding& b, int variabele) {
    return variabele >= 0 && variabele < MaxVariabelen && b.RijVan[variabele] >= 0;
}

// Only the label is range-checked here, so variabele must already be a valid index; every caller
// checks it first, through IsInput or a bounds test.
bool LabelBestaat(const TFuzzyModel& model, int variabele, int label) {
    return label >= 0 && label < Begrensd(model.VariabeleLijst[variabele].AantalLabels, MaxLabels);
}

// The last term is the conclusion, so a rule with n terms has n−1 conditions; a rule with no terms
// has 0 rather than −1.
int AantalVoorwaarden(const TRegel& regel) {
    const int n = Begrensd(regel.AantalTermen, MaxTermen);
    return n > 0 ? n - 1 : 0;
}

// A range with Min above Max holds no whole number, so such an input leaves the input space empty.
bool IsLeeg(const TVariabele& v) { return v.Min > v.Max; }

// ---- segments -------------------------------------------------------------------------------

// An input's range cut where some label's non-zero part begins or ends; every label is either
// non-zero on a whole segment or zero on all of it.
struct TSegmenten {
    std::vector<TInterval> Deel;
    std::uint32_t LabelMasker[MaxLabels] = {};  // bit s: the label is non-zero on segment s
};

// A new segment starts wherever some label starts or stops being non-zero: at each interval's Van,
// and at the number after its Tot, kept only inside Min..Max. No label changes within a segment,
// so testing a segment's first number gives its label set. Example: Min 0, Max 10, label 0
// non-zero on 0..4 and label 1 on 3..10 give starts {0,3,5}: 0..2 has label 0, 3..4 has both, and
// 5..10 has label 1.
TSegmenten Segmenteer(const TFuzzyModel& model, int variabele) {
    const TVariabele& v = model.VariabeleLijst[variabele];
    const int labels = Begrensd(v.AantalLabels, MaxLabels);
    std::vector<std::vector<TInterval>> delen(static_cast<std::size_t>(labels));
    std::vector<i64> begin{v.Min};
    for (int j = 0; j < labels; ++j) {
        delen[static_cast<std::size_t>(j)] = NietNulDeel(model, variabele, j);
        for (const TInterval& iv : delen[static_cast<std::size_t>(j)]) {
            if (iv.Van > v.Min) begin.push_back(iv.Van);
            // Computed in 64 bits because Tot + 1 overflows int32 at its largest value.
            if (i64{iv.Tot} < v.Max) begin.push_back(i64{iv.Tot} + 1);
        }
    }
    std::sort(begin.begin(), begin.end());
    // Duplicate starts would produce segments that end before they begin.
    begin.erase(std::unique(begin.begin(), begin.end()), begin.end());

    TSegmenten s;
    std::vector<unsigned> kenmerk;  // per segment: bit j, label j non-zero
    for (std::size_t i = 0; i < begin.size(); ++i) {
        // A segment ends just before the next start, and the last one ends at Max.
        const i64 tot = i + 1 < begin.size() ? begin[i + 1] - 1 : i64{v.Max};
        unsigned k = 0;
        for (int j = 0; j < labels; ++j)
            for (const TInterval& iv : delen[static_cast<std::size_t>(j)])
                if (iv.Van <= begin[i] && begin[i] <= iv.Tot) k |= 1u << j;
        // Neighbours that no label tells apart are one segment.
        if (!kenmerk.empty() && kenmerk.back() == k) {
            s.Deel.back().Tot = static_cast<std::int32_t>(tot);
            continue;
        }
        kenmerk.push_back(k);
        s.Deel.push_back({static_cast<std::int32_t>(begin[i]), static_cast<std::int32_t>(tot)});
    }
    // LabelMasker transposes kenmerk, numbering segments after merging, which matches the Deel
    // indexes that Cellen masks against.
    for (std::size_t i = 0; i < kenmerk.size(); ++i)
        for (int j = 0; j < labels; ++j)
            if (kenmerk[i] >> j & 1u) s.LabelMasker[j] |= 1u << i;
    return s;
}

// The space as segments per row, and per rule the segments of every row on which all of the
// rule's conditions on that row are non-zero; a rule fires on a cell exactly when the cell's
// segment is allowed in every row.
struct TCellen {
    int AantalRijen = 0;
    std::vector<TInterval> Deel[MaxInputs];
    std::uint32_t Toegestaan[MaxRegels][MaxInputs] = {};
    unsigned Levend = 0;  // the rules that can fire at all (a conclusion, every condition known)
};

// A rule's mask on a row starts with every segment and is narrowed by each condition on that row's
// variable, so several conditions on one input keep only the segments where all of them are
// non-zero. Rows that no condition names keep every segment. A rule left out of Levend may keep a
// partly narrowed mask; Zoek never reads it, because Zoek only consults rules in Levend.
TCellen Cellen(const TFuzzyModel& model, const TBinding& b) {
    TCellen c;
    c.AantalRijen = b.AantalRijen;
    TSegmenten seg[MaxInputs];
    for (int k = 0; k < b.AantalRijen; ++k) {
        seg[k] = Segmenteer(model, b.RijVariabele[k]);
        c.Deel[k] = seg[k].Deel;
    }
    const int regels = Begrensd(model.AantalRegels, MaxRegels);
    for (int r = 0; r < regels; ++r) {
        const TRegel& regel = model.RegelLijst[r];
        bool levend = HeeftConclusie(model, regel);
        for (int k = 0; k < b.AantalRijen; ++k)
            c.Toegestaan[r][k] =
                c.Deel[k].size() >= 32 ? ~0u : (1u << c.Deel[k].size()) - 1u;  // all segments
        for (int i = 0; i < AantalVoorwaarden(regel) && levend; ++i) {
            const TRegelTerm& t = regel.Termen[i];
            // The rule is dropped from Levend, and its remaining conditions are not read.
            if (!IsInput(b, t.Variabele) || !LabelBestaat(model, t.Variabele, t.Label)) {
                levend = false;
                break;
            }
            // RijVan gives the row whose degrees the engine reads for this variable.
            const int k = b.RijVan[t.Variabele];
            c.Toegestaan[r][k] &= seg[k].LabelMasker[t.Label];
        }
        if (levend) c.Levend |= 1u << r;
    }
    return c;
}

// A box in segment numbers, of the rows from some row on.
struct TBlok {
    // Seg[k] holds the first and last segment numbers of row k, inclusive; rows before the box's
    // starting row stay {0,0} until a caller higher up sets them.
    std::array<std::pair<int, int>, MaxInputs> Seg{};
};

// Zoek(rij, levend) returns the boxes over rows rij onward where none of the rules in levend
// fires, the earlier rows having already excluded the others. Each result is stored in lijsten_,
// and memo_ records its index by row and rule set, so equal subproblems share one list. The object
// holds a reference to the TCellen and must not outlive it.
class TGatenZoeker {
  public:
    explicit TGatenZoeker(const TCellen& c) : c_(c) {
        // -1 marks a row and rule set whose list has not been computed yet.
        for (auto& rij : memo_) rij.fill(-1);
    }

    const std::vector<TBlok>& Zoek(int rij, unsigned levend) {
        // This reference into memo_ stays valid through the recursion because memo_ is a fixed
        // array; it receives this result's index at the end.
        int& plek = memo_[static_cast<std::size_t>(rij)][levend];
        if (plek >= 0) return lijsten_[static_cast<std::size_t>(plek)];
        std::vector<TBlok> uit;
        const int n = c_.AantalRijen;
        if (levend == 0) {
            // Nothing can fire any more: every point from here on is a gap.
            TBlok heel;
            for (int k = rij; k < n; ++k)
                heel.Seg[static_cast<std::size_t>(k)] = {0,
                                                         static_cast<int>(c_.Deel[k].size()) - 1};
            uit.push_back(heel);
        } else if (rij < n) {
            const int segmenten = static_cast<int>(c_.Deel[rij].size());
            std::vector<int> sub(static_cast<std::size_t>(segmenten));
            for (int s = 0; s < segmenten; ++s) {
                // verder keeps the rules that are still live and allow segment s on this row; a
                // rule that excludes s cannot fire anywhere in that slab.
                unsigned verder = 0;
                for (int r = 0; r < MaxRegels; ++r)
                    if ((levend >> r & 1u) && (c_.Toegestaan[r][rij] >> s & 1u)) verder |= 1u << r;
                Zoek(rij + 1, verder);
                // Only the index is kept, because later recursive calls grow lijsten_ and would
                // invalidate references into it.
                sub[static_cast<std::size_t>(s)] = memo_[static_cast<std::size_t>(rij + 1)][verder];
            }
            // Neighbouring segments with the same gaps further on make one box along this row.
            for (int s = 0; s < segmenten;) {
                // Example: if segments 0 and 1 have equal lists further on but segment 2 does not,
                // each box of segment 0's list is emitted once with this row set to 0..1, then
                // segment 2's boxes with 2..2. The boxes stay disjoint.
                int t = s + 1;
                while (t < segmenten && Gelijk(sub[static_cast<std::size_t>(s)],
                                               sub[static_cast<std::size_t>(t)], rij + 1))
                    ++t;
                for (TBlok b :
                     lijsten_[static_cast<std::size_t>(sub[static_cast<std::size_t>(s)])]) {
                    b.Seg[static_cast<std::size_t>(rij)] = {s, t - 1};
                    uit.push_back(b);
                }
                s = t;
            }
        }
        // When rij equals the row count and levend is non-zero, neither branch ran, so an empty
        // list is stored: every such point fires a rule.
        lijsten_.push_back(std::move(uit));
        plek = static_cast<int>(lijsten_.size()) - 1;
        // The returned reference is good only until the next Zoek adds a list.
        return lijsten_.back();
    }

  private:
    // Two lists match when they hold the same boxes in the same order on rows vanaf onward;
    // memoized boxes have no values yet for earlier rows, so those rows are not compared.
    bool Gelijk(int a, int b, int vanaf) const {
        if (a == b) return true;
        const auto& x = lijsten_[static_cast<std::size_t>(a)];
        const auto& y = lijsten_[static_cast<std::size_t>(b)];
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            for (int k = vanaf; k < c_.AantalRijen; ++k)
                if (x[i].Seg[static_cast<std::size_t>(k)] != y[i].Seg[static_cast<std::size_t>(k)])
                    return false;
        return true;
    }

    const TCellen& c_;
    // Has one entry per row, with the row count itself as the final row, and one per subset of
    // rules taken as a bitmask.
    std::array<std::array<int, 1u << MaxRegels>, MaxInputs + 1> memo_;
    std::vector<std::vector<TBlok>> lijsten_;
};

// Counts the whole numbers in an inclusive interval, in 64 bits so that a full int32 span does not
// overflow.
std::uint64_t Breedte(const TInterval& iv) {
    return static_cast<std::uint64_t>(i64{iv.Tot} - iv.Van + 1);
}

}  // namespace

std::vector<TInterval> NietNulDeel(const TFuzzyModel& model, int variabele, int label) {
    std::vector<TInterval> uit;
    if (variabele < 0 || variabele >= Begrensd(model.AantalVariabelen, MaxVariabelen) ||
        !LabelBestaat(model, variabele, label))
        return uit;
    const TVariabele& v = model.VariabeleLijst[variabele];
    if (IsLeeg(v)) return uit;
    const TFuzzyLabel& l = v.Labels[label];
    // Asks the engine for the degree, so the intervals agree with what inference computes.
    const auto boven = [&](i64 x) {
        return Lidmaatschapsgraad(model, variabele, label, static_cast<std::int32_t>(x)) >= 1;
    };
    // Between two neighbouring points of A, B, C, D the same case of the degree decides, and each
    // case is constant or monotone in x; so on each such piece the engine's degree, sampled at the
    // ends and searched in between, gives the non-zero part exactly.
    i64 knip[4] = {l.A, l.B, l.C, l.D};
    std::sort(knip, knip + 4);
    i64 van = v.Min;
    // Handles one piece lo..hi. If both ends are 0, the whole piece is 0, because the degree is
    // monotone there. If both ends are above 0, the whole piece is kept. Otherwise a binary search
    // finds the crossing.
    const auto Stuk = [&](i64 lo, i64 hi) {
        const bool links = boven(lo), rechts = boven(hi);
        if (!links && !rechts) return;
        if (!links) {            // rising: the first x above 0
            i64 a = lo, b = hi;  // boven(a) false, boven(b) true
            // Invariant: boven(a) is false and boven(b) is true, and the gap halves until they are
            // neighbours. Example on 0..10 with the degree above 0 from 4: m=5 gives b=5, m=2
            // gives a=2, m=3 gives a=3, m=4 gives b=4, and lo becomes 4.
            while (b - a > 1) {
                const i64 m = a + (b - a) / 2;
                (boven(m) ? b : a) = m;
            }
            lo = b;
        } else if (!rechts) {    // falling: the last x above 0
            i64 a = lo, b = hi;  // boven(a) true, boven(b) false
            while (b - a > 1) {
                const i64 m = a + (b - a) / 2;
                (boven(m) ? a : b) = m;
            }
            hi = a;
        }
        // A piece that starts right after the previous interval extends it, so a label that is
        // non-zero across a corner point yields one interval.
        if (!uit.empty() && i64{uit.back().Tot} + 1 == lo)
            uit.back().Tot = static_cast<std::int32_t>(hi);
        else
            uit.push_back({static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi)});
    };
    for (const i64 t : knip) {
        // Points below van are skipped, which also drops repeated points, since van has already
        // passed them; points at or above Max are left to the final piece.
        if (t < van || t >= v.Max) continue;
        Stuk(van, t);
        // The next piece starts after t, so t belongs to exactly one piece.
        van = t + 1;
    }
    Stuk(van, v.Max);
    return uit;
}

// With no bound inputs the space holds one point. Zoek(0, 0) then yields one box with no rows, a
// gap of 1 point, while any live rule yields no box.
TGaten BerekenGaten(const TFuzzyModel& model) {
    const TBinding b = Bind(model);
    TGaten g;
    g.AantalRijen = b.AantalRijen;
    g.Punten = TGetal(1);
    // Every row is named before an empty range ends the count.
    for (int k = 0; k < b.AantalRijen; ++k) g.RijVariabele[k] = b.RijVariabele[k];
    for (int k = 0; k < b.AantalRijen; ++k) {
        const TVariabele& v = model.VariabeleLijst[b.RijVariabele[k]];
        if (IsLeeg(v)) {
            g.Punten = TGetal(0);
            return g;  // no input point at all, so no gap either
        }
        // Punten is the product of the row widths; for example, 0..10 and -5..5 give 11·11 = 121.
        g.Punten *= Breedte({v.Min, v.Max});
    }
    // Cellen is reached only after every bound range is known to be non-empty.
    const TCellen c = Cellen(model, b);
    TGatenZoeker zoeker(c);
    for (const TBlok& blok : zoeker.Zoek(0, c.Levend)) {
        TGat gat{};
        gat.Punten = TGetal(1);
        for (int k = 0; k < b.AantalRijen; ++k) {
            const auto [lo, hi] = blok.Seg[static_cast<std::size_t>(k)];
            // A box's range on a row runs from the Van of its first segment to the Tot of its
            // last; the segments are consecutive, so no number is skipped.
            gat.Bereik[k] = {c.Deel[k][static_cast<std::size_t>(lo)].Van,
                             c.Deel[k][static_cast<std::size_t>(hi)].Tot};
            // This is the midpoint rounded toward Van, computed in 64 bits: 0..9 gives 4, and
            // -9..0 gives -5.
            gat.Voorbeeld[k] = static_cast<std::int32_t>(
                gat.Bereik[k].Van + (i64{gat.Bereik[k].Tot} - gat.Bereik[k].Van) / 2);
            gat.Punten *= Breedte(gat.Bereik[k]);
        }
        // The boxes are disjoint, so their sizes add up to the no-fire count.
        g.PuntenZonderRegel += gat.Punten;
        g.Gaten.push_back(gat);
    }
    return g;
}

namespace {

int EersteLegeRij(const TFuzzyModel& model, const TBinding& b) {
    for (int k = 0; k < b.AantalRijen; ++k)
        if (IsLeeg(model.VariabeleLijst[b.RijVariabele[k]])) return k;
    return -1;
}

// A condition that alone can never be met: on no input, an unknown label, or one that is 0
// everywhere. False when every condition alone can be met.
bool OnmogelijkeVoorwaarde(const TFuzzyModel& model, const TBinding& b, const TRegel& regel,
                           TNooitVurendeRegel& n) {
    for (int i = 0; i < AantalVoorwaarden(regel); ++i) {
        const TRegelTerm& t = regel.Termen[i];
        n.Term = i;
        // The checks run in TNooitReden order, and each one relies on the one before it:
        // LabelBestaat needs a variable already known to be bound.
        if (!IsInput(b, t.Variabele))
            n.Reden = TNooitReden::GeenInput;
        else if (!LabelBestaat(model, t.Variabele, t.Label))
            n.Reden = TNooitReden::OnbekendLabel;
        else if (NietNulDeel(model, t.Variabele, t.Label).empty())
            n.Reden = TNooitReden::LabelNooitBovenNul;
        else
            continue;
        return true;
    }
    // Resetting to -1 lets OnverenigbareVoorwaarden read n.Term < 0 as "no pair named yet".
    n.Term = -1;
    return false;
}

bool SamenBovenNul(const TFuzzyModel& model, const TRegelTerm& a, const TRegelTerm& z) {
    // Two conditions can both be above 0 only where some interval of one overlaps some interval of
    // the other.
    for (const TInterval& x : NietNulDeel(model, a.Variabele, a.Label))
        for (const TInterval& y : NietNulDeel(model, z.Variabele, z.Label))
            if (x.Van <= y.Tot && y.Van <= x.Tot) return true;
    return false;
}

// An input on which the rule's conditions are never all above 0 at once. False when there is
// none.
bool OnverenigbareVoorwaarden(const TFuzzyModel& model, const TBinding& b, const TCellen& c, int r,
                              TNooitVurendeRegel& n) {
    // Cells are products of row segments, so a rule whose mask is non-empty on every row fires in
    // some cell; the rule can only fail here through a row whose mask is empty. This runs only
    // after every condition alone was found satisfiable, so an empty row means the conditions on
    // it exclude one another.
    const TRegel& regel = model.RegelLijst[r];
    for (int k = 0; k < b.AantalRijen; ++k) {
        if (c.Toegestaan[r][k] != 0) continue;
        n.Reden = TNooitReden::Overig;
        n.Rij = k;
        // Mostly two conditions on one input that never overlap: name them.
        for (int i = 0; i < AantalVoorwaarden(regel) && n.Term < 0; ++i)
            for (int j = i + 1; j < AantalVoorwaarden(regel) && n.Term < 0; ++j) {
                const TRegelTerm& a = regel.Termen[i];
                const TRegelTerm& z = regel.Termen[j];
                // Only conditions on the failing row's variable can empty that row's mask.
                if (a.Variabele != b.RijVariabele[k] || z.Variabele != a.Variabele) continue;
                if (!SamenBovenNul(model, a, z)) {
                    n.Reden = TNooitReden::NooitSamen;
                    n.Term = i;
                    n.Term2 = j;
                }
            }
        // A label may be non-zero on several intervals, so three or more conditions can clash even
        // when every pair overlaps; the reason then stays Overig, naming only the row.
        return true;
    }
    return false;
}

// A missing conclusion is reported first. Next, an empty input range stops every rule that has a
// conclusion. Then single conditions are checked, and last, conflicts on one row. A rule that
// passes every check can fire and is not listed.
std::vector<TNooitVurendeRegel> NooitVurendeRegels(const TFuzzyModel& model, const TBinding& b) {
    std::vector<TNooitVurendeRegel> uit;
    const int leegRij = EersteLegeRij(model, b);
    const TCellen c = Cellen(model, b);
    for (int r = 0; r < Begrensd(model.AantalRegels, MaxRegels); ++r) {
        const TRegel& regel = model.RegelLijst[r];
        // Regel and Reden are set here; Term, Term2 and Rij stay -1 unless a check fills them.
        TNooitVurendeRegel n{r, TNooitReden::Overig};
        if (!HeeftConclusie(model, regel))
            n.Reden = TNooitReden::GeenConclusie;
        else if (leegRij >= 0) {
            n.Reden = TNooitReden::LeegBereik;
            n.Rij = leegRij;
        } else if (!OnmogelijkeVoorwaarde(model, b, regel, n) &&
                   !OnverenigbareVoorwaarden(model, b, c, r, n))
            continue;
        uit.push_back(n);
    }
    return uit;
}

// Covers every variable, outputs included; a variable with Min above Max lists all of its labels,
// since NietNulDeel returns nothing for it.
std::vector<TLabelVerwijzing> LabelsNooitBovenNul(const TFuzzyModel& model) {
    std::vector<TLabelVerwijzing> uit;
    for (int v = 0; v < Begrensd(model.AantalVariabelen, MaxVariabelen); ++v)
        for (int j = 0; j < Begrensd(model.VariabeleLijst[v].AantalLabels, MaxLabels); ++j)
            if (NietNulDeel(model, v, j).empty()) uit.push_back({v, j});
    return uit;
}

// Conclusions count as uses here, unlike in OngebruikteInputs, which reads only conditions.
std::vector<TLabelVerwijzing> OngebruikteLabels(const TFuzzyModel& model) {
    const int variabelen = Begrensd(model.AantalVariabelen, MaxVariabelen);
    bool gebruikt[MaxVariabelen][MaxLabels] = {};
    for (int r = 0; r < Begrensd(model.AantalRegels, MaxRegels); ++r) {
        const TRegel& regel = model.RegelLijst[r];
        for (int i = 0; i < Begrensd(regel.AantalTermen, MaxTermen); ++i) {
            const TRegelTerm& t = regel.Termen[i];
            if (t.Variabele >= 0 && t.Variabele < variabelen &&
                LabelBestaat(model, t.Variabele, t.Label))
                gebruikt[t.Variabele][t.Label] = true;
        }
    }
    std::vector<TLabelVerwijzing> uit;
    for (int v = 0; v < variabelen; ++v)
        for (int j = 0; j < Begrensd(model.VariabeleLijst[v].AantalLabels, MaxLabels); ++j)
            if (!gebruikt[v][j]) uit.push_back({v, j});
    return uit;
}

// A row's variable counts as used once any rule names it in a condition, whether or not that rule
// can fire.
std::vector<int> OngebruikteInputs(const TFuzzyModel& model, const TBinding& b) {
    const int variabelen = Begrensd(model.AantalVariabelen, MaxVariabelen);
    bool inVoorwaarde[MaxVariabelen] = {};
    for (int r = 0; r < Begrensd(model.AantalRegels, MaxRegels); ++r) {
        const TRegel& regel = model.RegelLijst[r];
        for (int i = 0; i < AantalVoorwaarden(regel); ++i) {
            const int v = regel.Termen[i].Variabele;
            if (v >= 0 && v < variabelen) inVoorwaarde[v] = true;
        }
    }
    std::vector<int> uit;
    for (int k = 0; k < b.AantalRijen; ++k)
        if (!inVoorwaarde[b.RijVariabele[k]]) uit.push_back(b.RijVariabele[k]);
    return uit;
}

// Pairs of rules with the same set of conditions: the same conclusion makes them double, another
// makes them contradict each other.
void GelijkeVoorwaarden(const TFuzzyModel& model, TBevindingen& f) {
    // Example: the conditions (2,1),(0,3),(2,1) and the conditions (0,3),(2,1) both become
    // {(0,3),(2,1)}, so the two rules compare equal.
    const int regels = Begrensd(model.AantalRegels, MaxRegels);
    // Conditions as a set: order and repeats change no minimum.
    std::vector<std::pair<int, int>> voorwaarden[MaxRegels];
    for (int r = 0; r < regels; ++r) {
        const TRegel& regel = model.RegelLijst[r];
        for (int i = 0; i < AantalVoorwaarden(regel); ++i)
            voorwaarden[r].emplace_back(regel.Termen[i].Variabele, regel.Termen[i].Label);
        std::sort(voorwaarden[r].begin(), voorwaarden[r].end());
        voorwaarden[r].erase(std::unique(voorwaarden[r].begin(), voorwaarden[r].end()),
                             voorwaarden[r].end());
    }
    for (int r = 0; r < regels; ++r)
        for (int s = r + 1; s < regels; ++s) {
            const TRegel& x = model.RegelLijst[r];
            const TRegel& y = model.RegelLijst[s];
            // Rules without a conclusion take no part.
            if (!HeeftConclusie(model, x) || !HeeftConclusie(model, y) ||
                voorwaarden[r] != voorwaarden[s])
                continue;
            // The last term is the conclusion; equal variable and label make the pair double,
            // anything else makes it contradictory.
            const TRegelTerm& cx = x.Termen[Begrensd(x.AantalTermen, MaxTermen) - 1];
            const TRegelTerm& cy = y.Termen[Begrensd(y.AantalTermen, MaxTermen) - 1];
            if (cx.Variabele == cy.Variabele && cx.Label == cy.Label)
                f.DubbeleRegels.push_back({r, s});
            else
                f.TegenstrijdigeRegels.push_back({r, s});
        }
}

// True when any interval in delen shares at least one number with bereik.
bool Raakt(const std::vector<TInterval>& delen, const TInterval& bereik) {
    for (const TInterval& d : delen)
        if (d.Van <= bereik.Tot && bereik.Van <= d.Tot) return true;
    return false;
}

}  // namespace

// Binds once and shares the binding with the checks that need rows.
TBevindingen BerekenBevindingen(const TFuzzyModel& model) {
    const TBinding b = Bind(model);
    TBevindingen f;
    f.NooitVurendeRegels = NooitVurendeRegels(model, b);
    f.LabelsNooitBovenNul = LabelsNooitBovenNul(model);
    f.OngebruikteLabels = OngebruikteLabels(model);
    f.OngebruikteInputs = OngebruikteInputs(model, b);
    GelijkeVoorwaarden(model, f);
    return f;
}

int SterksteLabel(const TFuzzyModel& model, int variabele, std::int32_t waarde) {
    if (variabele < 0 || variabele >= Begrensd(model.AantalVariabelen, MaxVariabelen)) return -1;
    int beste = -1;
    std::int32_t hoogste = 0;
    i64 afstand = 0;
    for (int j = 0; j < Begrensd(model.VariabeleLijst[variabele].AantalLabels, MaxLabels); ++j) {
        const std::int32_t graad = Lidmaatschapsgraad(model, variabele, j, waarde);
        if (graad > hoogste) {
            hoogste = graad;
            beste = j;
        }
        if (hoogste > 0) continue;
        for (const TInterval& d : NietNulDeel(model, variabele, j)) {
            // The distance from waarde to the interval, 0 inside it, computed in 64 bits because
            // the difference of two int32 values can overflow.
            const i64 a = waarde < d.Van   ? i64{d.Van} - waarde
                          : waarde > d.Tot ? i64{waarde} - d.Tot
                                           : 0;
            // A strict < keeps the earlier label on a tie.
            if (beste < 0 || a < afstand) {
                beste = j;
                afstand = a;
            }
        }
    }
    return beste;
}

// Rows are checked in order, and the first row on which no label touches the hole's range explains
// the hole. Only when every row has a label there does the cause stay GeenRegel.
TGatOorzaak OorzaakVan(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat) {
    TGatOorzaak o;
    for (int k = 0; k < gaten.AantalRijen; ++k) {
        const int v = gaten.RijVariabele[k];
        const TVariabele& var = model.VariabeleLijst[v];
        const TInterval& bereik = gat.Bereik[k];
        bool ergens = false, hier = false;
        i64 onder = 0, boven = 0;
        for (int j = 0; j < Begrensd(var.AantalLabels, MaxLabels); ++j) {
            const std::vector<TInterval> delen = NietNulDeel(model, v, j);
            ergens = ergens || !delen.empty();
            hier = hier || Raakt(delen, bereik);
            for (const TInterval& d : delen) {
                // Links tracks the label whose non-zero part ends closest below the hole, and
                // Rechts the one that begins closest above it; onder and boven hold those ends for
                // this row only.
                if (d.Tot < bereik.Van && (o.Links < 0 || d.Tot > onder)) {
                    o.Links = j;
                    onder = d.Tot;
                }
                if (d.Van > bereik.Tot && (o.Rechts < 0 || d.Van < boven)) {
                    o.Rechts = j;
                    boven = d.Van;
                }
            }
        }
        if (hier) {
            // Values found on a row that does have a label in the hole must not carry over to the
            // next row's cause.
            o.Links = o.Rechts = -1;
            continue;
        }
        o.Rij = k;
        if (!ergens)
            o.Soort = TGatSoort::GeenLabel;
        else if (bereik.Van == bereik.Tot && bereik.Van == var.Min)
            o.Soort = TGatSoort::BijMin;
        else if (bereik.Van == bereik.Tot && bereik.Tot == var.Max)
            o.Soort = TGatSoort::BijMax;
        else
            o.Soort = TGatSoort::TussenLabels;
        return o;
    }
    for (int k = 0; k < gaten.AantalRijen; ++k)
        o.Labels[k] = SterksteLabel(model, gaten.RijVariabele[k], gat.Voorbeeld[k]);
    return o;
}

// The number of conditions is capped at MaxTermen − 1 to leave room for the conclusion. Example:
// three rows give EN, EN, DAN, with the conclusion as term 3. A row where SterksteLabel finds
// nothing gets label -1, and with no rows the rule is just the conclusion.
TRegel RegelVoorGat(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat) {
    TRegel regel{};
    const int n = std::min(gaten.AantalRijen, MaxTermen - 1);
    for (int k = 0; k < n; ++k)
        regel.Termen[k] = {gaten.RijVariabele[k],
                           SterksteLabel(model, gaten.RijVariabele[k], gat.Voorbeeld[k]),
                           static_cast<std::int8_t>(k + 1 < n ? KoppelEN : KoppelDAN)};
    regel.Termen[n] = {OutputVariabele(model), -1, KoppelGeen};
    regel.AantalTermen = n + 1;
    return regel;
}

// The inputs are bound twice, once for the gaps and once for the findings.
TAnalyse Analyseer(const TFuzzyModel& model) {
    return {BerekenGaten(model), BerekenBevindingen(model)};
}
