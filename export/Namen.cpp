#include "export/Namen.h"

#include "model/Tekenset.h"

namespace {

void Utf8Teken(std::string& uit, char32_t c) {
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The characters of UTF-8 text; an invalid byte stands for itself as U+FFFD.
std::vector<char32_t> Tekens(std::string_view utf8) {
    std::vector<char32_t> tekens;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int lengte = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = lengte == 1   ? b
                     : lengte == 2 ? (b & 0x1F)
                     : lengte == 3 ? (b & 0x0F)
                                   : (b & 7);
        bool geldig = lengte > 0 && i + static_cast<std::size_t>(lengte) <= utf8.size();
        for (int k = 1; geldig && k < lengte; ++k) {
            const auto v = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            geldig = (v & 0xC0) == 0x80;
            c = c << 6 | (v & 0x3F);
        }
        tekens.push_back(geldig ? c : 0xFFFD);
        i += geldig ? static_cast<std::size_t>(lengte) : 1;
    }
    return tekens;
}

// The letter without its accent, or "" when the character is no letter of Windows-1252.
std::string_view Ascii(char32_t c) {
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
    static constexpr char klein[] = "aaaaaa_ceeeeiiii_nooooo_ouuuuy_y";  // U+00E0 .. U+00FF
    if (c >= 0xC0 && c <= 0xDD) return {&hoofd[c - 0xC0], 1};
    if (c >= 0xE0 && c <= 0xFF) return {&klein[c - 0xE0], 1};
    return "_";
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::string NaarUtf8(std::string_view cp1252) {
    std::string uit;
    for (const char b : cp1252) {
        if (b == '\0') break;
        Utf8Teken(uit, Cp1252NaarUnicode(static_cast<unsigned char>(b)));
    }
    return uit;
}

std::string NaarCp1252(std::string_view utf8) {
    std::string uit;
    for (const char32_t c : Tekens(utf8)) {
        const std::optional<char> b = UnicodeNaarCp1252(c);
        uit += b ? *b : '?';
    }
    return uit;
}

std::string Identificator(std::string_view naam, char voorloper, bool utf8) {
    std::vector<char32_t> tekens;
    if (utf8) {
        tekens = Tekens(naam);
    } else {
        for (const char b : naam) {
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
    if (id.empty() || !IsLetter(id[0])) id.insert(id.begin(), voorloper);
    return id;
}

TNaamruimte::TNaamruimte(std::vector<std::string> gereserveerd) {
    for (std::string& w : gereserveerd) bezet_.push_back(Klein(std::move(w)));
}

bool TNaamruimte::Bezet(const std::string& id) const {
    const std::string k = Klein(id);
    for (const std::string& b : bezet_)
        if (b == k) return true;
    return false;
}

std::string TNaamruimte::Uniek(const std::string& identificator) {
    std::string id = identificator;
    for (int n = 2; Bezet(id); ++n) id = identificator + "_" + std::to_string(n);
    bezet_.push_back(Klein(id));
    return id;
}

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
