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

TOppervlak BerekenRaster(const TFuzzyModel& model, int rijX, int rijY,
                         const std::int32_t (&waarden)[MaxInputs], const TAsWaarden& as) {
    TOppervlak o;
    const TVoorbereid motor(model);
    const int rijen = motor.AantalRijen();
    if (rijX < 0 || rijX >= rijen || rijY >= rijen || rijY == rijX) return o;
    o.RijX = rijX;
    o.RijY = rijY < 0 ? -1 : rijY;
    o.XWaarden = as(model.VariabeleLijst[motor.RijVariabele(rijX)], rijX);
    o.YWaarden = {0};
    if (o.RijY >= 0) o.YWaarden = as(model.VariabeleLijst[motor.RijVariabele(o.RijY)], o.RijY);
    const std::size_t nx = o.XWaarden.size(), totaal = nx * o.YWaarden.size();
    o.Uitkomst.resize(totaal);
    o.Gevuurd.resize(totaal);
    // Whole blocks of grid points at once: the prepared evaluator's bits are the engine's.
    auto blok = std::make_unique<TBlok>();
    for (int k = 0; k < rijen; ++k)
        std::fill(blok->Waarde[k], blok->Waarde[k] + BlokRijen, waarden[k]);
    for (std::size_t begin = 0; begin < totaal; begin += BlokRijen) {
        const int aantal = static_cast<int>(std::min<std::size_t>(BlokRijen, totaal - begin));
        for (int i = 0; i < aantal; ++i) {
            const std::size_t p = begin + static_cast<std::size_t>(i);
            blok->Waarde[rijX][i] = o.XWaarden[p % nx];
            if (o.RijY >= 0) blok->Waarde[o.RijY][i] = o.YWaarden[p / nx];
        }
        motor.EvalueerBlok(*blok, aantal);
        std::copy(blok->Uitkomst, blok->Uitkomst + aantal, o.Uitkomst.begin() + begin);
        std::transform(blok->Gevuurd, blok->Gevuurd + aantal, o.Gevuurd.begin() + begin,
                       [](bool g) { return static_cast<std::uint8_t>(g ? 1 : 0); });
    }
    return o;
}

TOppervlak BerekenOppervlak(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&waarden)[MaxInputs], int stappen) {
    return BerekenRaster(model, rijX, rijY, waarden, [stappen](const TVariabele& v, int) {
        return Rasterwaarden(v.Min, v.Max, stappen);
    });
}
