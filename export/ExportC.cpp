// The C export. The generated function repeats the engine's arithmetic step by step: degrees in
// whole percent by integer division, each rule's height m * 0.01 and cut points V + f * W, the
// centre as the five positions summed left to right times 0.2, and the sums in rule order. What
// could make a compiler compute anything else is either prevented in the source or refused.
#include <string>
#include <vector>

#include "export/Export.h"
#include "export/Namen.h"
#include "export/Regelaar.h"
#include "model/Tekenset.h"

namespace {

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

std::string Getal(std::int64_t n) { return std::to_string(n); }

// INT32_MIN has no literal of its own in C.
std::string Int32(std::int32_t n) { return n == INT32_MIN ? "INT32_MIN" : std::to_string(n); }

}  // namespace

TExport ExporteerC(const TFuzzyModel& model, std::string_view project) {
    TRegelaar r;
    std::string melding;
    if (!MaakRegelaar(model, project, r, melding)) return {false, {}, melding};

    const std::string p =
        r.project.empty() ? "regelaar" : KleineLetters(Identificator(r.project, 'p', true));
    const std::string P = GroteLetters(p);
    const std::string bestand = p + ".c";
    TNaamruimte namen(
        {"aantal_invoer", "aantal_regels", "zwaartepunt", "maxima", "methode", "max_regel"});
    std::vector<std::string> id;  // per variable, lower case
    for (const TExportVariabele& v : r.variabelen)
        id.push_back(KleineLetters(namen.Uniek(KleineLetters(Identificator(v.naam, 'v', true)))));
    const int aantalInvoer = static_cast<int>(r.inputs.size());
    const int aantalRegels = static_cast<int>(r.regels.size());
    const TExportVariabele& uit = r.variabelen[static_cast<std::size_t>(r.output)];
    const std::string naamProject = r.project.empty() ? "zonder naam" : "\"" + r.project + "\"";

    std::string c;
    c += "/* " + Commentaar(bestand) + ": de regelaar van project " + Commentaar(naamProject) +
         ", geexporteerd door Fuzzy Werkbank.\n"
         " *\n"
         " * Deze code berekent bit voor bit wat de werkbank berekent: dezelfde bewerkingen in\n"
         " * dezelfde volgorde, in double. Een compiler die anders zou rekenen (x87, float als\n"
         " * double, -ffast-math) weigert het bestand met #error.\n"
         " *\n"
         " * Invoer, in deze volgorde in invoer[]:\n";
    for (int k = 0; k < aantalInvoer; ++k) {
        const TExportVariabele& v = r.variabelen[static_cast<std::size_t>(r.inputs[k])];
        c += " *   [" + std::to_string(k) + "] " + P + "_" + GroteLetters(id[r.inputs[k]]) + "  " +
             Commentaar(v.naam) + ", " + Getal(v.Min) + " .. " + Getal(v.Max) + "\n";
    }
    if (aantalInvoer == 0) c += " *   geen\n";
    c +=
        " * Uitkomst: " + Commentaar(uit.naam) + ", " + Getal(uit.Min) + " .. " + Getal(uit.Max) +
        "\n"
        " * Methode: " +
        P + "_ZWAARTEPUNT (zwaartepunt) of " + P +
        "_MAXIMA (gemiddelde van maxima);\n"
        " *   het project gebruikt " +
        P +
        "_METHODE.\n"
        " *\n"
        " * " +
        p +
        "_evalueer geeft 1 en de uitkomst als er een regel vuurde, en 0 als er geen\n"
        " * vuurde (de uitkomst blijft dan onaangeroerd). Geen heap, geen libm, geen "
        "veranderlijke\n"
        " * globale gegevens: de functie is reentrant.\n"
        " *\n"
        " * Met -DFUZZY_WERKBANK_MAIN is dit bestand ook een programma: het leest van de\n"
        " * standaardinvoer de CSV die \"fuzzy-evalueer BESTAND --csv\" leest en schrijft precies\n"
        " * wat dat schrijft; het argument zwaartepunt of maxima kiest de methode.\n"
        " */\n"
        "#include <float.h>\n"
        "#include <stdint.h>\n"
        "\n"
        "/* Elke bewerking in double van 53 bits, zonder bredere tussenresultaten. */\n"
        "#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0 || DBL_MANT_DIG != 53 || "
        "FLT_RADIX != 2\n"
        "#error \"" +
        bestand +
        " rekent alleen exact met double van 53 bits zonder bredere tussenresultaten "
        "(FLT_EVAL_METHOD 0)\"\n"
        "#endif\n"
        "/* Geen herschikking, geen omgekeerde deling, geen aanname van eindige getallen. */\n"
        "#if defined(__FAST_MATH__) || defined(__ASSOCIATIVE_MATH__) || "
        "defined(__RECIPROCAL_MATH__) || \\\n"
        "    (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)\n"
        "#error \"" +
        bestand +
        " rekent niet exact onder -ffast-math en verwante opties\"\n"
        "#endif\n"
        "\n"
        "#define " +
        P + "_AANTAL_INVOER " + std::to_string(aantalInvoer) +
        "\n"
        "#define " +
        P +
        "_MAXIMA 0\n"
        "#define " +
        P +
        "_ZWAARTEPUNT 1\n"
        "#define " +
        P + "_METHODE " + std::to_string(r.methode) + "\n";
    for (int k = 0; k < aantalInvoer; ++k)
        c += "#define " + P + "_" + GroteLetters(id[r.inputs[k]]) + " " + std::to_string(k) + "\n";
    c += "\n"
         "/* Een label: een trapezium met de hoekpunten A <= B <= C <= D. */\n"
         "typedef struct {\n"
         "    int32_t a, b, c, d;\n"
         "} " +
         p +
         "_label;\n"
         "\n";
    for (std::size_t v = 0; v < r.variabelen.size(); ++v) {
        const TExportVariabele& var = r.variabelen[v];
        if (var.labels.empty()) continue;
        c += "static const " + p + "_label " + p + "_labels_" + id[v] + "[" +
             std::to_string(var.labels.size()) + "] = { /* " + Commentaar(var.naam) + " */\n";
        for (std::size_t j = 0; j < var.labels.size(); ++j) {
            const TExportLabel& l = var.labels[j];
            c += "    {" + Int32(l.A) + ", " + Int32(l.B) + ", " + Int32(l.C) + ", " + Int32(l.D) +
                 "}" + (j + 1 < var.labels.size() ? "," : "") + " /* " + Commentaar(l.naam) +
                 " */\n";
        }
        c += "};\n";
    }
    c += "\n"
         "typedef struct {\n"
         "    int32_t min, max;\n"
         "    int aantal_labels;\n"
         "    const " +
         p +
         "_label *labels;\n"
         "} " +
         p +
         "_variabele;\n"
         "\n"
         "static const " +
         p + "_variabele " + p + "_invoer[" + std::to_string(aantalInvoer > 0 ? aantalInvoer : 1) +
         "] = {\n";
    for (int k = 0; k < aantalInvoer; ++k) {
        const std::size_t v = static_cast<std::size_t>(r.inputs[k]);
        const TExportVariabele& var = r.variabelen[v];
        c += "    {" + Int32(var.Min) + ", " + Int32(var.Max) + ", " +
             std::to_string(var.labels.size()) + ", " +
             (var.labels.empty() ? std::string("0") : p + "_labels_" + id[v]) + "}" +
             (k + 1 < aantalInvoer ? "," : "") + " /* " + Commentaar(var.naam) + " */\n";
    }
    if (aantalInvoer == 0) c += "    {0, 0, 0, 0} /* geen invoer */\n";
    c += "};\n"
         "\n"
         "/* Een conditie: een invoer en een van zijn labels. Invoer -1 is een variabele die geen\n"
         " * invoer van deze regelaar is: de graad is 0 en de regel vuurt nooit. */\n"
         "typedef struct {\n"
         "    int invoer, label;\n"
         "} " +
         p +
         "_conditie;\n"
         "\n"
         "/* Een regel: de condities, alle met EN (het minimum), en het label van de conclusie;\n"
         " * zonder conclusie (0) vuurt de regel nooit. */\n"
         "typedef struct {\n"
         "    int aantal_condities;\n"
         "    " +
         p +
         "_conditie conditie[5];\n"
         "    const " +
         p +
         "_label *conclusie;\n"
         "} " +
         p +
         "_regel;\n"
         "\n"
         "#define " +
         P + "_AANTAL_REGELS " + std::to_string(aantalRegels) +
         "\n"
         "static const " +
         p + "_regel " + p + "_regels[" + std::to_string(aantalRegels > 0 ? aantalRegels : 1) +
         "] = {\n";
    for (int i = 0; i < aantalRegels; ++i) {
        const TExportRegel& regel = r.regels[static_cast<std::size_t>(i)];
        c += "    /* Regel " + std::to_string(regel.nummer) + ": " + Commentaar(regel.tekst) +
             " */\n    {" + std::to_string(regel.condities.size()) + ", {";
        for (std::size_t k = 0; k < regel.condities.size(); ++k)
            c += std::string(k ? ", " : "") + "{" + std::to_string(regel.condities[k].invoer) +
                 ", " + std::to_string(regel.condities[k].label) + "}";
        if (regel.condities.empty()) c += "{0, 0}";
        c += "}, ";
        if (regel.conclusieVariabele < 0)
            c += "0";
        else
            c += "&" + p + "_labels_" + id[static_cast<std::size_t>(regel.conclusieVariabele)] +
                 "[" + std::to_string(regel.conclusieLabel) + "]";
        c += std::string("}") + (i + 1 < aantalRegels ? "," : "") + "\n";
    }
    if (aantalRegels == 0) c += "    {0, {{0, 0}}, 0} /* geen regels */\n";
    c +=
        "};\n"
        "\n"
        "/* De graad van x in label l in hele procenten, naar beneden afgerond. Van de vijf\n"
        " * gevallen x <= A, A < x <= B, B < x <= C, C < x <= D en x > D beslist het laatste dat\n"
        " * geldt. */\n"
        "static int32_t " +
        p + "_graad(const " + p +
        "_label *l, int32_t x)\n"
        "{\n"
        "    if (x > l->d)\n"
        "        return 0;\n"
        "    if (x > l->c)\n"
        "        return (int32_t)(((int64_t)l->d - x) * 100 / ((int64_t)l->d - l->c));\n"
        "    if (x > l->b)\n"
        "        return 100;\n"
        "    if (x > l->a)\n"
        "        return (int32_t)(((int64_t)x - l->a) * 100 / ((int64_t)l->b - l->a));\n"
        "    return 0;\n"
        "}\n"
        "\n"
        "/* Evalueert de regels voor invoer[] en geeft 1 met de uitkomst in *uitkomst als er een\n"
        " * regel vuurde, anders 0. methode: " +
        P +
        "_ZWAARTEPUNT; elke andere waarde is het\n"
        " * gemiddelde van maxima. */\n"
        "int " +
        p +
        "_evalueer(const int32_t *invoer, int methode, int32_t *uitkomst)\n"
        "{\n"
        "    int32_t graad[" +
        P + "_AANTAL_INVOER > 0 ? " + P +
        "_AANTAL_INVOER : 1][3];\n"
        "    double s1 = 0, s2 = 0, mx = 0, sm = 0, q;\n"
        "    int32_t cnt = 0;\n"
        "    int i, j, r, gevuurd = 0;\n"
        "\n"
        "    for (i = 0; i < " +
        P +
        "_AANTAL_INVOER; ++i)\n"
        "        for (j = 0; j < " +
        p +
        "_invoer[i].aantal_labels; ++j)\n"
        "            graad[i][j] = " +
        p + "_graad(&" + p +
        "_invoer[i].labels[j], invoer[i]);\n"
        "\n"
        "    for (r = 0; r < " +
        P +
        "_AANTAL_REGELS; ++r) {\n"
        "        const " +
        p + "_regel *regel = &" + p +
        "_regels[r];\n"
        "        const " +
        p +
        "_label *l = regel->conclusie;\n"
        "        int32_t m = 100;\n"
        "        double mu, x0, x1, x2, x3, x4, centrum;\n"
        "        /* Elk product gaat als double door dit geheugen voor het wordt opgeteld, zodat\n"
        "         * geen compiler vermenigvuldiging en optelling tot een fused multiply-add "
        "samenvoegt\n"
        "         * (GCC doet dat in zijn GNU-modi op een processor met FMA, ook over statements "
        "heen,\n"
        "         * en negeert daarbij #pragma STDC FP_CONTRACT). */\n"
        "        volatile double product;\n"
        "\n"
        "        if (l == 0)\n"
        "            continue;\n"
        "        for (i = 0; i < regel->aantal_condities; ++i) {\n"
        "            const " +
        p +
        "_conditie *k = &regel->conditie[i];\n"
        "            const int32_t g = k->invoer < 0 ? 0 : graad[k->invoer][k->label];\n"
        "            if (g < m)\n"
        "                m = g;\n"
        "        }\n"
        "        if (m <= 0)\n"
        "            continue;\n"
        "        gevuurd = 1;\n"
        "\n"
        "        /* Het afgesneden trapezium: (A, 0), (A + mu (B - A), mu), (B + mu (C - B), mu),\n"
        "         * (C + (1 - mu) (D - C), mu), (D, 0), met mu = m / 100. */\n"
        "        mu = m * 0.01;\n"
        "        x0 = l->a;\n"
        "        product = mu * (double)((int64_t)l->b - l->a);\n"
        "        x1 = l->a + product;\n"
        "        product = mu * (double)((int64_t)l->c - l->b);\n"
        "        x2 = l->b + product;\n"
        "        product = ((100 - m) * 0.01) * (double)((int64_t)l->d - l->c);\n"
        "        x3 = l->c + product;\n"
        "        x4 = l->d;\n"
        "\n"
        "        /* Zwaartepunt: het gemiddelde van de middens, gewogen met de hoogte. */\n"
        "        centrum = (x0 + x1 + x2 + x3 + x4) * 0.2;\n"
        "        product = mu * centrum;\n"
        "        s1 = product + s1;\n"
        "        s2 = s2 + mu;\n"
        "        /* Gemiddelde van maxima: de bovenste middelste hoekpunten van de hoogste regels. "
        "*/\n"
        "        if (mu > mx) {\n"
        "            mx = mu;\n"
        "            sm = 0;\n"
        "            cnt = 0;\n"
        "        }\n"
        "        if (mu == mx) {\n"
        "            sm = sm + x2;\n"
        "            cnt = cnt + 1;\n"
        "        }\n"
        "    }\n"
        "    if (!gevuurd)\n"
        "        return 0;\n"
        "\n"
        "    q = methode == " +
        P +
        "_ZWAARTEPUNT ? s1 / s2 : sm / cnt;\n"
        "    /* Afgekapt naar nul, zoals de werkbank. */\n"
        "    if (q != q)\n"
        "        *uitkomst = 0;\n"
        "    else if (!(q > -2147483649.0))\n"
        "        *uitkomst = INT32_MIN;\n"
        "    else if (!(q < 2147483648.0))\n"
        "        *uitkomst = INT32_MAX;\n"
        "    else\n"
        "        *uitkomst = (int32_t)q;\n"
        "    return 1;\n"
        "}\n";

    // ---- the program ----
    std::string namenLijst;  // for the message about an unknown column
    for (int k = 0; k < aantalInvoer; ++k)
        namenLijst +=
            std::string(k ? ", " : "") + r.variabelen[static_cast<std::size_t>(r.inputs[k])].naam;
    c += "\n"
         "#ifdef FUZZY_WERKBANK_MAIN\n"
         "#include <stdio.h>\n"
         "#include <string.h>\n"
         "\n"
         "/* De namen van de invoer en de uitkomst zoals de CSV ze noemt (UTF-8). */\n"
         "static const char *const " +
         p + "_naam[" + std::to_string(aantalInvoer > 0 ? aantalInvoer : 1) + "] = {";
    for (int k = 0; k < aantalInvoer; ++k)
        c += std::string(k ? ", " : "") +
             Letterlijk(r.variabelen[static_cast<std::size_t>(r.inputs[k])].naam);
    if (aantalInvoer == 0) c += "\"\"";
    c +=
        "};\n"
        "static const char " +
        p + "_uitkomstnaam[] = " + Letterlijk(uit.naam) +
        ";\n"
        "static const char " +
        p + "_bekend[] = " +
        Letterlijk(aantalInvoer ? "; de inputvariabelen zijn: " + namenLijst
                                : std::string("; het model heeft geen inputvariabelen")) +
        ";\n"
        "\n"
        "#define " +
        P +
        "_MAX_REGEL 65536\n"
        "\n"
        "/* Een regel van de standaardinvoer zonder regeleinde (LF of CR LF); -1 aan het eind,\n"
        " * -2 als de regel te lang is. */\n"
        "static long " +
        p +
        "_lees_regel(char *regel)\n"
        "{\n"
        "    long n = 0;\n"
        "    int c = getchar();\n"
        "    if (c == EOF)\n"
        "        return -1;\n"
        "    while (c != EOF && c != '\\n') {\n"
        "        if (n > " +
        P +
        "_MAX_REGEL)\n"
        "            return -2;\n"
        "        regel[n++] = (char)c;\n"
        "        c = getchar();\n"
        "    }\n"
        "    if (n > 0 && regel[n - 1] == '\\r')\n"
        "        --n;\n"
        "    return n > " +
        P +
        "_MAX_REGEL ? -2 : n;\n"
        "}\n"
        "\n"
        "/* Wat er al geschreven is blijft staan; de melding gaat naar de standaardfout. */\n"
        "static int " +
        p +
        "_fout(void)\n"
        "{\n"
        "    fflush(stdout);\n"
        "    fputs(\"" +
        p +
        ": \", stderr);\n"
        "    return 2;\n"
        "}\n"
        "\n"
        "static int " +
        p +
        "_is(const char *tekst, long lengte, const char *naam)\n"
        "{\n"
        "    return strlen(naam) == (size_t)lengte && memcmp(tekst, naam, (size_t)lengte) == 0;\n"
        "}\n"
        "\n"
        "int main(int argc, char **argv)\n"
        "{\n"
        "    static char regel[" +
        P +
        "_MAX_REGEL + 2];\n"
        "    int32_t waarde[" +
        P + "_AANTAL_INVOER > 0 ? " + P +
        "_AANTAL_INVOER : 1] = {0};\n"
        "    int kolom[" +
        P + "_AANTAL_INVOER > 0 ? " + P +
        "_AANTAL_INVOER : 1];\n"
        "    int aantal = 0, methode = " +
        P +
        "_METHODE, i, k;\n"
        "    long lengte, nummer = 1, begin, start;\n"
        "\n"
        "    if (argc > 2 || (argc == 2 && strcmp(argv[1], \"zwaartepunt\") != 0 &&\n"
        "                     strcmp(argv[1], \"maxima\") != 0)) {\n"
        "        fprintf(stderr, \"gebruik: %s [zwaartepunt|maxima] < invoer.csv\\n\", argv[0]);\n"
        "        return 2;\n"
        "    }\n"
        "    if (argc == 2)\n"
        "        methode = strcmp(argv[1], \"zwaartepunt\") == 0 ? " +
        P + "_ZWAARTEPUNT : " + P +
        "_MAXIMA;\n"
        "\n"
        "    /* De kopregel: namen van invoer, elk hooguit een keer. */\n"
        "    lengte = " +
        p +
        "_lees_regel(regel);\n"
        "    if (lengte < 0) {\n"
        "        " +
        p +
        "_fout();\n"
        "        fputs(lengte == -1 ? \"geen CSV-kopregel op de standaardinvoer\\n\"\n"
        "                           : \"CSV-regel 1 is te lang\\n\", stderr);\n"
        "        return 2;\n"
        "    }\n"
        "    begin = lengte >= 3 && memcmp(regel, \"\\357\\273\\277\", 3) == 0 ? 3 : 0;\n"
        "    for (start = begin; lengte > begin;) {\n"
        "        long eind = start;\n"
        "        int gevonden = -1;\n"
        "        while (eind < lengte && regel[eind] != ',')\n"
        "            ++eind;\n"
        "        for (i = 0; i < " +
        P +
        "_AANTAL_INVOER && gevonden < 0; ++i)\n"
        "            if (" +
        p + "_is(regel + start, eind - start, " + p +
        "_naam[i]))\n"
        "                gevonden = i;\n"
        "        if (gevonden < 0) {\n"
        "            " +
        p +
        "_fout();\n"
        "            if (" +
        p + "_is(regel + start, eind - start, " + p +
        "_uitkomstnaam))\n"
        "                fprintf(stderr, \"CSV-regel 1: '%.*s' is de outputvariabele; alleen \"\n"
        "                                \"inputvariabelen krijgen een waarde\\n\",\n"
        "                        (int)(eind - start), regel + start);\n"
        "            else\n"
        "                fprintf(stderr, \"CSV-regel 1: onbekende inputvariabele '%.*s'%s\\n\",\n"
        "                        (int)(eind - start), regel + start, " +
        p +
        "_bekend);\n"
        "            return 2;\n"
        "        }\n"
        "        for (k = 0; k < aantal; ++k)\n"
        "            if (kolom[k] == gevonden) {\n"
        "                " +
        p +
        "_fout();\n"
        "                fprintf(stderr, \"CSV-regel 1: kolom '%.*s' komt twee keer voor\\n\",\n"
        "                        (int)(eind - start), regel + start);\n"
        "                return 2;\n"
        "            }\n"
        "        kolom[aantal++] = gevonden;\n"
        "        if (eind == lengte)\n"
        "            break;\n"
        "        start = eind + 1;\n"
        "    }\n"
        "    fwrite(regel + begin, 1, (size_t)(lengte - begin), stdout);\n"
        "    printf(\"%s%s\\n\", lengte > begin ? \",\" : \"\", " +
        p +
        "_uitkomstnaam);\n"
        "\n"
        "    /* Dan per regel een geheel getal per kolom; lege regels worden overgeslagen. */\n"
        "    for (;;) {\n"
        "        int32_t uitkomst;\n"
        "        ++nummer;\n"
        "        lengte = " +
        p +
        "_lees_regel(regel);\n"
        "        if (lengte == -1)\n"
        "            break;\n"
        "        if (lengte == -2) {\n"
        "            " +
        p +
        "_fout();\n"
        "            fprintf(stderr, \"CSV-regel %ld is te lang\\n\", nummer);\n"
        "            return 2;\n"
        "        }\n"
        "        if (lengte == 0)\n"
        "            continue;\n"
        "        for (k = 0, start = 0;; ++k) {\n"
        "            long eind = start;\n"
        "            while (eind < lengte && regel[eind] != ',')\n"
        "                ++eind;\n"
        "            if (k < aantal) {\n"
        "                const " +
        p + "_variabele *v = &" + p +
        "_invoer[kolom[k]];\n"
        "                const char *naam = " +
        p +
        "_naam[kolom[k]];\n"
        "                long a = start, b = eind, c;\n"
        "                int negatief;\n"
        "                int64_t w = 0;\n"
        "                while (a < b && (regel[a] == ' ' || regel[a] == '\\t'))\n"
        "                    ++a;\n"
        "                while (b > a && (regel[b - 1] == ' ' || regel[b - 1] == '\\t'))\n"
        "                    --b;\n"
        "                negatief = a < b && regel[a] == '-';\n"
        "                for (c = a + negatief; c < b && regel[c] >= '0' && regel[c] <= '9'; ++c)\n"
        "                    if (w <= 2147483648LL)\n"
        "                        w = w * 10 + (regel[c] - '0');\n"
        "                if (c > a + negatief && w > (negatief ? 2147483648LL : 2147483647LL)) {\n"
        "                    " +
        p +
        "_fout();\n"
        "                    fprintf(stderr, \"CSV-regel %ld: waarde '%.*s' voor variabele '%s' "
        "ligt \"\n"
        "                                    \"buiten het bereik %ld .. %ld\\n\",\n"
        "                            nummer, (int)(b - a), regel + a, naam, (long)v->min,\n"
        "                            (long)v->max);\n"
        "                    return 2;\n"
        "                }\n"
        "                if (c == a + negatief || c != b) {\n"
        "                    " +
        p +
        "_fout();\n"
        "                    fprintf(stderr, \"CSV-regel %ld: waarde '%.*s' voor variabele '%s' is "
        "\"\n"
        "                                    \"geen geheel getal\\n\",\n"
        "                            nummer, (int)(b - a), regel + a, naam);\n"
        "                    return 2;\n"
        "                }\n"
        "                if (negatief)\n"
        "                    w = -w;\n"
        "                if (w < v->min || w > v->max) {\n"
        "                    " +
        p +
        "_fout();\n"
        "                    fprintf(stderr, \"CSV-regel %ld: waarde %ld voor variabele '%s' ligt "
        "\"\n"
        "                                    \"buiten het bereik %ld .. %ld\\n\",\n"
        "                            nummer, (long)w, naam, (long)v->min, (long)v->max);\n"
        "                    return 2;\n"
        "                }\n"
        "                waarde[k] = (int32_t)w;\n"
        "            }\n"
        "            if (eind == lengte)\n"
        "                break;\n"
        "            start = eind + 1;\n"
        "        }\n"
        "        if (k + 1 != aantal) {\n"
        "            " +
        p +
        "_fout();\n"
        "            fprintf(stderr, \"CSV-regel %ld: %d waarden, verwacht %d (een per kolom van "
        "\"\n"
        "                            \"de kopregel)\\n\",\n"
        "                    nummer, k + 1, aantal);\n"
        "            return 2;\n"
        "        }\n"
        "        {\n"
        "            int32_t rij[" +
        P + "_AANTAL_INVOER > 0 ? " + P +
        "_AANTAL_INVOER : 1];\n"
        "            for (i = 0; i < " +
        P +
        "_AANTAL_INVOER; ++i)\n"
        "                rij[i] = " +
        p +
        "_invoer[i].min;\n"
        "            for (k = 0; k < aantal; ++k) {\n"
        "                rij[kolom[k]] = waarde[k];\n"
        "                printf(\"%ld,\", (long)waarde[k]);\n"
        "            }\n"
        "            if (" +
        p +
        "_evalueer(rij, methode, &uitkomst))\n"
        "                printf(\"%ld\", (long)uitkomst);\n"
        "            putchar('\\n');\n"
        "        }\n"
        "    }\n"
        "    if (fflush(stdout) != 0 || ferror(stdout)) {\n"
        "        fputs(\"" +
        p +
        ": de standaarduitvoer kan niet worden geschreven\\n\", stderr);\n"
        "        return 1;\n"
        "    }\n"
        "    return 0;\n"
        "}\n"
        "#endif\n";
    return {true, c, {}};
}
