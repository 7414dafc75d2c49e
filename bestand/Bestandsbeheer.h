// The main window's file commands as plain logic over the model, the current file name, the file
// system and the dialogue layer: start-up, New, Open, Save, Save As with its backup, Exit, and the
// re-reading that the editors use to throw changes away.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bestand/Schrijven.h"
#include "model/Model.h"
#include "platform/Dialogen.h"

enum class Opslag { Opgeslagen, Geannuleerd, Mislukt };

class TBestandsbeheer {
  public:
    TBestandsbeheer(TFuzzyModel& model, TDialogen& dialogen,
                    std::string sjabloonBestand = "sjabloon.fld");

    // Resets the counts and reads the template; false when the program has been told to end.
    bool FormCreate();
    // Exit and the close box: true when the main window may close.
    bool FormCloseQuery();
    void bestandNieuwClick();
    void BestandOpenClick();
    Opslag BestandOpslaanClick();
    Opslag BestandOpslaanAlsClick();
    // A model made elsewhere (learned from data) becomes the current one as Open makes a file's:
    // the same question first, then read through the project text; no file is current after it.
    // True when it was taken.
    bool NeemModelOver(const TFuzzyModel& nieuw);
    // Both return true when the file was read into the model.
    bool DefaultBestandOpenen();
    bool BestandOpenen(bool Herladen);
    // A model that has no project file yet (an import) takes the place of the current one as
    // Open's file would: VraagVoorVervangen asks Open's save question (false: stop), NeemOver
    // replaces the model and the caption reads "Nieuw Bestand".
    bool VraagVoorVervangen();
    void NeemOver(const TFuzzyModel& nieuw);
    // The one way an editor closes: true when it may. Unless the program is ending, asks
    // "Wijzigingen opslaan ?": Ja saves (a failed save keeps the editor open; after a cancelled
    // Save As it closes, the changes still in memory), Nee reads the current file or the template
    // again so the changes are gone, Annuleren keeps it open.
    bool MagEditorSluiten();

    const std::string& HuidigBestand() const { return HuidigBestand_; }
    const std::string& SjabloonBestand() const { return SjabloonBestand_; }
    // "Nieuw Bestand" while no file is current, else the file's name.
    std::string Titel() const;
    // True once a fatal error has told the program to end; handlers stop touching the model.
    bool Beeindigd() const { return beeindigd_; }

    // Called whenever the caption may have changed.
    std::function<void(const std::string&)> BijTitelWijziging;
    // The write call of every save; tests replace it to make a write fail.
    TSchrijfFunctie Schrijf;

  private:
    enum class Laden { Gelezen, OpenFout, FormaatFout };
    Laden LaadBestand(const std::string& naam, std::string& reden);
    Opslag SchrijfNaar(const std::string& naam, bool metBackup);
    void ZetHuidigBestand(std::string naam);
    void Beeindig(const std::string& melding);
    // What going on after the save question leaves of the model in memory: nothing (New, Open
    // and Exit replace or end it) or all of it (an editor closes).
    enum class NaDeVraag { ModelWeg, ModelBlijft };
    // The one Ja/Nee/Annuleren question before the model is left: true to go on. Ja saves first
    // and goes on once the save happened, or, where the model stays, unless it failed; Nee goes
    // on when bijNee (if given) succeeds; Annuleren stops.
    bool VraagOmOpTeSlaan(const char* vraag, NaDeVraag na,
                          const std::function<bool()>& bijNee = {});
    bool VraagBewaren();  // New and Open: asks only while a file is current; false to stop

    TFuzzyModel& model_;
    TDialogen& dialogen_;
    std::string SjabloonBestand_;
    std::string HuidigBestand_;
    bool beeindigd_ = false;
};

// The menu's gates: the message that refuses opening the rule editor or the inference window.
std::optional<std::string> RegelsPoort(const TFuzzyModel& model);
std::optional<std::string> InferentiePoort(const TFuzzyModel& model);
// The analysis needs variables and an output to analyse; a model without rules opens.
std::optional<std::string> AnalysePoort(const TFuzzyModel& model);
