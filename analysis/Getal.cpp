/*
 * A fixed-width unsigned integer held as AantalDelen 32-bit parts, the least significant part
 * first. Addition, subtraction and multiplication by a 64-bit factor work part by part with
 * carries, and a carry or borrow past the top part is dropped, so the results wrap. Tekst gives
 * the decimal digits, and Benadering gives a double.
 */
#include "analysis/Getal.h"

#include <algorithm>

TGetal& TGetal::operator+=(const TGetal& ander) {
    std::uint64_t over = 0;
    for (int i = 0; i < AantalDelen; ++i) {
        // The 64-bit sum holds the carry: 0xFFFFFFFF + 1 leaves this part at 0 and carries 1 to
        // the next.
        over += std::uint64_t{delen_[i]} + ander.delen_[i];
        delen_[i] = static_cast<std::uint32_t>(over);
        over >>= 32;
    }
    return *this;
}

TGetal& TGetal::operator-=(const TGetal& ander) {
    std::uint64_t leen = 0;
    for (int i = 0; i < AantalDelen; ++i) {
        const std::uint64_t af = std::uint64_t{ander.delen_[i]} + leen;
        // Borrows when this part is smaller than what is taken away. For example 0 - 1 gives 2^32
        // - 1 = 0xFFFFFFFF here and takes 1 from the next part.
        leen = delen_[i] < af ? 1 : 0;
        delen_[i] = static_cast<std::uint32_t>((std::uint64_t{1} << 32) * leen + delen_[i] - af);
    }
    return *this;
}

TGetal& TGetal::operator*=(std::uint64_t factor) {
    // Two 32-bit halves of the factor, so every partial product fits in 64 bits.
    const std::uint32_t helften[2] = {static_cast<std::uint32_t>(factor),
                                      static_cast<std::uint32_t>(factor >> 32)};
    std::uint32_t uit[AantalDelen] = {};
    for (int h = 0; h < 2; ++h) {
        std::uint64_t over = 0;
        for (int i = 0; i + h < AantalDelen; ++i) {
            // This is at most (2^32-1)^2 + 2(2^32-1) = 2^64 - 1, so it fits exactly. The high half
            // adds in one part higher, and products past the top part are dropped.
            over += std::uint64_t{delen_[i]} * helften[h] + uit[i + h];
            uit[i + h] = static_cast<std::uint32_t>(over);
            over >>= 32;
        }
    }
    std::copy(uit, uit + AantalDelen, delen_);
    return *this;
}

std::strong_ordering operator<=>(const TGetal& a, const TGetal& b) {
    // Compares from the most significant part down, and the first part that differs decides.
    for (int i = TGetal::AantalDelen - 1; i >= 0; --i)
        if (a.delen_[i] != b.delen_[i]) return a.delen_[i] <=> b.delen_[i];
    return std::strong_ordering::equal;
}

bool TGetal::IsNul() const {
    return std::all_of(delen_, delen_ + AantalDelen, [](std::uint32_t d) { return d == 0; });
}

std::string TGetal::Tekst() const {
    std::uint32_t rest[AantalDelen];
    std::copy(delen_, delen_ + AantalDelen, rest);
    std::string cijfers;
    for (;;) {
        // Divide by 10^9 from the top down; the remainder gives nine digits.
        std::uint64_t over = 0;
        bool nul = true;
        for (int i = AantalDelen - 1; i >= 0; --i) {
            const std::uint64_t deel = (over << 32) | rest[i];
            rest[i] = static_cast<std::uint32_t>(deel / 1000000000u);
            over = deel % 1000000000u;
            nul = nul && rest[i] == 0;
        }
        // The nine digits come out lowest first. On the last pass the loop stops at the leading
        // zeros. Example: 10^9 gives nine '0's, then '1', which reverses to "1000000000".
        for (int k = 0; k < 9; ++k) {
            cijfers.push_back(static_cast<char>('0' + over % 10));
            over /= 10;
            if (nul && over == 0) break;
        }
        if (nul) break;
    }
    while (cijfers.size() > 1 && cijfers.back() == '0') cijfers.pop_back();
    std::reverse(cijfers.begin(), cijfers.end());
    return cijfers;
}

double TGetal::Benadering() const {
    double d = 0;
    // Horner's scheme in base 2^32 from the top part. Past 53 significant bits the result is
    // rounded.
    for (int i = AantalDelen - 1; i >= 0; --i) d = d * 4294967296.0 + delen_[i];
    return d;
}
