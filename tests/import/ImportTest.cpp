// What the import makes of a controller: each exact term kind as the trapezoid that gives the
// source's degrees on every whole input, the scale per variable, every reason for a refusal with
// its place, approximations within their reported difference, the comparison with reference
// data, and the readers' clear refusal of files that are not what they claim.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "import/Benadering.h"
#include "import/Bron.h"
#include "import/Import.h"
#include "inference/Evaluatie.h"

namespace {

// An FLL controller with one input Ambient and the output Power, whose terms and rules the
// test chooses.
std::string Fll(const std::string& bereik, const std::vector<std::string>& termen,
                const std::vector<std::string>& regels = {"if Ambient is T0 then Power is P"},
                const std::string& uitTerm = "Triangle 0 0.5 1", const std::string& extra = "") {
    // For one term and one rule the text's line numbers are fixed. Engine is 1, InputVariable 2,
    // enabled 3, range 4 and the term 5. The output's six lines follow as 6 to 11, RuleBlock and
    // its two operators as 12 to 14, and the rule as 15. The refusal messages below cite these
    // numbers, and each operator line is spelled out so that tests can replace it by its exact
    // text.
    std::string t =
        "Engine: proef\nInputVariable: Ambient\n  enabled: true\n  range: " + bereik + "\n";
    // Terms are named T0, T1 and so on by their index, which is how the rules refer to them.
    for (std::size_t i = 0; i < termen.size(); ++i)
        t += "  term: T" + std::to_string(i) + " " + termen[i] + "\n";
    // The extra text lands after the input's terms and before the output, so it can add a second
    // input variable.
    t += extra;
    t += "OutputVariable: Power\n  range: 0 1\n  aggregation: Maximum\n  defuzzifier: Centroid "
         "100\n  default: nan\n  term: P " +
         uitTerm + "\nRuleBlock: r\n  conjunction: Minimum\n  implication: Minimum\n";
    for (const std::string& r : regels) t += "  rule: " + r + "\n";
    return t;
}

// EXPECT rather than ASSERT: a read failure is reported with the reader's message, and the import
// still runs on whatever was read.
TImport Importeer(const std::string& tekst, TImportOpties opties = {}) {
    TBron bron;
    TBronFout fout;
    EXPECT_TRUE(LeesFll(tekst, bron, fout)) << BronFoutTekst(fout);
    return Importeer(bron, opties);
}

// One exact case holds the source range and term, the expected scale and the expected points. In
// each row the scale is the smallest power of ten that makes range and points whole with a span of
// at least 100. Range 0 6 gets 100 because at 10 the span would be 60; 1 10 gets 100 because at 10
// it is 90; -5 5 gets 10 and 0 1000 gets 1. Points outside the range stay outside, as Trapezoid 0
// 1 3 7 on 1 10 shows.
struct TExactGeval {
    const char* bereik;
    const char* term;
    std::int64_t schaal;
    std::int32_t A, B, C, D;
};

// Each kind, and the vertical flank: where the source gives 1 at the foot of a vertical left
// flank, the input's foot moves one step out so that the whole input at the foot keeps it.
const TExactGeval ExacteGevallen[] = {
    {"0.000 1.000", "Triangle 0.000 0.250 0.500", 100, 0, 25, 25, 50},
    {"0 1", "Trapezoid 0.1 0.2 0.3 0.4", 100, 10, 20, 30, 40},
    {"0 1", "Rectangle 0.2 0.4", 100, 19, 19, 40, 40},
    {"0 1", "Ramp 1 0", 100, -1, -1, 0, 100},
    {"0 1", "Ramp 0 1", 100, 0, 100, 100, 100},
    {"0 1", "Ramp 0.5 0.5", 100, 50, 50, 50, 50},
    {"0 1", "Triangle 0.3 0.3 0.6", 100, 29, 29, 30, 60},
    {"1 10", "Trapezoid 0 1 3 7", 100, 0, 100, 300, 700},
    {"0 6", "Discrete 3 0 4 1 6 0", 100, 300, 400, 400, 600},
    {"0 20", "Discrete 0 1 10 1 20 0", 10, -1, -1, 100, 200},
    {"0 20", "Discrete 10 0 15 0.5 20 1", 10, 100, 200, 200, 200},
    {"-5 5", "Triangle -0.5 0 0.5", 10, -5, 0, 0, 5},
    {"0 1000", "Trapezoid 100 200 300 400", 1, 100, 200, 300, 400},
    {"0 0.001", "Triangle 0 0.0005 0.001", 100000, 0, 50, 50, 100},
    {"0 1", "Binary 0.5 1", 100, 49, 49, 100, 100},
};

// For each row the import must succeed exactly, with the listed scale and points, and then agree
// with the source on every whole input.
TEST(Import, ExacteTermenGevenDeGradenVanDeBronOpElkeHeleInvoer) {
    for (const TExactGeval& g : ExacteGevallen) {
        SCOPED_TRACE(g.term);
        const TImport im = Importeer(Fll(g.bereik, {g.term}));
        ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
        EXPECT_TRUE(im.exact);
        EXPECT_EQ(im.schalen[0].variabele, "Ambient");
        EXPECT_EQ(im.schalen[0].factor, g.schaal);
        const TFuzzyLabel& l = im.model.VariabeleLijst[0].Labels[0];
        EXPECT_EQ((std::vector<std::int32_t>{l.A, l.B, l.C, l.D}),
                  (std::vector<std::int32_t>{g.A, g.B, g.C, g.D}));
        // On every whole input of the range the engine's degree is the source's, to the
        // truncation of whole percents.
        TBron bron;
        TBronFout fout;
        // The source is read again to hold its term for Lidmaatschap, which is evaluated at x
        // divided by the scale to return to source units.
        ASSERT_TRUE(LeesFll(Fll(g.bereik, {g.term}), bron, fout));
        const TVariabele& v = im.model.VariabeleLijst[0];
        for (std::int32_t x = v.Min; x <= v.Max; ++x) {
            const double bronGraad =
                Lidmaatschap(bron.variabelen[0].termen[0], x / static_cast<double>(g.schaal));
            // The engine gives a whole percent, so multiplying by 0.01 brings it to the source's
            // 0..1 degrees.
            const double onze = Lidmaatschapsgraad(im.model, 0, 0, x) * 0.01;
            // The engine's degree is never above the source and less than one percent below it,
            // which is truncation to whole percents. A source degree of 0.257, for example, allows
            // only 0.25.
            ASSERT_LE(onze, bronGraad + 1e-9) << "x = " << x;
            ASSERT_GT(onze, bronGraad - 0.01 - 1e-9) << "x = " << x;
        }
    }
}

// A vertical output flank stays at 20,20,40,40, whereas the same Rectangle 0.2 0.4 as an input
// becomes 19,19,40,40.
TEST(Import, UitvoerHoudtEenVerticaleFlankZoalsHijStaat) {
    // The output's shape, not its degree on whole numbers, makes the outcome.
    const TImport im = Importeer(Fll("0 1", {"Triangle 0 0.5 1"},
                                     {"if Ambient is T0 then Power is P"}, "Rectangle 0.2 0.4"));
    ASSERT_TRUE(im.gelukt);
    const TFuzzyLabel& l = im.model.VariabeleLijst[1].Labels[0];
    EXPECT_EQ((std::vector<std::int32_t>{l.A, l.B, l.C, l.D}),
              (std::vector<std::int32_t>{20, 20, 40, 40}));
}

// Inputs take indices 0 and 1 in file order and the output takes 2. The eleven-character "Licht
// level" comes back as "Licht_leve": the space is replaced and the name cut to ten characters.
TEST(Import, ModelEnRegelsZoalsDeBronZe) {
    const TImport im = Importeer(Fll(
        "0 1", {"Triangle 0 0.25 0.5", "Triangle 0.25 0.5 0.75", "Triangle 0.5 0.75 1"},
        {"if Ambient is T2 then Power is P", "if Ambient is T0 and Ambient is T1 then Power is P"},
        "Triangle 0 0.5 1", "InputVariable: Licht level\n  range: 0 10\n"));
    ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
    const TFuzzyModel& m = im.model;
    EXPECT_EQ(m.AantalInputs, 2);
    EXPECT_EQ(m.AantalOutputs, 1);
    EXPECT_EQ(m.DefuzzificatieMethode, MethodeZwaartepunt);
    EXPECT_STREQ(m.VariabeleLijst[2].Naam, "Power");
    ASSERT_EQ(m.AantalRegels, 2);
    EXPECT_EQ(m.RegelLijst[0].AantalTermen, 2);
    // A rule term is {variable, label, coupling}. Earlier premises are coupled with EN, the last
    // premise before the conclusion with DAN, and the conclusion with none.
    EXPECT_EQ(m.RegelLijst[0].Termen[0], (TRegelTerm{0, 2, KoppelDAN}));
    EXPECT_EQ(m.RegelLijst[0].Termen[1], (TRegelTerm{2, 0, KoppelGeen}));
    EXPECT_EQ(m.RegelLijst[1].AantalTermen, 3);
    EXPECT_EQ(m.RegelLijst[1].Termen[0], (TRegelTerm{0, 0, KoppelEN}));
    EXPECT_EQ(m.RegelLijst[1].Termen[1], (TRegelTerm{0, 1, KoppelDAN}));
    // "Licht level" holds a space, which a project file cannot.
    EXPECT_STREQ(m.VariabeleLijst[1].Naam, "Licht_leve");
}

// One refusal case: wat names it in the trace, benader and uitvoer are the import options, and
// redenen lists the reasons expected in that order.
struct TWeigering {
    const char* wat;
    std::string tekst;
    bool benader;
    const char* uitvoer;
    std::vector<std::string> redenen;
};

TEST(Import, WeigeringNoemtElkeRedenMetZijnPlek) {
    const std::string drie = "Triangle 0 0.5 1";
    // Rules 1 to 3 are plain and rules 4 to 7 each carry one refused feature, so the reasons cite
    // rule numbers counted from 1. With benader set a Gaussian is no longer a reason, but OR still
    // is. A Constant output stays refused because it is no membership function, and 0.1234567
    // would need 10^7, beyond the largest scale.
    const std::vector<TWeigering> gevallen = {
        {"Gaussian",
         Fll("0 1", {"Gaussian 0.5 0.1"}),
         false,
         "",
         {"term T0 van Ambient: Gaussian kan niet exact als trapezium"}},
        {"vijf termen",
         Fll("0 1", {drie, drie, drie, drie, drie}),
         false,
         "",
         {"variabele Ambient heeft 5 termen, de grens is 3"}},
        {"OR, NOT, hedge en gewicht",
         Fll("0 1", {drie, drie},
             {"if Ambient is T0 then Power is P", "if Ambient is T0 then Power is P",
              "if Ambient is T0 then Power is P",
              "if Ambient is T0 or Ambient is T1 then Power is P",
              "if Ambient is not T1 then Power is P", "if Ambient is very T1 then Power is P",
              "if Ambient is T1 then Power is P with 0.5"}),
         false,
         "",
         {"regel 4 gebruikt OR", "regel 5 gebruikt NOT", "regel 6 gebruikt de hedge very",
          "regel 7 heeft gewicht 0.5, alleen 1 past"}},
        {"elf regels",
         Fll("0 1", {drie}, std::vector<std::string>(11, "if Ambient is T0 then Power is P")),
         false,
         "",
         {"11 regels, de grens is 10"}},
        {"twee outputs",
         Fll("0 1", {drie}, {"if Ambient is T0 then Power is P"}, drie) +
             "OutputVariable: Tweede\n  range: 0 1\n  term: Q Triangle 0 0.5 1\n",
         false,
         "",
         {"2 outputvariabelen (Power, Tweede), de grens is 1; kies er een met --uitvoer"}},
        {"onbekende uitvoer",
         Fll("0 1", {drie}),
         false,
         "Niets",
         {"--uitvoer Niets: het bestand heeft geen outputvariabele met die naam"}},
        {"geen schaal",
         Fll("0 1", {"Triangle 0 0.1234567 1"}),
         false,
         "",
         {"variabele Ambient: geen macht van tien tot 10^6 maakt bereik en punten geheel binnen "
          "32 bits met een bereik van minstens 100"}},
        {"Takagi-Sugeno",
         Fll("0 1", {drie}, {"if Ambient is T0 then Power is P"}, "Constant 0.5"),
         true,
         "",
         {"term P van Power: Constant is geen lidmaatschapsfunctie"}},
        {"benaderen laat OR een weigering",
         Fll("0 1", {"Gaussian 0.5 0.1", drie},
             {"if Ambient is T0 or Ambient is T1 then Power is P"}),
         true,
         "",
         {"regel 1 gebruikt OR"}},
    };
    for (const TWeigering& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TBron bron;
        TBronFout fout;
        ASSERT_TRUE(LeesFll(g.tekst, bron, fout)) << BronFoutTekst(fout);
        // The import options are given in the order {benader, uitvoer}.
        const TImport im = Importeer(bron, {g.benader, g.uitvoer});
        EXPECT_FALSE(im.gelukt);
        EXPECT_EQ(im.weigeringen, g.redenen);
        // Every refused case here leaves a value-initialized model rather than a partly built one.
        EXPECT_EQ(im.model, TFuzzyModel{});
    }
}

// Each of the 5000 rules gives an OR reason, and their count above the limit of 10 gives one more:
// 5001 reasons in all. The first 100 are listed and the remaining 4901 are counted in a final
// line.
TEST(Import, DuizendenRedenenBlijvenLeesbaarEnSnel) {
    // Each rule a reason of its own: the first hundred, and how many more.
    const TImport im = Importeer(
        Fll("0 1", {"Triangle 0 0.5 1"},
            std::vector<std::string>(5000, "if Ambient is T0 or Ambient is T0 then Power is P")));
    ASSERT_EQ(im.weigeringen.size(), 101u);
    EXPECT_EQ(im.weigeringen[0], "regel 1 gebruikt OR");
    EXPECT_EQ(im.weigeringen[99], "regel 100 gebruikt OR");
    EXPECT_EQ(im.weigeringen[100], "en nog 4901 redenen");
}

TEST(Import, UitvoerKiestEenVanMeerdereEnZegtWatWegvalt) {
    const std::string t = Fll("0 1", {"Triangle 0 0.5 1"},
                              {"if Ambient is T0 then Power is P and Tweede is Q",
                               "if Ambient is T0 then Tweede is Q"},
                              "Triangle 0 0.5 1") +
                          "OutputVariable: Tweede\n  range: 0 1\n  term: Q Triangle 0 0.5 1\n";
    // The rules come after the second output in the file; move them there.
    std::string tekst = t;
    const std::size_t blok = tekst.find("RuleBlock:");
    const std::size_t tweede = tekst.find("OutputVariable: Tweede");
    // The rule block is moved to the end: the text before it, then everything from the second
    // output on, then the block itself.
    tekst = tekst.substr(0, blok) + tekst.substr(tweede) + tekst.substr(blok, tweede - blok);
    // The options are no approximation and output Power.
    const TImport im = Importeer(tekst, {false, "Power"});
    ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
    EXPECT_TRUE(im.exact);
    // Rule 2 speaks only of Tweede and is dropped; rule 1 keeps its Power conclusion and loses the
    // one about Tweede.
    EXPECT_EQ(im.weggelatenRegels, std::vector<int>{2});
    EXPECT_EQ(im.model.AantalRegels, 1);
    EXPECT_EQ(im.opmerkingen,
              (std::vector<std::string>{"outputvariabele Tweede is weggelaten",
                                        "regel 1: alleen de conclusie over Power is gehouden"}));
}

TEST(Import, OperatorenWordenAfgebeeldEnGenoemd) {
    std::string t = Fll("0 1", {"Triangle 0 0.5 1"});
    // The lengths 20, 12 and 20 are those of the texts being replaced. The three operators are
    // mapped onto the model's methods and named in the report, yet the import still counts as
    // exact.
    t.replace(t.find("conjunction: Minimum"), 20, "conjunction: AlgebraicProduct");
    t.replace(t.find("Centroid 100"), 12, "Bisector 100");
    t.replace(t.find("aggregation: Maximum"), 20, "aggregation: AlgebraicSum");
    const TImport im = Importeer(t);
    ASSERT_TRUE(im.gelukt);
    EXPECT_TRUE(im.exact);
    // The report lists defuzzification, conjunction and aggregation in its own order, not in the
    // order of the replacements above.
    EXPECT_EQ(im.afgebeeld, (std::vector<std::string>{"defuzzificatie Bisector -> Zwaartepunt",
                                                      "conjunctie AlgebraicProduct -> minimum",
                                                      "aggregatie AlgebraicSum -> maximum"}));
    std::string mom = Fll("0 1", {"Triangle 0 0.5 1"});
    mom.replace(mom.find("Centroid 100"), 12, "MeanOfMaximum 100");
    EXPECT_EQ(Importeer(mom).model.DefuzzificatieMethode, MethodeMaxima);
}

// A hybrid controller as fuzzylite writes it: a rule block per output, each with its operators.
// The rules are numbered through the file; only the blocks whose rules are kept are mapped.
TEST(Import, RegelblokPerOutputAlleenGehoudenBlokkenAfgebeeld) {
    // Rule 1 sits in the mamdani block and rules 2 and 3 in the takagiSugeno block; the numbering
    // runs on across blocks.
    const std::string t =
        "Engine: hybride\ndescription: twee blokken\nInputVariable: a\n  range: 0 1\n"
        "  term: laag Triangle 0 0.5 1\nOutputVariable: m\n  range: 0 1\n"
        "  term: hoog Triangle 0 0.5 1\nOutputVariable: ts\n  range: 0 1\n"
        "  term: c Constant 0.5\nRuleBlock: mamdani\n  conjunction: none\n"
        "  implication: AlgebraicProduct\n  rule: if a is laag then m is hoog\n"
        "RuleBlock: takagiSugeno\n  conjunction: AlgebraicProduct\n  implication: none\n"
        "  activation: Highest 1\n  rule: if a is laag then ts is c\n"
        "  rule: if a is laag and a is laag then ts is c\n";
    TBron bron;
    TBronFout fout;
    ASSERT_TRUE(LeesFll(t, bron, fout)) << BronFoutTekst(fout);
    ASSERT_EQ(bron.blokken.size(), 2u);
    // Keeping m drops rules 2 and 3, and only the mamdani block's implication is reported; its
    // conjunction none is not.
    const TImport m = Importeer(bron, {false, "m"});
    ASSERT_TRUE(m.gelukt) << ImportVerslag(m);
    EXPECT_EQ(m.weggelatenRegels, (std::vector<int>{2, 3}));
    EXPECT_EQ(m.afgebeeld, std::vector<std::string>{"implicatie AlgebraicProduct -> minimum"});
    // Keeping ts refuses the Constant even with approximation, and rule 1, which is about m, is
    // dropped.
    const TImport ts = Importeer(bron, {true, "ts"});
    EXPECT_EQ(ts.weigeringen,
              std::vector<std::string>{"term c van ts: Constant is geen lidmaatschapsfunctie"});
    EXPECT_EQ(ts.weggelatenRegels, std::vector<int>{1});

    // FIS: fuzzylite's own keys in a variable, Type 'hybrid', and a NumRules that does not fit,
    // which fuzzylite reads past and the report names.
    const std::string fis =
        "[System]\nName='h'\nType='hybrid'\nNumInputs=1\nNumOutputs=1\nNumRules=3\n"
        "[Input1]\nName='a'\nRange=[0 1]\nEnabled=1\nNumMFs=1\nMF1='laag':'trimf',[0 0.5 1]\n"
        "[Output1]\nName='m'\nRange=[0 1]\nDefault=nan\nLockPrevious=0\nLockRange=0\n"
        "NumMFs=1\nMF1='hoog':'trimf',[0 0.5 1]\n[Rules]\n1, 1 (1) : 1\n";
    // The same bron and fout are reused for the FIS read.
    ASSERT_TRUE(LeesFis(fis, bron, fout)) << BronFoutTekst(fout);
    const TImport f = Importeer(bron, {});
    ASSERT_TRUE(f.gelukt) << ImportVerslag(f);
    EXPECT_NE(
        ImportVerslag(f).find("Opmerking: NumRules zegt 3, er staan 1 regels; alle zijn gelezen"),
        std::string::npos)
        << ImportVerslag(f);
}

// Each shape with curved flanks is accepted only as an approximation, never as exact.
TEST(Import, BenaderingBinnenHetGemeldeVerschil) {
    for (const char* term : {"Gaussian 0.5 0.1", "Bell 0.5 0.2 3", "Sigmoid 0.5 20",
                             "ZShape 0.2 0.6", "PiShape 0.1 0.4 0.5 0.9", "Cosine 0.5 0.6"}) {
        SCOPED_TRACE(term);
        TBron bron;
        TBronFout fout;
        ASSERT_TRUE(LeesFll(Fll("0 1", {term}), bron, fout));
        const TImport im = Importeer(bron, {true, ""});
        ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
        EXPECT_FALSE(im.exact);
        ASSERT_EQ(im.benaderd.size(), 1u);
        EXPECT_EQ(im.benaderd[0].variabele, "Ambient");
        EXPECT_EQ(im.benaderd[0].term, "T0");
        // The reported difference is the largest over the range, and a close fit.
        double grootste = 0;
        const TVariabele& v = im.model.VariabeleLijst[0];
        // Range 0 1 has scale 100, hence x / 100.0 to bring each whole input back to source units.
        for (std::int32_t x = v.Min; x <= v.Max; ++x)
            grootste =
                std::max(grootste, std::fabs(Lidmaatschap(bron.variabelen[0].termen[0], x / 100.0) -
                                             Lidmaatschapsgraad(im.model, 0, 0, x) * 0.01));
        // The reported difference must equal the largest one found over all whole inputs and stay
        // under 0.12, and the label's points must be in order.
        EXPECT_DOUBLE_EQ(im.benaderd[0].grootsteVerschil, grootste);
        EXPECT_LT(grootste, 0.12);
        const TFuzzyLabel& l = v.Labels[0];
        EXPECT_TRUE(l.A <= l.B && l.B <= l.C && l.C <= l.D);
    }
}

// One rule maps Ambient's triangle 0.25 0.5 0.75 onto Power's symmetric triangle.
TEST(Import, VergelijkingTeltEnMeetInDeEenhedenVanDeBron) {
    // One rule: Ambient around 0.5 gives Power's triangle, centre 0.5.
    const TImport im = Importeer(Fll("0 1", {"Triangle 0.25 0.5 0.75"}));
    ASSERT_TRUE(im.gelukt);
    TVergelijking v;
    TBronFout fout;
    // Columns are matched by header name, and nan means the source gave no output. At 0.1
    // Ambient's term has degree 0, so no rule fires on our side.
    const std::string fld =
        "Ambient Power\n"
        "0.5 0.5\n"   // both fire, no difference
        "0.5 0.7\n"   // both fire, 0.2 apart
        "0.1 nan\n"   // neither fires
        "0.1 0.3\n"   // only the source
        "0.5 nan\n";  // only we
    ASSERT_TRUE(Vergelijk(im, fld, v, fout)) << BronFoutTekst(fout);
    EXPECT_EQ(v.rijen, 5);
    EXPECT_EQ(v.alleenBronVuurt, 1);
    EXPECT_EQ(v.alleenWijVuren, 1);
    // Differences count only where both fire: rows 1 and 2 give 0 and 0.2, so the largest is 0.2
    // and the mean 0.1.
    EXPECT_NEAR(v.grootsteVerschil, 0.2, 1e-9);
    EXPECT_NEAR(v.gemiddeldVerschil, 0.1, 1e-9);

    EXPECT_FALSE(Vergelijk(im, "Licht Power\n0.5 0.5\n", v, fout));
    EXPECT_EQ(BronFoutTekst(fout), "regel 1: de kolom Ambient ontbreekt");
    EXPECT_FALSE(Vergelijk(im, "Ambient Power\n0.5\n", v, fout));
    EXPECT_EQ(BronFoutTekst(fout), "regel 2: de rij heeft 1 getallen, de kop 2 namen");
    EXPECT_FALSE(Vergelijk(im, "Ambient Power\n1e400 0\n", v, fout));
    EXPECT_EQ(BronFoutTekst(fout), "regel 2: '1e400' is geen invoerwaarde");
}

// A text that LeesBron must refuse in the given format, paired with the exact message expected.
struct TSlechtBestand {
    TBronFormaat formaat;
    std::string tekst;
    std::string melding;
};

TEST(Import, SlechteBestandenKrijgenEenDuidelijkeMelding) {
    const std::string fisKop =
        "[System]\nName='x'\nType='mamdani'\nNumInputs=1\nNumOutputs=1\nNumRules=1\n";
    const std::string fis =
        fisKop +
        "[Input1]\nName='a'\nRange=[0 1]\nNumMFs=1\nMF1='t':'trimf',[0 0.5 1]\n"
        "[Output1]\nName='b'\nRange=[0 1]\nNumMFs=1\nMF1='u':'trimf',[0 0.5 1]\n"
        "[Rules]\n1, 1 (1) : 1\n";
    const std::string fcl =
        "FUNCTION_BLOCK x\nVAR_INPUT\n a : REAL;\nEND_VAR\nVAR_OUTPUT\n b : REAL;\nEND_VAR\n"
        "FUZZIFY a\n RANGE := (0 .. 1);\n TERM t := Triangle 0 0.5 1;\nEND_FUZZIFY\n"
        "DEFUZZIFY b\n RANGE := (0 .. 1);\n TERM u := (0, 0) (0.5, 1) (1, 0);\n METHOD : COG;\n"
        "END_DEFUZZIFY\nRULEBLOCK r\n RULE 1 : if a is t then b is u;\nEND_RULEBLOCK\n"
        "END_FUNCTION_BLOCK\n";
    const std::string fll = Fll("0 1", {"Triangle 0 0.5 1"});
    auto vervang = [](std::string t, const std::string& oud, const std::string& nieuw) {
        return t.replace(t.find(oud), oud.size(), nieuw);
    };
    const std::vector<TSlechtBestand> gevallen = {
        {TBronFormaat::Fll, fll.substr(0, 62), "regel 4: range heeft twee getallen nodig"},
        {TBronFormaat::Fll, std::string("Engine: x\n\0\x01\x02", 13),
         "het bestand bevat binaire gegevens (een nulbyte)"},
        {TBronFormaat::Fll, "Engine: x\n  term: A Triangle 0 1 2\n",
         "regel 2: term staat voor zijn variabele"},
        {TBronFormaat::Fll, vervang(fll, "Triangle 0 0.5 1", "Blob 1 2"),
         "regel 5: term 'T0' van Ambient: soort 'Blob' is onbekend"},
        {TBronFormaat::Fll, vervang(fll, "range: 0 1", "range: 0 1e400"),
         "regel 4: '1e400' is geen eindig getal"},
        {TBronFormaat::Fll, vervang(fll, "Triangle 0 0.5 1", "Triangle nan 0.5 1"),
         "regel 5: 'nan' is geen eindig getal"},
        {TBronFormaat::Fll, vervang(fll, "Triangle 0 0.5 1", "Triangle 0 0.5"),
         "regel 5: Triangle heeft 3 getallen nodig, niet 2"},
        {TBronFormaat::Fll, vervang(fll, "then Power is P", "then Power is Q"),
         "regel 15: regel noemt term 'Q' van Power die niet bestaat"},
        {TBronFormaat::Fll, "Engine: x\n", "het bestand bevat geen variabelen"},
        {TBronFormaat::Fis, fis.substr(0, fis.find("Range=[0 1]") + 8),
         "regel 9: Range staat niet tussen [ ]"},
        {TBronFormaat::Fis, vervang(fis, "1, 1 (1) : 1", "1, 4 (1) : 1"),
         "regel 18: regel noemt term 4 van b, die heeft 1 termen"},
        {TBronFormaat::Fis, vervang(fis, "[0 0.5 1]", "[0 1e400 1]"),
         "regel 11: '1e400' is geen eindig getal"},
        {TBronFormaat::Fis, vervang(fis, "'trimf'", "'blobmf'"),
         "regel 11: term 't': soort 'blobmf' is onbekend"},
        {TBronFormaat::Fis, vervang(fis, "Type='mamdani'", "Type='sugeno'"),
         "regel 3: type 'sugeno': alleen Mamdani-regelaars passen in het model"},
        {TBronFormaat::Fcl, fcl.substr(0, fcl.find("END_RULEBLOCK")),
         "het bestand houdt op voor END_FUNCTION_BLOCK"},
        {TBronFormaat::Fcl, vervang(fcl, "FUZZIFY a\n", "TERM v := Triangle 0 1 2;\nFUZZIFY a\n"),
         "regel 8: TERM staat voor zijn variabele (buiten FUZZIFY of DEFUZZIFY)"},
        {TBronFormaat::Fcl, vervang(fcl, "Triangle 0 0.5 1", "Blob 0 0.5 1"),
         "regel 10: term 't' van a: soort 'Blob' is onbekend"},
        {TBronFormaat::Fcl, vervang(fcl, "(0 .. 1);\n TERM t", "(0 .. nan);\n TERM t"),
         "regel 9: 'nan' is geen eindig getal"},
        {TBronFormaat::Fcl, vervang(fcl, "FUZZIFY a", "FUZZIFY c"),
         "regel 8: variabele 'c' is niet gedeclareerd"},
    };
    for (const TSlechtBestand& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        TBron bron;
        TBronFout fout;
        EXPECT_FALSE(LeesBron(g.formaat, g.tekst, bron, fout));
        EXPECT_EQ(BronFoutTekst(fout), g.melding);
    }
    // The unchanged texts are read.
    for (const auto& [f, t] : {std::pair{TBronFormaat::Fll, fll}, std::pair{TBronFormaat::Fis, fis},
                               std::pair{TBronFormaat::Fcl, fcl}}) {
        TBron bron;
        TBronFout fout;
        // The unchanged texts must read and import, so each refusal above comes from its edit
        // alone.
        EXPECT_TRUE(LeesBron(f, t, bron, fout)) << BronFoutTekst(fout);
        EXPECT_TRUE(Importeer(bron, {}).gelukt);
    }
}

// FCL's singleton (a bare number, as fuzzylite also writes a constant): refused by name without
// --benader; with it a triangle one whole step each side of the value, at a scale that makes the
// value whole where there is one.
TEST(Import, SingletonVanFclGenoemdEnBenaderd) {
    const std::string fcl =
        "FUNCTION_BLOCK s\nVAR_INPUT\n x : REAL;\nEND_VAR\nVAR_OUTPUT\n y : REAL;\nEND_VAR\n"
        "FUZZIFY x\n RANGE := (0 .. 1);\n TERM laag := Triangle 0 0.25 0.5;\n"
        " TERM punt := 0.35;\n TERM vaag := 0.1234567;\nEND_FUZZIFY\n"
        "DEFUZZIFY y\n RANGE := (0 .. 30);\n TERM goedkoop := 5.000;\n TERM duur := -25e-0;\n"
        " METHOD : COGS;\nEND_DEFUZZIFY\n"
        "RULEBLOCK r\n AND : MIN;\n RULE 1 : if x is laag then y is goedkoop;\n"
        " RULE 2 : if x is punt then y is duur;\nEND_RULEBLOCK\nEND_FUNCTION_BLOCK\n";
    TBron bron;
    TBronFout fout;
    ASSERT_TRUE(LeesFcl(fcl, bron, fout)) << BronFoutTekst(fout);
    // The bare 0.35 after TERM is read as a singleton, and -25e-0 as -25.
    ASSERT_EQ(bron.variabelen[0].termen[1].soort, TTermSoort::Singleton);
    EXPECT_EQ(bron.variabelen[1].termen[1].p, std::vector<double>{-25});

    // Without approximation every singleton is refused, in file order.
    const TImport exact = Importeer(bron, {});
    ASSERT_FALSE(exact.gelukt);
    EXPECT_EQ(exact.weigeringen, (std::vector<std::string>{
                                     "term punt van x: Singleton kan niet exact als trapezium",
                                     "term vaag van x: Singleton kan niet exact als trapezium",
                                     "term goedkoop van y: Singleton kan niet exact als trapezium",
                                     "term duur van y: Singleton kan niet exact als trapezium"}));

    const TImport im = Importeer(bron, {true, ""});
    ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
    EXPECT_FALSE(im.exact);
    // 0.35 is whole at 100, 0.1234567 only at 10^7, beyond the largest scale: x keeps 100 and
    // vaag rounds to the nearest whole input.
    ASSERT_EQ(im.schalen.size(), 2u);
    EXPECT_EQ(im.schalen[0].factor, 100);
    EXPECT_EQ(im.schalen[1].factor, 10);
    auto punten = [&](int v, int l) {
        const TFuzzyLabel& x = im.model.VariabeleLijst[v].Labels[l];
        return std::vector<int>{x.A, x.B, x.C, x.D};
    };
    // Each singleton becomes a triangle one step either side of its scaled value. 35 gives
    // 34,35,35,36; 0.1234567 times 100 rounds to 12, giving 11,12,12,13. 5 times 10 is 50, and -25
    // times 10 is -250.
    EXPECT_EQ(punten(0, 1), (std::vector<int>{34, 35, 35, 36}));
    EXPECT_EQ(punten(0, 2), (std::vector<int>{11, 12, 12, 13}));
    EXPECT_EQ(punten(1, 0), (std::vector<int>{49, 50, 50, 51}));
    EXPECT_EQ(punten(1, 1), (std::vector<int>{-251, -250, -250, -249}));
    ASSERT_EQ(im.benaderd.size(), 4u);
    for (const TBenaderd& b : im.benaderd) {
        EXPECT_EQ(b.vorm, "Singleton");
        // On whole inputs the triangle has the singleton's degrees where its value is whole;
        // vaag gets degree 1 at 12, where the source has 0 everywhere.
        EXPECT_EQ(b.grootsteVerschil, b.term == "vaag" ? 1.0 : 0.0) << b.term;
    }
    // A value far beyond 32 bits stays at the edge of what the model holds.
    std::string ver = fcl;
    // 1e300 replaces vaag's value, and the same bron and fout are read again.
    ver.replace(ver.find("0.1234567"), 9, "1e300");
    ASSERT_TRUE(LeesFcl(ver, bron, fout)) << BronFoutTekst(fout);
    const TImport rand = Importeer(bron, {true, ""});
    ASSERT_TRUE(rand.gelukt) << ImportVerslag(rand);
    const TFuzzyLabel& r = rand.model.VariabeleLijst[0].Labels[2];
    // The triangle is pushed inside 32 bits, with its peak at INT32_MAX - 1 and its right foot at
    // INT32_MAX.
    EXPECT_EQ((std::vector<std::int32_t>{r.A, r.B, r.C, r.D}),
              (std::vector<std::int32_t>{INT32_MAX - 2, INT32_MAX - 1, INT32_MAX - 1, INT32_MAX}));
}

// A known extension decides regardless of case, even when the content is of another format.
// Without one, the content decides once a leading comment line and blank lines are skipped. A dot
// in a directory name is no extension, and content without a known start gives no format.
TEST(Import, FormaatUitExtensieAndersUitInhoud) {
    EXPECT_EQ(HerkenFormaat("a/b.FLL", ""), TBronFormaat::Fll);
    EXPECT_EQ(HerkenFormaat("b.Fis", "Engine: x"), TBronFormaat::Fis);
    EXPECT_EQ(HerkenFormaat("b.fcl", ""), TBronFormaat::Fcl);
    EXPECT_EQ(HerkenFormaat("regelaar.txt", "# kop\n\nEngine: x\n"), TBronFormaat::Fll);
    EXPECT_EQ(HerkenFormaat("regelaar", "% MATLAB\n[System]\n"), TBronFormaat::Fis);
    EXPECT_EQ(HerkenFormaat("r.d/regelaar", "// kop\nFUNCTION_BLOCK x\n"), TBronFormaat::Fcl);
    EXPECT_EQ(HerkenFormaat("regelaar.txt", "hallo\n"), std::nullopt);
    EXPECT_EQ(HerkenFormaat("regelaar.txt", ""), std::nullopt);
}

}  // namespace
