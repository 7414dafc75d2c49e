// Everything that waits for a person goes through this interface, so that every flow of the
// workbench also runs headless (scripted in tests). Texts are Windows-1252 bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class Antwoord { Ja, Nee, Annuleren };

// A file chosen in a save dialog with several filters: the path and the index of the filter.
struct TBestandKeuze {
    std::string pad;
    int filter = 0;
};

class TDialogen {
  public:
    virtual ~TDialogen() = default;
    // A refusal or error: caption "FUZZY LOGIC", one OK button, the exclamation icon.
    virtual void Meld(const std::string& tekst) = 0;
    // A question: caption "FUZZY LOGIC", Yes, No and Cancel, no icon.
    virtual Antwoord Vraag(const std::string& tekst) = 0;
    // A question with Yes and No only (Ja or Nee): caption "FUZZY LOGIC", no icon.
    virtual Antwoord VraagJaNee(const std::string& tekst) = 0;
    // The input box; Cancel gives the empty text.
    virtual std::string VraagNaam(const std::string& titel, const std::string& prompt) = 0;
    // File dialogs for "Fuzzy Logic Bestand" (*.FLB); nullopt when cancelled.
    virtual std::optional<std::string> KiesBestandOmTeOpenen() = 0;
    virtual std::optional<std::string> KiesBestandOmOpTeSlaan(const std::string& huidig) = 0;
    // The export's save dialog: `filters` such as "C-bron (*.c)", filled in with `voorstel` and
    // filter `filter` chosen; does not ask before overwriting (the safe save keeps the old file
    // until the new one is whole). nullopt when cancelled; a layer without it exports nothing.
    virtual std::optional<TBestandKeuze> KiesBestandOmTeExporteren(
        const std::string& voorstel, const std::vector<std::string>& filters, int filter) {
        (void)voorstel, (void)filters, (void)filter;
        return std::nullopt;
    }
    // The import's open dialog with `filters` such as "FLL (*.fll *.FLL)"; nullopt when
    // cancelled; a layer without it imports nothing.
    virtual std::optional<std::string> KiesBestandOmTeImporteren(
        const std::vector<std::string>& filters) {
        (void)filters;
        return std::nullopt;
    }
    // A choice of one of `keuzes` (at least one) in a list under `vraag`, the first preselected:
    // its index, nullopt when cancelled; a layer without it chooses nothing.
    virtual std::optional<int> KiesUitLijst(const std::string& titel, const std::string& vraag,
                                            const std::vector<std::string>& keuzes) {
        (void)titel, (void)vraag, (void)keuzes;
        return std::nullopt;
    }
    // Ends the program: closes any open modal window, asks nothing more, exit status 0.
    virtual void Beeindig() = 0;
};
