// Extra → Exporteren...: the save dialog with a filter per format, the file written by the
// workbench's safe save, and every refusal, failure or success in the message box.
#pragma once

#include <optional>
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

// Why a model with nothing to export is refused before the dialog opens (no output variable, or
// no rules), or nullopt.
std::optional<std::string> ExportPoort(const TFuzzyModel& model);

// What the message box says after the export e went to `pad` (UTF-8): where it went, and for the
// formats fuzzylite reads, in one sentence, that it computes the model's method differently and
// how far apart the two lie on this model: the figure of the file's header.
std::string ExportGeluktTekst(const TFuzzyModel& model, const TExport& e, const std::string& pad);

// The whole command; true when a file was written.
bool ExporteerMenukeuze(const TFuzzyModel& model, const std::string& huidigBestand,
                        TDialogen& dialogen, const TSchrijfFunctie& schrijf);
