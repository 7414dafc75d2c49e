// A controller as another tool's file holds it, before it meets the limits of the model: the
// variables with their terms as kind and parameters, the rules with their connectors, hedges and
// weights, and the operators. The FLL, FIS and FCL readers fill it; the import judges it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TBronFormaat { Fll, Fis, Fcl };

// "fll", "fis", "fcl".
const char* BronFormaatNaam(TBronFormaat formaat);

// The kinds of membership function fuzzylite knows (and MATLAB and FCL tools write), by
// fuzzylite's names; the readers translate the other formats' names into these.
enum class TTermSoort {
    Triangle,
    Trapezoid,
    Rectangle,
    Ramp,
    Discrete,  // x, y pairs
    Gaussian,
    GaussianProduct,
    Bell,
    PiShape,
    Sigmoid,
    SigmoidDifference,
    SigmoidProduct,
    SShape,
    ZShape,
    Cosine,
    Concave,
    Spike,
    Binary,
    Singleton,  // FCL's bare number (TERM x := 5): degree 1 at that value only
    Constant,   // the Takagi-Sugeno outputs: no membership function
    Linear,
    Function,
};

const char* TermSoortNaam(TTermSoort soort);

struct TBronTerm {
    std::string naam;  // UTF-8, as the file has it
    TTermSoort soort = TTermSoort::Triangle;
    std::vector<double> p;
    // The workbench's own export only: the label's own points, from the comment the export
    // writes after a conclusion it had to write as a triangle ("werkbank: term T van V is A B C
    // D"). The import takes them when the term is that triangle.
    std::optional<std::array<double, 4>> werkbank;
};

struct TBronVariabele {
    std::string naam;
    bool output = false;
    double min = 0, max = 0;
    bool heeftBereik = false;
    std::vector<TBronTerm> termen;
    std::string aggregatie;   // outputs: as the file names it ("Maximum", "max", "MAX"), "" unset
    std::string defuzzifier;  // outputs: "Centroid", "centroid", "COG", ...
};

struct TBronConditie {
    std::string variabele, term;
    std::vector<std::string> hedges;  // "very", "somewhat", ... (FIS: the fraction of its index)
    bool niet = false;
};

struct TBronRegel {
    int nummer = 0;  // 1-based, in the source's order
    std::vector<TBronConditie> condities;
    std::vector<std::string> koppels;  // between the conditions: "and" or "or"
    bool haakjes = false;              // the antecedent groups with parentheses
    std::vector<TBronConditie> conclusies;
    double gewicht = 1;
    std::size_t blok = 0;  // its rule block, in TBron::blokken
};

// A rule block's operators, as the file names them; "" where the file says nothing.
struct TBronBlok {
    std::string conjunctie, disjunctie, implicatie, activatie;
};

struct TBron {
    TBronFormaat formaat = TBronFormaat::Fll;
    // Written by the workbench's own export (its comment stands at the top): read back at scale 1
    // with the export's conventions undone.
    bool eigenExport = false;
    std::string naam;
    std::vector<TBronVariabele> variabelen;  // in the file's order
    std::vector<TBronRegel> regels;
    // In the file's order; a hybrid controller has one per output (a Mamdani and a Takagi-Sugeno
    // block). FIS has one, from its [System].
    std::vector<TBronBlok> blokken;
    std::vector<std::string> opmerkingen;  // what the reader let pass, for the report
};

// Why a file could not be read: its line (1-based; 0 for the file as a whole) and what is wrong.
struct TBronFout {
    int regel = 0;
    std::string wat;  // UTF-8
};
std::string BronFoutTekst(const TBronFout& fout);  // "regel 4: ..."

// The format from the file name's extension (any case), else from the content; nullopt when
// neither tells.
std::optional<TBronFormaat> HerkenFormaat(std::string_view bestandsnaam, std::string_view tekst);

// Each reader takes the whole file. False, with the reason, when the text is no controller of its
// format; true with everything read otherwise (judging what the model can hold is the import's).
bool LeesFll(std::string_view tekst, TBron& bron, TBronFout& fout);
bool LeesFis(std::string_view tekst, TBron& bron, TBronFout& fout);
bool LeesFcl(std::string_view tekst, TBron& bron, TBronFout& fout);
bool LeesBron(TBronFormaat formaat, std::string_view tekst, TBron& bron, TBronFout& fout);
