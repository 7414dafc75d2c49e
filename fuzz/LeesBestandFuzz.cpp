// libFuzzer entry for the project-file reader: every input is a project text. A refused text
// leaves the model untouched to the last byte and names a field of the text; an accepted one gives
// counts within the limits, writes and reads back to the same text (model/Invariant.h), and can be
// evaluated and rendered, which the sanitizers watch.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "model/Invariant.h"
#include "model/Model.h"
#include "rules/RegelTekst.h"

namespace {

// Every rule at the low end, the high end and the middle of each input, and every rule's text.
void OefenEvaluatie(const TFuzzyModel& m) {
    TInferentieToestand binding{};
    const int rijen = KoppelInputs(m, binding);
    for (int stand = 0; stand < 3; ++stand) {
        std::int32_t waarden[MaxInputs] = {};
        for (int k = 0; k < rijen; ++k) {
            const TVariabele& v = m.VariabeleLijst[binding.InputRijen[k].Variabele];
            const std::int64_t midden = (std::int64_t{v.Min} + v.Max) / 2;
            waarden[k] = stand == 0   ? v.Min
                         : stand == 1 ? v.Max
                                      : static_cast<std::int32_t>(midden);
        }
        (void)Evalueer(m, waarden);
    }
    for (int r = 0; r < m.AantalRegels; ++r) (void)RegelTekst(m, r);
}

TFuzzyModel Schildwacht() {
    TFuzzyModel m;
    std::memset(&m, 0x5A, sizeof m);
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // From the all-zero model and from one whose every byte is a sentinel, so that a write past
    // the text's own entries or a partial read shows.
    static const TFuzzyModel schildwacht = Schildwacht();
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    for (const TFuzzyModel& begin : {TFuzzyModel{}, schildwacht}) {
        TFuzzyModel model = begin;
        TLeesFout reden;
        const bool gelezen = LeesBestand(model, tekst, &reden);
        const std::string fout = LezingFout(begin, model, gelezen, reden, tekst);
        if (!fout.empty()) {
            std::fprintf(stderr, "LeesBestand: %s\n", fout.c_str());
            std::abort();
        }
        if (gelezen) OefenEvaluatie(model);
    }
    return 0;
}
