// The two yardsticks every learned controller is measured against, on the same rows: a
// Wang–Mendel rule base (evenly spread labels, one rule per antecedent seen, the conclusion of its
// strongest row) and an ordinary least-squares line.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "learning/Gegevens.h"
#include "model/Model.h"

// Where the learned models may fire: the data's box, per input its smallest and largest value.
struct TBox {
    std::int32_t Laag[MaxInputs] = {};
    std::int32_t Hoog[MaxInputs] = {};
};
TBox DataBox(const TGegevens& gegevens);

// A model's outcome per row, as the prepared evaluator gives it; inputs outside the box are
// clamped to it first (klemmen counts those rows). A row where no rule fired gets `anders`.
std::vector<double> Uitkomsten(const TFuzzyModel& model, const TGegevens& gegevens, const TBox& box,
                               double anders, int* klemmen = nullptr);
// The root-mean-square difference with the table's output column, divided by the scale.
double Wortelfout(const std::vector<double>& uitkomst, const TGegevens& gegevens, int schaal);

// The variables of a learned model for this table: names from the header, each range one beyond
// the data on either side, `labels` labels spread evenly over the data (shoulders at both ends),
// the inputs first, the output last; no rules yet.
TFuzzyModel LegeModel(const TGegevens& gegevens, int labels, int methode);

// Wang–Mendel (1992): per row the label of highest degree of every variable and the product of
// those degrees as the row's strength; per antecedent the conclusion of its strongest row; the
// `regels` strongest rules kept.
TFuzzyModel WangMendel(const TGegevens& gegevens, int labels, int regels, int methode);

// y = c0 + c1 x1 + ... ; a column without spread gets coefficient 0.
struct TLijn {
    double Constante = 0;
    double Coefficient[MaxInputs] = {};
};
TLijn KleinsteKwadraten(const TGegevens& gegevens);
std::vector<double> Uitkomsten(const TLijn& lijn, const TGegevens& gegevens);

// The mean of the output column.
double Gemiddelde(const TGegevens& gegevens);
