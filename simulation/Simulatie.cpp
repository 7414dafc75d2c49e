// The process steps are written as their equations read and this unit builds, like the rest of the
// core, with -ffp-contract=off: a fused multiply-add rounds once where the equation rounds twice,
// so a run would differ in its last bits between machines and from anyone repeating it by hand.
#include "simulation/Simulatie.h"

#include <charconv>
#include <cmath>

#include "inference/Evaluatie.h"
#include "model/Decimaal.h"

namespace {

// Stap reads parameters by position: K at 0, tau at 1 and omgeving at 3 for the first-order
// process; A, q, c for the tank; K, b for the double integrator. The constructor finds dt, start
// and dode_tijd by name, so reordering this table breaks Stap but not the name lookups.
constexpr TProcesBeschrijving Processen[AantalProcessen] = {
    {"eerste-orde",
     "een proces van de eerste orde met dode tijd (een kamer met haar verwarming)",
     6,
     {{"K", 0.5, "versterking: graden per eenheid stuursignaal", false},
      {"tau", 60, "tijdconstante, in tijdseenheden", false},
      {"dode_tijd", 0, "dode tijd, in hele stappen", true},
      {"omgeving", 10, "temperatuur van de omgeving, in graden", false},
      {"start", 10, "beginwaarde; zonder waarde die van omgeving", false},
      {"dt", 1, "lengte van een stap, in tijdseenheden", false}}},
    {"tank",
     "een tank met vrije uitstroom",
     5,
     {{"A", 1, "bodemoppervlak van de tank", false},
      {"q", 0.01, "instroom per eenheid stuursignaal", false},
      {"c", 0.5,
       "uitstroomco\xEB"
       "ffici\xEB"
       "nt: de uitstroom is c maal de wortel van het niveau",
       false},
      {"start", 0, "beginniveau", false},
      {"dt", 1, "lengte van een stap, in tijdseenheden", false}}},
    {"dubbel-integrator",
     "een massa die door een kracht wordt bewogen",
     4,
     {{"K", 0.01, "versnelling per eenheid stuursignaal", false},
      {"b", 0, "demping per tijdseenheid", false},
      {"start", 0, "beginpositie (de snelheid begint op 0)", false},
      {"dt", 1, "lengte van een stap, in tijdseenheden", false}}},
};

// SignaalNaam and SignaalMetNaam index this array by the value of TSignaal, so its order must
// follow that enum.
constexpr const char* Signalen[AantalSignalen] = {"y", "e", "de", "w"};

std::string Tekst(double d) {
    // A non-finite figure prints as "onbepaald" instead of a number.
    if (!std::isfinite(d)) return "onbepaald";
    return DecimaalKort(d, 4);
}

std::string Cijfers(std::int64_t n) { return std::to_string(n); }

}  // namespace

const TProcesBeschrijving& Beschrijving(TProces proces) {
    return Processen[static_cast<int>(proces)];
}

const char* SignaalNaam(TSignaal signaal) { return Signalen[static_cast<int>(signaal)]; }

std::optional<TProces> ProcesMetNaam(std::string_view naam) {
    // The match is exact and case-sensitive.
    for (int p = 0; p < AantalProcessen; ++p)
        if (naam == Processen[p].Naam) return static_cast<TProces>(p);
    return std::nullopt;
}

std::optional<TSignaal> SignaalMetNaam(std::string_view naam) {
    for (int s = 0; s < AantalSignalen; ++s)
        if (naam == Signalen[s]) return static_cast<TSignaal>(s);
    return std::nullopt;
}

int ParameterIndex(TProces proces, std::string_view naam) {
    const TProcesBeschrijving& b = Beschrijving(proces);
    for (int i = 0; i < b.AantalParameters; ++i)
        if (naam == b.Parameters[i].Naam) return i;
    // Returns -1 when the process has no parameter of that name.
    return -1;
}

std::optional<std::string> LeesDecimaal(std::string_view tekst, double& waarde) {
    // Only sign, digits and one point: what a person means by a decimal number, nothing that
    // from_chars would take besides (exponents, "inf", "nan", hexadecimal).
    std::size_t i = 0;
    // One leading sign is allowed; the scan below rejects any later sign as a non-digit.
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) ++i;
    int cijfers = 0, punten = 0;
    for (std::size_t j = i; j < tekst.size(); ++j) {
        const char c = tekst[j];
        if (c >= '0' && c <= '9')
            ++cijfers;
        else if (c == '.')
            ++punten;
        else if (c == ',')
            return "een decimaal getal schrijft u met een punt, niet met een komma";
        else
            return "geen decimaal getal";
    }
    // An empty text or a lone sign also ends here, before tekst[0] is read below.
    if (cijfers == 0 || punten > 1) return "geen decimaal getal";
    // from_chars does not accept a leading '+', so it is skipped; a '-' is passed on.
    const char* begin = tekst.data() + (tekst[0] == '+' ? 1 : 0);
    const char* eind = tekst.data() + tekst.size();
    const auto [p, fout] = std::from_chars(begin, eind, waarde, std::chars_format::fixed);
    // A number too large for a double, such as a run of four hundred digits, is reported as "te
    // groot".
    if (fout == std::errc::result_out_of_range || (fout == std::errc{} && !std::isfinite(waarde)))
        return "te groot";
    // A point with digits on one side only, as in ".5", passes the scan; from_chars decides
    // whether it is accepted.
    if (fout != std::errc{} || p != eind) return "geen decimaal getal";
    return std::nullopt;
}

double ParameterWaarde(const TSimulatieInstelling& instelling, int index) {
    // A value given in the setting always wins over the defaults below.
    if (instelling.Parameter[index]) return *instelling.Parameter[index];
    const TProcesBeschrijving& b = Beschrijving(instelling.Proces);
    // Without a start value the first-order process starts at omgeving, whether that value was set
    // or defaulted; for example omgeving 15 with no start gives y 15 at step 0.
    if (instelling.Proces == TProces::EersteOrde &&
        std::string_view(b.Parameters[index].Naam) == "start")
        return ParameterWaarde(instelling, ParameterIndex(TProces::EersteOrde, "omgeving"));
    return b.Parameters[index].Standaard;
}

std::vector<std::string> ControleerInstelling(const TFuzzyModel& model,
                                              const TSimulatieInstelling& instelling) {
    // Every problem is collected rather than only the first, so all of them can be shown together.
    std::vector<std::string> fouten;
    if (OutputVariabele(model) < 0) fouten.push_back("het model heeft geen outputvariabele");
    TInferentieToestand toestand{};
    // KoppelInputs fills toestand.InputRijen, and each of the first rijen rows needs a signal.
    const int rijen = KoppelInputs(model, toestand);
    for (int r = 0; r < rijen; ++r)
        if (!instelling.Koppeling[r])
            fouten.push_back("inputvariabele '" +
                             std::string(NaamTekst(
                                 model.VariabeleLijst[toestand.InputRijen[r].Variabele].Naam)) +
                             "' is niet gekoppeld aan een signaal (y, e, de of w)");
    const TProcesBeschrijving& b = Beschrijving(instelling.Proces);
    for (int i = 0; i < b.AantalParameters; ++i) {
        const std::string_view naam = b.Parameters[i].Naam;
        const double w = ParameterWaarde(instelling, i);
        // Writing !(w > 0) also rejects a NaN value.
        if ((naam == "tau" || naam == "A" || naam == "dt") && !(w > 0))
            fouten.push_back(std::string(naam) + " moet groter zijn dan 0");
        if (naam == "dode_tijd" && !(w >= 0 && std::floor(w) == w))
            fouten.push_back("dode_tijd moet een geheel getal van 0 of meer zijn");
        if (naam == "start" && instelling.Proces == TProces::Tank && !(w >= 0))
            fouten.push_back("start mag bij tank niet negatief zijn");
    }
    // The jump step is checked only when the step count is valid; with 100 steps it must lie from
    // 1 to 99, so at least one step follows the jump.
    if (instelling.Stappen < 1 || instelling.Stappen > MaxStappen)
        fouten.push_back("het aantal stappen moet van 1 tot en met " + Cijfers(MaxStappen) +
                         " zijn");
    else if (instelling.Sprong &&
             (instelling.SprongStap < 1 || instelling.SprongStap >= instelling.Stappen))
        fouten.push_back("de stap van de sprong moet van 1 tot en met " +
                         Cijfers(instelling.Stappen - 1) + " zijn (minder dan het aantal stappen)");
    return fouten;
}

TSimulatie::TSimulatie(const TFuzzyModel& model, const TSimulatieInstelling& instelling)
    : model_(model), instelling_(instelling), voorbereid_(model) {
    const TProcesBeschrijving& b = Beschrijving(instelling.Proces);
    // par_ holds each parameter's effective value, set or default, by position.
    for (int i = 0; i < b.AantalParameters; ++i) par_[i] = ParameterWaarde(instelling, i);
    dt_ = par_[ParameterIndex(instelling.Proces, "dt")];
    y_ = par_[ParameterIndex(instelling.Proces, "start")];
    n_ = instelling.Stappen;
    for (int r = 0; r < voorbereid_.AantalRijen(); ++r) {
        // An input row left without a signal reads y; ControleerInstelling reports such a row.
        koppeling_[r] = instelling.Koppeling[r].value_or(TSignaal::Y);
        const TVariabele& v = model.VariabeleLijst[voorbereid_.RijVariabele(r)];
        min_[r] = v.Min;
        max_[r] = v.Max;
    }
    const int o = OutputVariabele(model);
    // Without an output variable, uMin_ and uMax_ keep their initial values.
    if (o >= 0) {
        uMin_ = model.VariabeleLijst[o].Min;
        uMax_ = model.VariabeleLijst[o].Max;
    }
    if (instelling.Proces == TProces::EersteOrde) {
        // A delay of N steps or more never lets a signal through within the run.
        const double d = par_[ParameterIndex(TProces::EersteOrde, "dode_tijd")];
        // Example: dode_tijd 3 in a 100-step run gives a ring of three zeros, so the control
        // signal of step k reaches the process at step k + 3; dode_tijd 0 leaves the ring empty
        // and applies U at once.
        if (d >= static_cast<double>(n_))
            altijdNul_ = true;
        else if (d >= 1)
            vertraging_.assign(static_cast<std::size_t>(d), 0);
    }
    if (instelling.Sprong) {
        f_.Begin = instelling.Doel;
        f_.Eind = instelling.SprongDoel;
        f_.Vanaf = instelling.SprongStap;
    } else {
        f_.Eind = instelling.Doel;  // Begin is the rounded process value at step 0
    }
    // The tail is the last tenth of the steps, rounded up: 100 steps give tail steps 90 to 99, and
    // 5 steps give only step 4.
    staartVanaf_ = n_ - (n_ + 9) / 10;
}

// Only sets geklemd and never clears it, so one clamped row marks the whole step; Stap clears the
// flag before its loop.
std::int32_t TSimulatie::Begrensd(double waarde, std::int32_t min, std::int32_t max,
                                  bool& geklemd) const {
    // Also a NaN (a process that ran off to infinity) lands on Min, counted as clamped.
    if (!(waarde >= min)) {
        geklemd = true;
        return min;
    }
    if (waarde > max) {
        geklemd = true;
        return max;
    }
    return static_cast<std::int32_t>(waarde);
}

void TSimulatie::Stap(TSimulatieStap& s) {
    const std::int64_t k = k_;
    s.Stap = k;
    s.Tijd = static_cast<double>(k) * dt_;
    // The target switches to SprongDoel from SprongStap on.
    s.Doel = instelling_.Sprong && k >= instelling_.SprongStap ? instelling_.SprongDoel
                                                               : instelling_.Doel;
    s.Y = y_;
    // std::round rounds halves away from zero; Y, E and DE are whole numbers held as doubles, so
    // that a process far beyond 32 bits neither overflows nor wraps.
    const double Y = std::round(y_);
    const double W = s.Doel;
    const double E = W - Y;
    // Step 0 has no previous error, so its DE is 0.
    const double DE = k == 0 ? 0.0 : E - vorigeE_;
    s.E = E;
    s.Geklemd = false;
    for (int r = 0; r < voorbereid_.AantalRijen(); ++r) {
        double signaal = Y;
        switch (koppeling_[r]) {
            case TSignaal::Y:
                signaal = Y;
                break;
            case TSignaal::E:
                signaal = E;
                break;
            case TSignaal::DE:
                signaal = DE;
                break;
            case TSignaal::W:
                signaal = W;
                break;
        }
        s.Invoer[r] = Begrensd(signaal, min_[r], max_[r], s.Geklemd);
    }
    // Input slots with no row get 0, so the whole array is defined.
    for (int r = voorbereid_.AantalRijen(); r < MaxInputs; ++r) s.Invoer[r] = 0;
    std::int32_t uitkomst = 0;
    s.Gevuurd = voorbereid_.Evalueer(s.Invoer, uitkomst);
    // When no rule fires, the control signal keeps its value from the previous step.
    std::int32_t u = vorigeU_;
    if (s.Gevuurd) {
        if (instelling_.Stuursignaal == TStuursignaal::Toename) {
            // The sum is formed in 64 bits, so it cannot overflow before clamping: a previous 90
            // plus an outcome of 20 with uMax_ 100 gives 100.
            const std::int64_t som = std::int64_t{vorigeU_} + uitkomst;
            u = som < uMin_ ? uMin_ : som > uMax_ ? uMax_ : static_cast<std::int32_t>(som);
        } else {
            u = uitkomst;
        }
    }
    s.U = u;

    // The process, in the order of its equation.
    const double U = u;
    switch (instelling_.Proces) {
        case TProces::EersteOrde: {
            const double K = par_[0], tau = par_[1], omgeving = par_[3];
            double ud = U;
            if (altijdNul_) {
                ud = 0;
            } else if (!vertraging_.empty()) {
                // The ring holds the signals of the last d steps: the oldest one is read out and
                // the current u takes its place.
                ud = vertraging_[plek_];
                vertraging_[plek_] = u;
                plek_ = plek_ + 1 == vertraging_.size() ? 0 : plek_ + 1;
            }
            // One Euler step of dy/dt = (K·ud + omgeving − y) / tau.
            y_ = y_ + dt_ / tau * (K * ud + omgeving - y_);
            break;
        }
        case TProces::Tank: {
            const double A = par_[0], q = par_[1], c = par_[2];
            y_ = y_ + dt_ / A * (q * U - c * std::sqrt(y_));
            // The level cannot go below 0, which also keeps sqrt defined in the next step.
            if (y_ < 0) y_ = 0;
            break;
        }
        case TProces::DubbelIntegrator: {
            const double K = par_[0], b = par_[1];
            // Velocity is updated first, and the position then uses the new velocity.
            v_ = v_ + dt_ * (K * U - b * v_);
            y_ = y_ + dt_ * v_;
            break;
        }
    }

    // The figures.
    f_.Iae = f_.Iae + std::fabs(E) * dt_;
    // Without a jump, the start of the settling figures is the rounded process value at step 0.
    if (k == 0 && !instelling_.Sprong) f_.Begin = Y;
    if (k >= f_.Vanaf) {
        // richting makes over positive whenever Y passes Eind in the direction of the jump,
        // whether the target rises or falls.
        const double richting = f_.Eind > f_.Begin ? 1.0 : -1.0;
        const double over = (Y - f_.Eind) * richting;
        if (over > grootsteOver_) grootsteOver_ = over;
        // The 2 % band is fixed once, at the first step counted.
        if (k == f_.Vanaf) tolerantie_ = 0.02 * std::fabs(f_.Eind - f_.Begin);
        // The negated test also counts a NaN error as outside the band.
        if (!(std::fabs(E) <= tolerantie_)) laatsteBuiten_ = k;
    }
    if (k >= staartVanaf_) somStaart_ = somStaart_ + E;
    if (!s.Gevuurd) {
        // Only the first step without a fired rule records its step number and its inputs.
        if (f_.StappenZonderRegel == 0) {
            f_.EersteStapZonderRegel = k;
            for (int r = 0; r < MaxInputs; ++r) f_.EersteInvoer[r] = s.Invoer[r];
        }
        ++f_.StappenZonderRegel;
    }
    if (s.Geklemd) ++f_.StappenGeklemd;

    vorigeE_ = E;
    vorigeU_ = u;
    ++k_;
}

TSimulatieFiguren TSimulatie::Figuren() const {
    TSimulatieFiguren f = f_;
    const double sprong = std::fabs(f.Eind - f.Begin);
    // A jump of zero leaves Overshoot and Insteltijd as they are in f_.
    if (sprong > 0) {
        // Overshoot is a percentage of the jump: a jump from 20 to 30 with Y reaching 31.5 gives
        // 15 %.
        f.Overshoot = grootsteOver_ > 0 ? grootsteOver_ / sprong * 100.0 : 0.0;
        // The process counts as settled from the step after the last one outside the band, and
        // never before Vanaf. Example: Vanaf 10, last step outside 24 and dt 1 give an Insteltijd
        // of 15. A run still outside the band at its final step gets no Insteltijd.
        const std::int64_t ingesteld = laatsteBuiten_ + 1 > f.Vanaf ? laatsteBuiten_ + 1 : f.Vanaf;
        if (ingesteld < k_) f.Insteltijd = static_cast<double>(ingesteld - f.Vanaf) * dt_;
    }
    const std::int64_t staart = k_ - staartVanaf_;
    // The error is averaged over the tail steps actually run, and is 0 when the run stopped before
    // the tail.
    f.BlijvendeFout = staart > 0 ? somStaart_ / static_cast<double>(staart) : 0.0;
    // Picks the first gap from BerekenGaten whose ranges, bounds included, contain the inputs of
    // the first step without a rule.
    if (f.EersteStapZonderRegel) {
        const TGaten gaten = BerekenGaten(model_);
        for (const TGat& gat : gaten.Gaten) {
            bool binnen = true;
            for (int r = 0; r < gaten.AantalRijen; ++r)
                binnen = binnen && f.EersteInvoer[r] >= gat.Bereik[r].Van &&
                         f.EersteInvoer[r] <= gat.Bereik[r].Tot;
            if (binnen) {
                f.Gat = gat;
                break;
            }
        }
    }
    return f;
}

std::string SimulatieRapport(const TFuzzyModel& model, const TSimulatieFiguren& f) {
    // The prepared rows give the input variables' names in the same order as EersteInvoer.
    TVoorbereid rijen(model);
    std::string t;
    t += "IAE (som van |fout| x dt): " + Tekst(f.Iae) + "\n";
    t += "Doelsprong: van " + Tekst(f.Begin) + " naar " + Tekst(f.Eind) + " bij stap " +
         Cijfers(f.Vanaf) + "\n";
    t += "Doorschot: " + Tekst(f.Overshoot) + " %\n";
    t += "Insteltijd (binnen 2 % van de sprong): " +
         (f.Insteltijd ? Tekst(*f.Insteltijd) : std::string("geen")) + "\n";
    t += "Blijvende fout (gemiddelde over het laatste tiende): " + Tekst(f.BlijvendeFout) + "\n";
    t += "Stappen zonder regel: " + Cijfers(f.StappenZonderRegel) + "\n";
    if (f.EersteStapZonderRegel) {
        t += "Eerste stap zonder regel: " + Cijfers(*f.EersteStapZonderRegel) + ", bij";
        for (int r = 0; r < rijen.AantalRijen(); ++r)
            t += " " + std::string(NaamTekst(model.VariabeleLijst[rijen.RijVariabele(r)].Naam)) +
                 "=" + Cijfers(f.EersteInvoer[r]);
        if (f.Gat) {
            t += "; in het gat";
            // The first range follows "in het gat" after a space, and each later one follows a
            // comma.
            for (int r = 0; r < rijen.AantalRijen(); ++r)
                t += std::string(r ? ", " : " ") +
                     std::string(NaamTekst(model.VariabeleLijst[rijen.RijVariabele(r)].Naam)) +
                     " " + Cijfers(f.Gat->Bereik[r].Van) + ".." + Cijfers(f.Gat->Bereik[r].Tot);
        }
        t += "\n";
    }
    t += "Stappen met een geklemde input: " + Cijfers(f.StappenGeklemd) + "\n";
    return t;
}
