// Text: the core keeps Windows-1252 bytes, as the project file stores them; file names, a shell and
// the other tools' formats speak UTF-8. Every crossing between the two, the check that UTF-8 is
// well-formed, and the escapes that make any bytes safe to echo are here, so that all of them agree
// on what a character is.
//
// The five bytes Windows-1252 leaves undefined map to the C1 controls, as Windows itself does, so
// every byte survives a round trip. Only well-formed UTF-8 counts as a character: no overlong
// forms, no surrogates, nothing above U+10FFFF, nothing cut off.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

char32_t Cp1252NaarUnicode(unsigned char byte);
// nullopt for a character that Windows-1252 cannot represent.
std::optional<char> UnicodeNaarCp1252(char32_t teken);

// The length of the well-formed UTF-8 character at the start of `utf8`, or 0 when there is none.
std::size_t Utf8Lengte(std::string_view utf8);
bool GeldigeUtf8(std::string_view utf8);
// The characters of UTF-8 text; every byte that begins no well-formed character is one U+FFFD.
std::vector<char32_t> Utf8Tekens(std::string_view utf8);
void VoegUtf8Toe(std::string& uit, char32_t teken);

std::string Cp1252NaarUtf8(std::string_view cp1252);
// nullopt when the text is not well-formed UTF-8 or holds a character that Windows-1252 lacks.
std::optional<std::string> Utf8NaarCp1252(std::string_view utf8);
// For a message: `vervanging` for every character Windows-1252 lacks and for every byte that begins
// no well-formed character, so that a file name or a system's reason always shows.
std::string Utf8NaarCp1252(std::string_view utf8, char vervanging);

// UTF-8 for a terminal: control characters (C0, DEL, and C1) and bytes that begin no well-formed
// character as \xHH escapes, so that input echoed in a message can neither be cut short by a NUL
// nor steer the terminal.
std::string Zichtbaar(std::string_view utf8);

// ASCII letters only: names and options compare without regard to case, whatever the locale.
std::string KleineLetters(std::string tekst);
std::string GroteLetters(std::string tekst);
// A sentence that goes on after a colon: "Geen toegang" becomes "geen toegang".
std::string KleineBeginletter(std::string zin);
