#include "tools/Csv.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "export/CsvRegels.h"
#include "inference/Voorbereid.h"
#include "tools/Fout.h"

// Standard input is read in large pieces and its lines are parsed where they lie. A row of plain
// numbers (no sign but a minus, no leading zero, no white space) takes a fast road: its digits
// are read once, its text is echoed as it stands. The fastest road takes a run of rows of short
// unsigned numbers in one loop; a row it leaves goes to the next road, and anything no fast road
// takes goes to the careful one, which gives every message. Rows are evaluated in blocks by the
// prepared evaluator; a block is finished and written whenever it is full and before every read, so
// that a pipe gets each row's result as soon as its line has arrived, and memory stays the same
// however long the input.

namespace {

constexpr std::size_t MaxRegellengte = FW_LANGSTE_REGEL;
constexpr std::size_t Leesblok = 1 << 18;

// Readable bytes beyond the data in the buffer, so that a number or a line is read in whole words.
constexpr std::size_t Marge = 128;

// The longest line the fast road writes: five numbers of at most ten characters, the outcome,
// the commas and the line end.
constexpr std::size_t MaxUitregel = 6 * 12 + 2;

// A plain number at q: a minus or nothing, then one to seven digits without a leading zero; q
// moves past it. The digits are found and added eight bytes at a time, without a branch per
// digit (the input's numbers have one, two or three digits at random, which a loop per digit
// mispredicts). The buffer holds eight readable bytes beyond every line end.
inline bool SnelGetal(const char*& q, std::int32_t& x) {
    const bool negatief = *q == '-';
    const char* b = q + negatief;
    std::uint64_t v;
    std::memcpy(&v, b, sizeof v);
    // Per byte: its digit value, and the top bit set from the first byte that is no digit on
    // (a borrow or carry only reaches bytes after such a byte).
    const std::uint64_t t = v - 0x3030303030303030u;
    const std::uint64_t geenCijfer = (t | (t + 0x7676767676767676u)) & 0x8080808080808080u;
    if (geenCijfer == 0) return false;
    const int lengte = __builtin_ctzll(geenCijfer) >> 3;
    if (lengte == 0) return false;
    if ((t & 0xFF) == 0 && (lengte > 1 || negatief)) return false;  // 07 and -0 are written 7, 0
    // The digits to the top of the word, then pairs, fours and eights of them added.
    std::uint64_t d = t << (8 * (8 - lengte));
    d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFu;
    d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFu;
    d = (d * 10000 + (d >> 32)) & 0xFFFFFFFFu;
    x = negatief ? -static_cast<std::int32_t>(d) : static_cast<std::int32_t>(d);
    q = b + lengte;
    return true;
}

// Set bits of a 32-bit word. The baseline x86-64 has no popcnt instruction, and the builtin then
// calls a library function for every row.
inline int Bits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((x * 0x01010101u) >> 24);
}

// Stops with the message that vul writes (a csvregels::fw_meld_ function), after plaats.
template <class Vul>
[[noreturn]] void StopMet(const std::string& plaats, Vul vul) {
    csvregels::fw_melding m;
    m.lengte = 0;
    vul(&m);
    Stop(FoutInvoer, plaats + CsvTekst(m));
}

[[noreturn]] void TeLang(long regel) {
    StopMet("", [&](csvregels::fw_melding* m) { csvregels::fw_meld_te_lang(m, regel); });
}

class TCsv {
  public:
    TCsv(TEvaluator& ev, TUitvoer& uit)
        : ev_(ev),
          uit_(uit),
          v_(ev.Voorbereid()),
          buffer_(new char[MaxRegellengte + 1 + Leesblok + 1 + Marge]()),
          blok_(std::make_unique<TBlok>()) {}

    void Voer() {
        try {
            Kop();
            Rijen();
        } catch (const TFout&) {
            // The rows before the fault are answered before its message.
            Verwerk();
            throw;
        }
        Verwerk();
    }

  private:
    // ---- reading ----

    // Before a read: whatever waits is evaluated and written. Then the rest of a line moves to
    // the front and more is read; false at the end of the input.
    bool Vul() {
        Verwerk();
        uit_.Leeg();
        if (klaar_) return false;
        return Lees();
    }

    // Kept out of line, as Verwerk is, so that a profile tells reading, parsing and writing apart.
    [[gnu::noinline]] bool Lees() {
        // The rest of a line, which may still end in CR LF.
        const std::size_t rest = eind_ - begin_;
        if (rest > MaxRegellengte + 1) TeLang(nummer_ + 1);
        std::memmove(buffer_.get(), buffer_.get() + begin_, rest);
        begin_ = 0;
        eind_ = rest;
        for (;;) {
            const ssize_t n = ::read(0, buffer_.get() + eind_, Leesblok);
            if (n > 0) {
                eind_ += static_cast<std::size_t>(n);
                return true;
            }
            if (n == 0) break;
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd p{0, POLLIN, 0};
                ::poll(&p, 1, -1);
                continue;
            }
            StopMet("", csvregels::fw_meld_niet_gelezen);
        }
        klaar_ = true;
        // A last line without its line end gets one, so that every line ends alike.
        if (eind_ > begin_) {
            buffer_[eind_++] = '\n';
            return true;
        }
        return false;
    }

    // The next line, CR LF or LF, without its end; false at the end of the input.
    bool Regel(std::string_view& regel) {
        for (;;) {
            const char* begin = buffer_.get() + begin_;
            if (const void* lf = std::memchr(begin, '\n', eind_ - begin_)) {
                const char* l = static_cast<const char*>(lf);
                regel = std::string_view(begin, static_cast<std::size_t>(l - begin));
                begin_ += regel.size() + 1;
                ++nummer_;
                if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
                if (regel.size() > MaxRegellengte) TeLang(nummer_);
                return true;
            }
            if (!Vul()) return false;
        }
    }

    static bool Leeg(std::string_view regel) {
        return csvregels::fw_leeg(regel.data(), static_cast<long>(regel.size()));
    }

    // ---- the header ----

    void Kop() {
        std::string_view regel;
        for (bool eerste = true;; eerste = false) {
            if (!Regel(regel)) StopMet("", csvregels::fw_meld_geen_kopregel);
            if (eerste && regel.substr(0, 3) == "\xEF\xBB\xBF") regel.remove_prefix(3);
            if (!Leeg(regel)) break;
        }
        const long lengte = static_cast<long>(regel.size());
        scheiding_ = csvregels::fw_scheiding(regel.data(), lengte);
        const std::string plaats = CsvPlaats(nummer_);
        bool gezien[MaxInputs] = {};
        for (long begin = 0;;) {
            const long eind = csvregels::fw_veldeinde(regel.data(), begin, lengte, scheiding_);
            const std::string_view naam = regel.substr(static_cast<std::size_t>(begin),
                                                       static_cast<std::size_t>(eind - begin));
            const int rij = ev_.Rij(naam, plaats, scheiding_);
            if (gezien[rij])
                StopMet(plaats, [&](csvregels::fw_melding* m) {
                    csvregels::fw_meld_dubbele_kolom(m, naam.data(), eind - begin);
                });
            gezien[rij] = true;
            kolom_[aantal_++] = rij;
            if (eind == lengte) break;
            begin = eind + 1;
        }
        for (int k = 0; k < aantal_; ++k) {
            min_[k] = ev_.Min(kolom_[k]);
            max_[k] = ev_.Max(kolom_[k]);
            // An empty range lets no row through the short road; the careful one says why.
            bereik_[k] =
                max_[k] >= min_[k]
                    ? static_cast<std::uint64_t>(static_cast<std::int64_t>(max_[k]) - min_[k])
                    : 0;
            bereik32_[k] = static_cast<std::uint32_t>(bereik_[k]);
            if (max_[k] < min_[k]) kortOpen_ = false;
            doel_[k] = blok_->Waarde[kolom_[k]];
        }
        KiesGewoneRijen();
        MaakStaarten();
        // An input without a column keeps its minimum in every row.
        for (int rij = 0; rij < v_.AantalRijen(); ++rij)
            if (!gezien[rij])
                for (std::int32_t& w : blok_->Waarde[rij]) w = ev_.Min(rij);
        uit_.Schrijf(regel);
        uit_.Schrijf(scheiding_);
        uit_.Schrijf(Naam(ev_.Model().VariabeleLijst[ev_.Output()].Naam));
        uit_.Schrijf('\n');
    }

    // ---- the rows ----

    void Rijen() {
        for (;;) {
            // Every line that starts before the last line end in the buffer ends within it.
            const char* const start = buffer_.get();
            const char* laatste = nullptr;
            if (eind_ > begin_)
                laatste = static_cast<const char*>(memrchr(start + begin_, '\n', eind_ - begin_));
            if (laatste != nullptr) {
                const char* p = start + begin_;
                while (p <= laatste) {
                    if (gewoneRijen_ != nullptr) {
                        p = (this->*gewoneRijen_)(p, laatste);
                        if (inBlok_ == BlokRijen) {
                            Verwerk();
                            continue;
                        }
                        if (p > laatste) break;
                    }
                    if (!KorteRij(p) && !SnelleRij(p)) {
                        begin_ = static_cast<std::size_t>(p - start);
                        std::string_view regel;
                        Regel(regel);
                        ZorgvuldigeRij(regel);
                        p = start + begin_;
                    }
                    if (inBlok_ == BlokRijen) Verwerk();
                }
                begin_ = static_cast<std::size_t>(p - start);
            }
            if (!Vul()) return;
        }
    }

    // The fastest road: a run of lines shorter than 32 bytes of only digits and separators (a
    // CR before the line end), N fields of one to four digits without a leading zero, each in
    // its column's range. Each line is classified in one 32-byte register; a field's digits are
    // moved to the top of a word and added in pairs by two multiplications. The ranges are
    // checked afterwards, eight rows of a column at a time. The first line that does not fit
    // stops the run, not taken, for the other roads. Returns where the run stopped; the rows
    // read join the block, which it fills at most.
#if defined(__x86_64__)
    template <int N>
    __attribute__((target("avx2,bmi,bmi2,popcnt"))) const char* GewoneRijen(const char* p,
                                                                            const char* laatste) {
        const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r'),
                      scheiding = _mm256_set1_epi8(scheiding_), nul = _mm256_set1_epi8('0'),
                      negen = _mm256_set1_epi8(9);
        int i = inBlok_;
        while (p <= laatste && i < BlokRijen) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
            const std::uint32_t lfs =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, lf)));
            if (lfs == 0) break;
            const unsigned e = _tzcnt_u32(lfs);
            const std::uint32_t crs =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, cr)));
            const unsigned inhoud = e - (((crs << 1) >> e) & 1u);
            const std::uint32_t binnen = _bzhi_u32(~0u, inhoud);
            const std::uint32_t scheid =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, scheiding))) &
                binnen;
            const __m256i c = _mm256_sub_epi8(a, nul);
            const std::uint32_t cijfer = static_cast<std::uint32_t>(_mm256_movemask_epi8(
                                             _mm256_cmpeq_epi8(_mm256_min_epu8(c, negen), c))) &
                                         binnen;
            const std::uint32_t nullen =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, nul)));
            // Where a field starts: a digit, and a 0 only when no digit follows. Five digits
            // in a row are a field too long for this road.
            const std::uint32_t start = (scheid << 1) | 1u;
            const std::uint32_t twee = cijfer & (cijfer >> 1), vier = twee & (twee >> 2);
            if ((((scheid | cijfer) ^ binnen) | (start & ~cijfer) |
                 (start & nullen & (cijfer >> 1)) | (vier & (cijfer >> 4))) != 0 ||
                _mm_popcnt_u32(scheid) != N - 1)
                break;
            std::uint32_t eindes = scheid | (1u << inhoud);
            unsigned s = 0;
            for (int k = 0; k < N; ++k) {
                const unsigned t = _tzcnt_u32(eindes);
                eindes = _blsr_u32(eindes);
                std::uint32_t v;
                std::memcpy(&v, p + s, sizeof v);
                v = (v << (8 * (4 - (t - s)))) & 0x0F0F0F0Fu;
                v = ((v * 2561u) >> 8) & 0x00FF00FFu;  // 10 * one digit + the next, in pairs
                v = (v * 6553601u) >> 16;              // 100 * the first pair + the second
                doel_[k][i] = static_cast<std::int32_t>(v);
                s = t + 1;
            }
            tekst_[i] = p;
            lengte_[i] = inhoud;
            ++i;
            p += e + 1;
        }
        // The first row with a value outside its column's range, and the run cut off before it.
        // The block's columns are aligned to 32 bytes and hold BlokRijen, a multiple of 8, rows;
        // the rows before the run are in range already.
        const int begin = inBlok_;
        int fout = i;
        for (int k = 0; k < N; ++k) {
            const __m256i min = _mm256_set1_epi32(min_[k]),
                          bereik = _mm256_set1_epi32(static_cast<int>(bereik32_[k]));
            for (int r = begin & ~7; r < fout; r += 8) {
                const __m256i d = _mm256_sub_epi32(
                    _mm256_load_si256(reinterpret_cast<const __m256i*>(doel_[k] + r)), min);
                const std::uint32_t buiten =
                    static_cast<std::uint32_t>(_mm256_movemask_ps(
                        _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_min_epu32(d, bereik), d)))) ^
                    0xFFu;
                if (buiten != 0) {
                    fout = std::min(fout, r + static_cast<int>(_tzcnt_u32(buiten)));
                    break;
                }
            }
        }
        if (fout < i) {
            p = tekst_[fout];
            i = fout;
        }
        nummer_ += i - begin;
        inBlok_ = i;
        return p;
    }
#endif

    using TGewoneRijen = const char* (TCsv::*)(const char*, const char*);

    // The fastest road where the processor has its instructions and every column a range.
    void KiesGewoneRijen() {
#if defined(__x86_64__)
        if (!kortOpen_ || !__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("bmi") ||
            !__builtin_cpu_supports("bmi2") || !__builtin_cpu_supports("popcnt"))
            return;
        static constexpr TGewoneRijen Wegen[] = {&TCsv::GewoneRijen<1>, &TCsv::GewoneRijen<2>,
                                                 &TCsv::GewoneRijen<3>, &TCsv::GewoneRijen<4>,
                                                 &TCsv::GewoneRijen<5>};
        static_assert(std::size(Wegen) == MaxInputs);
        gewoneRijen_ = Wegen[aantal_ - 1];
#endif
    }

    // As SnelleRij, for a line shorter than 32 bytes: its 32 bytes are classified at once (digits,
    // commas, minus signs, line end), so the fields are known before any is read and their numbers
    // are formed side by side rather than one after the other.
    bool KorteRij(const char*& p) {
#if defined(__SSE2__)
        if (!kortOpen_) return false;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const auto masker = [](__m128i x, __m128i y) {
            return static_cast<std::uint32_t>(_mm_movemask_epi8(x)) |
                   static_cast<std::uint32_t>(_mm_movemask_epi8(y)) << 16;
        };
        const auto is = [&](char c) {
            const __m128i t = _mm_set1_epi8(c);
            return masker(_mm_cmpeq_epi8(a, t), _mm_cmpeq_epi8(b, t));
        };
        const __m128i onder = _mm_set1_epi8('0' - 1), boven = _mm_set1_epi8('9' + 1);
        const std::uint32_t cijfer =
            masker(_mm_and_si128(_mm_cmpgt_epi8(a, onder), _mm_cmplt_epi8(a, boven)),
                   _mm_and_si128(_mm_cmpgt_epi8(b, onder), _mm_cmplt_epi8(b, boven)));
        const std::uint32_t lf = is('\n');
        if (lf == 0) return false;
        const int e = __builtin_ctz(lf);
        int inhoud = e;
        if (e > 0 && p[e - 1] == '\r') --inhoud;
        if (inhoud == 0) return false;
        const std::uint32_t binnen = (1u << inhoud) - 1;
        const std::uint32_t komma = is(scheiding_) & binnen, min = is('-') & binnen;
        if ((binnen & ~(cijfer | komma | min)) != 0) return false;
        if (Bits(komma) != aantal_ - 1) return false;
        // A field that starts at the line end (after a last comma) has no digit and is refused.
        const std::uint32_t start = (komma << 1) | 1;
        // The first digit of every field: a digit, no leading zero, no -0, a minus only in front.
        const std::uint32_t eerste = (start & ~min) | ((start & min) << 1);
        const std::uint32_t nul = is('0');
        if ((min & ~start) != 0 || (eerste & ~cijfer) != 0 || (eerste & nul & (cijfer >> 1)) != 0 ||
            (eerste & nul & (min << 1)) != 0)
            return false;
        std::uint32_t begins = eerste, eindes = komma | (1u << inhoud);
        std::int32_t waarden[MaxInputs];
        for (int k = 0; k < aantal_; ++k) {
            const int s = __builtin_ctz(begins), t = __builtin_ctz(eindes);
            begins &= begins - 1;
            eindes &= eindes - 1;
            const int lengte = t - s;
            if (lengte > 8) return false;
            std::uint64_t v;
            std::memcpy(&v, p + s, sizeof v);
            std::uint64_t d = (v - 0x3030303030303030u) << (8 * (8 - lengte));
            d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFu;
            d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFu;
            d = (d * 10000 + (d >> 32)) & 0xFFFFFFFFu;
            const bool negatief = s > 0 && (min >> (s - 1) & 1u) != 0;
            const std::int64_t x =
                negatief ? -static_cast<std::int64_t>(d) : static_cast<std::int64_t>(d);
            if (static_cast<std::uint64_t>(x - min_[k]) > bereik_[k]) return false;
            waarden[k] = static_cast<std::int32_t>(x);
        }
        const int i = inBlok_++;
        for (int k = 0; k < aantal_; ++k) blok_->Waarde[kolom_[k]][i] = waarden[k];
        tekst_[i] = p;
        lengte_[i] = static_cast<std::uint32_t>(inhoud);
        ++nummer_;
        p += e + 1;
        return true;
#else
        (void)p;
        return false;
#endif
    }

    // One line of plain numbers at p, which ends in a line end within the buffer. On success the
    // row joins the block and p moves past the line; otherwise nothing changes.
    bool SnelleRij(const char*& p) {
        const char* q = p;
        std::int32_t waarden[MaxInputs];
        for (int k = 0; k < aantal_; ++k) {
            if (!SnelGetal(q, waarden[k]) || waarden[k] < min_[k] || waarden[k] > max_[k])
                return false;
            if (k + 1 < aantal_) {
                if (*q != scheiding_) return false;
                ++q;
            }
        }
        // q stands at the line end, CR LF or LF.
        const char* einde = q;
        q += *q == '\r';
        if (*q != '\n') return false;
        const int i = inBlok_++;
        for (int k = 0; k < aantal_; ++k) blok_->Waarde[kolom_[k]][i] = waarden[k];
        tekst_[i] = p;
        lengte_[i] = static_cast<std::uint32_t>(einde - p);
        ++nummer_;
        p = q + 1;
        return true;
    }

    // A line the fast road left: white space, signs, leading zeros, or a fault to report.
    void ZorgvuldigeRij(std::string_view regel) {
        if (Leeg(regel)) return;
        const long lengte = static_cast<long>(regel.size());
        std::int32_t waarden[MaxInputs];
        int k = 0;
        for (long begin = 0;; ++k) {
            const long eind = csvregels::fw_veldeinde(regel.data(), begin, lengte, scheiding_);
            if (k < aantal_) {
                long a = begin, b = eind;
                csvregels::fw_zonder_wit(regel.data(), &a, &b);
                const std::string_view veld =
                    regel.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
                if (!ev_.SnelleWaarde(kolom_[k], veld, waarden[k]))
                    waarden[k] = ev_.Waarde(kolom_[k], veld, CsvPlaats(nummer_));
            }
            if (eind == lengte) break;
            begin = eind + 1;
        }
        if (k + 1 != aantal_)
            StopMet(CsvPlaats(nummer_), [&](csvregels::fw_melding* m) {
                csvregels::fw_meld_aantal_waarden(m, k + 1, aantal_);
            });
        const int i = inBlok_++;
        for (int j = 0; j < aantal_; ++j) blok_->Waarde[kolom_[j]][i] = waarden[j];
        tekst_[i] = nullptr;  // written from the values
    }

    // The end of every written row with an outcome below Staarten, and of one without: the
    // separator, the digits and the line end, eight bytes stored at once, the length in the top
    // byte.
    static constexpr int Staarten = 1000;
    static std::uint64_t Staart(const char* tekst, std::size_t lengte) {
        std::uint64_t s = static_cast<std::uint64_t>(lengte) << 56;
        std::memcpy(&s, tekst, lengte);
        return s;
    }
    void MaakStaarten() {
        for (int u = 0; u < Staarten; ++u) {
            char tekst[8] = {scheiding_};
            char* eind = TUitvoer::Getal(tekst + 1, u);
            *eind++ = '\n';
            staart_[u] = Staart(tekst, static_cast<std::size_t>(eind - tekst));
        }
        const char leeg[] = {scheiding_, '\n'};
        geenUitkomst_ = Staart(leeg, 2);
    }

    // Evaluates the rows that wait and writes them.
    [[gnu::noinline]] void Verwerk() {
        if (inBlok_ == 0) return;
        v_.EvalueerBlok(*blok_, inBlok_);
        // A line of a fast road is shorter than 64 bytes and is copied as one or two pieces of 32.
        char* p = uit_.Ruimte(static_cast<std::size_t>(inBlok_) * (MaxUitregel + 64));
        char* const begin = p;
        for (int i = 0; i < inBlok_; ++i) {
            if (tekst_[i] != nullptr) {
                std::memcpy(p, tekst_[i], 32);
                if (lengte_[i] > 32) std::memcpy(p + 32, tekst_[i] + 32, 32);
                p += lengte_[i];
            } else {
                for (int k = 0; k < aantal_; ++k) {
                    if (k > 0) *p++ = scheiding_;
                    p = TUitvoer::Getal(p, blok_->Waarde[kolom_[k]][i]);
                }
            }
            std::uint64_t staart = geenUitkomst_;
            if (blok_->Gevuurd[i]) {
                const std::int32_t u = blok_->Uitkomst[i];
                if (static_cast<std::uint32_t>(u) < Staarten) {
                    staart = staart_[u];
                } else {
                    *p++ = scheiding_;
                    p = TUitvoer::Getal(p, u);
                    staart = Staart("\n", 1);
                }
            }
            std::memcpy(p, &staart, sizeof staart);
            p += staart >> 56;
        }
        uit_.Gebruikt(static_cast<std::size_t>(p - begin));
        inBlok_ = 0;
    }

    TEvaluator& ev_;
    TUitvoer& uit_;
    const TVoorbereid& v_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0, eind_ = 0;  // the unread part of the buffer
    bool klaar_ = false;
    long nummer_ = 0;  // lines read, blank ones included

    int aantal_ = 0;
    char scheiding_ = ',';       // or ';', as the header has it
    int kolom_[MaxInputs] = {};  // the input row of each column
    std::int32_t min_[MaxInputs] = {}, max_[MaxInputs] = {};
    std::uint64_t bereik_[MaxInputs] = {};  // max_ - min_
    std::uint32_t bereik32_[MaxInputs] = {};
    bool kortOpen_ = true;
    std::int32_t* doel_[MaxInputs] = {};  // each column's values in the block
    TGewoneRijen gewoneRijen_ = nullptr;
    std::uint64_t staart_[Staarten] = {}, geenUitkomst_ = 0;

    std::unique_ptr<TBlok> blok_;
    int inBlok_ = 0;
    // Per row of the block: its line in the buffer, or nullptr when it is written from the values.
    const char* tekst_[BlokRijen] = {};
    std::uint32_t lengte_[BlokRijen] = {};
};

}  // namespace

void CsvEvaluaties(TEvaluator& ev, TUitvoer& uit) { TCsv(ev, uit).Voer(); }
