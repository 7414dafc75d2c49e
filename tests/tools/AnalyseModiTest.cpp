// fuzzy-evalueer's --analyse, --uitleg and --oppervlak as a real process on real files, their JSON
// parsed; and the evaluator where it used to trip a new user (a ';' CSV, the method's case, the
// file after the values, a name without its extension).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JsonLezer.h"
#include "support/Proces.h"

namespace fs = std::filesystem;

namespace {

const std::string Programma = WERKBANK_BIN "/tools/fuzzy-evalueer";
const std::string Kas = WERKBANK_BRON "/voorbeelden/kas.FLB";
const std::string Kachel = WERKBANK_BRON "/voorbeelden/kachel.FLB";

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> r;
    std::istringstream in(tekst);
    for (std::string regel; std::getline(in, regel);) r.push_back(regel);
    return r;
}

bool Bevat(const std::vector<std::string>& regels, const std::string& regel) {
    for (const std::string& r : regels)
        if (r == regel) return true;
    return false;
}

class Modi : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("fuzzy-modi-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    TAfloop Draai(const std::vector<std::string>& args, const std::string& invoer = "",
                  const fs::path& werkmap = {}) {
        return DraaiProces(Programma, args, {.invoer = invoer, .werkmap = werkmap});
    }

    TJsonWaarde Json(const std::vector<std::string>& args) {
        const TAfloop a = Draai(args);
        EXPECT_EQ(a.code, 0) << a.fout;
        EXPECT_EQ(a.fout, "");
        return TJsonLezer::Lees(a.uit);
    }

    // The outcome the plain evaluation prints, or "" when no rule fired.
    std::string Uitkomst(const std::vector<std::string>& args) {
        const TAfloop a = Draai(args);
        EXPECT_EQ(a.code, 0) << a.fout;
        const std::string teken = "Uitkomst van variabele ";
        const std::size_t p = a.uit.find(teken);
        if (p == std::string::npos) {
            EXPECT_EQ(a.uit, "Er heeft geen regel gevuurd\n");
            return "";
        }
        const std::size_t dp = a.uit.find(" : ", p);
        return a.uit.substr(dp + 3, a.uit.find('\n', dp) - dp - 3);
    }

    fs::path map_;
};

TEST_F(Modi, AnalyseVanKasAlsJsonNoemtHetGatEnElkVoorbeeldVuurtNiet) {
    const TJsonWaarde j = Json({Kas, "--analyse", "--json"});
    ASSERT_EQ(j["inputs"].size(), 3u);
    EXPECT_EQ(j["inputs"][0].Str(), "Temp");
    EXPECT_EQ(j["inputs"][2].Str(), "Wind");
    EXPECT_EQ(j["output"].Str(), "Raam");
    EXPECT_EQ(j["punten"].tekst, "128371");
    EXPECT_EQ(j["punten_zonder_regel"].tekst, "4186");
    long long som = 0;
    bool gat = false;
    for (const TJsonWaarde& g : j["gaten"].lijst) {
        som += g["punten"].Int();
        gat = gat || (g["van"]["Temp"].Int() == 18 && g["tot"]["Temp"].Int() == 24 &&
                      g["van"]["Vocht"].Int() == 80 && g["tot"]["Vocht"].Int() == 100 &&
                      g["van"]["Wind"].Int() == 8 && g["tot"]["Wind"].Int() == 12 &&
                      g["punten"].Int() == 735 &&
                      g["oorzaak"].Str() ==
                          "geen regel dekt Temp IS Goed EN Vocht IS Nat EN Wind IS Matig; voeg "
                          "een regel toe met deze voorwaarden (of met een deel ervan)");
        // Every other hole of kas lies on some input's Min, where each label is 0.
        if (g["punten"].Int() != 735)
            EXPECT_NE(g["oorzaak"].Str().find("(MIN) is de graad van elk label 0"),
                      std::string::npos)
                << g["oorzaak"].Str();
        // The plain evaluation agrees at the example point and just beside the box.
        std::vector<std::string> punt = {Kas};
        for (const char* naam : {"Temp", "Vocht", "Wind"})
            punt.push_back(std::string(naam) + "=" + g["voorbeeld"][naam].tekst);
        EXPECT_EQ(Uitkomst(punt), "") << punt[1] << " " << punt[2] << " " << punt[3];
    }
    EXPECT_TRUE(gat);
    EXPECT_EQ(som, 4186);
    EXPECT_EQ(Uitkomst({Kas, "Temp=17", "Vocht=90", "Wind=10"}).empty(), false);
    EXPECT_EQ(j["nooit_vurende_regels"].size(), 0u);
    EXPECT_EQ(j["dubbele_regels"].size(), 0u);
    EXPECT_EQ(j["tegenstrijdige_regels"].size(), 0u);
    EXPECT_EQ(j["ongebruikte_inputs"].size(), 0u);
}

TEST_F(Modi, AnalyseVanKasAlsRapport) {
    const TAfloop a = Draai({Kas, "--analyse"});
    ASSERT_EQ(a.code, 0) << a.fout;
    const std::vector<std::string> r = Regels(a.uit);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), "Invoerruimte: Temp 0..40, Vocht 0..100, Wind 0..30 (128371 combinaties)");
    const std::string gat =
        "Geen regel vuurt bij Temp 18..24, Vocht 80..100, Wind 8..12 (735 combinaties), "
        "bijvoorbeeld Temp=21 Vocht=90 Wind=10";
    const auto plek = std::find(r.begin(), r.end(), gat);
    ASSERT_TRUE(plek != r.end());
    // The cause follows its hole, the text before it unchanged.
    ASSERT_TRUE(plek + 1 != r.end());
    EXPECT_EQ(*(plek + 1),
              "  Oorzaak: geen regel dekt Temp IS Goed EN Vocht IS Nat EN Wind IS Matig; voeg een "
              "regel toe met deze voorwaarden (of met een deel ervan)");
    EXPECT_TRUE(Bevat(r, "Samen: bij 4186 van de 128371 combinaties vuurt geen regel (3,26 %)"));
    EXPECT_EQ(r.back(), "Geen opmerkingen over de regels");
}

// An input whose Min lies above its Max has no values: the count is 0, the report names every
// input in its place and says why the count is 0.
TEST_F(Modi, EenLeegBereikNoemtElkeInputEnZegtWatHetTelt) {
    const fs::path pad = map_ / "leeg.FLB";
    std::ofstream(pad, std::ios::binary)
        << "0,3,1,1,0,0,1,A,0,0,10,1,0,L,0,2,4,6,B,0,9,5,1,0,M,5,5,5,5,C,0,0,3,0,0,Uit,1,0,100,1,"
           "0,H,0,20,40,60,3,0,0,1,1,0,2,2,0,0";
    const TAfloop a = Draai({pad.string(), "--analyse"});
    ASSERT_EQ(a.code, 0) << a.fout;
    const std::vector<std::string> r = Regels(a.uit);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], "Invoerruimte: A 0..10, B 9..5 (leeg), C 0..3 (0 combinaties)");
    EXPECT_EQ(r[1],
              "Er is geen enkele combinatie van inputwaarden: het bereik van B is leeg (Min 9 ligt "
              "boven Max 5), en het aantal combinaties is het product van de bereiken, dus 0");
    const TJsonWaarde j = Json({pad.string(), "--analyse", "--json"});
    ASSERT_EQ(j["inputs"].size(), 3u);
    EXPECT_EQ(j["inputs"][0].tekst, "A");
    EXPECT_EQ(j["inputs"][1].tekst, "B");
    EXPECT_EQ(j["inputs"][2].tekst, "C");
    EXPECT_EQ(j["punten"].tekst, "0");
}

// Two inputs over all 32-bit integers: a grid that makes no sense is refused with the most steps
// that do; one that does is written as it is computed, in the same memory as a tiny one.
TEST_F(Modi, OppervlakInBegrensdGeheugenEnEenRasterMetMaat) {
    const fs::path pad = map_ / "breed.FLB";
    std::ofstream(pad, std::ios::binary)
        << "0,2,1,1,0,0,1,X,0,-2147483648,2147483647,1,0,L,-2147483648,0,0,2147483647,Y,0,"
           "-2147483648,2147483647,1,0,M,-2147483648,0,0,2147483647,Uit,1,0,100,1,0,H,0,20,40,60,"
           "3,0,0,1,1,0,2,2,0,0";
    const TAfloop te = Draai({pad.string(), "--oppervlak", "X,Y", "--stappen", "100000"});
    EXPECT_EQ(te.code, 2);
    EXPECT_EQ(te.fout,
              "fuzzy-evalueer: --stappen 100000 geeft een raster van 100000 × 100000 = "
              "10000000000 punten; hoogstens 10000000 (kies --stappen 3162 of minder)\n");
    EXPECT_EQ(te.uit, "");
    // The limit is on the points, not on the steps: one axis, or a narrow second one, may
    // have many.
    const TAfloop een = Draai({pad.string(), "--oppervlak", "X", "--stappen", "100000"});
    EXPECT_EQ(een.code, 0) << een.fout;
    EXPECT_EQ(Regels(een.uit).size(), 100001u);
    // The peak memory of a grid of four million points against one of four: the grid is never
    // held. Standard output goes to /dev/null, so the test holds none of it either.
    const auto Piek = [&](const char* stappen) {
        const TAfloop a =
            DraaiProces("/bin/sh", {"-c",
                                    "exec \"$0\" \"$1\" --oppervlak X,Y --stappen \"$2\" "
                                    ">/dev/null",
                                    Programma, pad.string(), stappen});
        EXPECT_EQ(a.code, 0) << a.fout;
        return a.maxRssKb;
    };
    const long klein = Piek("2"), groot = Piek("2000");
    EXPECT_LT(groot - klein, 8 * 1024) << klein << " kB against " << groot << " kB";
}

// Five inputs over all 32-bit integers: 2^160 points, counted exactly through the JSON.
TEST_F(Modi, AnalyseTeltExactVoorbijVierenzestigBits) {
    std::string flb = "0,5,1,2,0,0,1";
    for (int i = 0; i < 5; ++i)
        flb +=
            ",I" + std::to_string(i) + ",0,-2147483648,2147483647,1,0,L,-2147483648,0,0,2147483647";
    flb += ",Uit,1,0,10,2,0,Laag,0,0,2,5,Hoog,5,8,10,10";
    // Rule 1 on I0..I4, rule 2 its duplicate.
    for (int r = 0; r < 2; ++r) {
        flb += ",6";
        for (int i = 0; i < 5; ++i) flb += "," + std::to_string(i) + ",0," + (i < 4 ? "1" : "2");
        flb += ",5,0,0";
    }
    std::ofstream(map_ / "breed.FLB", std::ios::binary) << flb;
    const TJsonWaarde j = Json({(map_ / "breed.FLB").string(), "--analyse", "--json"});
    EXPECT_EQ(j["punten"].tekst, "1461501637330902918203684832716283019655932542976");
    // Each flank is 2^31 wide, so a label is at least 1 only from 21474837 above A to 21474837
    // below D: 2^32 - 42949674 values per input, and every other point is a gap.
    EXPECT_EQ(j["punten_zonder_regel"].tekst, "71628124016400044853196163283280113085668061344");
    ASSERT_EQ(j["dubbele_regels"].size(), 1u);
    EXPECT_EQ(j["dubbele_regels"][0][0].Int(), 1);
    EXPECT_EQ(j["dubbele_regels"][0][1].Int(), 2);
    EXPECT_EQ(j["ongebruikte_labels"].size(), 1u);
    EXPECT_EQ(j["ongebruikte_labels"][0]["label"].Str(), "Hoog");
}

// The explanation's numbers rebuild the plain evaluation's outcome, by both methods.
TEST_F(Modi, UitlegAlsJsonHerbouwtDeUitkomst) {
    const std::vector<std::vector<std::string>> punten = {{"Temp=20", "Vocht=60", "Wind=10"},
                                                          {"Temp=27", "Vocht=75", "Wind=15"},
                                                          {"Temp=33", "Vocht=85", "Wind=2"},
                                                          {"Temp=20", "Vocht=90", "Wind=10"}};
    for (const char* methode : {"zwaartepunt", "maxima"})
        for (const auto& punt : punten) {
            std::vector<std::string> args = {Kas, "--uitleg", "--json", "--methode", methode};
            args.insert(args.end(), punt.begin(), punt.end());
            const TJsonWaarde j = Json(args);
            std::vector<std::string> gewoon = {Kas, "--methode", methode};
            gewoon.insert(gewoon.end(), punt.begin(), punt.end());
            const std::string verwacht = Uitkomst(gewoon);
            EXPECT_EQ(j["methode"].Str(), methode);
            EXPECT_EQ(j["invoer"]["Temp"].tekst, punt[0].substr(5));
            ASSERT_EQ(j["regels"].size(), 9u);
            if (verwacht.empty()) {
                EXPECT_TRUE(j["uitkomst"].IsNull());
                for (const TJsonWaarde& r : j["regels"].lijst) EXPECT_FALSE(r["gevuurd"].Bool());
                continue;
            }
            EXPECT_EQ(j["uitkomst"].tekst, verwacht);
            double s1 = 0, s2 = 0, mx = 0, sm = 0;
            int cnt = 0;
            for (const TJsonWaarde& r : j["regels"].lijst) {
                // The strength is the least condition degree, and the conditions named set it.
                long long minimum = 100;
                for (const TJsonWaarde& v : r["voorwaarden"].lijst)
                    minimum = std::min(minimum, v["graad"].Int());
                EXPECT_EQ(r["sterkte"].Int(), minimum);
                for (const TJsonWaarde& i : r["bepaald_door"].lijst)
                    EXPECT_EQ(r["voorwaarden"][static_cast<std::size_t>(i.Int())]["graad"].Int(),
                              minimum);
                EXPECT_EQ(r["gevuurd"].Bool(), minimum > 0);
                if (!r["gevuurd"].Bool()) continue;
                const double g = r["gewicht"].Double();
                s1 = g * r["centrum"].Double() + s1;
                s2 = s2 + g;
                if (g > mx) mx = g, sm = 0, cnt = 0;
                if (g == mx) sm = sm + r["punten"][2][0].Double(), ++cnt;
            }
            const double q = std::string(methode) == "zwaartepunt" ? s1 / s2 : sm / cnt;
            EXPECT_EQ(std::to_string(static_cast<long long>(q)), verwacht) << punt[0];
            EXPECT_EQ(j["quotient"].Double(), q);
        }
}

TEST_F(Modi, UitlegAlsRapport) {
    const TAfloop a = Draai({Kas, "Temp=20", "Vocht=60", "Wind=10", "--uitleg"});
    ASSERT_EQ(a.code, 0) << a.fout;
    const std::vector<std::string> r = Regels(a.uit);
    EXPECT_EQ(r.front(), "Invoer: Temp=20 Vocht=60 Wind=10");
    EXPECT_TRUE(Bevat(r, "Temp = 20: Koud 0, Goed 100, Warm 0"));
    EXPECT_TRUE(Bevat(r,
                      "Regel 4 : ALS Temp IS Goed (100) EN Vocht IS Nat (0) EN Wind IS Stil (0) "
                      "DAN Raam IS Half \xE2\x80\x94 vuurt niet: Vocht IS Nat en Wind IS Stil "
                      "zijn 0"));
    EXPECT_EQ(r.back(),
              "Uitkomst van variabele Raam : " + Uitkomst({Kas, "Temp=20", "Vocht=60", "Wind=10"}));
}

// The surface is the --csv evaluation of the same grid, line for line.
TEST_F(Modi, OppervlakIsDeCsvEvaluatieVanHetRaster) {
    const TAfloop o = Draai({Kas, "--oppervlak", "Temp,Vocht", "--stappen", "7", "Wind=10"});
    ASSERT_EQ(o.code, 0) << o.fout;
    const std::vector<std::string> r = Regels(o.uit);
    ASSERT_EQ(r.size(), 1u + 7 * 7);
    EXPECT_EQ(r[0], "Temp,Vocht,Raam");
    EXPECT_EQ(r[1].substr(0, 4), "0,0,");
    EXPECT_EQ(r.back().substr(0, 7), "40,100,");
    std::string invoer = "Temp,Vocht,Wind\n";
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::size_t k = r[i].rfind(',');
        invoer += r[i].substr(0, k) + ",10\n";
    }
    const TAfloop c = Draai({Kas, "--csv"}, invoer);
    ASSERT_EQ(c.code, 0) << c.fout;
    const std::vector<std::string> cr = Regels(c.uit);
    ASSERT_EQ(cr.size(), r.size());
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string punt = r[i].substr(0, r[i].rfind(','));
        EXPECT_EQ(cr[i], punt + ",10" + r[i].substr(r[i].rfind(','))) << i;
    }
    // One axis, the default number of steps: every value of a range of 41.
    const TAfloop een = Draai({Kas, "--oppervlak", "Temp"});
    ASSERT_EQ(een.code, 0) << een.fout;
    EXPECT_EQ(Regels(een.uit).size(), 42u);
    EXPECT_EQ(Regels(een.uit)[0], "Temp,Raam");
}

TEST_F(Modi, VergissingenKrijgenEenRegelEnEenAfsluitcode) {
    std::ofstream(map_ / "zonder.FLB", std::ios::binary)
        << "0,1,0,0,0,0,1,Temp,0,0,40,1,0,Koud,0,0,10,18";
    const struct {
        std::vector<std::string> args;
        int code;
        std::string fout;
    } gevallen[] = {
        {{Kas, "--oppervlak", "Zon"},
         2,
         "fuzzy-evalueer: onbekende inputvariabele 'Zon'; de inputvariabelen zijn: Temp, Vocht, "
         "Wind\n"},
        {{Kas, "--oppervlak", "Temp,Temp"},
         2,
         "fuzzy-evalueer: --oppervlak: twee keer dezelfde as 'Temp'\n"},
        {{Kas, "--oppervlak", "Temp", "Temp=5"},
         2,
         "fuzzy-evalueer: variabele 'Temp' ligt op een as van het oppervlak en krijgt geen "
         "waarde\n"},
        {{Kas, "--oppervlak", "Temp", "--stappen", "1"},
         2,
         "fuzzy-evalueer: --stappen verwacht een geheel getal van 2 tot en met 100000\n"},
        {{Kas, "--stappen", "5"},
         2,
         "fuzzy-evalueer: --stappen hoort bij --oppervlak of --simuleer\n"},
        {{Kas, "--uitleg", "Temp=41"},
         2,
         "fuzzy-evalueer: waarde 41 voor variabele 'Temp' ligt buiten het bereik 0 .. 40\n"},
        {{Kas, "--json"},
         2,
         "fuzzy-evalueer: --json hoort bij --analyse, --uitleg, --simuleer, --importeer of "
         "--leer\n"},
        {{Kas, "--analyse", "Temp=5"},
         2,
         "fuzzy-evalueer: --analyse kijkt naar alle inputwaarden; geef geen NAAM=WAARDE\n"},
        {{Kas, "--analyse", "--uitleg"}, 2, "fuzzy-evalueer: kies één modus (zie --help)\n"},
        {{(map_ / "zonder.FLB").string(), "--analyse"},
         1,
         "fuzzy-evalueer: bestand '" + (map_ / "zonder.FLB").string() +
             "' is geweigerd: het model heeft geen outputvariabele\n"},
    };
    for (const auto& g : gevallen) {
        const TAfloop a = Draai(g.args);
        EXPECT_EQ(a.code, g.code) << g.args[1];
        EXPECT_EQ(a.fout, g.fout) << g.args[1];
        EXPECT_EQ(a.uit, "");
    }
}

// ---- where the evaluator used to trip a new user ---------------------------------------------

TEST_F(Modi, CsvMetPuntkommasWordtGelezenEnGeschrevenMetPuntkommas) {
    const TAfloop komma = Draai({Kas, "--csv"}, "Temp,Vocht,Wind\n20,60,10\n27,75,15\n");
    const TAfloop punt = Draai({Kas, "--csv"}, "Temp;Vocht;Wind\r\n20;60;10\r\n27; 75 ;15\r\n");
    ASSERT_EQ(komma.code, 0) << komma.fout;
    ASSERT_EQ(punt.code, 0) << punt.fout;
    std::string verwacht = komma.uit;
    for (char& c : verwacht)
        if (c == ',') c = ';';
    EXPECT_EQ(punt.uit, verwacht);
    EXPECT_EQ(Regels(punt.uit)[0], "Temp;Vocht;Wind;Raam");
    // A row that mixes the two is refused with the count the header asks for.
    const TAfloop mix = Draai({Kas, "--csv"}, "Temp;Vocht;Wind\n20,60,10\n");
    EXPECT_EQ(mix.code, 2);
    EXPECT_NE(mix.fout.find("CSV-regel 2"), std::string::npos) << mix.fout;
}

TEST_F(Modi, MethodeInElkeSchrijfwijzeEnHetBestandOpElkePlek) {
    const std::string zw =
        Uitkomst({Kas, "Temp=27", "Vocht=75", "Wind=15", "--methode", "zwaartepunt"});
    const std::string mm = Uitkomst({Kas, "Temp=27", "Vocht=75", "Wind=15", "--methode", "maxima"});
    ASSERT_NE(zw, mm);
    EXPECT_EQ(Uitkomst({"--methode", "Zwaartepunt", "Temp=27", "Vocht=75", Kas, "Wind=15"}), zw);
    EXPECT_EQ(Uitkomst({"Temp=27", "Vocht=75", "Wind=15", Kas, "--methode=MAXIMA"}), mm);
    const TAfloop a = Draai({Kas, "--methode", "Zwaartepunten"});
    EXPECT_EQ(a.code, 2);
    EXPECT_EQ(a.fout,
              "fuzzy-evalueer: onbekende methode 'Zwaartepunten'; kies zwaartepunt of maxima\n");
    // Two names that are not NAAM=WAARDE: the second is the mistake.
    const TAfloop twee = Draai({"Temp=27", Kas, Kachel});
    EXPECT_EQ(twee.code, 2);
    EXPECT_EQ(twee.fout, "fuzzy-evalueer: '" + Kachel + "' is geen NAAM=WAARDE (zie --help)\n");
}

TEST_F(Modi, EenNaamZonderExtensieWordtGeprobeerdMetFLB) {
    fs::copy_file(Kas, map_ / "kas.FLB");
    const TAfloop kort = Draai({"kas", "Temp=27", "Vocht=75", "Wind=15"}, "", map_);
    EXPECT_EQ(kort.code, 0) << kort.fout;
    EXPECT_EQ(kort.uit, Draai({Kas, "Temp=27", "Vocht=75", "Wind=15"}).uit);
    // A name that exists is read as it stands; a name that exists in neither form is reported
    // as given.
    fs::copy_file(Kachel, map_ / "kas");
    EXPECT_EQ(Draai({"kas", "--analyse"}, "", map_).uit, Draai({Kachel, "--analyse"}).uit);
    const TAfloop geen = Draai({"geen", "--analyse"}, "", map_);
    EXPECT_EQ(geen.code, 1);
    EXPECT_EQ(geen.fout,
              "fuzzy-evalueer: bestand 'geen' kan niet worden geopend: bestand bestaat niet\n");
}

}  // namespace
