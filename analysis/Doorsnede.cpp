/*
 * Computes the analysis picture: each axis gets a grid that contains the point's own value, and
 * every cell of the grid is evaluated by the prepared engine. The inputs not on an axis keep their
 * value from punt. Cells are evaluated in blocks of BlokRijen.
 */
#include "analysis/Doorsnede.h"

#include <algorithm>
#include <memory>

#include "inference/Voorbereid.h"

std::vector<std::int32_t> RasterwaardenMet(std::int32_t min, std::int32_t max, int stappen,
                                           std::int32_t punt) {
    std::vector<std::int32_t> w = Rasterwaarden(min, max, stappen);
    if (w.empty() || punt < min || punt > max) return w;
    const auto plek = std::lower_bound(w.begin(), w.end(), punt);
    // min == max gives a one-value grid, and the point then equals it, so it returns here.
    if (*plek == punt) return w;
    // With only the two ends, neither may give way, so the point is inserted and the count grows
    // to 3.
    if (w.size() == 2) {
        w.insert(plek, punt);
        return w;
    }
    // punt lies strictly between two neighbours; the nearer gives way, unless it is an end.
    const std::size_t hoger = static_cast<std::size_t>(plek - w.begin()), lager = hoger - 1;
    // The differences are taken in 64 bits so that wide int32 ranges cannot overflow, and a tie
    // goes to the lower neighbour. Example: 0,10,20,30 with punt 23 compares 3 and 7, so 20
    // becomes 23. With punt 4, k is 0, an end, so 10 gives way and the grid becomes 0,4,20,30,
    // still sorted.
    std::size_t k = std::int64_t{punt} - w[lager] <= std::int64_t{w[hoger]} - punt ? lager : hoger;
    if (k == 0) k = hoger;
    if (k == w.size() - 1) k = lager;
    w[k] = punt;
    return w;
}

TOppervlak BerekenDoorsnede(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&punt)[MaxInputs], int stappen) {
    TOppervlak o;
    const TVoorbereid motor(model);
    const int rijen = motor.AantalRijen();
    // A bad row, or rijY equal to rijX, gives an empty surface with no cells. Any negative rijY
    // means a curve.
    if (rijX < 0 || rijX >= rijen || rijY >= rijen || rijY == rijX) return o;
    o.RijX = rijX;
    o.RijY = rijY < 0 ? -1 : rijY;
    const TVariabele& vx = model.VariabeleLijst[motor.RijVariabele(rijX)];
    o.XWaarden = RasterwaardenMet(vx.Min, vx.Max, stappen, punt[rijX]);
    // A curve has a single row of value 0, so the number of cells is nx.
    o.YWaarden = {0};
    if (o.RijY >= 0) {
        const TVariabele& vy = model.VariabeleLijst[motor.RijVariabele(o.RijY)];
        o.YWaarden = RasterwaardenMet(vy.Min, vy.Max, stappen, punt[o.RijY]);
    }
    const std::size_t nx = o.XWaarden.size(), totaal = nx * o.YWaarden.size();
    o.Uitkomst.resize(totaal);
    o.Gevuurd.resize(totaal);
    // Whole blocks of grid points at once: the prepared evaluator's bits are the engine's.
    auto blok = std::make_unique<TBlok>();
    for (int k = 0; k < rijen; ++k)
        std::fill(blok->Waarde[k], blok->Waarde[k] + BlokRijen, punt[k]);
    for (std::size_t begin = 0; begin < totaal; begin += BlokRijen) {
        const int aantal = static_cast<int>(std::min<std::size_t>(BlokRijen, totaal - begin));
        for (int i = 0; i < aantal; ++i) {
            const std::size_t p = begin + static_cast<std::size_t>(i);
            // Cells are stored row by row with x running fastest: with nx = 201, cell 402 has x
            // index 0 and y index 2.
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
