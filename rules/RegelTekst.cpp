/*
 * Renders a stored rule as text by joining each term's "name IS label" with connector words. The
 * connectors come either from each term's stored code or, with zoalsGelezen, from the term's
 * position. The optional naVoorwaarde suffix follows each condition.
 */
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

const char* KoppelTekst(std::int8_t koppel) {
    return koppel == KoppelEN ? " EN " : koppel == KoppelDAN ? " DAN " : "";
}

std::string RegelTekst(const TFuzzyModel& model, int r, const TRegelTekstHaak& haak) {
    std::string tekst;
    // An index outside the rule table gives an empty string.
    if (r < 0 || r >= MaxRegels) return tekst;
    const TRegel& regel = model.RegelLijst[r];
    const int aantal = AantalTermen(regel);
    for (int t = 0; t < aantal; ++t) {
        const TRegelTerm& term = regel.Termen[t];
        const bool voorwaarde = t + 1 < aantal;
        // ALS opens any rule of two or more terms; a single term gets it only when the connectors
        // come from the stored codes.
        if (t == 0 && (voorwaarde || !haak.zoalsGelezen)) tekst = "ALS ";
        tekst += TermTekst(model, term);
        if (voorwaarde && haak.naVoorwaarde) tekst += haak.naVoorwaarde(t);
        // Reading by position with three terms gives EN after term 0, DAN after term 1 and nothing
        // after term 2.
        tekst += KoppelTekst(!haak.zoalsGelezen ? term.Koppel
                             : t + 2 < aantal   ? KoppelEN
                             : voorwaarde       ? KoppelDAN
                                                : KoppelGeen);
    }
    return tekst;
}
