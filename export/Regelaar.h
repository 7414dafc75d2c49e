// What every export writes, derived from the model the way the engine reads it: the inputs in the
// order of the engine's rows, the output, and each rule's conditions resolved to an input and a
// label (or to nothing, when the engine would find no degree for it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"

struct TExportLabel {
    std::string naam;  // UTF-8
    std::int32_t A, B, C, D;
};

struct TExportVariabele {
    std::string naam;  // UTF-8
    std::int32_t Min, Max;
    std::vector<TExportLabel> labels;
};

struct TExportConditie {
    int invoer;  // position among the inputs; -1: no input holds it, so its degree is 0
    int label;
};

struct TExportRegel {
    int nummer;         // 1-based, as the rule list shows it
    std::string tekst;  // "ALS ... DAN ...", UTF-8
    std::vector<TExportConditie> condities;
    int conclusieVariabele;  // index into variabelen; -1: no conclusion, the rule never fires
    int conclusieLabel;
};

struct TRegelaar {
    std::string project;                       // UTF-8, "" when the project has no file yet
    std::vector<TExportVariabele> variabelen;  // every variable of the model, in its order
    std::vector<int> inputs;                   // the variable of each input, in row order
    int output = -1;                           // the variable the outcome belongs to
    std::vector<TExportRegel> regels;
    std::int32_t methode = 0;  // the project's DefuzzificatieMethode

    // The method the controller applies: centre of gravity for its code, mean of maxima for any
    // other, as the engine reads it.
    bool Zwaartepunt() const { return methode == MethodeZwaartepunt; }

    // True when a rule can fire at all: it has a conclusion and every condition has an input.
    static bool KanVuren(const TExportRegel& regel);
};

// False, with the reason, when the model has no output variable.
bool MaakRegelaar(const TFuzzyModel& model, std::string_view project, TRegelaar& regelaar,
                  std::string& melding);
