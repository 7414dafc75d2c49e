// The project the evaluator works on, read with the core's reader, and the evaluation as the
// inference window runs it, on the input rows bound when the tool started.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inference/Evaluatie.h"
#include "inference/Voorbereid.h"
#include "model/Model.h"

// The model in the file at pad; stops with FoutBestand and the reason when it is refused.
TFuzzyModel LeesProject(const std::string& pad);
// The file LeesProject reads for a name: the name itself, or, when no file has that name and it
// has no extension, the name with ".FLB" (or ".flb") as the file dialogs save it.
std::string ProjectPad(const std::string& pad);

// A stored name in UTF-8.
std::string Naam(const TNaam& naam);

// A whole number as a person may type it: an optional + or -, then digits only.
inline std::from_chars_result LeesGetal(std::string_view tekst, std::int32_t& waarde) {
    const char* begin = tekst.data();
    const char* eind = begin + tekst.size();
    if (tekst.size() >= 2 && tekst[0] == '+' && tekst[1] >= '0' && tekst[1] <= '9') ++begin;
    return std::from_chars(begin, eind, waarde);
}

class TEvaluator {
  public:
    explicit TEvaluator(const TFuzzyModel& model);

    void ZetMethode(int methode) {
        model_.DefuzzificatieMethode = methode;
        voorbereid_.reset();
    }
    // The model prepared once, with the method as it stands, for evaluating many rows.
    const TVoorbereid& Voorbereid() const {
        if (!voorbereid_) voorbereid_.emplace(model_);
        return *voorbereid_;
    }

    // The row that holds the input named (in UTF-8); stops with a message that names the inputs
    // there are. plaats goes in front of the message ("CSV-regel 1: ").
    int Rij(std::string_view naam, const std::string& plaats) const;
    // A whole integer within the row's range; stops with a message that says which and why not.
    std::int32_t Waarde(int rij, std::string_view tekst, const std::string& plaats) const;
    // The check of Waarde without building a message, for the common case: true when tekst is a
    // whole number in the row's range.
    bool SnelleWaarde(int rij, std::string_view tekst, std::int32_t& waarde) const {
        const auto [einde, fout] = LeesGetal(tekst, waarde);
        const TVariabele& v = Variabele(rij);
        return fout == std::errc{} && einde == tekst.data() + tekst.size() && !tekst.empty() &&
               waarde >= v.Min && waarde <= v.Max;
    }

    void Zet(int rij, std::int32_t waarde) { ZetInputWaarde(toestand_, rij, waarde); }
    // Sets the rows named in NAAM=WAARDE arguments; stops on an unknown name, a bad value or a
    // name given twice. Returns the rows given, bit k for row k.
    unsigned ZetToewijzingen(const std::vector<std::string>& toewijzingen);
    // The value of every bound row, those not set still at their Min.
    void Waarden(std::int32_t (&waarden)[MaxInputs]) const {
        for (int k = 0; k < MaxInputs; ++k)
            waarden[k] = k < rijen_ ? toestand_.InputRijen[k].Waarde : 0;
    }
    std::int32_t Min(int rij) const { return Variabele(rij).Min; }
    std::int32_t Max(int rij) const { return Variabele(rij).Max; }

    const TFuzzyModel& Model() const { return model_; }
    const TInferentieToestand& Toestand() const { return toestand_; }
    int Output() const { return output_; }

  private:
    const TVariabele& Variabele(int rij) const {
        return model_.VariabeleLijst[toestand_.InputRijen[rij].Variabele];
    }
    std::string Bereik(int rij) const;

    TFuzzyModel model_;
    TInferentieToestand toestand_;
    mutable std::optional<TVoorbereid> voorbereid_;
    int rijen_ = 0;
    int output_ = -1;
};
