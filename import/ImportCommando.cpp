/*
 * Runs the import menu command from start to end. It asks whether the current model may be
 * replaced, lets the user pick a file, reads at most 1 MiB of it, recognises and parses the
 * format, has the user pick one output when there are several, and imports. Each failure shows a
 * message and returns false before NeemOver, so the current model is replaced only at the very
 * end.
 */
#include "import/ImportCommando.h"

#include <optional>

#include "bestand/Schrijven.h"
#include "import/Import.h"
#include "model/Tekenset.h"

namespace {

// UTF-8 as the model's and the message box's Windows-1252; '?' for what it lacks.
std::string Cp1252Tekst(const std::string& utf8) { return Utf8NaarCp1252(utf8, '?'); }

}  // namespace

const std::vector<std::string> ImportFilters = {
    "Regelaars (*.fll *.FLL *.fis *.FIS *.fcl *.FCL)", "FLL (fuzzylite) (*.fll *.FLL)",
    "FIS (MATLAB) (*.fis *.FIS)", "FCL (IEC 61131-7) (*.fcl *.FCL)"};

bool ImporteerMenukeuze(TBestandsbeheer& bestanden, TDialogen& dialogen) {
    // The save question comes before the file dialog, so cancelling it returns before any file is
    // chosen or read.
    if (!bestanden.VraagVoorVervangen()) return false;
    const std::optional<std::string> pad = dialogen.KiesBestandOmTeImporteren(ImportFilters);
    if (!pad) return false;
    std::string tekst, reden;
    // The limit is 1 << 20 bytes (1 MiB). A failure that gives an empty reason is reported as the
    // file being too large.
    if (LeesGeheel(*pad, tekst, 1 << 20, &reden) != LeesFout::Geen) {
        dialogen.Meld(Cp1252Tekst("Het bestand kan niet worden gelezen: " +
                                  (reden.empty() ? std::string("het is te groot") : reden)));
        return false;
    }
    const std::optional<TBronFormaat> formaat = HerkenFormaat(*pad, tekst);
    if (!formaat) {
        dialogen.Meld("Het bestand is geen FLL, FIS of FCL.");
        return false;
    }
    TBron bron;
    TBronFout fout;
    if (!LeesBron(*formaat, tekst, bron, fout)) {
        dialogen.Meld(Cp1252Tekst("Het bestand is niet te lezen als " +
                                  std::string(BronFormaatNaam(*formaat)) + ": " +
                                  BronFoutTekst(fout)));
        return false;
    }
    // The model holds one output: the user picks it, as --uitvoer does.
    std::vector<std::string> outputs;
    for (const TBronVariabele& v : bron.variabelen)
        if (v.output) outputs.push_back(v.naam);
    TImportOpties opties;
    // With one output or none, uitvoer stays empty and Importeer decides which output to keep.
    if (outputs.size() > 1) {
        std::vector<std::string> namen;
        for (const std::string& o : outputs) namen.push_back(Cp1252Tekst(o));
        const std::optional<int> keuze = dialogen.KiesUitLijst(
            "Importeren",
            "Het bestand heeft " + std::to_string(outputs.size()) +
                " outputvariabelen; het model houdt er een. Welke importeren ?",
            namen);
        // A cancelled list, or an index outside it, ends the command without a message.
        if (!keuze || *keuze < 0 || *keuze >= static_cast<int>(outputs.size())) return false;
        opties.uitvoer = outputs[static_cast<std::size_t>(*keuze)];
    }
    TImport im = Importeer(bron, opties);
    if (!im.gelukt) {
        // The exact import was refused. A second, approximating import with the same output shows
        // whether approximation would succeed before the user is offered it.
        const TImport benaderd = Importeer(bron, {true, opties.uitvoer});
        if (!benaderd.gelukt ||
            dialogen.VraagJaNee(Cp1252Tekst(
                ImportVerslag(im) + "\nDe termen benaderen met trapezia ?")) != Antwoord::Ja) {
            // When the approximation also fails, the exact import's refusals are shown. When the
            // user declines, the question has already shown them.
            if (!benaderd.gelukt) dialogen.Meld(Cp1252Tekst(ImportVerslag(im)));
            return false;
        }
        // From here the report and the model that is taken over are those of the approximating
        // import.
        im = benaderd;
    }
    dialogen.Meld(Cp1252Tekst(ImportVerslag(im)));
    bestanden.NeemOver(im.model);
    return true;
}
