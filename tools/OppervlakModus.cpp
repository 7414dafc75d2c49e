#include "tools/OppervlakModus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/Oppervlak.h"
#include "tools/Fout.h"

namespace {

// More points than this is no surface anyone reads or draws: a hundred million rows of CSV are
// gigabytes, and hours of work for one command.
constexpr std::uint64_t MaxPunten = 10'000'000;

// How many values Rasterwaarden gives a range for `stappen`.
std::uint64_t AantalWaarden(const TVariabele& v, int stappen) {
    if (v.Min > v.Max) return 0;
    return std::min<std::uint64_t>(static_cast<std::uint64_t>(stappen),
                                   static_cast<std::uint64_t>(std::int64_t{v.Max} - v.Min + 1));
}

}  // namespace

void OppervlakModus(const TEvaluator& ev, int rijX, int rijY,
                    const std::int32_t (&waarden)[MaxInputs], int stappen, TUitvoer& uit) {
    const TFuzzyModel& m = ev.Model();
    const auto Variabele = [&](int rij) -> const TVariabele& {
        return m.VariabeleLijst[ev.Toestand().InputRijen[rij].Variabele];
    };
    const auto Punten = [&](int s) {
        return AantalWaarden(Variabele(rijX), s) *
               (rijY >= 0 ? AantalWaarden(Variabele(rijY), s) : 1);
    };
    if (rijY >= 0 && Punten(stappen) > MaxPunten) {
        int past = 2;  // the most steps that still fit; 2 x 2 always does
        for (int boven = stappen; boven - past > 1;) {
            const int midden = past + (boven - past) / 2;
            (Punten(midden) <= MaxPunten ? past : boven) = midden;
        }
        Stop(FoutInvoer, "--stappen " + std::to_string(stappen) + " geeft een raster van " +
                             std::to_string(AantalWaarden(Variabele(rijX), stappen)) + " × " +
                             std::to_string(AantalWaarden(Variabele(rijY), stappen)) + " = " +
                             std::to_string(Punten(stappen)) + " punten; hoogstens " +
                             std::to_string(MaxPunten) + " (kies --stappen " +
                             std::to_string(past) + " of minder)");
    }
    const std::vector<std::int32_t> x =
        Rasterwaarden(Variabele(rijX).Min, Variabele(rijX).Max, stappen);
    const std::vector<std::int32_t> y =
        rijY >= 0 ? Rasterwaarden(Variabele(rijY).Min, Variabele(rijY).Max, stappen)
                  : std::vector<std::int32_t>{0};
    const auto Kop = [&](int rij) { uit.Schrijf(Naam(Variabele(rij).Naam)); };
    Kop(rijX);
    uit.Schrijf(',');
    if (rijY >= 0) {
        Kop(rijY);
        uit.Schrijf(',');
    }
    uit.Schrijf(Naam(m.VariabeleLijst[ev.Output()].Naam));
    uit.Schrijf('\n');
    // Written as it is computed: the first column changes slowest, as a reader of the table
    // expects.
    LoopOverRaster(m, rijX, rijY, waarden, x, y,
                   [&](std::size_t i, std::size_t j, std::int32_t uitkomst, bool gevuurd) {
                       uit.Schrijf(x[i]);
                       uit.Schrijf(',');
                       if (rijY >= 0) {
                           uit.Schrijf(y[j]);
                           uit.Schrijf(',');
                       }
                       if (gevuurd) uit.Schrijf(uitkomst);
                       uit.Schrijf('\n');
                   });
}
