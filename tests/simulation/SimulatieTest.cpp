// The closed loop against a small simulation of its own, written here from the equations with the
// reference engine (not the prepared evaluator the core uses), compared step by step to the bit;
// the figures on runs worked out by hand; the checks of the settings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "inference/Evaluatie.h"
#include "simulation/Simulatie.h"
#include "support/MaakModel.h"
#include "support/Simulatieloop.h"
#include "support/Voorbeelden.h"

namespace {

// The process parameters spelled out, so that the simulation below reads no default of the core.
struct TProcesWaarden {
    // Set by the aggregate initialisation in the three factories below; the switches in Nagerekend
    // and Instelling choose the equation and the parameter names by it.
    TProces proces;
    // Each process reads only its own fields: first order K, tau, dode, omgeving and start; tank
    // A, q, c and start; double integrator K, b and start; all three use dt. Every field except dt
    // starts at 0; dt starts at 1.
    double K = 0, tau = 0, dode = 0, omgeving = 0, start = 0, dt = 1, A = 0, q = 0, c = 0, b = 0;
};

// One closed-loop run as a test describes it, turned into core settings by Instelling and
// recomputed independently by Nagerekend.
struct TLus {
    TProcesWaarden p;
    // One signal per input row, in the order KoppelInputs gives the rows; Nagerekend indexes it by
    // row, so it needs at least as many entries as the model has inputs.
    std::vector<TSignaal> koppeling;
    std::int32_t doel = 0;
    bool sprong = false;
    std::int32_t sprongDoel = 0;
    // From this step on, to the end of the run, the set point is sprongDoel instead of doel.
    std::int64_t sprongStap = 0;
    std::int64_t stappen = 100;
    // True adds each outcome to the held u and clamps the sum to the output's range; false takes
    // the outcome itself as u, unclamped.
    bool toename = false;
};

// The expected record of one step, field by field the same as the TSimulatieStap that VergelijkRun
// compares it with; y is the process value at the start of the step, before that step's update.
struct TVerwacht {
    std::int32_t doel;
    double y;
    std::vector<std::int32_t> invoer;
    std::int32_t u;
    bool gevuurd;
};

// Halves away from zero, without std::round.
double Afgerond(double y) {
    const double a = std::fabs(y);
    double f = std::floor(a);
    // Example: 2.5 gives a - f = 0.5, so 3; -2.5 takes the same path on 2.5 and returns -3.
    if (a - f >= 0.5) f = f + 1;
    return y < 0 ? -f : f;
}

// What the independent recomputation yields: the expected steps plus the IAE and the two step
// counts of the run's figures.
struct TNagerekend {
    std::vector<TVerwacht> stappen;
    double iae = 0;
    std::int64_t zonderRegel = 0, geklemd = 0;
};

// Replays the loop step by step: round y, form the signals, clamp them to each input's range,
// evaluate the rules through the reference engine, update u, then advance the process by one Euler
// step.
TNagerekend Nagerekend(const TFuzzyModel& model, const TLus& lus) {
    TInferentieToestand t{};
    // rijen is the number of input rows KoppelInputs sets up in t; each row's variable is then
    // found through t.InputRijen.
    const int rijen = KoppelInputs(model, t);
    const TVariabele& out = model.VariabeleLijst[OutputVariabele(model)];
    const TProcesWaarden& p = lus.p;
    TNagerekend n;
    // v is the double integrator's velocity; vorigeE holds the previous step's error, used to form
    // DE.
    double y = p.start, v = 0, vorigeE = 0;
    // u starts at 0 and keeps its last value on every step where no rule fires.
    std::int32_t u = 0;
    std::vector<std::int32_t> gegeven;  // every u so far, for the dead time
    for (std::int64_t k = 0; k < lus.stappen; ++k) {
        TVerwacht s;
        s.doel = lus.sprong && k >= lus.sprongStap ? lus.sprongDoel : lus.doel;
        s.y = y;
        // The controller sees y rounded halves away from zero, while s.y keeps the unrounded value
        // that the core must match to the bit.
        const double Y = Afgerond(y);
        const double E = s.doel - Y;
        // At step 0 there is no previous error, so DE is 0; errors of 10 and then 5 give DE = -5
        // at step 1.
        const double DE = k == 0 ? 0 : E - vorigeE;
        vorigeE = E;
        bool geklemd = false;
        for (int r = 0; r < rijen; ++r) {
            const TSignaal sig = lus.koppeling[static_cast<std::size_t>(r)];
            // The fourth signal, W, is the set point of this step.
            double w = sig == TSignaal::Y    ? Y
                       : sig == TSignaal::E  ? E
                       : sig == TSignaal::DE ? DE
                                             : s.doel;
            const TVariabele& var = model.VariabeleLijst[t.InputRijen[r].Variabele];
            // A step counts as clamped once, however many of its inputs hit a bound; on FoutModel
            // a DE of -10 becomes Delta's -6.
            if (w < var.Min) w = var.Min, geklemd = true;
            if (w > var.Max) w = var.Max, geklemd = true;
            // Y is whole after rounding, so E, DE and the set point are whole as well and the cast
            // to int32 drops nothing before a clamp.
            s.invoer.push_back(static_cast<std::int32_t>(w));
            ZetInputWaarde(t, r, static_cast<std::int32_t>(w));
        }
        // Cleared every step so that s.gevuurd reflects only this step's rules.
        t.ErIsGevuurd = false;
        FuzzificeerInputs(model, t);
        EvalueerRegels(model, t);
        s.gevuurd = t.ErIsGevuurd;
        if (s.gevuurd) {
            const std::int64_t uit = BerekenUitkomst(model, t);
            // The sum is taken in 64 bits and clamped; on FoutModel's output of -20..60, u = 58
            // and an outcome of 6 give 64, clamped to 60.
            std::int64_t nieuw = lus.toename ? u + uit : uit;
            if (lus.toename && nieuw < out.Min) nieuw = out.Min;
            if (lus.toename && nieuw > out.Max) nieuw = out.Max;
            u = static_cast<std::int32_t>(nieuw);
        } else {
            // Nothing fired: u keeps its previous value and the step counts as one without a rule.
            ++n.zonderRegel;
        }
        if (geklemd) ++n.geklemd;
        s.u = u;
        // Appended on every step, so gegeven[k] is the u of step k, which the dead time reads
        // back.
        gegeven.push_back(u);
        switch (p.proces) {
            case TProces::EersteOrde: {
                // The dead time is in whole steps: with dode 4 the steps 0..3 see u = 0 and step 4
                // sees the u of step 0. With dode 500 in a 300-step run the process never sees u.
                const std::int64_t terug = k - static_cast<std::int64_t>(p.dode);
                const double ud = terug >= 0 ? gegeven[static_cast<std::size_t>(terug)] : 0;
                // Euler step of the first-order equation; with dt = tau, K = 1 and omgeving 0 it
                // reduces to y = ud, which the hand-worked runs rely on.
                y = y + p.dt / p.tau * (p.K * ud + p.omgeving - y);
                break;
            }
            case TProces::Tank:
                // Inflow q * u minus outflow c * sqrt(y); the clamp at 0 keeps the next step's
                // sqrt defined.
                y = y + p.dt / p.A * (p.q * u - p.c * std::sqrt(y));
                if (y < 0) y = 0;
                break;
            case TProces::DubbelIntegrator:
                // v is updated first and y then uses the new v; the core must follow this order
                // for the bits to match.
                v = v + p.dt * (p.K * u - p.b * v);
                y = y + p.dt * v;
                break;
        }
        // The IAE sums |E| of the rounded y times dt over every step, step 0 included.
        n.iae = n.iae + std::fabs(E) * p.dt;
        n.stappen.push_back(s);
    }
    return n;
}

// Translates a TLus into core settings by parameter name, so the recomputation and the core read
// the same values.
TSimulatieInstelling Instelling(const TLus& lus) {
    TSimulatieInstelling in;
    const TProcesWaarden& p = lus.p;
    in.Proces = p.proces;
    // ASSERT_GE returns only from this lambda, so an unknown name fails the test and leaves that
    // parameter unset.
    const auto Zet = [&](const char* naam, double w) {
        const int i = ParameterIndex(p.proces, naam);
        ASSERT_GE(i, 0) << naam;
        in.Parameter[i] = w;
    };
    switch (p.proces) {
        case TProces::EersteOrde:
            Zet("K", p.K), Zet("tau", p.tau), Zet("dode_tijd", p.dode);
            Zet("omgeving", p.omgeving), Zet("start", p.start);
            break;
        case TProces::Tank:
            Zet("A", p.A), Zet("q", p.q), Zet("c", p.c), Zet("start", p.start);
            break;
        case TProces::DubbelIntegrator:
            Zet("K", p.K), Zet("b", p.b), Zet("start", p.start);
            break;
    }
    // dt is set for every process, after the process-specific parameters.
    Zet("dt", p.dt);
    // Only the rows the run lists are coupled; the others keep their default.
    for (std::size_t r = 0; r < lus.koppeling.size(); ++r) in.Koppeling[r] = lus.koppeling[r];
    in.Doel = lus.doel;
    in.Sprong = lus.sprong;
    in.SprongDoel = lus.sprongDoel;
    in.SprongStap = lus.sprongStap;
    in.Stappen = lus.stappen;
    in.Stuursignaal = lus.toename ? TStuursignaal::Toename : TStuursignaal::Absoluut;
    return in;
}

// The settings must pass ControleerInstelling without messages; as an EXPECT, a failure is
// reported and the run still goes ahead.
TSimulatieRun Draai(const TFuzzyModel& model, const TSimulatieInstelling& in) {
    EXPECT_TRUE(ControleerInstelling(model, in).empty());
    return DraaiSimulatie(model, in);
}

// Byte comparison is stricter than ==: 0.0 and -0.0 differ, and two NaNs with the same bits match.
bool Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs the core and the recomputation on the same loop and compares every step; the ASSERTs stop
// at the first mismatch, and the trace names the step.
void VergelijkRun(const TFuzzyModel& model, const TLus& lus, const TSimulatieInstelling& in) {
    const TNagerekend n = Nagerekend(model, lus);
    const TSimulatieRun run = Draai(model, in);
    ASSERT_EQ(run.stappen.size(), n.stappen.size());
    for (std::size_t k = 0; k < n.stappen.size(); ++k) {
        const TSimulatieStap& s = run.stappen[k];
        const TVerwacht& v = n.stappen[k];
        SCOPED_TRACE("stap " + std::to_string(k));
        ASSERT_EQ(s.Stap, static_cast<std::int64_t>(k));
        // Time must equal k * dt to the bit; with dt 0.3, a running sum of dt can differ from that
        // product in the last bits.
        ASSERT_TRUE(Bits(s.Tijd, static_cast<double>(k) * lus.p.dt));
        ASSERT_EQ(s.Doel, v.doel);
        ASSERT_TRUE(Bits(s.Y, v.y)) << s.Y << " " << v.y;
        // Only as many inputs as the recomputation recorded, one per input row, are compared.
        for (std::size_t r = 0; r < v.invoer.size(); ++r) ASSERT_EQ(s.Invoer[r], v.invoer[r]);
        ASSERT_EQ(s.U, v.u);
        ASSERT_EQ(s.Gevuurd, v.gevuurd);
    }
    EXPECT_TRUE(Bits(run.figuren.Iae, n.iae));
    EXPECT_EQ(run.figuren.StappenZonderRegel, n.zonderRegel);
    EXPECT_EQ(run.figuren.StappenGeklemd, n.geklemd);
}

// Builds the first-order parameters in the order K, tau, dead time, ambient, start, dt.
TProcesWaarden EersteOrde(double K, double tau, double dode, double omgeving, double start,
                          double dt) {
    TProcesWaarden p{TProces::EersteOrde};
    p.K = K, p.tau = tau, p.dode = dode, p.omgeving = omgeving, p.start = start, p.dt = dt;
    return p;
}

TProcesWaarden Tank(double A, double q, double c, double start, double dt) {
    TProcesWaarden p{TProces::Tank};
    p.A = A, p.q = q, p.c = c, p.start = start, p.dt = dt;
    return p;
}

TProcesWaarden DubbelIntegrator(double K, double b, double start, double dt) {
    TProcesWaarden p{TProces::DubbelIntegrator};
    p.K = K, p.b = b, p.start = start, p.dt = dt;
    return p;
}

// A controller with one input read as the error, another as its change, on negative ranges,
// with a hole in the middle where no rule fires.
TFuzzyModel FoutModel() {
    // A Fout of 0 lies on Neg's foot and before Pos begins, so neither label holds it and no rule
    // fires. The six rules cover every pair of a Fout label and a Delta label, and the output
    // range is wider than the output labels, which leaves room for the velocity form to clamp.
    return MaakModel()
        .Input("Fout", -30, 30)
        .Label("Neg", -30, -30, -8, 0)
        .Label("Pos", 1, 8, 30, 30)
        .Input("Delta", -6, 6)
        .Label("Daalt", -6, -6, -2, 0)
        .Label("Stil", -2, 0, 0, 2)
        .Label("Stijgt", 0, 2, 6, 6)
        .Output("Stap", -20, 60)
        .Label("Minder", -12, -6, -6, 0)
        .Label("Gelijk", -3, 0, 0, 3)
        .Label("Meer", 0, 6, 6, 12)
        .Regel({{0, 0, KoppelEN}, {1, 0, KoppelDAN}, {2, 0, KoppelGeen}})
        .Regel({{0, 0, KoppelEN}, {1, 1, KoppelDAN}, {2, 0, KoppelGeen}})
        .Regel({{0, 0, KoppelEN}, {1, 2, KoppelDAN}, {2, 1, KoppelGeen}})
        .Regel({{0, 1, KoppelEN}, {1, 0, KoppelDAN}, {2, 1, KoppelGeen}})
        .Regel({{0, 1, KoppelEN}, {1, 1, KoppelDAN}, {2, 2, KoppelGeen}})
        .Regel({{0, 1, KoppelEN}, {1, 2, KoppelDAN}, {2, 2, KoppelGeen}})
        .Methoden(ImplicatieRa, MethodeZwaartepunt);
}

}  // namespace

TEST(Simulatie, HeleRunsGelijkAanEenEigenNaberekening) {
    const TFuzzyModel kas = Voorbeeld("kas.FLB");
    const TFuzzyModel kachel = Voorbeeld("kachel.FLB");
    // Copies with the maxima method, so both defuzzification methods are compared.
    TFuzzyModel kachelMaxima = kachel;
    kachelMaxima.DefuzzificatieMethode = MethodeMaxima;
    const TFuzzyModel fout = FoutModel();
    TFuzzyModel foutMaxima = fout;
    foutMaxima.DefuzzificatieMethode = MethodeMaxima;
    using S = TSignaal;
    struct TGeval {
        const char* naam;
        const TFuzzyModel* model;
        TLus lus;
    };
    const TFuzzyModel kamer = Voorbeeld("kamer.FLB");
    // Each TLus lists process, coupling, set point, jump flag, jump target, jump step, step count
    // and velocity form. The first case: first order with K 0.5, tau 60, dead time 4, ambient 10,
    // start 10 and dt 1; error and change; from 10 to 20 at step 100; 1000 steps; velocity form.
    const TGeval gevallen[] = {
        {"kamer met dode tijd 4",
         &kamer,
         {EersteOrde(0.5, 60, 4, 10, 10, 1), {S::E, S::DE}, 10, true, 20, 100, 1000, true}},
        {"fout, eerste orde, toename, met sprong",
         &fout,
         {EersteOrde(0.5, 60, 0, 10, 10, 1), {S::E, S::DE}, 10, true, 20, 100, 1500, true}},
        {"fout, eerste orde met dode tijd 7 en dt 0.3",
         &fout,
         {EersteOrde(0.7, 13.5, 7, -4, 2.25, 0.3), {S::E, S::DE}, 5, true, -12, 40, 800, true}},
        {"fout, dode tijd langer dan de run",
         &foutMaxima,
         {EersteOrde(1.5, 20, 500, 0, 0, 1), {S::E, S::DE}, 15, false, 0, 0, 300, true}},
        {"kas op de tank: y, w en de, absoluut, met klemmen en gaten",
         &kas,
         {Tank(2.5, 0.37, 0.45, 3, 0.5), {S::Y, S::W, S::DE}, 60, true, 95, 150, 2000, false}},
        {"kachel op de dubbel-integrator, toename",
         &kachel,
         {DubbelIntegrator(0.003, 0.05, 1.5, 0.7), {S::E}, 20, false, 0, 0, 3000, true}},
        {"kachel met maxima, dubbel-integrator zonder demping",
         &kachelMaxima,
         {DubbelIntegrator(0.01, 0, 0, 1), {S::Y}, 0, true, 30, 10, 500, false}},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Instelling passes every parameter explicitly, so the core reads no default.
        VergelijkRun(*g.model, g.lus, Instelling(g.lus));
    }
}

// The settings here carry no parameters at all, so the core's defaults must equal the values
// spelled out in each TLus for the runs to match.
TEST(Simulatie, StandaardwaardenVanElkProces) {
    const TFuzzyModel fout = FoutModel();
    const TFuzzyModel kachel = Voorbeeld("kachel.FLB");
    using S = TSignaal;
    struct TGeval {
        const TFuzzyModel* model;
        TLus lus;  // the defaults spelled out
    };
    const TGeval gevallen[] = {
        {&fout, {EersteOrde(0.5, 60, 0, 10, 10, 1), {S::E, S::DE}, 25, false, 0, 0, 400, true}},
        {&kachel, {Tank(1, 0.01, 0.5, 0, 1), {S::Y}, 0, false, 0, 0, 400, false}},
        {&kachel, {DubbelIntegrator(0.01, 0, 0, 1), {S::E}, 30, false, 0, 0, 400, false}},
    };
    for (const TGeval& g : gevallen) {
        // Parameters, jump and the rest are left at their defaults; the TLus states those defaults
        // (no jump, 400 steps).
        TSimulatieInstelling in;
        in.Proces = g.lus.p.proces;
        for (std::size_t r = 0; r < g.lus.koppeling.size(); ++r)
            in.Koppeling[r] = g.lus.koppeling[r];
        in.Doel = g.lus.doel;
        in.Stappen = g.lus.stappen;
        in.Stuursignaal = g.lus.toename ? TStuursignaal::Toename : TStuursignaal::Absoluut;
        VergelijkRun(*g.model, g.lus, in);
    }
    // Without its own value the first-order start follows the ambient value given.
    TSimulatieInstelling in;
    // Only omgeving is set; an unset start then reads as that ambient value through
    // ParameterWaarde.
    in.Parameter[ParameterIndex(TProces::EersteOrde, "omgeving")] = 17.5;
    EXPECT_EQ(ParameterWaarde(in, ParameterIndex(TProces::EersteOrde, "start")), 17.5);
}

TEST(Simulatie, KamerHaaltZijnDoelZonderDoorschot) {
    // The shipped heater with the first-order process's defaults, as the README runs it.
    const TSimulatieFiguren f = Draai(Voorbeeld("kamer.FLB"), KamerInstelling()).figuren;
    // Insteltijd is optional and is empty when the run never settles.
    ASSERT_TRUE(f.Insteltijd);
    EXPECT_LT(*f.Insteltijd, 100.0);
    EXPECT_LE(f.Overshoot, 5.0);
    EXPECT_EQ(f.BlijvendeFout, 0.0);
    EXPECT_EQ(f.StappenZonderRegel, 0);
}

namespace {

// By hand: the first-order process with dt = tau and K = 1 in an ambient 0 makes y equal the
// previous u, and the controller adds 5 for an error of 1..5 (5 and beyond clamped to 5) and
// takes 5 off for -4..-1; at an error of 0 no rule fires.
TSimulatieInstelling HandInstelling(std::int64_t stappen, std::int32_t doel, bool sprong,
                                    std::int32_t w2, std::int64_t k, double start = 0) {
    // Parameter indices for the first-order process: 0 K, 1 tau, 2 dead time (left at its
    // default), 3 ambient, 4 start, 5 dt. dt equal to tau gives y + 1 * (u - y), so y becomes the
    // previous u.
    TSimulatieInstelling in;
    in.Proces = TProces::EersteOrde;
    in.Parameter[0] = 1;    // K
    in.Parameter[1] = 0.5;  // tau
    in.Parameter[3] = 0;    // omgeving
    in.Parameter[4] = start;
    in.Parameter[5] = 0.5;  // dt
    // Only the first input is coupled, to the error.
    in.Koppeling[0] = TSignaal::E;
    in.Doel = doel;
    in.Sprong = sprong;
    in.SprongDoel = w2;
    in.SprongStap = k;
    in.Stappen = stappen;
    in.Stuursignaal = TStuursignaal::Toename;
    return in;
}

// Collects one double field of every step, chosen by a pointer to member.
std::vector<double> Kolom(const TSimulatieRun& run, double TSimulatieStap::*veld) {
    std::vector<double> k;
    for (const TSimulatieStap& s : run.stappen) k.push_back(s.*veld);
    return k;
}

// U is an int32, so it gets its own collector instead of Kolom.
std::vector<std::int32_t> UKolom(const TSimulatieRun& run) {
    std::vector<std::int32_t> k;
    for (const TSimulatieStap& s : run.stappen) k.push_back(s.U);
    return k;
}

}  // namespace

TEST(Simulatie, SprongMetVasthoudenEnKlemmenMetDeHandNagerekend) {
    const TFuzzyModel m = Stapper();
    const TSimulatieRun run = Draai(m, HandInstelling(11, 10, true, 20, 5));
    // Trace: E 10 is clamped to 5, u 5, y 5; E 5 gives u 10, y 10; E 0 fires nothing; at step 5
    // the set point 20 gives E 10, clamped again, then 5, and y reaches 20.
    EXPECT_EQ(Kolom(run, &TSimulatieStap::Y),
              (std::vector<double>{0, 5, 10, 10, 10, 10, 15, 20, 20, 20, 20}));
    EXPECT_EQ(UKolom(run), (std::vector<std::int32_t>{5, 10, 10, 10, 10, 15, 20, 20, 20, 20, 20}));
    EXPECT_EQ(Kolom(run, &TSimulatieStap::Tijd),
              (std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
    std::vector<std::int32_t> doel, invoer;
    std::vector<bool> gevuurd, geklemd;
    for (const TSimulatieStap& s : run.stappen) {
        doel.push_back(s.Doel);
        invoer.push_back(s.Invoer[0]);
        gevuurd.push_back(s.Gevuurd);
        geklemd.push_back(s.Geklemd);
    }
    EXPECT_EQ(doel, (std::vector<std::int32_t>{10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 20}));
    // The clamped inputs are 5 at step 0 (E 10) and at step 5 (E 10 after the jump).
    EXPECT_EQ(invoer, (std::vector<std::int32_t>{5, 5, 0, 0, 0, 5, 5, 0, 0, 0, 0}));
    EXPECT_EQ(gevuurd, (std::vector<bool>{1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(geklemd, (std::vector<bool>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));

    const TSimulatieFiguren& f = run.figuren;
    EXPECT_EQ(f.Iae, 15.0);  // (10 + 5 + 10 + 5) * 0.5
    // With a jump the step runs from the first set point to the second, and Vanaf is the jump's
    // step.
    EXPECT_EQ(f.Begin, 10);
    EXPECT_EQ(f.Eind, 20);
    EXPECT_EQ(f.Vanaf, 5);
    EXPECT_EQ(f.Overshoot, 0.0);
    ASSERT_TRUE(f.Insteltijd);
    EXPECT_EQ(*f.Insteltijd, 1.0);  // within 0.2 from step 7 on: (7 - 5) * 0.5
    EXPECT_EQ(f.BlijvendeFout, 0.0);
    // Steps 2, 3, 4 and 7 through 10 have an error of 0.
    EXPECT_EQ(f.StappenZonderRegel, 7);
    EXPECT_EQ(f.StappenGeklemd, 2);
    ASSERT_TRUE(f.EersteStapZonderRegel);
    // Step 2 is the first step without a rule, and its input was the error 0.
    EXPECT_EQ(*f.EersteStapZonderRegel, 2);
    EXPECT_EQ(f.EersteInvoer[0], 0);
    ASSERT_TRUE(f.Gat);
    // Of the two gaps, -5 (Neg's open foot) and 0 (between the labels), the one with the input.
    EXPECT_EQ(f.Gat->Bereik[0].Van, 0);
    EXPECT_EQ(f.Gat->Bereik[0].Tot, 0);
}

TEST(Simulatie, FigurenVanEenSlingerendeRunMetDeHandNagerekend) {
    // To 18: from 20 the error is -2 (5 off), from 15 it is 3 (5 on), to the end.
    const TSimulatieRun run = Draai(Stapper(), HandInstelling(11, 10, true, 18, 5));
    EXPECT_EQ(Kolom(run, &TSimulatieStap::Y),
              (std::vector<double>{0, 5, 10, 10, 10, 10, 15, 20, 15, 20, 15}));
    const TSimulatieFiguren& f = run.figuren;
    // Steps 7 to 10 alternate between y 20 and y 15, an error of -2 and one of 3, so the run never
    // settles.
    EXPECT_EQ(f.Iae, 18.0);           // (10 + 5 + 8 + 3 + 2 + 3 + 2 + 3) * 0.5
    EXPECT_EQ(f.Overshoot, 25.0);     // (20 - 18) of the step of 8
    EXPECT_FALSE(f.Insteltijd);       // still 3 off at the last step
    EXPECT_EQ(f.BlijvendeFout, 0.5);  // the last two steps (11 / 10 rounded up): -2 and 3
    // Only steps 2, 3 and 4 hold; after the jump every error is non-zero.
    EXPECT_EQ(f.StappenZonderRegel, 3);
    // Steps 0 and 5 clamp, with errors 10 and 8 above the input's 5.
    EXPECT_EQ(f.StappenGeklemd, 2);
}

TEST(Simulatie, ZonderSprongBeginDeSprongBijDeAfgerondeBeginwaarde) {
    // Y at step 0 rounds halves away from zero: 3.5 is 4, -2.5 is -3.
    struct TGeval {
        double start;
        double begin;
        double iae;
    };
    // Start 3.5: Y 4, E 6 clamped to 5, then y 5 with E 5, then y 10 with E 0, so IAE (6 + 5) *
    // 0.5 = 5.5 and settled from step 2, time 1. Start -2.5: Y -3 and E 13, then E 5, so (13 + 5)
    // * 0.5 = 9.
    for (const TGeval g : {TGeval{3.5, 4, 5.5}, TGeval{-2.5, -3, 9}}) {
        SCOPED_TRACE(g.start);
        const TSimulatieRun run = Draai(Stapper(), HandInstelling(5, 10, false, 0, 0, g.start));
        const TSimulatieFiguren& f = run.figuren;
        EXPECT_EQ(f.Begin, g.begin);
        EXPECT_EQ(f.Eind, 10);
        EXPECT_EQ(f.Vanaf, 0);
        EXPECT_EQ(f.Iae, g.iae);
        ASSERT_TRUE(f.Insteltijd);
        EXPECT_EQ(*f.Insteltijd, 1.0);
    }
    // A set point equal to where the run begins is no step: no overshoot, no settling time.
    const TSimulatieRun vlak = Draai(Stapper(), HandInstelling(5, 0, false, 0, 0, 0.4));
    EXPECT_EQ(vlak.figuren.Overshoot, 0.0);
    EXPECT_FALSE(vlak.figuren.Insteltijd);
}

TEST(Simulatie, StuursignaalBlijftInHetBereikEnBlijftStaanAlsNietsVuurt) {
    // The velocity form stops at the output's Max of 12.
    const TSimulatieRun geklemd = Draai(Stapper(12), HandInstelling(11, 10, true, 20, 5));
    EXPECT_EQ(UKolom(geklemd),
              (std::vector<std::int32_t>{5, 10, 10, 10, 10, 12, 12, 12, 12, 12, 12}));
    // The absolute form: nothing fires at an error of 0, so u stays at its start of 0.
    TSimulatieInstelling in = HandInstelling(4, 0, false, 0, 0);
    in.Stuursignaal = TStuursignaal::Absoluut;
    const TSimulatieRun stil = Draai(Stapper(), in);
    EXPECT_EQ(UKolom(stil), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(stil.figuren.StappenZonderRegel, 4);
    // From 3 away it takes the outcome itself each step: 5, then y = 5 overshoots 3 by 2 (-5).
    in.Doel = 3;
    const TSimulatieRun absoluut = Draai(Stapper(), in);
    // y follows u: 0 (E 3, +5), 5 (E -2, -5), -5 (E 8, clamped to 5, +5), 5 (E -2, -5).
    EXPECT_EQ(UKolom(absoluut), (std::vector<std::int32_t>{5, -5, 5, -5}));
}

// Each case starts from the valid hand settings, changes one thing and expects exactly that one
// message, or none when the message is empty.
TEST(Simulatie, InstellingenDieGeweigerdWorden) {
    const TFuzzyModel m = Stapper();
    struct TGeval {
        const char* wat;
        void (*zet)(TSimulatieInstelling&);
        const char* melding;  // empty: accepted
    };
    const TGeval gevallen[] = {
        {"tau 0", [](TSimulatieInstelling& i) { i.Parameter[1] = 0; },
         "tau moet groter zijn dan 0"},
        {"dt negatief", [](TSimulatieInstelling& i) { i.Parameter[5] = -1; },
         "dt moet groter zijn dan 0"},
        {"dt heel klein", [](TSimulatieInstelling& i) { i.Parameter[5] = 1e-300; }, ""},
        {"A 0",
         [](TSimulatieInstelling& i) {
             // All parameters are cleared so the tank's own defaults apply; for the tank, index 0
             // is A.
             for (auto& p : i.Parameter) p.reset();
             i.Proces = TProces::Tank;
             i.Parameter[0] = 0;
         },
         "A moet groter zijn dan 0"},
        {"dode tijd negatief", [](TSimulatieInstelling& i) { i.Parameter[2] = -1; },
         "dode_tijd moet een geheel getal van 0 of meer zijn"},
        {"dode tijd niet geheel", [](TSimulatieInstelling& i) { i.Parameter[2] = 1.5; },
         "dode_tijd moet een geheel getal van 0 of meer zijn"},
        {"tank met negatieve start",
         [](TSimulatieInstelling& i) {
             for (auto& p : i.Parameter) p.reset();
             i.Proces = TProces::Tank;
             // For the tank, index 3 is start; a negative start is refused there, while the
             // first-order case below accepts it.
             i.Parameter[3] = -0.1;
         },
         "start mag bij tank niet negatief zijn"},
        {"negatieve start bij eerste orde", [](TSimulatieInstelling& i) { i.Parameter[4] = -3; },
         ""},
        {"0 stappen", [](TSimulatieInstelling& i) { i.Stappen = 0; },
         "het aantal stappen moet van 1 tot en met 10000000 zijn"},
        {"te veel stappen", [](TSimulatieInstelling& i) { i.Stappen = 10000001; },
         "het aantal stappen moet van 1 tot en met 10000000 zijn"},
        {"sprong bij stap 0",
         [](TSimulatieInstelling& i) {
             // With 11 steps the jump step may run from 1 to 10; the cases on 0, 11 and 10 test
             // both bounds.
             i.Sprong = true;
             i.SprongStap = 0;
         },
         "de stap van de sprong moet van 1 tot en met 10 zijn (minder dan het aantal stappen)"},
        {"sprong bij de laatste stap + 1",
         [](TSimulatieInstelling& i) {
             i.Sprong = true;
             i.SprongStap = 11;
         },
         "de stap van de sprong moet van 1 tot en met 10 zijn (minder dan het aantal stappen)"},
        {"sprong bij de laatste stap",
         [](TSimulatieInstelling& i) {
             i.Sprong = true;
             i.SprongStap = 10;
         },
         ""},
        {"input niet gekoppeld", [](TSimulatieInstelling& i) { i.Koppeling[0].reset(); },
         "inputvariabele 'Fout' is niet gekoppeld aan een signaal (y, e, de of w)"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TSimulatieInstelling in = HandInstelling(11, 10, false, 0, 0);
        g.zet(in);
        const std::vector<std::string> fouten = ControleerInstelling(m, in);
        // The empty message marks a case that must be accepted.
        if (*g.melding == '\0') {
            EXPECT_TRUE(fouten.empty());
        } else {
            ASSERT_EQ(fouten.size(), 1u);
            EXPECT_EQ(fouten[0], g.melding);
        }
    }
    // A model with an input but no output gives only the missing-output message.
    TFuzzyModel zonderOutput = MaakModel().Input("Fout", -5, 5).Label("Pos", 0, 1, 5, 5);
    const std::vector<std::string> fouten =
        ControleerInstelling(zonderOutput, HandInstelling(11, 10, false, 0, 0));
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_EQ(fouten[0], "het model heeft geen outputvariabele");
}

TEST(Simulatie, DecimaleGetallen) {
    struct TGeval {
        const char* tekst;
        double waarde;
        const char* fout;  // empty: read
    };
    // A 1 followed by 400 zeros is 10^400, beyond the largest double.
    const std::string groot = "1" + std::string(400, '0');
    const TGeval gevallen[] = {
        {"0.5", 0.5, ""},
        {"-3", -3, ""},
        {"+2.25", 2.25, ""},
        {".5", 0.5, ""},
        {"60.", 60, ""},
        {"1,5", 0, "een decimaal getal schrijft u met een punt, niet met een komma"},
        {"1e3", 0, "geen decimaal getal"},
        {"inf", 0, "geen decimaal getal"},
        {"nan", 0, "geen decimaal getal"},
        {"0x10", 0, "geen decimaal getal"},
        {"", 0, "geen decimaal getal"},
        {"-", 0, "geen decimaal getal"},
        {"1.2.3", 0, "geen decimaal getal"},
        {" 1", 0, "geen decimaal getal"},
        {groot.c_str(), 0, "te groot"},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        // -99 shows whether a successful read really wrote the value.
        double w = -99;
        const std::optional<std::string> fout = LeesDecimaal(g.tekst, w);
        if (*g.fout == '\0') {
            // The streamed *fout is evaluated only when the assertion fails, which is when fout
            // holds a text.
            ASSERT_FALSE(fout) << *fout;
            EXPECT_EQ(w, g.waarde);
        } else {
            ASSERT_TRUE(fout);
            EXPECT_EQ(*fout, g.fout);
        }
    }
}

TEST(Simulatie, EenOnbegrensdProcesLoopt) {
    // A double integrator driven at full force without damping runs off beyond 32 bits: the
    // inputs stay clamped to their range and the run ends.
    TSimulatieInstelling in;
    in.Proces = TProces::DubbelIntegrator;
    // K 1e307 times the full output of 100 lies beyond the double range, and the test expects the
    // last y not to be finite.
    in.Parameter[0] = 1e307;  // K
    in.Koppeling[0] = TSignaal::Y;
    in.Stappen = 50;
    // A single label covers the whole input and the rule always gives Vol at 100, so every step
    // fires with the full output.
    const TFuzzyModel m = MaakModel()
                              .Input("Pos", -10, 10)
                              .Label("Ergens", -10, -10, 10, 10)
                              .Output("Kracht", 0, 100)
                              .Label("Vol", 100, 100, 100, 100)
                              .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
    const TSimulatieRun run = Draai(m, in);
    ASSERT_EQ(run.stappen.size(), 50u);
    EXPECT_FALSE(std::isfinite(run.stappen.back().Y));
    for (const TSimulatieStap& s : run.stappen) {
        // Even with y beyond any finite value, the recorded input stays within the input's
        // -10..10.
        EXPECT_GE(s.Invoer[0], -10);
        EXPECT_LE(s.Invoer[0], 10);
    }
    EXPECT_GT(run.figuren.StappenGeklemd, 0);
}
