#include "inference/Verslag.h"

#include "rules/RegelTekst.h"

const char* const RegelsGevuurdTekst = "De volgende regels hebben gevuurd :";
const char* const GeenRegelGevuurdTekst = "Er heeft geen regel gevuurd";

std::string GevuurdeRegelTekst(const TFuzzyModel& model, int r) {
    return "Regel " + std::to_string(r + 1) + " : " + RegelTekst(model, r);
}

std::string UitkomstTekst(const TFuzzyModel& model, int output) {
    std::string tekst = "Uitkomst van variabele ";
    if (output >= 0) tekst.append(NaamTekst(model.VariabeleLijst[output].Naam));
    return tekst + " :";
}
