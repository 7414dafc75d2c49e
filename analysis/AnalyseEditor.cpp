/*
 * Holds the analysis screen's state for one model: the bound inputs with their ranges, a current
 * input point, which inputs lie along the horizontal and vertical axes, and the defuzzification
 * method to inspect. AnalyseActiveren resets and fills this state and must run first. ZetPunt and
 * the Kies functions then move the point, axes or method within it; KiesHorizontaal,
 * KiesVerticaal, KiesMethode and KiesGat return whether they acted. NieuwPlaatjeNodig, UitkomstBij
 * and PuntTekst read a computed TOppervlak against the state.
 */
#include "analysis/AnalyseEditor.h"

#include <algorithm>
#include <utility>

#include "inference/Evaluatie.h"

void AnalyseActiveren(TAnalyseEditor& editor, const TFuzzyModel& model) {
    editor = TAnalyseEditor{};
    TInferentieToestand binding{};
    editor.AantalInvoer = KoppelInputs(model, binding);
    for (int k = 0; k < editor.AantalInvoer; ++k) {
        const int v = binding.InputRijen[k].Variabele;
        const TVariabele& var = model.VariabeleLijst[v];
        editor.InvoerVariabele[k] = v;
        editor.Laagste[k] = var.Min;
        // A damaged file may hold a Min above its Max; the point then keeps to Min.
        editor.Hoogste[k] = std::max(var.Min, var.Max);
        // The middle rather than Min: at Min the labels that begin there are 0, and the first
        // explanation a person reads would be of a corner where nothing fires.
        const std::int64_t som = std::int64_t{editor.Laagste[k]} + editor.Hoogste[k];
        // Halves with rounding down, also for negative sums: -5..0 gives a sum of -5 and (-6)/2 =
        // -3, where plain division would give -2.
        editor.Punt[k] = static_cast<std::int32_t>(som >= 0 ? som / 2 : (som - 1) / 2);
    }
    editor.AsX = editor.AantalInvoer > 0 ? 0 : -1;
    editor.AsY = editor.AantalInvoer > 1 ? 1 : -1;
    // Any method other than MethodeZwaartepunt becomes MethodeMaxima.
    editor.Methode =
        model.DefuzzificatieMethode == MethodeZwaartepunt ? MethodeZwaartepunt : MethodeMaxima;
}

TFuzzyModel MetMethode(const TFuzzyModel& model, const TAnalyseEditor& editor) {
    TFuzzyModel kopie = model;
    kopie.DefuzzificatieMethode = editor.Methode;
    return kopie;
}

bool KiesHorizontaal(TAnalyseEditor& editor, int x) {
    if (x < 0 || x >= editor.AantalInvoer || x == editor.AsX) return false;
    // Choosing the vertical input as the horizontal one swaps the two axes.
    if (x == editor.AsY) editor.AsY = editor.AsX;
    editor.AsX = x;
    return true;
}

bool KiesVerticaal(TAnalyseEditor& editor, int y) {
    if (y < -1 || y >= editor.AantalInvoer || y == editor.AsY) return false;
    int x = editor.AsX;
    if (y == editor.AsX) {
        x = editor.AsY;
        // When y was horizontal, the old vertical input takes its place; with no vertical input,
        // the first row other than y does, and with only one input there is none.
        for (int k = 0; x < 0 && k < editor.AantalInvoer; ++k)
            if (k != y) x = k;
        if (x < 0) return false;  // a curve has no vertical input
    }
    editor.AsX = x;
    editor.AsY = y;
    return true;
}

void ZetPunt(TAnalyseEditor& editor, int rij, std::int32_t waarde) {
    if (rij < 0 || rij >= editor.AantalInvoer) return;
    // std::clamp needs Laagste not above Hoogste, which AnalyseActiveren ensures.
    editor.Punt[rij] = std::clamp(waarde, editor.Laagste[rij], editor.Hoogste[rij]);
}

void KiesCel(TAnalyseEditor& editor, std::int32_t x, std::int32_t y) {
    if (editor.AsX >= 0) ZetPunt(editor, editor.AsX, x);
    if (editor.AsY >= 0) ZetPunt(editor, editor.AsY, y);
}

bool KiesMethode(TAnalyseEditor& editor, int methode) {
    if (methode == editor.Methode) return false;
    editor.Methode = methode;
    return true;
}

bool KiesGat(TAnalyseEditor& editor, const TFuzzyModel& model, const TGaten& gaten, int g) {
    const int n = editor.AantalInvoer;
    // A TGaten with a different row count comes from another binding, so its boxes cannot be
    // mapped onto these rows.
    if (g < 0 || g >= static_cast<int>(gaten.Gaten.size()) || gaten.AantalRijen != n) return false;
    const TGat& gat = gaten.Gaten[static_cast<std::size_t>(g)];
    editor.GekozenGat = g;
    for (int k = 0; k < n; ++k) ZetPunt(editor, k, gat.Voorbeeld[k]);
    // The slice through the example point shows the hole on any axes; it shows its shape when
    // the hole covers neither axis whole. Otherwise the inputs it covers least become the axes.
    int rijen[MaxInputs];
    double deel[MaxInputs];
    for (int k = 0; k < n; ++k) {
        const TVariabele& v = model.VariabeleLijst[editor.InvoerVariabele[k]];
        rijen[k] = k;
        // This is the share of row k's range that the hole covers; max(1.0, …) keeps the divisor
        // at least 1 for a range with Min above Max.
        deel[k] = (double(gat.Bereik[k].Tot) - gat.Bereik[k].Van + 1) /
                  std::max(1.0, double(v.Max) - v.Min + 1);
    }
    const auto geheel = [&](int k) { return k >= 0 && deel[k] >= 1.0; };
    if (!geheel(editor.AsX) && !geheel(editor.AsY)) return true;
    // The sort is stable, so rows with equal shares keep their order. Example: shares 1.0, 0.2 and
    // 0.5 with axes 0 and 1 make row 1 horizontal and row 2 vertical.
    std::stable_sort(rijen, rijen + n, [&](int a, int b) { return deel[a] < deel[b]; });
    int x = n > 0 ? rijen[0] : -1;
    // A curve stays a curve: y is chosen only when a vertical axis was already shown.
    int y = editor.AsY >= 0 && n > 1 ? rijen[1] : -1;
    if (x == editor.AsY && y == editor.AsX) std::swap(x, y);  // the same pair keeps its orientation
    editor.AsX = x;
    editor.AsY = y;
    return true;
}

bool NieuwPlaatjeNodig(const TAnalyseEditor& editor, const TOppervlak& plaatje, int rij) {
    // A change on an input that is not an axis alters every cell, so the whole picture must be
    // redone.
    if (rij != editor.AsX && rij != editor.AsY) return true;
    if (plaatje.Uitkomst.empty() || plaatje.RijX != editor.AsX || plaatje.RijY != editor.AsY)
        return true;
    const auto& as = rij == editor.AsX ? plaatje.XWaarden : plaatje.YWaarden;
    // On an axis input, the picture needs redoing only when the new value is not one of the values
    // it sampled.
    return !std::binary_search(as.begin(), as.end(), editor.Punt[rij]);
}

std::optional<std::int32_t> UitkomstBij(const TOppervlak& plaatje, std::int32_t x, std::int32_t y) {
    // Looks for an exact match in the sorted axis values and returns -1 when the value was not
    // sampled.
    const auto plek = [](const std::vector<std::int32_t>& as, std::int32_t w) -> std::ptrdiff_t {
        const auto i = std::lower_bound(as.begin(), as.end(), w);
        return i != as.end() && *i == w ? i - as.begin() : -1;
    };
    const std::ptrdiff_t i = plek(plaatje.XWaarden, x);
    // Without a vertical axis the picture is a single row, index 0.
    const std::ptrdiff_t j = plaatje.RijY >= 0 ? plek(plaatje.YWaarden, y) : 0;
    if (i < 0 || j < 0) return std::nullopt;
    // Results are stored row by row along y, each row XWaarden.size() long.
    const std::size_t k =
        static_cast<std::size_t>(j) * plaatje.XWaarden.size() + static_cast<std::size_t>(i);
    // Cells where no rule fired hold no outcome.
    if (k >= plaatje.Uitkomst.size() || !plaatje.Gevuurd[k]) return std::nullopt;
    return plaatje.Uitkomst[k];
}

std::string PuntTekst(const TFuzzyModel& model, const TAnalyseEditor& editor, std::int32_t x,
                      std::int32_t y) {
    std::string tekst;
    for (int k = 0; k < editor.AantalInvoer; ++k) {
        const std::int32_t waarde = k == editor.AsX ? x : k == editor.AsY ? y : editor.Punt[k];
        if (k > 0) tekst += ' ';
        tekst += std::string(NaamTekst(model.VariabeleLijst[editor.InvoerVariabele[k]].Naam)) +
                 '=' + std::to_string(waarde);
    }
    return tekst;
}
