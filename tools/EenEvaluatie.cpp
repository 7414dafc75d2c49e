#include "tools/EenEvaluatie.h"

#include <string_view>

#include "inference/Verslag.h"
#include "tools/Cp1252.h"
#include "tools/Fout.h"

void EenEvaluatie(TEvaluator& ev, const std::vector<std::string>& toewijzingen, TUitvoer& uit) {
    std::vector<bool> gegeven(MaxInputs, false);
    for (const std::string& t : toewijzingen) {
        const std::size_t is = t.rfind('=');
        const int rij = ev.Rij(std::string_view(t).substr(0, is), "");
        if (gegeven[rij])
            Stop(FoutInvoer,
                 "variabele " + Aanhalen(t.substr(0, is)) + " is meer dan eens gegeven");
        gegeven[rij] = true;
        ev.Zet(rij, ev.Waarde(rij, std::string_view(t).substr(is + 1), ""));
    }
    std::int32_t uitkomst = 0;
    if (!ev.Evalueer(uitkomst)) {
        uit.Schrijf(GeenRegelGevuurdTekst);
        uit.Schrijf('\n');
        return;
    }
    for (int r = 0; r < ev.Model().AantalRegels; ++r) {
        if (!ev.Toestand().RegelResultaten[r].Gevuurd) continue;
        uit.Schrijf(Cp1252NaarUtf8(GevuurdeRegelTekst(ev.Model(), r)));
        uit.Schrijf('\n');
    }
    uit.Schrijf(Cp1252NaarUtf8(UitkomstTekst(ev.Model(), ev.Output())));
    uit.Schrijf(' ');
    uit.Schrijf(uitkomst);
    uit.Schrijf('\n');
}
