// The example projects that ship with the workbench, as named fixtures: a test that needs a whole,
// realistic model takes the one a user meets first instead of building its own. kas.FLB is the
// greenhouse (Temp, Vocht, Wind to Raam, nine rules, a hole around Temp 20, Vocht 90, Wind 10).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "model/Bestand.h"
#include "model/Model.h"
#include "support/LeesAlles.h"

inline std::string VoorbeeldPad(const std::string& naam) {
    return std::string(WERKBANK_BRON) + "/voorbeelden/" + naam;
}

inline std::string VoorbeeldTekst(const std::string& naam) {
    if (!std::filesystem::is_regular_file(VoorbeeldPad(naam)))
        throw std::runtime_error("cannot open example " + naam);
    return LeesAlles(VoorbeeldPad(naam));
}

inline TFuzzyModel Voorbeeld(const std::string& naam) {
    TFuzzyModel m{};
    if (!LeesBestand(m, VoorbeeldTekst(naam)))
        throw std::runtime_error("cannot read example " + naam);
    return m;
}
