// The engine is written for speed (branch-free degrees, the rows looked up once per evaluation).
// This test holds it against the arithmetic written out step by step, on many random models that
// include points out of order, vertical flanks, negative and very wide universes and terms that
// name nothing, and demands the same bits. It also checks that an evaluation never allocates.
// The prepared evaluator (one row in full, and blocks of rows under every vector kind this
// processor runs, the plain one included) is held against the same reference on the same models.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <random>

#include "inference/Evaluatie.h"
#include "inference/Voorbereid.h"
#include "support/Willekeurig.h"

namespace {
std::atomic<long> toewijzingen{0};
}

void* operator new(std::size_t n) {
    ++toewijzingen;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replacement new above takes from malloc, so free is the match; GCC, seeing only the call of
// operator new, thinks otherwise once it optimises.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// ----- the reference: each step written out plainly, one operation at a time ------------------

std::int32_t RefGraad(const TFuzzyLabel& l, std::int32_t waarde) {
    const std::int64_t x = waarde, a = l.A, b = l.B, c = l.C, d = l.D;
    std::int64_t g = 0;
    if (x <= a) g = 0;
    if (a < x && x <= b) g = (x - a) * 100 / (b - a);
    if (b < x && x <= c) g = 100;
    if (c < x && x <= d) g = (d - x) * 100 / (d - c);
    if (x > d) g = 0;
    return static_cast<std::int32_t>(g);
}

struct TRef {
    std::int32_t graad[MaxInputs][MaxLabels];
    TRegelResultaat res[MaxRegels];
    bool erIsGevuurd;
    std::int32_t uitkomst[2];  // mean of maxima, centre of gravity
};

TRef Referentie(const TFuzzyModel& m, const TInputRij* rijen, int aantalRijen) {
    TRef ref{};
    for (int k = 0; k < aantalRijen; ++k) {
        const TVariabele& v = m.VariabeleLijst[rijen[k].Variabele];
        for (int j = 0; j < v.AantalLabels; ++j)
            ref.graad[k][j] = RefGraad(v.Labels[j], rijen[k].Waarde);
    }
    for (int r = 0; r < m.AantalRegels; ++r) {
        const TRegel& regel = m.RegelLijst[r];
        const int n = regel.AantalTermen;
        if (n <= 0) continue;
        std::int32_t mu100 = 100;
        for (int i = 0; i < n - 1; ++i) {
            const TRegelTerm& t = regel.Termen[i];
            int rij = -1;
            for (int k = 0; k < aantalRijen; ++k)
                if (rijen[k].Variabele == t.Variabele) rij = k;
            std::int32_t g = 0;
            if (rij >= 0 && t.Label >= 0 && t.Label < m.VariabeleLijst[t.Variabele].AantalLabels)
                g = ref.graad[rij][t.Label];
            if (g < mu100) mu100 = g;
        }
        const TRegelTerm& c = regel.Termen[n - 1];
        if (c.Variabele < 0 || c.Variabele >= m.AantalVariabelen) continue;
        const TVariabele& ov = m.VariabeleLijst[c.Variabele];
        if (c.Label < 0 || c.Label >= ov.AantalLabels) continue;
        const TFuzzyLabel& l = ov.Labels[c.Label];
        const double mu = mu100 * 0.01;
        TRegelResultaat& uit = ref.res[r];
        uit.Punten[0] = {double(l.A), 0};
        uit.Punten[1] = {l.A + mu * double(std::int64_t{l.B} - l.A), mu};
        uit.Punten[2] = {l.B + mu * double(std::int64_t{l.C} - l.B), mu};
        uit.Punten[3] = {l.C + ((100 - mu100) * 0.01) * double(std::int64_t{l.D} - l.C), mu};
        uit.Punten[4] = {double(l.D), 0};
        uit.Gevuurd = mu100 > 0;
        if (uit.Gevuurd) ref.erIsGevuurd = true;
    }
    double S1 = 0, S2 = 0, Mx = 0, Sm = 0;
    std::int32_t Cnt = 0;
    for (int r = 0; r < m.AantalRegels; ++r) {
        if (!ref.res[r].Gevuurd) continue;
        const TPunt* p = ref.res[r].Punten;
        const double mu = p[2].Y;
        const double c = (p[0].X + p[1].X + p[2].X + p[3].X + p[4].X) * 0.2;
        S1 = mu * c + S1;
        S2 = S2 + mu;
        if (mu > Mx) {
            Mx = mu;
            Sm = 0;
            Cnt = 0;
        }
        if (mu == Mx) {
            Sm = Sm + p[2].X;
            Cnt = Cnt + 1;
        }
    }
    if (Cnt > 0) {
        ref.uitkomst[0] = static_cast<std::int32_t>(Sm / Cnt);
        ref.uitkomst[1] = static_cast<std::int32_t>(S1 / S2);
    }
    return ref;
}

bool ZelfdeBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const TVectorSoort Soorten[] = {TVectorSoort::Scalair, TVectorSoort::Sse2, TVectorSoort::Avx2};

// The prepared evaluator on the model as it is now: the row of the engine's evaluation in full,
// then a block of random rows (a random count, so that partial groups of rows occur) under every
// vector kind, each row against the reference.
void VergelijkVoorbereid(TWillekeurig& gen, TFuzzyModel m, const TInputRij* rijen, int aantalRijen,
                         const TRef& ref, int model_i, TBlok& blok) {
    for (int d = 0; d < 2; ++d) {
        m.DefuzzificatieMethode = d;
        const TVoorbereid v(m);
        ASSERT_EQ(v.AantalRijen(), aantalRijen);
        std::int32_t waarden[MaxInputs] = {};
        for (int k = 0; k < aantalRijen; ++k) {
            ASSERT_EQ(v.RijVariabele(k), rijen[k].Variabele);
            waarden[k] = rijen[k].Waarde;
        }

        const long voor = toewijzingen.load();
        TVolleEvaluatie uitleg;
        v.Evalueer(waarden, uitleg);
        std::int32_t uitkomst = -12345;
        const bool gevuurd = v.Evalueer(waarden, uitkomst);
        ASSERT_EQ(toewijzingen.load(), voor) << "a prepared evaluation allocated";
        ASSERT_EQ(gevuurd, ref.erIsGevuurd) << "model " << model_i;
        ASSERT_EQ(uitleg.ErIsGevuurd, ref.erIsGevuurd) << "model " << model_i;
        ASSERT_EQ(uitkomst, gevuurd ? ref.uitkomst[d] : 0)
            << "model " << model_i << " method " << d;
        ASSERT_EQ(uitleg.Uitkomst, uitkomst);
        for (int k = 0; k < aantalRijen; ++k)
            for (int j = 0; j < m.VariabeleLijst[rijen[k].Variabele].AantalLabels; ++j)
                ASSERT_EQ(uitleg.Graad[k][j], ref.graad[k][j]) << "model " << model_i;
        for (int r = 0; r < m.AantalRegels; ++r) {
            ASSERT_EQ(uitleg.RegelResultaten[r].Gevuurd, ref.res[r].Gevuurd)
                << "model " << model_i << " rule " << r;
            for (int p = 0; p < 5; ++p) {
                ASSERT_TRUE(
                    ZelfdeBits(uitleg.RegelResultaten[r].Punten[p].X, ref.res[r].Punten[p].X))
                    << "model " << model_i << " rule " << r << " P" << p;
                ASSERT_TRUE(
                    ZelfdeBits(uitleg.RegelResultaten[r].Punten[p].Y, ref.res[r].Punten[p].Y));
            }
        }

        const int aantal = gen.Kans(10) ? BlokRijen - gen.Tussen(0, 1) : gen.Tussen(1, 40);
        std::int32_t verwacht[BlokRijen];
        bool verwachtGevuurd[BlokRijen];
        for (int i = 0; i < aantal; ++i) {
            TInputRij rij[MaxInputs];
            std::memcpy(rij, rijen, sizeof rij);
            for (int k = 0; k < aantalRijen; ++k) {
                rij[k].Waarde =
                    i == 0 ? rijen[k].Waarde : gen.Waarde(m.VariabeleLijst[rij[k].Variabele], true);
                blok.Waarde[k][i] = rij[k].Waarde;
            }
            const TRef r = Referentie(m, rij, aantalRijen);
            verwachtGevuurd[i] = r.erIsGevuurd;
            verwacht[i] = r.erIsGevuurd ? r.uitkomst[d] : 0;
        }
        for (const TVectorSoort soort : Soorten) {
            if (!KanVectorSoort(soort)) continue;
            std::fill(std::begin(blok.Uitkomst), std::end(blok.Uitkomst), -12345);
            const long voorBlok = toewijzingen.load();
            v.EvalueerBlok(blok, aantal, soort);
            ASSERT_EQ(toewijzingen.load(), voorBlok) << "a block allocated";
            for (int i = 0; i < aantal; ++i) {
                ASSERT_EQ(blok.Gevuurd[i], verwachtGevuurd[i])
                    << "model " << model_i << " kind " << int(soort) << " row " << i;
                ASSERT_EQ(blok.Uitkomst[i], verwacht[i])
                    << "model " << model_i << " kind " << int(soort) << " row " << i << " method "
                    << d;
            }
            ASSERT_EQ(blok.Uitkomst[aantal < BlokRijen ? aantal : 0],
                      aantal < BlokRijen ? -12345 : verwacht[0])
                << "a block wrote beyond its rows";
        }
    }
}

TEST(Vergelijking, ZelfdeBitsAlsDeStappenEnGeenToewijzing) {
    TWillekeurig gen(20240611);
    long geevalueerd = 0, gevuurd = 0;
    const auto blok = std::make_unique<TBlok>();
    for (int model_i = 0; model_i < 20000; ++model_i) {
        // Universes usually small, sometimes wide, now and then as wide as 32 bits allow.
        TFuzzyModel m = gen.Model({.breedte = model_i % 10 < 6   ? 40
                                              : model_i % 10 < 9 ? 2000
                                                                 : TModelVorm::Overal});
        TInferentieToestand t{};
        const int rijen = KoppelInputs(m, t);
        for (int herhaling = 0; herhaling < 8; ++herhaling) {
            if (herhaling % 2 == 1) gen.Wijzig(m);
            TInputRij rijenVoor[MaxInputs];
            int waarden[MaxInputs];
            for (int k = 0; k < rijen; ++k)
                waarden[k] = gen.Waarde(m.VariabeleLijst[t.InputRijen[k].Variabele], true);
            t.ErIsGevuurd = false;

            const long voor = toewijzingen.load();
            for (int k = 0; k < rijen; ++k) ZetInputWaarde(t, k, waarden[k]);
            FuzzificeerInputs(m, t);
            EvalueerRegels(m, t);
            std::int32_t uitkomst[2] = {0, 0};
            if (t.ErIsGevuurd) {
                for (int d = 0; d < 2; ++d) {
                    m.DefuzzificatieMethode = d;
                    uitkomst[d] = BerekenUitkomst(m, t);
                }
            }
            ASSERT_EQ(toewijzingen.load(), voor) << "an evaluation allocated";

            std::memcpy(rijenVoor, t.InputRijen, sizeof rijenVoor);
            const TRef ref = Referentie(m, rijenVoor, rijen);
            for (int k = 0; k < rijen; ++k)
                for (int j = 0; j < m.VariabeleLijst[t.InputRijen[k].Variabele].AantalLabels; ++j)
                    ASSERT_EQ(t.InputRijen[k].Graad[j], ref.graad[k][j])
                        << "model " << model_i << " row " << k << " label " << j;
            ASSERT_EQ(t.ErIsGevuurd, ref.erIsGevuurd) << "model " << model_i;
            for (int r = 0; r < m.AantalRegels; ++r) {
                ASSERT_EQ(t.RegelResultaten[r].Gevuurd, ref.res[r].Gevuurd)
                    << "model " << model_i << " rule " << r;
                for (int p = 0; p < 5; ++p) {
                    ASSERT_TRUE(
                        ZelfdeBits(t.RegelResultaten[r].Punten[p].X, ref.res[r].Punten[p].X))
                        << "model " << model_i << " rule " << r << " P" << p;
                    ASSERT_TRUE(
                        ZelfdeBits(t.RegelResultaten[r].Punten[p].Y, ref.res[r].Punten[p].Y));
                }
            }
            if (t.ErIsGevuurd) {
                ++gevuurd;
                ASSERT_EQ(uitkomst[0], ref.uitkomst[0]) << "model " << model_i;
                ASSERT_EQ(uitkomst[1], ref.uitkomst[1]) << "model " << model_i;
            }
            ++geevalueerd;
            VergelijkVoorbereid(gen, m, rijenVoor, rijen, ref, model_i, *blok);
            if (HasFatalFailure()) return;
        }
    }
    // The generator must reach the interesting paths, or the comparison proves little.
    EXPECT_GT(gevuurd, geevalueerd / 5);
}

// Blocks at every edge of the vector groups (sixteen rows for SSE2, thirty-two for AVX2): no rows,
// one, a group short of one, whole groups, one past, a full block. Every row against the
// reference, and nothing written beyond the rows asked for.
TEST(Vergelijking, BlokkenOpDeRandenVanDeGroepen) {
    const int aantallen[] = {0, 1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 200, 255, BlokRijen};
    TWillekeurig gen(20261213);
    const auto blok = std::make_unique<TBlok>();
    long gevuurd = 0, rijen = 0;
    for (int model_i = 0; model_i < 300; ++model_i) {
        // Narrow universes, wider ones, and some too wide for the tables of degrees.
        TFuzzyModel m = gen.Model({.breedte = model_i % 4 == 0   ? 2000
                                              : model_i % 4 == 1 ? TModelVorm::Overal
                                                                 : 40});
        for (int d = 0; d < 2; ++d) {
            m.DefuzzificatieMethode = d;
            const TVoorbereid v(m);
            std::int32_t verwacht[BlokRijen];
            bool verwachtGevuurd[BlokRijen];
            for (int i = 0; i < BlokRijen; ++i) {
                TInputRij rij[MaxInputs] = {};
                for (int k = 0; k < v.AantalRijen(); ++k) {
                    rij[k].Variabele = v.RijVariabele(k);
                    rij[k].Waarde = gen.Waarde(m.VariabeleLijst[rij[k].Variabele], true);
                    blok->Waarde[k][i] = rij[k].Waarde;
                }
                const TRef r = Referentie(m, rij, v.AantalRijen());
                verwachtGevuurd[i] = r.erIsGevuurd;
                verwacht[i] = r.erIsGevuurd ? r.uitkomst[d] : 0;
                gevuurd += r.erIsGevuurd;
                ++rijen;
            }
            for (const int aantal : aantallen)
                for (const TVectorSoort soort : Soorten) {
                    if (!KanVectorSoort(soort)) continue;
                    std::fill(std::begin(blok->Uitkomst), std::end(blok->Uitkomst), -12345);
                    // A byte no bool holds, to see that the rows beyond were left alone.
                    std::memset(blok->Gevuurd, 0x55, sizeof blok->Gevuurd);
                    v.EvalueerBlok(*blok, aantal, soort);
                    for (int i = 0; i < BlokRijen; ++i) {
                        std::uint8_t g;
                        std::memcpy(&g, &blok->Gevuurd[i], 1);
                        const bool binnen = i < aantal;
                        ASSERT_EQ(g, binnen ? verwachtGevuurd[i] : 0x55)
                            << "model " << model_i << " kind " << int(soort) << " rows " << aantal
                            << " row " << i;
                        ASSERT_EQ(blok->Uitkomst[i], binnen ? verwacht[i] : -12345)
                            << "model " << model_i << " kind " << int(soort) << " rows " << aantal
                            << " row " << i << " method " << d;
                    }
                }
        }
    }
    EXPECT_GT(gevuurd, rijen / 5);
}

}  // namespace
