// fuzzy-evalueer --leer: a controller learned from a table of measurements, written as a project.
#pragma once

#include <string>

#include "tools/Uitvoer.h"

// Whether the command line asks for this mode (it has its own options and no project file).
bool IsLeerOpdracht(int argc, const char* const* argv);
int LeerModus(int argc, const char* const* argv, TUitvoer& uit);

extern const std::string LeerGebruik;
