// Names as identifiers for C and for the other tools' formats: ASCII letters, digits and
// underscores, beginning with a letter, distinct within their scope. The same names always give
// the same identifiers, so an export can be regenerated and compared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A name as an identifier: letters with accents lose them (é → e, ß → ss, € → EUR), every other
// character becomes '_', and a name that does not begin with a letter gets `voorloper` in front
// ("2e" → "v2e"); an empty name becomes `voorloper` alone. `utf8`: the name is UTF-8 (a file
// name), not Windows-1252 (a name from the model).
std::string Identificator(std::string_view naam, char voorloper, bool utf8 = false);

// Hands out identifiers that differ from each other and from the reserved words without regard
// to case (the formats differ in whether case counts, and C macros are upper case): the second
// "temp" becomes "temp_2", the third "temp_3".
class TNaamruimte {
  public:
    explicit TNaamruimte(std::vector<std::string> gereserveerd = {});
    std::string Uniek(const std::string& identificator);

  private:
    bool Bezet(const std::string& id) const;
    std::vector<std::string> bezet_;
};

// Words of the formats' rule and block syntax that a name must not be.
const std::vector<std::string>& GereserveerdeWoorden();
