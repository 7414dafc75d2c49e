// The controller in other forms: a C source that computes bit for bit what the engine computes,
// and FLL, FIS and FCL files for fuzzylite and the tools that read those formats. Each writer
// returns the file's text, or the reason it cannot write one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"

enum class TExportFormaat { C, Fll, Fis, Fcl };

// How far fuzzylite's sampled outcome lies from the engine's on a model (export/Bemonstering.h).
struct TAfwijking {
    long punten = 0;                     // rows of whole inputs tried
    long gevuurd = 0;                    // of which both fired
    long alleenEen = 0;                  // of which only one of the two fired
    double gemiddeld = 0, grootste = 0;  // |sampled - workbench| over the rows where both fired
};

struct TExport {
    bool gelukt = false;
    std::string tekst;    // the file, UTF-8
    std::string melding;  // when not gelukt: why not, in Windows-1252 like every message
    // FLL, FIS and FCL: how far fuzzylite lies from the engine on this model, as the header says.
    std::optional<TAfwijking> afwijking;
};

// `project`: the project's file name without folder and extension, UTF-8; "" for a project that
// has no file yet. It names the C functions and fills the files' comments.
TExport Exporteer(const TFuzzyModel& model, TExportFormaat formaat, std::string_view project);

TExport ExporteerC(const TFuzzyModel& model, std::string_view project);
TExport ExporteerFll(const TFuzzyModel& model, std::string_view project);
TExport ExporteerFis(const TFuzzyModel& model, std::string_view project);
TExport ExporteerFcl(const TFuzzyModel& model, std::string_view project);

// "c", "fll", "fis", "fcl" (as the evaluator's --exporteer takes them, and as file extensions).
std::optional<TExportFormaat> ExportFormaatVan(std::string_view naam);
const char* ExportExtensie(TExportFormaat formaat);
