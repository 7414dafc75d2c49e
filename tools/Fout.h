// How the evaluator stops: a message for standard error and the exit code that goes with it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

constexpr int FoutBestand = 1;  // the file cannot be read or is refused
constexpr int FoutInvoer = 2;   // wrong arguments or input values

struct TFout {
    int code;
    std::string melding;
};

[[noreturn]] inline void Stop(int code, std::string melding) {
    throw TFout{code, std::move(melding)};
}

inline std::string Aanhalen(std::string_view tekst) { return "'" + std::string(tekst) + "'"; }
