/*
 * Reports the findings of the model analysis either as one JSON line or as the lines of the text
 * report. Analyseer runs once. In JSON mode, Json writes the inputs, output, points, gaps, unused
 * or never-firing rules, labels and inputs, and rule pairs in a fixed key order, with names passed
 * through Naam and rule numbers counted from 1. In text mode, the lines of AnalyseDelen are
 * written one per line, without their section headings. Free text in both modes goes through
 * Cp1252NaarUtf8 before it is written.
 */
#include "tools/AnalyseModus.h"

#include <string>

#include "analysis/Analyse.h"
#include "analysis/Rapport.h"
#include "model/Tekenset.h"
#include "tools/Json.h"

namespace {

// Writes one {variabele, label} object, turning the two indices into names.
void Label(TJson& j, const TFuzzyModel& m, const TLabelVerwijzing& l) {
    const TVariabele& v = m.VariabeleLijst[l.Variabele];
    j.Object().Sleutel("variabele").Tekst(Naam(v.Naam));
    j.Sleutel("label").Tekst(Naam(v.Labels[l.Label].Naam)).EindeObject();
}

// Writes an array of rule-number pairs; each index is widened to int64 before adding 1, so pair
// (0, 3) is written as [1, 4].
void Paren(TJson& j, const std::vector<TRegelPaar>& paren) {
    j.Array();
    for (const TRegelPaar& p : paren)
        j.Array().Getal(std::int64_t{p.Eerste} + 1).Getal(std::int64_t{p.Tweede} + 1).EindeArray();
    j.EindeArray();
}

std::string Json(const TFuzzyModel& m, const TAnalyse& a) {
    const TGaten& g = a.Gaten;
    const TBevindingen& f = a.Bevindingen;
    // Turns row k of the gap table into the name of the input variable it stands for.
    const auto RijNaam = [&](int k) { return Naam(m.VariabeleLijst[g.RijVariabele[k]].Naam); };
    TJson j;
    j.Object().Sleutel("inputs").Array();
    for (int k = 0; k < g.AantalRijen; ++k) j.Tekst(RijNaam(k));
    j.EindeArray().Sleutel("output");
    // A negative result means the model has no output variable, and the field is written as null.
    const int o = OutputVariabele(m);
    if (o >= 0)
        j.Tekst(Naam(m.VariabeleLijst[o].Naam));
    else
        j.Null();
    j.Sleutel("punten").Cijfers(g.Punten.Tekst());
    j.Sleutel("punten_zonder_regel").Cijfers(g.PuntenZonderRegel.Tekst());
    j.Sleutel("gaten").Array();
    for (const TGat& gat : g.Gaten) {
        // Writes one object keyed by input name with one number per row; the accessor it takes
        // lets van, tot and voorbeeld share this layout.
        const auto Punt = [&](const char* sleutel, auto waarde) {
            j.Sleutel(sleutel).Object();
            for (int k = 0; k < g.AantalRijen; ++k)
                j.Sleutel(RijNaam(k)).Getal(std::int64_t{waarde(k)});
            j.EindeObject();
        };
        j.Object();
        Punt("van", [&](int k) { return gat.Bereik[k].Van; });
        Punt("tot", [&](int k) { return gat.Bereik[k].Tot; });
        j.Sleutel("punten").Cijfers(gat.Punten.Tekst());
        Punt("voorbeeld", [&](int k) { return gat.Voorbeeld[k]; });
        j.Sleutel("oorzaak").Tekst(Cp1252NaarUtf8(OorzaakTekst(m, g, gat)));
        j.EindeObject();
    }
    j.EindeArray().Sleutel("nooit_vurende_regels").Array();
    for (const TNooitVurendeRegel& n : f.NooitVurendeRegels)
        j.Object()
            .Sleutel("regel")
            .Getal(std::int64_t{n.Regel} + 1)
            .Sleutel("reden")
            .Tekst(Cp1252NaarUtf8(RedenTekst(m, n)))
            .EindeObject();
    j.EindeArray().Sleutel("labels_nooit_boven_nul").Array();
    for (const TLabelVerwijzing& l : f.LabelsNooitBovenNul) Label(j, m, l);
    j.EindeArray().Sleutel("ongebruikte_labels").Array();
    for (const TLabelVerwijzing& l : f.OngebruikteLabels) Label(j, m, l);
    j.EindeArray().Sleutel("ongebruikte_inputs").Array();
    for (const int v : f.OngebruikteInputs) j.Tekst(Naam(m.VariabeleLijst[v].Naam));
    j.EindeArray().Sleutel("dubbele_regels");
    Paren(j, f.DubbeleRegels);
    j.Sleutel("tegenstrijdige_regels");
    Paren(j, f.TegenstrijdigeRegels);
    j.EindeObject();
    return j.Inhoud();
}

}  // namespace

void AnalyseModus(const TEvaluator& ev, bool json, TUitvoer& uit) {
    const TAnalyse analyse = Analyseer(ev.Model());
    // JSON mode writes the whole object followed by one newline, and prints no text report.
    if (json) {
        uit.Schrijf(Json(ev.Model(), analyse));
        uit.Schrijf('\n');
        return;
    }
    // The headings are the window's: the printed report stays a list of findings, a line each.
    for (const TRapportDeel& deel : AnalyseDelen(ev.Model(), analyse))
        for (const TRapportRegel& regel : deel.Regels) {
            // Each report line is converted from Windows-1252 to UTF-8 before it is written.
            uit.Schrijf(Cp1252NaarUtf8(regel.Tekst));
            uit.Schrijf('\n');
        }
}
