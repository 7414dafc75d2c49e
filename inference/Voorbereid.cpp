#include "inference/Voorbereid.h"

#include <algorithm>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__) && \
    !defined(WERKBANK_ZONDER_SIMD)
#define WERKBANK_X86 1
#include <immintrin.h>
#endif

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

#ifdef WERKBANK_X86

namespace {

// The degrees of one input in rows i .. i + 15: four times four table entries, each holding the
// three labels' degrees in its low bytes, turned into three rows of sixteen bytes.
inline void VerdeelGraden(__m128i e0, __m128i e1, __m128i e2, __m128i e3, std::uint8_t* g0,
                          std::uint8_t* g1, std::uint8_t* g2) {
    const __m128i ff = _mm_set1_epi32(0xFF);
    std::uint8_t* uit[3] = {g0, g1, g2};
    for (int l = 0; l < 3; ++l) {
        const __m128i a = _mm_and_si128(e0, ff), b = _mm_and_si128(e1, ff);
        const __m128i c = _mm_and_si128(e2, ff), d = _mm_and_si128(e3, ff);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(uit[l]),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
        e0 = _mm_srli_epi32(e0, 8);
        e1 = _mm_srli_epi32(e1, 8);
        e2 = _mm_srli_epi32(e2, 8);
        e3 = _mm_srli_epi32(e3, 8);
    }
}

inline __m128i KlemSse2(__m128i x, __m128i laag, __m128i hoog) {
    const __m128i onder = _mm_cmpgt_epi32(laag, x);
    x = _mm_or_si128(_mm_and_si128(onder, laag), _mm_andnot_si128(onder, x));
    const __m128i boven = _mm_cmpgt_epi32(x, hoog);
    return _mm_or_si128(_mm_and_si128(boven, hoog), _mm_andnot_si128(boven, x));
}

}  // namespace

void TVoorbereid::BlokSse2(TBlok& blok, int aantal) const {
    alignas(32) std::uint8_t graden[Posities][BlokRijen];
    alignas(32) std::uint8_t sterkte[MaxRegels][BlokRijen];
    const int groepen = (aantal + 15) / 16;
    const int vol = aantal & ~15;  // rows in whole groups of sixteen

    for (int k = 0; k < rijen_; ++k) {
        const TRijGraden& rg = graden_[k];
        std::uint8_t* g0 = graden[3 * k];
        std::uint8_t* g1 = graden[3 * k + 1];
        std::uint8_t* g2 = graden[3 * k + 2];
        const std::int32_t* x = blok.Waarde[k];
        int i = 0;
        if (rg.tabel) {
            const std::uint32_t* t = tabel_.data() + rg.begin;
            const __m128i laag = _mm_set1_epi32(rg.laag), hoog = _mm_set1_epi32(rg.hoog);
            for (; i < vol; i += 16) {
                alignas(16) std::int32_t plaats[16];
                for (int j = 0; j < 4; ++j) {
                    const __m128i w =
                        _mm_load_si128(reinterpret_cast<const __m128i*>(x + i + 4 * j));
                    _mm_store_si128(reinterpret_cast<__m128i*>(plaats + 4 * j),
                                    _mm_sub_epi32(KlemSse2(w, laag, hoog), laag));
                }
                __m128i e[4];
                for (int j = 0; j < 4; ++j)
                    e[j] = _mm_set_epi32(static_cast<int>(t[plaats[4 * j + 3]]),
                                         static_cast<int>(t[plaats[4 * j + 2]]),
                                         static_cast<int>(t[plaats[4 * j + 1]]),
                                         static_cast<int>(t[plaats[4 * j]]));
                VerdeelGraden(e[0], e[1], e[2], e[3], g0 + i, g1 + i, g2 + i);
            }
        }
        for (; i < aantal; ++i) {
            const std::uint32_t drie = GradenVan(k, x[i]);
            g0[i] = static_cast<std::uint8_t>(drie);
            g1[i] = static_cast<std::uint8_t>(drie >> 8);
            g2[i] = static_cast<std::uint8_t>(drie >> 16);
        }
        // The rest of the last group is read by the minima below; whatever it holds is unused.
        for (; i < groepen * 16; ++i) g0[i] = g1[i] = g2[i] = 0;
    }
    std::memset(graden[Nul], 0, static_cast<std::size_t>(groepen) * 16);
    std::memset(graden[Vol], 100, static_cast<std::size_t>(groepen) * 16);

    for (int r = 0; r < regels_; ++r) {
        const std::uint8_t* c = conditie_[r];
        const int n = aantalCondities_[r];
        for (int i = 0; i < groepen * 16; i += 16) {
            __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(graden[c[0]] + i));
            for (int j = 1; j < n; ++j)
                m = _mm_min_epu8(
                    m, _mm_load_si128(reinterpret_cast<const __m128i*>(graden[c[j]] + i)));
            _mm_store_si128(reinterpret_cast<__m128i*>(sterkte[r] + i), m);
        }
    }
    UitkomstenSse2(sterkte, blok, aantal, false);
}

// The outcomes of rows 0 .. aantal - 1 from the strengths, sixteen rows at a time for the largest
// strength, two at a time for the sums of the centre of gravity.
void TVoorbereid::UitkomstenSse2(const std::uint8_t (*sterkte)[BlokRijen], TBlok& blok, int aantal,
                                 bool avx2) const {
    const int groepen = (aantal + 15) / 16;
    alignas(16) std::uint8_t hoogste[BlokRijen];
    for (int i = 0; i < groepen * 16; i += 16) {
        __m128i h = _mm_setzero_si128();
        for (int r = 0; r < regels_; ++r)
            h = _mm_max_epu8(h, _mm_load_si128(reinterpret_cast<const __m128i*>(sterkte[r] + i)));
        _mm_store_si128(reinterpret_cast<__m128i*>(hoogste + i), h);
        // Fired: the largest strength above 0.
        const __m128i gevuurd =
            _mm_andnot_si128(_mm_cmpeq_epi8(h, _mm_setzero_si128()), _mm_set1_epi8(1));
        if (i + 16 <= aantal)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(blok.Gevuurd + i), gevuurd);
        else {
            alignas(16) std::uint8_t rest[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(rest), gevuurd);
            std::memcpy(blok.Gevuurd + i, rest, static_cast<std::size_t>(aantal - i));
        }
    }

    alignas(32) double quotient[BlokRijen];
    if (zwaartepunt_ && avx2) {
        ZwaartepuntenAvx2(sterkte, quotient, aantal);
    } else if (zwaartepunt_) {
        // Four rows at a time, as two independent pairs; the rows past the end repeat the last.
        const double* mu = Hoogte.waarde;
        for (int i = 0; i < aantal; i += 4) {
            const int j = std::min(i + 1, aantal - 1), k = std::min(i + 2, aantal - 1),
                      l = std::min(i + 3, aantal - 1);
            __m128d s1a = _mm_setzero_pd(), s2a = _mm_setzero_pd();
            __m128d s1b = _mm_setzero_pd(), s2b = _mm_setzero_pd();
            for (int r = 0; r < regels_; ++r) {
                const std::uint8_t* m = sterkte[r];
                const double* g = gewogen_[r];
                s1a = _mm_add_pd(_mm_loadh_pd(_mm_load_sd(g + m[i]), g + m[j]), s1a);
                s2a = _mm_add_pd(s2a, _mm_loadh_pd(_mm_load_sd(mu + m[i]), mu + m[j]));
                s1b = _mm_add_pd(_mm_loadh_pd(_mm_load_sd(g + m[k]), g + m[l]), s1b);
                s2b = _mm_add_pd(s2b, _mm_loadh_pd(_mm_load_sd(mu + m[k]), mu + m[l]));
            }
            // A row that did not fire divides 0 by 0; its quotient is not used.
            const __m128d qa = _mm_div_pd(s1a, s2a), qb = _mm_div_pd(s1b, s2b);
            _mm_storel_pd(&quotient[i], qa);
            _mm_storeh_pd(&quotient[j], qa);
            _mm_storel_pd(&quotient[k], qb);
            _mm_storeh_pd(&quotient[l], qb);
        }
    } else {
        // Per row, the rules at the largest strength as bits, in rule order.
        alignas(16) std::uint16_t bij[BlokRijen];
        for (int i = 0; i < groepen * 16; i += 16) {
            const __m128i h = _mm_load_si128(reinterpret_cast<const __m128i*>(hoogste + i));
            __m128i laag = _mm_setzero_si128(), hoog = _mm_setzero_si128();
            for (int r = 0; r < regels_; ++r) {
                const __m128i gelijk = _mm_cmpeq_epi8(
                    _mm_load_si128(reinterpret_cast<const __m128i*>(sterkte[r] + i)), h);
                const __m128i bit = _mm_set1_epi16(static_cast<short>(1 << r));
                laag = _mm_or_si128(laag, _mm_and_si128(_mm_unpacklo_epi8(gelijk, gelijk), bit));
                hoog = _mm_or_si128(hoog, _mm_and_si128(_mm_unpackhi_epi8(gelijk, gelijk), bit));
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(bij + i), laag);
            _mm_store_si128(reinterpret_cast<__m128i*>(bij + i + 8), hoog);
        }
        for (int i = 0; i < aantal; ++i) {
            const int h = hoogste[i];
            if (h == 0) continue;  // not fired: no quotient is read
            // Usually one rule holds the maximum; 0 + P2.X is P2.X (which is never -0).
            unsigned bits = bij[i];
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

__attribute__((target("avx2"))) void TVoorbereid::BlokAvx2(TBlok& blok, int aantal) const {
    alignas(32) std::uint8_t graden[Posities][BlokRijen];
    alignas(32) std::uint8_t sterkte[MaxRegels][BlokRijen];
    const int groepen = (aantal + 31) / 32;
    const int vol = aantal & ~31;
    const __m256i volgorde = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i ff = _mm256_set1_epi32(0xFF);

    for (int k = 0; k < rijen_; ++k) {
        const TRijGraden& rg = graden_[k];
        std::uint8_t* g[3] = {graden[3 * k], graden[3 * k + 1], graden[3 * k + 2]};
        const std::int32_t* x = blok.Waarde[k];
        int i = 0;
        if (rg.tabel) {
            const int* t = reinterpret_cast<const int*>(tabel_.data() + rg.begin);
            const __m256i laag = _mm256_set1_epi32(rg.laag), hoog = _mm256_set1_epi32(rg.hoog);
            for (; i < vol; i += 32) {
                __m256i e[4];
                for (int j = 0; j < 4; ++j) {
                    const __m256i w =
                        _mm256_load_si256(reinterpret_cast<const __m256i*>(x + i + 8 * j));
                    const __m256i plaats =
                        _mm256_sub_epi32(_mm256_min_epi32(_mm256_max_epi32(w, laag), hoog), laag);
                    e[j] = _mm256_i32gather_epi32(t, plaats, 4);
                }
                for (int l = 0; l < 3; ++l) {
                    const __m256i ab =
                        _mm256_packs_epi32(_mm256_and_si256(e[0], ff), _mm256_and_si256(e[1], ff));
                    const __m256i cd =
                        _mm256_packs_epi32(_mm256_and_si256(e[2], ff), _mm256_and_si256(e[3], ff));
                    _mm256_store_si256(
                        reinterpret_cast<__m256i*>(g[l] + i),
                        _mm256_permutevar8x32_epi32(_mm256_packus_epi16(ab, cd), volgorde));
                    for (int j = 0; j < 4; ++j) e[j] = _mm256_srli_epi32(e[j], 8);
                }
            }
        }
        for (; i < aantal; ++i) {
            const std::uint32_t drie = GradenVan(k, x[i]);
            g[0][i] = static_cast<std::uint8_t>(drie);
            g[1][i] = static_cast<std::uint8_t>(drie >> 8);
            g[2][i] = static_cast<std::uint8_t>(drie >> 16);
        }
        for (; i < groepen * 32; ++i) g[0][i] = g[1][i] = g[2][i] = 0;
    }
    std::memset(graden[Nul], 0, static_cast<std::size_t>(groepen) * 32);
    std::memset(graden[Vol], 100, static_cast<std::size_t>(groepen) * 32);

    for (int r = 0; r < regels_; ++r) {
        const std::uint8_t* c = conditie_[r];
        const int n = aantalCondities_[r];
        for (int i = 0; i < groepen * 32; i += 32) {
            __m256i m = _mm256_load_si256(reinterpret_cast<const __m256i*>(graden[c[0]] + i));
            for (int j = 1; j < n; ++j)
                m = _mm256_min_epu8(
                    m, _mm256_load_si256(reinterpret_cast<const __m256i*>(graden[c[j]] + i)));
            _mm256_store_si256(reinterpret_cast<__m256i*>(sterkte[r] + i), m);
        }
    }
    UitkomstenSse2(sterkte, blok, aantal, true);
}

// The sums of the centre of gravity four rows at a time; the rows past the end repeat the last.
__attribute__((target("avx2"))) void TVoorbereid::ZwaartepuntenAvx2(
    const std::uint8_t (*sterkte)[BlokRijen], double* quotient, int aantal) const {
    const __m256d honderdste = _mm256_set1_pd(0.01);
    const __m256d nul = _mm256_setzero_pd();
    const __m256d alles = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    for (int i = 0; i < aantal; i += 4) {
        __m256d s1 = _mm256_setzero_pd(), s2 = _mm256_setzero_pd();
        for (int r = 0; r < regels_; ++r) {
            std::int32_t vier;
            std::memcpy(&vier, sterkte[r] + i, sizeof vier);
            const __m128i m = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(vier));
            s1 = _mm256_add_pd(_mm256_mask_i32gather_pd(nul, gewogen_[r], m, alles, 8), s1);
            s2 = _mm256_add_pd(s2, _mm256_mul_pd(_mm256_cvtepi32_pd(m), honderdste));
        }
        const __m256d q = _mm256_div_pd(s1, s2);
        if (i + 4 <= aantal) {
            _mm256_store_pd(quotient + i, q);
        } else {
            alignas(32) double rest[4];
            _mm256_store_pd(rest, q);
            std::memcpy(quotient + i, rest, sizeof(double) * static_cast<std::size_t>(aantal - i));
        }
    }
}

#else

void TVoorbereid::BlokSse2(TBlok& blok, int aantal) const { BlokScalair(blok, aantal); }
void TVoorbereid::BlokAvx2(TBlok& blok, int aantal) const { BlokScalair(blok, aantal); }
void TVoorbereid::UitkomstenSse2(const std::uint8_t (*)[BlokRijen], TBlok&, int, bool) const {}
void TVoorbereid::ZwaartepuntenAvx2(const std::uint8_t (*)[BlokRijen], double*, int) const {}

#endif
