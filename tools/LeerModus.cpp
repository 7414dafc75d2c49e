/*
 * Learns a controller from a table of measurements. It reads the learning data and optional test
 * data, checks their columns match, and installs a SIGINT/SIGTERM handler that sets a flag the
 * search polls. When someone watches or asks for it, it also adds a throttled progress callback on
 * standard error. After Leer returns, the model is written with SchrijfVeilig only if the run was
 * not interrupted, and then reported as JSON or text. LeerGebruik holds this mode's usage text.
 */
#include "tools/LeerModus.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "bestand/Schrijven.h"
#include "learning/Gegevens.h"
#include "learning/Leren.h"
#include "model/Bestand.h"
#include "model/Tekenset.h"
#include "tools/Fout.h"
#include "tools/Json.h"

// Built at static initialisation, with StandaardWerk's value spliced into the --werk line.
const std::string LeerGebruik =
    std::string(
        "\n"
        "Leren uit gegevens:\n"
        "  fuzzy-evalueer --leer GEGEVENS.csv --uit MODEL.FLB [--regels N] [--labels N]\n"
        "                 [--methode zwaartepunt|maxima] [--toets TOETS.csv] [--schaal K]\n"
        "                 [--tijd SECONDEN] [--werk N] [--json] [--voortgang]\n"
        "  bouwt een regelaar uit een tabel met metingen: 1 tot 5 inputkolommen en als\n"
        "  laatste de output, met een kopregel van namen, minstens 10 rijen, gehele getallen\n"
        "  (met --schaal K ook decimalen, vermenigvuldigd met K). Het model vuurt in elk\n"
        "  geheel punt van het blok van de gegevens minstens een regel.\n"
        "  --regels N       hoogstens N regels (1..10, standaard 10)\n"
        "  --labels N       hoogstens N labels per variabele (1..3, standaard 3)\n"
        "  --toets BESTAND  meet de fout ook op deze rijen (zelfde kolommen)\n"
        "  --werk N         beoordeelt hoogstens N kandidaten (standaard ") +
    std::to_string(StandaardWerk) +
    ")\n"
    "  --tijd S         stopt het zoeken na S seconden (standaard 300)\n"
    "  --voortgang      meldt de voortgang ook als standaardfout geen terminal is\n"
    "  --json           het verslag als een JSON-object\n"
    "  Dezelfde gegevens en opties geven hetzelfde bestand; Ctrl-C schrijft niets.\n";

namespace {

// Set by Ctrl-C: the search stops at its next candidate and nothing is written.
std::atomic<bool> Onderbroken{false};
// A signal handler may only touch lock-free atomics; this makes the build fail where the flag is
// not one.
static_assert(std::atomic<bool>::is_always_lock_free);

// The handler only stores the flag; the search and LeerModus act on it later.
extern "C" void BijOnderbreking(int) { Onderbroken.store(true); }

// 64 << 20 is a 64 MiB cap on each data file.
constexpr std::size_t MaxGegevens = 64u << 20;

// Read or parse errors here stop with FoutInvoer, and wat names the file in the message. The
// learning data must have MinRijen rows, while the test data needs only 1.
TGegevens Lees(const std::string& pad, int schaal, int minRijen, const char* wat) {
    std::string tekst, reden;
    if (LeesGeheel(pad, tekst, MaxGegevens, &reden) != LeesFout::Geen)
        Stop(FoutInvoer, std::string(wat) + " " + Aanhalen(pad) + " is niet te lezen: " + reden);
    TGegevens g;
    std::string fout;
    if (!LeesGegevens(tekst, schaal, minRijen, g, fout))
        Stop(FoutInvoer, std::string(wat) + " " + Aanhalen(pad) + ": " + fout);
    return g;
}

// Writes "sleutel":{"fout_leren":x,"fout_toets":y}, with y null when there was no test data.
void JsonPaar(TJson& j, const char* sleutel, const TFoutPaar& f) {
    j.Sleutel(sleutel).Object().Sleutel("fout_leren").Getal(f.Leren).Sleutel("fout_toets");
    if (f.Toets)
        j.Getal(*f.Toets);
    else
        j.Null();
    j.EindeObject();
}

}  // namespace

int LeerModus(const TArgumenten& argumenten, TUitvoer& uit) {
    // A copy, because the learn settings still get the stop flag and progress callback while the
    // arguments are const.
    TArgumenten a = argumenten;
    const TGegevens leren = Lees(a.bestand, a.leer.Schaal, MinRijen, "gegevensbestand");
    std::optional<TGegevens> toets;
    // Test columns must match the learning columns before any search starts.
    if (a.toets) {
        toets = Lees(*a.toets, a.leer.Schaal, 1, "toetsbestand");
        std::string fout;
        if (!ZelfdeKolommen(leren, *toets, fout)) Stop(FoutInvoer, fout);
    }

    // The handler is installed only after the data is read, so an interrupt during reading still
    // ends the process the default way.
    struct sigaction actie {};
    actie.sa_handler = BijOnderbreking;
    sigemptyset(&actie.sa_mask);
    sigaction(SIGINT, &actie, nullptr);
    sigaction(SIGTERM, &actie, nullptr);
    a.leer.Stop = &Onderbroken;

    // A line a second at most, and only for a person watching (or when asked for).
    if (a.voortgang || ::isatty(2)) {
        // Starting two seconds in the past makes the first call print immediately. After that, at
        // most one line per second follows.
        auto vorige = std::chrono::steady_clock::now() - std::chrono::seconds(2);
        a.leer.Voortgang = [vorige](double deel, double fout) mutable {
            const auto nu = std::chrono::steady_clock::now();
            if (nu - vorige < std::chrono::seconds(1)) return;
            vorige = nu;
            const std::string regel =
                "fuzzy-evalueer: " + std::to_string(static_cast<int>(deel * 100 + 0.5)) +
                "% van het werk, fout " + GetalTekst(fout) + "\n";
            std::fwrite(regel.data(), 1, regel.size(), stderr);
        };
    }

    const TLeerUitslag u = Leer(leren, toets ? &*toets : nullptr, a.leer);
    // The flag is also read here, so a signal that arrives after Leer returned still prevents
    // writing. Exit code 130 marks the interruption.
    if (u.Afgebroken || Onderbroken.load()) Stop(130, "onderbroken; er is niets geschreven");

    const TSchrijfUitslag s = SchrijfVeilig(
        *a.uit, SchrijfBestand(u.Model),
        [](int fd, const void* data, std::size_t lengte) { return ::write(fd, data, lengte); });
    if (s.fout != SchrijfFout::Geen)
        Stop(FoutBestand,
             "bestand " + Aanhalen(*a.uit) + " kan niet worden geschreven: " + s.reden);

    if (a.json) {
        TJson j;
        j.Object();
        j.Sleutel("rijen").Getal(std::int64_t{u.Rijen});
        j.Sleutel("regels").Getal(std::int64_t{u.Regels});
        j.Sleutel("labels").Getal(std::int64_t{u.Labels});
        j.Sleutel("fout_leren").Getal(u.Fout.Leren);
        j.Sleutel("fout_toets");
        if (u.Fout.Toets)
            j.Getal(*u.Fout.Toets);
        else
            j.Null();
        JsonPaar(j, "wang_mendel", u.WangMendel);
        JsonPaar(j, "lineair", u.Lineair);
        // The count is written as digits through Cijfers because it can exceed what a 64-bit or
        // double value holds.
        j.Sleutel("punten_zonder_regel").Cijfers(u.PuntenZonderRegel.Tekst());
        j.Sleutel("seconden").Getal(u.Seconden);
        j.Sleutel("toets_geklemd").Getal(std::int64_t{u.Geklemd});
        j.Sleutel("kandidaten").Getal(std::int64_t{u.Kandidaten});
        j.Sleutel("tijd_op").Waar(u.TijdOp);
        j.Sleutel("hernoemd").Array();
        // JSON takes UTF-8 names, so the renamed columns are converted from Cp1252.
        for (const std::string& h : leren.Hernoemingen) j.Tekst(Cp1252NaarUtf8(h));
        j.EindeArray();
        j.EindeObject();
        uit.Schrijf(j.Inhoud());
        uit.Schrijf('\n');
    } else {
        uit.Schrijf(Cp1252NaarUtf8(LeerRapport(u, leren)));
    }
    return 0;
}
