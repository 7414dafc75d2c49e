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

#include "model/Bestand.h"
#include "model/Model.h"
#include "tests/robuustheid/Controle.h"

namespace {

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
        const std::string fout = robuust::ControleerLezing(begin, model, gelezen, reden, tekst);
        if (!fout.empty()) {
            std::fprintf(stderr, "LeesBestand: %s\n", fout.c_str());
            std::abort();
        }
    }
    return 0;
}
