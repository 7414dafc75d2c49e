// Standard output through one buffer of fixed size, written with write(2) in large pieces: when
// the buffer fills and whenever the evaluator is about to wait for more input, so that a row's
// result leaves as soon as its line has been read from a pipe and memory never grows with the
// output. A failed write is remembered for the exit code; what follows it is dropped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class TUitvoer {
  public:
    static constexpr std::size_t Grootte = 1 << 18;

    TUitvoer() = default;
    ~TUitvoer() { Leeg(); }
    TUitvoer(const TUitvoer&) = delete;
    TUitvoer& operator=(const TUitvoer&) = delete;

    void Schrijf(std::string_view tekst) {
        while (!tekst.empty()) {
            if (gevuld_ == Grootte) Leeg();
            const std::size_t n = std::min(tekst.size(), Grootte - gevuld_);
            std::memcpy(buffer_ + gevuld_, tekst.data(), n);
            gevuld_ += n;
            tekst.remove_prefix(n);
        }
    }
    void Schrijf(char c) { Schrijf(std::string_view(&c, 1)); }
    void Schrijf(std::int32_t getal) {
        char tekst[12];
        Schrijf(std::string_view(tekst, static_cast<std::size_t>(Getal(tekst, getal) - tekst)));
    }
    // Room for n bytes (at most Grootte) to write into directly; Gebruikt says how many were.
    char* Ruimte(std::size_t n) {
        if (Grootte - gevuld_ < n) Leeg();
        return buffer_ + gevuld_;
    }
    void Gebruikt(std::size_t n) { gevuld_ += n; }

    // Writes what the buffer holds.
    void Leeg();
    bool Mislukt() const { return mislukt_; }

    // The decimal digits of a 32-bit number at p, without the locale; returns the end.
    static char* Getal(char* p, std::int32_t getal) {
        // Outcomes are mostly below a thousand.
        if (getal >= 0 && getal < 1000) {
            const unsigned w = static_cast<unsigned>(getal);
            const int n = 1 + (w >= 10) + (w >= 100);
            p[n - 1] = static_cast<char>('0' + w % 10);
            if (n > 1) p[n - 2] = static_cast<char>('0' + w / 10 % 10);
            if (n > 2) p[0] = static_cast<char>('0' + w / 100);
            return p + n;
        }
        return GetalLang(p, getal);
    }

  private:
    static char* GetalLang(char* p, std::int32_t getal);

    alignas(64) char buffer_[Grootte];
    std::size_t gevuld_ = 0;
    bool mislukt_ = false;
};
