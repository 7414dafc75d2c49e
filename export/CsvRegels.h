// The CSV that fuzzy-evalueer --csv reads and the exported C program reads alike: its rules and
// messages are one C text (CsvRegels.inc), compiled here for the evaluator and written by the C
// export into the program it generates.
#pragma once

#include <stdint.h>

#include <string>

namespace csvregels {
#include "export/CsvRegels.inc"
}  // namespace csvregels

// The text of CsvRegels.inc as it stands, with the marker fw_ (FW_ in macros) where the C
// export puts the project's prefix.
extern const char* const CsvRegelsBron;

// A message begun with its place (csvregels::fw_plaats) and filled by one of the fw_meld_
// functions, as text.
inline std::string CsvTekst(const csvregels::fw_melding& m) {
    return std::string(m.tekst, static_cast<std::size_t>(m.lengte));
}

// "CSV-regel 3: ", the place of a message about line 3.
inline std::string CsvPlaats(long regel) {
    csvregels::fw_melding m;
    m.lengte = 0;
    csvregels::fw_plaats(&m, regel);
    return CsvTekst(m);
}
