// The controller in other forms: a C source that computes bit for bit what the engine computes,
// and FLL, FIS and FCL files for fuzzylite and the tools that read those formats. Each writer
// returns the file's text, or the reason it cannot write one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"

enum class TExportFormaat { C, Fll, Fis, Fcl };

struct TExport {
    bool gelukt = false;
    std::string tekst;    // the file, UTF-8
    std::string melding;  // when not gelukt: why not, in Windows-1252 like every message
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
