/*
 * Reads an FLL, FIS or FCL source, recognises its format and parses it. Importeer then turns it
 * into a project. With --vergelijk the result is also measured against the source's data. The
 * project is written with SchrijfVeilig, then a report is printed as text or JSON. Every failure
 * ends through Stop. A refused import prints its report before stopping. The comparison data is
 * read before the project is written, so a bad data file leaves no project behind.
 */
#include "tools/Importeren.h"

#include <unistd.h>

#include "bestand/Schrijven.h"
#include "import/Import.h"
#include "model/Bestand.h"
#include "model/Tekenset.h"
#include "tools/Fout.h"
#include "tools/Json.h"

namespace {

// 1 << 20 is 1 MiB for the source file; 64 << 20 is 64 MiB for the comparison data.
constexpr std::size_t MaxBron = 1 << 20;
constexpr std::size_t MaxGegevens = 64 << 20;

// A file over the limit gets its own message without a reason. Any other read failure carries the
// reason LeesGeheel filled in.
std::string LeesOfStop(const std::string& pad, std::size_t max) {
    std::string inhoud, reden;
    const LeesFout f = LeesGeheel(pad, inhoud, max, &reden);
    if (f == LeesFout::TeGroot) Stop(FoutBestand, "bestand " + Aanhalen(pad) + " is te groot");
    if (f != LeesFout::Geen)
        Stop(FoutBestand, "bestand " + Aanhalen(pad) + " kan niet worden gelezen: " + reden);
    return inhoud;
}

// A name from the source as JSON and a terminal take it.
std::string Veilig(const std::string& naam) { return GeldigeUtf8(naam) ? naam : Zichtbaar(naam); }

// A refused import gives only formaat, exact (false) and weigeringen. A successful one adds
// schalen, hernoemd, benaderd, weggelaten_regels and afgebeeld, plus vergelijking when v is
// non-null. Names from the source pass through Veilig; vorm does not.
std::string Json(const TImport& im, const TVergelijking* v) {
    TJson j;
    j.Object();
    j.Sleutel("formaat").Tekst(BronFormaatNaam(im.formaat));
    // exact is true only for a successful import that reports itself as exact.
    j.Sleutel("exact").Waar(im.gelukt && im.exact);
    if (!im.gelukt) {
        j.Sleutel("weigeringen").Array();
        for (const std::string& w : im.weigeringen) j.Tekst(Veilig(w));
        j.EindeArray();
        j.EindeObject();
        return j.Inhoud() + "\n";
    }
    j.Sleutel("schalen").Object();
    for (const TSchaal& s : im.schalen) j.Sleutel(Veilig(s.variabele)).Getal(s.factor);
    j.EindeObject();
    j.Sleutel("hernoemd").Object();
    for (const auto& [oud, nieuw] : im.hernoemd) j.Sleutel(Veilig(oud)).Tekst(Veilig(nieuw));
    j.EindeObject();
    j.Sleutel("benaderd").Array();
    for (const TBenaderd& b : im.benaderd) {
        j.Object();
        j.Sleutel("variabele").Tekst(Veilig(b.variabele));
        j.Sleutel("term").Tekst(Veilig(b.term));
        j.Sleutel("vorm").Tekst(b.vorm);
        j.Sleutel("grootste_verschil").Getal(b.grootsteVerschil);
        j.EindeObject();
    }
    j.EindeArray();
    j.Sleutel("weggelaten_regels").Array();
    for (const int r : im.weggelatenRegels) j.Getal(std::int64_t{r});
    j.EindeArray();
    j.Sleutel("afgebeeld").Array();
    for (const std::string& a : im.afgebeeld) j.Tekst(Veilig(a));
    j.EindeArray();
    if (v) {
        j.Sleutel("vergelijking").Object();
        j.Sleutel("rijen").Getal(std::int64_t{v->rijen});
        j.Sleutel("alleen_bron_vuurt").Getal(std::int64_t{v->alleenBronVuurt});
        j.Sleutel("alleen_wij_vuren").Getal(std::int64_t{v->alleenWijVuren});
        j.Sleutel("gemiddeld_verschil").Getal(v->gemiddeldVerschil);
        j.Sleutel("grootste_verschil").Getal(v->grootsteVerschil);
        j.EindeObject();
    }
    j.EindeObject();
    return j.Inhoud() + "\n";
}

// Each newline-ended line of the report goes through Zichtbaar separately, so the newlines
// themselves survive into the output.
std::string Tekst(const TImport& im, const TVergelijking* v) {
    std::string uit;
    const std::string verslag = ImportVerslag(im, v);
    std::size_t begin = 0;
    for (std::size_t i = 0; i < verslag.size(); ++i)
        if (verslag[i] == '\n') {
            uit += Zichtbaar(std::string_view(verslag).substr(begin, i - begin)) + "\n";
            begin = i + 1;
        }
    return uit;
}

}  // namespace

void Importeren(const TImportKeuzes& k, TUitvoer& uit) {
    const std::string tekst = LeesOfStop(k.bron, MaxBron);
    const std::optional<TBronFormaat> formaat = HerkenFormaat(k.bron, tekst);
    if (!formaat)
        Stop(FoutBestand, "bestand " + Aanhalen(k.bron) +
                              " is geen FLL, FIS of FCL (extensie .fll, .fis of .fcl, of een "
                              "herkenbaar begin)");
    TBron bron;
    TBronFout fout;
    if (!LeesBron(*formaat, tekst, bron, fout))
        Stop(FoutBestand, "bestand " + Aanhalen(k.bron) + " is niet te lezen als " +
                              BronFormaatNaam(*formaat) + ": " + BronFoutTekst(fout));
    // Importeer gets the approximation switch and the name of the output to keep.
    const TImport im = Importeer(bron, {k.benader, k.uitvoer});
    if (!im.gelukt) {
        // The report reaches the user before Stop. The message counts the reasons, e.g. 1 gives "1
        // reden" and 3 give "3 redenen".
        uit.Schrijf(k.json ? Json(im, nullptr) : Tekst(im, nullptr));
        Stop(FoutInvoer, "bestand " + Aanhalen(k.bron) +
                             " is niet te importeren: " + std::to_string(im.weigeringen.size()) +
                             (im.weigeringen.size() == 1 ? " reden" : " redenen") +
                             "; er is niets geschreven");
    }
    std::optional<TVergelijking> v;
    if (k.vergelijk) {
        const std::string gegevens = LeesOfStop(*k.vergelijk, MaxGegevens);
        // The comparison is created empty so that Vergelijk can fill it in place. fout is reused
        // for its parse error.
        v.emplace();
        if (!Vergelijk(im, gegevens, *v, fout))
            Stop(FoutBestand, "gegevens " + Aanhalen(*k.vergelijk) +
                                  " zijn niet te lezen: " + BronFoutTekst(fout));
    }
    const TSchrijfUitslag uitslag = SchrijfVeilig(
        k.uit, SchrijfBestand(im.model),
        [](int fd, const void* data, std::size_t lengte) { return ::write(fd, data, lengte); });
    if (uitslag.fout != SchrijfFout::Geen)
        Stop(FoutBestand,
             "bestand " + Aanhalen(k.uit) + " kan niet worden geschreven: " + uitslag.reden);
    // The comparison is passed only when --vergelijk was given; otherwise the report has no
    // comparison part.
    uit.Schrijf(k.json ? Json(im, v ? &*v : nullptr) : Tekst(im, v ? &*v : nullptr));
}
