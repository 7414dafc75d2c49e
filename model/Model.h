// The one knowledge base of the workbench: variables with their trapezoid labels, rules, and the
// two inference settings. Plain fixed-size data; slots beyond a count are never cleared nor read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr int MaxVariabelen = 6;
constexpr int MaxInputs = 5;
constexpr int MaxOutputs = 1;
constexpr int MaxLabels = 3;
constexpr int MaxRegels = 10;
constexpr int MaxTermen = 6;
constexpr int MaxNaamLengte = 10;

// Connector codes stored in TRegelTerm::Koppel.
constexpr std::int8_t KoppelGeen = 0;
constexpr std::int8_t KoppelEN = 1;
constexpr std::int8_t KoppelDAN = 2;
constexpr std::int8_t KoppelLeeg = 3;

// Kind codes stored in TVariabele::IsOutput. A file may hold another value: that variable is
// neither an input nor an output.
constexpr std::int8_t SoortInput = 0;
constexpr std::int8_t SoortOutput = 1;

// Codes stored in TFuzzyModel::ImplicatieMethode.
constexpr std::int32_t ImplicatieGeen = -1;
constexpr std::int32_t ImplicatieRa = 0;
constexpr std::int32_t ImplicatieRm = 1;
constexpr std::int32_t ImplicatieRc = 2;

// Codes stored in TFuzzyModel::DefuzzificatieMethode. The evaluation treats any code but
// MethodeZwaartepunt as mean of maxima.
constexpr std::int32_t MethodeMaxima = 0;
constexpr std::int32_t MethodeZwaartepunt = 1;

// A name as Windows-1252 bytes, zero-terminated, at most MaxNaamLengte bytes long.
using TNaam = char[MaxNaamLengte + 1];

struct TFuzzyLabel {
    TNaam Naam;
    std::int32_t A;
    std::int32_t B;
    std::int32_t C;
    std::int32_t D;
    bool operator==(const TFuzzyLabel&) const = default;
};

struct TVariabele {
    TNaam Naam;
    std::int8_t IsOutput;  // SoortInput or SoortOutput
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t AantalLabels;
    std::int8_t Reserve;  // not interpreted; kept for the file
    TFuzzyLabel Labels[MaxLabels];
    bool operator==(const TVariabele&) const = default;
};

struct TRegelTerm {
    std::int32_t Variabele;  // -1: no variable chosen
    std::int32_t Label;      // -1: no label chosen
    std::int8_t Koppel;      // connector after this term
    bool operator==(const TRegelTerm&) const = default;
};

struct TRegel {
    std::int32_t AantalTermen;
    TRegelTerm Termen[MaxTermen];
    bool operator==(const TRegel&) const = default;
};

struct TFuzzyModel {
    std::int32_t Reserve1;
    std::int32_t AantalInputs;
    std::int32_t AantalOutputs;
    std::int32_t AantalRegels;
    std::int32_t ImplicatieMethode;  // ImplicatieRa, Rm, Rc, or ImplicatieGeen
    std::int32_t Reserve2;
    std::int32_t DefuzzificatieMethode;  // MethodeMaxima or MethodeZwaartepunt
    std::int32_t AantalVariabelen;       // AantalInputs + AantalOutputs; not stored in the file
    TVariabele VariabeleLijst[MaxVariabelen];
    std::int32_t GekozenVariabele;  // membership editor's selection, 1-based, 0 none
    TRegel RegelLijst[MaxRegels];
    // Field by field, slots beyond the counts included: a refused operation must leave even those
    // untouched.
    bool operator==(const TFuzzyModel&) const = default;
};

// ---- The model's small rules, each in one place. ----

// A stored name as text: its bytes up to the terminator, at most MaxNaamLengte.
inline std::string_view NaamTekst(const TNaam& naam) {
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(MaxNaamLengte) && naam[n] != 0) ++n;
    return {naam, n};
}

inline bool IsInputVariabele(const TVariabele& v) { return v.IsOutput == SoortInput; }
inline bool IsOutputVariabele(const TVariabele& v) { return v.IsOutput == SoortOutput; }

// The method the evaluation applies: centre of gravity for its code, mean of maxima for any other.
inline bool IsZwaartepunt(const TFuzzyModel& model) {
    return model.DefuzzificatieMethode == MethodeZwaartepunt;
}

// v is an existing variable of the model.
inline bool IsVariabele(const TFuzzyModel& model, int v) {
    return v >= 0 && v < model.AantalVariabelen && v < MaxVariabelen;
}
// l is an existing label of the existing variable v.
inline bool IsLabel(const TFuzzyModel& model, int v, int l) {
    return IsVariabele(model, v) && l >= 0 && l < model.VariabeleLijst[v].AantalLabels &&
           l < MaxLabels;
}
// v indexes VariabeleLijst, whatever the count: a bound for reading the array, not validity.
inline bool InVariabeleLijst(int v) { return static_cast<unsigned>(v) < MaxVariabelen; }

// A count as far as its array reaches: what a loop over the model may read, whatever a count
// holds (a model that passes ModelFout has every count within its limit already).
inline int BinnenArray(std::int32_t aantal, int max) {
    return aantal < 0 ? 0 : aantal < max ? aantal : max;
}
inline int AantalVariabelen(const TFuzzyModel& model) {
    return BinnenArray(model.AantalVariabelen, MaxVariabelen);
}
inline int AantalRegels(const TFuzzyModel& model) {
    return BinnenArray(model.AantalRegels, MaxRegels);
}
inline int AantalLabels(const TVariabele& v) { return BinnenArray(v.AantalLabels, MaxLabels); }
// The terms a rule holds, within its array.
inline int AantalTermen(const TRegel& regel) { return BinnenArray(regel.AantalTermen, MaxTermen); }
// A rule's conclusion is its last term; nullptr when it has none.
inline const TRegelTerm* Conclusie(const TRegel& regel) {
    const int n = AantalTermen(regel);
    return n > 0 ? &regel.Termen[n - 1] : nullptr;
}
// The rule can fire: its conclusion names an existing label of an existing variable.
inline bool HeeftConclusie(const TFuzzyModel& model, const TRegel& regel) {
    const TRegelTerm* c = Conclusie(regel);
    return c != nullptr && IsLabel(model, c->Variabele, c->Label);
}
// The output variable: the last variable, in index order, marked as output; -1 when there is none.
inline int OutputVariabele(const TFuzzyModel& model) {
    int o = -1;
    for (int v = 0; v < AantalVariabelen(model); ++v)
        if (IsOutputVariabele(model.VariabeleLijst[v])) o = v;
    return o;
}
