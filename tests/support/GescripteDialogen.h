// A dialogue layer for tests: answers from queues, records every text it was shown, and fails the
// test on a question nobody scripted, so nothing waits for a person.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Dialogen.h"

// Thrown by each asking method when its queue is empty, and by VraagJaNee on a Cancel answer, so
// the code under test gets an exception instead of waiting for a person.
class TOnverwachteVraag : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Each asking method records what it was shown before it looks at its queue, so the record also
// holds the question that threw. Each kind of answer has its own queue, so order matters only
// within one queue.
class TGescripteDialogen : public TDialogen {
  public:
    // Queues of answers, taken front first.
    std::deque<Antwoord> antwoorden;
    // Answers for VraagNaam, one per call.
    std::deque<std::string> namen;
    // A queued nullopt is handed back as it stands, as the dialog's empty result; the same holds
    // for the other optional queues.
    std::deque<std::optional<std::string>> teOpenen;
    std::deque<std::optional<std::string>> opTeSlaan;
    std::deque<std::optional<TBestandKeuze>> teExporteren;
    std::deque<std::optional<std::string>> teImporteren;
    // Replaced, not appended, on each import dialog, so only the last call's filters are kept.
    std::vector<std::string> importFilters;  // what the last import dialog offered
    std::deque<std::optional<int>> lijstKeuzes;

    // What was shown, in order.
    std::vector<std::string> meldingen;
    std::vector<std::string> vragen;
    // Vraag and VraagJaNee draw from the one `antwoorden` queue, so when both are asked the
    // answers must be queued in the order the questions come.
    std::vector<std::string> jaNeeVragen;  // answered from `antwoorden` too
    struct TNaamVraag {
        std::string titel, prompt;
    };
    std::vector<TNaamVraag> naamVragen;
    std::vector<std::string> opslaanVoorstellen;  // the name the Save As dialog was filled in with
    struct TExportVraag {
        std::string voorstel;
        std::vector<std::string> filters;
        int filter;
    };
    std::vector<TExportVraag> exportVragen;
    struct TLijstVraag {
        std::string titel, vraag;
        std::vector<std::string> keuzes;
    };
    std::vector<TLijstVraag> lijstVragen;
    // A count rather than a record, since the open dialog is shown no text.
    int openDialogen = 0;
    // Set by Beeindig and never reset here.
    bool beeindigd = false;

    void Meld(const std::string& tekst) override { meldingen.push_back(tekst); }

    Antwoord Vraag(const std::string& tekst) override {
        vragen.push_back(tekst);
        // The question is already in `vragen` when this throws, so a test can still see the text
        // nobody scripted.
        if (antwoorden.empty()) throw TOnverwachteVraag("unscripted question: " + tekst);
        Antwoord a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }

    Antwoord VraagJaNee(const std::string& tekst) override {
        jaNeeVragen.push_back(tekst);
        if (antwoorden.empty()) throw TOnverwachteVraag("unscripted yes/no question: " + tekst);
        Antwoord a = antwoorden.front();
        antwoorden.pop_front();
        // By now the Cancel answer has been popped, so it is used up even though the call throws.
        if (a == Antwoord::Annuleren)
            throw TOnverwachteVraag("a yes/no question has no Cancel: " + tekst);
        return a;
    }

    std::string VraagNaam(const std::string& titel, const std::string& prompt) override {
        naamVragen.push_back({titel, prompt});
        if (namen.empty()) throw TOnverwachteVraag("unscripted name question: " + prompt);
        std::string n = namen.front();
        namen.pop_front();
        return n;
    }

    std::optional<std::string> KiesBestandOmTeOpenen() override {
        ++openDialogen;
        if (teOpenen.empty()) throw TOnverwachteVraag("unscripted open dialog");
        auto n = teOpenen.front();
        teOpenen.pop_front();
        return n;
    }

    std::optional<std::string> KiesBestandOmOpTeSlaan(const std::string& huidig) override {
        opslaanVoorstellen.push_back(huidig);
        if (opTeSlaan.empty()) throw TOnverwachteVraag("unscripted save dialog");
        auto n = opTeSlaan.front();
        opTeSlaan.pop_front();
        return n;
    }

    std::optional<TBestandKeuze> KiesBestandOmTeExporteren(const std::string& voorstel,
                                                           const std::vector<std::string>& filters,
                                                           int filter) override {
        // The filter index is stored as it was given, with no check against the size of `filters`.
        exportVragen.push_back({voorstel, filters, filter});
        if (teExporteren.empty()) throw TOnverwachteVraag("unscripted export dialog");
        auto k = teExporteren.front();
        teExporteren.pop_front();
        return k;
    }

    std::optional<std::string> KiesBestandOmTeImporteren(
        const std::vector<std::string>& filters) override {
        // Taken before the empty check, so a failed import call still leaves its filters here.
        importFilters = filters;
        if (teImporteren.empty()) throw TOnverwachteVraag("unscripted import dialog");
        auto n = teImporteren.front();
        teImporteren.pop_front();
        return n;
    }

    std::optional<int> KiesUitLijst(const std::string& titel, const std::string& vraag,
                                    const std::vector<std::string>& keuzes) override {
        lijstVragen.push_back({titel, vraag, keuzes});
        if (lijstKeuzes.empty()) throw TOnverwachteVraag("unscripted list choice: " + vraag);
        auto k = lijstKeuzes.front();
        lijstKeuzes.pop_front();
        return k;
    }

    // Only sets the flag, so the test goes on running after the program asked to end.
    void Beeindig() override { beeindigd = true; }

    // True when every scripted answer was used.
    bool AllesGebruikt() const {
        // Looks only at the answer queues; the records of what was shown play no part.
        return antwoorden.empty() && namen.empty() && teOpenen.empty() && opTeSlaan.empty() &&
               teExporteren.empty() && teImporteren.empty() && lijstKeuzes.empty();
    }
};
