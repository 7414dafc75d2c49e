// fuzzy-evalueer: evaluates a project file from the shell with the workbench's own core, for one
// set of inputs given as arguments or for a CSV stream of them (one row at a time, so any number
// of rows streams through); analyses where no rule fires, explains one evaluation, and writes the
// outcome over a grid. This file only dispatches to the modes.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "model/Tekenset.h"
#include "tools/AnalyseModus.h"
#include "tools/Argumenten.h"
#include "tools/Csv.h"
#include "tools/EenEvaluatie.h"
#include "tools/Evaluator.h"
#include "tools/Exporteren.h"
#include "tools/Fout.h"
#include "tools/Importeren.h"
#include "tools/LeerModus.h"
#include "tools/OppervlakModus.h"
#include "tools/SimulatieModus.h"
#include "tools/UitlegModus.h"
#include "tools/Uitvoer.h"

namespace {

// A message on standard error, whole (a NUL in it included) and with what the input put into it
// made harmless for the terminal.
void Meld(std::string_view melding) {
    const std::string regel = "fuzzy-evalueer: " + Zichtbaar(melding) + "\n";
    std::fwrite(regel.data(), 1, regel.size(), stderr);
}

int Start(int argc, char** argv, TUitvoer& uit) {
    const TArgumenten a = LeesArgumenten(argc, argv);
    if (a.modus == Modus::Leer) return LeerModus(a, uit);
    if (a.modus == Modus::Importeer) {
        Importeren({a.bestand, *a.uit, a.benader, a.uitvoer, a.vergelijk, a.json}, uit);
        return 0;
    }
    if (a.modus == Modus::Hulp) {
        uit.Schrijf(Gebruik);
        uit.Schrijf(LeerGebruik);
        return 0;
    }
    TEvaluator ev(LeesProject(a.bestand));
    if (a.methode) ev.ZetMethode(*a.methode);
    switch (a.modus) {
        case Modus::Een:
            EenEvaluatie(ev, a.toewijzingen, uit);
            break;
        case Modus::Csv:
            CsvEvaluaties(ev, uit);
            break;
        case Modus::Analyse:
            AnalyseModus(ev, a.json, uit);
            break;
        case Modus::Uitleg: {
            ev.ZetToewijzingen(a.toewijzingen);
            std::int32_t waarden[MaxInputs];
            ev.Waarden(waarden);
            UitlegModus(ev, waarden, a.json, uit);
            break;
        }
        case Modus::Oppervlak: {
            const int x = ev.Rij(a.assen[0], "");
            const int y = a.assen.size() > 1 ? ev.Rij(a.assen[1], "") : -1;
            if (x == y)
                Stop(FoutInvoer, "--oppervlak: twee keer dezelfde as " + Aanhalen(a.assen[0]));
            const unsigned gegeven = ev.ZetToewijzingen(a.toewijzingen);
            for (int as = 0; as < static_cast<int>(a.assen.size()); ++as)
                if (gegeven >> (as == 0 ? x : y) & 1u)
                    Stop(FoutInvoer, "variabele " +
                                         Aanhalen(a.assen[static_cast<std::size_t>(as)]) +
                                         " ligt op een as van het oppervlak en krijgt geen waarde");
            std::int32_t waarden[MaxInputs];
            ev.Waarden(waarden);
            OppervlakModus(ev, x, y, waarden, a.stappen, uit);
            break;
        }
        case Modus::Exporteer:
            Exporteren(ev.Model(), ProjectPad(a.bestand), a.formaat, a.uit, uit);
            break;
        case Modus::Simuleer:
            SimulatieModus(ev, a.simulatie, uit);
            break;
        case Modus::Hulp:
        case Modus::Importeer:
        case Modus::Leer:
            break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int code = 0;
    {
        TUitvoer uit;
        try {
            code = Start(argc, argv, uit);
        } catch (const TFout& fout) {
            // What was evaluated before the fault stays on standard output.
            uit.Leeg();
            Meld(fout.melding);
            code = fout.code;
        } catch (const std::bad_alloc&) {
            uit.Leeg();
            Meld("niet genoeg geheugen");
            code = FoutBestand;
        } catch (const std::exception& fout) {
            uit.Leeg();
            Meld(std::string("interne fout: ") + fout.what());
            code = FoutBestand;
        }
        uit.Leeg();
        if (uit.Mislukt() && code == 0) {
            Meld("de standaarduitvoer kan niet worden geschreven");
            code = FoutBestand;
        }
    }
    return code;
}
