// The project text: one line of comma-separated integers and names (the ".FLB" format).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Model.h"

// Project texts are a few kilobytes; anything far larger is not a project file.
constexpr std::size_t MaxBestandsgrootte = 1 << 20;

// The model as project text, byte for byte as the format prescribes (no line end).
std::string SchrijfBestand(const TFuzzyModel& model);

// Why a project text was refused: the first field, reading from the front, that does not fit.
struct TLeesFout {
    // 1-based, counting the comma-separated fields.
    int veld = 0;
    // Byte offset of the field's start; the text's length when the field is missing.
    std::size_t positie = 0;
    // What the field holds: "Max van variabele 2".
    std::string betekenis;
    // What is wrong: "'x' is geen geheel getal". A value quoted here is the file's own bytes
    // (Windows-1252, control bytes included, cut short after 32 bytes); whoever shows it to a
    // person makes it harmless first.
    std::string wat;
    bool operator==(const TLeesFout&) const = default;
};

// "veld 17 (Max van variabele 2): 'x' is geen geheel getal"
std::string LeesFoutTekst(const TLeesFout& fout);

// Reads a project text into the model. A text that does not follow the format is refused as a
// whole: the result is false, the model is left exactly as it was and *reden (when given) says
// why; on success *reden is not touched. Slots beyond the counts read keep their contents. Empty
// text (or white space only) is the empty model.
bool LeesBestand(TFuzzyModel& model, std::string_view tekst, TLeesFout* reden = nullptr);
