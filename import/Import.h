// A controller from another tool's file as a model of the workbench: exactly where the model can
// hold it, approximately where asked, otherwise refused with every reason. The report says what
// changed on the way (scales, names, approximations, operators) and, against the source's own
// data, how far the imported model answers from it. Texts are UTF-8; names in the model are
// Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/Bron.h"
#include "model/Model.h"

struct TImportOpties {
    bool benader = false;  // bell-like, sigmoid and other curved terms as their closest trapezoid
    std::string uitvoer;   // the output to keep when the source has several (its name there)
};

struct TSchaal {
    std::string variabele;  // the workbench's name
    std::int64_t factor = 1;
};

struct TBenaderd {
    std::string variabele, term;  // the workbench's names
    std::string vorm;             // the source's kind ("Gaussian")
    double grootsteVerschil = 0;  // in membership degree, 0..1
};

struct TImport {
    TBronFormaat formaat = TBronFormaat::Fll;
    bool gelukt = false;  // false: refused, `weigeringen` says why
    bool exact = false;
    TFuzzyModel model{};
    std::vector<TSchaal> schalen;                               // per variable, in model order
    std::vector<std::pair<std::string, std::string>> hernoemd;  // source name -> workbench name
    std::vector<TBenaderd> benaderd;
    std::vector<int> weggelatenRegels;   // the source's rule numbers
    std::vector<std::string> afgebeeld;  // "conjunctie AlgebraicProduct -> minimum"
    std::vector<std::string> weigeringen;
    std::vector<std::string> opmerkingen;  // what else happened on the way

    // For the comparison: the source's names of the model's input rows and of its output.
    std::vector<std::string> bronInputs;
    std::string bronOutput;
};

TImport Importeer(const TBron& bron, const TImportOpties& opties);

// The source's reference data (fuzzylite's .fld: a line of names, rows of numbers) evaluated by
// the imported model.
struct TVergelijking {
    long rijen = 0;
    long alleenBronVuurt = 0;  // the source gave a number, we fire nothing
    long alleenWijVuren = 0;   // we fire, the source gave nan
    double gemiddeldVerschil = 0, grootsteVerschil = 0;  // in the source's units, both fired
};

// False with the reason (its line) when the data cannot be read or lacks a column.
bool Vergelijk(const TImport& import, std::string_view fld, TVergelijking& uit, TBronFout& fout);

// The report for a person: scales, renames, approximations, mappings, refusals, and the figures
// when given.
std::string ImportVerslag(const TImport& import, const TVergelijking* vergelijking = nullptr);

// A number as the report writes it: at most `decimalen` decimals, no trailing zeros, a point.
std::string ImportGetal(double x, int decimalen = 6);
