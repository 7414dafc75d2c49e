/*
 * Converts between Windows-1252 bytes and UTF-8, and checks and shows UTF-8 text. One strict
 * validator, SequentieLengte, drives GeldigeUtf8 and Zichtbaar and guards Utf8NaarCp1252 before it
 * decodes. Cp1252NaarUtf8 maps each byte through Cp1252NaarUnicode and encodes the result.
 * Utf8NaarCp1252 decodes each character and maps it back through UnicodeNaarCp1252, giving nullopt
 * for any character without a byte.
 */
#include "tools/Cp1252.h"

#include "model/Tekenset.h"

namespace {

// Writes at most three bytes, so values from 0x10000 up are not encoded correctly. For example,
// 0x20AC gives 0xE0|2, 0x80|(0x82&0x3F) and 0x80|0x2C, that is E2 82 AC.
void VoegUtf8Toe(std::string& uit, char32_t c) {
    if (c < 0x80) {
        uit.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        uit.push_back(static_cast<char>(0xC0 | (c >> 6)));
        uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        uit.push_back(static_cast<char>(0xE0 | (c >> 12)));
        uit.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        uit.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The length of the well-formed UTF-8 sequence at the start of s, or 0 when there is none.
std::size_t SequentieLengte(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto tussen = [&](std::size_t i, unsigned lo, unsigned hi) {
        return i < s.size() && b(i) >= lo && b(i) <= hi;
    };
    // s must not be empty. The lead ranges exclude C0 and C1 (overlong two-byte forms) and F5 and
    // above. E0 needs a second byte from A0 (not overlong), ED one up to 9F (no surrogates), F0
    // one from 90, and F4 one up to 8F (nothing above U+10FFFF). tussen checks the length, so a
    // cut-off sequence gives 0, as does a bare continuation byte.
    const unsigned u = b(0);
    if (u < 0x80) return 1;
    if (u >= 0xC2 && u <= 0xDF) return tussen(1, 0x80, 0xBF) ? 2 : 0;
    if (u >= 0xE0 && u <= 0xEF) {
        const unsigned lo = u == 0xE0 ? 0xA0 : 0x80, hi = u == 0xED ? 0x9F : 0xBF;
        return tussen(1, lo, hi) && tussen(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (u >= 0xF0 && u <= 0xF4) {
        const unsigned lo = u == 0xF0 ? 0x90 : 0x80, hi = u == 0xF4 ? 0x8F : 0xBF;
        return tussen(1, lo, hi) && tussen(2, 0x80, 0xBF) && tussen(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

}  // namespace

bool GeldigeUtf8(std::string_view tekst) {
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t n = SequentieLengte(tekst.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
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
        const unsigned char u = static_cast<unsigned char>(tekst[i]);
        const std::size_t n = SequentieLengte(tekst.substr(i));
        // U+0080 to U+009F are encoded as C2 80 to C2 9F. Both bytes are escaped, so C2 85 becomes
        // "\xC2\x85".
        const bool c1 = n == 2 && u == 0xC2 && static_cast<unsigned char>(tekst[i + 1]) < 0xA0;
        // A malformed byte is escaped alone and the scan resumes at the next byte, so one bad byte
        // does not hide the valid text after it.
        if (n == 0 || (n == 1 && (u < 0x20 || u == 0x7F)) || c1) {
            for (std::size_t k = 0; k < (c1 ? 2u : 1u); ++k)
                escape(static_cast<unsigned char>(tekst[i + k]));
            i += c1 ? 2 : 1;
        } else {
            uit.append(tekst.substr(i, n));
            i += n;
        }
    }
    return uit;
}

std::string Cp1252NaarUtf8(std::string_view cp1252) {
    std::string uit;
    uit.reserve(cp1252.size());
    for (char b : cp1252) {
        const unsigned char u = static_cast<unsigned char>(b);
        VoegUtf8Toe(uit, Cp1252NaarUnicode(u));
    }
    return uit;
}

std::optional<std::string> Utf8NaarCp1252(std::string_view utf8) {
    // Validating first rules out overlong forms and surrogates, which the decoding loop below does
    // not check.
    if (!GeldigeUtf8(utf8)) return std::nullopt;
    std::string uit;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char u = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        std::size_t lengte;
        if (u < 0x80) {
            c = u;
            lengte = 1;
        } else if ((u & 0xE0) == 0xC0) {
            c = u & 0x1F;
            lengte = 2;
        } else if ((u & 0xF0) == 0xE0) {
            c = u & 0x0F;
            lengte = 3;
        } else {
            return std::nullopt;  // four-byte characters are all outside Windows-1252
        }
        if (i + lengte > utf8.size()) return std::nullopt;
        for (std::size_t k = 1; k < lengte; ++k) {
            const unsigned char v = static_cast<unsigned char>(utf8[i + k]);
            if ((v & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (v & 0x3F);
        }
        i += lengte;
        const std::optional<char> b = UnicodeNaarCp1252(c);
        if (!b) return std::nullopt;
        uit.push_back(*b);
    }
    return uit;
}
