// --importeer: a controller from an FLL, FIS or FCL file as a project file, with the report of
// what changed on the way and, with --vergelijk, how far it answers from the source's own data.
#pragma once

#include <optional>
#include <string>

#include "tools/Uitvoer.h"

struct TImportKeuzes {
    std::string bron;  // the FLL, FIS or FCL file
    std::string uit;   // the project file to write
    bool benader = false;
    std::string uitvoer;                   // the output to keep, by its name in the source
    std::optional<std::string> vergelijk;  // the source's .fld data
    bool json = false;
};

// Stops with FoutBestand when a file cannot be read or written, and with FoutInvoer, after the
// report, when the controller is refused; nothing is written then.
void Importeren(const TImportKeuzes& k, TUitvoer& uit);
