#include "rules/RegelTekst.h"

std::string RegelTekst(const TFuzzyModel& model, int r) {
    std::string tekst;
    if (r < 0 || r >= MaxRegels) return tekst;
    const TRegel& regel = model.RegelLijst[r];
    const int aantal = AantalTermen(regel);
    for (int t = 0; t < aantal; ++t) {
        const TRegelTerm& term = regel.Termen[t];
        if (t == 0) tekst = "ALS ";
        if (IsVariabele(model, term.Variabele)) {
            const TVariabele& v = model.VariabeleLijst[term.Variabele];
            tekst.append(NaamTekst(v.Naam));
            tekst += " IS ";
            if (IsLabel(model, term.Variabele, term.Label))
                tekst.append(NaamTekst(v.Labels[term.Label].Naam));
            else
                tekst += '?';
        } else {
            tekst += "? IS ?";
        }
        if (term.Koppel == KoppelEN)
            tekst += " EN ";
        else if (term.Koppel == KoppelDAN)
            tekst += " DAN ";
    }
    return tekst;
}
