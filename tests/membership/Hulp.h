// Small helpers shared by the membership tests.
#pragma once

#include <string>

#include "model/Model.h"
#include "support/MaakModel.h"

inline std::string Tekst(const TNaam& naam) { return std::string(NaamTekst(naam)); }

// Temp with three overlapping labels, Kachel the output.
inline TFuzzyModel DrieLabels() {
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 18)
        .Label("Lauw", 14, 19, 22, 27)
        .Label("Heet", 23, 30, 40, 40)
        .Output("Kachel", -5, 100)
        .Label("Uit", 0, 0, 0, 20);
}
