/*
 * Reads a delimited text table into TGegevens. The first non-blank line names the columns, inputs
 * first and output last, and each later non-blank line holds one number per column. The separator
 * comes from the header, and each value is parsed exactly in 128-bit integers; with a scale, the
 * result is rounded half away from zero. Header texts become distinct Windows-1252 model names,
 * and any change of characters is noted in Hernoemingen. Each failure returns false with a message
 * naming the line, and ZelfdeKolommen checks that a test table repeats the learning table's
 * header.
 */
#include "learning/Gegevens.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "export/CsvRegels.h"
#include "membership/Naam.h"
#include "model/Tekenset.h"

namespace {

// A GCC/Clang extension type; __extension__ keeps pedantic builds from warning about it.
__extension__ typedef __int128 i128;

// Digits beyond these could overflow the exact product below; no measurement has them.
constexpr int MaxCijfers = 30;

// Quotes at most the first 40 bytes of a text; a 50-byte field shows its first 40 bytes followed
// by '...'.
std::string Aanhalen(std::string_view s) {
    std::string uit = "'";
    for (char c : s.substr(0, 40)) uit += c;
    if (s.size() > 40) uit += "...";
    return uit + "'";
}

// The fields of a line, split and trimmed as the rows of --csv are.
std::vector<std::string_view> Velden(std::string_view regel, char scheiding) {
    std::vector<std::string_view> velden;
    const long lengte = static_cast<long>(regel.size());
    // Each field runs from begin to where fw_veldeinde stops and is trimmed of white space. The
    // loop ends only when a field reaches the line's end, so every line gives at least one field.
    for (long begin = 0;;) {
        const long einde = csvregels::fw_veldeinde(regel.data(), begin, lengte, scheiding);
        long b = begin, e = einde;
        csvregels::fw_zonder_wit(regel.data(), &b, &e);
        velden.push_back(
            regel.substr(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b)));
        if (einde == lengte) break;
        begin = einde + 1;
    }
    return velden;
}

enum class Getal { Goed, GeenGetal, Decimaal, Buiten };

// A whole number, or with a scale a decimal times the scale rounded half away from zero, exactly:
// the digits form one integer and the decimal point becomes a power of ten to divide by.
Getal LeesWaarde(std::string_view veld, int schaal, char decimaalteken2, std::int32_t& uit) {
    std::size_t i = 0;
    bool negatief = false;
    // The sign is applied only after rounding, so the rounding works on the magnitude.
    if (i < veld.size() && (veld[i] == '-' || veld[i] == '+')) negatief = veld[i++] == '-';
    i128 cijfers = 0;
    int aantal = 0, achterKomma = 0;
    bool komma = false, gezien = false;
    for (; i < veld.size(); ++i) {
        const char c = veld[i];
        if (c >= '0' && c <= '9') {
            gezien = true;
            // Leading zeros add nothing and do not count toward MaxCijfers, but after the point
            // they still count as places: '0.05' gives digits 5 with two places.
            if (cijfers == 0 && c == '0') {
                if (komma) ++achterKomma;
                continue;
            }
            if (++aantal > MaxCijfers) return Getal::Buiten;
            cijfers = cijfers * 10 + (c - '0');
            if (komma) ++achterKomma;
        } else if ((c == '.' || c == decimaalteken2) && !komma) {
            komma = true;
        } else {
            return Getal::GeenGetal;
        }
    }
    // A field without digits, such as '-' or '.', is no number; with schaal 0 any point is
    // refused, even in '5.0'.
    if (!gezien) return Getal::GeenGetal;
    if (komma && schaal == 0) return Getal::Decimaal;
    // Capping the places at MaxCijfers keeps 10 to that power within 128 bits.
    if (achterKomma > MaxCijfers) return Getal::Buiten;
    // Schaal 0 means no scaling; a whole number with a scale is only multiplied, so '7' with
    // schaal 10 gives 70.
    i128 waarde = cijfers * (schaal == 0 ? 1 : schaal);
    i128 deler = 1;
    for (int k = 0; k < achterKomma; ++k) deler *= 10;
    i128 q = waarde / deler;
    // Example: '-1.25' with schaal 10 gives 125 with 2 places, then 1250 / 100 = 12 remainder 50;
    // 100 >= 100 raises it to 13, then the sign gives -13.
    if ((waarde % deler) * 2 >= deler) ++q;
    if (negatief) q = -q;
    if (q < std::numeric_limits<std::int32_t>::min() ||
        q > std::numeric_limits<std::int32_t>::max())
        return Getal::Buiten;
    uit = static_cast<std::int32_t>(q);
    return Getal::Goed;
}

// The header text in Windows-1252: decoded as UTF-8 when it is well-formed UTF-8, else taken as
// Windows-1252 bytes already; a character the set lacks becomes '_'.
std::string KopInCp1252(std::string_view s) {
    return GeldigeUtf8(s) ? Utf8NaarCp1252(s, '_') : std::string(s);
}

}  // namespace

// Converts the text to Windows-1252 and cuts it with KnipNaam. Each byte that NaamFout rejects on
// its own then becomes '_'.
std::string GeldigeNaam(std::string_view kop) {
    std::string naam = KnipNaam(KopInCp1252(kop));
    for (char& c : naam)
        if (NaamFout(std::string_view(&c, 1))) c = '_';
    return naam;
}

std::int32_t TGegevens::Laagste(int k) const {
    return *std::min_element(Waarde[k].begin(), Waarde[k].end());
}
std::int32_t TGegevens::Hoogste(int k) const {
    return *std::max_element(Waarde[k].begin(), Waarde[k].end());
}

bool LeesGegevens(std::string_view tekst, int schaal, int minRijen, TGegevens& g,
                  std::string& fout) {
    // g is reset first, so a failed read leaves only what was read before the error.
    g = TGegevens{};
    if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3);
    long nummer = 0;
    char scheiding = ',';
    bool kop = false;
    int kolommen = 0;
    for (std::size_t begin = 0; begin < tekst.size();) {
        std::size_t einde = tekst.find('\n', begin);
        if (einde == std::string_view::npos) einde = tekst.size();
        std::string_view regel = tekst.substr(begin, einde - begin);
        begin = einde + 1;
        // nummer counts every physical line, blank ones included, so messages point at the file's
        // own lines.
        ++nummer;
        // A CRLF line loses its '\r'; a last line without '\n' ends where the text ends.
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        if (csvregels::fw_leeg(regel.data(), static_cast<long>(regel.size()))) continue;
        const std::string plaats = CsvPlaats(nummer);
        if (!kop) {
            kop = true;
            // The separator is decided from the header alone and used for every row.
            scheiding = csvregels::fw_scheiding(regel.data(), static_cast<long>(regel.size()));
            const std::vector<std::string_view> namen = Velden(regel, scheiding);
            kolommen = static_cast<int>(namen.size());
            if (kolommen < 2) {
                fout = plaats + "de kopregel heeft " + std::to_string(kolommen) +
                       " kolom; nodig zijn 1 tot 5 inputs en als laatste de output";
                return false;
            }
            if (kolommen > MaxInputs + 1) {
                fout = plaats + "de kopregel heeft " + std::to_string(kolommen) +
                       " kolommen: hoogstens 5 inputs en de output";
                return false;
            }
            for (int k = 0; k < kolommen; ++k) {
                const std::string_view naam = namen[static_cast<std::size_t>(k)];
                if (naam.empty()) {
                    fout = plaats + "kolom " + std::to_string(k + 1) + " heeft geen naam";
                    return false;
                }
                // Raw header texts must differ byte for byte; names that only become equal after
                // conversion are numbered below.
                for (int j = 0; j < k; ++j)
                    if (g.Kop[static_cast<std::size_t>(j)] == naam) {
                        fout = plaats + "kolom " + std::to_string(k + 1) + " " + Aanhalen(naam) +
                               " komt al voor als kolom " + std::to_string(j + 1);
                        return false;
                    }
                g.Kop.emplace_back(naam);
            }
            // Names cut to ten bytes may meet; the later one gets a number at its end.
            for (int k = 0; k < kolommen; ++k) {
                std::string naam = GeldigeNaam(g.Kop[static_cast<std::size_t>(k)]);
                const std::string basis = naam;
                // Example: if 'abc' is taken, 'abc2' is tried and then 'abc3'. The base is cut so
                // that name plus number fits MaxNaamLengte bytes.
                for (int n = 2; std::find(g.Namen.begin(), g.Namen.end(), naam) != g.Namen.end();
                     ++n) {
                    const std::string achter = std::to_string(n);
                    naam = basis.substr(0, MaxNaamLengte - achter.size()) + achter;
                }
                // Only a change of characters is news, not one of encoding.
                const std::string kopCp1252 = KopInCp1252(g.Kop[static_cast<std::size_t>(k)]);
                if (naam != kopCp1252)
                    g.Hernoemingen.push_back("kolom " + std::to_string(k + 1) + " " +
                                             Aanhalen(kopCp1252) + " heet in het model " +
                                             Aanhalen(naam));
                g.Namen.push_back(naam);
            }
            g.AantalInputs = kolommen - 1;
            continue;
        }
        const std::vector<std::string_view> velden = Velden(regel, scheiding);
        if (static_cast<int>(velden.size()) != kolommen) {
            fout = plaats + std::to_string(velden.size()) + " waarden, verwacht " +
                   std::to_string(kolommen) + " (een per kolom van de kopregel)";
            return false;
        }
        for (int k = 0; k < kolommen; ++k) {
            const std::string_view veld = velden[static_cast<std::size_t>(k)];
            std::int32_t w = 0;
            const std::string waar = plaats + "kolom " + std::to_string(k + 1) + " (" +
                                     Aanhalen(g.Kop[static_cast<std::size_t>(k)]) + "): ";
            // With ';' as separator, a comma also marks decimals; '.' is accepted in every case.
            switch (LeesWaarde(veld, schaal, scheiding == ';' ? ',' : '.', w)) {
                case Getal::Goed:
                    break;
                case Getal::GeenGetal:
                    fout = waar + Aanhalen(veld) + " is geen getal";
                    return false;
                case Getal::Decimaal:
                    fout = waar + Aanhalen(veld) +
                           " is geen geheel getal; geef --schaal K voor decimale waarden";
                    return false;
                case Getal::Buiten:
                    fout = waar + Aanhalen(veld) + " is te groot voor een geheel getal van 32 bits";
                    return false;
            }
            // The model's range reaches one beyond the data on either side.
            if (w == std::numeric_limits<std::int32_t>::min() ||
                w == std::numeric_limits<std::int32_t>::max()) {
                fout = waar + Aanhalen(veld) + " ligt te dicht bij de grens van 32 bits";
                return false;
            }
            // Values are appended in row order, so row i is entry i of every column.
            g.Waarde[k].push_back(w);
        }
    }
    if (!kop) {
        fout = "het bestand heeft geen kopregel";
        return false;
    }
    // Neither blank lines nor the header count as rows.
    if (g.AantalRijen() < minRijen) {
        fout = "te weinig rijen: " + std::to_string(g.AantalRijen()) + ", minstens " +
               std::to_string(minRijen);
        return false;
    }
    return true;
}

// Compares the column count and then the raw header texts in order, byte for byte; matching model
// names alone are not enough.
bool ZelfdeKolommen(const TGegevens& leren, const TGegevens& toets, std::string& fout) {
    if (toets.Kolommen() != leren.Kolommen()) {
        fout = "het toetsbestand heeft " + std::to_string(toets.Kolommen()) +
               " kolommen, verwacht " + std::to_string(leren.Kolommen());
        return false;
    }
    for (std::size_t k = 0; k < leren.Kop.size(); ++k)
        if (toets.Kop[k] != leren.Kop[k]) {
            fout = "kolom " + std::to_string(k + 1) + " van het toetsbestand heet " +
                   Aanhalen(toets.Kop[k]) + ", verwacht " + Aanhalen(leren.Kop[k]);
            return false;
        }
    return true;
}
