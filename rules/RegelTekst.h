// The one rendering of a stored rule as a line of Dutch text: "ALS Temp IS Warm DAN Kachel IS
// Laag".
#pragma once

#include <functional>
#include <string>

#include "model/Model.h"

// What a text of a rule adds to the stored rule. `naVoorwaarde(t)` is appended after condition t
// (each term but the last), such as its degree " (73)". With `zoalsGelezen` the words between the
// terms say how the engine reads the rule, whatever connectors a damaged file stored: ALS before
// the first of two or more terms, EN between conditions, DAN before the last term; a rule of one
// term is its conclusion alone.
struct TRegelTekstHaak {
    std::function<std::string(int)> naVoorwaarde;
    bool zoalsGelezen = false;
};

// Rule r (0-based), with the connectors as stored. A variable or label index outside the model
// renders as "?".
std::string RegelTekst(const TFuzzyModel& model, int r, const TRegelTekstHaak& haak = {});
// One term: "Temp IS Warm", "Temp IS ?", "? IS ?".
std::string TermTekst(const TFuzzyModel& model, const TRegelTerm& term);
// The words after a term with this connector: " EN ", " DAN ", or nothing for any other code.
const char* KoppelTekst(std::int8_t koppel);
