// Numbers as Dutch text writes them for people: a decimal comma, no grouping of thousands, and the
// same text whatever the locale. Files and JSON keep the C form with every bit; this is for what a
// person reads.
#pragma once

#include <string>

// Exactly `decimalen` decimals, rounded to nearest: 0.5 with two gives "0,50".
std::string Decimaal(double getal, int decimalen);
// At most `decimalen` decimals, without trailing zeros, and "0" rather than "-0": a person reads
// 88,22 where the double holds 88.22000000000001.
std::string DecimaalKort(double getal, int decimalen);
// The shortest text that reads back as the same double.
std::string DecimaalExact(double getal);
