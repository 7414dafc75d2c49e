/*
 * Turns an input's range into evenly spread grid values and evaluates the model at every point of
 * a one- or two-axis grid. BerekenOppervlak picks the axis values with Rasterwaarden, sizes two
 * flat result arrays, and hands a callback to LoopOverRaster that writes each point's outcome into
 * them. LoopOverRaster fills a block of evaluator lanes with the fixed input values, overwrites
 * the axis rows per lane, evaluates the block, and reports each lane by its axis indices.
 */
#include "analysis/Oppervlak.h"

#include <algorithm>
#include <memory>

#include "inference/Voorbereid.h"

std::vector<std::int32_t> Rasterwaarden(std::int32_t min, std::int32_t max, int stappen) {
    std::vector<std::int32_t> uit;
    if (min > max) return uit;
    // Fewer than two steps could not hold both ends, so they are raised to two.
    if (stappen < 2) stappen = 2;
    const std::int64_t breedte = std::int64_t{max} - min;  // below 2^32
    // A narrow range is listed whole: min 0, max 3, stappen 5 gives 0, 1, 2, 3.
    if (breedte + 1 <= stappen) {
        for (std::int64_t x = min; x <= max; ++x) uit.push_back(static_cast<std::int32_t>(x));
        return uit;
    }
    // Value i is min + i * breedte / (stappen - 1), rounded to the nearest whole number; the
    // product is formed without overflow in 128 bits. Distinct, because the step exceeds 1.
    __extension__ typedef unsigned __int128 u128;
    const u128 deler = static_cast<u128>(stappen - 1);
    for (int i = 0; i < stappen; ++i) {
        // Adding deler / 2 before dividing rounds to nearest: min 0, max 100, stappen 3 gives
        // deler 2 and steps (0+1)/2=0, (100+1)/2=50, (200+1)/2=100.
        const u128 stap = (static_cast<u128>(i) * static_cast<u128>(breedte) + deler / 2) / deler;
        uit.push_back(static_cast<std::int32_t>(min + static_cast<std::int64_t>(stap)));
    }
    return uit;
}

void LoopOverRaster(const TFuzzyModel& model, int rijX, int rijY,
                    const std::int32_t (&waarden)[MaxInputs],
                    const std::vector<std::int32_t>& xWaarden,
                    const std::vector<std::int32_t>& yWaarden, const TRasterPunt& punt) {
    const TVoorbereid voorbereid(model);
    const int rijen = voorbereid.AantalRijen();
    if (rijX < 0 || rijX >= rijen || rijY >= rijen || rijY == rijX) return;
    const std::size_t nx = xWaarden.size(), ny = yWaarden.size();
    // With no Y value the y counter would never wrap back to 0, so x would never advance.
    if (ny == 0) return;
    auto blok = std::make_unique<TBlok>();
    std::size_t bx[BlokRijen], by[BlokRijen];
    // y runs fastest and wraps into x, so a block may span several x values; bx and by keep each
    // lane's indices for the callback.
    for (std::size_t x = 0, y = 0; x < nx;) {
        int aantal = 0;
        for (; aantal < BlokRijen && x < nx; ++aantal) {
            // Every row first gets its fixed value, so rows not on an axis hold waarden in each
            // lane.
            for (int k = 0; k < rijen; ++k) blok->Waarde[k][aantal] = waarden[k];
            blok->Waarde[rijX][aantal] = xWaarden[x];
            if (rijY >= 0) blok->Waarde[rijY][aantal] = yWaarden[y];
            bx[aantal] = x;
            by[aantal] = y;
            if (++y == ny) {
                y = 0;
                ++x;
            }
        }
        // The same bits as one by one.
        voorbereid.EvalueerBlok(*blok, aantal);
        for (int i = 0; i < aantal; ++i) punt(bx[i], by[i], blok->Uitkomst[i], blok->Gevuurd[i]);
    }
}

TOppervlak BerekenOppervlak(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&waarden)[MaxInputs], int stappen) {
    TOppervlak o;
    const TVoorbereid voorbereid(model);
    const int rijen = voorbereid.AantalRijen();
    // An invalid row pair returns the default surface: RijX -1 and empty vectors.
    if (rijX < 0 || rijX >= rijen || rijY >= rijen || rijY == rijX) return o;
    o.RijX = rijX;
    o.RijY = rijY < 0 ? -1 : rijY;
    const TVariabele& vx = model.VariabeleLijst[voorbereid.RijVariabele(rijX)];
    o.XWaarden = Rasterwaarden(vx.Min, vx.Max, stappen);
    // A single placeholder Y value makes nx * 1 points for one axis, and LoopOverRaster still runs
    // once per x.
    o.YWaarden = {0};
    if (o.RijY >= 0) {
        const TVariabele& vy = model.VariabeleLijst[voorbereid.RijVariabele(o.RijY)];
        o.YWaarden = Rasterwaarden(vy.Min, vy.Max, stappen);
    }
    const std::size_t nx = o.XWaarden.size();
    o.Uitkomst.resize(nx * o.YWaarden.size());
    o.Gevuurd.resize(nx * o.YWaarden.size());
    LoopOverRaster(model, o.RijX, o.RijY, waarden, o.XWaarden, o.YWaarden,
                   [&](std::size_t x, std::size_t y, std::int32_t uitkomst, bool gevuurd) {
                       // LoopOverRaster visits x slowest, but storage is row-major over Y, so the
                       // index is computed rather than appended.
                       o.Uitkomst[y * nx + x] = uitkomst;
                       o.Gevuurd[y * nx + x] = gevuurd ? 1 : 0;
                   });
    return o;
}
