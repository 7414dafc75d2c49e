// The C export: the program below, with its named places (@naam@) filled by the small functions
// that follow it. The evaluation repeats the engine's arithmetic step by step: degrees in whole
// percent by integer division, each rule's height m * 0.01 and cut points V + f * W, the centre as
// the five positions summed left to right times 0.2, and the sums in rule order. What could make a
// compiler compute anything else is either prevented in the source or refused. The program part
// reads the CSV by the rules that fuzzy-evalueer --csv compiles (CsvRegels.inc).
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "export/CsvRegels.h"
#include "export/Export.h"
#include "export/Namen.h"
#include "export/Regelaar.h"
#include "model/Tekenset.h"

namespace {

// Every name the file defines begins with @p@ (fw_ and the project) or @P@ (the same in upper
// case): no name of the C library, of POSIX or of either language begins so.
constexpr std::string_view Sjabloon =
    R"sjabloon(/* @bestand@: de regelaar van project @project@, geexporteerd door Fuzzy Werkbank.
 *
 * Deze code berekent bit voor bit wat de werkbank berekent: dezelfde bewerkingen in
 * dezelfde volgorde, in double. Een compiler die anders zou rekenen (x87, float als
 * double, -ffast-math, -fsingle-precision-constant) weigert het bestand.
 *
 * Invoer, in deze volgorde in invoer[]:
@invoer_uitleg@ * Uitkomst: @uitkomst_uitleg@
 * Methode: @P@_ZWAARTEPUNT (zwaartepunt) of @P@_MAXIMA (gemiddelde van maxima);
 *   het project gebruikt @P@_METHODE.
 *
 * @p@_evalueer geeft 1 en de uitkomst als er een regel vuurde, en 0 als er geen
 * vuurde (de uitkomst blijft dan onaangeroerd). Geen heap, geen libm, geen veranderlijke
 * globale gegevens: de functie is reentrant.
 *
 * Met -DFUZZY_WERKBANK_MAIN is dit bestand ook een programma: het leest van de
 * standaardinvoer de CSV die "fuzzy-evalueer BESTAND --csv" leest en schrijft precies
 * wat dat schrijft; het argument zwaartepunt of maxima kiest de methode.
 */
#include <float.h>
#include <stdint.h>

/* Elke bewerking in double van 53 bits, zonder bredere tussenresultaten. */
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0 || DBL_MANT_DIG != 53 || FLT_RADIX != 2
#error "@bestand@ rekent alleen exact met double van 53 bits zonder bredere tussenresultaten (FLT_EVAL_METHOD 0)"
#endif
/* Geen herschikking, geen omgekeerde deling, geen aanname van eindige getallen. */
#if defined(__FAST_MATH__) || defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || \
    (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "@bestand@ rekent niet exact onder -ffast-math en verwante opties"
#endif
/* Een getal als 0.01 moet een double zijn. Geen macro verraadt -fsingle-precision-constant,
 * dat er een float van maakt: dan is deze tabel negatief groot en compileert het bestand niet. */
typedef char @p@_getallen_zonder_f_zijn_double[sizeof(0.01) == sizeof(double) ? 1 : -1];

#define @P@_AANTAL_INVOER @aantal_invoer@
#define @P@_MAXIMA 0
#define @P@_ZWAARTEPUNT 1
#define @P@_METHODE @methode@
@invoer_macros@
/* Een label: een trapezium met de hoekpunten A <= B <= C <= D. */
typedef struct {
    int32_t a, b, c, d;
} @p@_label;

@label_tabellen@
typedef struct {
    int32_t min, max;
    int aantal_labels;
    const @p@_label *labels;
} @p@_variabele;

static const @p@_variabele @p@_invoer[@invoer_ruimte@] = {
@invoer_tabel@};

/* Een conditie: een invoer en een van zijn labels. Invoer -1 is een variabele die geen
 * invoer van deze regelaar is: de graad is 0 en de regel vuurt nooit. */
typedef struct {
    int invoer, label;
} @p@_conditie;

/* Een regel: de condities, alle met EN (het minimum), en het label van de conclusie;
 * zonder conclusie (0) vuurt de regel nooit. */
typedef struct {
    int aantal_condities;
    @p@_conditie conditie[5];
    const @p@_label *conclusie;
} @p@_regel;

#define @P@_AANTAL_REGELS @aantal_regels@
static const @p@_regel @p@_regels[@regel_ruimte@] = {
@regel_tabel@};

/* De graad van x in label l in hele procenten, naar beneden afgerond. Van de vijf
 * gevallen x <= A, A < x <= B, B < x <= C, C < x <= D en x > D beslist het laatste dat
 * geldt. */
static int32_t @p@_graad(const @p@_label *l, int32_t x)
{
    if (x > l->d)
        return 0;
    if (x > l->c)
        return (int32_t)(((int64_t)l->d - x) * 100 / ((int64_t)l->d - l->c));
    if (x > l->b)
        return 100;
    if (x > l->a)
        return (int32_t)(((int64_t)x - l->a) * 100 / ((int64_t)l->b - l->a));
    return 0;
}

/* Evalueert de regels voor invoer[] en geeft 1 met de uitkomst in *uitkomst als er een
 * regel vuurde, anders 0. methode: @P@_ZWAARTEPUNT; elke andere waarde is het
 * gemiddelde van maxima. */
int @p@_evalueer(const int32_t *invoer, int methode, int32_t *uitkomst)
{
    int32_t graad[@P@_AANTAL_INVOER > 0 ? @P@_AANTAL_INVOER : 1][3];
    double s1 = 0, s2 = 0, mx = 0, sm = 0, q;
    int32_t cnt = 0;
    int i, j, r, gevuurd = 0;

    for (i = 0; i < @P@_AANTAL_INVOER; ++i)
        for (j = 0; j < @p@_invoer[i].aantal_labels; ++j)
            graad[i][j] = @p@_graad(&@p@_invoer[i].labels[j], invoer[i]);

    for (r = 0; r < @P@_AANTAL_REGELS; ++r) {
        const @p@_regel *regel = &@p@_regels[r];
        const @p@_label *l = regel->conclusie;
        int32_t m = 100;
        double mu, x0, x1, x2, x3, x4, centrum;
        /* Elk product gaat als double door dit geheugen voor het wordt opgeteld, zodat
         * geen compiler vermenigvuldiging en optelling tot een fused multiply-add samenvoegt
         * (GCC doet dat in zijn GNU-modi op een processor met FMA, ook over statements heen,
         * en negeert daarbij #pragma STDC FP_CONTRACT). */
        volatile double product;

        if (l == 0)
            continue;
        for (i = 0; i < regel->aantal_condities; ++i) {
            const @p@_conditie *k = &regel->conditie[i];
            const int32_t g = k->invoer < 0 ? 0 : graad[k->invoer][k->label];
            if (g < m)
                m = g;
        }
        if (m <= 0)
            continue;
        gevuurd = 1;

        /* Het afgesneden trapezium: (A, 0), (A + mu (B - A), mu), (B + mu (C - B), mu),
         * (C + (1 - mu) (D - C), mu), (D, 0), met mu = m / 100. */
        mu = m * 0.01;
        x0 = l->a;
        product = mu * (double)((int64_t)l->b - l->a);
        x1 = l->a + product;
        product = mu * (double)((int64_t)l->c - l->b);
        x2 = l->b + product;
        product = ((100 - m) * 0.01) * (double)((int64_t)l->d - l->c);
        x3 = l->c + product;
        x4 = l->d;

        /* Zwaartepunt: het gemiddelde van de middens, gewogen met de hoogte. */
        centrum = (x0 + x1 + x2 + x3 + x4) * 0.2;
        product = mu * centrum;
        s1 = product + s1;
        s2 = s2 + mu;
        /* Gemiddelde van maxima: de bovenste middelste hoekpunten van de hoogste regels. */
        if (mu > mx) {
            mx = mu;
            sm = 0;
            cnt = 0;
        }
        if (mu == mx) {
            sm = sm + x2;
            cnt = cnt + 1;
        }
    }
    if (!gevuurd)
        return 0;

    q = methode == @P@_ZWAARTEPUNT ? s1 / s2 : sm / cnt;
    /* Afgekapt naar nul, zoals de werkbank. */
    if (q != q)
        *uitkomst = 0;
    else if (!(q > -2147483649.0))
        *uitkomst = INT32_MIN;
    else if (!(q < 2147483648.0))
        *uitkomst = INT32_MAX;
    else
        *uitkomst = (int32_t)q;
    return 1;
}

#ifdef FUZZY_WERKBANK_MAIN
#include <stdio.h>
#include <string.h>

@csv_regels@
/* De namen van de invoer en de uitkomst zoals de CSV ze noemt (UTF-8). */
static const char *const @p@_naam[@invoer_ruimte@] = {@namen@};
static const char @p@_uitkomstnaam[] = @uitkomstnaam@;

/* De lengte van het goedgevormde UTF-8-teken aan het begin van t (n bytes lang), of 0. */
static int @p@_utf8(const unsigned char *t, long n)
{
    const unsigned u = t[0];
    unsigned laag = 0x80, hoog = 0xBF;
    int lengte, i;
    if (u < 0x80)
        return 1;
    if (u >= 0xC2 && u <= 0xDF) {
        lengte = 2;
    } else if (u >= 0xE0 && u <= 0xEF) {
        lengte = 3;
        laag = u == 0xE0 ? 0xA0 : 0x80;
        hoog = u == 0xED ? 0x9F : 0xBF;
    } else if (u >= 0xF0 && u <= 0xF4) {
        lengte = 4;
        laag = u == 0xF0 ? 0x90 : 0x80;
        hoog = u == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (n < lengte || t[1] < laag || t[1] > hoog)
        return 0;
    for (i = 2; i < lengte; ++i)
        if (t[i] < 0x80 || t[i] > 0xBF)
            return 0;
    return lengte;
}

static int @p@_geldige_utf8(const char *tekst, long lengte)
{
    const unsigned char *t = (const unsigned char *)tekst;
    long i = 0;
    while (i < lengte) {
        const int n = @p@_utf8(t + i, lengte - i);
        if (n == 0)
            return 0;
        i += n;
    }
    return 1;
}

/* De melding op de standaardfout, na wat er al geschreven is. Wat de invoer erin bracht kan de
 * terminal niet sturen en wordt niet afgekapt: stuurtekens (C0, DEL en C1) en bytes die geen
 * UTF-8 zijn staan er als \xHH. */
static int @p@_meld(const @p@_melding *m, int code)
{
    const unsigned char *t = (const unsigned char *)m->tekst;
    long i = 0;
    fflush(stdout);
    fputs("@programma@: ", stderr);
    while (i < m->lengte) {
        const int n = @p@_utf8(t + i, m->lengte - i);
        const int c1 = n == 2 && t[i] == 0xC2 && t[i + 1] < 0xA0;
        if (n == 0 || (n == 1 && (t[i] < 0x20 || t[i] == 0x7F)) || c1) {
            fprintf(stderr, "\\x%02X", t[i]);
            if (c1)
                fprintf(stderr, "\\x%02X", t[i + 1]);
            i += c1 ? 2 : 1;
        } else {
            fwrite(t + i, 1, (size_t)n, stderr);
            i += n;
        }
    }
    fputc('\n', stderr);
    return code;
}

/* Een regel van de standaardinvoer zonder regeleinde (LF of CR LF); een laatste regel zonder
 * regeleinde telt mee. -1 aan het eind, -2 als de regel te lang is, -3 als de invoer niet
 * gelezen kan worden. */
static long @p@_lees_regel(char *regel)
{
    long n = 0;
    int c = getchar();
    if (c == EOF)
        return ferror(stdin) ? -3 : -1;
    while (c != EOF && c != '\n') {
        if (n > @P@_LANGSTE_REGEL)
            return -2;
        regel[n++] = (char)c;
        c = getchar();
    }
    if (ferror(stdin))
        return -3;
    if (n > 0 && regel[n - 1] == '\r')
        --n;
    return n > @P@_LANGSTE_REGEL ? -2 : n;
}

/* Een fout bij het lezen van regel nummer: -2 of -3 van @p@_lees_regel. */
static int @p@_leesfout(@p@_melding *m, long lengte, long nummer)
{
    if (lengte == -2)
        @p@_meld_te_lang(m, nummer);
    else
        @p@_meld_niet_gelezen(m);
    return @p@_meld(m, 2);
}

static int @p@_is(const char *tekst, long lengte, const char *naam)
{
    return strlen(naam) == (size_t)lengte && memcmp(tekst, naam, (size_t)lengte) == 0;
}

int main(int argc, char **argv)
{
    static char regel[@P@_LANGSTE_REGEL + 2];
    static @p@_melding m;
    int32_t waarde[@P@_AANTAL_INVOER > 0 ? @P@_AANTAL_INVOER : 1] = {0};
    int kolom[@P@_AANTAL_INVOER > 0 ? @P@_AANTAL_INVOER : 1];
    int aantal = 0, methode = @P@_METHODE, i, k;
    long lengte, nummer = 0, begin, eind;
    char scheiding;

    if (argc > 2 || (argc == 2 && strcmp(argv[1], "zwaartepunt") != 0 &&
                     strcmp(argv[1], "maxima") != 0)) {
        fprintf(stderr, "gebruik: %s [zwaartepunt|maxima] < invoer.csv\n", argv[0]);
        return 2;
    }
    if (argc == 2)
        methode = strcmp(argv[1], "zwaartepunt") == 0 ? @P@_ZWAARTEPUNT : @P@_MAXIMA;

    /* De kopregel is de eerste regel die niet leeg is (zonder byte order mark op de eerste
     * regel): namen van invoer, elk hooguit een keer. */
    for (begin = 0;; begin = 0) {
        ++nummer;
        lengte = @p@_lees_regel(regel);
        if (lengte == -1) {
            @p@_meld_geen_kopregel(&m);
            return @p@_meld(&m, 2);
        }
        if (lengte < 0)
            return @p@_leesfout(&m, lengte, nummer);
        if (nummer == 1 && lengte >= 3 && memcmp(regel, "\357\273\277", 3) == 0)
            begin = 3;
        if (!@p@_leeg(regel + begin, lengte - begin))
            break;
    }
    {
        const char *kop = regel + begin;
        const long n = lengte - begin;
        long start = 0;
        scheiding = @p@_scheiding(kop, n);
        for (;;) {
            int gevonden = -1;
            eind = @p@_veldeinde(kop, start, n, scheiding);
            @p@_plaats(&m, nummer);
            if (!@p@_geldige_utf8(kop + start, eind - start)) {
                @p@_meld_geen_utf8(&m, kop + start, eind - start);
                return @p@_meld(&m, 2);
            }
            for (i = 0; i < @P@_AANTAL_INVOER && gevonden < 0; ++i)
                if (@p@_is(kop + start, eind - start, @p@_naam[i]))
                    gevonden = i;
            if (gevonden < 0) {
                if (@p@_is(kop + start, eind - start, @p@_uitkomstnaam))
                    @p@_meld_uitkomst_als_kolom(&m, kop + start, eind - start);
                else
                    @p@_meld_onbekend(&m, kop + start, eind - start, @p@_naam,
                                      @P@_AANTAL_INVOER, scheiding);
                return @p@_meld(&m, 2);
            }
            for (k = 0; k < aantal; ++k)
                if (kolom[k] == gevonden) {
                    @p@_meld_dubbele_kolom(&m, kop + start, eind - start);
                    return @p@_meld(&m, 2);
                }
            kolom[aantal++] = gevonden;
            m.lengte = 0;
            if (eind == n)
                break;
            start = eind + 1;
        }
        fwrite(kop, 1, (size_t)n, stdout);
        printf("%c%s\n", scheiding, @p@_uitkomstnaam);
    }

    /* Dan per regel een geheel getal per kolom; lege regels worden overgeslagen. Een invoer
     * zonder kolom houdt zijn minimum. */
    for (;;) {
        int32_t rij[@P@_AANTAL_INVOER > 0 ? @P@_AANTAL_INVOER : 1], uitkomst = 0;
        ++nummer;
        lengte = @p@_lees_regel(regel);
        if (lengte == -1)
            break;
        if (lengte < 0)
            return @p@_leesfout(&m, lengte, nummer);
        if (@p@_leeg(regel, lengte))
            continue;
        for (k = 0, begin = 0;; ++k) {
            eind = @p@_veldeinde(regel, begin, lengte, scheiding);
            if (k < aantal) {
                const @p@_variabele *v = &@p@_invoer[kolom[k]];
                long a = begin, b = eind;
                int soort;
                @p@_zonder_wit(regel, &a, &b);
                soort = @p@_getal(regel + a, b - a, &waarde[k]);
                if (soort != @P@_GETAL || waarde[k] < v->min || waarde[k] > v->max) {
                    @p@_plaats(&m, nummer);
                    @p@_meld_waarde(&m, soort, regel + a, b - a, waarde[k], @p@_naam[kolom[k]],
                                    v->min, v->max);
                    return @p@_meld(&m, 2);
                }
            }
            if (eind == lengte)
                break;
            begin = eind + 1;
        }
        if (k + 1 != aantal) {
            @p@_plaats(&m, nummer);
            @p@_meld_aantal_waarden(&m, k + 1, aantal);
            return @p@_meld(&m, 2);
        }
        for (i = 0; i < @P@_AANTAL_INVOER; ++i)
            rij[i] = @p@_invoer[i].min;
        for (k = 0; k < aantal; ++k) {
            rij[kolom[k]] = waarde[k];
            printf("%ld%c", (long)waarde[k], scheiding);
        }
        if (@p@_evalueer(rij, methode, &uitkomst))
            printf("%ld", (long)uitkomst);
        putchar('\n');
    }
    if (fflush(stdout) != 0 || ferror(stdout)) {
        @p@_meld_niet_geschreven(&m);
        return @p@_meld(&m, 1);
    }
    return 0;
}
#endif
)sjabloon";

// The template with each @place@ replaced by its text, in one pass: what a place receives (names
// in comments and strings) is never searched for places itself.
std::string Vul(std::string_view sjabloon,
                const std::map<std::string_view, std::string>& plaatsen) {
    // Copies the text up to the next '@', appends the value whose key lies between that '@' and
    // the following one, and continues after the closing '@'; whatever follows the last place is
    // appended as it stands. Example: "@p@_graad" with p "fw_oven" gives "fw_oven_graad". Every
    // '@' in the template must open or close a place, and map::at throws std::out_of_range for a
    // place that has no key.
    std::string uit;
    for (std::size_t i = 0;;) {
        const std::size_t open = sjabloon.find('@', i);
        if (open == std::string_view::npos) return uit.append(sjabloon.substr(i));
        const std::size_t sluit = sjabloon.find('@', open + 1);
        uit.append(sjabloon.substr(i, open - i));
        uit += plaatsen.at(sjabloon.substr(open + 1, sluit - open - 1));
        i = sluit + 1;
    }
}

// An identifier as a part of a longer C name: one underscore where there were more (C++ reserves
// every name with two in a row) and none at the end (where the next part adds its own).
std::string Deel(const std::string& id) {
    // Example: "a__b_" becomes "a_b". A run of underscores keeps only its first, and trailing ones
    // are dropped only while more than one character remains, so an id of just "_" stays "_"
    // rather than becoming empty.
    std::string uit;
    for (const char c : id)
        if (c != '_' || uit.empty() || uit.back() != '_') uit += c;
    while (uit.size() > 1 && uit.back() == '_') uit.pop_back();
    return uit;
}

// Text for inside a /* */ comment: nothing that ends it, opens a nested one, or forms a trigraph.
std::string Commentaar(const std::string& tekst) {
    std::string uit;
    for (char c : tekst) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        if (!uit.empty() && ((uit.back() == '*' && c == '/') || (uit.back() == '/' && c == '*') ||
                             (uit.back() == '?' && c == '?')))
            uit += ' ';
        uit += c;
    }
    return uit;
}

// A C string literal holding the bytes exactly; only plain ASCII stands for itself.
std::string Letterlijk(const std::string& bytes) {
    // Backslash and quote would escape or end the literal, and '?' could begin a trigraph, so they
    // are escaped like every non-printable byte. The escape is three octal digits, because an
    // octal escape takes at most three and so never swallows a digit that follows, as a hex escape
    // would. b >> 6 is at most 3, so three digits always fit: byte 0xC3 becomes \303.
    std::string uit = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '\\' && c != '"' && c != '?') {
            uit += c;
        } else {
            const char oct[] = {'\\', static_cast<char>('0' + (b >> 6)),
                                static_cast<char>('0' + ((b >> 3) & 7)),
                                static_cast<char>('0' + (b & 7)), '\0'};
            uit += oct;
        }
    }
    return uit + "\"";
}

// INT32_MIN has no literal of its own in C.
std::string Int32(std::int32_t n) { return n == INT32_MIN ? "INT32_MIN" : std::to_string(n); }

// The "min .. max" text the opening comment shows for a variable, for example "0 .. 100".
std::string Bereik(const TExportVariabele& v) {
    return std::to_string(v.Min) + " .. " + std::to_string(v.Max);
}

// The words that follow @P@_ in the template's macros and in the CSV rules' (FW_...): an input's
// macro must be none of them.
std::vector<std::string> MacroWoorden() {
    // The words are in lower case because variable ids are compared in lower case and only
    // upper-cased for macros. Each FW_ in the CSV rules then adds the run after it, lowered:
    // "FW_ABC_2" adds "abc_2". Namen seeds the variables' namespace with this list.
    std::vector<std::string> woorden = {"aantal_invoer", "aantal_regels", "maxima", "zwaartepunt",
                                        "methode"};
    const std::string_view regels = CsvRegelsBron;
    // find starts again at eind, past the word just read.
    for (std::size_t i = regels.find("FW_"); i != std::string_view::npos;
         i = regels.find("FW_", i)) {
        std::size_t eind = i + 3;
        // Stops at the first byte that cannot be part of a macro name, such as '(' or a space.
        while (eind < regels.size() &&
               ((regels[eind] >= 'A' && regels[eind] <= 'Z') ||
                (regels[eind] >= '0' && regels[eind] <= '9') || regels[eind] == '_'))
            ++eind;
        woorden.push_back(KleineLetters(std::string(regels.substr(i + 3, eind - i - 3))));
        i = eind;
    }
    return woorden;
}

// The CSV rules with the project's prefix in place of their marker.
std::string CsvRegels(const std::string& p, const std::string& P) {
    // Every "fw_" becomes p + "_", every "FW_" becomes P + "_", and all other bytes are copied.
    // Since p itself begins with "fw_", a project whose name is oven turns fw_plaats into
    // fw_oven_plaats, the same name the template writes as @p@_plaats.
    std::string uit;
    const std::string_view regels = CsvRegelsBron;
    for (std::size_t i = 0; i < regels.size();) {
        if (regels.substr(i, 3) == "fw_") {
            uit += p + "_";
            i += 3;
        } else if (regels.substr(i, 3) == "FW_") {
            uit += P + "_";
            i += 3;
        } else {
            uit += regels[i++];
        }
    }
    return uit;
}

// Built once by Namen and shared by every function that fills a place.
struct TNamen {
    std::string programma;        // the project as an identifier, for the program's messages
    std::string p, P;             // the prefix of every name, lower and upper case
    std::vector<std::string> id;  // per variable, lower case
};

// With programma oven, p is fw_oven and P is FW_OVEN. Each variable id is Deel of its lower-case
// identifier, made unique and lowered again. Every variable gets an id, so n.id is indexed like
// r.variabelen, which LabelTabellen, InvoerTabel and RegelTabel rely on.
TNamen Namen(const TRegelaar& r) {
    TNamen n;
    n.programma =
        r.project.empty() ? "regelaar" : KleineLetters(Deel(Identificator(r.project, 'p', true)));
    n.p = "fw_" + n.programma;
    n.P = GroteLetters(n.p);
    // The seed is MacroWoorden, because here the clashes that matter are with the template's and
    // the CSV rules' macro names, since an input's macro is P_ followed by its id in upper case.
    TNaamruimte ruimte(MacroWoorden());
    for (const TExportVariabele& v : r.variabelen)
        n.id.push_back(
            KleineLetters(ruimte.Uniek(Deel(KleineLetters(Identificator(v.naam, 'v', true))))));
    return n;
}

// One line per input for the opening comment, in invoer[] order, for example " *   [0]
// FW_OVEN_TEMP  Temp, 0 .. 300". The template puts this place at the start of a line, so each
// entry ends with its own newline.
std::string InvoerUitleg(const TRegelaar& r, const TNamen& n) {
    std::string uit;
    for (std::size_t k = 0; k < r.inputs.size(); ++k) {
        const std::size_t v = static_cast<std::size_t>(r.inputs[k]);
        uit += " *   [" + std::to_string(k) + "] " + n.P + "_" + GroteLetters(n.id[v]) + "  " +
               Commentaar(r.variabelen[v].naam) + ", " + Bereik(r.variabelen[v]) + "\n";
    }
    // A controller without inputs still gets a line under the heading.
    return r.inputs.empty() ? " *   geen\n" : uit;
}

// k is the input's position in r.inputs, which is also its index in invoer[], so a caller can
// write invoer[FW_OVEN_TEMP].
std::string InvoerMacros(const TRegelaar& r, const TNamen& n) {
    std::string uit;
    for (std::size_t k = 0; k < r.inputs.size(); ++k)
        uit += "#define " + n.P + "_" + GroteLetters(n.id[static_cast<std::size_t>(r.inputs[k])]) +
               " " + std::to_string(k) + "\n";
    return uit;
}

// The labels of the inputs and of the rules' conclusions; a table that nothing reads would be
// a warning, and an error under -Werror.
std::string LabelTabellen(const TRegelaar& r, const TNamen& n) {
    // A table is needed for an input, because InvoerTabel points at it, and for a variable a rule
    // concludes on, because RegelTabel takes the address of one of its labels; these are exactly
    // the marks set here. A conclusieVariabele below 0 means no conclusion and marks nothing.
    std::vector<bool> gelezen(r.variabelen.size(), false);
    for (const int v : r.inputs) gelezen[static_cast<std::size_t>(v)] = true;
    for (const TExportRegel& regel : r.regels)
        if (regel.conclusieVariabele >= 0)
            gelezen[static_cast<std::size_t>(regel.conclusieVariabele)] = true;
    std::string uit;
    for (std::size_t v = 0; v < r.variabelen.size(); ++v) {
        const TExportVariabele& var = r.variabelen[v];
        // C has no zero-length arrays, so a variable without labels gets no table, and InvoerTabel
        // writes 0 for it instead.
        if (var.labels.empty() || !gelezen[v]) continue;
        uit += "static const " + n.p + "_label " + n.p + "_" + n.id[v] + "_labels[" +
               std::to_string(var.labels.size()) + "] = { /* " + Commentaar(var.naam) + " */\n";
        for (std::size_t j = 0; j < var.labels.size(); ++j) {
            const TExportLabel& l = var.labels[j];
            // Int32 keeps a corner of INT32_MIN compilable, and no comma follows the last row.
            uit += "    {" + Int32(l.A) + ", " + Int32(l.B) + ", " + Int32(l.C) + ", " +
                   Int32(l.D) + "}" + (j + 1 < var.labels.size() ? "," : "") + " /* " +
                   Commentaar(l.naam) + " */\n";
        }
        uit += "};\n";
    }
    return uit;
}

// One row per input in r.inputs order, the order of the evaluation's graad[i] and of the CSV's
// names: min, max, label count, and then the label table or 0.
std::string InvoerTabel(const TRegelaar& r, const TNamen& n) {
    std::string uit;
    for (std::size_t k = 0; k < r.inputs.size(); ++k) {
        const std::size_t v = static_cast<std::size_t>(r.inputs[k]);
        const TExportVariabele& var = r.variabelen[v];
        uit += "    {" + Int32(var.Min) + ", " + Int32(var.Max) + ", " +
               std::to_string(var.labels.size()) + ", " +
               (var.labels.empty() ? std::string("0") : n.p + "_" + n.id[v] + "_labels") + "}" +
               (k + 1 < r.inputs.size() ? "," : "") + " /* " + Commentaar(var.naam) + " */\n";
    }
    // Ruimte gives the array one element even without inputs, so a zero row fills it;
    // @P@_AANTAL_INVOER is then 0, and nothing reads that row.
    return r.inputs.empty() ? "    {0, 0, 0, 0} /* geen invoer */\n" : uit;
}

// Every rule is written, whether it can fire or not, in r.regels order, because the evaluation
// sums in rule order. Each row holds the condition count, the conditions as {invoer, label}, and
// the conclusion's address in its variable's label table or 0, with the rule's text in a comment
// above it.
std::string RegelTabel(const TRegelaar& r, const TNamen& n) {
    std::string uit;
    for (std::size_t i = 0; i < r.regels.size(); ++i) {
        const TExportRegel& regel = r.regels[i];
        uit += "    /* Regel " + std::to_string(regel.nummer) + ": " + Commentaar(regel.tekst) +
               " */\n    {" + std::to_string(regel.condities.size()) + ", {";
        // invoer is copied as it stands, including -1 for a variable that is not an input.
        for (std::size_t k = 0; k < regel.condities.size(); ++k)
            uit += std::string(k ? ", " : "") + "{" + std::to_string(regel.condities[k].invoer) +
                   ", " + std::to_string(regel.condities[k].label) + "}";
        // A C initializer list cannot be empty, so a rule without conditions gets {0, 0}; its
        // count of 0 keeps the evaluation from reading it.
        if (regel.condities.empty()) uit += "{0, 0}";
        uit += "}, ";
        // A null conclusion makes the evaluation skip the rule before computing anything.
        if (regel.conclusieVariabele < 0)
            uit += "0";
        else
            uit += "&" + n.p + "_" + n.id[static_cast<std::size_t>(regel.conclusieVariabele)] +
                   "_labels[" + std::to_string(regel.conclusieLabel) + "]";
        uit += std::string("}") + (i + 1 < r.regels.size() ? "," : "") + "\n";
    }
    // Without rules the one-element array holds a rule with no conclusion, which never fires, and
    // AANTAL_REGELS is 0 in any case.
    return r.regels.empty() ? "    {0, {{0, 0}}, 0} /* geen regels */\n" : uit;
}

// The input names as literals in invoer[] order; main compares each header field against them by
// length and bytes. With no inputs, one empty string fills the one-element array.
std::string NamenLijst(const TRegelaar& r) {
    std::string uit;
    for (std::size_t k = 0; k < r.inputs.size(); ++k)
        uit += std::string(k ? ", " : "") +
               Letterlijk(r.variabelen[static_cast<std::size_t>(r.inputs[k])].naam);
    return r.inputs.empty() ? "\"\"" : uit;
}

// The size of a table: C has no empty arrays.
std::string Ruimte(std::size_t aantal) { return std::to_string(aantal > 0 ? aantal : 1); }

}  // namespace

// Only MaakRegelaar can refuse here. No Controleer step runs, because the tables hold rules
// without conditions and conclusions on any variable. afwijking stays empty, since the program
// computes the workbench's own outcome, and every place in the template needs a key below.
TExport ExporteerC(const TFuzzyModel& model, std::string_view project) {
    TRegelaar r;
    std::string melding;
    if (!MaakRegelaar(model, project, r, melding)) return {false, {}, melding, std::nullopt};
    const TNamen n = Namen(r);
    // The output variable gives the header's outcome line and the name of the CSV's result column.
    const TExportVariabele& uit = r.variabelen[static_cast<std::size_t>(r.output)];
    const std::string tekst = Vul(
        Sjabloon,
        {
            {"p", n.p},
            {"P", n.P},
            {"programma", n.programma},
            {"bestand", n.programma + ".c"},
            {"project", r.project.empty() ? "zonder naam" : "\"" + Commentaar(r.project) + "\""},
            {"invoer_uitleg", InvoerUitleg(r, n)},
            {"uitkomst_uitleg", Commentaar(uit.naam) + ", " + Bereik(uit)},
            {"aantal_invoer", std::to_string(r.inputs.size())},
            {"methode", std::to_string(r.methode)},
            {"invoer_macros", InvoerMacros(r, n)},
            {"label_tabellen", LabelTabellen(r, n)},
            {"invoer_ruimte", Ruimte(r.inputs.size())},
            {"invoer_tabel", InvoerTabel(r, n)},
            {"aantal_regels", std::to_string(r.regels.size())},
            {"regel_ruimte", Ruimte(r.regels.size())},
            {"regel_tabel", RegelTabel(r, n)},
            {"csv_regels", CsvRegels(n.p, n.P)},
            {"namen", NamenLijst(r)},
            {"uitkomstnaam", Letterlijk(uit.naam)},
        });
    return {true, tekst, {}, std::nullopt};
}
