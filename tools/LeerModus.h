// fuzzy-evalueer --leer: a controller learned from a table of measurements, written as a project.
#pragma once

#include <string>

#include "tools/Argumenten.h"
#include "tools/Uitvoer.h"

int LeerModus(const TArgumenten& a, TUitvoer& uit);

extern const std::string LeerGebruik;
