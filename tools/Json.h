// One JSON object written by hand: the evaluator's modes print it with --json so that other tools
// can read what a person reads. Names arrive in UTF-8; numbers that no double holds exactly (the
// exact counts) are written as their digits.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

class TJson {
  public:
    TJson& Object() { return Open('{'); }
    TJson& Array() { return Open('['); }
    TJson& Einde(char sluit) {
        tekst_ += sluit;
        leeg_ = false;
        return *this;
    }
    TJson& EindeObject() { return Einde('}'); }
    TJson& EindeArray() { return Einde(']'); }

    // The key of the next value in an object.
    TJson& Sleutel(std::string_view sleutel) {
        Scheiding();
        Tekenreeks(sleutel);
        tekst_ += ':';
        naSleutel_ = true;
        return *this;
    }

    TJson& Tekst(std::string_view s) {
        Scheiding();
        Tekenreeks(s);
        return *this;
    }
    TJson& Getal(std::int64_t n) {
        Scheiding();
        tekst_ += std::to_string(n);
        return *this;
    }
    // Digits as they stand (an exact count beyond 64 bits).
    TJson& Cijfers(std::string_view cijfers) {
        Scheiding();
        tekst_ += cijfers;
        return *this;
    }
    // The shortest text that reads back as the same double; null for what JSON cannot hold.
    TJson& Getal(double d) {
        Scheiding();
        if (d != d || d - d != 0) {
            tekst_ += "null";
            return *this;
        }
        char buf[32];
        const auto [einde, fout] = std::to_chars(buf, buf + sizeof buf, d);
        tekst_.append(buf, fout == std::errc{} ? einde : buf);
        return *this;
    }
    TJson& Waar(bool b) {
        Scheiding();
        tekst_ += b ? "true" : "false";
        return *this;
    }
    TJson& Null() {
        Scheiding();
        tekst_ += "null";
        return *this;
    }

    const std::string& Inhoud() const { return tekst_; }

  private:
    TJson& Open(char open) {
        Scheiding();
        tekst_ += open;
        leeg_ = true;
        return *this;
    }
    // A comma before every value but the first of its object or array, none after a key.
    void Scheiding() {
        if (naSleutel_) {
            naSleutel_ = false;
            return;
        }
        if (!leeg_ && !tekst_.empty()) tekst_ += ',';
        leeg_ = false;
    }
    void Tekenreeks(std::string_view s) {
        tekst_ += '"';
        for (const char c : s) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                tekst_ += '\\';
                tekst_ += c;
            } else if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                tekst_ += "\\u00";
                tekst_ += hex[u >> 4];
                tekst_ += hex[u & 15];
            } else {
                tekst_ += c;
            }
        }
        tekst_ += '"';
    }

    std::string tekst_;
    bool leeg_ = true;  // nothing yet in the innermost object or array
    bool naSleutel_ = false;
};
