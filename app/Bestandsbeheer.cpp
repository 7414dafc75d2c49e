/*
 * Loads and saves the shared model as a project file, and keeps the current file name; an empty
 * name means an unsaved new file, shown as "Nieuw Bestand". Every load goes through LaadBestand,
 * which reads the whole file up to a size cap and parses it into the model. Every save goes
 * through SchrijfNaar, which hands the text, the write function and the backup steps to
 * SchrijfVeilig. The New and Open commands first offer to save the current file. An open error on
 * the template or on a chosen file ends the program through Beeindig, while a format error during
 * New or Open is only reported.
 */
#include "app/Bestandsbeheer.h"

#include <unistd.h>

#include <filesystem>

#include "inference/Evaluatie.h"
#include "model/Bestand.h"

namespace {

const char* const VraagBewarenTekst = "Huidige file bewaren ?";
const char* const WijzigingenTekst = "Wijzigingen opslaan ?";
const char* const SjabloonOpenFout = "File open error bij default testbestand openen";
const char* const SjabloonFormaatFout = "File formaat error bij default testbestand openen";
const char* const OpenFout = "File open error bij testbestand openen";
const char* const FormaatFout = "File formaat error bij testbestand openen";
const char* const CreatieFout = "File creatie error bij testbestand opslaan";
const char* const SchrijfFoutTekst = "File schrijf error bij testbestand opslaan";

// "oven.FLB" in any folder gives "oven.BAK", relative to the working folder.
std::string BackupNaam(const std::string& gekozen) {
    return std::filesystem::path(gekozen).stem().string() + ".BAK";
}

}  // namespace

TBestandsbeheer::TBestandsbeheer(TFuzzyModel& model, TDialogen& dialogen,
                                 std::string sjabloonBestand)
    : Schrijf(
          [](int fd, const void* data, std::size_t lengte) { return ::write(fd, data, lengte); }),
      model_(model),
      dialogen_(dialogen),
      SjabloonBestand_(std::move(sjabloonBestand)) {}

std::string TBestandsbeheer::Titel() const {
    return HuidigBestand_.empty() ? std::string("Nieuw Bestand") : HuidigBestand_;
}

void TBestandsbeheer::ZetHuidigBestand(std::string naam) {
    HuidigBestand_ = std::move(naam);
    // The callback may be unset, for example before the main window exists. It receives Titel(),
    // so an empty name gives "Nieuw Bestand".
    if (BijTitelWijziging) BijTitelWijziging(Titel());
}

void TBestandsbeheer::Beeindig(const std::string& melding) {
    dialogen_.Meld(melding);
    // Once set, the New and Open commands return early and the main window closes without asking.
    beeindigd_ = true;
    dialogen_.Beeindig();
}

TBestandsbeheer::Laden TBestandsbeheer::LaadBestand(const std::string& naam) {
    std::string inhoud;
    // A file over MaxBestandsgrootte counts as a format error, not an open error, so opening one
    // is reported rather than ending the program.
    switch (LeesGeheel(naam, inhoud, MaxBestandsgrootte)) {
        case LeesFout::Open:
            return Laden::OpenFout;
        case LeesFout::TeGroot:
            return Laden::FormaatFout;
        case LeesFout::Geen:
            break;
    }
    return LeesBestand(model_, inhoud) ? Laden::Gelezen : Laden::FormaatFout;
}

bool TBestandsbeheer::FormCreate() {
    model_.Reserve1 = 0;
    model_.AantalInputs = 0;
    model_.AantalOutputs = 0;
    model_.AantalVariabelen = 0;
    model_.GekozenVariabele = 0;
    switch (LaadBestand(SjabloonBestand_)) {
        case Laden::OpenFout:
            Beeindig(SjabloonOpenFout);
            return false;
        case Laden::FormaatFout:
            // At start-up even a format error ends the program, unlike DefaultBestandOpenen, which
            // only reports it.
            Beeindig(SjabloonFormaatFout);
            return false;
        case Laden::Gelezen:
            break;
    }
    // The template is loaded under an empty name, so a later Save turns into Save As and never
    // writes over the template.
    ZetHuidigBestand("");
    return true;
}

bool TBestandsbeheer::DefaultBestandOpenen() {
    switch (LaadBestand(SjabloonBestand_)) {
        case Laden::OpenFout:
            Beeindig(SjabloonOpenFout);
            return false;
        case Laden::FormaatFout:
            dialogen_.Meld(SjabloonFormaatFout);
            return false;
        case Laden::Gelezen:
            break;
    }
    ZetHuidigBestand("");
    return true;
}

bool TBestandsbeheer::BestandOpenen(bool Herladen) {
    std::string naam;
    if (Herladen) {
        // Reloading skips the dialog and rereads the current file from disk; the discard branch of
        // WijzigingenOpslaanBijSluiten uses this.
        naam = HuidigBestand_;
    } else {
        std::optional<std::string> gekozen = dialogen_.KiesBestandOmTeOpenen();
        // A cancelled or empty choice leaves both the model and the current name untouched.
        if (!gekozen || gekozen->empty()) return false;
        naam = *gekozen;
    }
    switch (LaadBestand(naam)) {
        case Laden::OpenFout:
            Beeindig(OpenFout);
            return false;
        case Laden::FormaatFout:
            dialogen_.Meld(FormaatFout);
            return false;
        case Laden::Gelezen:
            break;
    }
    ZetHuidigBestand(naam);
    return true;
}

bool TBestandsbeheer::VraagBewaren() {
    // An unnamed file is not asked about and counts as agreed.
    if (HuidigBestand_.empty()) return true;
    switch (dialogen_.Vraag(VraagBewarenTekst)) {
        case Antwoord::Ja:
            // A failed save keeps the user where they are, so nothing is thrown away.
            return BestandOpslaanClick() != Opslag::Mislukt;
        case Antwoord::Nee:
            return true;
        case Antwoord::Annuleren:
            return false;
    }
    // A value outside the three answers is treated like Annuleren.
    return false;
}

void TBestandsbeheer::bestandNieuwClick() {
    // This stops when the user cancels, a save fails, or the program has been told to end.
    if (!VraagBewaren() || beeindigd_) return;
    DefaultBestandOpenen();
}

void TBestandsbeheer::BestandOpenClick() {
    if (!VraagBewaren() || beeindigd_) return;
    BestandOpenen(false);
}

bool TBestandsbeheer::FormCloseQuery() {
    // Unlike VraagBewaren, this asks even when the file has no name.
    switch (dialogen_.Vraag(VraagBewarenTekst)) {
        case Antwoord::Ja:
            return BestandOpslaanClick() != Opslag::Mislukt;
        case Antwoord::Nee:
            return true;
        case Antwoord::Annuleren:
            return false;
    }
    return false;
}

bool TBestandsbeheer::WijzigingenOpslaanBijSluiten() {
    switch (dialogen_.Vraag(WijzigingenTekst)) {
        case Antwoord::Ja:
            return BestandOpslaanClick() != Opslag::Mislukt;
        case Antwoord::Nee:
            // Nee discards the edits by reloading: the template for an unnamed file, otherwise the
            // current file from disk.
            if (HuidigBestand_.empty())
                DefaultBestandOpenen();
            else
                BestandOpenen(true);
            return true;
        case Antwoord::Annuleren:
            return false;
    }
    return false;
}

Opslag TBestandsbeheer::BestandOpslaanClick() {
    if (HuidigBestand_.empty()) return BestandOpslaanAlsClick();
    return SchrijfNaar(HuidigBestand_, false);
}

Opslag TBestandsbeheer::BestandOpslaanAlsClick() {
    std::optional<std::string> gekozen = dialogen_.KiesBestandOmOpTeSlaan(HuidigBestand_);
    if (!gekozen || gekozen->empty()) return Opslag::Geannuleerd;
    // Only Save As asks for a backup; a plain Save rewrites the file without one.
    return SchrijfNaar(*gekozen, true);
}

Opslag TBestandsbeheer::SchrijfNaar(const std::string& naam, bool metBackup) {
    const std::string backup = BackupNaam(naam);
    // The backup is made only once the new text is safely on disk, and is moved back if the
    // final replacement fails, so the old file is never lost.
    auto maakBackup = [&]() {
        std::error_code fout;
        // This gives false when no backup is wanted or there is no old file to move aside.
        return metBackup && std::filesystem::exists(naam, fout) &&
               VerplaatsZonderOverschrijven(naam, backup);
    };
    auto herstel = [&]() { VerplaatsZonderOverschrijven(backup, naam); };
    switch (SchrijfVeilig(naam, SchrijfBestand(model_), Schrijf, maakBackup, herstel)) {
        case SchrijfFout::Creatie:
            dialogen_.Meld(CreatieFout);
            return Opslag::Mislukt;
        case SchrijfFout::Schrijven:
            dialogen_.Meld(SchrijfFoutTekst);
            return Opslag::Mislukt;
        case SchrijfFout::Geen:
            break;
    }
    // The name changes only after success, so a failed Save As keeps the old name and caption.
    ZetHuidigBestand(naam);
    return Opslag::Opgeslagen;
}

std::optional<std::string> RegelsPoort(const TFuzzyModel& model) {
    // Rules need at least one variable to refer to.
    if (model.AantalVariabelen <= 0) return "Er zijn nog geen lidmaatschapsfuncties gedefinieerd";
    return std::nullopt;
}

std::optional<std::string> InferentiePoort(const TFuzzyModel& model) {
    if (model.AantalRegels <= 0) return "Er zijn nog geen regels gedefinieerd";
    return std::nullopt;
}

std::optional<std::string> AnalysePoort(const TFuzzyModel& model) {
    if (auto melding = RegelsPoort(model)) return melding;
    // A negative result from OutputVariabele means the model has no output variable.
    if (OutputVariabele(model) < 0) return "Er is nog geen outputvariabele gedefinieerd";
    return std::nullopt;
}
