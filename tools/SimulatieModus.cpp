/*
 * Runs the model's controller in a closed loop against a chosen process. Instelling turns the
 * command-line options into a TSimulatieInstelling, checking process, parameters, couplings,
 * target, jump, step count and control signal. SimulatieModus then either prints a text report, or
 * streams every step as a CSV row or as a JSON object. Those rows are written straight into the
 * output buffer by Rij. For JSON the run is made twice, once for the figures that come first.
 * Zeventien formats the doubles in these rows.
 */
#include "tools/SimulatieModus.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "model/Tekenset.h"
#include "simulation/Simulatie.h"
#include "tools/Fout.h"
#include "tools/Json.h"

namespace {

// "A, q, c, start en dt"
std::string ParameterLijst(TProces p) {
    // Joins the names with commas and " en " before the last, e.g. three names A, q, c give "A, q
    // en c". One name stands alone, and none gives an empty string.
    const TProcesBeschrijving& b = Beschrijving(p);
    std::string t;
    for (int i = 0; i < b.AantalParameters; ++i)
        t += std::string(i == 0                        ? ""
                         : i + 1 == b.AantalParameters ? " en "
                                                       : ", ") +
             b.Parameters[i].Naam;
    return t;
}

// NAAM=WAARDE split at the first '='.
bool Splits(const std::string& arg, std::string& naam, std::string& waarde) {
    // The split is at the first '=', so "a=b=c" gives naam "a" and waarde "b=c". Without an '=' it
    // returns false and leaves both outputs untouched.
    const std::size_t is = arg.find('=');
    if (is == std::string::npos) return false;
    naam = arg.substr(0, is);
    waarde = arg.substr(is + 1);
    return true;
}

// Accepted only when LeesGetal read the whole non-empty text without error. Any comma or dot stops
// with FoutInvoer as well.
std::int32_t Geheel(const std::string& tekst, const std::string& optie) {
    std::int32_t w = 0;
    const auto [p, fout] = LeesGetal(tekst, w);
    if (tekst.find(',') != std::string::npos || tekst.find('.') != std::string::npos)
        Stop(FoutInvoer, optie + " verwacht een geheel getal, niet " + Aanhalen(tekst));
    if (fout != std::errc{} || p != tekst.data() + tekst.size() || tekst.empty())
        Stop(FoutInvoer, optie + " verwacht een geheel getal, niet " + Aanhalen(tekst));
    return w;
}

// Text out of range for 64 bits returns -1 instead of stopping, so "99999999999999999999" is
// refused by the later range check with its own message. Other bad text, empty text or trailing
// characters stop here.
std::int64_t Stappen(const std::string& tekst, const std::string& optie) {
    std::int64_t n = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [p, fout] = std::from_chars(tekst.data(), eind, n);
    if (fout == std::errc::result_out_of_range) return -1;  // refused by the range check
    if (fout != std::errc{} || p != eind || tekst.empty())
        Stop(FoutInvoer, optie + " verwacht een geheel getal, niet " + Aanhalen(tekst));
    return n;
}

TSimulatieInstelling Instelling(const TEvaluator& ev, const TSimulatieOpties& o) {
    TSimulatieInstelling in;
    const std::optional<TProces> proces = ProcesMetNaam(o.proces);
    if (!proces)
        Stop(FoutInvoer, "onbekend proces " + Aanhalen(o.proces) +
                             "; kies eerste-orde, tank of dubbel-integrator");
    in.Proces = *proces;
    const std::string procesNaam = Beschrijving(*proces).Naam;

    // Each --param is split, and its name is looked up among the chosen process's parameters.
    // Values are read as decimals.
    for (const std::string& arg : o.parameters) {
        std::string naam, tekst;
        if (!Splits(arg, naam, tekst))
            Stop(FoutInvoer, "--param verwacht NAAM=WAARDE, niet " + Aanhalen(arg));
        const int i = ParameterIndex(*proces, naam);
        if (i < 0) {
            std::string elders;
            // An unknown name is searched in every process. The message then says which processes
            // do have it, or calls it unknown when none do, and always lists the chosen process's
            // own parameters.
            for (int p = 0; p < AantalProcessen; ++p)
                if (ParameterIndex(static_cast<TProces>(p), naam) >= 0)
                    elders += std::string(elders.empty() ? "" : " en ") +
                              Beschrijving(static_cast<TProces>(p)).Naam;
            Stop(FoutInvoer, (elders.empty() ? "onbekende parameter " + Aanhalen(naam)
                                             : "parameter " + Aanhalen(naam) + " hoort bij " +
                                                   elders + ", niet bij " + procesNaam) +
                                 "; " + procesNaam + " kent " + ParameterLijst(*proces));
        }
        // A parameter that is already set means the same name was given twice.
        if (in.Parameter[i])
            Stop(FoutInvoer, "parameter " + Aanhalen(naam) + " staat er twee keer");
        double w = 0;
        if (const std::optional<std::string> fout = LeesDecimaal(tekst, w))
            Stop(FoutInvoer, "--param " + arg + ": " + *fout);
        in.Parameter[i] = w;
    }

    const TFuzzyModel& m = ev.Model();
    for (const std::string& arg : o.koppelingen) {
        std::string naam, signaal;
        if (!Splits(arg, naam, signaal))
            Stop(FoutInvoer, "--koppel verwacht INPUT=y|e|de|w, niet " + Aanhalen(arg));
        // The name is converted to Cp1252 to compare it with the model's output name; only inputs
        // may be coupled to a signal.
        if (Utf8NaarCp1252(naam) == std::string(NaamTekst(m.VariabeleLijst[ev.Output()].Naam)))
            Stop(FoutInvoer, Aanhalen(naam) +
                                 " is de outputvariabele; koppel alleen inputvariabelen aan een "
                                 "signaal");
        // ev.Rij turns the name into a bound input row, and its errors get the --koppel prefix.
        const int rij = ev.Rij(naam, "--koppel: ");
        const std::optional<TSignaal> s = SignaalMetNaam(signaal);
        if (!s)
            Stop(FoutInvoer,
                 "onbekend signaal " + Aanhalen(signaal) + " bij --koppel " + naam +
                     "; kies y (proceswaarde), e (fout), de (verandering van de fout) of w (doel)");
        // Coupling one input row to two signals is refused.
        if (in.Koppeling[rij])
            Stop(FoutInvoer, "inputvariabele " + Aanhalen(naam) + " is twee keer gekoppeld");
        in.Koppeling[rij] = *s;
    }

    if (o.doel) in.Doel = Geheel(*o.doel, "--doel");
    if (o.sprong) {
        // W2@K is split at the first '@', e.g. "500@20" gives SprongDoel 500 at SprongStap 20.
        const std::size_t at = o.sprong->find('@');
        if (at == std::string::npos)
            Stop(FoutInvoer,
                 "--sprong verwacht W2@K (nieuw doel @ stap), niet " + Aanhalen(*o.sprong));
        in.Sprong = true;
        in.SprongDoel = Geheel(o.sprong->substr(0, at), "--sprong");
        in.SprongStap = Stappen(o.sprong->substr(at + 1), "--sprong");
    }
    if (o.stappen) in.Stappen = Stappen(*o.stappen, "--stappen");
    if (o.stuursignaal) {
        if (*o.stuursignaal == "absoluut")
            in.Stuursignaal = TStuursignaal::Absoluut;
        else if (*o.stuursignaal == "toename")
            in.Stuursignaal = TStuursignaal::Toename;
        else
            Stop(FoutInvoer, "onbekend stuursignaal " + Aanhalen(*o.stuursignaal) +
                                 "; kies absoluut of toename");
    }
    // Only the first problem ControleerInstelling finds is reported.
    const std::vector<std::string> fouten = ControleerInstelling(m, in);
    if (!fouten.empty()) Stop(FoutInvoer, Cp1252NaarUtf8(fouten.front()));
    return in;
}

std::string RijNaam(const TEvaluator& ev, int r) {
    return Naam(ev.Model().VariabeleLijst[ev.Toestand().InputRijen[r].Variabele].Naam);
}

// Writes the figures object. Punt adds an object keyed by each input row's name, with waarde(r) as
// the value. gat and eerste_stap_zonder_regel become null when absent.
void Figuren(TJson& j, const TEvaluator& ev, const TSimulatieFiguren& f) {
    const int rijen = ev.Toestand().AantalRijen;
    const auto Punt = [&](const char* sleutel, auto waarde) {
        j.Sleutel(sleutel).Object();
        for (int r = 0; r < rijen; ++r) j.Sleutel(RijNaam(ev, r)).Getal(std::int64_t{waarde(r)});
        j.EindeObject();
    };
    j.Object().Sleutel("iae").Getal(f.Iae).Sleutel("overshoot").Getal(f.Overshoot);
    j.Sleutel("insteltijd");
    if (f.Insteltijd)
        j.Getal(*f.Insteltijd);
    else
        j.Null();
    j.Sleutel("blijvende_fout").Getal(f.BlijvendeFout);
    j.Sleutel("stappen_zonder_regel").Getal(std::int64_t{f.StappenZonderRegel});
    j.Sleutel("eerste_stap_zonder_regel");
    if (f.EersteStapZonderRegel) {
        j.Object().Sleutel("stap").Getal(std::int64_t{*f.EersteStapZonderRegel});
        Punt("invoer", [&](int r) { return f.EersteInvoer[r]; });
        j.Sleutel("gat");
        if (f.Gat) {
            j.Object();
            Punt("van", [&](int r) { return f.Gat->Bereik[r].Van; });
            Punt("tot", [&](int r) { return f.Gat->Bereik[r].Tot; });
            j.EindeObject();
        } else {
            j.Null();
        }
        j.EindeObject();
    } else {
        j.Null();
    }
    j.Sleutel("stappen_geklemd").Getal(std::int64_t{f.StappenGeklemd}).EindeObject();
}

// JSON has no infinity or NaN (a process that ran away): null there.
char* Reeel(char* p, double d, bool json) {
    if (json && !std::isfinite(d)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    return Zeventien(p, d);
}

// One step's row: CSV fields, or a JSON object with the names in front (the keys with their
// quotes and colon, prepared once).
void Rij(TUitvoer& uit, const TSimulatieStap& s, int rijen, bool json,
         const std::vector<std::string>& sleutels) {
    // The fields are written straight into room reserved in the output. Gebruikt then commits
    // exactly the bytes used. The 1024 bytes rest on the name bound noted in SimulatieModus.
    char* const begin = uit.Ruimte(1024);
    char* p = begin;
    // In JSON each prepared key already carries its leading comma (except the first) and its
    // colon. CSV only needs a comma before every field but the first.
    const auto Sleutel = [&](std::size_t i) {
        if (json) {
            std::memcpy(p, sleutels[i].data(), sleutels[i].size());
            p += sleutels[i].size();
        } else if (i > 0) {
            *p++ = ',';
        }
    };
    // 24 bytes cover any int64, which is at most 20 characters with its sign.
    const auto Getal64 = [&](std::int64_t n) { p = std::to_chars(p, p + 24, n).ptr; };
    if (json) *p++ = '{';
    Sleutel(0);
    Getal64(s.Stap);
    Sleutel(1);
    p = Reeel(p, s.Tijd, json);
    Sleutel(2);
    p = TUitvoer::Getal(p, s.Doel);
    Sleutel(3);
    p = Reeel(p, s.Y, json);
    for (int r = 0; r < rijen; ++r) {
        Sleutel(4 + static_cast<std::size_t>(r));
        p = TUitvoer::Getal(p, s.Invoer[r]);
    }
    Sleutel(4 + static_cast<std::size_t>(rijen));
    p = TUitvoer::Getal(p, s.U);
    Sleutel(5 + static_cast<std::size_t>(rijen));
    if (json) {
        // The literals include the object's closing brace; a CSV row ends in 1 or 0 and a newline.
        std::memcpy(p, s.Gevuurd ? "true}" : "false}", s.Gevuurd ? 5 : 6);
        p += s.Gevuurd ? 5 : 6;
    } else {
        *p++ = s.Gevuurd ? '1' : '0';
        *p++ = '\n';
    }
    uit.Gebruikt(static_cast<std::size_t>(p - begin));
}

}  // namespace

// Integral values inside ±1e17 are written as integer digits, e.g. 3.0 gives "3" and -0.0 gives
// "-0". NaN and infinity get printf's spelling. Any other value is written in general format with
// 17 significant digits, so it reads back as the same double, e.g. 0.1 gives
// "0.10000000000000001".
char* Zeventien(char* p, double d) {
    // The bound keeps the cast to int64 within range.
    if (d > -1e17 && d < 1e17 && d == static_cast<double>(static_cast<std::int64_t>(d))) {
        if (d == 0 && std::signbit(d)) *p++ = '-';
        return std::to_chars(p, p + 24, static_cast<std::int64_t>(d)).ptr;
    }
    // What printf writes for them.
    if (std::isnan(d)) {
        std::memcpy(p, std::signbit(d) ? "-nan" : "nan", std::signbit(d) ? 4 : 3);
        return p + (std::signbit(d) ? 4 : 3);
    }
    if (std::isinf(d)) {
        std::memcpy(p, d < 0 ? "-inf" : "inf", d < 0 ? 4 : 3);
        return p + (d < 0 ? 4 : 3);
    }
    return std::to_chars(p, p + 32, d, std::chars_format::general, 17).ptr;
}

void SimulatieModus(const TEvaluator& ev, const TSimulatieOpties& o, TUitvoer& uit) {
    const TSimulatieInstelling in = Instelling(ev, o);
    const TFuzzyModel& m = ev.Model();
    // The evaluator's method (--methode or the file's) is in its model.
    const int rijen = ev.Toestand().AantalRijen;
    TSimulatieStap s;
    // Without --csv or --json there is a single run, and only the text report from its figures is
    // printed.
    if (!o.csv && !o.json) {
        TSimulatie sim(m, in);
        while (!sim.Klaar()) sim.Stap(s);
        uit.Schrijf(Cp1252NaarUtf8(SimulatieRapport(m, sim.Figuren())));
        return;
    }
    // The columns are stap, tijd, doel, y, one per input row, u and gevuurd, in the order Rij
    // writes them.
    std::vector<std::string> velden = {"stap", "tijd", "doel", "y"};
    for (int r = 0; r < rijen; ++r) velden.push_back(RijNaam(ev, r));
    velden.push_back("u");
    velden.push_back("gevuurd");
    std::vector<std::string> sleutels;
    if (o.csv) {
        for (std::size_t i = 0; i < velden.size(); ++i) {
            if (i) uit.Schrijf(',');
            uit.Schrijf(velden[i]);
        }
        uit.Schrijf('\n');
    } else {
        // The figures come first, so the run is made twice: it is the same run to the bit.
        TSimulatie eerst(m, in);
        while (!eerst.Klaar()) eerst.Stap(s);
        TJson j;
        j.Object().Sleutel("figuren");
        Figuren(j, ev, eerst.Figuren());
        uit.Schrijf(j.Inhoud());
        // The object j opened stays open. The stappen array is appended by hand and closed with
        // "]}\n" at the end.
        uit.Schrijf(",\"stappen\":[");
        for (std::size_t i = 0; i < velden.size(); ++i) {
            // Each key is escaped by writing a one-key object with TJson and dropping its '{',
            // then given a leading comma except for the first. For example, y becomes ,"y": with
            // its quotes and colon.
            TJson sleutel;
            sleutel.Object().Sleutel(velden[i]);
            sleutels.push_back((i ? "," : "") + sleutel.Inhoud().substr(1));
        }
    }
    TSimulatie sim(m, in);
    // A name longer than the row's room cannot occur: names have at most ten bytes, each at most
    // six characters once escaped.
    for (bool eerste = true; !sim.Klaar(); eerste = false) {
        sim.Stap(s);
        // Rij writes no separator between objects, so the comma between steps is added here.
        if (o.json && !eerste) uit.Schrijf(',');
        Rij(uit, s, rijen, o.json, sleutels);
    }
    if (o.json) uit.Schrijf("]}\n");
}
