#include "inference/Voorbereid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__) && \
    !defined(WERKBANK_ZONDER_SIMD)
#define WERKBANK_X86 1
#include <immintrin.h>
#endif

// The vector kernel passes vectors of 32 bytes only to functions inlined into one compiled for
// them; no call crosses the ABI the warning is about.
#pragma GCC diagnostic ignored "-Wpsabi"

// A block is evaluated in stages over all its rows, each stage a short loop without branches on
// the values: the degrees of every row (one table look-up per input), the firing strengths as
// bytes (sixteen or thirty-two rows per minimum), then the outcome from tables per rule and
// strength that hold the very doubles the step-by-step evaluation forms.

namespace {

using i64 = std::int64_t;

constexpr int Nul = 3 * MaxInputs;      // the degree of a condition that names nothing: 0
constexpr int Vol = 3 * MaxInputs + 1;  // the degree of the condition a rule lacks: 100
constexpr int Posities = 3 * MaxInputs + 2;

// Values spanned by one input's table at most (16 KiB of table).
constexpr i64 MaxTabel = 4096;

std::int32_t Geheel(double q) {
    if (q != q) return 0;
    if (!(q > -2147483649.0)) return INT32_MIN;
    if (!(q < 2147483648.0)) return INT32_MAX;
    return static_cast<std::int32_t>(q);
}

// m * 0.01 for every whole percentage m, the height of a rule of strength m.
struct THoogte {
    double waarde[101];
    constexpr THoogte() : waarde{} {
        for (int m = 0; m <= 100; ++m) waarde[m] = m * 0.01;
    }
};
constexpr THoogte Hoogte;

inline std::int32_t Klem(std::int32_t x, std::int32_t laag, std::int32_t hoog) {
    return x < laag ? laag : x > hoog ? hoog : x;
}

}  // namespace

TVoorbereid::TVoorbereid(const TFuzzyModel& model) {
    zwaartepunt_ = IsZwaartepunt(model);

    // The rows as KoppelInputs binds them.
    int rijVan[MaxVariabelen] = {-1, -1, -1, -1, -1, -1};
    const int variabelen = AantalVariabelen(model);
    for (int v = 0; v < variabelen && rijen_ < MaxInputs; ++v) {
        if (!IsInputVariabele(model.VariabeleLijst[v])) continue;
        rijVan[v] = rijen_;
        rijVariabele_[rijen_++] = v;
    }

    for (int k = 0; k < rijen_; ++k) {
        const TVariabele& var = model.VariabeleLijst[rijVariabele_[k]];
        TRijGraden& rg = graden_[k];
        rg.labels = AantalLabels(var);
        i64 laag = 0, hoog = 0;
        for (int l = 0; l < rg.labels; ++l) {
            const TFuzzyLabel& lab = var.Labels[l];
            rg.label[l] = lab;
            const std::int32_t p[4] = {lab.A, lab.B, lab.C, lab.D};
            for (int i = 0; i < 4; ++i) {
                if ((l == 0 && i == 0) || p[i] < laag) laag = p[i];
                if ((l == 0 && i == 0) || p[i] > hoog) hoog = p[i];
            }
        }
        // Below every point each case fails (degree 0); above every point the last case holds
        // (degree 0): one value beyond either end stands for all values beyond it.
        laag = std::max<i64>(laag - 1, INT32_MIN);
        hoog = std::min<i64>(hoog + 1, INT32_MAX);
        rg.tabel = hoog - laag < MaxTabel;
        if (!rg.tabel) continue;
        rg.laag = static_cast<std::int32_t>(laag);
        rg.hoog = static_cast<std::int32_t>(hoog);
        rg.begin = static_cast<std::uint32_t>(tabel_.size());
        for (i64 x = laag; x <= hoog; ++x) {
            std::uint32_t drie = 0;
            for (int l = 0; l < rg.labels; ++l)
                drie |= static_cast<std::uint32_t>(
                            Lidmaatschapsgraad(rg.label[l], static_cast<std::int32_t>(x)))
                        << (8 * l);
            tabel_.push_back(drie);
        }
    }

    regels_ = AantalRegels(model);
    for (int r = 0; r < regels_; ++r) {
        const TRegel& regel = model.RegelLijst[r];
        const int n = AantalTermen(regel);
        heeftConclusie_[r] = HeeftConclusie(model, regel);
        int& aantal = aantalCondities_[r];
        if (!heeftConclusie_[r]) {
            // It never fires.
            conditie_[r][aantal++] = Nul;
            continue;
        }
        for (int i = 0; i + 1 < n; ++i) {
            const TRegelTerm& t = regel.Termen[i];
            int plaats = Nul;
            if (t.Variabele >= 0 && t.Variabele < MaxVariabelen && rijVan[t.Variabele] >= 0 &&
                t.Label >= 0 && t.Label < graden_[rijVan[t.Variabele]].labels)
                plaats = 3 * rijVan[t.Variabele] + t.Label;
            conditie_[r][aantal++] = static_cast<std::uint8_t>(plaats);
        }
        if (aantal == 0) conditie_[r][aantal++] = Vol;

        const TRegelTerm& c = *Conclusie(regel);
        const TFuzzyLabel& l = model.VariabeleLijst[c.Variabele].Labels[c.Label];
        conclusie_[r] = l;
        // The reference's own doubles, for every strength.
        for (int m = 1; m <= 100; ++m) {
            const TRegelResultaat set = Implicatie(l, m);
            gewogen_[r][m] = set.Punten[2].Y * Centrum(set);
            top_[r][m] = set.Punten[2].X;
        }
    }
}

// ---- one row -----------------------------------------------------------------------------

std::uint32_t TVoorbereid::GradenVan(int rij, std::int32_t waarde) const {
    const TRijGraden& rg = graden_[rij];
    if (rg.tabel)
        return tabel_[rg.begin +
                      static_cast<std::uint32_t>(Klem(waarde, rg.laag, rg.hoog) - i64{rg.laag})];
    std::uint32_t drie = 0;
    for (int l = 0; l < rg.labels; ++l)
        drie |= static_cast<std::uint32_t>(Lidmaatschapsgraad(rg.label[l], waarde)) << (8 * l);
    return drie;
}

std::int32_t TVoorbereid::Sterkte(const std::uint8_t* graden, int r) const {
    std::int32_t m = 100;
    for (int i = 0; i < aantalCondities_[r]; ++i)
        m = std::min<std::int32_t>(m, graden[conditie_[r][i]]);
    return m;
}

// From the strengths of the rules in percent. Heights are m * 0.01, which grows with m, so the
// rules at the largest height are those at the largest m.
std::int32_t TVoorbereid::Uitkomst(const std::uint8_t* sterkte, bool& gevuurd) const {
    int hoogste = 0;
    for (int r = 0; r < regels_; ++r) hoogste = std::max<int>(hoogste, sterkte[r]);
    gevuurd = hoogste > 0;
    if (!gevuurd) return 0;
    if (zwaartepunt_) {
        double s1 = 0, s2 = 0;
        for (int r = 0; r < regels_; ++r) {
            s1 = gewogen_[r][sterkte[r]] + s1;
            s2 = s2 + sterkte[r] * 0.01;
        }
        return Geheel(s1 / s2);
    }
    double som = 0;
    std::int32_t aantal = 0;
    for (int r = 0; r < regels_; ++r)
        if (sterkte[r] == hoogste) {
            som = som + top_[r][hoogste];
            ++aantal;
        }
    return Geheel(som / aantal);
}

bool TVoorbereid::Evalueer(const std::int32_t* waarden, std::int32_t& uitkomst) const {
    std::uint8_t graden[Posities] = {};
    for (int k = 0; k < rijen_; ++k) {
        const std::uint32_t drie = GradenVan(k, waarden[k]);
        graden[3 * k] = static_cast<std::uint8_t>(drie);
        graden[3 * k + 1] = static_cast<std::uint8_t>(drie >> 8);
        graden[3 * k + 2] = static_cast<std::uint8_t>(drie >> 16);
    }
    graden[Vol] = 100;
    std::uint8_t sterkte[MaxRegels];
    for (int r = 0; r < regels_; ++r) sterkte[r] = static_cast<std::uint8_t>(Sterkte(graden, r));
    bool gevuurd = false;
    uitkomst = Uitkomst(sterkte, gevuurd);
    return gevuurd;
}

void TVoorbereid::Evalueer(const std::int32_t* waarden, TVolleEvaluatie& uitleg) const {
    uitleg = TVolleEvaluatie{};
    std::uint8_t graden[Posities] = {};
    for (int k = 0; k < rijen_; ++k) {
        const std::uint32_t drie = GradenVan(k, waarden[k]);
        for (int l = 0; l < MaxLabels; ++l) {
            graden[3 * k + l] = static_cast<std::uint8_t>(drie >> (8 * l));
            uitleg.Graad[k][l] = graden[3 * k + l];
        }
    }
    graden[Vol] = 100;
    std::uint8_t sterkte[MaxRegels] = {};
    for (int r = 0; r < regels_; ++r) {
        if (!heeftConclusie_[r]) continue;
        const std::int32_t m = Sterkte(graden, r);
        sterkte[r] = static_cast<std::uint8_t>(m);
        uitleg.Sterkte[r] = m;
        uitleg.RegelResultaten[r] = Implicatie(conclusie_[r], m);
        if (m == 0) uitleg.Sterkte[r] = 0;
    }
    uitleg.Uitkomst = Uitkomst(sterkte, uitleg.ErIsGevuurd);
}

// ---- blocks ------------------------------------------------------------------------------

TVectorSoort BesteVectorSoort() {
#ifdef WERKBANK_X86
    if (__builtin_cpu_supports("avx2")) return TVectorSoort::Avx2;
    return TVectorSoort::Sse2;
#else
    return TVectorSoort::Scalair;
#endif
}

bool KanVectorSoort(TVectorSoort soort) {
    switch (soort) {
        case TVectorSoort::Scalair:
            return true;
        case TVectorSoort::Sse2:
            return BesteVectorSoort() != TVectorSoort::Scalair;
        case TVectorSoort::Avx2:
            return BesteVectorSoort() == TVectorSoort::Avx2;
    }
    return false;
}

void TVoorbereid::EvalueerBlok(TBlok& blok, int aantal) const {
    static const TVectorSoort beste = BesteVectorSoort();
    EvalueerBlok(blok, aantal, beste);
}

void TVoorbereid::EvalueerBlok(TBlok& blok, int aantal, TVectorSoort soort) const {
    aantal = BinnenArray(aantal, BlokRijen);
    if (!KanVectorSoort(soort)) soort = TVectorSoort::Scalair;
    switch (soort) {
        case TVectorSoort::Avx2:
            BlokAvx2(blok, aantal);
            break;
        case TVectorSoort::Sse2:
            BlokSse2(blok, aantal);
            break;
        default:
            BlokScalair(blok, aantal);
    }
}

void TVoorbereid::BlokScalair(TBlok& blok, int aantal) const {
    for (int i = 0; i < aantal; ++i) {
        std::int32_t waarden[MaxInputs];
        for (int k = 0; k < rijen_; ++k) waarden[k] = blok.Waarde[k][i];
        bool gevuurd = Evalueer(waarden, blok.Uitkomst[i]);
        blok.Gevuurd[i] = gevuurd;
    }
}

// ---- the vector kernel -------------------------------------------------------------------
//
// Written once over the width W in bytes with the compiler's generic vectors: a group is W rows
// (a byte each for degrees and strengths), W / 4 rows of int32 values, W / 8 rows of doubles.
// BlokSse2 compiles it for 16 bytes, BlokAvx2 inlines it into a function compiled for AVX2.

namespace {

template <typename T, int W>
using Vector [[gnu::vector_size(W)]] = T;

template <typename V>
[[gnu::always_inline]] inline V Laad(const void* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
[[gnu::always_inline]] inline void Bewaar(void* p, const V& v) {
    std::memcpy(p, &v, sizeof v);
}

// Every second byte of a and then of b, from byte `eerste` on: with pack instructions where the
// width has them.
template <int eerste, typename V, std::size_t... I>
[[gnu::always_inline]] inline V OmDeAndere(const V& a, const V& b, std::index_sequence<I...>) {
    return __builtin_shufflevector(a, b, (2 * I + eerste)...);
}
template <int eerste, typename V>
[[gnu::always_inline]] inline V OmDeAndere(const V& a, const V& b) {
    return OmDeAndere<eerste>(a, b, std::make_index_sequence<sizeof(V)>{});
}

// Look-ups per lane: e[l] = t[w[l]]. A load per lane; AVX2 has an instruction for it. (Those
// overloads are compiled for AVX2 and inlined where the kernel is.)
template <typename V, typename I>
[[gnu::always_inline]] inline void Verzamel(const std::uint32_t* t, const I& w, V& e) {
#pragma GCC unroll 8
    for (int l = 0; l < static_cast<int>(sizeof(V) / sizeof(e[0])); ++l)
        e[l] = static_cast<std::int32_t>(t[static_cast<std::uint32_t>(w[l])]);
}
template <typename V, typename I>
[[gnu::always_inline]] inline void Verzamel(const double* t, const I& w, V& e) {
#pragma GCC unroll 4
    for (int l = 0; l < static_cast<int>(sizeof(V) / sizeof(e[0])); ++l) e[l] = t[w[l]];
}

#ifdef WERKBANK_X86
__attribute__((target("avx2"))) inline void Verzamel(const std::uint32_t* t,
                                                     const Vector<std::int32_t, 32>& w,
                                                     Vector<std::int32_t, 32>& e) {
    e = reinterpret_cast<Vector<std::int32_t, 32>>(
        _mm256_i32gather_epi32(reinterpret_cast<const int*>(t), reinterpret_cast<__m256i>(w), 4));
}
__attribute__((target("avx2"))) inline void Verzamel(const double* t,
                                                     const Vector<std::int32_t, 16>& w,
                                                     Vector<double, 32>& e) {
    // (The masked form: the plain one reads an undefined register, which GCC warns about.)
    const __m256d alle = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    e = _mm256_mask_i32gather_pd(_mm256_setzero_pd(), t, reinterpret_cast<__m128i>(w), alle, 8);
}
#endif

// The heights m * 0.01 of rules of strengths m, the very doubles of the table Hoogte: looked up,
// or with AVX2, where two look-ups cost more than converting and multiplying, computed.
template <typename V, typename I>
[[gnu::always_inline]] inline void Hoogten(const I& m, V& mu) {
    Verzamel(Hoogte.waarde, m, mu);
}

#ifdef WERKBANK_X86
__attribute__((target("avx2"))) inline void Hoogten(const Vector<std::int32_t, 16>& m,
                                                    Vector<double, 32>& mu) {
    // (Not __builtin_convertvector, which GCC 12 splits into two halves here.)
    mu = _mm256_cvtepi32_pd(reinterpret_cast<__m128i>(m)) * 0.01;
}
#endif

}  // namespace

template <int W>
[[gnu::always_inline]] inline void TVoorbereid::BlokVector(TBlok& blok, int aantal) const {
    using Bytes = Vector<std::uint8_t, W>;
    using Gehelen = Vector<std::int32_t, W>;
    using Reeel = Vector<double, W>;
    constexpr int gehelen = W / 4, reeel = W / 8;  // rows per vector of int32, of doubles

    alignas(32) std::uint8_t graden[Posities][BlokRijen];
    alignas(32) std::uint8_t sterkte[MaxRegels][BlokRijen];
    // The stages run over whole groups; the rows past `aantal` hold degrees 0 and are not read
    // back.
    const int eind = (aantal + W - 1) / W * W;
    const int vol = aantal / W * W;

    // The degrees: a table entry per row holds the three labels' degrees in its low bytes; byte
    // l of the entries of W rows is row 3k + l of the degrees.
    for (int k = 0; k < rijen_; ++k) {
        const TRijGraden& rg = graden_[k];
        std::uint8_t* g0 = graden[3 * k];
        std::uint8_t* g1 = graden[3 * k + 1];
        std::uint8_t* g2 = graden[3 * k + 2];
        const std::int32_t* x = blok.Waarde[k];
        int i = 0;
        if (rg.tabel) {
            const std::uint32_t* t = tabel_.data() + rg.begin;
            const Gehelen laag = Gehelen{} + rg.laag, hoog = Gehelen{} + rg.hoog;
            for (; i < vol; i += W) {
                Bytes e[4];
                for (int j = 0; j < 4; ++j) {
                    Gehelen w = Laad<Gehelen>(x + i + gehelen * j);
                    w = w < laag ? laag : w;
                    w = w > hoog ? hoog : w;
                    w -= laag;
                    Gehelen ingang;
                    Verzamel(t, w, ingang);
                    e[j] = std::bit_cast<Bytes>(ingang);
                }
                // Bytes 0 and 2 of every entry, then bytes 1 and 3; then every second of those.
                const Bytes even01 = OmDeAndere<0>(e[0], e[1]), even23 = OmDeAndere<0>(e[2], e[3]);
                const Bytes oneven01 = OmDeAndere<1>(e[0], e[1]);
                const Bytes oneven23 = OmDeAndere<1>(e[2], e[3]);
                Bewaar(g0 + i, OmDeAndere<0>(even01, even23));
                Bewaar(g1 + i, OmDeAndere<0>(oneven01, oneven23));
                Bewaar(g2 + i, OmDeAndere<1>(even01, even23));
            }
        }
        for (; i < aantal; ++i) {
            const std::uint32_t drie = GradenVan(k, x[i]);
            g0[i] = static_cast<std::uint8_t>(drie);
            g1[i] = static_cast<std::uint8_t>(drie >> 8);
            g2[i] = static_cast<std::uint8_t>(drie >> 16);
        }
        for (; i < eind; ++i) g0[i] = g1[i] = g2[i] = 0;
    }
    std::memset(graden[Nul], 0, static_cast<std::size_t>(eind));
    std::memset(graden[Vol], 100, static_cast<std::size_t>(eind));

    // The strengths: the least degree of a rule's conditions.
    for (int r = 0; r < regels_; ++r) {
        const std::uint8_t* c = conditie_[r];
        const int n = aantalCondities_[r];
        for (int i = 0; i < eind; i += W) {
            Bytes m = Laad<Bytes>(graden[c[0]] + i);
            for (int j = 1; j < n; ++j) {
                const Bytes g = Laad<Bytes>(graden[c[j]] + i);
                m = g < m ? g : m;
            }
            Bewaar(sterkte[r] + i, m);
        }
    }

    // The largest strength; a row fired where it is above 0.
    alignas(32) std::uint8_t hoogste[BlokRijen];
    alignas(32) std::uint8_t gevuurd[BlokRijen];
    for (int i = 0; i < eind; i += W) {
        Bytes h = {};
        for (int r = 0; r < regels_; ++r) {
            const Bytes m = Laad<Bytes>(sterkte[r] + i);
            h = m > h ? m : h;
        }
        Bewaar(hoogste + i, h);
        Bewaar(gevuurd + i, std::bit_cast<Bytes>(h != 0) & 1);
    }
    std::memcpy(blok.Gevuurd, gevuurd, static_cast<std::size_t>(aantal));

    // A row that did not fire divides 0 by 0 or is skipped; its quotient is not read.
    alignas(32) double quotient[BlokRijen];
    if (zwaartepunt_) {
        // In rule order, as the step-by-step evaluation adds: two vectors of rows at a time, so
        // that two chains of additions overlap.
        using Sterkten = Vector<std::int32_t, W / 2>;  // as many as Reeel
        for (int i = 0; i < eind; i += 2 * reeel) {
            Reeel s1[2] = {}, s2[2] = {};
            for (int r = 0; r < regels_; ++r) {
                for (int h = 0; h < 2; ++h) {
                    const std::uint8_t* m = sterkte[r] + i + reeel * h;
                    Sterkten mi;
#pragma GCC unroll 4
                    for (int l = 0; l < reeel; ++l) mi[l] = m[l];
                    Reeel g, mu;
                    Verzamel(gewogen_[r], mi, g);
                    Hoogten(mi, mu);
                    s1[h] = g + s1[h];
                    s2[h] = s2[h] + mu;
                }
            }
            Bewaar(quotient + i, s1[0] / s2[0]);
            Bewaar(quotient + i + reeel, s1[1] / s2[1]);
        }
    } else {
        // Per row the rules at the largest strength as bits in rule order: rules 0 to 7 in one
        // byte, 8 and 9 in the other.
        static_assert(MaxRegels <= 16);
        alignas(32) std::uint8_t bij[2][BlokRijen];
        for (int i = 0; i < eind; i += W) {
            const Bytes h = Laad<Bytes>(hoogste + i);
            Bytes bits[2] = {};
            for (int r = 0; r < regels_; ++r) {
                const auto gelijk = Laad<Bytes>(sterkte[r] + i) == h;
                // The rule's bit in every lane, spelled out: a scalar operand is an int here,
                // which some builds refuse to narrow into a vector of bytes.
                Bytes bit;
                std::memset(&bit, 1 << r % 8, sizeof bit);
                bits[r / 8] |= std::bit_cast<Bytes>(gelijk) & bit;
            }
            Bewaar(bij[0] + i, bits[0]);
            Bewaar(bij[1] + i, bits[1]);
        }
        for (int i = 0; i < aantal; ++i) {
            const int h = hoogste[i];
            if (h == 0) continue;
            // Usually one rule holds the maximum; 0 + P2.X is P2.X (which is never -0).
            unsigned bits = bij[0][i] | unsigned{bij[1][i]} << 8;
            double som = top_[__builtin_ctz(bits)][h];
            bits &= bits - 1;
            int n = 1;
            while (bits != 0) {
                som = som + top_[__builtin_ctz(bits)][h];
                bits &= bits - 1;
                ++n;
            }
            quotient[i] = som / n;
        }
    }
    for (int i = 0; i < aantal; ++i) blok.Uitkomst[i] = blok.Gevuurd[i] ? Geheel(quotient[i]) : 0;
}

void TVoorbereid::BlokSse2(TBlok& blok, int aantal) const { BlokVector<16>(blok, aantal); }

#ifdef WERKBANK_X86
__attribute__((target("avx2"))) void TVoorbereid::BlokAvx2(TBlok& blok, int aantal) const {
    BlokVector<32>(blok, aantal);
}
#else
void TVoorbereid::BlokAvx2(TBlok& blok, int aantal) const { BlokVector<16>(blok, aantal); }
#endif
