#include "tools/Csv.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Fout.h"

namespace {

// A CSV line is one row of at most five numbers; anything this long is not one.
constexpr std::size_t MaxRegellengte = 1 << 16;

// Hands out the lines of standard input one by one, LF or CR LF, without keeping earlier ones.
class TCsvRegels {
  public:
    bool Volgende(std::string_view& regel) {
        for (;;) {
            const char* begin = buffer_.data() + pos_;
            const char* eind = buffer_.data() + buffer_.size();
            if (const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(eind - begin))) {
                const char* l = static_cast<const char*>(lf);
                regel = std::string_view(begin, static_cast<std::size_t>(l - begin));
                pos_ += regel.size() + 1;
                return Klaar(regel);
            }
            if (klaar_) {
                if (begin == eind) return false;
                regel = std::string_view(begin, static_cast<std::size_t>(eind - begin));
                pos_ = buffer_.size();
                return Klaar(regel);
            }
            buffer_.erase(0, pos_);
            pos_ = 0;
            if (buffer_.size() > MaxRegellengte)
                Stop(FoutInvoer, "CSV-regel " + std::to_string(nummer_ + 1) + " is te lang");
            const std::size_t oud = buffer_.size();
            buffer_.resize(oud + (1 << 16));
            const std::size_t n = std::fread(buffer_.data() + oud, 1, 1 << 16, stdin);
            buffer_.resize(oud + n);
            if (n == 0) {
                if (std::ferror(stdin))
                    Stop(FoutInvoer, "de standaardinvoer kan niet worden gelezen");
                klaar_ = true;
            }
        }
    }
    long Nummer() const { return nummer_; }

  private:
    bool Klaar(std::string_view& regel) {
        ++nummer_;
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        if (regel.size() > MaxRegellengte)
            Stop(FoutInvoer, "CSV-regel " + std::to_string(nummer_) + " is te lang");
        return true;
    }

    std::string buffer_;
    std::size_t pos_ = 0;
    bool klaar_ = false;
    long nummer_ = 0;
};

std::string_view ZonderWit(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

void CsvEvaluaties(TEvaluator& ev, TUitvoer& uit) {
    TCsvRegels regels;
    std::string_view regel;
    if (!regels.Volgende(regel)) Stop(FoutInvoer, "geen CSV-kopregel op de standaardinvoer");
    if (regel.substr(0, 3) == "\xEF\xBB\xBF") regel.remove_prefix(3);

    std::vector<int> kolommen;  // the input row of each column
    std::vector<bool> gezien(MaxInputs, false);
    if (!regel.empty()) {
        for (std::size_t begin = 0;;) {
            const std::size_t komma = regel.find(',', begin);
            const std::string_view naam = regel.substr(begin, komma - begin);
            const int rij = ev.Rij(naam, "CSV-regel 1: ");
            if (gezien[rij])
                Stop(FoutInvoer, "CSV-regel 1: kolom " + Aanhalen(naam) + " komt twee keer voor");
            gezien[rij] = true;
            kolommen.push_back(rij);
            if (komma == std::string_view::npos) break;
            begin = komma + 1;
        }
    }
    uit.Schrijf(regel);
    if (!regel.empty()) uit.Schrijf(',');
    uit.Schrijf(Naam(ev.Model().VariabeleLijst[ev.Output()].Naam));
    uit.Schrijf('\n');

    const std::size_t aantal = kolommen.size();
    std::int32_t waarden[MaxInputs];
    while (regels.Volgende(regel)) {
        if (regel.empty()) continue;
        std::size_t k = 0, begin = 0;
        for (;; ++k) {
            const std::size_t komma = regel.find(',', begin);
            if (k < aantal) {
                const std::string_view veld = ZonderWit(regel.substr(begin, komma - begin));
                // The common case without building a message; anything odd gets the full check.
                if (!ev.SnelleWaarde(kolommen[k], veld, waarden[k]))
                    waarden[k] = ev.Waarde(kolommen[k], veld,
                                           "CSV-regel " + std::to_string(regels.Nummer()) + ": ");
            }
            if (komma == std::string_view::npos) break;
            begin = komma + 1;
        }
        if (k + 1 != aantal)
            Stop(FoutInvoer, "CSV-regel " + std::to_string(regels.Nummer()) + ": " +
                                 std::to_string(k + 1) + " waarden, verwacht " +
                                 std::to_string(aantal) + " (een per kolom van de kopregel)");
        for (std::size_t i = 0; i < aantal; ++i) {
            ev.Zet(kolommen[i], waarden[i]);
            uit.Schrijf(waarden[i]);
            uit.Schrijf(',');
        }
        std::int32_t uitkomst = 0;
        if (ev.Evalueer(uitkomst)) uit.Schrijf(uitkomst);
        uit.Schrijf('\n');
    }
}
