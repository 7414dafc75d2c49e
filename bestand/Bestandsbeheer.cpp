/*
 * Implements the main window's file commands on top of the model, the dialogue layer and the safe
 * file reader and writer. Each load goes through LaadBestand: the whole file is read up to
 * MaxBestandsgrootte and parsed into the model, and the outcome picks one of two fixed messages,
 * with the reason on a second line. Every save goes through SchrijfNaar, which hands the project
 * text and the Schrijf call to SchrijfVeilig; only Save As asks for a backup. VraagOmOpTeSlaan is
 * the single save question that New, Open, Exit and the editors share. Every successful load or
 * save updates the current name through ZetHuidigBestand, and beeindigd_ makes the handlers stop
 * once a failed start-up has ended the program.
 */
#include "bestand/Bestandsbeheer.h"

#include <unistd.h>

#include <filesystem>

#include "model/Bestand.h"
#include "model/Model.h"
#include "model/Tekenset.h"

namespace {

// The message texts are shown exactly as written here; the Sjabloon ones are only for the template
// file.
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
    // stem() drops the folder and only the last extension, so "a/proj.v2.FLB" gives "proj.v2.BAK",
    // and a name with no extension, like "proj", simply gains ".BAK".
    return std::filesystem::path(gekozen).stem().string() + ".BAK";
}

// File names are bytes in the system's encoding (UTF-8); messages are Windows-1252.
std::string AlsTekst(const std::string& utf8) { return Utf8NaarCp1252(utf8, '?'); }

// The message as it always read, and on a second line why.
std::string MetReden(const std::string& melding, const std::string& reden) {
    // An empty reason leaves the message on a single line; the reason arrives as UTF-8 and is
    // converted, while the message constants are already in the display encoding.
    return reden.empty() ? melding : melding + "\r\n" + AlsTekst(reden);
}

}  // namespace

// By default Schrijf is the plain write call; SchrijfNaar passes it on to SchrijfVeilig unchanged.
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
    // The callback is optional and fires on every call, even when the name has not changed.
    if (BijTitelWijziging) BijTitelWijziging(Titel());
}

void TBestandsbeheer::Beeindig(const std::string& melding) {
    dialogen_.Meld(melding);
    // The flag is set before the dialogue layer is asked to end, so any later handler that checks
    // it leaves the model alone.
    beeindigd_ = true;
    dialogen_.Beeindig();
}

TBestandsbeheer::Laden TBestandsbeheer::LaadBestand(const std::string& naam, std::string& reden) {
    std::string inhoud;
    // A file that is too large is reported as a format error, because no project can be that big;
    // LeesGeheel reports folders and other non-regular files as Open.
    switch (LeesGeheel(naam, inhoud, MaxBestandsgrootte, &reden)) {
        case LeesFout::Open:
            return Laden::OpenFout;
        case LeesFout::TeGroot:
            return Laden::FormaatFout;
        case LeesFout::Geen:
            break;
    }
    TLeesFout fout;
    if (LeesBestand(model_, inhoud, &fout)) return Laden::Gelezen;
    // The reader's reason quotes the file's own bytes: made safe to show first.
    reden = Zichtbaar(Cp1252NaarUtf8(LeesFoutTekst(fout)));
    return Laden::FormaatFout;
}

bool TBestandsbeheer::FormCreate() {
    // The counts are reset before the template is read; if the template cannot be read, the
    // program ends instead of running on.
    model_.Reserve1 = 0;
    model_.AantalInputs = 0;
    model_.AantalOutputs = 0;
    model_.AantalVariabelen = 0;
    model_.GekozenVariabele = 0;
    std::string reden;
    switch (LaadBestand(SjabloonBestand_, reden)) {
        case Laden::OpenFout:
            // Only here, with no model yet, does a file the program cannot read end it.
            Beeindig(MetReden(SjabloonOpenFout, reden));
            return false;
        case Laden::FormaatFout:
            Beeindig(MetReden(SjabloonFormaatFout, reden));
            return false;
        case Laden::Gelezen:
            break;
    }
    // After the template is loaded, no file is current: the caption reads "Nieuw Bestand" and a
    // plain Save turns into Save As.
    ZetHuidigBestand("");
    return true;
}

bool TBestandsbeheer::DefaultBestandOpenen() {
    std::string reden;
    switch (LaadBestand(SjabloonBestand_, reden)) {
        case Laden::OpenFout:
            // Unlike FormCreate, a bad template here is only reported and the program goes on.
            dialogen_.Meld(MetReden(SjabloonOpenFout, reden));
            return false;
        case Laden::FormaatFout:
            dialogen_.Meld(MetReden(SjabloonFormaatFout, reden));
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
        // Herladen reads the current name again; MagEditorSluiten calls this only while a file is
        // current.
        naam = HuidigBestand_;
    } else {
        std::optional<std::string> gekozen = dialogen_.KiesBestandOmTeOpenen();
        // A cancelled dialog or an empty choice stops without any message.
        if (!gekozen || gekozen->empty()) return false;
        naam = *gekozen;
    }
    std::string reden;
    switch (LaadBestand(naam, reden)) {
        case Laden::OpenFout:
            dialogen_.Meld(MetReden(OpenFout, reden));
            return false;
        case Laden::FormaatFout:
            dialogen_.Meld(MetReden(FormaatFout, reden));
            return false;
        case Laden::Gelezen:
            break;
    }
    ZetHuidigBestand(naam);
    return true;
}

bool TBestandsbeheer::VraagOmOpTeSlaan(const char* vraag, NaDeVraag na,
                                       const std::function<bool()>& bijNee) {
    switch (dialogen_.Vraag(vraag)) {
        case Antwoord::Ja:
            switch (BestandOpslaanClick()) {
                case Opslag::Opgeslagen:
                    return true;
                case Opslag::Geannuleerd:
                    // Going on after a save that did not happen would throw the model away; only
                    // where it stays in memory may the user leave it unsaved.
                    return na == NaDeVraag::ModelBlijft;
                case Opslag::Mislukt:
                    return false;
            }
            return false;
        case Antwoord::Nee:
            // Without bijNee, Nee goes on; with bijNee, its result decides, so a failed re-read
            // keeps an editor open.
            return !bijNee || bijNee();
        case Antwoord::Annuleren:
            return false;
    }
    return false;
}

bool TBestandsbeheer::VraagBewaren() {
    // With no current file, New and Open go on without asking.
    return HuidigBestand_.empty() || VraagOmOpTeSlaan(VraagBewarenTekst, NaDeVraag::ModelWeg);
}

void TBestandsbeheer::bestandNieuwClick() {
    if (!VraagBewaren() || beeindigd_) return;
    DefaultBestandOpenen();
}

bool TBestandsbeheer::VraagVoorVervangen() { return VraagBewaren() && !beeindigd_; }

void TBestandsbeheer::NeemOver(const TFuzzyModel& nieuw) {
    model_ = nieuw;
    ZetHuidigBestand("");
}

void TBestandsbeheer::BestandOpenClick() {
    if (!VraagBewaren() || beeindigd_) return;
    BestandOpenen(false);
}

bool TBestandsbeheer::NeemModelOver(const TFuzzyModel& nieuw) {
    if (!VraagBewaren() || beeindigd_) return false;
    // The model makes a round trip through the project text, so it passes the same parsing as an
    // opened file; a failure is reported as a format error.
    if (!LeesBestand(model_, SchrijfBestand(nieuw))) {
        dialogen_.Meld(FormaatFout);
        return false;
    }
    ZetHuidigBestand("");
    return true;
}

bool TBestandsbeheer::FormCloseQuery() {
    // Unlike New and Open, Exit always asks, and with ModelWeg a cancelled Save As stops the
    // close.
    return VraagOmOpTeSlaan(VraagBewarenTekst, NaDeVraag::ModelWeg);
}

bool TBestandsbeheer::MagEditorSluiten() {
    // Once the program is ending, editors close without asking.
    if (beeindigd_) return true;
    // An editor whose changes could not be thrown away stays open with them.
    return VraagOmOpTeSlaan(WijzigingenTekst, NaDeVraag::ModelBlijft, [this] {
        return HuidigBestand_.empty() ? DefaultBestandOpenen() : BestandOpenen(true);
    });
}

Opslag TBestandsbeheer::BestandOpslaanClick() {
    // With no current file, Save becomes Save As.
    if (HuidigBestand_.empty()) return BestandOpslaanAlsClick();
    return SchrijfNaar(HuidigBestand_, false);
}

Opslag TBestandsbeheer::BestandOpslaanAlsClick() {
    // The current name is offered as the default choice.
    std::optional<std::string> gekozen = dialogen_.KiesBestandOmOpTeSlaan(HuidigBestand_);
    if (!gekozen || gekozen->empty()) return Opslag::Geannuleerd;
    return SchrijfNaar(*gekozen, true);
}

Opslag TBestandsbeheer::SchrijfNaar(const std::string& naam, bool metBackup) {
    // If SchrijfVeilig cannot make the backup, this asks whether to replace the file anyway,
    // quoting its reason; only Ja goes on.
    const TBackup backup{
        BackupNaam(naam), [&](const std::string& reden) {
            return dialogen_.VraagJaNee(AlsTekst("Er kan geen reservekopie van " + naam +
                                                 " gemaakt worden (" + reden +
                                                 ").\r\nToch vervangen ?")) == Antwoord::Ja;
        }};
    const TSchrijfUitslag uitslag =
        SchrijfVeilig(naam, SchrijfBestand(model_), Schrijf, metBackup ? &backup : nullptr);
    switch (uitslag.fout) {
        case SchrijfFout::Creatie:
            dialogen_.Meld(MetReden(CreatieFout, uitslag.reden));
            return Opslag::Mislukt;
        case SchrijfFout::Schrijven:
            dialogen_.Meld(MetReden(SchrijfFoutTekst, uitslag.reden));
            return Opslag::Mislukt;
        case SchrijfFout::Afgebroken:
            // Afgebroken means the user declined to replace the file without a backup: no message
            // is shown and the current name stays as it was.
            return Opslag::Geannuleerd;
        case SchrijfFout::Geen:
            break;
    }
    // From now on, Save writes to the file just written.
    ZetHuidigBestand(naam);
    return Opslag::Opgeslagen;
}

std::optional<std::string> RegelsPoort(const TFuzzyModel& model) {
    // Checking for <= 0 also turns away a negative count.
    if (model.AantalVariabelen <= 0) return "Er zijn nog geen lidmaatschapsfuncties gedefinieerd";
    return std::nullopt;
}

std::optional<std::string> InferentiePoort(const TFuzzyModel& model) {
    if (model.AantalRegels <= 0) return "Er zijn nog geen regels gedefinieerd";
    // Without an output the window would show an outcome with no variable to belong to.
    if (OutputVariabele(model) < 0) return "Er is nog geen outputvariabele gedefinieerd";
    return std::nullopt;
}

std::optional<std::string> AnalysePoort(const TFuzzyModel& model) {
    // Analysis needs what the rule editor needs plus an output, but unlike inference it does not
    // need any rules.
    if (auto melding = RegelsPoort(model)) return melding;
    if (OutputVariabele(model) < 0) return "Er is nog geen outputvariabele gedefinieerd";
    return std::nullopt;
}
