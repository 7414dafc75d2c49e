// The evaluator's command line: which mode, which file, which method, which input values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/Export.h"
#include "learning/Leren.h"
#include "tools/SimulatieModus.h"

// What the evaluator does with the project. A new mode adds a value here, its line in Opties
// (Argumenten.cpp), its lines in Gebruik and a case in main.
enum class Modus {
    Hulp,       // --help: the usage text, nothing read
    Een,        // one evaluation of NAAM=WAARDE arguments
    Csv,        // --csv: a CSV stream on standard input
    Analyse,    // --analyse: where no rule fires, and the findings about the rules
    Uitleg,     // --uitleg: one evaluation told in full
    Oppervlak,  // --oppervlak X[,Y]: the outcome over a grid as CSV
    Exporteer,  // --exporteer c|fll|fis|fcl: the controller as a file for other tools
    Simuleer,   // --simuleer PROCES: the controller in a closed loop
    Importeer,  // --importeer BRON: a controller from another tool as a project file
    Leer,       // --leer GEGEVENS: a controller learned from measurements, as a project file
};

struct TArgumenten {
    Modus modus = Modus::Een;
    std::string bestand;
    std::optional<int> methode;             // the defuzzification method code chosen by --methode
    std::vector<std::string> toewijzingen;  // NAAM=WAARDE, in the order given
    bool json = false;                      // --json, with --analyse and --uitleg
    std::vector<std::string> assen;         // the one or two input names of --oppervlak
    int stappen = 101;                      // --stappen: values per axis of --oppervlak
    TExportFormaat formaat = TExportFormaat::C;  // --exporteer's format
    std::optional<std::string> uit;  // --uit: the file to export to, else standard output
    TSimulatieOpties simulatie;      // --simuleer and its options, as given
    // --importeer: the source is `bestand`; --uit names the project file to write.
    bool benader = false;                  // --benader
    std::string uitvoer;                   // --uitvoer: the output to keep
    std::optional<std::string> vergelijk;  // --vergelijk: the source's .fld data
    // --leer: the data are `bestand`; --uit names the project file to write; --methode sets
    // leer.Methode.
    TLeerOpties leer;
    std::optional<std::string> toets;  // --toets: rows to measure the error on as well
    bool voortgang = false;            // --voortgang
};

extern const char* const Gebruik;

// Stops with FoutInvoer and a message when the command line is wrong.
TArgumenten LeesArgumenten(int argc, const char* const* argv);
