#include "model/Invariant.h"

#include <cstring>

#include "model/Bestand.h"

std::string ModelFout(const TFuzzyModel& m) {
    if (m.AantalInputs < 0 || m.AantalInputs > MaxInputs) return "AantalInputs out of range";
    if (m.AantalOutputs < 0 || m.AantalOutputs > MaxOutputs) return "AantalOutputs out of range";
    if (m.AantalVariabelen != m.AantalInputs + m.AantalOutputs)
        return "AantalVariabelen differs from AantalInputs + AantalOutputs";
    if (m.AantalVariabelen > MaxVariabelen) return "AantalVariabelen above the limit";
    if (m.AantalRegels < 0 || m.AantalRegels > MaxRegels) return "AantalRegels out of range";
    for (int v = 0; v < m.AantalVariabelen; ++v) {
        const TVariabele& var = m.VariabeleLijst[v];
        if (std::memchr(var.Naam, '\0', sizeof var.Naam) == nullptr)
            return "variable " + std::to_string(v) + " has an unterminated name";
        if (var.AantalLabels < 0 || var.AantalLabels > MaxLabels)
            return "variable " + std::to_string(v) + " has AantalLabels out of range";
        for (int l = 0; l < var.AantalLabels; ++l)
            if (std::memchr(var.Labels[l].Naam, '\0', sizeof(TNaam)) == nullptr)
                return "label " + std::to_string(l) + " of variable " + std::to_string(v) +
                       " has an unterminated name";
    }
    for (int r = 0; r < m.AantalRegels; ++r)
        if (m.RegelLijst[r].AantalTermen < 0 || m.RegelLijst[r].AantalTermen > MaxTermen)
            return "rule " + std::to_string(r) + " has AantalTermen out of range";
    return "";
}

std::string RondgangFout(const TFuzzyModel& m) {
    const std::string tekst = SchrijfBestand(m);
    TFuzzyModel terug{};
    if (!LeesBestand(terug, tekst)) return "the reader refuses what the writer wrote: " + tekst;
    const std::string opnieuw = SchrijfBestand(terug);
    if (opnieuw != tekst) return "write-read-write differs: " + tekst + " became " + opnieuw;
    return "";
}
