// fuzzy-evalueer --importeer as a real process: the project file it writes is the core's import,
// a refusal writes nothing and exits 2 after naming its reasons, an unreadable source exits 1,
// and --json carries the report's keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Proces.h"

namespace fs = std::filesystem;

namespace {

// WERKBANK_BIN must expand to a string literal, because it is joined to "/tools/fuzzy-evalueer" by
// adjacent-literal concatenation at compile time.
const std::string Programma = WERKBANK_BIN "/tools/fuzzy-evalueer";

// One input, one output and two rules in FLL. The DARK term of Ambient and the LOW term of Power
// share the text "Triangle 0.000 0.250 0.500". The refusal test relies on DARK coming first.
const char* const Dimmer =
    "Engine: dimmer\n"
    "InputVariable: Ambient\n  range: 0.000 1.000\n"
    "  term: DARK Triangle 0.000 0.250 0.500\n  term: BRIGHT Ramp 0.5 1\n"
    "OutputVariable: Power\n  range: 0.000 1.000\n  defuzzifier: Centroid 200\n"
    "  term: LOW Triangle 0.000 0.250 0.500\n  term: HIGH Triangle 0.500 0.750 1.000\n"
    "RuleBlock: \n  implication: AlgebraicProduct\n"
    "  rule: if Ambient is DARK then Power is HIGH\n"
    "  rule: if Ambient is BRIGHT then Power is LOW\n";

// Reads in binary mode so the comparison is byte for byte, line endings included.
std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ImporteerProces : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directory name carries the process id so parallel test processes never share a
        // directory. remove_all first clears leftovers from an earlier run with the same id, so
        // every test starts from an empty directory.
        map_ = fs::temp_directory_path() / ("importeer-" + std::to_string(::getpid()));
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }
    fs::path Schrijf(const std::string& naam, const std::string& tekst) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the child process reads it.
        std::ofstream(map_ / naam, std::ios::binary) << tekst;
        return map_ / naam;
    }
    fs::path map_;
};

TEST_F(ImporteerProces, SchrijftHetProjectEnHetVerslag) {
    // No extension: the content tells the format.
    const fs::path bron = Schrijf("dimmer", Dimmer);
    // Three data rows after the header, the last with an expected output of nan. The report still
    // counts all three rows ("over 3 rijen").
    const fs::path fld = Schrijf("dimmer.fld", "Ambient Power\n0.1 0.75\n0.9 0.2\n0.5 nan\n");
    const TAfloop a =
        DraaiProces(Programma, {"--importeer", bron, "--uit", map_ / "d.FLB", "--vergelijk", fld});
    // ASSERT stops the test here, so a failed import never reaches the file comparison below.
    ASSERT_EQ(a.code, 0) << a.fout;
    EXPECT_EQ(Lees(map_ / "d.FLB"),
              "0,1,1,2,0,0,1,Ambient,0,0,100,2,0,DARK,0,25,25,50,BRIGHT,50,100,100,100,"
              "Power,1,0,100,2,0,LOW,0,25,25,50,HIGH,50,75,75,100,2,0,0,2,1,1,0,2,0,1,2,1,0,0");
    EXPECT_NE(a.uit.find("Exact geimporteerd (fll)."), std::string::npos) << a.uit;
    // "\xC3\x97" is the UTF-8 encoding of the multiplication sign, so this matches the scale line
    // for Ambient (× 100).
    EXPECT_NE(a.uit.find("Ambient \xC3\x97 100"), std::string::npos) << a.uit;
    EXPECT_NE(a.uit.find("Afgebeeld: implicatie AlgebraicProduct -> minimum"), std::string::npos);
    EXPECT_NE(a.uit.find("over 3 rijen"), std::string::npos) << a.uit;

    // Writes the same d.FLB again. Only the report is checked this time.
    const TAfloop j = DraaiProces(
        Programma, {"--importeer", bron, "--uit", map_ / "d.FLB", "--vergelijk", fld, "--json"});
    ASSERT_EQ(j.code, 0) << j.fout;
    // Each key is found by plain substring search, so the JSON must use exactly this spacing.
    // "vergelijking" is matched only up to its first field.
    for (const char* sleutel :
         {"\"formaat\":\"fll\"", "\"exact\":true", "\"schalen\":{\"Ambient\":100,\"Power\":100}",
          "\"hernoemd\":{}", "\"benaderd\":[]", "\"weggelaten_regels\":[]",
          "\"afgebeeld\":[\"implicatie AlgebraicProduct -> minimum\"]",
          "\"vergelijking\":{\"rijen\":3,"})
        EXPECT_NE(j.uit.find(sleutel), std::string::npos) << sleutel << "\n" << j.uit;
}

TEST_F(ImporteerProces, WeigeringSchrijftNietsEnGeeftTwee) {
    std::string tekst = Dimmer;
    // find returns the first occurrence, which is the DARK term. 26 is the length of the searched
    // text: 8 for "Triangle" plus three times 6 for " 0.xxx".
    tekst.replace(tekst.find("Triangle 0.000 0.250 0.500"), 26, "Gaussian 0.2 0.1");
    const fs::path bron = Schrijf("dimmer.FLL", tekst);
    const TAfloop a = DraaiProces(Programma, {"--importeer", bron, "--uit", map_ / "d.FLB"});
    EXPECT_EQ(a.code, 2);
    // The fixture's directory starts empty, so a leftover file cannot hide a write by the refused
    // import.
    EXPECT_FALSE(fs::exists(map_ / "d.FLB"));
    EXPECT_NE(a.uit.find("term DARK van Ambient: Gaussian kan niet exact als trapezium"),
              std::string::npos)
        << a.uit;
    // The individual reasons go to standard output, and the summary with the count goes to
    // standard error.
    EXPECT_NE(a.fout.find("is niet te importeren: 1 reden; er is niets geschreven"),
              std::string::npos)
        << a.fout;
    // Approximated when asked.
    const TAfloop b =
        DraaiProces(Programma, {"--importeer", bron, "--uit", map_ / "d.FLB", "--benader"});
    EXPECT_EQ(b.code, 0) << b.fout;
    EXPECT_NE(b.uit.find("Benaderd: term DARK van Ambient (Gaussian)"), std::string::npos) << b.uit;
    EXPECT_TRUE(fs::exists(map_ / "d.FLB"));
}

TEST_F(ImporteerProces, FoutenInBestandEnArgumenten) {
    const fs::path slecht = Schrijf("slecht.fis", "[System]\nType='mamdani'\nNumInputs=1e400\n");
    struct TGeval {
        std::vector<std::string> args;
        int code;
        std::string melding;
    };
    // Failures to read the source exit with 1, and misuse of the arguments exits with 2.
    const std::vector<TGeval> gevallen = {
        {{"--importeer", slecht, "--uit", map_ / "x.FLB"},
         1,
         "is niet te lezen als fis: regel 3: '1e400' is geen eindig getal"},
        {{"--importeer", map_ / "ontbreekt.fll", "--uit", map_ / "x.FLB"},
         1,
         "kan niet worden gelezen"},
        {{"--importeer", Schrijf("onzin.txt", "hallo\n"), "--uit", map_ / "x.FLB"},
         1,
         "is geen FLL, FIS of FCL"},
        {{"--importeer", slecht}, 2, "--importeer verwacht --uit MODEL.FLB"},
        {{"--importeer", slecht, "--uit", map_ / "x.FLB", "Temp=3"}, 2, "een import"},
        {{"--benader", "kas.FLB"}, 2, "--benader hoort bij --importeer"},
    };
    for (const TGeval& g : gevallen) {
        const TAfloop a = DraaiProces(Programma, g.args);
        EXPECT_EQ(a.code, g.code) << a.fout;
        EXPECT_NE(a.fout.find(g.melding), std::string::npos) << a.fout;
        // All cases share one directory, so a case that wrote x.FLB would also fail this check in
        // every later case.
        EXPECT_FALSE(fs::exists(map_ / "x.FLB"));
    }
}

}  // namespace
