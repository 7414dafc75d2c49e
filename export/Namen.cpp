/*
 * Turns model names into identifiers that the export formats can use, and keeps those identifiers
 * apart. Identificator maps each character to ASCII: letters and digits stay, many Windows-1252
 * letters lose their accent or are spelled out, and any other character becomes an underscore. A
 * result that then does not start with a letter gets a leading character. TNaamruimte keeps the
 * names it has handed out in lower case, starting from a list of reserved words such as
 * GereserveerdeWoorden, and Uniek adds a numeric suffix until no entry matches regardless of case.
 */
#include "export/Namen.h"

#include "model/Tekenset.h"

namespace {

// The letter without its accent, or "" when the character is no letter of Windows-1252.
std::string_view Ascii(char32_t c) {
    // An empty view tells Identificator to copy the character itself, which only happens for ASCII
    // letters and digits.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return {};
    switch (c) {
        case U'\u20AC':
            return "EUR";
        case U'\u0160':
            return "S";
        case U'\u0161':
            return "s";
        case U'\u017D':
            return "Z";
        case U'\u017E':
            return "z";
        case U'\u0152':
            return "OE";
        case U'\u0153':
            return "oe";
        case U'\u0178':
            return "Y";
        case U'\u0192':
            return "f";
        case U'\u00DF':
            return "ss";
        case U'\u00C6':
            return "AE";
        case U'\u00E6':
            return "ae";
        case U'\u00D0':
            return "D";
        case U'\u00F0':
            return "d";
        case U'\u00DE':
            return "TH";
        case U'\u00FE':
            return "th";
        case U'\u00D7':
            return "_";
        case U'\u00F7':
            return "_";
        default:
            break;
    }
    // Latin-1 letters with accents, in the order of the code chart.
    static constexpr char hoofd[] = "AAAAAA_CEEEEIIII_NOOOOO_OUUUUY";    // U+00C0 .. U+00DD
    // Each table holds one character per code point, and its entries for U+00C6/U+00E6,
    // U+00D0/U+00F0, U+00DE/U+00FE, U+00D7, U+00F7 and U+00DF are never reached because the switch
    // handles those first. For example, U+00E9 gives klein[9], which is 'e'.
    static constexpr char klein[] = "aaaaaa_ceeeeiiii_nooooo_ouuuuy_y";  // U+00E0 .. U+00FF
    if (c >= 0xC0 && c <= 0xDD) return {&hoofd[c - 0xC0], 1};
    if (c >= 0xE0 && c <= 0xFF) return {&klein[c - 0xE0], 1};
    // Everything else, such as a space, '-', control characters or code points beyond Latin-1
    // outside the switch, becomes one underscore, so "max snelheid" gives "max_snelheid".
    return "_";
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string Identificator(std::string_view naam, char voorloper, bool utf8) {
    std::vector<char32_t> tekens;
    if (utf8) {
        tekens = Utf8Tekens(naam);
    } else {
        for (const char b : naam) {
            // In single-byte input the name ends at the first zero byte.
            if (b == '\0') break;
            tekens.push_back(Cp1252NaarUnicode(static_cast<unsigned char>(b)));
        }
    }
    std::string id;
    for (const char32_t c : tekens) {
        const std::string_view ascii = Ascii(c);
        if (ascii.empty())
            id += static_cast<char>(c);
        else
            id += ascii;
    }
    // The leading character is added when the name is empty or starts with a digit or an
    // underscore, so "2e" becomes voorloper followed by "2e" and an empty name becomes voorloper
    // alone.
    if (id.empty() || !IsLetter(id[0])) id.insert(id.begin(), voorloper);
    return id;
}

TNaamruimte::TNaamruimte(std::vector<std::string> gereserveerd) {
    // Entries are stored in lower case so that Bezet can compare by lowering only the candidate.
    for (std::string& w : gereserveerd) bezet_.push_back(KleineLetters(std::move(w)));
}

// Compares without regard to case by a linear search, so "Snelheid" clashes with "snelheid".
bool TNaamruimte::Bezet(const std::string& id) const {
    const std::string k = KleineLetters(id);
    for (const std::string& b : bezet_)
        if (b == k) return true;
    return false;
}

std::string TNaamruimte::Uniek(const std::string& identificator) {
    std::string id = identificator;
    // The suffix always goes onto the original name, never onto an earlier try: if "snelheid" and
    // "snelheid_2" are taken, the result is "snelheid_3".
    for (int n = 2; Bezet(id); ++n) id = identificator + "_" + std::to_string(n);
    // The returned name is reserved at once, so a second call with the same input gets a different
    // name.
    bezet_.push_back(KleineLetters(id));
    return id;
}

// The words are lower case, which is enough because TNaamruimte compares in lower case. The list
// is built once, on the first call.
const std::vector<std::string>& GereserveerdeWoorden() {
    // fuzzylite's rule words and hedges, the block words of FLL and FCL, and the words MATLAB
    // gives a meaning of its own.
    static const std::vector<std::string> woorden = {"if",
                                                     "is",
                                                     "and",
                                                     "or",
                                                     "then",
                                                     "with",
                                                     "not",
                                                     "any",
                                                     "very",
                                                     "somewhat",
                                                     "seldom",
                                                     "extremely",
                                                     "nan",
                                                     "inf",
                                                     "true",
                                                     "false",
                                                     "none",
                                                     "rule",
                                                     "term",
                                                     "range",
                                                     "method",
                                                     "default",
                                                     "accu",
                                                     "act",
                                                     "real",
                                                     "var_input",
                                                     "var_output",
                                                     "end_var",
                                                     "fuzzify",
                                                     "end_fuzzify",
                                                     "defuzzify",
                                                     "end_defuzzify",
                                                     "ruleblock",
                                                     "end_ruleblock",
                                                     "function_block",
                                                     "end_function_block",
                                                     "min",
                                                     "max",
                                                     "nc",
                                                     "cog",
                                                     "mm",
                                                     "lm",
                                                     "rm",
                                                     "coa",
                                                     "cogs",
                                                     "mom",
                                                     "end",
                                                     "engine"};
    return woorden;
}
