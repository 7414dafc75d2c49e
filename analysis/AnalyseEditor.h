// The analysis window's state as plain data, and what each of its handlers does to it: which
// inputs are on the axes, the point that is explained, the method, the chosen hole. The window
// mirrors this state into its controls and draws the picture it asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/Analyse.h"
#include "analysis/Oppervlak.h"
#include "model/Model.h"

struct TAnalyseEditor {
    // The bound inputs: row k is variable InvoerVariabele[k], its point kept within
    // Laagste[k] ... Hoogste[k] (Min ... Max, or Min alone for an empty range).
    int AantalInvoer = 0;
    int InvoerVariabele[MaxInputs] = {};
    std::int32_t Laagste[MaxInputs] = {};
    std::int32_t Hoogste[MaxInputs] = {};
    std::int32_t Punt[MaxInputs] = {};
    int AsX = -1;  // rows on the axes; AsY -1 for a curve
    int AsY = -1;
    int Methode = MethodeMaxima;
    int GekozenGat = -1;  // position in TGaten::Gaten, -1 for none

    bool operator==(const TAnalyseEditor&) const = default;
};

// Each opening: the bound inputs, each point at the middle of its range (rounded down), the first
// two inputs on the axes, the model's method (every code but centre of gravity's is mean of
// maxima, as in the engine), no hole chosen.
void AnalyseActiveren(TAnalyseEditor& editor, const TFuzzyModel& model);

// The model as the window draws and explains it: with the window's method.
TFuzzyModel MetMethode(const TFuzzyModel& model, const TAnalyseEditor& editor);

// The horizontal box chose row x: one input cannot be on both axes, so the vertical axis takes
// the one given up. False when nothing changed.
bool KiesHorizontaal(TAnalyseEditor& editor, int x);
// The vertical box chose row y, or -1 for none. The horizontal axis takes the one given up, or
// without one the first other input; a single input stays horizontal. False when nothing changed.
bool KiesVerticaal(TAnalyseEditor& editor, int y);
// A point value for one row, kept within its range.
void ZetPunt(TAnalyseEditor& editor, int rij, std::int32_t waarde);
// A cell of the picture was clicked: the inputs on the axes take its values.
void KiesCel(TAnalyseEditor& editor, std::int32_t x, std::int32_t y);
// False when the method was already chosen.
bool KiesMethode(TAnalyseEditor& editor, int methode);
// Hole g of `gaten` becomes the chosen one: the point moves to its example point and, when the
// hole covers an axis whole (so that the slice would not show its shape), the inputs it covers
// least become the axes. False for a position that names no hole of these inputs.
bool KiesGat(TAnalyseEditor& editor, const TFuzzyModel& model, const TGaten& gaten, int g);

// Whether the picture must be computed again after row `rij`'s point changed: an input off the
// axes cuts another slice; one on an axis only when its value falls between the grid's values.
bool NieuwPlaatjeNodig(const TAnalyseEditor& editor, const TOppervlak& plaatje, int rij);
// The outcome in the picture's cell at (x, y); nullopt where no rule fires or no cell lies.
std::optional<std::int32_t> UitkomstBij(const TOppervlak& plaatje, std::int32_t x, std::int32_t y);
// "Temp=30 Vocht=50 Wind=6": every input, with the axes at (x, y) and the others at the point.
std::string PuntTekst(const TFuzzyModel& model, const TAnalyseEditor& editor, std::int32_t x,
                      std::int32_t y);
