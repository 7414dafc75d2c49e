#include "analysis/Doorsnede.h"

#include <algorithm>

std::vector<std::int32_t> RasterwaardenMet(std::int32_t min, std::int32_t max, int stappen,
                                           std::int32_t punt) {
    std::vector<std::int32_t> w = Rasterwaarden(min, max, stappen);
    if (w.empty() || punt < min || punt > max) return w;
    const auto plek = std::lower_bound(w.begin(), w.end(), punt);
    if (*plek == punt) return w;
    if (w.size() == 2) {
        w.insert(plek, punt);
        return w;
    }
    // punt lies strictly between two neighbours; the nearer gives way, unless it is an end.
    const std::size_t hoger = static_cast<std::size_t>(plek - w.begin()), lager = hoger - 1;
    std::size_t k = std::int64_t{punt} - w[lager] <= std::int64_t{w[hoger]} - punt ? lager : hoger;
    if (k == 0) k = hoger;
    if (k == w.size() - 1) k = lager;
    w[k] = punt;
    return w;
}

TOppervlak BerekenDoorsnede(const TFuzzyModel& model, int rijX, int rijY,
                            const std::int32_t (&punt)[MaxInputs], int stappen) {
    return BerekenRaster(model, rijX, rijY, punt, [&punt, stappen](const TVariabele& v, int rij) {
        return RasterwaardenMet(v.Min, v.Max, stappen, punt[rij]);
    });
}
