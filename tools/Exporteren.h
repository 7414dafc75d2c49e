// fuzzy-evalueer --exporteer: the project as C, FLL, FIS or FCL, on standard output or, with
// --uit, in a file written by the workbench's safe save.
#pragma once

#include <optional>
#include <string>

#include "export/Export.h"
#include "model/Model.h"
#include "tools/Uitvoer.h"

void Exporteren(const TFuzzyModel& model, const std::string& bestand, TExportFormaat formaat,
                const std::optional<std::string>& uitBestand, TUitvoer& uit);
