// The FLL, FIS and FCL exports: the same variables, trapezoids and rules for tools that sample
// the output range. What the workbench reads from a label on whole inputs is kept: a vertical
// left flank has degree 0 at A here, an input's label with four equal points is 0 on every whole
// number, and a conclusion that the sampling would not see is a narrow triangle it does see.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "export/Bemonstering.h"
#include "export/Export.h"
#include "export/Namen.h"
#include "export/Regelaar.h"
#include "model/Decimaal.h"

namespace {

enum class TSoort { Fll, Fis, Fcl };

const char* Formaatnaam(TSoort soort) {
    return soort == TSoort::Fll ? "FLL" : soort == TSoort::Fis ? "FIS" : "FCL";
}

// A whole number or a whole number and a half, from twice its value.
std::string Half(std::int64_t dubbel) {
    // Twice the value keeps a half exact in an integer: dubbel 7 gives "3.5", 6 gives "3", -3
    // gives "-1.5".
    if (dubbel % 2 == 0) return std::to_string(dubbel / 2);
    const std::int64_t heel = dubbel / 2;  // toward zero
    // Integer division drops the sign when the whole part is 0, so for dubbel -1 heel is 0 and
    // to_string(0) would give "0.5"; the "-0" keeps the sign and gives "-0.5".
    return (dubbel < 0 && heel == 0 ? "-0" : std::to_string(heel)) + ".5";
}

// Points are whole numbers and halves, except where a triangle's feet lie one sampling step
// from its peak: those as the shortest text that reads back as the same double.
std::string Getal(double x) {
    // 2 * x has no fraction exactly when x is whole or a half, and the 1e15 bound keeps 2 * x well
    // inside int64_t for the cast. Example: 2.5 gives 5 and then "2.5", while 2.25 falls through
    // to to_chars, which writes "2.25".
    if (2 * x == std::trunc(2 * x) && std::fabs(x) < 1e15)
        return Half(static_cast<std::int64_t>(2 * x));
    char tekst[32];
    // to_chars writes no terminator, so the string is taken from the buffer up to eind.
    const auto [eind, fout] = std::to_chars(tekst, tekst + sizeof tekst, x);
    return std::string(tekst, eind);
}

// uitvoer: the output variable when the label is one of its.
std::string Trapezium(const TExportLabel& l, const char* scheiding,
                      const TExportVariabele* uitvoer) {
    // TrapeziumAnders makes the changes for a vertical left flank, an input's four equal points
    // and a conclusion the sampling would miss. This function only joins the four corners with the
    // separator, which is a space in every call here.
    const TTrapeziumAnders t = TrapeziumAnders(l, uitvoer);
    return Getal(t.A) + scheiding + Getal(t.B) + scheiding + Getal(t.C) + scheiding + Getal(t.D);
}

// Writes each point of PuntenAnders as "(x, y)", one space apart, for example "(0, 0) (10, 1) (20,
// 0)". An empty list gives an empty string.
std::string Punten(const TExportLabel& l, const TExportVariabele* uitvoer) {
    std::string s;
    for (const auto& [x, y] : PuntenAnders(l, uitvoer))
        s += (s.empty() ? "(" : " (") + Getal(x) + ", " + Getal(y) + ")";
    return s;
}

// Project names and rule texts end up on a comment line. A line break or other control byte in
// them would end that line, and the rest would be read as part of the file, so each such byte, and
// DEL, becomes a space.
std::string Regelvrij(const std::string& tekst) {
    std::string uit = tekst;
    for (char& c : uit)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return uit;
}

// Indexed like r.variabelen and, per variable, like its labels, so a rule's variable and label
// indices pick their names directly.
struct TNamen {
    std::string engine;
    std::vector<std::string> variabele;
    std::vector<std::vector<std::string>> label;
};

// All variable names pass through one namespace. Each variable's labels pass through a fresh one,
// and both are seeded with GereserveerdeWoorden. Every variable gets an entry, whether it is used
// or not, so the indices stay aligned with r.variabelen.
TNamen Namen(const TRegelaar& r) {
    TNamen n;
    n.engine = r.project.empty() ? "regelaar" : Identificator(r.project, 'p', true);
    TNaamruimte variabelen(GereserveerdeWoorden());
    for (const TExportVariabele& v : r.variabelen) {
        n.variabele.push_back(variabelen.Uniek(Identificator(v.naam, 'v', true)));
        TNaamruimte labels(GereserveerdeWoorden());
        n.label.emplace_back();
        for (const TExportLabel& l : v.labels)
            n.label.back().push_back(labels.Uniek(Identificator(l.naam, 'l', true)));
    }
    return n;
}

// Hundredths rounded half away from zero, as this report has always shown them.
std::string Honderdsten(double x) { return Decimaal(std::round(x * 100) / 100, 2); }

// Maps TSoort onto the TExportFormaat that AlsDriehoekGeschreven and Afwijking take.
TExportFormaat Formaat(TSoort soort) {
    return soort == TSoort::Fll   ? TExportFormaat::Fll
           : soort == TSoort::Fis ? TExportFormaat::Fis
                                  : TExportFormaat::Fcl;
}

// After a conclusion written as a triangle, its own points, which the import reads back. A
// comment line of its own: fuzzylite, MATLAB (a '%' in the first column) and FCL tools skip it.
std::string EigenPunten(const std::string& inspringing, TSoort soort, const std::string& term,
                        const std::string& variabele, const TExportLabel& l,
                        const TExportVariabele& uitvoer) {
    // Only a conclusion that this format writes as the triangle gets the line. The values written
    // are the label's own A B C D, not the triangle's corners.
    if (!AlsDriehoekGeschreven(l, uitvoer, Formaat(soort))) return "";
    const char* commentaar = soort == TSoort::Fll ? "#" : soort == TSoort::Fis ? "%" : "//";
    return inspringing + commentaar + " werkbank: term " + term + " van " + variabele + " is " +
           std::to_string(l.A) + " " + std::to_string(l.B) + " " + std::to_string(l.C) + " " +
           std::to_string(l.D) + " (hierboven als driehoek, die de bemonstering ziet)\n";
}

// Each line is the format's comment marker, a space and the text. The flank sentence depends on
// the format: FCL writes point lists (PuntenAnders moves the right foot), while FLL and FIS write
// trapezoids (TrapeziumAnders moves the left top).
std::string Kop(const TRegelaar& r, const TAfwijking& a, TSoort soort,
                const std::string& commentaar) {
    const char* tool = "fuzzylite";
    const std::string project =
        r.project.empty() ? "een project zonder naam" : "project \"" + Regelvrij(r.project) + "\"";
    const std::vector<std::string> regels = {
        std::string("Geexporteerd door Fuzzy Werkbank uit ") + project + ", als " +
            Formaatnaam(soort) + ".",
        "Dezelfde variabelen, trapezia en regels; EN en de implicatie als minimum, de",
        "aggregatie als maximum. De werkbank berekent de uitkomst op de hoekpunten van de",
        "afgesneden trapezia; " + std::string(tool) +
            " bemonstert het uitvoerbereik (100 punten), dus de",
        "uitkomsten wijken af; hoeveel op dit project staat onderaan, berekend met dezelfde",
        "bemonstering. De werkbank rekent graden in hele procenten, naar beneden afgerond: met",
        "een flank breder dan 100 heeft een hele invoer vlak bij de voet hier graad 0 en daar",
        "een kleine graad.",
        soort == TSoort::Fcl
            ? "Een verticale rechterflank (C = D) heeft hier zijn voet op D + 0.5, zodat de graad"
            : "Een verticale linkerflank (A = B) staat hier als A, A + 0.5, zodat de graad op A 0",
        soort == TSoort::Fcl ? "op D 1 blijft, zoals in de werkbank."
                             : "blijft, zoals in de werkbank."};
    std::string kop;
    for (const std::string& regel : regels) kop += commentaar + " " + regel + "\n";
    // The counts of a follow, with the mean and the largest difference rounded to hundredths
    // before Decimaal formats them. For example, gemiddeld 0.4567 gives round(45.67) = 46, so
    // 0.46, and grootste 2.125 gives round(212.5) = 213, so 2.13.
    kop += commentaar + " Op dit project, met " +
           (r.Zwaartepunt() ? "zwaartepunt" : "gemiddelde van maxima") + ", over " +
           std::to_string(a.punten) + " rijen hele invoerwaarden:\n";
    kop += commentaar + " beide vuren op " + std::to_string(a.gevuurd) +
           " rijen en daar wijkt fuzzylite gemiddeld " + Honderdsten(a.gemiddeld) +
           " en hoogstens " + Honderdsten(a.grootste) + " af;\n";
    kop += commentaar + " op " + std::to_string(a.alleenEen) +
           " rijen vuurt er maar een van de twee.\n";
    return kop;
}

// The rules the other formats can hold, or why not. Rules that can never fire are left out: they
// add nothing to either outcome.
bool Controleer(const TRegelaar& r, TSoort soort, std::string& melding) {
    // The checks run in this order, and the first one that fails sets melding and returns false.
    // First, the controller must have inputs. Then every rule that can fire must conclude on the
    // output. For FIS only, such a rule must also have conditions and may not name one input with
    // two labels. Rules that cannot fire are not checked.
    const std::string formaat = Formaatnaam(soort);
    // Antecedent falls back to r.inputs[0] for a rule without conditions, and every format
    // declares its inputs, so an empty list is refused before anything indexes it.
    if (r.inputs.empty()) {
        melding = "Het model heeft geen inputvariabelen; " + formaat +
                  " kan een regelaar zonder invoer niet uitdrukken.";
        return false;
    }
    for (const TExportRegel& regel : r.regels) {
        if (!TRegelaar::KanVuren(regel)) continue;
        const std::string nr = "Regel " + std::to_string(regel.nummer);
        if (regel.conclusieVariabele != r.output) {
            melding = nr + " concludeert niet over de outputvariabele; " + formaat +
                      " kan dat niet uitdrukken.";
            return false;
        }
        // The remaining checks concern the FIS rule row, which holds exactly one label index per
        // input, with 0 for an input the rule leaves out. A rule without conditions would be all
        // zeros, and an input named twice would need two indices in one slot.
        if (soort != TSoort::Fis) continue;
        if (regel.condities.empty()) {
            melding = nr +
                      " heeft geen condities; FIS kan een regel die altijd vuurt niet "
                      "uitdrukken.";
            return false;
        }
        // Each pair i > j is compared once. The same input with the same label twice is accepted,
        // because both write the same index.
        for (std::size_t i = 0; i < regel.condities.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (regel.condities[i].invoer == regel.condities[j].invoer &&
                    regel.condities[i].label != regel.condities[j].label) {
                    melding = nr +
                              " noemt een inputvariabele twee keer met verschillende "
                              "labels; FIS kan dat niet uitdrukken.";
                    return false;
                }
    }
    return true;
}

std::string Weggelaten(const TExportRegel& regel) {
    return "Regel " + std::to_string(regel.nummer) + " (" + Regelvrij(regel.tekst) +
           ") vuurt nooit en is weggelaten.";
}

// c.invoer is a position in r.inputs, so it is mapped to the variable's index before the names are
// looked up. Conditions are joined with "and", which the rule block reads as the minimum. A rule
// without conditions becomes "<first input> is any".
std::string Antecedent(const TRegelaar& r, const TNamen& n, const TExportRegel& regel) {
    std::string a;
    if (regel.condities.empty())
        return n.variabele[static_cast<std::size_t>(r.inputs[0])] + " is any";
    for (const TExportConditie& c : regel.condities) {
        const auto v = static_cast<std::size_t>(r.inputs[static_cast<std::size_t>(c.invoer)]);
        if (!a.empty()) a += " and ";
        a += n.variabele[v] + " is " + n.label[v][static_cast<std::size_t>(c.label)];
    }
    return a;
}

// Only called for rules that can fire, whose conclusion Controleer has tied to r.output.
std::string Consequent(const TRegelaar& r, const TNamen& n, const TExportRegel& regel) {
    const auto o = static_cast<std::size_t>(r.output);
    return n.variabele[o] + " is " + n.label[o][static_cast<std::size_t>(regel.conclusieLabel)];
}

// Input terms pass no output variable, so an input's four-equal-points label is written to stay 0
// on whole numbers. Output terms pass &uit, and a term written as a triangle is followed by its
// own points. "default: nan" gives NaN when no rule fires, as BemonsterdeUitkomst returns; 100 is
// the defuzzifier's resolution.
std::string Fll(const TRegelaar& r, const TAfwijking& a) {
    const TNamen n = Namen(r);
    std::string t = Kop(r, a, TSoort::Fll, "#");
    t += "Engine: " + n.engine + "\n";
    for (const int v : r.inputs) {
        const TExportVariabele& var = r.variabelen[static_cast<std::size_t>(v)];
        t += "InputVariable: " + n.variabele[static_cast<std::size_t>(v)] +
             "\n  enabled: true\n  range: " + std::to_string(var.Min) + " " +
             std::to_string(var.Max) + "\n  lock-range: false\n";
        for (std::size_t j = 0; j < var.labels.size(); ++j)
            t += "  term: " + n.label[static_cast<std::size_t>(v)][j] + " Trapezoid " +
                 Trapezium(var.labels[j], " ", nullptr) + "\n";
    }
    const auto o = static_cast<std::size_t>(r.output);
    const TExportVariabele& uit = r.variabelen[o];
    t += "OutputVariable: " + n.variabele[o] +
         "\n  enabled: true\n  range: " + std::to_string(uit.Min) + " " + std::to_string(uit.Max) +
         "\n  lock-range: false\n  aggregation: Maximum\n  defuzzifier: " +
         (r.Zwaartepunt() ? "Centroid 100" : "MeanOfMaximum 100") +
         "\n  default: nan\n  lock-previous: false\n";
    for (std::size_t j = 0; j < uit.labels.size(); ++j)
        t += "  term: " + n.label[o][j] + " Trapezoid " + Trapezium(uit.labels[j], " ", &uit) +
             "\n" +
             EigenPunten("  ", TSoort::Fll, n.label[o][j], n.variabele[o], uit.labels[j], uit);
    t += "RuleBlock: regels\n  enabled: true\n  conjunction: Minimum\n  disjunction: Maximum\n"
         "  implication: Minimum\n  activation: General\n";
    // A rule that cannot fire stays in its place in the rule order as a '#' comment.
    for (const TExportRegel& regel : r.regels) {
        if (TRegelaar::KanVuren(regel))
            t +=
                "  rule: if " + Antecedent(r, n, regel) + " then " + Consequent(r, n, regel) + "\n";
        else
            t += "  # " + Weggelaten(regel) + "\n";
    }
    return t;
}

// [System] states NumRules, so the rules that can fire are collected and counted first. The rest
// go into the header as '%' lines, because [Rules] holds only index rows.
std::string Fis(const TRegelaar& r, const TAfwijking& a) {
    const TNamen n = Namen(r);
    std::vector<const TExportRegel*> regels;
    for (const TExportRegel& regel : r.regels)
        if (TRegelaar::KanVuren(regel)) regels.push_back(&regel);
    std::string t = Kop(r, a, TSoort::Fis, "%");
    for (const TExportRegel& regel : r.regels)
        if (!TRegelaar::KanVuren(regel)) t += "% " + Weggelaten(regel) + "\n";
    t += "\n[System]\nName='" + n.engine +
         "'\nType='mamdani'\nVersion=2.0\nNumInputs=" + std::to_string(r.inputs.size()) +
         "\nNumOutputs=1\nNumRules=" + std::to_string(regels.size()) +
         "\nAndMethod='min'\nOrMethod='max'\nImpMethod='min'\nAggMethod='max'\nDefuzzMethod='" +
         (r.Zwaartepunt() ? "centroid" : "mom") + "'\n";
    // Only the output variable gets uitvoer. That changes how Trapezium writes its labels and adds
    // the own-points comment after a triangle. MF numbers start at 1, the numbering the rule rows
    // use.
    auto variabele = [&](const std::string& kop, int v) {
        const TExportVariabele* uitvoer =
            v == r.output ? &r.variabelen[static_cast<std::size_t>(v)] : nullptr;
        const TExportVariabele& var = r.variabelen[static_cast<std::size_t>(v)];
        std::string s = "\n[" + kop + "]\nName='" + n.variabele[static_cast<std::size_t>(v)] +
                        "'\nRange=[" + std::to_string(var.Min) + " " + std::to_string(var.Max) +
                        "]\nNumMFs=" + std::to_string(var.labels.size()) + "\n";
        for (std::size_t j = 0; j < var.labels.size(); ++j) {
            const std::string& term = n.label[static_cast<std::size_t>(v)][j];
            s += "MF" + std::to_string(j + 1) + "='" + term + "':'trapmf',[" +
                 Trapezium(var.labels[j], " ", uitvoer) + "]\n";
            if (uitvoer)
                s += EigenPunten("", TSoort::Fis, term, n.variabele[static_cast<std::size_t>(v)],
                                 var.labels[j], *uitvoer);
        }
        return s;
    };
    for (std::size_t k = 0; k < r.inputs.size(); ++k)
        t += variabele("Input" + std::to_string(k + 1), r.inputs[k]);
    t += variabele("Output1", r.output);
    t += "\n[Rules]\n";
    for (const TExportRegel* regel : regels) {
        // One slot per input: 0 where the rule names none of that input's labels, otherwise label
        // + 1. Example: three inputs with conditions (input 2, label 0) and (input 0, label 1)
        // give "2 0 1".
        std::vector<int> index(r.inputs.size(), 0);
        for (const TExportConditie& c : regel->condities)
            index[static_cast<std::size_t>(c.invoer)] = c.label + 1;
        std::string s;
        for (const int i : index) {
            if (!s.empty()) s += ' ';
            s += std::to_string(i);
        }
        // Then come the conclusion's 1-based index, the weight (1) and connective 1, which is AND,
        // matching the minimum that joins a workbench rule's conditions.
        t += s + ", " + std::to_string(regel->conclusieLabel + 1) + " (1) : 1\n";
    }
    return t;
}

// Terms are point lists from PuntenAnders rather than trapezoids. COG or MM selects centroid or
// mean of maxima, and DEFAULT := nan gives NaN when no rule fires, as in the other two formats.
std::string Fcl(const TRegelaar& r, const TAfwijking& a) {
    const TNamen n = Namen(r);
    std::string t = Kop(r, a, TSoort::Fcl, "//");
    t += "\nFUNCTION_BLOCK " + n.engine + "\n\nVAR_INPUT\n";
    for (const int v : r.inputs)
        t += "    " + n.variabele[static_cast<std::size_t>(v)] + " : REAL;\n";
    const auto o = static_cast<std::size_t>(r.output);
    t += "END_VAR\n\nVAR_OUTPUT\n    " + n.variabele[o] + " : REAL;\nEND_VAR\n";
    for (const int v : r.inputs) {
        const TExportVariabele& var = r.variabelen[static_cast<std::size_t>(v)];
        t += "\nFUZZIFY " + n.variabele[static_cast<std::size_t>(v)] + "\n    RANGE := (" +
             std::to_string(var.Min) + " .. " + std::to_string(var.Max) + ");\n";
        for (std::size_t j = 0; j < var.labels.size(); ++j)
            t += "    TERM " + n.label[static_cast<std::size_t>(v)][j] +
                 " := " + Punten(var.labels[j], nullptr) + ";\n";
        t += "END_FUZZIFY\n";
    }
    const TExportVariabele& uit = r.variabelen[o];
    t += "\nDEFUZZIFY " + n.variabele[o] + "\n    RANGE := (" + std::to_string(uit.Min) + " .. " +
         std::to_string(uit.Max) + ");\n";
    for (std::size_t j = 0; j < uit.labels.size(); ++j)
        t += "    TERM " + n.label[o][j] + " := " + Punten(uit.labels[j], &uit) + ";\n" +
             EigenPunten("    ", TSoort::Fcl, n.label[o][j], n.variabele[o], uit.labels[j], uit);
    t += std::string("    METHOD : ") + (r.Zwaartepunt() ? "COG" : "MM") +
         ";\n    ACCU : MAX;\n    DEFAULT := nan;\nEND_DEFUZZIFY\n\nRULEBLOCK regels\n"
         "    AND : MIN;\n    OR : MAX;\n    ACT : MIN;\n";
    // Rules keep their workbench number, and those that cannot fire become '//' comments.
    for (const TExportRegel& regel : r.regels) {
        if (TRegelaar::KanVuren(regel))
            t += "    RULE " + std::to_string(regel.nummer) + " : if " + Antecedent(r, n, regel) +
                 " then " + Consequent(r, n, regel) + ";\n";
        else
            t += "    // " + Weggelaten(regel) + "\n";
    }
    t += "END_RULEBLOCK\n\nEND_FUNCTION_BLOCK\n";
    return t;
}

// The deviation is computed with the same format, because the triangle and flank changes differ
// between FCL and the other two. If MaakRegelaar or Controleer fails, the result carries only the
// message, with no text and no afwijking.
TExport Ander(const TFuzzyModel& model, std::string_view project, TSoort soort) {
    TRegelaar r;
    std::string melding;
    if (!MaakRegelaar(model, project, r, melding) || !Controleer(r, soort, melding))
        return {false, {}, melding, std::nullopt};
    const TAfwijking a = Afwijking(model, r, Formaat(soort));
    return {true,
            soort == TSoort::Fll   ? Fll(r, a)
            : soort == TSoort::Fis ? Fis(r, a)
                                   : Fcl(r, a),
            {},
            a};
}

}  // namespace

// Each public writer is Ander with its own TSoort.
TExport ExporteerFll(const TFuzzyModel& model, std::string_view project) {
    return Ander(model, project, TSoort::Fll);
}
TExport ExporteerFis(const TFuzzyModel& model, std::string_view project) {
    return Ander(model, project, TSoort::Fis);
}
TExport ExporteerFcl(const TFuzzyModel& model, std::string_view project) {
    return Ander(model, project, TSoort::Fcl);
}

TExport Exporteer(const TFuzzyModel& model, TExportFormaat formaat, std::string_view project) {
    switch (formaat) {
        case TExportFormaat::C:
            return ExporteerC(model, project);
        case TExportFormaat::Fll:
            return ExporteerFll(model, project);
        case TExportFormaat::Fis:
            return ExporteerFis(model, project);
        case TExportFormaat::Fcl:
            return ExporteerFcl(model, project);
    }
    // Reached only for a value outside the four enumerators, giving gelukt false and an empty
    // message.
    return {};
}

// Only exact lower-case names match, so "FLL" or ".fll" gives nullopt.
std::optional<TExportFormaat> ExportFormaatVan(std::string_view naam) {
    if (naam == "c") return TExportFormaat::C;
    if (naam == "fll") return TExportFormaat::Fll;
    if (naam == "fis") return TExportFormaat::Fis;
    if (naam == "fcl") return TExportFormaat::Fcl;
    return std::nullopt;
}

const char* ExportExtensie(TExportFormaat formaat) {
    switch (formaat) {
        case TExportFormaat::C:
            return "c";
        case TExportFormaat::Fll:
            return "fll";
        case TExportFormaat::Fis:
            return "fis";
        case TExportFormaat::Fcl:
            return "fcl";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}
