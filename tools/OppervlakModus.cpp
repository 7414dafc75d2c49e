#include "tools/OppervlakModus.h"

#include "analysis/Oppervlak.h"

void OppervlakModus(const TEvaluator& ev, int rijX, int rijY,
                    const std::int32_t (&waarden)[MaxInputs], int stappen, TUitvoer& uit) {
    const TFuzzyModel& m = ev.Model();
    const TOppervlak o = BerekenOppervlak(m, rijX, rijY, waarden, stappen);
    const auto RijNaam = [&](int rij) {
        return Naam(m.VariabeleLijst[ev.Toestand().InputRijen[rij].Variabele].Naam);
    };
    uit.Schrijf(RijNaam(rijX));
    uit.Schrijf(',');
    if (rijY >= 0) {
        uit.Schrijf(RijNaam(rijY));
        uit.Schrijf(',');
    }
    uit.Schrijf(Naam(m.VariabeleLijst[ev.Output()].Naam));
    uit.Schrijf('\n');
    // The first column changes slowest, as a reader of the table expects.
    const std::size_t nx = o.XWaarden.size();
    for (std::size_t x = 0; x < nx; ++x)
        for (std::size_t y = 0; y < o.YWaarden.size(); ++y) {
            const std::size_t i = y * nx + x;
            uit.Schrijf(o.XWaarden[x]);
            uit.Schrijf(',');
            if (rijY >= 0) {
                uit.Schrijf(o.YWaarden[y]);
                uit.Schrijf(',');
            }
            if (o.Gevuurd[i]) uit.Schrijf(o.Uitkomst[i]);
            uit.Schrijf('\n');
        }
}
