// The project the evaluator works on, read with the core's reader, and the evaluation as the
// inference window runs it, on the input rows bound when the tool started.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "inference/Evaluatie.h"
#include "model/Model.h"

// The model in the file at pad; stops with FoutBestand and the reason when it is refused.
TFuzzyModel LeesProject(const std::string& pad);

// A stored name in UTF-8.
std::string Naam(const TNaam& naam);

class TEvaluator {
  public:
    explicit TEvaluator(const TFuzzyModel& model);

    void ZetMethode(int methode) { model_.DefuzzificatieMethode = methode; }

    // The row that holds the input named (in UTF-8); stops with a message that names the inputs
    // there are. plaats goes in front of the message ("CSV-regel 1: ").
    int Rij(std::string_view naam, const std::string& plaats) const;
    // A whole integer within the row's range; stops with a message that says which and why not.
    std::int32_t Waarde(int rij, std::string_view tekst, const std::string& plaats) const;
    // The check of Waarde without building a message, for the common case: true when tekst is a
    // whole number in the row's range.
    bool SnelleWaarde(int rij, std::string_view tekst, std::int32_t& waarde) const {
        const auto [einde, fout] =
            std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
        const TVariabele& v = Variabele(rij);
        return fout == std::errc{} && einde == tekst.data() + tekst.size() && !tekst.empty() &&
               waarde >= v.Min && waarde <= v.Max;
    }

    void Zet(int rij, std::int32_t waarde) { ZetInputWaarde(toestand_, rij, waarde); }

    // True when some rule fired; the outcome is then in `uitkomst`.
    bool Evalueer(std::int32_t& uitkomst) {
        toestand_.ErIsGevuurd = false;
        FuzzificeerInputs(model_, toestand_);
        EvalueerRegels(model_, toestand_);
        if (!toestand_.ErIsGevuurd) return false;
        uitkomst = BerekenUitkomst(model_, toestand_);
        return true;
    }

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
    int rijen_ = 0;
    int output_ = -1;
};
