// A strict little JSON reader for the evaluator's --json output: numbers are kept as their text,
// so an exact count beyond 64 bits is compared digit for digit, and a malformed document throws.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A tagged node: only the members that match soort are filled, and a default value is Null. Each
// typed accessor throws runtime_error on the wrong kind, so a test fails with a message instead of
// reading garbage.
struct TJsonWaarde {
    enum class Soort { Null, Waar, Onwaar, Getal, Tekst, Lijst, Object } soort = Soort::Null;
    std::string tekst;               // a number's text or a string's content
    std::vector<TJsonWaarde> lijst;  // array elements
    std::vector<std::pair<std::string, TJsonWaarde>> velden;  // object members, in order

    bool IsNull() const { return soort == Soort::Null; }
    bool Bool() const {
        if (soort != Soort::Waar && soort != Soort::Onwaar) throw std::runtime_error("geen bool");
        return soort == Soort::Waar;
    }
    // The size check rejects text that stoll reads only in part. For "1e3", stoll stops after "1"
    // (n = 1, size 3) and this throws. A count beyond the range of long long throws from stoll;
    // compare such counts through tekst.
    long long Int() const {
        if (soort != Soort::Getal) throw std::runtime_error("geen getal");
        std::size_t n = 0;
        const long long v = std::stoll(tekst, &n);
        if (n != tekst.size()) throw std::runtime_error("geen geheel getal: " + tekst);
        return v;
    }
    double Double() const {
        if (soort != Soort::Getal) throw std::runtime_error("geen getal");
        return std::stod(tekst);
    }
    const std::string& Str() const {
        if (soort != Soort::Tekst) throw std::runtime_error("geen tekst");
        return tekst;
    }
    // Linear search. With duplicate keys the first member wins, and a missing key throws with its
    // name.
    const TJsonWaarde& operator[](std::string_view sleutel) const {
        if (soort != Soort::Object) throw std::runtime_error("geen object");
        for (const auto& [k, v] : velden)
            if (k == sleutel) return v;
        throw std::runtime_error("sleutel ontbreekt: " + std::string(sleutel));
    }
    // Does not check soort. On a non-object, velden is empty, so the result is false.
    bool Heeft(std::string_view sleutel) const {
        for (const auto& [k, v] : velden)
            if (k == sleutel) return true;
        return false;
    }
    // at() throws out_of_range for a bad index. On a non-array, lijst is empty, so every index
    // throws.
    const TJsonWaarde& operator[](std::size_t i) const { return lijst.at(i); }
    // Gives the member count for objects, the element count otherwise, and 0 for scalars.
    std::size_t size() const { return soort == Soort::Object ? velden.size() : lijst.size(); }
};

class TJsonLezer {
  public:
    // Parses one value, skips trailing whitespace, then treats any remaining text as an error. For
    // "{} x", the error is at position 3.
    static TJsonWaarde Lees(std::string_view tekst) {
        TJsonLezer l(tekst);
        TJsonWaarde w = l.Waarde();
        l.Wit();
        if (l.pos_ != tekst.size()) l.Fout("tekst na het einde");
        return w;
    }

  private:
    // t_ only views the caller's text, which lives for the whole call to Lees.
    explicit TJsonLezer(std::string_view t) : t_(t) {}

    [[noreturn]] void Fout(const std::string& wat) const {
        throw std::runtime_error("JSON: " + wat + " bij positie " + std::to_string(pos_));
    }
    void Wit() {
        while (pos_ < t_.size() &&
               (t_[pos_] == ' ' || t_[pos_] == '\n' || t_[pos_] == '\r' || t_[pos_] == '\t'))
            ++pos_;
    }
    // Throws at end of input, so after a call to Kijk, t_[pos_] is in range for the caller.
    char Kijk() {
        Wit();
        if (pos_ >= t_.size()) Fout("onverwacht einde");
        return t_[pos_];
    }
    void Verwacht(char c) {
        if (Kijk() != c) Fout(std::string("verwacht ") + c);
        ++pos_;
    }
    // Skips no whitespace and checks no boundary after the word. For "nullx", the x is caught by
    // whichever caller next expects ',', ']', '}' or the end.
    bool Woord(std::string_view w) {
        if (t_.substr(pos_, w.size()) != w) return false;
        pos_ += w.size();
        return true;
    }

    // Dispatches on the first non-blank character and recurses once per nesting level.
    TJsonWaarde Waarde() {
        TJsonWaarde w;
        const char c = Kijk();
        if (c == '{') {
            w.soort = TJsonWaarde::Soort::Object;
            ++pos_;
            if (Kijk() == '}') {
                ++pos_;
                return w;
            }
            // After ',' a key must follow, so a trailing comma in {"a":1,} fails with "sleutel
            // verwacht".
            for (;;) {
                if (Kijk() != '"') Fout("sleutel verwacht");
                std::string k = Tekst();
                Verwacht(':');
                // Members are appended in document order, and duplicate keys are all kept.
                w.velden.emplace_back(std::move(k), Waarde());
                if (Kijk() == ',') {
                    ++pos_;
                    continue;
                }
                Verwacht('}');
                return w;
            }
        }
        if (c == '[') {
            w.soort = TJsonWaarde::Soort::Lijst;
            ++pos_;
            if (Kijk() == ']') {
                ++pos_;
                return w;
            }
            // A trailing comma in [1,] reaches the number branch with ']' and fails there with
            // "cijfer verwacht".
            for (;;) {
                w.lijst.push_back(Waarde());
                if (Kijk() == ',') {
                    ++pos_;
                    continue;
                }
                Verwacht(']');
                return w;
            }
        }
        if (c == '"') {
            w.soort = TJsonWaarde::Soort::Tekst;
            w.tekst = Tekst();
            return w;
        }
        if (Woord("null")) return w;
        if (Woord("true")) {
            w.soort = TJsonWaarde::Soort::Waar;
            return w;
        }
        if (Woord("false")) {
            w.soort = TJsonWaarde::Soort::Onwaar;
            return w;
        }
        // A number as JSON's grammar has it.
        const std::size_t begin = pos_;
        // Indexing is in range here because Kijk just confirmed that a character remains.
        if (t_[pos_] == '-') ++pos_;
        const auto Cijfers = [&] {
            const std::size_t b = pos_;
            while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
            if (pos_ == b) Fout("cijfer verwacht");
        };
        // A leading 0 is taken alone. "007" parses as 0, and the "07" left over is then an error
        // for the caller.
        if (pos_ < t_.size() && t_[pos_] == '0')
            ++pos_;
        else
            Cijfers();
        // A fraction needs digits after the point, so "1." throws.
        if (pos_ < t_.size() && t_[pos_] == '.') {
            ++pos_;
            Cijfers();
        }
        // An exponent takes an optional sign followed by digits, so "1e" and "1e+" throw.
        if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
            Cijfers();
        }
        w.soort = TJsonWaarde::Soort::Getal;
        // The text is kept exactly as written; "-0.50e+3" stays "-0.50e+3". Huge integers
        // therefore survive digit for digit.
        w.tekst = std::string(t_.substr(begin, pos_ - begin));
        return w;
    }

    // Verwacht skips whitespace before the opening quote, but inside the string every byte is
    // taken as it stands.
    std::string Tekst() {
        Verwacht('"');
        std::string s;
        for (;;) {
            if (pos_ >= t_.size()) Fout("tekst niet afgesloten");
            const char c = t_[pos_++];
            if (c == '"') return s;
            // A raw control character below 0x20 is rejected; it may appear only escaped.
            if (static_cast<unsigned char>(c) < 0x20) Fout("stuurteken in tekst");
            if (c != '\\') {
                s += c;
                continue;
            }
            if (pos_ >= t_.size()) Fout("tekst niet afgesloten");
            const char e = t_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    s += e;
                    break;
                case 'n':
                    s += '\n';
                    break;
                case 't':
                    s += '\t';
                    break;
                case 'r':
                    s += '\r';
                    break;
                case 'b':
                    s += '\b';
                    break;
                case 'f':
                    s += '\f';
                    break;
                case 'u': {
                    if (pos_ + 4 > t_.size()) Fout("\\u te kort");
                    const unsigned code = static_cast<unsigned>(
                        std::stoul(std::string(t_.substr(pos_, 4)), nullptr, 16));
                    pos_ += 4;
                    if (code >= 0x80) Fout("alleen \\u voor ASCII verwacht");
                    s += static_cast<char>(code);
                    break;
                }
                default:
                    Fout("onbekende escape");
            }
        }
    }

    std::string_view t_;
    // Byte offset of the next unread character, which is also the position reported by Fout.
    std::size_t pos_ = 0;
};
