/*
 * Converts text between Windows-1252 bytes and UTF-8, and makes bytes visible. Windows-1252 is
 * Latin-1 except for 0x80..0x9F, which Tabel80 maps both ways. Utf8Lengte measures one well-formed
 * UTF-8 sequence or returns 0, and every UTF-8 reader here steps by it, treating each 0 as one bad
 * byte. VoorElkTeken turns that walk into characters, with U+FFFD for a bad byte. The case helpers
 * change ASCII letters only.
 */
#include "model/Tekenset.h"

namespace {

// 0x80..0x9F; everything else is Latin-1.
constexpr char32_t Tabel80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t Vervangingsteken = 0xFFFD;

// The character at the start of `utf8`, which Utf8Lengte found well-formed and `lengte` long.
char32_t Decodeer(std::string_view utf8, std::size_t lengte) {
    const unsigned char eerste = static_cast<unsigned char>(utf8[0]);
    // Masker is indexed by lengte (1..4) and keeps the lead byte's payload bits. For C3 A9, C3 &
    // 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
    static constexpr unsigned char Masker[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t teken = eerste & Masker[lengte];
    for (std::size_t k = 1; k < lengte; ++k)
        teken = (teken << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    return teken;
}

template <typename Functie>
void VoorElkTeken(std::string_view utf8, Functie functie) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = Utf8Lengte(utf8.substr(i));
        // The callback gets length 0 for an ill-formed byte, so it can tell that byte from a real
        // U+FFFD. The walk then moves one byte on, so it always ends.
        functie(n == 0 ? Vervangingsteken : Decodeer(utf8.substr(i), n), n);
        i += n == 0 ? 1 : n;
    }
}

}  // namespace

char32_t Cp1252NaarUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Tabel80[byte - 0x80] : char32_t{byte};
}

std::optional<char> UnicodeNaarCp1252(char32_t teken) {
    // Below 0x80 and in 0xA0..0xFF the byte equals the code point. Anything else is searched in
    // the table, and a character found in neither gives nullopt.
    if (teken < 0x80 || (teken >= 0xA0 && teken <= 0xFF)) return static_cast<char>(teken);
    for (int i = 0; i < 32; ++i)
        if (Tabel80[i] == teken) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::size_t Utf8Lengte(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto tussen = [&](std::size_t i, unsigned lo, unsigned hi) {
        // tussen also checks the index, so a sequence cut off at the end of s gives 0 instead of
        // reading past it.
        return i < s.size() && b(i) >= lo && b(i) <= hi;
    };
    const unsigned u = b(0);
    if (u < 0x80) return 1;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (u >= 0xC2 && u <= 0xDF) return tussen(1, 0x80, 0xBF) ? 2 : 0;
    if (u >= 0xE0 && u <= 0xEF) {
        // E0 would be overlong below A0; ED from A0 on is a surrogate.
        const unsigned lo = u == 0xE0 ? 0xA0 : 0x80, hi = u == 0xED ? 0x9F : 0xBF;
        return tussen(1, lo, hi) && tussen(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (u >= 0xF0 && u <= 0xF4) {
        // F0 would be overlong below 90; F4 from 90 on lies above U+10FFFF.
        const unsigned lo = u == 0xF0 ? 0x90 : 0x80, hi = u == 0xF4 ? 0x8F : 0xBF;
        return tussen(1, lo, hi) && tussen(2, 0x80, 0xBF) && tussen(3, 0x80, 0xBF) ? 4 : 0;
    }
    // Continuation bytes 80..BF, C0, C1 and F5..FF cannot start a sequence.
    return 0;
}

bool GeldigeUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = Utf8Lengte(utf8.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::vector<char32_t> Utf8Tekens(std::string_view utf8) {
    std::vector<char32_t> tekens;
    VoorElkTeken(utf8, [&](char32_t c, std::size_t) { tekens.push_back(c); });
    return tekens;
}

void VoegUtf8Toe(std::string& uit, char32_t c) {
    if (c < 0x80) {
        uit.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        uit.push_back(static_cast<char>(0xC0 | (c >> 6)));
        uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        uit.push_back(static_cast<char>(0xE0 | (c >> 12)));
        uit.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        uit.push_back(static_cast<char>(0xF0 | (c >> 18)));
        uit.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        uit.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Cp1252NaarUtf8(std::string_view cp1252) {
    std::string uit;
    // Each byte becomes one to three UTF-8 bytes, so the input size is a lower bound.
    uit.reserve(cp1252.size());
    for (const char b : cp1252) VoegUtf8Toe(uit, Cp1252NaarUnicode(static_cast<unsigned char>(b)));
    return uit;
}

std::optional<std::string> Utf8NaarCp1252(std::string_view utf8) {
    std::string uit;
    bool gelukt = true;
    VoorElkTeken(utf8, [&](char32_t c, std::size_t lengte) {
        // An ill-formed byte fails without a lookup. The walk still runs to the end, but any
        // failure discards uit.
        const std::optional<char> b = lengte == 0 ? std::nullopt : UnicodeNaarCp1252(c);
        if (b) uit.push_back(*b);
        gelukt = gelukt && b.has_value();
    });
    if (!gelukt) return std::nullopt;
    return uit;
}

std::string Utf8NaarCp1252(std::string_view utf8, char vervanging) {
    std::string uit;
    VoorElkTeken(utf8, [&](char32_t c, std::size_t lengte) {
        const std::optional<char> b = lengte == 0 ? std::nullopt : UnicodeNaarCp1252(c);
        // Each character or ill-formed byte becomes exactly one output byte.
        uit.push_back(b ? *b : vervanging);
    });
    return uit;
}

std::string Zichtbaar(std::string_view tekst) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uit;
    uit.reserve(tekst.size());
    const auto escape = [&](unsigned char c) {
        uit += "\\x";
        uit += Hex[c >> 4];
        uit += Hex[c & 15];
    };
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t n = Utf8Lengte(tekst.substr(i));
        const char32_t c = n == 0 ? Vervangingsteken : Decodeer(tekst.substr(i), n);
        // C0 controls, DEL and C1 controls are escaped byte by byte, so U+0085 (C2 85) becomes
        // \xC2\x85. An ill-formed byte is escaped alone.
        const bool besturing = n > 0 && (c < 0x20 || (c >= 0x7F && c < 0xA0));
        if (n == 0 || besturing) {
            for (std::size_t k = 0; k < (n == 0 ? 1 : n); ++k)
                escape(static_cast<unsigned char>(tekst[i + k]));
        } else {
            uit.append(tekst.substr(i, n));
        }
        i += n == 0 ? 1 : n;
    }
    return uit;
}

// Bytes of non-ASCII characters are 0x80 or above and pass through unchanged.
std::string KleineLetters(std::string tekst) {
    for (char& c : tekst)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tekst;
}

std::string GroteLetters(std::string tekst) {
    for (char& c : tekst)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return tekst;
}

std::string KleineBeginletter(std::string zin) {
    if (!zin.empty() && zin[0] >= 'A' && zin[0] <= 'Z')
        zin[0] = static_cast<char>(zin[0] - 'A' + 'a');
    return zin;
}
