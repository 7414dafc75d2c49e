// Where the controller does nothing and what is odd about its rule base, computed exactly with the
// engine's own degrees: every label is non-zero on at most a few intervals of whole numbers, so an
// input's range falls apart into a few segments on which every label is either 0 or not, and the
// input space into a few thousand cells at most, each of which fires some rule or none.
//
// Rows are the inputs as the inference binds them (KoppelInputs): row k is the k-th variable with
// IsOutput 0. Rule numbers and positions in these structs count from 0, as in the model; the
// report adds 1, as the screen does.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/Getal.h"
#include "model/Model.h"

struct TInterval {
    std::int32_t Van;  // inclusive
    std::int32_t Tot;  // inclusive
};

// The whole numbers in the variable's Min..Max at which the label's degree is at least 1, as
// disjoint intervals in ascending order (at most three, also for points out of order). Empty for
// a label or variable that does not exist.
std::vector<TInterval> NietNulDeel(const TFuzzyModel& model, int variabele, int label);

// A box of input points at which no rule fires: per bound row an inclusive range.
struct TGat {
    TInterval Bereik[MaxInputs];
    std::int32_t Voorbeeld[MaxInputs];  // a point inside, near its middle
    TGetal Punten;                      // the number of points in the box
};

struct TGaten {
    int AantalRijen = 0;               // the bound inputs
    int RijVariabele[MaxInputs] = {};  // per row its variable's index
    TGetal Punten;                     // all points of the input space
    TGetal PuntenZonderRegel;          // the points in the boxes below together
    std::vector<TGat> Gaten;           // disjoint; their union is exactly the no-fire set
};

// The exact set of input points (every bound input at every whole value of its Min..Max) at which
// the engine fires no rule, as disjoint boxes in ascending order of row 0, then row 1, ...
TGaten BerekenGaten(const TFuzzyModel& model);

// Why nothing fires in a hole, as a person would mend it.
enum class TGatSoort {
    BijMin,        // at an input's Min, where every label's degree is 0 at that very point
    BijMax,        // the same at its Max
    TussenLabels,  // a stretch of one input where every label is 0 (Links, Rechts around it)
    GeenLabel,     // the input has no label that is anywhere above 0
    GeenRegel,     // every input has a label there, but no rule covers that combination
};

struct TGatOorzaak {
    TGatSoort Soort = TGatSoort::GeenRegel;
    int Rij = -1;  // the input whose labels are all 0 in the hole; -1 for GeenRegel
    // TussenLabels: the label whose non-zero part ends nearest below the hole and the one that
    // begins nearest above it, -1 where there is none.
    int Links = -1;
    int Rechts = -1;
    // GeenRegel: per row the label SterksteLabel gives at the example point.
    int Labels[MaxInputs] = {-1, -1, -1, -1, -1};
};

TGatOorzaak OorzaakVan(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat);

// The label of the variable with the highest degree at `waarde` (the first of equals); where all
// are 0, the label whose non-zero part lies nearest. -1 when no label is anywhere above 0.
int SterksteLabel(const TFuzzyModel& model, int variabele, std::int32_t waarde);

// A rule that would fire in the hole: per input its SterksteLabel at the example point, joined
// with EN, then DAN and the output variable with no label yet (Label -1): the conclusion is the
// user's to choose.
TRegel RegelVoorGat(const TFuzzyModel& model, const TGaten& gaten, const TGat& gat);

// Why a rule can never fire, in the order the checks are made.
enum class TNooitReden {
    GeenConclusie,       // no terms, or the last term names no label of an existing variable
    GeenInput,           // condition Term names a variable that is not a bound input
    OnbekendLabel,       // condition Term names a label its variable does not have
    LabelNooitBovenNul,  // condition Term's label is 0 over its variable's whole range
    NooitSamen,          // conditions Term and Term2 on one input are never above 0 together
    LeegBereik,          // an input's range is empty (Min above Max): there is no input point
    Overig,              // every condition alone can be met, but never all at once
};

struct TNooitVurendeRegel {
    int Regel;  // position in RegelLijst
    TNooitReden Reden;
    int Term = -1;   // position of the condition in the rule's terms, where the reason names one
    int Term2 = -1;  // the second condition for NooitSamen
    int Rij = -1;    // the bound row for LeegBereik and Overig
};

struct TLabelVerwijzing {
    int Variabele;
    int Label;
};

struct TRegelPaar {
    int Eerste;  // positions in RegelLijst, Eerste < Tweede
    int Tweede;
};

struct TBevindingen {
    std::vector<TNooitVurendeRegel> NooitVurendeRegels;
    std::vector<TLabelVerwijzing> LabelsNooitBovenNul;  // of every variable, output included
    std::vector<TLabelVerwijzing> OngebruikteLabels;    // named by no term of any rule
    std::vector<int> OngebruikteInputs;  // bound inputs no rule's condition names (variable index)
    // Same set of conditions (order and repeats aside) and the same conclusion: in centre of
    // gravity such a rule counts twice.
    std::vector<TRegelPaar> DubbeleRegels;
    // Same set of conditions, another conclusion.
    std::vector<TRegelPaar> TegenstrijdigeRegels;

    bool Leeg() const {
        return NooitVurendeRegels.empty() && LabelsNooitBovenNul.empty() &&
               OngebruikteLabels.empty() && OngebruikteInputs.empty() && DubbeleRegels.empty() &&
               TegenstrijdigeRegels.empty();
    }
};

TBevindingen BerekenBevindingen(const TFuzzyModel& model);

struct TAnalyse {
    TGaten Gaten;
    TBevindingen Bevindingen;
};

TAnalyse Analyseer(const TFuzzyModel& model);
