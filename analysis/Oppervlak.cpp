#include "analysis/Oppervlak.h"

#include "inference/Evaluatie.h"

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
    TInferentieToestand toestand{};
    const int rijen = KoppelInputs(model, toestand);
    if (rijX < 0 || rijX >= rijen || rijY >= rijen || rijY == rijX) return o;
    o.RijX = rijX;
    o.RijY = rijY < 0 ? -1 : rijY;
    for (int k = 0; k < rijen; ++k) ZetInputWaarde(toestand, k, waarden[k]);
    const TVariabele& vx = model.VariabeleLijst[toestand.InputRijen[rijX].Variabele];
    o.XWaarden = Rasterwaarden(vx.Min, vx.Max, stappen);
    if (o.RijY >= 0) {
        const TVariabele& vy = model.VariabeleLijst[toestand.InputRijen[rijY].Variabele];
        o.YWaarden = Rasterwaarden(vy.Min, vy.Max, stappen);
    } else {
        o.YWaarden = {0};
    }
    o.Uitkomst.reserve(o.XWaarden.size() * o.YWaarden.size());
    o.Gevuurd.reserve(o.XWaarden.size() * o.YWaarden.size());
    for (const std::int32_t y : o.YWaarden) {
        if (o.RijY >= 0) ZetInputWaarde(toestand, o.RijY, y);
        for (const std::int32_t x : o.XWaarden) {
            ZetInputWaarde(toestand, rijX, x);
            toestand.ErIsGevuurd = false;
            FuzzificeerInputs(model, toestand);
            EvalueerRegels(model, toestand);
            o.Gevuurd.push_back(toestand.ErIsGevuurd ? 1 : 0);
            o.Uitkomst.push_back(toestand.ErIsGevuurd ? BerekenUitkomst(model, toestand) : 0);
        }
    }
    return o;
}
