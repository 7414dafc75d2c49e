/*
 * Sets the NAAM=WAARDE assignments, evaluates the bound inputs through the prepared model and
 * writes one line per fired rule, in rule order, then the outcome text and value. When no rule
 * fired, only the fixed no-rule text is written.
 */
#include "tools/EenEvaluatie.h"

#include "inference/Verslag.h"
#include "model/Tekenset.h"

void EenEvaluatie(TEvaluator& ev, const std::vector<std::string>& toewijzingen, TUitvoer& uit) {
    ev.ZetToewijzingen(toewijzingen);
    // Through the prepared evaluator, as every mode of the evaluator.
    const TVoorbereid& v = ev.Voorbereid();
    std::int32_t waarden[MaxInputs] = {};
    // Only the prepared model's rows are copied; later slots stay zero.
    for (int k = 0; k < v.AantalRijen(); ++k) waarden[k] = ev.Toestand().InputRijen[k].Waarde;
    TVolleEvaluatie volle;
    v.Evalueer(waarden, volle);
    if (!volle.ErIsGevuurd) {
        uit.Schrijf(GeenRegelGevuurdTekst);
        uit.Schrijf('\n');
        return;
    }
    for (int r = 0; r < ev.Model().AantalRegels; ++r) {
        if (!volle.RegelResultaten[r].Gevuurd) continue;
        uit.Schrijf(Cp1252NaarUtf8(GevuurdeRegelTekst(ev.Model(), r)));
        uit.Schrijf('\n');
    }
    uit.Schrijf(Cp1252NaarUtf8(UitkomstTekst(ev.Model(), ev.Output())));
    uit.Schrijf(' ');
    uit.Schrijf(volle.Uitkomst);
    uit.Schrijf('\n');
}
