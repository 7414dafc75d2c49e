// The FLL, FIS and FCL readers, after what fuzzylite 6 writes and reads, MATLAB's FIS files and
// the FCL of IEC 61131-7 tools, and what the workbench's own export writes. Each reads line by
// line and stops at the first thing it cannot take, with its line; numbers must be finite.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "import/Bron.h"

namespace {

// The header that marks the workbench's own export. IsEigenExport looks for it only in the first 8
// bytes of the text.
constexpr std::string_view EigenKop = "Geexporteerd door Fuzzy Werkbank";

// Files of controllers are small; a file this large is something else.
constexpr std::size_t MaxRegels = 100000;
// Also bounds the number of variables per file and rule blocks per file, not only the terms per
// variable.
constexpr std::size_t MaxTermen = 1000;
// The most numbers one term may list, counted before any of them is parsed.
constexpr std::size_t MaxParameters = 2000;

// Lowercases ASCII only; every other byte, UTF-8 included, is kept. It lets keywords such as "is",
// "then" and "function_block" match in any case.
std::string Klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

// The same six characters as C's isspace in the C locale, but independent of the current locale.
bool Spatie(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Returns a view into the same buffer, so it is valid only as long as the text it came from.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && Spatie(s.front())) s.remove_prefix(1);
    while (!s.empty() && Spatie(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of whitespace and never yields an empty word: "  a \t b " gives {"a", "b"}.
std::vector<std::string_view> Woorden(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && Spatie(s[i])) ++i;
        std::size_t j = i;
        while (j < s.size() && !Spatie(s[j])) ++j;
        if (j > i) w.push_back(s.substr(i, j - i));
        i = j;
    }
    return w;
}

// Splits at '\n' only, so a '\r' of a CRLF file stays at the line's end until Trim removes it.
// "a\nb" gives {"a", "b"}, "a\n" gives {"a", ""}, and an empty text gives one empty line, so line
// numbers start at 1 for every text.
std::vector<std::string_view> Regels(std::string_view tekst) {
    std::vector<std::string_view> r;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= tekst.size(); ++i)
        if (i == tekst.size() || tekst[i] == '\n') {
            r.push_back(tekst.substr(begin, i - begin));
            begin = i + 1;
        }
    return r;
}

// A quoted piece of the file for a message: printable, short.
std::string Citaat(std::string_view s) {
    std::string c;
    // Takes at most the first 40 bytes; control bytes and DEL become '?' so the message stays on
    // one line.
    for (const char t : s.substr(0, 40)) {
        const auto b = static_cast<unsigned char>(t);
        c += b < 0x20 || b == 0x7F ? '?' : t;
    }
    return "'" + c + (s.size() > 40 ? "...'" : "'");
}

// Shared by the three readers: it writes variables, terms and rules into bron_ and records the
// first failure with the line set by Regelnummer. Every check returns the result of Fout, so
// callers can write `return l.Fout(...)` and stop at once.
class TLezer {
  public:
    TLezer(TBron& bron, TBronFout& fout) : bron_(bron), fout_(fout) {}

    // Overwrites any earlier message and always returns false.
    bool Fout(std::string wat) {
        fout_ = {regel_, std::move(wat)};
        return false;
    }

    // A finite number; 1e400, nan and inf are refused.
    bool Getal(std::string_view s, double& x) {
        s = Trim(s);
        // A leading '+' is stripped because std::from_chars does not accept one. Parsing is
        // locale-independent and always takes a point as the decimal sign.
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        const auto [einde, fout] = std::from_chars(s.data(), s.data() + s.size(), x);
        // The whole word must be a number, so "1.5x" and an empty string are refused.
        if (s.empty() || einde != s.data() + s.size() ||
            (fout != std::errc{} && fout != std::errc::result_out_of_range))
            return Fout(Citaat(s) + " is geen getal");
        if (fout == std::errc::result_out_of_range) {
            // The value is not given then: a negative exponent underflowed, which is harmless;
            // anything else overflowed.
            const std::size_t e = s.find_first_of("eE");
            // Only an 'e' directly followed by '-' counts as underflow: "1e-400" becomes 0, while
            // "1e400" and "-1e400" are refused.
            if (e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-') {
                x = 0;
                return true;
            }
            return Fout(Citaat(s) + " is geen eindig getal");
        }
        // std::from_chars reads "inf" and "nan" without an error; this is where they are refused.
        if (!std::isfinite(x)) return Fout(Citaat(s) + " is geen eindig getal");
        return true;
    }

    bool Getallen(const std::vector<std::string_view>& w, std::size_t vanaf,
                  std::vector<double>& p) {
        // Counts the words from vanaf on before parsing any of them; a vanaf past the end means no
        // numbers. The numbers are appended, so p keeps what it already held.
        if (w.size() - std::min(w.size(), vanaf) > MaxParameters) return Fout("te veel getallen");
        for (std::size_t i = vanaf; i < w.size(); ++i) {
            double x;
            if (!Getal(w[i], x)) return false;
            p.push_back(x);
        }
        return true;
    }

    // An exact, case-sensitive search. The pointer points into bron_.variabelen and is no longer
    // valid once that vector grows, which is why the readers take back() again after adding a
    // variable.
    TBronVariabele* Variabele(std::string_view naam) {
        for (TBronVariabele& v : bron_.variabelen)
            if (v.naam == naam) return &v;
        return nullptr;
    }

    // Only the name is trimmed here. The variable starts without a range; a reader must set
    // heeftBereik, or LeesBron refuses the file.
    bool NieuweVariabele(std::string_view naam, bool output) {
        naam = Trim(naam);
        if (naam.empty()) return Fout("variabele zonder naam");
        if (Variabele(naam)) return Fout("variabele " + Citaat(naam) + " staat er twee keer");
        if (bron_.variabelen.size() >= MaxTermen) return Fout("te veel variabelen");
        TBronVariabele v;
        v.naam = std::string(naam);
        v.output = output;
        bron_.variabelen.push_back(std::move(v));
        return true;
    }

    bool NieuweTerm(TBronVariabele& v, std::string_view naam, TTermSoort soort,
                    std::vector<double> p) {
        // Term names are compared exactly, so "Cold" and "cold" are two different terms.
        if (naam.empty()) return Fout("term zonder naam");
        for (const TBronTerm& t : v.termen)
            if (t.naam == naam)
                return Fout("term " + Citaat(naam) + " van " + v.naam + " staat er twee keer");
        if (v.termen.size() >= MaxTermen) return Fout("te veel termen");
        if (!Parameters(soort, p)) return false;
        // Parameters may already have dropped a height from p. The own points start empty and are
        // filled only later by WerkbankPunten.
        v.termen.push_back({std::string(naam), soort, std::move(p), std::nullopt});
        return true;
    }

    // Checks the count of a term's parameters (fuzzylite's rule: a trailing odd one is a height).
    bool Parameters(TTermSoort soort, std::vector<double>& p) {
        // n is the count each kind needs. A Triangle with "0 5 10 1" has n + 1 numbers and height
        // 1, so the 1 is dropped; "0 5 10 0.5" is refused; "0 5" is refused with "heeft 3 getallen
        // nodig, niet 2".
        std::size_t n = 0;
        switch (soort) {
            case TTermSoort::Triangle:
            case TTermSoort::Bell:
            case TTermSoort::Spike:
                n = soort == TTermSoort::Spike ? 2 : 3;
                break;
            case TTermSoort::Trapezoid:
            case TTermSoort::PiShape:
            case TTermSoort::GaussianProduct:
            case TTermSoort::SigmoidDifference:
            case TTermSoort::SigmoidProduct:
                n = 4;
                break;
            case TTermSoort::Singleton:
                n = 1;
                break;
            case TTermSoort::Rectangle:
            case TTermSoort::Ramp:
            case TTermSoort::Gaussian:
            case TTermSoort::Sigmoid:
            case TTermSoort::SShape:
            case TTermSoort::ZShape:
            case TTermSoort::Cosine:
            case TTermSoort::Concave:
            case TTermSoort::Binary:
                n = 2;
                break;
            case TTermSoort::Discrete:
                if (p.size() < 2) return Fout("Discrete heeft minstens een punt (x y) nodig");
                // Drops an odd last number without checking its value: "0 0 5 1 10 0 0.5" keeps
                // three points.
                if (p.size() % 2) p.pop_back();  // a height
                return true;
            case TTermSoort::Constant:
            case TTermSoort::Linear:
            // Constant, Linear and Function take any number of parameters, none included.
            case TTermSoort::Function:
                return true;
        }
        if (p.size() == n + 1) {
            // A height after the parameters: only 1 is a membership function as ours.
            if (p.back() != 1)
                return Fout(std::string(TermSoortNaam(soort)) + " met hoogte " +
                            std::to_string(p.back()) + " kan het model niet houden");
            p.pop_back();
        }
        if (p.size() != n)
            return Fout(std::string(TermSoortNaam(soort)) + " heeft " + std::to_string(n) +
                        " getallen nodig, niet " + std::to_string(p.size()));
        return true;
    }

    // "X is [hedges] [not] T", the words already split.
    bool Conditie(const std::vector<std::string_view>& w, TBronConditie& c) {
        // w[0] is the variable, w[1] is "is", the last word is the term, and every word between
        // them is a hedge or "not". "temp is very not hot" gives hedges {"very"}, niet true and
        // term "hot". Hedges are lowercased; the term keeps its case.
        if (w.size() < 3 || Klein(w[1]) != "is")
            return Fout("verwacht 'VARIABELE is TERM' in een regel");
        c.variabele = std::string(w[0]);
        for (std::size_t i = 2; i + 1 < w.size(); ++i) {
            const std::string h = Klein(w[i]);
            if (h == "not")
                c.niet = true;
            else
                c.hedges.push_back(h);
        }
        c.term = std::string(w.back());
        // The variable must already have been read, so in each format a rule can only name
        // variables declared above it.
        if (!Variabele(c.variabele))
            return Fout("regel noemt variabele " + Citaat(c.variabele) + " die niet bestaat");
        const TBronVariabele& v = *Variabele(c.variabele);
        // "any" in any case, without hedges, names no term and is accepted as it stands; with a
        // hedge it must be an existing term.
        if (Klein(c.term) == "any" && c.hedges.empty()) return true;
        if (std::none_of(v.termen.begin(), v.termen.end(),
                         [&](const TBronTerm& t) { return t.naam == c.term; }))
            return Fout("regel noemt term " + Citaat(c.term) + " van " + v.naam +
                        " die niet bestaat");
        return true;
    }

    // "if ... then ... [with w]" of FLL and FCL.
    bool Regel(std::string_view tekst) {
        // Parentheses only set haakjes and become spaces, so grouping is not kept. The antecedent
        // is split at every "and" and "or": "if a is x and b is y or c is z then o is p" gives
        // three conditions and koppels {"and", "or"}, always one fewer koppel than conditions.
        if (bron_.regels.size() >= MaxRegels) return Fout("te veel regels");
        std::string t;
        bool haakjes = false;
        for (const char c : tekst) {
            if (c == '(' || c == ')') {
                haakjes = true;
                t += ' ';
            } else {
                t += c;
            }
        }
        std::vector<std::string_view> w = Woorden(t);
        if (w.empty() || Klein(w[0]) != "if") return Fout("een regel begint met 'if'");
        std::size_t dan = 0;
        while (dan < w.size() && Klein(w[dan]) != "then") ++dan;
        if (dan == w.size()) return Fout("regel zonder 'then'");
        TBronRegel r;
        // Numbers run from 1 across all blocks in reading order, whatever number the file gives.
        // The rule belongs to the most recently opened block.
        r.nummer = static_cast<int>(bron_.regels.size()) + 1;
        r.haakjes = haakjes;
        r.blok = bron_.blokken.empty() ? 0 : bron_.blokken.size() - 1;
        std::vector<std::string_view> deel;
        // Running up to i == dan flushes the last part. An empty part, as in "if then" or "if a is
        // x and then", reaches Conditie with too few words and is refused.
        for (std::size_t i = 1; i <= dan; ++i) {
            const std::string k = i < dan ? Klein(w[i]) : "";
            if (i == dan || k == "and" || k == "or") {
                TBronConditie c;
                if (!Conditie(deel, c)) return false;
                r.condities.push_back(std::move(c));
                deel.clear();
                if (i < dan) r.koppels.push_back(k);
            } else {
                deel.push_back(w[i]);
            }
        }
        std::size_t einde = w.size();
        for (std::size_t i = dan + 1; i < w.size(); ++i)
            if (Klein(w[i]) == "with") {
                // "with" must be the second-to-last word: "then o is p with 0.5" sets the weight
                // to 0.5 and ends the consequents at "with".
                if (i + 2 != w.size()) return Fout("na 'with' volgt precies een gewicht");
                if (!Getal(w[i + 1], r.gewicht)) return false;
                einde = i;
            }
        for (std::size_t i = dan + 1; i <= einde; ++i) {
            if (i == einde || Klein(w[i]) == "and") {
                TBronConditie c;
                if (!Conditie(deel, c)) return false;
                if (!Variabele(c.variabele)->output)
                    return Fout("regel concludeert over " + c.variabele +
                                ", dat geen outputvariabele is");
                r.conclusies.push_back(std::move(c));
                deel.clear();
            } else {
                deel.push_back(w[i]);
            }
        }
        bron_.regels.push_back(std::move(r));
        return true;
    }

    // 0 means no line, which BronFoutTekst then leaves out of the message.
    void Regelnummer(int r) { regel_ = r; }

    TBron& bron_;
    TBronFout& fout_;
    int regel_ = 0;
};

// Exact, case-sensitive names. FLL and FCL both use this table, so either format accepts both the
// long and the short names.
bool SoortVanFll(std::string_view naam, TTermSoort& soort) {
    static const std::pair<const char*, TTermSoort> soorten[] = {
        {"Triangle", TTermSoort::Triangle},
        {"Trapezoid", TTermSoort::Trapezoid},
        {"Rectangle", TTermSoort::Rectangle},
        {"Ramp", TTermSoort::Ramp},
        {"Discrete", TTermSoort::Discrete},
        {"Gaussian", TTermSoort::Gaussian},
        {"GaussianProduct", TTermSoort::GaussianProduct},
        {"Bell", TTermSoort::Bell},
        {"PiShape", TTermSoort::PiShape},
        {"Sigmoid", TTermSoort::Sigmoid},
        {"SigmoidDifference", TTermSoort::SigmoidDifference},
        {"SigmoidProduct", TTermSoort::SigmoidProduct},
        {"SShape", TTermSoort::SShape},
        {"ZShape", TTermSoort::ZShape},
        {"Cosine", TTermSoort::Cosine},
        {"Concave", TTermSoort::Concave},
        {"Spike", TTermSoort::Spike},
        {"Binary", TTermSoort::Binary},
        {"Constant", TTermSoort::Constant},
        {"Linear", TTermSoort::Linear},
        {"Function", TTermSoort::Function},
        // The short names of IEC 61131-7 tools.
        {"trian", TTermSoort::Triangle},
        {"trape", TTermSoort::Trapezoid},
        {"gauss", TTermSoort::Gaussian},
        {"gbell", TTermSoort::Bell},
        {"sigm", TTermSoort::Sigmoid},
        {"cosine", TTermSoort::Cosine},
        {"dsigm", TTermSoort::SigmoidDifference},
    };
    for (const auto& [n, s] : soorten)
        if (naam == n) {
            soort = s;
            return true;
        }
    return false;
}

bool BegintMet(std::string_view s, std::string_view begin) {
    // substr clamps to the string's length, so a string shorter than begin just compares unequal.
    return s.substr(0, begin.size()) == begin;
}

// The text up to a comment sign that stands outside quotes.
std::string_view ZonderCommentaar(std::string_view r, std::string_view tekens) {
    // Each single quote switches the quoted state, so a sign inside 'text' is kept: with "%#",
    // "Name='a#b' % x" becomes "Name='a#b' ".
    bool inQuote = false;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i] == '\'') inQuote = !inQuote;
        if (!inQuote && tekens.find(r[i]) != std::string_view::npos) return r.substr(0, i);
    }
    return r;
}

bool IsEigenExport(std::string_view tekst) {
    // Allowing up to 7 bytes in front of the header leaves room for a comment sign such as "# ",
    // "% " or "// ".
    const std::size_t kop = tekst.find(EigenKop);
    // At the top, in the first comment.
    return kop != std::string_view::npos && kop < 8;
}

// The comments of the workbench's own export that hold a label's own points, on lines of their
// own: "werkbank: term T van V is A B C D". One that does not read is only a comment.
void WerkbankPunten(std::string_view tekst, std::string_view teken, TBron& bron) {
    constexpr std::string_view kop = "werkbank:";
    // Runs after parsing over the whole text, since it needs the terms to exist. "# werkbank: term
    // warm van temp is 10 20 30 40" sets the points of temp's term warm to {10, 20, 30, 40}. Words
    // after the fourth number are ignored, and names that match nothing change nothing.
    for (std::string_view r : Regels(tekst)) {
        r = Trim(r);
        if (!BegintMet(r, teken)) continue;
        r = Trim(r.substr(teken.size()));
        if (!BegintMet(r, kop)) continue;
        const std::vector<std::string_view> w = Woorden(r.substr(kop.size()));
        if (w.size() < 9 || w[0] != "term" || w[2] != "van" || w[4] != "is") continue;
        std::array<double, 4> p{};
        bool goed = true;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string_view g = w[5 + i];
            const auto [einde, fout] = std::from_chars(g.data(), g.data() + g.size(), p[i]);
            goed =
                goed && fout == std::errc{} && einde == g.data() + g.size() && std::isfinite(p[i]);
        }
        if (!goed) continue;
        for (TBronVariabele& v : bron.variabelen)
            if (v.naam == w[3])
                for (TBronTerm& t : v.termen)
                    if (t.naam == w[1]) t.werkbank = p;
    }
}

// Runs before any parsing, while the line is still 0, so the message carries no line number.
bool Controleer(std::string_view tekst, TLezer& l) {
    for (const char c : tekst)
        if (c == '\0') return l.Fout("het bestand bevat binaire gegevens (een nulbyte)");
    return true;
}

}  // namespace

const char* BronFormaatNaam(TBronFormaat formaat) {
    // Every value other than Fll and Fis gives "fcl".
    return formaat == TBronFormaat::Fll ? "fll" : formaat == TBronFormaat::Fis ? "fis" : "fcl";
}

const char* TermSoortNaam(TTermSoort soort) {
    switch (soort) {
        case TTermSoort::Triangle:
            return "Triangle";
        case TTermSoort::Trapezoid:
            return "Trapezoid";
        case TTermSoort::Rectangle:
            return "Rectangle";
        case TTermSoort::Ramp:
            return "Ramp";
        case TTermSoort::Discrete:
            return "Discrete";
        case TTermSoort::Gaussian:
            return "Gaussian";
        case TTermSoort::GaussianProduct:
            return "GaussianProduct";
        case TTermSoort::Bell:
            return "Bell";
        case TTermSoort::PiShape:
            return "PiShape";
        case TTermSoort::Sigmoid:
            return "Sigmoid";
        case TTermSoort::SigmoidDifference:
            return "SigmoidDifference";
        case TTermSoort::SigmoidProduct:
            return "SigmoidProduct";
        case TTermSoort::SShape:
            return "SShape";
        case TTermSoort::ZShape:
            return "ZShape";
        case TTermSoort::Cosine:
            return "Cosine";
        case TTermSoort::Concave:
            return "Concave";
        case TTermSoort::Spike:
            return "Spike";
        case TTermSoort::Binary:
            return "Binary";
        case TTermSoort::Singleton:
            return "Singleton";
        case TTermSoort::Constant:
            return "Constant";
        case TTermSoort::Linear:
            return "Linear";
        case TTermSoort::Function:
            return "Function";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

std::string BronFoutTekst(const TBronFout& fout) {
    // "regel 12: wat" when a line is known, otherwise only wat.
    return fout.regel > 0 ? "regel " + std::to_string(fout.regel) + ": " + fout.wat : fout.wat;
}

std::optional<TBronFormaat> HerkenFormaat(std::string_view bestandsnaam, std::string_view tekst) {
    // The extension decides first, in any case, and a dot counts only after the last slash or
    // backslash, so "map.v2/regelaar" has no extension. An unknown extension falls through to the
    // content.
    const std::size_t punt = bestandsnaam.rfind('.');
    const std::size_t slash = bestandsnaam.find_last_of("/\\");
    if (punt != std::string_view::npos && (slash == std::string_view::npos || punt > slash)) {
        const std::string ext = Klein(bestandsnaam.substr(punt + 1));
        if (ext == "fll") return TBronFormaat::Fll;
        if (ext == "fis") return TBronFormaat::Fis;
        if (ext == "fcl") return TBronFormaat::Fcl;
    }
    // The first line that says something decides.
    for (std::string_view r : Regels(tekst)) {
        // '#' and '%' comments are removed and lines starting with "//" skipped, so a comment
        // header of any of the three formats is passed over.
        r = Trim(ZonderCommentaar(r, "#%"));
        if (BegintMet(r, "//") || r.empty()) continue;
        if (BegintMet(r, "Engine:") || BegintMet(r, "InputVariable:") ||
            BegintMet(r, "OutputVariable:"))
            return TBronFormaat::Fll;
        if (BegintMet(r, "[System]")) return TBronFormaat::Fis;
        if (BegintMet(Klein(r), "function_block")) return TBronFormaat::Fcl;
        // The first line with content that matches no format ends the search; later lines are not
        // looked at.
        return std::nullopt;
    }
    return std::nullopt;
}

bool LeesFll(std::string_view tekst, TBron& bron, TBronFout& fout) {
    // bron is reset first, so a failed read leaves only what was read up to the failing line.
    bron = {};
    bron.formaat = TBronFormaat::Fll;
    bron.eigenExport = IsEigenExport(tekst);
    TLezer l(bron, fout);
    if (!Controleer(tekst, l)) return false;
    // v is the variable whose keys follow and regelblok whether a RuleBlock is open; the two are
    // never set at once, and together they decide where each key may stand.
    TBronVariabele* v = nullptr;
    bool regelblok = false;
    int nummer = 0;
    for (std::string_view r : Regels(tekst)) {
        l.Regelnummer(++nummer);
        r = Trim(ZonderCommentaar(r, "#"));
        if (r.empty()) continue;
        // Split at the first colon only, so a rule's value keeps any colons after "rule:".
        const std::size_t dubbel = r.find(':');
        if (dubbel == std::string_view::npos) return l.Fout("verwacht 'sleutel: waarde'");
        const std::string_view sleutel = Trim(r.substr(0, dubbel));
        const std::string_view waarde = Trim(r.substr(dubbel + 1));
        const std::vector<std::string_view> w = Woorden(waarde);
        if (sleutel == "Engine") {
            bron.naam = std::string(waarde);
        } else if (sleutel == "InputVariable" || sleutel == "OutputVariable") {
            if (!l.NieuweVariabele(waarde, sleutel == "OutputVariable")) return false;
            // Taken again after each new variable, because push_back may have moved the earlier
            // ones.
            v = &bron.variabelen.back();
            regelblok = false;
        } else if (sleutel == "RuleBlock") {
            if (bron.blokken.size() >= MaxTermen) return l.Fout("te veel RuleBlocks");
            bron.blokken.emplace_back();
            regelblok = true;
            // Cleared, so a range or term after a RuleBlock line is refused instead of going to
            // the last variable.
            v = nullptr;
        } else if (sleutel == "enabled" || sleutel == "lock-range" || sleutel == "lock-previous" ||
                   sleutel == "description" || sleutel == "default" || sleutel == "lock-valid" ||
                   sleutel == "lock-output") {
            // The engine itself may have a description.
            if (!v && !regelblok && sleutel != "description")
                return l.Fout(std::string(sleutel) + " staat buiten een blok");
        } else if (sleutel == "range") {
            if (!v) return l.Fout("range staat buiten een variabele");
            if (w.size() != 2) return l.Fout("range heeft twee getallen nodig");
            if (!l.Getal(w[0], v->min) || !l.Getal(w[1], v->max)) return false;
            // Equal ends are allowed; only min greater than max is refused.
            if (v->min > v->max)
                return l.Fout("range van " + v->naam + " loopt niet van klein naar groot");
            v->heeftBereik = true;
        } else if (sleutel == "term") {
            if (!v) return l.Fout("term staat voor zijn variabele");
            // w[0] is the name and w[1] the kind, with the numbers from w[2]. A Function keeps no
            // parameters, because its expression is not read.
            if (w.size() < 2) return l.Fout("term heeft een naam en een soort nodig");
            TTermSoort soort;
            if (!SoortVanFll(w[1], soort))
                return l.Fout("term " + Citaat(w[0]) + " van " + v->naam + ": soort " +
                              Citaat(w[1]) + " is onbekend");
            std::vector<double> p;
            if (soort != TTermSoort::Function && !l.Getallen(w, 2, p)) return false;
            if (!l.NieuweTerm(*v, w[0], soort, std::move(p))) return false;
        } else if (sleutel == "aggregation" || sleutel == "accumulation" ||
                   sleutel == "defuzzifier") {
            if (!v || !v->output) return l.Fout(std::string(sleutel) + " staat buiten een output");
            (sleutel == "defuzzifier" ? v->defuzzifier : v->aggregatie) =
                w.empty() ? "" : std::string(w[0]);
        } else if (sleutel == "conjunction" || sleutel == "disjunction" ||
                   sleutel == "implication" || sleutel == "activation" || sleutel == "activation") {
            if (!regelblok) return l.Fout(std::string(sleutel) + " staat buiten het RuleBlock");
            const std::string o = w.empty() ? "" : std::string(w[0]);
            // Operators go to the last RuleBlock, so each block keeps its own.
            TBronBlok& b = bron.blokken.back();
            (sleutel == "conjunction"   ? b.conjunctie
             : sleutel == "disjunction" ? b.disjunctie
             : sleutel == "implication" ? b.implicatie
                                        : b.activatie) = o;
        } else if (sleutel == "rule") {
            if (!regelblok) return l.Fout("rule staat voor het RuleBlock");
            if (!l.Regel(waarde)) return false;
        } else {
            return l.Fout("onbekende sleutel " + Citaat(sleutel));
        }
    }
    // After the whole text is read, so that every term the comments name already exists.
    if (bron.eigenExport) WerkbankPunten(tekst, "#", bron);
    return true;
}

namespace {

bool SoortVanFis(std::string_view naam, TTermSoort& soort) {
    // MATLAB's names. There is no Singleton or Function here, so a FIS term can never be of those
    // kinds.
    static const std::pair<const char*, TTermSoort> soorten[] = {
        {"trimf", TTermSoort::Triangle},
        {"trapmf", TTermSoort::Trapezoid},
        {"rectmf", TTermSoort::Rectangle},
        {"rampmf", TTermSoort::Ramp},
        {"discretemf", TTermSoort::Discrete},
        {"gaussmf", TTermSoort::Gaussian},
        {"gauss2mf", TTermSoort::GaussianProduct},
        {"gbellmf", TTermSoort::Bell},
        {"pimf", TTermSoort::PiShape},
        {"sigmf", TTermSoort::Sigmoid},
        {"dsigmf", TTermSoort::SigmoidDifference},
        {"psigmf", TTermSoort::SigmoidProduct},
        {"smf", TTermSoort::SShape},
        {"zmf", TTermSoort::ZShape},
        {"cosinemf", TTermSoort::Cosine},
        {"concavemf", TTermSoort::Concave},
        {"spikemf", TTermSoort::Spike},
        {"binarymf", TTermSoort::Binary},
        {"constant", TTermSoort::Constant},
        {"linear", TTermSoort::Linear},
    };
    for (const auto& [n, s] : soorten)
        if (naam == n) {
            soort = s;
            return true;
        }
    return false;
}

// MATLAB's parameter order as fuzzylite's.
void FisVolgorde(TTermSoort soort, std::vector<double>& p) {
    // Moves the first orde.size() parameters into fuzzylite's order and keeps the rest, such as a
    // height, behind them. gaussmf [2 5] (sigma 2, c 5) becomes {5, 2}; gbellmf [a b c] becomes
    // {c, a, b}. With too few numbers p stays as it is, and Parameters then refuses the count.
    auto zet = [&](std::initializer_list<std::size_t> orde) {
        if (p.size() < orde.size()) return;
        std::vector<double> q;
        for (const std::size_t i : orde) q.push_back(p[i]);
        for (std::size_t i = orde.size(); i < p.size(); ++i) q.push_back(p[i]);
        p = std::move(q);
    };
    switch (soort) {
        case TTermSoort::Gaussian:  // sigma c
        case TTermSoort::Sigmoid:   // a c
            zet({1, 0});
            break;
        case TTermSoort::GaussianProduct:  // sig1 c1 sig2 c2
            zet({1, 0, 3, 2});
            break;
        case TTermSoort::Bell:  // a b c
            zet({2, 0, 1});
            break;
        case TTermSoort::SigmoidDifference:  // a1 c1 a2 c2
        case TTermSoort::SigmoidProduct:
            zet({1, 0, 2, 3});
            break;
        default:
            break;
    }
}

// 'text' without its quotes.
bool Aanhalingen(std::string_view s, std::string& uit) {
    // Needs two quote characters at the ends, so "''" gives an empty text and a lone "'" is
    // refused.
    s = Trim(s);
    if (s.size() < 2 || s.front() != '\'' || s.back() != '\'') return false;
    // The new string is built before it is assigned, so a caller may pass a view of uit itself, as
    // the MF branch does with naam.
    uit = std::string(s.substr(1, s.size() - 2));
    return true;
}

}  // namespace

bool LeesFis(std::string_view tekst, TBron& bron, TBronFout& fout) {
    // Rules refer to variables by position and to terms by index, so they are kept raw and
    // resolved only after every section is read. The one block is created first because a FIS file
    // has a single rule base.
    bron = {};
    bron.formaat = TBronFormaat::Fis;
    bron.eigenExport = IsEigenExport(tekst);
    bron.blokken.emplace_back();
    TLezer l(bron, fout);
    if (!Controleer(tekst, l)) return false;
    enum class Deel { Geen, Systeem, Variabele, Regels } deel = Deel::Geen;
    TBronVariabele* v = nullptr;
    std::size_t inputs = 0, outputs = 0;
    // -1 means "not given". They are doubles because Getal reads them; a NumInputs of 2.5 then
    // never equals a count.
    double aantalInputs = -1, aantalOutputs = -1, aantalRegels = -1;
    // inputIndex[k] is the position in bron.variabelen of the k-th input, since [Input] and
    // [Output] sections may come in any order.
    std::vector<std::size_t> inputIndex, outputIndex;  // positions in bron.variabelen
    bool type = false;
    std::string aggregatie, defuzzificatie;
    int nummer = 0;
    struct TRuweRegel {
        int regel;
        std::vector<double> voor, na;
        double gewicht, koppel;
    };
    std::vector<TRuweRegel> ruw;
    for (std::string_view r : Regels(tekst)) {
        l.Regelnummer(++nummer);
        r = Trim(ZonderCommentaar(r, "%#"));
        if (r.empty()) continue;
        // The digits after [Input or [Output are not checked: the order in which the sections
        // appear sets each variable's position.
        if (r.front() == '[') {
            if (r == "[System]") {
                deel = Deel::Systeem;
            } else if (r == "[Rules]") {
                deel = Deel::Regels;
            } else if (BegintMet(r, "[Input") || BegintMet(r, "[Output")) {
                const bool output = BegintMet(r, "[Output");
                deel = Deel::Variabele;
                bron.variabelen.emplace_back();
                bron.variabelen.back().output = output;
                (output ? outputIndex : inputIndex).push_back(bron.variabelen.size() - 1);
                ++(output ? outputs : inputs);
                v = &bron.variabelen.back();
                // Checked after the push, which is still before the next variable could be added.
                if (bron.variabelen.size() > MaxTermen) return l.Fout("te veel variabelen");
            } else {
                return l.Fout("onbekend deel " + Citaat(r));
            }
            continue;
        }
        if (deel == Deel::Regels) {
            // The form "1 2, 3 (1) : 1": antecedent indices before the comma, consequent indices
            // up to '(', the weight in parentheses, and the connective after the colon, with the
            // four signs in that order.
            const std::size_t komma = r.find(',');
            const std::size_t haak = r.find('(');
            const std::size_t dubbel = r.find(':');
            const std::size_t sluit = r.find(')');
            if (komma == std::string_view::npos || haak == std::string_view::npos ||
                sluit == std::string_view::npos || dubbel == std::string_view::npos ||
                !(komma < haak && haak < sluit && sluit < dubbel))
                return l.Fout("regel niet in de vorm 'a b, c (w) : k'");
            // Weight and connective start at 1 and are then overwritten by what the line holds.
            TRuweRegel rr{nummer, {}, {}, 1, 1};
            if (!l.Getallen(Woorden(r.substr(0, komma)), 0, rr.voor) ||
                !l.Getallen(Woorden(r.substr(komma + 1, haak - komma - 1)), 0, rr.na) ||
                !l.Getal(r.substr(haak + 1, sluit - haak - 1), rr.gewicht) ||
                !l.Getal(r.substr(dubbel + 1), rr.koppel))
                return false;
            if (ruw.size() >= MaxRegels) return l.Fout("te veel regels");
            ruw.push_back(std::move(rr));
            continue;
        }
        const std::size_t is = r.find('=');
        if (is == std::string_view::npos) return l.Fout("verwacht 'sleutel=waarde'");
        const std::string_view sleutel = Trim(r.substr(0, is));
        const std::string_view waarde = Trim(r.substr(is + 1));
        std::string tekstwaarde;
        if (deel == Deel::Systeem) {
            // An unquoted Name leaves tekstwaarde empty, so the controller gets no name. Keys not
            // listed here are passed over by the continue below.
            const bool quote = Aanhalingen(waarde, tekstwaarde);
            if (sleutel == "Name") {
                bron.naam = tekstwaarde;
            } else if (sleutel == "Type") {
                // fuzzylite writes a controller with a Mamdani and a Takagi-Sugeno output as
                // 'hybrid'; the import judges each output's terms.
                if (Klein(tekstwaarde) != "mamdani" && Klein(tekstwaarde) != "hybrid")
                    return l.Fout("type " + Citaat(tekstwaarde) +
                                  ": alleen Mamdani-regelaars passen in het model");
                type = true;
            } else if (sleutel == "NumInputs" || sleutel == "NumOutputs" || sleutel == "NumRules") {
                double& n = sleutel == "NumInputs"    ? aantalInputs
                            : sleutel == "NumOutputs" ? aantalOutputs
                                                      : aantalRegels;
                // The three counts are only compared at the end of the file.
                if (!l.Getal(waarde, n)) return false;
            } else if (sleutel == "AndMethod" || sleutel == "OrMethod" || sleutel == "ImpMethod" ||
                       sleutel == "AggMethod" || sleutel == "DefuzzMethod") {
                if (!quote)
                    return l.Fout(std::string(sleutel) + " staat niet tussen aanhalingstekens");
                // And, Or and Imp go to the single block. Agg and Defuzz are held back and given
                // to every output at the end, since outputs may be read before or after [System].
                TBronBlok& b = bron.blokken.front();
                (sleutel == "AndMethod"   ? b.conjunctie
                 : sleutel == "OrMethod"  ? b.disjunctie
                 : sleutel == "ImpMethod" ? b.implicatie
                 : sleutel == "AggMethod" ? aggregatie
                                          : defuzzificatie) = tekstwaarde;
            }
            continue;
        }
        // A key before any section header, or in a [System] section, is refused here.
        if (deel != Deel::Variabele || !v)
            return l.Fout(std::string(sleutel) + " staat buiten een deel");
        if (sleutel == "Name") {
            if (!Aanhalingen(waarde, tekstwaarde) || tekstwaarde.empty())
                return l.Fout("naam staat niet tussen aanhalingstekens");
            // Checked against the variables read so far, so each name is compared once with every
            // earlier one.
            for (const TBronVariabele& ander : bron.variabelen)
                if (&ander != v && ander.naam == tekstwaarde)
                    return l.Fout("variabele " + Citaat(tekstwaarde) + " staat er twee keer");
            v->naam = tekstwaarde;
        } else if (sleutel == "Range") {
            // Expects "[0 10]": two numbers between brackets, separated by whitespace.
            if (waarde.size() < 2 || waarde.front() != '[' || waarde.back() != ']')
                return l.Fout("Range staat niet tussen [ ]");
            const auto w = Woorden(waarde.substr(1, waarde.size() - 2));
            if (w.size() != 2) return l.Fout("Range heeft twee getallen nodig");
            if (!l.Getal(w[0], v->min) || !l.Getal(w[1], v->max)) return false;
            if (v->min > v->max) return l.Fout("Range loopt niet van klein naar groot");
            v->heeftBereik = true;
        } else if (BegintMet(sleutel, "MF")) {
            // MFk='name':'type',[params]
            std::string naam, soortnaam;
            // For "MF1='cold':'trimf',[0 5 10]", dp is the quote that closes 'cold', the name is
            // read up to and including it, the kind runs from the quote after the colon up to '['
            // without the comma, and the numbers lie between '[' and the last ']'.
            const std::size_t dp = waarde.find("':'");
            const std::size_t haak = waarde.find('[');
            if (dp == std::string_view::npos || haak == std::string_view::npos ||
                waarde.back() != ']' || haak < dp)
                return l.Fout("term niet in de vorm 'naam':'soort',[getallen]");
            naam = std::string(Trim(waarde.substr(0, dp + 1)));
            if (!Aanhalingen(naam, naam)) return l.Fout("term zonder naam");
            std::string_view soort = Trim(waarde.substr(dp + 2, haak - dp - 2));
            if (!soort.empty() && soort.back() == ',') soort.remove_suffix(1);
            if (!Aanhalingen(soort, soortnaam))
                return l.Fout("soort staat niet tussen aanhalingstekens");
            TTermSoort s;
            if (!SoortVanFis(soortnaam, s))
                return l.Fout("term " + Citaat(naam) + ": soort " + Citaat(soortnaam) +
                              " is onbekend");
            std::vector<double> p;
            if (!l.Getallen(Woorden(waarde.substr(haak + 1, waarde.size() - haak - 2)), 0, p))
                return false;
            // Reordered before NieuweTerm, so the count and height check sees fuzzylite's order.
            FisVolgorde(s, p);
            if (!l.NieuweTerm(*v, naam, s, std::move(p))) return false;
        } else if (sleutel != "NumMFs" && sleutel != "Enabled" && sleutel != "Default" &&
                   sleutel != "LockPrevious" && sleutel != "LockRange" && sleutel != "LockValid") {
            // The other keys are fuzzylite's own, for what the model has not.
            return l.Fout("onbekende sleutel " + Citaat(sleutel));
        }
    }
    l.Regelnummer(0);
    if (!type) return l.Fout("het deel [System] met Type ontbreekt");
    // A missing NumInputs or NumOutputs stays -1, matches no count and is refused.
    if (aantalInputs != static_cast<double>(inputs) ||
        aantalOutputs != static_cast<double>(outputs))
        return l.Fout("NumInputs en NumOutputs passen niet bij de delen [Input] en [Output]");
    // Every output gets the same aggregation and defuzzifier, since [System] names one of each.
    for (TBronVariabele& var : bron.variabelen) {
        if (var.naam.empty()) return l.Fout("een variabele heeft geen naam");
        if (var.output) {
            var.aggregatie = aggregatie;
            var.defuzzifier = defuzzificatie;
        }
    }
    for (const TRuweRegel& rr : ruw) {
        l.Regelnummer(rr.regel);
        // Each rule must list exactly one index per input and one per output, where 0 means the
        // variable does not take part.
        if (rr.voor.size() != inputs || rr.na.size() != outputs)
            return l.Fout("regel noemt niet elke input en output een keer");
        TBronRegel regel;
        regel.nummer = static_cast<int>(bron.regels.size()) + 1;
        regel.gewicht = rr.gewicht;
        // One connective per rule: all antecedents are joined by "and" or all by "or".
        if (rr.koppel != 1 && rr.koppel != 2) return l.Fout("koppeling is 1 (and) of 2 (or)");
        auto term = [&](std::size_t var, double index, TBronConditie& c) {
            const TBronVariabele& bv = bron.variabelen[var];
            c.variabele = bv.naam;
            // A negative index means "not". The integer part is the 1-based term number and a
            // fraction is kept as a hedge text: -2.3 gives niet, the hedge "(index -2.3)" and the
            // second term.
            c.niet = index < 0;
            const double a = std::fabs(index);
            const double heel = std::floor(a);
            if (heel != a) {
                // fuzzylite writes a hedge as the fraction of the index.
                char tekst[32];
                std::snprintf(tekst, sizeof tekst, "%g", index);
                c.hedges.push_back(std::string("(index ") + tekst + ")");
            }
            if (heel < 1 || heel > static_cast<double>(bv.termen.size()))
                return l.Fout("regel noemt term " + std::to_string(static_cast<long long>(heel)) +
                              " van " + bv.naam + ", die heeft " +
                              std::to_string(bv.termen.size()) + " termen");
            c.term = bv.termen[static_cast<std::size_t>(heel) - 1].naam;
            return true;
        };
        for (std::size_t k = 0; k < inputs; ++k) {
            // Index 0 leaves the input out, so a rule of only zeros before the comma has no
            // conditions and is still accepted.
            if (rr.voor[k] == 0) continue;
            TBronConditie c;
            if (!term(inputIndex[k], rr.voor[k], c)) return false;
            // Connectives stand only between conditions, one fewer than there are conditions.
            if (!regel.condities.empty()) regel.koppels.push_back(rr.koppel == 1 ? "and" : "or");
            regel.condities.push_back(std::move(c));
        }
        for (std::size_t k = 0; k < outputs; ++k) {
            if (rr.na[k] == 0) continue;
            TBronConditie c;
            if (!term(outputIndex[k], rr.na[k], c)) return false;
            regel.conclusies.push_back(std::move(c));
        }
        // Unlike the antecedent, at least one output must be named.
        if (regel.conclusies.empty()) return l.Fout("regel zonder conclusie");
        bron.regels.push_back(std::move(regel));
    }
    // fuzzylite reads every rule that stands there, whatever NumRules says.
    if (aantalRegels >= 0 && aantalRegels != static_cast<double>(bron.regels.size()))
        bron.opmerkingen.push_back(
            "NumRules zegt " + std::to_string(static_cast<long long>(aantalRegels)) +
            ", er staan " + std::to_string(bron.regels.size()) + " regels; alle zijn gelezen");
    // After the rules, as in LeesFll, so the named terms exist.
    if (bron.eigenExport) WerkbankPunten(tekst, "%", bron);
    return true;
}

namespace {

// tekst is a view into the cleaned text that FclOpdrachten fills, which must outlive the
// statements.
struct TOpdracht {
    int regel;
    std::string_view tekst;
};

// The statements of an FCL text with their lines: comments (// to the end of the line, (* *))
// removed, split at the semicolons and the line ends.
bool FclOpdrachten(std::string_view tekst, std::string& schoon, std::vector<TOpdracht>& uit,
                   TLezer& l) {
    schoon.clear();
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst.compare(i, 2, "//") == 0) {
            while (i < tekst.size() && tekst[i] != '\n') ++i;
            // The line end itself is kept, so the next line keeps its number.
            if (i < tekst.size()) schoon += '\n';
        } else if (tekst.compare(i, 2, "(*") == 0) {
            const std::size_t einde = tekst.find("*)", i + 2);
            if (einde == std::string_view::npos) {
                // The line of an unclosed comment is the count of line ends copied so far plus
                // one.
                l.Regelnummer(static_cast<int>(std::count(schoon.begin(), schoon.end(), '\n')) + 1);
                return l.Fout("commentaar '(*' zonder '*)'");
            }
            // Keep the line ends so that line numbers stay true.
            for (std::size_t j = i; j < einde; ++j)
                if (tekst[j] == '\n') schoon += '\n';
            // Points at the ')' of "*)"; the loop's ++i moves past it.
            i = einde + 1;
        } else {
            schoon += tekst[i];
        }
    }
    int nummer = 0;
    for (std::string_view r : Regels(schoon)) {
        ++nummer;
        std::size_t begin = 0;
        for (std::size_t i = 0; i <= r.size(); ++i)
            if (i == r.size() || r[i] == ';') {
                const std::string_view o = Trim(r.substr(begin, i - begin));
                if (!o.empty()) uit.push_back({nummer, o});
                begin = i + 1;
            }
    }
    return true;
}

}  // namespace

bool LeesFcl(std::string_view tekst, TBron& bron, TBronFout& fout) {
    bron = {};
    bron.formaat = TBronFormaat::Fcl;
    bron.eigenExport = IsEigenExport(tekst);
    TLezer l(bron, fout);
    if (!Controleer(tekst, l)) return false;
    std::string schoon;
    std::vector<TOpdracht> opdrachten;
    if (!FclOpdrachten(tekst, schoon, opdrachten, l)) return false;
    enum class Deel { Geen, Blok, Invoer, Uitvoer, Fuzzify, Defuzzify, Regels, Einde };
    // deel is the section being read and blok whether FUNCTION_BLOCK was seen; each statement is
    // judged by the two together.
    Deel deel = Deel::Geen;
    TBronVariabele* v = nullptr;
    bool blok = false;
    for (const TOpdracht& o : opdrachten) {
        l.Regelnummer(o.regel);
        const std::vector<std::string_view> w = Woorden(o.tekst);
        // w is never empty, because FclOpdrachten keeps only statements that are not empty after
        // trimming.
        const std::string eerste = Klein(w[0]);
        auto waarde = [&]() {
            const std::size_t is = o.tekst.find(":=");
            // The text after the first ":=", or an empty view when there is none.
            return is == std::string_view::npos ? std::string_view{} : Trim(o.tekst.substr(is + 2));
        };
        // "SLEUTEL : WAARDE" (METHOD, ACCU, AND, OR, ACT).
        auto keuze = [&]() {
            // The text after the first colon: "ACCU : MAX" gives "MAX".
            const std::size_t dp = o.tekst.find(':');
            return dp == std::string_view::npos ? std::string{}
                                                : std::string(Trim(o.tekst.substr(dp + 1)));
        };
        // Checked before everything else, so any statement after END_FUNCTION_BLOCK is refused.
        if (deel == Deel::Einde) return l.Fout("tekst na END_FUNCTION_BLOCK");
        if (eerste == "function_block") {
            if (blok) return l.Fout("FUNCTION_BLOCK staat er twee keer");
            blok = true;
            deel = Deel::Blok;
            if (w.size() > 1) bron.naam = std::string(w[1]);
            continue;
        }
        if (!blok) return l.Fout("verwacht FUNCTION_BLOCK");
        if (eerste == "end_function_block") {
            if (deel != Deel::Blok) return l.Fout("END_FUNCTION_BLOCK midden in een blok");
            deel = Deel::Einde;
            continue;
        }
        switch (deel) {
            case Deel::Blok:
                if (eerste == "var_input" || eerste == "var_output") {
                    deel = eerste == "var_input" ? Deel::Invoer : Deel::Uitvoer;
                } else if (eerste == "fuzzify" || eerste == "defuzzify") {
                    // The variable must have been declared in a VAR_INPUT or VAR_OUTPUT section
                    // above, and FUZZIFY goes only with an input, DEFUZZIFY only with an output.
                    if (w.size() != 2) return l.Fout(std::string(w[0]) + " zonder naam");
                    v = l.Variabele(w[1]);
                    if (!v) return l.Fout("variabele " + Citaat(w[1]) + " is niet gedeclareerd");
                    if (v->output != (eerste == "defuzzify"))
                        return l.Fout(std::string(w[0]) + " past niet bij de declaratie van " +
                                      v->naam);
                    deel = eerste == "fuzzify" ? Deel::Fuzzify : Deel::Defuzzify;
                } else if (eerste == "term" || eerste == "range") {
                    return l.Fout(std::string(w[0]) +
                                  " staat voor zijn variabele (buiten FUZZIFY of DEFUZZIFY)");
                } else if (eerste == "ruleblock") {
                    if (bron.blokken.size() >= MaxTermen) return l.Fout("te veel RULEBLOCKs");
                    bron.blokken.emplace_back();
                    deel = Deel::Regels;
                } else {
                    return l.Fout("onbekende opdracht " + Citaat(w[0]));
                }
                break;
            case Deel::Invoer:
            case Deel::Uitvoer: {
                if (eerste == "end_var") {
                    deel = Deel::Blok;
                    break;
                }
                // Only the part before the colon is used; the declared type is not checked.
                const std::size_t dp = o.tekst.find(':');
                if (dp == std::string_view::npos) return l.Fout("verwacht 'naam : REAL'");
                if (!l.NieuweVariabele(o.tekst.substr(0, dp), deel == Deel::Uitvoer)) return false;
                break;
            }
            case Deel::Fuzzify:
            case Deel::Defuzzify: {
                if (eerste == (deel == Deel::Fuzzify ? "end_fuzzify" : "end_defuzzify")) {
                    deel = Deel::Blok;
                    v = nullptr;
                } else if (eerste == "range") {
                    // "(0 .. 10)" becomes " 0 .. 10 " and is split at "..", so "(0..10)" reads the
                    // same way.
                    std::string r(waarde());
                    for (char& c : r)
                        if (c == '(' || c == ')') c = ' ';
                    const std::size_t punten = r.find("..");
                    if (punten == std::string::npos) return l.Fout("RANGE in de vorm (a .. b)");
                    if (!l.Getal(std::string_view(r).substr(0, punten), v->min) ||
                        !l.Getal(std::string_view(r).substr(punten + 2), v->max))
                        return false;
                    if (v->min > v->max)
                        return l.Fout("RANGE van " + v->naam + " loopt niet van klein naar groot");
                    v->heeftBereik = true;
                } else if (eerste == "term") {
                    // Three forms: points "(0, 0) (5, 1) (10, 0)" make a Discrete term, a single
                    // number makes a Singleton, and otherwise a kind name with its numbers, as
                    // "trian 0 5 10". "TERM cold := (0, 1) (10, 0)" gives p {0, 1, 10, 0}.
                    const std::size_t is = o.tekst.find(":=");
                    if (is == std::string_view::npos) return l.Fout("verwacht 'TERM naam := ...'");
                    // Skips the four letters of the first word, which is "term" in some case.
                    const std::string_view naam = Trim(o.tekst.substr(4, is - 4));
                    const std::string_view def = waarde();
                    std::vector<double> p;
                    TTermSoort soort;
                    if (!def.empty() && def.front() == '(') {
                        std::string punten(def);
                        for (char& c : punten)
                            if (c == '(' || c == ')' || c == ',') c = ' ';
                        if (!l.Getallen(Woorden(punten), 0, p)) return false;
                        // Checked here already, because NieuweTerm would drop an odd last number
                        // of a Discrete term as a height.
                        if (p.size() % 2) return l.Fout("punten komen in paren (x, y)");
                        soort = TTermSoort::Discrete;
                    } else if (const auto dw = Woorden(def);
                               dw.size() == 1 && !dw[0].empty() &&
                               std::string_view("0123456789+-.").find(dw[0][0]) !=
                                   std::string_view::npos) {
                        // A singleton, as IEC 61131-7 writes one (and fuzzylite a constant).
                        if (!l.Getallen(dw, 0, p)) return false;
                        // "TERM nul := 0" is a singleton at 0.
                        soort = TTermSoort::Singleton;
                    } else {
                        if (dw.empty()) return l.Fout("term " + Citaat(naam) + " zonder vorm");
                        if (!SoortVanFll(dw[0], soort))
                            return l.Fout("term " + Citaat(naam) + " van " + v->naam + ": soort " +
                                          Citaat(dw[0]) + " is onbekend");
                        if (soort != TTermSoort::Function && !l.Getallen(dw, 1, p)) return false;
                    }
                    if (!l.NieuweTerm(*v, naam, soort, std::move(p))) return false;
                } else if (deel == Deel::Defuzzify && (eerste == "method" || eerste == "accu")) {
                    (eerste == "method" ? v->defuzzifier : v->aggregatie) = keuze();
                } else if (deel == Deel::Defuzzify && eerste == "default") {
                    // The value when nothing fires; the workbench has none.
                } else if (eerste == "lock" || eerste == "enabled") {
                } else {
                    return l.Fout("onbekende opdracht " + Citaat(w[0]));
                }
                break;
            }
            case Deel::Regels:
                if (eerste == "end_ruleblock") {
                    deel = Deel::Blok;
                } else if (eerste == "and" || eerste == "or" || eerste == "act" ||
                           eerste == "accu" || eerste == "activation") {
                    const std::string k = keuze();
                    TBronBlok& b = bron.blokken.back();
                    if (eerste == "and")
                        b.conjunctie = k;
                    else if (eerste == "or")
                        b.disjunctie = k;
                    else if (eerste == "act")
                        b.implicatie = k;
                    else if (eerste == "activation")
                        b.activatie = k;
                    else
                        for (TBronVariabele& var : bron.variabelen)
                            if (var.output && var.aggregatie.empty()) var.aggregatie = k;
                } else if (eerste == "rule") {
                    const std::size_t dp = o.tekst.find(':');
                    if (dp == std::string_view::npos) return l.Fout("verwacht 'RULE n : if ...'");
                    // Only the text after the colon is passed on; the number after RULE is not
                    // used, as Regel numbers the rules in reading order.
                    if (!l.Regel(o.tekst.substr(dp + 1))) return false;
                } else {
                    return l.Fout("onbekende opdracht " + Citaat(w[0]));
                }
                break;
            case Deel::Geen:
            case Deel::Einde:
                break;
        }
    }
    l.Regelnummer(0);
    if (!blok) return l.Fout("geen FUNCTION_BLOCK gevonden");
    // A file that stops inside a section or before END_FUNCTION_BLOCK is refused as a whole.
    if (deel != Deel::Einde) return l.Fout("het bestand houdt op voor END_FUNCTION_BLOCK");
    if (bron.eigenExport) WerkbankPunten(tekst, "//", bron);
    return true;
}

bool LeesBron(TBronFormaat formaat, std::string_view tekst, TBron& bron, TBronFout& fout) {
    // Any value other than Fll and Fis is read as FCL.
    const bool gelezen = formaat == TBronFormaat::Fll   ? LeesFll(tekst, bron, fout)
                         : formaat == TBronFormaat::Fis ? LeesFis(tekst, bron, fout)
                                                        : LeesFcl(tekst, bron, fout);
    if (!gelezen) return false;
    // A file cut short may lack a range; without one no term can be placed.
    for (const TBronVariabele& v : bron.variabelen)
        if (!v.heeftBereik) {
            fout = {0, "variabele " + v.naam + " heeft geen bereik"};
            return false;
        }
    // Checked after the ranges, so an empty source, whose loop above finds nothing, is still
    // refused.
    if (bron.variabelen.empty()) {
        fout = {0, "het bestand bevat geen variabelen"};
        return false;
    }
    return true;
}
