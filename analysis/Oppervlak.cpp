#include "analysis/Oppervlak.h"

#include <algorithm>
#include <memory>

#include "inference/Voorbereid.h"

std::vector<std::int32_t> Rasterwaarden(std::int32_t min, std::int32_t max, int stappen) {
    std::vector<std::int32_t> uit;
    if (min > max) return uit;
    if (stappen < 2) stappen = 2;
    const std::int64_t breedte = std::int64_t{max} - min;  // below 2^32
    if (breedte + 1 <= stappen) {
        for (std::int64_t x = min; x <= max; ++x) uit.push_back(static_cast<std::int32_t>(x));
        return uit;
    }
    // Value i is min + i * breedte / (stappen - 1), rounded to the nearest whole number; the
    // product is formed without overflow in 128 bits. Distinct, because the step exceeds 1.
    __extension__ typedef unsigned __int128 u128;
    const u128 deler = static_cast<u128>(stappen - 1);
    for (int i = 0; i < stappen; ++i) {
        const u128 stap = (static_cast<u128>(i) * static_cast<u128>(breedte) + deler / 2) / deler;
        uit.push_back(static_cast<std::int32_t>(min + static_cast<std::int64_t>(stap)));
    }
    return uit;
}

TOppervlak BerekenOppervlak(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&waarden)[MaxInputs], int stappen) {
    TOppervlak o;
    const TVoorbereid voorbereid(model);
    const int rijen = voorbereid.AantalRijen();
    if (rijX < 0 || rijX >= rijen || rijY >= rijen || rijY == rijX) return o;
    o.RijX = rijX;
    o.RijY = rijY < 0 ? -1 : rijY;
    const TVariabele& vx = model.VariabeleLijst[voorbereid.RijVariabele(rijX)];
    o.XWaarden = Rasterwaarden(vx.Min, vx.Max, stappen);
    if (o.RijY >= 0) {
        const TVariabele& vy = model.VariabeleLijst[voorbereid.RijVariabele(o.RijY)];
        o.YWaarden = Rasterwaarden(vy.Min, vy.Max, stappen);
    } else {
        o.YWaarden = {0};
    }
    const std::size_t nx = o.XWaarden.size();
    const std::size_t totaal = nx * o.YWaarden.size();
    o.Uitkomst.resize(totaal);
    o.Gevuurd.resize(totaal);
    // The grid in blocks of rows for the prepared evaluator: the same bits as one by one.
    auto blok = std::make_unique<TBlok>();
    for (std::size_t begin = 0; begin < totaal; begin += BlokRijen) {
        const int aantal = static_cast<int>(std::min<std::size_t>(BlokRijen, totaal - begin));
        for (int i = 0; i < aantal; ++i) {
            const std::size_t punt = begin + static_cast<std::size_t>(i);
            for (int k = 0; k < rijen; ++k) blok->Waarde[k][i] = waarden[k];
            blok->Waarde[rijX][i] = o.XWaarden[punt % nx];
            if (o.RijY >= 0) blok->Waarde[o.RijY][i] = o.YWaarden[punt / nx];
        }
        voorbereid.EvalueerBlok(*blok, aantal);
        for (int i = 0; i < aantal; ++i) {
            o.Uitkomst[begin + static_cast<std::size_t>(i)] = blok->Uitkomst[i];
            o.Gevuurd[begin + static_cast<std::size_t>(i)] = blok->Gevuurd[i] ? 1 : 0;
        }
    }
    return o;
}
