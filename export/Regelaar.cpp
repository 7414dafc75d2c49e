/*
 * Turns a model into the export's description of it. MaakRegelaar copies each variable and its
 * labels with UTF-8 names. It takes the input rows as KoppelInputs binds them and maps each rule's
 * conditions to a row position and a label. A condition the engine would not resolve is marked -1,
 * as is a rule with no conclusion. The exporters then use KanVuren to see whether a rule can fire
 * at all.
 */
#include "export/Regelaar.h"

#include "inference/Evaluatie.h"
#include "model/Tekenset.h"
#include "rules/RegelTekst.h"

namespace {

// Keeps a count read from the model inside 0..max, so that a bad count never indexes past the
// fixed arrays; for example, Begrensd(9, 6) gives 6 and Begrensd(-2, 6) gives 0.
int Begrensd(int waarde, int max) { return waarde < 0 ? 0 : waarde > max ? max : waarde; }

}  // namespace

bool TRegelaar::KanVuren(const TExportRegel& regel) {
    // One unresolved condition is enough to make the rule unable to fire, whatever the other
    // conditions hold.
    if (regel.conclusieVariabele < 0) return false;
    for (const TExportConditie& c : regel.condities)
        if (c.invoer < 0) return false;
    return true;
}

bool MaakRegelaar(const TFuzzyModel& model, std::string_view project, TRegelaar& regelaar,
                  std::string& melding) {
    // The output is checked before anything is built, so a model without one leaves `regelaar` as
    // it was and only sets `melding`.
    const int output = OutputVariabele(model);
    if (output < 0) {
        melding = "Het model heeft geen outputvariabele; er is niets te exporteren.";
        return false;
    }
    // Everything is built in a local and moved into `regelaar` only at the end.
    TRegelaar r;
    r.project = std::string(project);
    r.output = output;
    r.methode = model.DefuzzificatieMethode;
    const int variabelen = Begrensd(model.AantalVariabelen, MaxVariabelen);
    for (int v = 0; v < variabelen; ++v) {
        const TVariabele& var = model.VariabeleLijst[v];
        TExportVariabele ev{Cp1252NaarUtf8(NaamTekst(var.Naam)), var.Min, var.Max, {}};
        for (int j = 0; j < Begrensd(var.AantalLabels, MaxLabels); ++j) {
            const TFuzzyLabel& l = var.Labels[j];
            ev.labels.push_back({Cp1252NaarUtf8(NaamTekst(l.Naam)), l.A, l.B, l.C, l.D});
        }
        r.variabelen.push_back(std::move(ev));
    }

    // The rows as the engine binds them; of two rows on one variable the last would count.
    TInferentieToestand toestand{};
    // Fills `toestand`'s input rows the way the engine binds them and returns how many there are.
    const int rijen = KoppelInputs(model, toestand);
    // Maps a variable to its row, or -1 when no row holds it; a later row on the same variable
    // overwrites an earlier one.
    int rijVan[MaxVariabelen] = {-1, -1, -1, -1, -1, -1};
    for (int k = 0; k < rijen; ++k) {
        r.inputs.push_back(toestand.InputRijen[k].Variabele);
        rijVan[toestand.InputRijen[k].Variabele] = k;
    }

    for (int i = 0; i < Begrensd(model.AantalRegels, MaxRegels); ++i) {
        const TRegel& regel = model.RegelLijst[i];
        const int n = Begrensd(regel.AantalTermen, MaxTermen);
        TExportRegel er{i + 1, Cp1252NaarUtf8(RegelTekst(model, i)), {}, -1, -1};
        // The last of the n terms is the conclusion's slot, so only terms 0..n-2 are conditions;
        // with n of 0 or 1 the rule has none.
        for (int t = 0; t + 1 < n; ++t) {
            const TRegelTerm& term = regel.Termen[t];
            TExportConditie c{-1, -1};
            // A condition keeps its row and label only when its variable is in range and bound to
            // a row and its label exists; otherwise it stays {-1, -1}.
            if (term.Variabele >= 0 && term.Variabele < MaxVariabelen &&
                rijVan[term.Variabele] >= 0 && term.Label >= 0 &&
                term.Label < Begrensd(model.VariabeleLijst[term.Variabele].AantalLabels, MaxLabels))
                c = {rijVan[term.Variabele], term.Label};
            er.condities.push_back(c);
        }
        // Without a conclusion both fields stay -1, and KanVuren refuses the rule.
        if (HeeftConclusie(model, regel)) {
            er.conclusieVariabele = Conclusie(regel)->Variabele;
            er.conclusieLabel = Conclusie(regel)->Label;
        }
        r.regels.push_back(std::move(er));
    }
    regelaar = std::move(r);
    return true;
}
