/*
 * Holds the checks on the model and on reading and writing; each returns the first fault as
 * English text, or "" when all holds. ModelFout bounds every count before using it as a loop
 * limit. RondgangFout writes, reads back into a zeroed model and writes again. LezingFout applies
 * both checks to an accepted text; for a refused one it checks that the model is unchanged and
 * that the reason is complete and points where its field starts.
 */
#include "model/Invariant.h"

#include <algorithm>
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
        // memchr scans the whole field, so a name of MaxNaamLengte bytes passes only with its
        // terminator in the last byte.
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
    // Texts are compared, not models, because slots of m beyond its counts may differ from terug's
    // zeros.
    if (opnieuw != tekst) return "write-read-write differs: " + tekst + " became " + opnieuw;
    return "";
}

std::string LezingFout(const TFuzzyModel& voor, const TFuzzyModel& na, bool aanvaard,
                       const TLeesFout& reden, std::string_view tekst) {
    if (aanvaard) {
        if (std::string fout = ModelFout(na); !fout.empty()) return fout;
        return RondgangFout(na);
    }
    if (!(voor == na)) return "a refused text changed the model";
    if (reden.veld < 1 || reden.betekenis.empty() || reden.wat.empty())
        return "a refusal without its reason";
    if (reden.positie > tekst.size()) return "the reason points beyond the text";
    // Each field starts after the comma that ends the one before it.
    const auto kommas = std::count(tekst.begin(), tekst.begin() + reden.positie, ',');
    // For example, "3,x" refused at field 2 has positie 2, after one comma. A missing field 5 of
    // "3,1" has positie 3, the end, with one comma, fewer than 5.
    const bool ontbreekt = reden.positie == tekst.size() && kommas < reden.veld;
    if (kommas != reden.veld - 1 && !ontbreekt)
        return "the reason's field " + std::to_string(reden.veld) + " does not start at byte " +
               std::to_string(reden.positie);
    return "";
}
