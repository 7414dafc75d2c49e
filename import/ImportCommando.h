// Extra → Importeren...: Open's save question, the open dialog with the three formats, the
// import, its report in the message box, and the imported model in place of the current one,
// still without a project file. A source with several outputs asks which one to keep (as
// --uitvoer); a controller that is only refused for its curved terms is offered approximately.
#pragma once

#include <string>
#include <vector>

#include "bestand/Bestandsbeheer.h"
#include "platform/Dialogen.h"

extern const std::vector<std::string> ImportFilters;

// True when the model was replaced.
bool ImporteerMenukeuze(TBestandsbeheer& bestanden, TDialogen& dialogen);
