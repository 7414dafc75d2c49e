// The imported model against the source's own reference data, row by row, through the prepared
// evaluator (the engine's results to the last bit).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "import/Import.h"
#include "inference/Voorbereid.h"

namespace {

// Splits a line into fields separated by any run of spaces, tabs and carriage returns, so CRLF
// line endings read like LF ones. " a\tb\r" gives "a" and "b"; a blank line gives no fields. The
// fields are views into the text s refers to.
std::vector<std::string_view> Woorden(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
        if (j > i) w.push_back(s.substr(i, j - i));
        i = j;
    }
    return w;
}

// A number of the data; nan stands for "nothing fired". False for anything else.
bool Getal(std::string_view s, double& x) {
    if (s == "nan" || s == "-nan" || s == "NaN") {
        x = std::nan("");
        return true;
    }
    // from_chars accepts no leading plus sign, so one is dropped first: "+1.5" reads as 1.5.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [einde, fout] = std::from_chars(s.data(), s.data() + s.size(), x);
    // The whole field must be one finite number. "1.5x" fails on its trailing text, "inf" fails on
    // isfinite, and a value beyond double's range fails on the error code.
    return !s.empty() && fout == std::errc{} && einde == s.data() + s.size() && std::isfinite(x);
}

}  // namespace

bool Vergelijk(const TImport& im, std::string_view fld, TVergelijking& uit, TBronFout& fout) {
    uit = {};
    if (!im.gelukt) {
        fout = {0, "er is geen geimporteerd model om te vergelijken"};
        return false;
    }
    // Splits on '\n' only. A trailing newline yields a last empty line, which is skipped like any
    // other line without fields.
    std::vector<std::string_view> regels;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= fld.size(); ++i)
        if (i == fld.size() || fld[i] == '\n') {
            regels.push_back(fld.substr(begin, i - begin));
            begin = i + 1;
        }
    std::size_t r = 0;
    while (r < regels.size() && Woorden(regels[r]).empty()) ++r;
    if (r == regels.size()) {
        fout = {0, "de gegevens zijn leeg"};
        return false;
    }
    const std::vector<std::string_view> kop = Woorden(regels[r]);
    // Index of the first header field equal to naam, or -1 when none matches.
    auto kolom = [&](const std::string& naam) {
        for (std::size_t k = 0; k < kop.size(); ++k)
            if (kop[k] == naam) return static_cast<int>(k);
        return -1;
    };
    std::vector<int> invoer;
    for (const std::string& n : im.bronInputs) {
        invoer.push_back(kolom(n));
        if (invoer.back() < 0) {
            // Reported line numbers count from 1, so the header at regels[r] is line r + 1.
            fout = {static_cast<int>(r + 1), "de kolom " + n + " ontbreekt"};
            return false;
        }
    }
    const int uitkolom = kolom(im.bronOutput);
    if (uitkolom < 0) {
        fout = {static_cast<int>(r + 1), "de kolom " + im.bronOutput + " ontbreekt"};
        return false;
    }
    const TFuzzyModel& m = im.model;
    const TVoorbereid v(m);
    // Input k is scaled by schalen[k], and the engine's integer outcome is divided by the last
    // scale, so differences come out in the source's own units.
    const double uitSchaal = static_cast<double>(im.schalen.back().factor);
    double som = 0;
    long beide = 0;
    for (++r; r < regels.size(); ++r) {
        const std::vector<std::string_view> w = Woorden(regels[r]);
        if (w.empty()) continue;
        if (w.size() != kop.size()) {
            fout = {static_cast<int>(r + 1), "de rij heeft " + std::to_string(w.size()) +
                                                 " getallen, de kop " + std::to_string(kop.size()) +
                                                 " namen"};
            return false;
        }
        // Slots past the model's inputs stay 0.
        std::int32_t waarden[MaxInputs] = {};
        for (std::size_t k = 0; k < invoer.size(); ++k) {
            double x;
            // An input must be a number. Getal accepts nan, but it is refused here; only the
            // outcome may be nan.
            if (!Getal(w[static_cast<std::size_t>(invoer[k])], x) || std::isnan(x)) {
                fout = {static_cast<int>(r + 1),
                        "'" + std::string(w[static_cast<std::size_t>(invoer[k])].substr(0, 40)) +
                            "' is geen invoerwaarde"};
                return false;
            }
            // Half away from zero, as the report promises; beyond 32 bits the input is held at
            // the edge, far outside every range.
            const double geschaald = std::round(x * static_cast<double>(im.schalen[k].factor));
            waarden[k] = geschaald >= 2147483647.0    ? INT32_MAX
                         : geschaald <= -2147483648.0 ? INT32_MIN
                                                      : static_cast<std::int32_t>(geschaald);
        }
        double bron;
        if (!Getal(w[static_cast<std::size_t>(uitkolom)], bron)) {
            fout = {static_cast<int>(r + 1),
                    "'" + std::string(w[static_cast<std::size_t>(uitkolom)].substr(0, 40)) +
                        "' is geen uitkomst"};
            return false;
        }
        std::int32_t uitkomst = 0;
        const bool gevuurd = v.Evalueer(waarden, uitkomst);
        ++uit.rijen;
        // There are four cases. A nan source with our rules firing counts as alleenWijVuren. A nan
        // source with nothing fired agrees and is counted only in rijen. A source number with
        // nothing fired counts as alleenBronVuurt. When both fire, the difference is added. With
        // outcome 1234, scale 100 and source 12.30, d is about 0.04.
        if (std::isnan(bron)) {
            if (gevuurd) ++uit.alleenWijVuren;
        } else if (!gevuurd) {
            ++uit.alleenBronVuurt;
        } else {
            const double d = std::fabs(uitkomst / uitSchaal - bron);
            som += d;
            ++beide;
            uit.grootsteVerschil = std::max(uit.grootsteVerschil, d);
        }
    }
    // The mean is taken over the rows where both fired; it is 0 when there were none.
    uit.gemiddeldVerschil = beide ? som / static_cast<double>(beide) : 0;
    return true;
}
