/*
 * Formats doubles for people. std::to_chars gives a locale-independent C form, and MetKomma turns
 * its point into a comma. Decimaal falls back to DecimaalExact when fixed notation overflows 64
 * bytes.
 */
#include "model/Decimaal.h"

#include <charconv>

namespace {

std::string MetKomma(const char* begin, const char* einde) {
    std::string s(begin, einde);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

std::string Decimaal(double getal, int decimalen) {
    // Beyond this room (from about 1e59 on) the shortest form, with an exponent, reads better
    // than sixty digits.
    char tekst[64];
    const auto [einde, fout] =
        std::to_chars(tekst, tekst + sizeof tekst, getal, std::chars_format::fixed, decimalen);
    return fout == std::errc{} ? MetKomma(tekst, einde) : DecimaalExact(getal);
}

std::string DecimaalKort(double getal, int decimalen) {
    std::string s = Decimaal(getal, decimalen);
    // Only a comma without an exponent is trimmed: 88.22000000000001 at three decimals gives
    // "88,220" and then "88,22", while "100" keeps its zeros.
    if (s.find(',') != std::string::npos && s.find('e') == std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == ',') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string DecimaalExact(double getal) {
    char tekst[64];
    const auto [einde, fout] = std::to_chars(tekst, tekst + sizeof tekst, getal);
    return fout == std::errc{} ? MetKomma(tekst, einde) : std::string();
}
