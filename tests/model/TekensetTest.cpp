// Text between Windows-1252 and UTF-8: what counts as a character, what survives, and what a
// message or a terminal gets to see of bytes that are not text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/Tekenset.h"

namespace {

// All 256 bytes, taken to UTF-8 and back, return unchanged with or without a replacement
// character, so neither direction loses a byte.
TEST(Tekenset, ElkeByteOverleeftDeRondgangDoorUtf8) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252NaarUtf8(alle);
    EXPECT_TRUE(GeldigeUtf8(utf8));
    EXPECT_EQ(Utf8NaarCp1252(utf8), alle);
    EXPECT_EQ(Utf8NaarCp1252(utf8, '?'), alle);
    // Bytes from 0x80 to 0x9F become three- and two-byte sequences, not the code points of the
    // same number.
    EXPECT_EQ(Cp1252NaarUtf8("\x80\x9C"), "\xE2\x82\xAC\xC5\x93");
}

// Three answers per case: whether the bytes are well-formed; a converted string, or nullopt when
// anything is malformed or outside the set; and a message form where each well-formed character
// outside the set becomes one '?' and each bad byte its own, so a four-byte character gives one
// '?' but the three bad bytes of an overlong form give three.
TEST(Tekenset, AlleenWelgevormdeUtf8IsEenTeken) {
    struct Geval {
        const char* wat;
        std::string utf8;
        bool welgevormd;
        std::optional<std::string> streng;  // nullopt: refused
        std::string melding;                // with '?' in place of what cannot show
    };
    const Geval gevallen[] = {
        {"ascii", "Temp", true, "Temp", "Temp"},
        {"latin-1", "W\xC3\xA4rme", true, "W\xE4rme", "W\xE4rme"},
        {"euro, three bytes", "\xE2\x82\xAC", true, "\x80", "\x80"},
        {"outside the set", "\xCE\xA9m", true, std::nullopt, "?m"},
        {"four bytes, outside the set", "a\xF0\x9F\x98\x80", true, std::nullopt, "a?"},
        {"overlong NUL", "a\xC0\x80", false, std::nullopt, "a??"},
        {"overlong letter", "\xC1\x81", false, std::nullopt, "??"},
        {"overlong three bytes", "\xE0\x80\xAF", false, std::nullopt, "???"},
        {"surrogate", "\xED\xA0\x80", false, std::nullopt, "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, std::nullopt, "????"},
        {"cut off", "x\xC3", false, std::nullopt, "x?"},
        {"lone continuation", "\x80z", false, std::nullopt, "?z"},
        {"no lead byte", "\xFF", false, std::nullopt, "?"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(GeldigeUtf8(g.utf8), g.welgevormd) << g.wat;
        EXPECT_EQ(Utf8NaarCp1252(g.utf8), g.streng) << g.wat;
        EXPECT_EQ(Utf8NaarCp1252(g.utf8, '?'), g.melding) << g.wat;
    }
}

// Utf8Tekens yields U+FFFD for each bad byte, so a bad two-byte sequence gives two, and decoding
// picks up again at the next good sequence.
TEST(Tekenset, ElkeFouteByteIsEenVervangingsteken) {
    EXPECT_EQ(Utf8Tekens("a\xC0\x80\xC3\xA4"), (std::vector<char32_t>{'a', 0xFFFD, 0xFFFD, 0xE4}));
    EXPECT_EQ(Utf8Tekens("\xED\xA0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD, 0xFFFD}));
}

// The first and last code points of each UTF-8 length, from one to four bytes, encode and decode
// to themselves, and Utf8Lengte gives the full byte count of each.
TEST(Tekenset, ElkeLengteVanUtf8HeeftZijnGrenzen) {
    for (const char32_t c :
         {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
          char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string utf8;
        VoegUtf8Toe(utf8, c);
        EXPECT_EQ(Utf8Lengte(utf8), utf8.size()) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(Utf8Tekens(utf8), std::vector<char32_t>{c})
            << std::hex << static_cast<unsigned>(c);
    }
}

// Zichtbaar writes each control byte, each UTF-8-encoded C1 control and each byte that is not
// UTF-8 as \xNN in upper-case hex, one escape per byte, while printable text, non-ASCII included,
// passes unchanged.
TEST(Tekenset, ZichtbaarLaatGeenBesturingDoor) {
    struct Geval {
        std::string in, uit;
    };
    const Geval gevallen[] = {
        {"W\xC3\xA4rme 1", "W\xC3\xA4rme 1"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1B[2J\n", "\\x1B[2J\\x0A"},
        {"\x7F", "\\x7F"},
        {"\xC2\x85x", "\\xC2\\x85x"},  // C1 NEL
        {"\xC2\xA0", "\xC2\xA0"},      // no-break space is text
        {"\xFF\xC3", "\\xFF\\xC3"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Zichtbaar(g.in), g.uit) << g.uit;
}

// Case changes touch only ASCII letters; bytes above 0x7F stay as they are, KleineBeginletter
// lowers only the first byte, and an empty string stays empty.
TEST(Tekenset, HoofdlettersAlleenInAscii) {
    EXPECT_EQ(KleineLetters("Zwaartepunt \xC9\xE9 Z"), "zwaartepunt \xC9\xE9 z");
    EXPECT_EQ(GroteLetters("temp_2 \xE9"), "TEMP_2 \xE9");
    EXPECT_EQ(KleineBeginletter("Geen Toegang"), "geen Toegang");
    EXPECT_EQ(KleineBeginletter("\xC9\xE9n"), "\xC9\xE9n");
    EXPECT_EQ(KleineBeginletter(""), "");
}

}  // namespace
