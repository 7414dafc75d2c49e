// The controller in a closed loop with a simple process: per step the process value is read, the
// model's inputs are fed from it and from the set point, the engine gives the control signal, and
// the process takes one step with it. The processes are difference equations in double precision,
// evaluated in the order written below, so that anyone can repeat a run to the bit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Analyse.h"
#include "inference/Voorbereid.h"
#include "model/Model.h"

enum class TProces { EersteOrde, Tank, DubbelIntegrator };
constexpr int AantalProcessen = 3;

// What an input variable reads: the rounded process value, the error, its change, the set point.
enum class TSignaal { Y, E, DE, W };
constexpr int AantalSignalen = 4;

// The outcome as the control signal itself, or as its change per step (the velocity form).
enum class TStuursignaal { Absoluut, Toename };

constexpr int MaxProcesParameters = 6;

struct TProcesParameter {
    const char* Naam;
    double Standaard;
    const char* Betekenis;  // what it stands for and its unit, in words
    bool Geheel;            // a whole number of steps
};

struct TProcesBeschrijving {
    const char* Naam;  // as on the command line
    const char* Omschrijving;
    int AantalParameters;
    TProcesParameter Parameters[MaxProcesParameters];
};

const TProcesBeschrijving& Beschrijving(TProces proces);
const char* SignaalNaam(TSignaal signaal);  // "y", "e", "de", "w"
std::optional<TProces> ProcesMetNaam(std::string_view naam);
std::optional<TSignaal> SignaalMetNaam(std::string_view naam);
// The position of the parameter in the process's list, or -1.
int ParameterIndex(TProces proces, std::string_view naam);

// Reads a decimal number with a point ("0.5", "-3", "60"); when it is not one, why not, in Dutch
// and without a subject ("geen decimaal getal").
std::optional<std::string> LeesDecimaal(std::string_view tekst, double& waarde);

struct TSimulatieInstelling {
    TProces Proces = TProces::EersteOrde;
    // Per parameter of the process, in its list's order; empty for the default.
    std::optional<double> Parameter[MaxProcesParameters];
    // Per input row (as KoppelInputs binds them); empty for an input not coupled.
    std::optional<TSignaal> Koppeling[MaxInputs];
    std::int32_t Doel = 0;
    bool Sprong = false;
    std::int32_t SprongDoel = 0;
    std::int64_t SprongStap = 0;
    std::int64_t Stappen = 1000;
    TStuursignaal Stuursignaal = TStuursignaal::Absoluut;
};

constexpr std::int64_t MaxStappen = 10000000;

// The parameter's value in force: the one given, else its default (for the first-order process
// the default start is the ambient value in force).
double ParameterWaarde(const TSimulatieInstelling& instelling, int index);

// Why the model cannot run with these settings, in Dutch; empty when it can. Names in the
// messages are the model's bytes.
std::vector<std::string> ControleerInstelling(const TFuzzyModel& model,
                                              const TSimulatieInstelling& instelling);

struct TSimulatieStap {
    std::int64_t Stap;
    double Tijd;  // Stap * dt
    std::int32_t Doel;
    double Y;                        // the process value before the step
    double E;                        // set point minus the rounded process value, a whole number
    std::int32_t Invoer[MaxInputs];  // per input row, as the model read it
    std::int32_t U;
    bool Gevuurd;
    bool Geklemd;  // some input was outside its variable's range
};

struct TSimulatieFiguren {
    double Iae = 0;                    // sum of |E| * dt
    double Overshoot = 0;              // percent of the set-point step
    std::optional<double> Insteltijd;  // time from the set-point step to within 2 %
    double BlijvendeFout = 0;          // mean E over the last tenth of the steps
    std::int64_t StappenZonderRegel = 0;
    std::int64_t StappenGeklemd = 0;
    // The first step at which no rule fired, its inputs, and the gap of the analysis they lie in.
    std::optional<std::int64_t> EersteStapZonderRegel;
    std::int32_t EersteInvoer[MaxInputs] = {};
    std::optional<TGat> Gat;
    // The set-point step the figures judge: from Begin to Eind at step Vanaf.
    double Begin = 0, Eind = 0;
    std::int64_t Vanaf = 0;
};

// One run, a step at a time. The settings must have passed ControleerInstelling. The model's
// DefuzzificatieMethode is the method.
class TSimulatie {
  public:
    TSimulatie(const TFuzzyModel& model, const TSimulatieInstelling& instelling);

    bool Klaar() const { return k_ >= n_; }
    std::int64_t Stappen() const { return n_; }
    int AantalRijen() const { return voorbereid_.AantalRijen(); }
    // Makes step k and tells it; only while not Klaar().
    void Stap(TSimulatieStap& stap);
    // The figures once Klaar() (the gap of the first step without a rule is looked up here).
    TSimulatieFiguren Figuren() const;

  private:
    std::int32_t Begrensd(double waarde, std::int32_t min, std::int32_t max, bool& geklemd) const;

    TFuzzyModel model_;
    TSimulatieInstelling instelling_;
    TVoorbereid voorbereid_;
    double par_[MaxProcesParameters] = {};
    TSignaal koppeling_[MaxInputs] = {};
    std::int32_t min_[MaxInputs] = {}, max_[MaxInputs] = {};
    std::int32_t uMin_ = 0, uMax_ = 0;
    std::int64_t n_ = 0, k_ = 0;
    double dt_ = 1;

    // The process.
    double y_ = 0, v_ = 0;
    std::vector<std::int32_t> vertraging_;  // the last dode_tijd signals, as a ring
    std::size_t plek_ = 0;
    bool altijdNul_ = false;  // a dead time of the whole run or longer

    // The loop.
    double vorigeE_ = 0;
    std::int32_t vorigeU_ = 0;

    // The figures, gathered as the steps go.
    TSimulatieFiguren f_;
    double tolerantie_ = 0;
    std::int64_t laatsteBuiten_ = -1;  // the last step >= Vanaf outside the 2 % band
    double grootsteOver_ = 0;
    double somStaart_ = 0;
    std::int64_t staartVanaf_ = 0;
};

// The report of a run for a person, in Dutch; names of the model are its bytes.
std::string SimulatieRapport(const TFuzzyModel& model, const TSimulatieFiguren& figuren);
