// The fuzzed reader test's check of one reading: the model's own checks (model/Invariant.h) and
// an evaluation of whatever was accepted.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "inference/Evaluatie.h"
#include "model/Bestand.h"
#include "model/Invariant.h"
#include "model/Model.h"
#include "rules/RegelTekst.h"

namespace robuust {

// Whatever a file holds, the inference window may be opened on it: bind the inputs, evaluate
// every rule at the low end, the high end and the middle of each input, and render every rule.
inline void OefenEvaluatie(const TFuzzyModel& m) {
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

// One text through the reader: the model checks of LezingFout, then the evaluation on what was
// accepted.
inline std::string ControleerLezing(const TFuzzyModel& voor, const TFuzzyModel& na, bool aanvaard,
                                    const TLeesFout& reden, std::string_view tekst) {
    if (std::string fout = LezingFout(voor, na, aanvaard, reden, tekst); !fout.empty()) return fout;
    if (aanvaard) OefenEvaluatie(na);
    return "";
}

}  // namespace robuust
