// Standard output through one buffer, so that a million CSV rows cost a few hundred writes; a
// failed write is remembered for the exit code.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class TUitvoer {
  public:
    TUitvoer() { buffer_.reserve(1 << 17); }
    ~TUitvoer() { Leeg(); }
    TUitvoer(const TUitvoer&) = delete;
    TUitvoer& operator=(const TUitvoer&) = delete;

    void Schrijf(std::string_view tekst) {
        buffer_.append(tekst);
        if (buffer_.size() >= (1 << 16)) Leeg();
    }
    void Schrijf(char c) { buffer_.push_back(c); }
    void Schrijf(std::int32_t getal) {
        char tekst[16];
        const auto [einde, fout] = std::to_chars(tekst, tekst + sizeof tekst, getal);
        (void)fout;
        buffer_.append(tekst, einde);
    }
    void Leeg() {
        if (!buffer_.empty() &&
            std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size())
            mislukt_ = true;
        buffer_.clear();
        if (std::fflush(stdout) != 0) mislukt_ = true;
    }
    bool Mislukt() const { return mislukt_; }

  private:
    std::string buffer_;
    bool mislukt_ = false;
};
