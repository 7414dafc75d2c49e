/*
 * Builds the two baselines and scores models against a table's output column. Uitkomsten prepares
 * a model once and feeds the rows through the block evaluator, clamping inputs into a TBox first.
 * Wortelfout then turns any outcome vector into a scaled root-mean-square error. LegeModel lays
 * out the variables and evenly spread labels, and WangMendel fills that model with one rule per
 * distinct antecedent. KleinsteKwadraten fits a least-squares line through the centred columns,
 * and the second Uitkomsten evaluates that line.
 */
#include "learning/Basislijnen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "inference/Evaluatie.h"
#include "inference/Voorbereid.h"
#include "membership/Naam.h"

namespace {

// Row labels - 1 holds the names for a model with that many labels; LegeModel reads only entries i
// < labels.
const char* const LabelNamen[MaxLabels][MaxLabels] = {
    {"Alles", "", ""}, {"Laag", "Hoog", ""}, {"Laag", "Midden", "Hoog"}};

}  // namespace

// Only the input columns get bounds; the output column at index AantalInputs is left out.
TBox DataBox(const TGegevens& g) {
    TBox box;
    for (int k = 0; k < g.AantalInputs; ++k) {
        box.Laag[k] = g.Laagste(k);
        box.Hoog[k] = g.Hoogste(k);
    }
    return box;
}

std::vector<double> Uitkomsten(const TFuzzyModel& model, const TGegevens& g, const TBox& box,
                               double anders, int* klemmen) {
    // The model is prepared once for all rows, and one heap block of MaxInputs * BlokRijen inputs
    // is reused for every group.
    const TVoorbereid v(model);
    auto blok = std::make_unique<TBlok>();
    const int n = g.AantalRijen();
    std::vector<double> uit(static_cast<std::size_t>(n));
    int geklemd = 0;
    // For example, 600 rows with BlokRijen 256 go as blocks of 256, 256 and 88; the last fills
    // only its first 88 columns.
    for (int begin = 0; begin < n; begin += BlokRijen) {
        const int aantal = std::min(BlokRijen, n - begin);
        for (int i = 0; i < aantal; ++i) {
            bool buiten = false;
            for (int k = 0; k < g.AantalInputs; ++k) {
                const std::int32_t w = g.Waarde[k][static_cast<std::size_t>(begin + i)];
                const std::int32_t c = std::clamp(w, box.Laag[k], box.Hoog[k]);
                // A row counts once in klemmen, however many of its inputs were clamped.
                buiten = buiten || c != w;
                blok->Waarde[k][i] = c;
            }
            geklemd += buiten;
        }
        v.EvalueerBlok(*blok, aantal);
        // A row where no rule fired takes anders instead of the block's 0.
        for (int i = 0; i < aantal; ++i)
            uit[static_cast<std::size_t>(begin + i)] =
                blok->Gevuurd[i] ? blok->Uitkomst[i] : anders;
    }
    if (klemmen) *klemmen = geklemd;
    return uit;
}

// Reads one outcome per table row. A schaal of 0 or below divides by 1. Example: differences 3 and
// -4 give sqrt((9 + 16) / 2) ≈ 3.54, and with schaal 10 that becomes ≈ 0.354.
double Wortelfout(const std::vector<double>& uitkomst, const TGegevens& g, int schaal) {
    const std::vector<std::int32_t>& y = g.Waarde[g.AantalInputs];
    double som = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double d = uitkomst[i] - y[i];
        som += d * d;
    }
    return std::sqrt(som / static_cast<double>(y.size())) / (schaal > 0 ? schaal : 1);
}

double Gemiddelde(const TGegevens& g) {
    double som = 0;
    for (std::int32_t y : g.Waarde[g.AantalInputs]) som += y;
    return som / g.AantalRijen();
}

TFuzzyModel LegeModel(const TGegevens& g, int labels, int methode) {
    TFuzzyModel m{};
    m.AantalInputs = g.AantalInputs;
    m.AantalOutputs = 1;
    m.AantalVariabelen = g.Kolommen();
    m.ImplicatieMethode = ImplicatieRa;
    m.DefuzzificatieMethode = methode;
    for (int k = 0; k < g.Kolommen(); ++k) {
        TVariabele& v = m.VariabeleLijst[k];
        ZetNaam(v.Naam, g.Namen[static_cast<std::size_t>(k)]);
        v.IsOutput = k == g.AantalInputs ? SoortOutput : SoortInput;
        const std::int32_t lo = g.Laagste(k), hi = g.Hoogste(k);
        // The range reaches one beyond the data, so lo and hi lie strictly inside it; LeesGegevens
        // refuses the int32 extremes, so this cannot overflow.
        v.Min = lo - 1;
        v.Max = hi + 1;
        v.AantalLabels = labels;
        std::int32_t piek[MaxLabels];
        // Peaks are spread evenly from lo to hi and rounded, so the first peak is lo and the last
        // is hi; a single label puts its peak at lo.
        for (int i = 0; i < labels; ++i)
            piek[i] = labels == 1
                          ? lo
                          : static_cast<std::int32_t>(
                                lo + std::llround(static_cast<double>(i) *
                                                  (static_cast<double>(hi) - lo) / (labels - 1)));
        // Example: lo 0, hi 100 and three labels give peaks 0, 50 and 100. Label 0 gets A = B =
        // -1, C = 0, D = 50; label 1 gets 0, 50, 50, 100; label 2 gets 50, 100, 101, 101.
        for (int i = 0; i < labels; ++i) {
            TFuzzyLabel& l = v.Labels[i];
            ZetNaam(l.Naam, LabelNamen[labels - 1][i]);
            l.A = i == 0 ? v.Min : piek[i - 1];
            l.B = i == 0 ? v.Min : piek[i];
            l.C = i == labels - 1 ? v.Max : piek[i];
            l.D = i == labels - 1 ? v.Max : piek[i + 1];
        }
    }
    return m;
}

TFuzzyModel WangMendel(const TGegevens& g, int labels, int regels, int methode) {
    TFuzzyModel m = LegeModel(g, labels, methode);
    struct TKandidaat {
        double sterkte;
        int conclusie;
        int eerste;  // the first row with this antecedent: the order among equal strengths
    };
    std::map<std::vector<int>, TKandidaat> regel;
    const int n = g.AantalRijen();
    for (int i = 0; i < n; ++i) {
        std::vector<int> antecedent(static_cast<std::size_t>(g.AantalInputs));
        double sterkte = 1;
        int conclusie = 0;
        for (int k = 0; k < g.Kolommen(); ++k) {
            // graad starts at -1, so a label is chosen even when every degree is 0; the strict >
            // keeps the lowest label on a tie.
            int beste = 0;
            std::int32_t graad = -1;
            for (int l = 0; l < labels; ++l) {
                const std::int32_t d =
                    Lidmaatschapsgraad(m, k, l, g.Waarde[k][static_cast<std::size_t>(i)]);
                if (d > graad) {
                    graad = d;
                    beste = l;
                }
            }
            // The output's degree counts too. Example: degrees 80, 50 and 100 give a strength of
            // 0.8 * 0.5 * 1.0 = 0.4.
            sterkte *= graad / 100.0;
            if (k < g.AantalInputs)
                antecedent[static_cast<std::size_t>(k)] = beste;
            else
                conclusie = beste;
        }
        // A later row with the same antecedent replaces strength and conclusion only when it is
        // strictly stronger, and eerste never changes.
        auto [plek, nieuw] = regel.try_emplace(antecedent, TKandidaat{sterkte, conclusie, i});
        if (!nieuw && sterkte > plek->second.sterkte) {
            plek->second.sterkte = sterkte;
            plek->second.conclusie = conclusie;
        }
    }
    std::vector<std::pair<std::vector<int>, TKandidaat>> lijst(regel.begin(), regel.end());
    // The sort puts the strongest first and breaks ties by first row; that row differs per
    // antecedent, so the order is fully determined.
    std::stable_sort(lijst.begin(), lijst.end(), [](const auto& a, const auto& b) {
        if (a.second.sterkte != b.second.sterkte) return a.second.sterkte > b.second.sterkte;
        return a.second.eerste < b.second.eerste;
    });
    m.AantalRegels = static_cast<std::int32_t>(std::min<std::size_t>(lijst.size(), regels));
    for (int r = 0; r < m.AantalRegels; ++r) {
        TRegel& rg = m.RegelLijst[r];
        const auto& [antecedent, k] = lijst[static_cast<std::size_t>(r)];
        // Example with two inputs: (0, l0, EN), (1, l1, DAN), (2, conclusion, Geen).
        rg.AantalTermen = g.AantalInputs + 1;
        for (int i = 0; i < g.AantalInputs; ++i)
            rg.Termen[i] = {i, antecedent[static_cast<std::size_t>(i)],
                            i + 1 < g.AantalInputs ? KoppelEN : KoppelDAN};
        rg.Termen[g.AantalInputs] = {g.AantalInputs, k.conclusie, KoppelGeen};
    }
    return m;
}

TLijn KleinsteKwadraten(const TGegevens& g) {
    const int p = g.AantalInputs, n = g.AantalRijen();
    double gem[MaxInputs + 1] = {};
    // The means include the output column p.
    for (int k = 0; k <= p; ++k) {
        for (std::int32_t w : g.Waarde[k]) gem[k] += w;
        gem[k] /= n;
    }
    // The normal equations of the centred columns, solved with partial pivoting.
    double a[MaxInputs][MaxInputs + 1] = {};
    // Row r of a accumulates the centred products x_r x_c over the inputs and, in column p, x_r y.
    for (int i = 0; i < n; ++i) {
        double x[MaxInputs + 1];
        for (int k = 0; k <= p; ++k) x[k] = g.Waarde[k][static_cast<std::size_t>(i)] - gem[k];
        for (int r = 0; r < p; ++r)
            for (int c = 0; c <= p; ++c) a[r][c] += x[r] * x[c];
    }
    double schaal[MaxInputs];
    // schaal keeps each column's sum of squares from before elimination, so a pivot can be judged
    // negligible relative to that sum.
    for (int r = 0; r < p; ++r) schaal[r] = a[r][r];
    bool vrij[MaxInputs] = {};
    // Gauss–Jordan elimination: each pivot clears its column in every other row, so each row that
    // keeps its pivot yields a[k][p] / a[k][k].
    for (int kol = 0; kol < p; ++kol) {
        int spil = kol;
        for (int r = kol + 1; r < p; ++r)
            if (std::fabs(a[r][kol]) > std::fabs(a[spil][kol])) spil = r;
        for (int c = 0; c <= p; ++c) std::swap(a[kol][c], a[spil][c]);
        // A column with no spread left after the others: its coefficient stays 0.
        if (std::fabs(a[kol][kol]) <= 1e-12 * std::max(1.0, schaal[kol])) {
            vrij[kol] = true;
            continue;
        }
        for (int r = 0; r < p; ++r) {
            if (r == kol) continue;
            const double f = a[r][kol] / a[kol][kol];
            for (int c = kol; c <= p; ++c) a[r][c] -= f * a[kol][c];
        }
    }
    TLijn lijn;
    // The constant makes the line pass through the means. Example: x = 0, 1, 2 and y = 1, 3, 5
    // give sums 2 and 4, coefficient 2, and constant 3 - 2 * 1 = 1.
    lijn.Constante = gem[p];
    for (int k = 0; k < p; ++k) {
        lijn.Coefficient[k] = vrij[k] ? 0.0 : a[k][p] / a[k][k];
        lijn.Constante -= lijn.Coefficient[k] * gem[k];
    }
    return lijn;
}

std::vector<double> Uitkomsten(const TLijn& lijn, const TGegevens& g) {
    std::vector<double> uit(static_cast<std::size_t>(g.AantalRijen()));
    for (std::size_t i = 0; i < uit.size(); ++i) {
        double y = lijn.Constante;
        for (int k = 0; k < g.AantalInputs; ++k) y += lijn.Coefficient[k] * g.Waarde[k][i];
        uit[i] = y;
    }
    return uit;
}
