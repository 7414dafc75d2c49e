// libFuzzer entry for one of the import's readers (IMPORT_FORMAAT 0 FLL, 1 FIS, 2 FCL): every
// input is a file of that format. A text the reader takes is imported exactly, approximately
// and for its first output; what comes out holds to the model's limits, writes and reads back
// to the same project text (model/Invariant.h), is evaluated at its inputs' ends and middle, and
// has its report written. The sanitizers watch all of it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "import/Bron.h"
#include "import/Import.h"
#include "inference/Voorbereid.h"
#include "model/Invariant.h"

namespace {

constexpr TBronFormaat Formaat = static_cast<TBronFormaat>(IMPORT_FORMAAT);

void Controleer(const TImport& im) {
    (void)ImportVerslag(im);
    if (!im.gelukt) return;
    std::string fout = ModelFout(im.model);
    if (fout.empty()) fout = RondgangFout(im.model);
    if (!fout.empty()) {
        std::fprintf(stderr, "Importeer: %s\n", fout.c_str());
        std::abort();
    }
    const TVoorbereid v(im.model);
    std::int32_t waarden[MaxInputs] = {};
    for (int stand = 0; stand < 3; ++stand) {
        for (int k = 0; k < v.AantalRijen(); ++k) {
            const TVariabele& var = im.model.VariabeleLijst[v.RijVariabele(k)];
            waarden[k] = stand == 0 ? var.Min
                         : stand == 1
                             ? var.Max
                             : static_cast<std::int32_t>((std::int64_t{var.Min} + var.Max) / 2);
        }
        std::int32_t uitkomst;
        (void)v.Evalueer(waarden, uitkomst);
    }
    // A small table of data in the source's units against the imported model.
    std::string fld;
    for (const std::string& n : im.bronInputs) fld += n + " ";
    fld += im.bronOutput + "\n";
    for (const char* rij : {"0", "1", "-1e300", "nan"}) {
        for (std::size_t k = 0; k <= im.bronInputs.size(); ++k) fld += std::string(rij) + " ";
        fld += "\n";
    }
    TVergelijking verg;
    TBronFout f;
    (void)Vergelijk(im, fld, verg, f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    TBron bron;
    TBronFout fout;
    if (!LeesBron(Formaat, tekst, bron, fout)) {
        if (fout.wat.empty()) {
            std::fprintf(stderr, "LeesBron: geweigerd zonder reden\n");
            std::abort();
        }
        return 0;
    }
    Controleer(Importeer(bron, {}));
    Controleer(Importeer(bron, {true, ""}));
    for (const TBronVariabele& v : bron.variabelen)
        if (v.output) {
            Controleer(Importeer(bron, {true, v.naam}));
            break;
        }
    return 0;
}
