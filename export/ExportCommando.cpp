#include "export/ExportCommando.h"

#include <optional>

#include "model/Tekenset.h"

const std::vector<std::string> ExportFilters = {"C-bron (*.c)", "fuzzylite (*.fll)",
                                                "MATLAB FIS (*.fis)", "IEC 61131-7 FCL (*.fcl)"};

namespace {

constexpr TExportFormaat Formaten[] = {TExportFormaat::C, TExportFormaat::Fll, TExportFormaat::Fis,
                                       TExportFormaat::Fcl};

std::size_t NaamBegin(const std::string& pad) {
    const std::size_t schuin = pad.find_last_of('/');
    return schuin == std::string::npos ? 0 : schuin + 1;
}

// The position of the extension's dot in the last part of the path, or npos.
std::size_t Punt(const std::string& pad) {
    const std::size_t punt = pad.find_last_of('.');
    return punt == std::string::npos || punt <= NaamBegin(pad) ? std::string::npos : punt;
}

std::string Stam(const std::string& pad) {
    const std::size_t begin = NaamBegin(pad), punt = Punt(pad);
    return pad.substr(begin, punt == std::string::npos ? std::string::npos : punt - begin);
}

}  // namespace

std::string ExportVoorstel(const std::string& huidigBestand, TExportFormaat formaat) {
    const std::string ext = std::string(".") + ExportExtensie(formaat);
    if (huidigBestand.empty()) return "regelaar" + ext;
    return huidigBestand.substr(0, Punt(huidigBestand)) + ext;
}

TExportFormaat ExportKeuze(TBestandKeuze& keuze) {
    const std::size_t punt = Punt(keuze.pad);
    if (punt != std::string::npos)
        if (const std::optional<TExportFormaat> f =
                ExportFormaatVan(KleineLetters(keuze.pad.substr(punt + 1))))
            return *f;
    const int i = keuze.filter >= 0 && keuze.filter < 4 ? keuze.filter : 0;
    keuze.pad += std::string(".") + ExportExtensie(Formaten[i]);
    return Formaten[i];
}

bool ExporteerMenukeuze(const TFuzzyModel& model, const std::string& huidigBestand,
                        TDialogen& dialogen, const TSchrijfFunctie& schrijf) {
    std::optional<TBestandKeuze> keuze = dialogen.KiesBestandOmTeExporteren(
        ExportVoorstel(huidigBestand, TExportFormaat::C), ExportFilters, 0);
    if (!keuze || keuze->pad.empty()) return false;
    const TExportFormaat formaat = ExportKeuze(*keuze);
    // The C functions are named after the project; an unsaved project after the chosen file.
    const TExport e =
        Exporteer(model, formaat, Stam(huidigBestand.empty() ? keuze->pad : huidigBestand));
    if (!e.gelukt) {
        dialogen.Meld(e.melding);
        return false;
    }
    const TSchrijfUitslag uitslag = SchrijfVeilig(keuze->pad, e.tekst, schrijf);
    if (uitslag.fout != SchrijfFout::Geen) {
        dialogen.Meld("Exporteren is mislukt.\r\n" + Utf8NaarCp1252(uitslag.reden, '?'));
        return false;
    }
    return true;
}
