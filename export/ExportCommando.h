// Extra → Exporteren...: the save dialog with a filter per format, the file written by the
// workbench's safe save, and every refusal or failure in the message box.
#pragma once

#include <string>
#include <vector>

#include "bestand/Schrijven.h"
#include "export/Export.h"
#include "model/Model.h"
#include "platform/Dialogen.h"

// In the order of TExportFormaat.
extern const std::vector<std::string> ExportFilters;

// The name the dialog proposes: the project's file with the extension of `formaat`, or
// "regelaar.c" and the like while the project has no file.
std::string ExportVoorstel(const std::string& huidigBestand, TExportFormaat formaat);

// The format of a chosen file and its final name: an extension of one of the four formats
// decides (in any case); otherwise the chosen filter does, and its extension is added.
TExportFormaat ExportKeuze(TBestandKeuze& keuze);

// The whole command; true when a file was written.
bool ExporteerMenukeuze(const TFuzzyModel& model, const std::string& huidigBestand,
                        TDialogen& dialogen, const TSchrijfFunctie& schrijf);
