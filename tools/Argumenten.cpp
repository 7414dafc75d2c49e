#include "tools/Argumenten.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "model/Model.h"
#include "tools/Fout.h"

const char* const Gebruik =
    "Gebruik: fuzzy-evalueer BESTAND [NAAM=WAARDE ...] [--methode zwaartepunt|maxima]\n"
    "         fuzzy-evalueer BESTAND --csv [--methode zwaartepunt|maxima]\n"
    "         fuzzy-evalueer BESTAND --analyse [--json]\n"
    "         fuzzy-evalueer BESTAND [NAAM=WAARDE ...] --uitleg [--json] [--methode M]\n"
    "         fuzzy-evalueer BESTAND --oppervlak X[,Y] [--stappen N] [NAAM=WAARDE ...]\n"
    "         fuzzy-evalueer BESTAND --exporteer c|fll|fis|fcl [--uit UITBESTAND]\n"
    "         fuzzy-evalueer BESTAND --simuleer PROCES --koppel INPUT=SIGNAAL ...\n"
    "                        [--param NAAM=WAARDE ...] [--doel W] [--sprong W2@K]\n"
    "                        [--stappen N] [--stuursignaal absoluut|toename]\n"
    "                        [--methode M] [--csv | --json]\n"
    "\n"
    "Evalueert het projectbestand BESTAND voor gekozen waarden van de inputvariabelen.\n"
    "Een inputvariabele zonder waarde krijgt het minimum van haar bereik. Zonder\n"
    "--methode geldt de defuzzificatiemethode uit het bestand. BESTAND mag overal\n"
    "tussen de argumenten staan; zonder extensie wordt ook BESTAND.FLB geprobeerd.\n"
    "\n"
    "  NAAM=WAARDE      een geheel getal binnen het bereik van inputvariabele NAAM\n"
    "  --methode M      zwaartepunt, of maxima (gemiddelde van maxima); hoofdletters\n"
    "                   maken niet uit\n"
    "  --csv            leest CSV van de standaardinvoer: een kopregel met namen van\n"
    "                   inputvariabelen, dan per regel hun gehele waarden; schrijft\n"
    "                   dezelfde kolommen plus de uitkomst (leeg als geen regel vuurde).\n"
    "                   Scheidt de kopregel met ';', dan leest en schrijft het ';'\n"
    "  --analyse        zoekt exact alle combinaties van inputwaarden waarbij geen regel\n"
    "                   vuurt, als blokken met hun aantal en een voorbeeld; en meldt\n"
    "                   regels die nooit vuren, labels die nergens boven 0 komen,\n"
    "                   ongebruikte labels en inputs, dubbele en tegenstrijdige regels\n"
    "  --uitleg         legt een evaluatie uit: de graden per label, per regel elke\n"
    "                   voorwaarde, de sterkte en wat die bepaalt, en de sommen en de\n"
    "                   deling die de uitkomst geven\n"
    "  --oppervlak X[,Y]\n"
    "                   schrijft CSV van de uitkomst over een raster van input X (en Y);\n"
    "                   de andere inputs op hun NAAM=WAARDE of hun minimum; leeg waar\n"
    "                   geen regel vuurt\n"
    "  --stappen N      hoogstens N gelijk verdeelde gehele waarden per as, minimum en\n"
    "                   maximum altijd mee (standaard 101)\n"
    "  --json           bij --analyse en --uitleg: een JSON-object in plaats van tekst\n"
    "  --exporteer F    schrijft de regelaar als C-bron (c) die bit voor bit rekent\n"
    "                   als de werkbank, of voor fuzzylite (fll), MATLAB (fis) of\n"
    "                   IEC 61131-7 (fcl); --methode kiest de methode erin\n"
    "  --uit BESTAND    schrijft de export naar BESTAND (veilig, zoals Opslaan)\n"
    "                   in plaats van naar de standaarduitvoer\n"
    "  --simuleer P     zet de regelaar in een gesloten lus met proces P: eerste-orde\n"
    "                   (K, tau, dode_tijd, omgeving, start, dt), tank (A, q, c,\n"
    "                   start, dt) of dubbel-integrator (K, b, start, dt); meldt iae,\n"
    "                   doorschot, insteltijd, blijvende fout en de stappen zonder regel;\n"
    "                   met --csv of --json elke stap\n"
    "  --koppel I=S     inputvariabele I leest signaal S: y (proceswaarde, afgerond),\n"
    "                   e (doel min y), de (verandering van e) of w (doel); elke input\n"
    "                   precies een keer\n"
    "  --param N=W      parameter N van het proces, een decimaal getal met een punt\n"
    "  --doel W         het doel, een geheel getal (standaard 0)\n"
    "  --sprong W2@K    het doel wordt W2 vanaf stap K\n"
    "  --stappen N      bij --simuleer: het aantal stappen (standaard 1000, hoogstens\n"
    "                   10000000)\n"
    "  --stuursignaal S absoluut: de uitkomst is het stuursignaal; toename: de uitkomst\n"
    "                   komt bij het vorige stuursignaal (binnen het bereik van de output)\n"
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
    {"--analyse", Modus::Analyse},
    {"--uitleg", Modus::Uitleg},
    {"--oppervlak", Modus::Oppervlak},
};

std::string KleineLetters(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// An option's value: after '=' in the same argument, or the next argument.
std::optional<std::string> OptieWaarde(std::string_view optie, const std::string& arg, int& i,
                                       int argc, const char* const* argv) {
    if (arg.size() > optie.size() && arg[optie.size()] == '=') return arg.substr(optie.size() + 1);
    if (i + 1 >= argc) return std::nullopt;
    return std::string(argv[++i]);
}

bool IsOptie(const std::string& arg, std::string_view optie) {
    return arg.rfind(optie, 0) == 0 && (arg.size() == optie.size() || arg[optie.size()] == '=');
}

// The simulation's options with a value; the one an argument names.
std::optional<std::string_view> SimulatieOptie(const std::string& arg) {
    for (const std::string_view o : {"--param", "--koppel", "--doel", "--sprong", "--stuursignaal"})
        if (IsOptie(arg, o)) return o;
    return std::nullopt;
}

void KiesModus(TArgumenten& a, Modus modus) {
    // With --simuleer, --csv is the form of its output rather than a mode of its own.
    if ((a.modus == Modus::Simuleer && modus == Modus::Csv) ||
        (a.modus == Modus::Csv && modus == Modus::Simuleer)) {
        a.modus = Modus::Simuleer;
        a.simulatie.csv = true;
        return;
    }
    if (a.modus != Modus::Een && a.modus != modus) Stop(FoutInvoer, "kies één modus (zie --help)");
    a.modus = modus;
}

}  // namespace

TArgumenten LeesArgumenten(int argc, const char* const* argv) {
    TArgumenten a;
    bool naOpties = false;
    std::optional<std::string> stappen;
    bool simulatieOptie = false;
    std::vector<std::string> los;  // the file and the NAAM=WAARDE arguments, in any order
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (naOpties || arg.size() < 2 || arg[0] != '-') {
            los.push_back(arg);
            continue;
        }
        if (arg == "--") {
            naOpties = true;
        } else if (arg == "--help" || arg == "-h") {
            a.modus = Modus::Hulp;
            return a;
        } else if (IsOptie(arg, "--methode")) {
            const std::optional<std::string> m = OptieWaarde("--methode", arg, i, argc, argv);
            if (!m) Stop(FoutInvoer, "--methode verwacht zwaartepunt of maxima");
            // Any case: "Zwaartepunt" is what the window shows.
            if (KleineLetters(*m) == "zwaartepunt")
                a.methode = MethodeZwaartepunt;
            else if (KleineLetters(*m) == "maxima")
                a.methode = MethodeMaxima;
            else
                Stop(FoutInvoer,
                     "onbekende methode " + Aanhalen(*m) + "; kies zwaartepunt of maxima");
        } else if (IsOptie(arg, "--oppervlak")) {
            KiesModus(a, Modus::Oppervlak);
            const std::optional<std::string> w = OptieWaarde("--oppervlak", arg, i, argc, argv);
            std::vector<std::string> assen;
            if (w) {
                for (std::size_t begin = 0;;) {
                    const std::size_t komma = w->find(',', begin);
                    assen.push_back(w->substr(begin, komma - begin));
                    if (komma == std::string::npos) break;
                    begin = komma + 1;
                }
            }
            bool leeg = false;
            for (const std::string& as : assen) leeg = leeg || as.empty();
            if (!w || assen.size() > 2 || leeg)
                Stop(FoutInvoer,
                     "--oppervlak verwacht een of twee inputvariabelen, zoals Temp of Temp,Vocht");
            a.assen = assen;
        } else if (IsOptie(arg, "--stappen")) {
            // Its range depends on the mode, which may come later.
            stappen = OptieWaarde("--stappen", arg, i, argc, argv);
            if (!stappen) Stop(FoutInvoer, "--stappen verwacht een geheel getal");
        } else if (IsOptie(arg, "--simuleer")) {
            KiesModus(a, Modus::Simuleer);
            const std::optional<std::string> p = OptieWaarde("--simuleer", arg, i, argc, argv);
            if (!p) Stop(FoutInvoer, "--simuleer verwacht eerste-orde, tank of dubbel-integrator");
            a.simulatie.proces = *p;
        } else if (const auto o = SimulatieOptie(arg)) {
            const std::optional<std::string> w = OptieWaarde(*o, arg, i, argc, argv);
            if (!w) Stop(FoutInvoer, std::string(*o) + " verwacht een waarde");
            simulatieOptie = true;
            TSimulatieOpties& s = a.simulatie;
            if (*o == "--param")
                s.parameters.push_back(*w);
            else if (*o == "--koppel")
                s.koppelingen.push_back(*w);
            else if (*o == "--doel")
                s.doel = *w;
            else if (*o == "--sprong")
                s.sprong = *w;
            else
                s.stuursignaal = *w;
        } else if (IsOptie(arg, "--exporteer")) {
            KiesModus(a, Modus::Exporteer);
            const std::optional<std::string> f = OptieWaarde("--exporteer", arg, i, argc, argv);
            if (!f) Stop(FoutInvoer, "--exporteer verwacht een waarde");
            a.formaat = *f;
            if (a.formaat != "c" && a.formaat != "fll" && a.formaat != "fis" && a.formaat != "fcl")
                Stop(FoutInvoer,
                     "onbekend formaat " + Aanhalen(a.formaat) + "; kies c, fll, fis of fcl");
        } else if (IsOptie(arg, "--uit")) {
            const std::optional<std::string> pad = OptieWaarde("--uit", arg, i, argc, argv);
            if (!pad) Stop(FoutInvoer, "--uit verwacht een waarde");
            if (pad->empty()) Stop(FoutInvoer, "--uit verwacht een bestandsnaam");
            a.uit = pad;
        } else if (arg == "--json") {
            a.json = true;
        } else {
            bool bekend = false;
            for (const TModusOptie& o : ModusOpties)
                if (arg == o.optie) {
                    KiesModus(a, o.modus);
                    bekend = true;
                }
            if (!bekend) Stop(FoutInvoer, "onbekende optie " + Aanhalen(arg) + " (zie --help)");
        }
    }

    // The file is the one argument that is not NAAM=WAARDE, wherever it stands; when every one
    // looks like NAAM=WAARDE the first is the file, since a file name may hold '='.
    if (los.empty()) Stop(FoutInvoer, "geen bestand gegeven (zie --help)");
    std::size_t plek = 0;
    for (std::size_t i = 0; i < los.size(); ++i)
        if (los[i].find('=') == std::string::npos) {
            plek = i;
            break;
        }
    a.bestand = los[plek];
    for (std::size_t i = 0; i < los.size(); ++i) {
        if (i == plek) continue;
        if (los[i].find('=') == std::string::npos)
            Stop(FoutInvoer, Aanhalen(los[i]) + " is geen NAAM=WAARDE (zie --help)");
        a.toewijzingen.push_back(los[i]);
    }

    if (a.uit && a.modus != Modus::Exporteer) Stop(FoutInvoer, "--uit hoort bij --exporteer");
    if (a.modus == Modus::Exporteer && !a.toewijzingen.empty())
        Stop(FoutInvoer, "een export neemt geen NAAM=WAARDE");
    if (a.modus == Modus::Csv && !a.toewijzingen.empty())
        Stop(FoutInvoer, "met --csv komen de waarden van de standaardinvoer, niet uit NAAM=WAARDE");
    if (a.modus == Modus::Analyse && !a.toewijzingen.empty())
        Stop(FoutInvoer, "--analyse kijkt naar alle inputwaarden; geef geen NAAM=WAARDE");
    if (a.json && a.modus != Modus::Analyse && a.modus != Modus::Uitleg &&
        a.modus != Modus::Simuleer)
        Stop(FoutInvoer, "--json hoort bij --analyse, --uitleg of --simuleer");
    if (a.modus == Modus::Simuleer) {
        if (!a.toewijzingen.empty())
            Stop(FoutInvoer, "bij --simuleer komen de inputs uit de lus; geef geen NAAM=WAARDE");
        if (a.json && a.simulatie.csv) Stop(FoutInvoer, "kies --csv of --json, niet beide");
        a.simulatie.json = a.json;
        a.simulatie.stappen = stappen;
    } else if (simulatieOptie) {
        Stop(FoutInvoer,
             "--param, --koppel, --doel, --sprong en --stuursignaal horen bij --simuleer");
    } else if (stappen) {
        if (a.modus != Modus::Oppervlak)
            Stop(FoutInvoer, "--stappen hoort bij --oppervlak of --simuleer");
        int n = 0;
        const char* eind = stappen->data() + stappen->size();
        if (std::from_chars(stappen->data(), eind, n).ptr != eind || stappen->empty() || n < 2 ||
            n > 100000)
            Stop(FoutInvoer, "--stappen verwacht een geheel getal van 2 tot en met 100000");
        a.stappen = n;
    }
    return a;
}
