// fuzzy-evalueer: evaluates a project file from the shell with the workbench's own core, for one
// set of inputs given as arguments or for a CSV stream of them (one row at a time, so any number
// of rows streams through). This file only dispatches to the modes.
#include <cstdio>
#include <exception>

#include "tools/Argumenten.h"
#include "tools/Csv.h"
#include "tools/EenEvaluatie.h"
#include "tools/Evaluator.h"
#include "tools/Exporteren.h"
#include "tools/Fout.h"
#include "tools/Uitvoer.h"

namespace {

int Start(int argc, char** argv, TUitvoer& uit) {
    const TArgumenten a = LeesArgumenten(argc, argv);
    if (a.modus == Modus::Hulp) {
        uit.Schrijf(Gebruik);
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
        case Modus::Exporteer:
            Exporteren(ev.Model(), a.bestand, a.formaat, a.uit, uit);
            break;
        case Modus::Hulp:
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
            std::fprintf(stderr, "fuzzy-evalueer: %s\n", fout.melding.c_str());
            code = fout.code;
        } catch (const std::exception& fout) {
            uit.Leeg();
            std::fprintf(stderr, "fuzzy-evalueer: interne fout: %s\n", fout.what());
            code = FoutBestand;
        }
        uit.Leeg();
        if (uit.Mislukt() && code == 0) {
            std::fprintf(stderr,
                         "fuzzy-evalueer: de standaarduitvoer kan niet worden geschreven\n");
            code = FoutBestand;
        }
    }
    return code;
}
