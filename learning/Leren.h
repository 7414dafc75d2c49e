// Learning a controller from a table: a search over rule structures, conclusions and label points
// that scores every candidate with the prepared evaluator on all rows, bounded by a fixed number of
// candidates so that the same table and options give the same model everywhere. Every candidate
// keeps the whole data box covered: each input's labels together are above 0 at every whole value
// of its data, and the rules' antecedents together cover every combination of labels.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/Getal.h"
#include "learning/Gegevens.h"
#include "model/Model.h"

// Candidates scored by default; 500 rows of 4 inputs take well under a minute.
constexpr std::int64_t StandaardWerk = 150000;

struct TLeerOpties {
    int Regels = MaxRegels;
    int Labels = MaxLabels;
    int Methode = MethodeZwaartepunt;
    int Schaal = 0;  // 0: whole numbers as read; K: the values were multiplied by K
    std::int64_t Werk = StandaardWerk;
    double Tijd = 300;  // seconds; a safety stop only
    const std::atomic<bool>* Stop = nullptr;
    // Called now and then from the searching thread with the share of the work done (0..1) and
    // the learning error so far, in the data's units.
    std::function<void(double deel, double fout)> Voortgang;
};

struct TFoutPaar {
    double Leren = 0;
    std::optional<double> Toets;
};

struct TLeerUitslag {
    TFuzzyModel Model{};
    bool Afgebroken = false;  // Stop was set: the model is the best so far, not the result
    bool TijdOp = false;      // the safety stop ended the search
    int Rijen = 0;
    int Regels = 0;
    int Labels = 0;  // the largest number of labels of any variable
    TFoutPaar Fout, WangMendel, Lineair;
    int Geklemd = 0;  // test rows with an input outside the data's box
    TGetal PuntenZonderRegel;
    std::int64_t Kandidaten = 0;
    double Seconden = 0;
};

TLeerUitslag Leer(const TGegevens& leren, const TGegevens* toets, const TLeerOpties& opties);

// The number of points of the data's box at which the model fires no rule, from the exact
// analysis of its gaps.
TGetal PuntenZonderRegel(const TFuzzyModel& model, const TGegevens& gegevens);

// The report as a person reads it, in Dutch, figures in full precision.
std::string LeerRapport(const TLeerUitslag& uitslag, const TGegevens& gegevens);
// A figure with at least nine significant digits, as the shortest text that reads back the same.
std::string GetalTekst(double x);
