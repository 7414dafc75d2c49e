#include "tools/Argumenten.h"

#include <cstring>
#include <string_view>

#include "model/Model.h"
#include "tools/Fout.h"

const char* const Gebruik =
    "Gebruik: fuzzy-evalueer BESTAND [NAAM=WAARDE ...] [--methode zwaartepunt|maxima]\n"
    "         fuzzy-evalueer BESTAND --csv [--methode zwaartepunt|maxima]\n"
    "         fuzzy-evalueer BESTAND --exporteer c|fll|fis|fcl [--uit UITBESTAND]\n"
    "\n"
    "Evalueert het projectbestand BESTAND voor gekozen waarden van de inputvariabelen.\n"
    "Een inputvariabele zonder waarde krijgt het minimum van haar bereik. Zonder\n"
    "--methode geldt de defuzzificatiemethode uit het bestand.\n"
    "\n"
    "  NAAM=WAARDE      een geheel getal binnen het bereik van inputvariabele NAAM\n"
    "  --methode M      zwaartepunt, of maxima (gemiddelde van maxima)\n"
    "  --csv            leest CSV van de standaardinvoer: een kopregel met namen van\n"
    "                   inputvariabelen, dan per regel hun gehele waarden; schrijft\n"
    "                   dezelfde kolommen plus de uitkomst (leeg als geen regel vuurde)\n"
    "  --exporteer F    schrijft de regelaar als C-bron (c) die bit voor bit rekent\n"
    "                   als de werkbank, of voor fuzzylite (fll), MATLAB (fis) of\n"
    "                   IEC 61131-7 (fcl); --methode kiest de methode erin\n"
    "  --uit BESTAND    schrijft de export naar BESTAND (veilig, zoals Opslaan)\n"
    "                   in plaats van naar de standaarduitvoer\n"
    "  --help           toont deze tekst\n"
    "\n"
    "Uitvoer: per gevuurde regel \"Regel N : ALS ...\", dan \"Uitkomst van variabele\n"
    "NAAM : WAARDE\"; of \"Er heeft geen regel gevuurd\".\n"
    "Afsluitcode: 0 gelukt; 1 bestand niet te lezen of geweigerd; 2 verkeerde\n"
    "argumenten of invoerwaarden.\n";

namespace {

// The options that choose a mode other than the one evaluation.
struct TModusOptie {
    std::string_view optie;
    Modus modus;
};
constexpr TModusOptie ModusOpties[] = {
    {"--csv", Modus::Csv},
};

}  // namespace

TArgumenten LeesArgumenten(int argc, const char* const* argv) {
    TArgumenten a;
    bool bestand = false, naOpties = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!naOpties && arg == "--") {
            naOpties = true;
            continue;
        }
        if (!naOpties && (arg == "--help" || arg == "-h")) {
            a.modus = Modus::Hulp;
            return a;
        }
        if (!naOpties && (arg == "--methode" || arg.rfind("--methode=", 0) == 0)) {
            std::string m;
            if (arg == "--methode") {
                if (i + 1 >= argc) Stop(FoutInvoer, "--methode verwacht zwaartepunt of maxima");
                m = argv[++i];
            } else {
                m = arg.substr(std::strlen("--methode="));
            }
            if (m == "zwaartepunt")
                a.methode = MethodeZwaartepunt;
            else if (m == "maxima")
                a.methode = MethodeMaxima;
            else
                Stop(FoutInvoer,
                     "onbekende methode " + Aanhalen(m) + "; kies zwaartepunt of maxima");
            continue;
        }
        // Options with a value: --exporteer F, --exporteer=F, --uit PAD, --uit=PAD.
        auto waarde = [&](const char* optie, std::string& doel) {
            const std::string metIs = std::string(optie) + "=";
            if (arg == optie) {
                if (i + 1 >= argc) Stop(FoutInvoer, std::string(optie) + " verwacht een waarde");
                doel = argv[++i];
                return true;
            }
            if (arg.rfind(metIs, 0) == 0) {
                doel = arg.substr(metIs.size());
                return true;
            }
            return false;
        };
        if (!naOpties && waarde("--exporteer", a.formaat)) {
            if (a.modus != Modus::Een && a.modus != Modus::Exporteer)
                Stop(FoutInvoer, "kies één modus (zie --help)");
            if (a.formaat != "c" && a.formaat != "fll" && a.formaat != "fis" && a.formaat != "fcl")
                Stop(FoutInvoer,
                     "onbekend formaat " + Aanhalen(a.formaat) + "; kies c, fll, fis of fcl");
            a.modus = Modus::Exporteer;
            continue;
        }
        if (std::string pad; !naOpties && waarde("--uit", pad)) {
            if (pad.empty()) Stop(FoutInvoer, "--uit verwacht een bestandsnaam");
            a.uit = pad;
            continue;
        }
        if (!naOpties && arg.size() > 1 && arg[0] == '-') {
            bool bekend = false;
            for (const TModusOptie& o : ModusOpties) {
                if (arg != o.optie) continue;
                if (a.modus != Modus::Een && a.modus != o.modus)
                    Stop(FoutInvoer, "kies één modus (zie --help)");
                a.modus = o.modus;
                bekend = true;
            }
            if (!bekend) Stop(FoutInvoer, "onbekende optie " + Aanhalen(arg) + " (zie --help)");
            continue;
        }
        if (!bestand) {
            a.bestand = arg;
            bestand = true;
            continue;
        }
        if (arg.find('=') == std::string::npos)
            Stop(FoutInvoer, Aanhalen(arg) + " is geen NAAM=WAARDE (zie --help)");
        a.toewijzingen.push_back(arg);
    }
    if (!bestand) Stop(FoutInvoer, "geen bestand gegeven (zie --help)");
    if (a.uit && a.modus != Modus::Exporteer) Stop(FoutInvoer, "--uit hoort bij --exporteer");
    if (a.modus == Modus::Exporteer && !a.toewijzingen.empty())
        Stop(FoutInvoer, "een export neemt geen NAAM=WAARDE");
    if (a.modus == Modus::Csv && !a.toewijzingen.empty())
        Stop(FoutInvoer, "met --csv komen de waarden van de standaardinvoer, niet uit NAAM=WAARDE");
    return a;
}
