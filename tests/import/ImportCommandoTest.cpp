// Extra → Importeren... as plain logic with scripted dialogues: Open's save question first, the
// dialog with the three formats, the report in the message box, and the imported model in place
// of the current one with the caption of a model that has no file; a refusal changes nothing,
// and a controller refused only for its curved terms is offered approximately.
#include <gtest/gtest.h>

#include "bestand/Bestandsbeheer.h"
#include "import/ImportCommando.h"
#include "model/Bestand.h"
#include "support/GescripteDialogen.h"
#include "support/LeesAlles.h"
#include "support/Werkmap.h"

namespace {

// Project file text that the setup writes as kachel.FLB and opens, so each test starts from a
// model that has a file. The first test reads the file back afterwards and expects this exact
// text.
const char* const Project =
    "0,1,1,1,0,0,1,Temp,0,0,40,2,0,Koud,0,0,10,20,Warm,10,20,40,40,Kachel,1,0,100,1,0,Laag,0,0,"
    "20,50,2,0,1,2,1,0,0";

// The FLL text varies only in the DARK term. One helper therefore serves both the exact case (a
// triangle) and the approximated one (a Gaussian), and a caller may append further rule lines
// after the single rule.
std::string Dimmer(const std::string& term) {
    return "Engine: dimmer\nInputVariable: Ambient\n  range: 0 1\n  term: DARK " + term +
           "\nOutputVariable: Power\n  range: 0 1\n  term: HIGH Triangle 0.5 0.75 1\n"
           "RuleBlock:\n  rule: if Ambient is DARK then Power is HIGH\n";
}

// Members are initialized in declaration order, so model and d exist before bestanden takes them.
// Moving bestanden above them would hand it unconstructed objects.
struct Opstelling {
    TWerkmap map;
    TFuzzyModel model{};
    TGescripteDialogen d;
    TBestandsbeheer bestanden{model, d};
    std::string titel;
    Opstelling() {
        TWerkmap::Schrijf("sjabloon.fld", "0,0,0,0,0,0,0");
        TWerkmap::Schrijf("kachel.FLB", Project);
        // Installed before FormCreate and the open, so every caption change lands in titel; the
        // tests read titel after the import.
        bestanden.BijTitelWijziging = [this](const std::string& t) { titel = t; };
        EXPECT_TRUE(bestanden.FormCreate());
        // BestandOpenClick takes this queued path from the scripted open dialogue, and the check
        // below proves the setup really opened kachel.FLB.
        d.teOpenen.push_back(map.Bestand("kachel.FLB"));
        bestanden.BestandOpenClick();
        EXPECT_EQ(bestanden.HuidigBestand(), map.Bestand("kachel.FLB"));
    }
};

// Scripted answers are taken in the order asked: Nee to the save question, then the file from the
// import dialogue.
TEST(ImportCommando, NaDeVraagWordtHetGeimporteerdeModelHetHuidige) {
    Opstelling o;
    TWerkmap::Schrijf("dimmer.fll", Dimmer("Triangle 0 0.25 0.5"));
    o.d.antwoorden.push_back(Antwoord::Nee);  // "Huidige file bewaren ?"
    o.d.teImporteren.push_back(o.map.Bestand("dimmer.fll"));
    EXPECT_TRUE(ImporteerMenukeuze(o.bestanden, o.d));
    EXPECT_EQ(o.d.vragen, std::vector<std::string>{"Huidige file bewaren ?"});
    // The import dialogue must be given the import filter list, not the project file filter.
    EXPECT_EQ(o.d.importFilters, ImportFilters);
    ASSERT_EQ(o.d.meldingen.size(), 1u);
    EXPECT_NE(o.d.meldingen[0].find("Exact geimporteerd (fll)."), std::string::npos);
    // The report must name the scale chosen for Ambient; on failure the whole report is printed.
    EXPECT_NE(o.d.meldingen[0].find("Ambient \xD7 100"), std::string::npos) << o.d.meldingen[0];
    // At scale 100, Ambient's triangle 0 0.25 0.5 becomes 0,25,25,50 and Power's 0.5 0.75 1
    // becomes 50,75,75,100.
    EXPECT_EQ(SchrijfBestand(o.model),
              "0,1,1,1,0,0,1,Ambient,0,0,100,1,0,DARK,0,25,25,50,Power,1,0,100,1,0,HIGH,50,75,75,"
              "100,2,0,0,2,1,0,0");
    // The imported model has no file of its own, hence the empty current name and the caption of a
    // new file.
    EXPECT_EQ(o.bestanden.HuidigBestand(), "");
    EXPECT_EQ(o.titel, "Nieuw Bestand");
    EXPECT_TRUE(o.d.AllesGebruikt());
    // The project file on disk is untouched.
    EXPECT_EQ(LeesAlles("kachel.FLB"), Project);
}

// Annuleren at the save question ends before the dialogue. In the second call Nee passes that
// question, and std::nullopt stands for a dialogue closed without a file. Both calls return false
// and leave model, file and messages as they were.
TEST(ImportCommando, AnnulerenOfGeenKeuzeLaatAllesZoalsHetWas) {
    Opstelling o;
    const TFuzzyModel voor = o.model;
    o.d.antwoorden.push_back(Antwoord::Annuleren);
    EXPECT_FALSE(ImporteerMenukeuze(o.bestanden, o.d));
    o.d.antwoorden.push_back(Antwoord::Nee);
    o.d.teImporteren.push_back(std::nullopt);
    EXPECT_FALSE(ImporteerMenukeuze(o.bestanden, o.d));
    EXPECT_EQ(o.model, voor);
    EXPECT_EQ(o.bestanden.HuidigBestand(), o.map.Bestand("kachel.FLB"));
    EXPECT_TRUE(o.d.meldingen.empty());
    EXPECT_TRUE(o.d.AllesGebruikt());
}

TEST(ImportCommando, WeigeringMeldtDeRedenenEnBenaderenWordtAangeboden) {
    Opstelling o;
    const TFuzzyModel voor = o.model;
    // A refusal that approximating cannot help: the reasons in the message box.
    TWerkmap::Schrijf("of.fll",
                      Dimmer("Triangle 0 0.25 0.5") +
                          "  rule: if Ambient is DARK or Ambient is DARK then Power is HIGH\n");
    o.d.antwoorden.push_back(Antwoord::Nee);
    o.d.teImporteren.push_back(o.map.Bestand("of.fll"));
    // The OR sits in the appended line, the file's second rule, and no approximation can take it
    // away.
    EXPECT_FALSE(ImporteerMenukeuze(o.bestanden, o.d));
    ASSERT_EQ(o.d.meldingen.size(), 1u);
    EXPECT_NE(o.d.meldingen[0].find("regel 2 gebruikt OR"), std::string::npos);
    EXPECT_EQ(o.model, voor);

    // A Gaussian: approximated when the user says Ja, nothing when Nee.
    TWerkmap::Schrijf("gauss.fll", Dimmer("Gaussian 0.25 0.1"));
    // Nee comes first and must leave the model equal to voor, so the Ja pass imports from the same
    // starting model.
    for (const Antwoord a : {Antwoord::Nee, Antwoord::Ja}) {
        o.d.meldingen.clear();
        o.d.jaNeeVragen.clear();
        // Each pass queues two answers in the order they are asked: first the save question, then
        // the Ja/Nee question about approximating.
        o.d.antwoorden.push_back(Antwoord::Nee);
        o.d.teImporteren.push_back(o.map.Bestand("gauss.fll"));
        o.d.antwoorden.push_back(a);
        // The call returns true only when the approximation is accepted.
        EXPECT_EQ(ImporteerMenukeuze(o.bestanden, o.d), a == Antwoord::Ja);
        ASSERT_EQ(o.d.jaNeeVragen.size(), 1u);
        EXPECT_NE(o.d.jaNeeVragen[0].find("Gaussian kan niet exact als trapezium"),
                  std::string::npos);
        if (a == Antwoord::Nee) {
            EXPECT_EQ(o.model, voor);
            EXPECT_TRUE(o.d.meldingen.empty());
        } else {
            ASSERT_EQ(o.d.meldingen.size(), 1u);
            EXPECT_NE(o.d.meldingen[0].find("Benaderd: term DARK van Ambient (Gaussian)"),
                      std::string::npos);
            EXPECT_STREQ(o.model.VariabeleLijst[0].Naam, "Ambient");
            EXPECT_EQ(o.titel, "Nieuw Bestand");
        }
    }
    // A file that is no controller at all.
    TWerkmap::Schrijf("kapot.fcl", std::string("FUNCTION_BLOCK\n\0", 16));
    o.d.meldingen.clear();
    o.d.teImporteren.push_back(o.map.Bestand("kapot.fcl"));
    EXPECT_FALSE(ImporteerMenukeuze(o.bestanden, o.d));
    ASSERT_EQ(o.d.meldingen.size(), 1u);
    // The file kept its nul byte because the string was built with an explicit length of 16. The
    // reader refuses on that byte, and the message names the format it tried.
    EXPECT_EQ(o.d.meldingen[0],
              "Het bestand is niet te lezen als fcl: het bestand bevat binaire gegevens (een "
              "nulbyte)");
    EXPECT_TRUE(o.d.AllesGebruikt());
}

// A source with two outputs: the user picks one from a list, as --uitvoer does; Cancel leaves
// everything as it was.
TEST(ImportCommando, MeerdereOutputsVraagtWelke) {
    Opstelling o;
    const TFuzzyModel voor = o.model;
    TWerkmap::Schrijf("twee.fll",
                      "InputVariable: Ambient\n  range: 0 1\n  term: DARK Triangle 0 0.25 0.5\n"
                      "OutputVariable: Power\n  range: 0 1\n  term: HIGH Triangle 0.5 0.75 1\n"
                      "OutputVariable: Zuinig\n  range: 0 10\n  term: LAAG Triangle 0 2.5 5\n"
                      "RuleBlock:\n  rule: if Ambient is DARK then Power is HIGH\n"
                      "  rule: if Ambient is DARK then Zuinig is LAAG\n");
    o.d.antwoorden.push_back(Antwoord::Nee);
    o.d.teImporteren.push_back(o.map.Bestand("twee.fll"));
    // std::nullopt stands for a cancelled list; the first call must still have asked its question
    // exactly once.
    o.d.lijstKeuzes.push_back(std::nullopt);
    EXPECT_FALSE(ImporteerMenukeuze(o.bestanden, o.d));
    EXPECT_EQ(o.model, voor);
    EXPECT_EQ(o.bestanden.HuidigBestand(), o.map.Bestand("kachel.FLB"));
    EXPECT_TRUE(o.d.meldingen.empty());
    ASSERT_EQ(o.d.lijstVragen.size(), 1u);
    EXPECT_EQ(o.d.lijstVragen[0].titel, "Importeren");
    EXPECT_EQ(o.d.lijstVragen[0].vraag,
              "Het bestand heeft 2 outputvariabelen; het model houdt er een. Welke importeren ?");
    // The choices come in the file's order, so index 1 below picks Zuinig.
    EXPECT_EQ(o.d.lijstVragen[0].keuzes, (std::vector<std::string>{"Power", "Zuinig"}));

    o.d.antwoorden.push_back(Antwoord::Nee);
    o.d.teImporteren.push_back(o.map.Bestand("twee.fll"));
    o.d.lijstKeuzes.push_back(1);
    EXPECT_TRUE(ImporteerMenukeuze(o.bestanden, o.d));
    // Zuinig's range 0..10 gets scale 10, a span of 100, so LAAG 0 2.5 5 becomes 0,25,25,50.
    EXPECT_EQ(SchrijfBestand(o.model),
              "0,1,1,1,0,0,1,Ambient,0,0,100,1,0,DARK,0,25,25,50,Zuinig,1,0,100,1,0,LAAG,0,25,25,"
              "50,2,0,0,2,1,0,0");
    ASSERT_EQ(o.d.meldingen.size(), 1u);
    // The rule about Power is dropped together with its output, and the report counts it.
    EXPECT_NE(o.d.meldingen[0].find("Weggelaten regels: 1\n"), std::string::npos)
        << o.d.meldingen[0];
    EXPECT_NE(o.d.meldingen[0].find("outputvariabele Power is weggelaten"), std::string::npos);
    EXPECT_EQ(o.titel, "Nieuw Bestand");
    EXPECT_TRUE(o.d.AllesGebruikt());
}

}  // namespace
