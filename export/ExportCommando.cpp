/*
 * Runs the export menu command from start to finish: ExportPoort refuses a model with nothing to
 * export before any dialog opens, ExportKeuze turns the dialog's path and filter index into a
 * format and a final file name, Exporteer builds the text, and SchrijfVeilig writes it. Each
 * outcome ends in one message through dialogen: a refusal, an export failure, a write failure or
 * success. The path helpers treat only '/' as a separator and look for the extension only in the
 * last part of the path.
 */
#include "export/ExportCommando.h"

#include <cmath>
#include <optional>

#include "export/Bemonstering.h"
#include "export/Regelaar.h"
#include "model/Decimaal.h"
#include "model/Tekenset.h"

// The index of each entry is the filter index the dialog returns, and ExportKeuze looks it up in
// Formaten, so both lists must keep the same order.
const std::vector<std::string> ExportFilters = {"C-bron (*.c)", "fuzzylite (*.fll)",
                                                "MATLAB FIS (*.fis)", "IEC 61131-7 FCL (*.fcl)"};

namespace {

constexpr TExportFormaat Formaten[] = {TExportFormaat::C, TExportFormaat::Fll, TExportFormaat::Fis,
                                       TExportFormaat::Fcl};

// The index just after the last '/', or 0 when there is none, so a bare file name starts at 0.
std::size_t NaamBegin(const std::string& pad) {
    const std::size_t schuin = pad.find_last_of('/');
    return schuin == std::string::npos ? 0 : schuin + 1;
}

// The position of the extension's dot in the last part of the path, or npos.
std::size_t Punt(const std::string& pad) {
    const std::size_t punt = pad.find_last_of('.');
    // A dot at the very start of the name, as in "map/.c", or a dot in a directory, as in "a.b/c",
    // does not count as an extension.
    return punt == std::string::npos || punt <= NaamBegin(pad) ? std::string::npos : punt;
}

// The file name without directory and extension, for example "map/regelaar.fll" gives "regelaar".
std::string Stam(const std::string& pad) {
    const std::size_t begin = NaamBegin(pad), punt = Punt(pad);
    return pad.substr(begin, punt == std::string::npos ? std::string::npos : punt - begin);
}

// As the file's header rounds it, so the message and the file give the same figure.
std::string Honderdsten(double x) { return Decimaal(std::round(x * 100) / 100, 2); }

// The clause with the mean and the maximum appears only when some rows fired, and the clause about
// a single firing method appears only when alleenEen is above zero.
std::string AfwijkingZin(const TFuzzyModel& model, const TAfwijking& a) {
    std::string zin = std::string("Let op: fuzzylite berekent \"") +
                      (IsZwaartepunt(model) ? "Zwaartepunt" : "Gemiddelde van maxima") +
                      "\" anders (bemonsterd in 100 punten, over het maximum van de afgesneden "
                      "verzamelingen); op dit model vuren beide op " +
                      std::to_string(a.gevuurd) + " van de " + std::to_string(a.punten) +
                      " rijen hele invoerwaarden";
    if (a.gevuurd > 0)
        zin += " en wijkt het daar gemiddeld " + Honderdsten(a.gemiddeld) + " en hoogstens " +
               Honderdsten(a.grootste) + " af";
    if (a.alleenEen > 0)
        zin += "; op " + std::to_string(a.alleenEen) + " rijen vuurt maar \xE9\xE9n van de twee";
    return zin + ".";
}

}  // namespace

std::optional<std::string> ExportPoort(const TFuzzyModel& model) {
    TRegelaar r;
    std::string melding;
    // The TRegelaar is built only to test the model, and its own message wins over the rule check
    // below.
    if (!MaakRegelaar(model, "", r, melding)) return melding;
    if (AantalRegels(model) <= 0) return "Het model heeft geen regels; er is niets te exporteren.";
    return std::nullopt;
}

std::string ExportGeluktTekst(const TFuzzyModel& model, const TExport& e, const std::string& pad) {
    std::string tekst =
        "Ge\xEB"
        "xporteerd naar " +
        Utf8NaarCp1252(pad, '?');
    // The deviation sentence goes on its own line, and only when the export carries one.
    if (e.afwijking) tekst += "\r\n" + AfwijkingZin(model, *e.afwijking);
    return tekst;
}

std::string ExportVoorstel(const std::string& huidigBestand, TExportFormaat formaat) {
    const std::string ext = std::string(".") + ExportExtensie(formaat);
    if (huidigBestand.empty()) return "regelaar" + ext;
    // With no extension, Punt gives npos and the whole name is kept, so "map/model" with
    // TExportFormaat::Fll becomes "map/model.fll".
    return huidigBestand.substr(0, Punt(huidigBestand)) + ext;
}

TExportFormaat ExportKeuze(TBestandKeuze& keuze) {
    const std::size_t punt = Punt(keuze.pad);
    // A recognised extension beats the filter, in any case, so "uit.FCL" chosen under the C filter
    // still exports FCL.
    if (punt != std::string::npos)
        if (const std::optional<TExportFormaat> f =
                ExportFormaatVan(KleineLetters(keuze.pad.substr(punt + 1))))
            return *f;
    // A filter index outside 0..3 falls back to the first format. The path keeps any extension
    // that was not recognised, so the extension is added after it.
    const int i = keuze.filter >= 0 && keuze.filter < 4 ? keuze.filter : 0;
    keuze.pad += std::string(".") + ExportExtensie(Formaten[i]);
    return Formaten[i];
}

bool ExporteerMenukeuze(const TFuzzyModel& model, const std::string& huidigBestand,
                        TDialogen& dialogen, const TSchrijfFunctie& schrijf) {
    if (const std::optional<std::string> weigering = ExportPoort(model)) {
        dialogen.Meld(*weigering);
        return false;
    }
    std::optional<TBestandKeuze> keuze = dialogen.KiesBestandOmTeExporteren(
        ExportVoorstel(huidigBestand, TExportFormaat::C), ExportFilters, 0);
    // Cancelling, or an empty path, ends the command quietly with no message.
    if (!keuze || keuze->pad.empty()) return false;
    const TExportFormaat formaat = ExportKeuze(*keuze);
    // The C functions are named after the project; an unsaved project after the chosen file.
    const TExport e =
        Exporteer(model, formaat, Stam(huidigBestand.empty() ? keuze->pad : huidigBestand));
    if (!e.gelukt) {
        dialogen.Meld(e.melding);
        return false;
    }
    // The file is written only after Exporteer has succeeded, so a failed export leaves no file
    // behind.
    const TSchrijfUitslag uitslag = SchrijfVeilig(keuze->pad, e.tekst, schrijf);
    if (uitslag.fout != SchrijfFout::Geen) {
        dialogen.Meld("Exporteren is mislukt.\r\n" + Utf8NaarCp1252(uitslag.reden, '?'));
        return false;
    }
    dialogen.Meld(ExportGeluktTekst(model, e, keuze->pad));
    return true;
}
