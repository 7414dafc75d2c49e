// An exact unsigned whole number for counting input points: five inputs of up to 2^32 values each
// span up to 2^160 points, beyond every built-in integer, and a count shown to a user must be
// exact.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

class TGetal {
  public:
    constexpr TGetal() = default;
    constexpr explicit TGetal(std::uint64_t waarde)
        : delen_{static_cast<std::uint32_t>(waarde), static_cast<std::uint32_t>(waarde >> 32)} {}

    TGetal& operator+=(const TGetal& ander);
    // Only for a smaller or equal number: counts never go below zero.
    TGetal& operator-=(const TGetal& ander);
    TGetal& operator*=(std::uint64_t factor);
    friend TGetal operator+(TGetal a, const TGetal& b) { return a += b; }
    friend TGetal operator-(TGetal a, const TGetal& b) { return a -= b; }
    friend TGetal operator*(TGetal a, std::uint64_t b) { return a *= b; }

    friend bool operator==(const TGetal&, const TGetal&) = default;
    friend std::strong_ordering operator<=>(const TGetal& a, const TGetal& b);

    bool IsNul() const;
    // Decimal digits, no separators.
    std::string Tekst() const;
    // Nearest double, for a share in percent.
    double Benadering() const;

    static constexpr int AantalDelen = 6;  // 192 bits: 2^160 and sums of many such counts

  private:
    std::uint32_t delen_[AantalDelen] = {};  // least significant first
};
