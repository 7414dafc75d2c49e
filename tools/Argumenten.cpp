/*
 * Turns argv into a TArgumenten in two passes. The first pass looks up each argument that starts
 * with '-' in the Opties table. A table entry says which mode the option chooses, which modes it
 * may accompany, how its value is read and whether it may repeat. Every other argument is set
 * aside as a loose argument. The second pass picks the project file among the loose arguments, or
 * uses the source of --importeer or --leer. It then checks each given option against the final
 * mode, and only then checks the range of --stappen, since a later argument may choose the mode.
 * Every fault ends through Stop with FoutInvoer.
 */
#include "tools/Argumenten.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/Model.h"
#include "model/Tekenset.h"
#include "tools/Fout.h"

// Nothing derives this text from Opties, so a new option or mode needs its lines added here by
// hand.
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
    "         fuzzy-evalueer --importeer BRON --uit MODEL.FLB [--benader] [--uitvoer NAAM]\n"
    "                        [--vergelijk DATA.fld] [--json]\n"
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
    "                   maximum altijd mee (standaard 101); hoogstens 10000000 punten\n"
    "  --json           bij --analyse, --uitleg, --simuleer en --importeer: een\n"
    "                   JSON-object in plaats van tekst\n"
    "  --exporteer F    schrijft de regelaar als C-bron (c) die bit voor bit rekent\n"
    "                   als de werkbank, of voor fuzzylite (fll), MATLAB (fis) of\n"
    "                   IEC 61131-7 (fcl); --methode kiest de methode erin\n"
    "  --uit BESTAND    schrijft de export naar BESTAND (veilig, zoals Opslaan)\n"
    "                   in plaats van naar de standaarduitvoer; nooit het project zelf\n"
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
    "  --importeer BRON leest een regelaar uit BRON (.fll, .fis of .fcl; anders naar de\n"
    "                   inhoud) en schrijft hem met --uit als projectbestand: exact waar\n"
    "                   het model hem kan houden, anders geweigerd met elke reden\n"
    "                   (afsluitcode 2, niets geschreven); het verslag noemt schalen,\n"
    "                   nieuwe namen, benaderingen en afgebeelde operatoren\n"
    "  --benader        bij --importeer: gebogen termen (Gaussian, Bell, Sigmoid, ...)\n"
    "                   als het dichtstbijzijnde trapezium in plaats van een weigering\n"
    "  --uitvoer NAAM   bij --importeer: de outputvariabele die blijft als de bron er\n"
    "                   meer heeft\n"
    "  --vergelijk DATA bij --importeer: rekent elke rij van DATA (fuzzylite's .fld) na\n"
    "                   en meldt hoever de uitkomsten van die van de bron liggen\n"
    "  --help           toont deze tekst\n"
    "\n"
    "Uitvoer: per gevuurde regel \"Regel N : ALS ...\", dan \"Uitkomst van variabele\n"
    "NAAM : WAARDE\"; of \"Er heeft geen regel gevuurd\".\n"
    "Elke optie hoogstens één keer, behalve --koppel en --param.\n"
    "Afsluitcode: 0 gelukt; 1 bestand niet te lezen of geweigerd; 2 verkeerde\n"
    "argumenten of invoerwaarden.\n";

namespace {

// A mode's bit in a set of modes, following the enumerator order in Argumenten.h. For example,
// Bij(Modus::Csv) is 1u << 2 = 4, because Hulp is 0 and Een is 1. This needs fewer than 32 modes.
constexpr unsigned Bij(Modus m) { return 1u << static_cast<unsigned>(m); }
// An empty set means the option may accompany any mode; the check in LeesArgumenten skips options
// whose hoortBij equals Overal.
constexpr unsigned Overal = 0;

using TLees = bool (*)(TArgumenten& a, const std::string& waarde);

// One option of the command line. An option that takes a value (verwacht not empty) takes it as
// "--naam W" or "--naam=W"; lees answers false for a value it does not take, and the message
// then says what the option expects. A new option, or a new mode, is one line in Opties.
struct TOptie {
    std::string_view naam;
    std::optional<Modus> kiest = std::nullopt;  // the mode this option chooses
    unsigned hoortBij = Overal;                 // the modes it may be given with
    TLees lees = nullptr;                       // what it sets; null for a mode alone
    std::string_view verwacht = {};             // what its value should be
    std::string_view zonderToewijzing = {};     // why its mode takes no NAAM=WAARDE
    bool herhaalbaar = false;                   // each time adds one; else once at most
};

// This never answers false: an unknown name stops here with its own message naming both choices,
// not the generic "verwacht" text.
bool LeesMethode(TArgumenten& a, const std::string& m) {
    // Any case: "Zwaartepunt" is what the window shows.
    if (KleineLetters(m) == "zwaartepunt")
        a.methode = MethodeZwaartepunt;
    else if (KleineLetters(m) == "maxima")
        a.methode = MethodeMaxima;
    else
        Stop(FoutInvoer, "onbekende methode " + Aanhalen(m) + "; kies zwaartepunt of maxima");
    return true;
}

// Splits on commas. "Temp,Vocht" gives "Temp" and then "Vocht", returning true once find gives
// npos (substr clamps npos - begin to the end). "Temp," yields an empty second name and "A,B,C" a
// third one, and both answer false.
bool LeesAssen(TArgumenten& a, const std::string& w) {
    for (std::size_t begin = 0;;) {
        const std::size_t komma = w.find(',', begin);
        a.assen.push_back(w.substr(begin, komma - begin));
        if (a.assen.back().empty() || a.assen.size() > 2) return false;
        if (komma == std::string::npos) return true;
        begin = komma + 1;
    }
}

// Its range depends on the mode, which a later argument may choose: checked at the end.
bool LeesStappen(TArgumenten& a, const std::string& w) {
    a.simulatie.stappen = w;
    return true;
}

// The simulation's options are kept as given; SimulatieModus checks them against the model.
bool LeesProces(TArgumenten& a, const std::string& w) {
    a.simulatie.proces = w;
    return true;
}
bool LeesParameter(TArgumenten& a, const std::string& w) {
    a.simulatie.parameters.push_back(w);
    return true;
}
bool LeesKoppeling(TArgumenten& a, const std::string& w) {
    a.simulatie.koppelingen.push_back(w);
    return true;
}
bool LeesDoel(TArgumenten& a, const std::string& w) {
    a.simulatie.doel = w;
    return true;
}
bool LeesSprong(TArgumenten& a, const std::string& w) {
    a.simulatie.sprong = w;
    return true;
}
bool LeesStuursignaal(TArgumenten& a, const std::string& w) {
    a.simulatie.stuursignaal = w;
    return true;
}

bool LeesFormaat(TArgumenten& a, const std::string& f) {
    const std::optional<TExportFormaat> formaat = ExportFormaatVan(f);
    if (!formaat) Stop(FoutInvoer, "onbekend formaat " + Aanhalen(f) + "; kies c, fll, fis of fcl");
    a.formaat = *formaat;
    return true;
}

bool LeesUit(TArgumenten& a, const std::string& pad) {
    if (pad.empty()) Stop(FoutInvoer, "--uit verwacht een bestandsnaam");
    a.uit = pad;
    return true;
}

// The value is ignored; with verwacht empty, LeesArgumenten passes an empty string.
bool ZetJson(TArgumenten& a, const std::string&) { return a.json = true; }

// The source goes into bestand; after the loop LeesArgumenten pushes it into the loose arguments,
// so the common file selection returns it to bestand.
bool LeesBron(TArgumenten& a, const std::string& pad) {
    a.bestand = pad;
    return !pad.empty();
}
bool ZetBenader(TArgumenten& a, const std::string&) { return a.benader = true; }
bool LeesUitvoer(TArgumenten& a, const std::string& naam) {
    a.uitvoer = naam;
    return !naam.empty();
}
bool LeesVergelijk(TArgumenten& a, const std::string& pad) {
    a.vergelijk = pad;
    return !pad.empty();
}

// A whole number from laag to hoog.
template <typename T, long long laag, long long hoog>
bool LeesGeheel(T& doel, const std::string& w) {
    // from_chars must consume the whole text, so " 5", "5 " and "+5" are refused, because
    // from_chars takes no plus. Both bounds are inclusive.
    long long n = 0;
    const char* eind = w.data() + w.size();
    if (w.empty() || std::from_chars(w.data(), eind, n).ptr != eind || n < laag || n > hoog)
        return false;
    doel = static_cast<T>(n);
    return true;
}

// "een geheel getal van 1 tot en met 10": what an option that takes a whole number from laag to
// hoog expects, formed from the same bounds that LeesGeheel checks.
class TBereikTekst {
  public:
    // Built at compile time. For example, (1, 10) gives "een geheel getal van 1 tot en met 10".
    // The fixed words take 33 characters, and each bound at most 20 (LLONG_MIN with its minus), so
    // 73 fit in the 80 of tekens_.
    constexpr TBereikTekst(long long laag, long long hoog) {
        Voeg("een geheel getal van ");
        Voeg(laag);
        Voeg(" tot en met ");
        Voeg(hoog);
    }
    constexpr std::string_view Tekst() const { return {tekens_, lengte_}; }

  private:
    constexpr void Voeg(std::string_view s) {
        for (char c : s) tekens_[lengte_++] = c;
    }
    // 0ULL - n wraps n modulo 2^64, so LLONG_MIN becomes 9223372036854775808 without signed
    // overflow. The digits are gathered last first and written back in reverse. The k == 0 test
    // makes 0 give "0".
    constexpr void Voeg(long long n) {
        if (n < 0) tekens_[lengte_++] = '-';
        char cijfers[20] = {};
        int k = 0;
        for (unsigned long long m = n < 0 ? 0ULL - n : n; k == 0 || m > 0; m /= 10)
            cijfers[k++] = static_cast<char>('0' + m % 10);
        while (k > 0) tekens_[lengte_++] = cijfers[--k];
    }
    char tekens_[80] = {};
    std::size_t lengte_ = 0;
};
// One constexpr object per pair of bounds, with static storage. The string_view from Tekst()
// therefore stays valid inside the constexpr Opties table.
template <long long laag, long long hoog>
constexpr TBereikTekst BereikTekst(laag, hoog);

// An option of --leer that sets a whole number of TLeerOpties, with its range in one place.
template <auto veld, long long laag, long long hoog>
bool LeesLeerGeheel(TArgumenten& a, const std::string& w) {
    // veld is a pointer to a member of TLeerOpties. decltype of a.leer.*veld is a reference, so
    // remove_reference gives the field's own type, which LeesGeheel casts to.
    return LeesGeheel<std::remove_reference_t<decltype(a.leer.*veld)>, laag, hoog>(a.leer.*veld, w);
}
// The value check and the "verwacht" message come from the same laag and hoog, so they cannot
// disagree.
template <auto veld, long long laag, long long hoog>
constexpr TOptie LeerGeheel(std::string_view naam) {
    return {.naam = naam,
            .hoortBij = Bij(Modus::Leer),
            .lees = LeesLeerGeheel<veld, laag, hoog>,
            .verwacht = BereikTekst<laag, hoog>.Tekst()};
}

// Shared by LeesOppervlakStappen and by the message LeesArgumenten gives when it refuses a value.
constexpr long long MinOppervlakStappen = 2, MaxOppervlakStappen = 100000;
bool LeesOppervlakStappen(TArgumenten& a, const std::string& w) {
    return LeesGeheel<int, MinOppervlakStappen, MaxOppervlakStappen>(a.stappen, w);
}

bool LeesGegevensPad(TArgumenten& a, const std::string& pad) {
    a.bestand = pad;
    return !pad.empty();
}
bool LeesToets(TArgumenten& a, const std::string& pad) {
    a.toets = pad;
    return !pad.empty();
}
bool ZetVoortgang(TArgumenten& a, const std::string&) { return a.voortgang = true; }

// The position of an entry matters in three ways. ZoekOptie takes the first match, ModiTekst lists
// names in this order, and gegeven in LeesArgumenten is indexed by position. An entry with a kiest
// but no verwacht takes no value. An entry with neither kiest nor hoortBij, such as --methode,
// goes with every mode. Modus::Een has no entry: it is the default.
constexpr TOptie Opties[] = {
    {.naam = "--csv",
     .kiest = Modus::Csv,
     .zonderToewijzing = "met --csv komen de waarden van de standaardinvoer, niet uit NAAM=WAARDE"},
    {.naam = "--analyse",
     .kiest = Modus::Analyse,
     .zonderToewijzing = "--analyse kijkt naar alle inputwaarden; geef geen NAAM=WAARDE"},
    {.naam = "--uitleg", .kiest = Modus::Uitleg},
    {.naam = "--oppervlak",
     .kiest = Modus::Oppervlak,
     .lees = LeesAssen,
     .verwacht = "een of twee inputvariabelen, zoals Temp of Temp,Vocht"},
    {.naam = "--exporteer",
     .kiest = Modus::Exporteer,
     .lees = LeesFormaat,
     .verwacht = "een waarde",
     .zonderToewijzing = "een export neemt geen NAAM=WAARDE"},
    {.naam = "--methode", .lees = LeesMethode, .verwacht = "zwaartepunt of maxima"},
    {.naam = "--stappen",
     .hoortBij = Bij(Modus::Oppervlak) | Bij(Modus::Simuleer),
     .lees = LeesStappen,
     .verwacht = "een geheel getal"},
    {.naam = "--uit",
     .hoortBij = Bij(Modus::Exporteer) | Bij(Modus::Importeer) | Bij(Modus::Leer),
     .lees = LeesUit,
     .verwacht = "een waarde"},
    {.naam = "--json",
     .hoortBij = Bij(Modus::Analyse) | Bij(Modus::Uitleg) | Bij(Modus::Simuleer) |
                 Bij(Modus::Importeer) | Bij(Modus::Leer),
     .lees = ZetJson},
    {.naam = "--simuleer",
     .kiest = Modus::Simuleer,
     .lees = LeesProces,
     .verwacht = "eerste-orde, tank of dubbel-integrator",
     .zonderToewijzing = "bij --simuleer komen de inputs uit de lus; geef geen NAAM=WAARDE"},
    {.naam = "--param",
     .hoortBij = Bij(Modus::Simuleer),
     .lees = LeesParameter,
     .verwacht = "NAAM=WAARDE",
     .herhaalbaar = true},
    {.naam = "--koppel",
     .hoortBij = Bij(Modus::Simuleer),
     .lees = LeesKoppeling,
     .verwacht = "INPUT=y|e|de|w",
     .herhaalbaar = true},
    {.naam = "--doel",
     .hoortBij = Bij(Modus::Simuleer),
     .lees = LeesDoel,
     .verwacht = "een waarde"},
    {.naam = "--sprong", .hoortBij = Bij(Modus::Simuleer), .lees = LeesSprong, .verwacht = "W2@K"},
    {.naam = "--stuursignaal",
     .hoortBij = Bij(Modus::Simuleer),
     .lees = LeesStuursignaal,
     .verwacht = "absoluut of toename"},
    {.naam = "--importeer",
     .kiest = Modus::Importeer,
     .lees = LeesBron,
     .verwacht = "een FLL-, FIS- of FCL-bestand",
     .zonderToewijzing = "een import neemt geen NAAM=WAARDE"},
    {.naam = "--benader", .hoortBij = Bij(Modus::Importeer), .lees = ZetBenader},
    {.naam = "--uitvoer",
     .hoortBij = Bij(Modus::Importeer),
     .lees = LeesUitvoer,
     .verwacht = "de naam van een outputvariabele"},
    {.naam = "--vergelijk",
     .hoortBij = Bij(Modus::Importeer),
     .lees = LeesVergelijk,
     .verwacht = "een bestand met gegevens (.fld)"},
    {.naam = "--leer",
     .kiest = Modus::Leer,
     .lees = LeesGegevensPad,
     .verwacht = "een CSV-bestand met gegevens",
     .zonderToewijzing = "--leer leest alleen het gegevensbestand; geef geen NAAM=WAARDE"},
    {.naam = "--toets",
     .hoortBij = Bij(Modus::Leer),
     .lees = LeesToets,
     .verwacht = "een CSV-bestand met gegevens"},
    LeerGeheel<&TLeerOpties::Regels, 1, MaxRegels>("--regels"),
    LeerGeheel<&TLeerOpties::Labels, 1, MaxLabels>("--labels"),
    LeerGeheel<&TLeerOpties::Schaal, 1, 1000000000>("--schaal"),
    LeerGeheel<&TLeerOpties::Tijd, 1, 86400>("--tijd"),
    LeerGeheel<&TLeerOpties::Werk, 1, 1000000000000LL>("--werk"),
    {.naam = "--voortgang", .hoortBij = Bij(Modus::Leer), .lees = ZetVoortgang},
};
constexpr std::size_t AantalOpties = std::size(Opties);

// The option an argument names: exactly, or with "=value" when it takes a value.
const TOptie* ZoekOptie(std::string_view arg) {
    // "--uit=x.c" matches --uit because a value is expected and the character after the name is
    // '='. "--uitvoer=X" does not match --uit, since that character is 'v'. "--csv=1" matches
    // nothing, because --csv takes no value, and is reported as unknown.
    for (const TOptie& o : Opties)
        if (arg == o.naam || (!o.verwacht.empty() && arg.size() > o.naam.size() &&
                              arg.substr(0, o.naam.size()) == o.naam && arg[o.naam.size()] == '='))
            return &o;
    return nullptr;
}

// "--analyse of --uitleg": the options that choose the modes of a set.
std::string ModiTekst(unsigned modi) {
    // For the modes of --uit this gives "--exporteer, --importeer of --leer": commas between names
    // and " of " before the last.
    std::vector<std::string_view> namen;
    for (const TOptie& o : Opties)
        if (o.kiest && (modi & Bij(*o.kiest))) namen.push_back(o.naam);
    std::string tekst;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) tekst += i + 1 == namen.size() ? " of " : ", ";
        tekst += namen[i];
    }
    return tekst;
}

// The first mode-choosing option always passes, because Een is the default. Repeating the same
// mode passes too. Any other pair stops, except --csv with --simuleer in either order, which merge
// into Simuleer with CSV output. --csv then no longer matches the mode, so only --simuleer's
// zonderToewijzing rule applies.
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
    // After "--" every argument is loose, so a file whose name begins with '-' can still be given.
    bool naOpties = false;
    bool gegeven[AantalOpties] = {};
    std::vector<std::string> los;  // the file and the NAAM=WAARDE arguments, in any order
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" is too short to be an option and counts as a loose argument.
        if (naOpties || arg.size() < 2 || arg[0] != '-') {
            los.push_back(arg);
            continue;
        }
        if (arg == "--") {
            naOpties = true;
            continue;
        }
        // Returns at once, so arguments after --help are not checked; a fault before it has
        // already stopped.
        if (arg == "--help" || arg == "-h") {
            a.modus = Modus::Hulp;
            return a;
        }
        const TOptie* o = ZoekOptie(arg);
        if (!o) Stop(FoutInvoer, "onbekende optie " + Aanhalen(arg) + " (zie --help)");
        // Taking the last of two would hide a slip; which one was meant only the user knows.
        if (gegeven[o - Opties] && !o->herhaalbaar)
            Stop(FoutInvoer, std::string(o->naam) + " staat er twee keer; geef het één keer");
        gegeven[o - Opties] = true;
        // The mode is chosen before the value is read, so a conflicting mode stops before its
        // value is looked at.
        if (o->kiest) KiesModus(a, *o->kiest);
        std::string waarde;
        if (!o->verwacht.empty()) {
            // A longer argument can only be the "=value" form that ZoekOptie matched, so the value
            // starts one past the '='. Otherwise the next argument is taken as the value, whatever
            // it looks like.
            if (arg.size() > o->naam.size())
                waarde = arg.substr(o->naam.size() + 1);
            else if (i + 1 < argc)
                waarde = argv[++i];
            else
                Stop(FoutInvoer, std::string(o->naam) + " verwacht " + std::string(o->verwacht));
        }
        // An option without lees, such as --csv, only records its mode. A lees that answers false
        // gets the option's "verwacht" text.
        if (o->lees && !o->lees(a, waarde))
            Stop(FoutInvoer, std::string(o->naam) + " verwacht " + std::string(o->verwacht));
    }

    // An import's source is the value of --importeer, learning's data that of --leer; neither
    // reads a project file.
    if (a.modus == Modus::Importeer) {
        // Any loose argument is refused here, so after the push the source is the only loose
        // argument and the selection below returns it as the file.
        if (!los.empty())
            Stop(FoutInvoer,
                 Aanhalen(los[0]) + ": een import leest alleen de bron van --importeer");
        if (!a.uit) Stop(FoutInvoer, "--importeer verwacht --uit MODEL.FLB");
        los.push_back(a.bestand);
    }
    if (a.modus == Modus::Leer) {
        if (!los.empty())
            Stop(FoutInvoer, Aanhalen(los[0]) + ": --leer leest alleen het gegevensbestand");
        if (!a.uit) Stop(FoutInvoer, "--leer verwacht --uit MODEL.FLB, het bestand voor het model");
        // --methode also stays in a.methode; the learner reads it from leer.Methode.
        if (a.methode) a.leer.Methode = *a.methode;
        los.push_back(a.bestand);
    }
    // The file is the one argument that is not NAAM=WAARDE, wherever it stands; when every one
    // looks like NAAM=WAARDE the first is the file, since a file name may hold '='.
    if (los.empty()) Stop(FoutInvoer, "geen bestand gegeven (zie --help)");
    // For example, {"x=1", "proj", "y=2"} gives the file "proj" and the assignments x=1 and y=2.
    // {"a=b.flb", "x=1"} has no argument without '=', so plek stays 0 and the file is "a=b.flb".
    std::size_t plek = 0;
    for (std::size_t i = 0; i < los.size(); ++i)
        if (los[i].find('=') == std::string::npos) {
            plek = i;
            break;
        }
    a.bestand = los[plek];
    for (std::size_t i = 0; i < los.size(); ++i) {
        if (i == plek) continue;
        // A second argument without '=' is either a second file or a bare word; both stop.
        if (los[i].find('=') == std::string::npos)
            Stop(FoutInvoer, Aanhalen(los[i]) + " is geen NAAM=WAARDE (zie --help)");
        a.toewijzingen.push_back(los[i]);
    }

    // Done after the loop because a later argument may choose the mode: "--json --analyse" passes.
    // The NAAM=WAARDE rule uses the message of the option that chose the current mode.
    for (std::size_t k = 0; k < AantalOpties; ++k) {
        const TOptie& o = Opties[k];
        if (gegeven[k] && o.hoortBij != Overal && !(o.hoortBij & Bij(a.modus)))
            Stop(FoutInvoer, std::string(o.naam) + " hoort bij " + ModiTekst(o.hoortBij));
        if (o.kiest == a.modus && !o.zonderToewijzing.empty() && !a.toewijzingen.empty())
            Stop(FoutInvoer, std::string(o.zonderToewijzing));
    }
    // The simulation keeps --stappen as text for its own checks. The hoortBij check above leaves
    // Oppervlak as the only other mode that can carry --stappen. There, "--stappen 1" is refused
    // as "een geheel getal van 2 tot en met 100000"; without --stappen the default of 101 stays.
    if (a.modus == Modus::Simuleer) {
        if (a.json && a.simulatie.csv) Stop(FoutInvoer, "kies --csv of --json, niet beide");
        a.simulatie.json = a.json;
    } else if (a.simulatie.stappen && !LeesOppervlakStappen(a, *a.simulatie.stappen)) {
        Stop(FoutInvoer,
             "--stappen verwacht " +
                 std::string(BereikTekst<MinOppervlakStappen, MaxOppervlakStappen>.Tekst()));
    }
    return a;
}
