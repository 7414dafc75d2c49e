#include "rules/RegelTekst.h"

std::string TermTekst(const TFuzzyModel& model, const TRegelTerm& term) {
    if (!IsVariabele(model, term.Variabele)) return "? IS ?";
    const TVariabele& v = model.VariabeleLijst[term.Variabele];
    std::string tekst(NaamTekst(v.Naam));
    tekst += " IS ";
    if (IsLabel(model, term.Variabele, term.Label))
        tekst.append(NaamTekst(v.Labels[term.Label].Naam));
    else
        tekst += '?';
    return tekst;
}

std::string RegelTekst(const TFuzzyModel& model, int r) {
    std::string tekst;
    if (r < 0 || r >= MaxRegels) return tekst;
    const TRegel& regel = model.RegelLijst[r];
    const int aantal = AantalTermen(regel);
    for (int t = 0; t < aantal; ++t) {
        const TRegelTerm& term = regel.Termen[t];
        if (t == 0) tekst = "ALS ";
        tekst += TermTekst(model, term);
        if (term.Koppel == KoppelEN)
            tekst += " EN ";
        else if (term.Koppel == KoppelDAN)
            tekst += " DAN ";
    }
    return tekst;
}
