// A table of measurements for the learner: 1 to 5 input columns and, last, the output, read from
// CSV as the evaluator reads it (',' or ';', a header of names, blank lines skipped), with an
// optional scale that turns decimals into whole numbers before anything else sees them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Model.h"

constexpr int MinRijen = 10;

struct TGegevens {
    int AantalInputs = 0;
    // Per column, inputs first: the name as the model stores it (Windows-1252, valid, at most ten
    // bytes, unique) and the header's own text.
    std::vector<std::string> Namen;
    std::vector<std::string> Kop;
    std::vector<std::string> Hernoemingen;  // per name the name rules changed a line (Windows-1252)
    // Column k of row i at Waarde[k][i]; the output in column AantalInputs.
    std::vector<std::int32_t> Waarde[MaxInputs + 1];

    int AantalRijen() const { return static_cast<int>(Waarde[0].size()); }
    int Kolommen() const { return AantalInputs + 1; }
    std::int32_t Laagste(int k) const;
    std::int32_t Hoogste(int k) const;
};

// Reads the CSV text. schaal 0 takes whole numbers only; a positive schaal takes decimals (a point,
// in ';' files a comma as well) and multiplies every value by it, rounding half away from zero.
// minRijen is the least number of rows taken (a test table may be shorter than a learning table).
// False with a Dutch message that names the line or the column; the table is then unspecified.
bool LeesGegevens(std::string_view tekst, int schaal, int minRijen, TGegevens& gegevens,
                  std::string& fout);

// A test table must have the learning table's columns, by name and in order.
bool ZelfdeKolommen(const TGegevens& leren, const TGegevens& toets, std::string& fout);

// A header text as a valid variable name: Windows-1252 (from UTF-8 where it is that), every byte a
// name cannot hold as '_', cut to ten bytes.
std::string GeldigeNaam(std::string_view kop);
