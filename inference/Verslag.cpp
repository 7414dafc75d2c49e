/*
 * Builds the Dutch sentences that report an evaluation: the two list headings, one line per fired
 * rule, the outcome caption, and a rule read back with each condition's degree and what decided
 * its strength. Rule and term texts come from RegelTekst and TermTekst, and rules are numbered
 * from 1.
 */
#include "inference/Verslag.h"

#include "rules/RegelTekst.h"

const char* const RegelsGevuurdTekst = "De volgende regels hebben gevuurd :";
const char* const GeenRegelGevuurdTekst = "Er heeft geen regel gevuurd";

std::string GevuurdeRegelTekst(const TFuzzyModel& model, int r) {
    // Rule indices are 0-based and shown 1-based, so r = 2 gives "Regel 3 : " followed by the
    // rule's text.
    return "Regel " + std::to_string(r + 1) + " : " + RegelTekst(model, r);
}

std::string UitkomstTekst(const TFuzzyModel& model, int output) {
    std::string tekst = "Uitkomst van variabele ";
    // With output -1 no name is added, leaving "Uitkomst van variabele  :" with two spaces.
    if (output >= 0) tekst.append(NaamTekst(model.VariabeleLijst[output].Naam));
    return tekst + " :";
}

std::string RegelUitlegTekst(const TFuzzyModel& model, const TRegelUitleg& ru) {
    const TRegel& regel = model.RegelLijst[ru.Regel];
    // The rule as the engine read it, each condition with the degree it had.
    TRegelTekstHaak haak;
    haak.zoalsGelezen = true;
    // The hook adds each condition's degree after it, for example " (60)", or " (60, onbekend)"
    // when that degree was not known.
    haak.naVoorwaarde = [&ru](int i) {
        return " (" + std::to_string(ru.Voorwaarden[i].Graad) +
               (ru.Voorwaarden[i].Bekend ? ")" : ", onbekend)");
    };
    const std::string gelezen = RegelTekst(model, ru.Regel, haak);
    std::string tekst = "Regel " + std::to_string(ru.Regel + 1) + " :";
    // An empty rule text adds no space, so the line stays "Regel 4 :".
    if (!gelezen.empty()) tekst += " " + gelezen;
    // An em dash is byte 0x97 in Windows-1252.
    tekst += " \x97 ";
    if (!ru.HeeftConclusie) return tekst + "vuurt niet: er is geen geldige conclusie";
    std::string bepalend;
    // The deciding conditions are joined by " en "; one match names a single term.
    for (int i = 0; i < ru.AantalVoorwaarden; ++i)
        if (ru.Voorwaarden[i].Bepalend)
            bepalend += (bepalend.empty() ? "" : " en ") + TermTekst(model, regel.Termen[i]);
    if (!ru.Gevuurd)
        return tekst + "vuurt niet: " + bepalend +
               (bepalend.find(" en ") == std::string::npos ? " is 0" : " zijn 0");
    tekst += "sterkte " + std::to_string(ru.Sterkte);
    if (ru.AantalVoorwaarden == 0) return tekst + ", zonder voorwaarden";
    return tekst + ", bepaald door " + bepalend;
}
