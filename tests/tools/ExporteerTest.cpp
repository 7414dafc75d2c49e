// fuzzy-evalueer --exporteer as a real process: what it writes is the core's export of the file,
// on standard output or through the safe save into --uit, and every mistake has its message and
// exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/Export.h"
#include "model/Bestand.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/Proces.h"

namespace fs = std::filesystem;

namespace {

// Both paths are string literals joined at compile time with the WERKBANK_BIN and WERKBANK_BRON
// macros, so the tests run the built program on the kas.FLB in the source tree.
const std::string Programma = WERKBANK_BIN "/tools/fuzzy-evalueer";
const std::string Kas = WERKBANK_BRON "/voorbeelden/kas.FLB";

class ExporteerProces : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named by process id, so two runs of this test binary at once don't share
        // it. Every test in this suite uses the same folder, and SetUp empties it first, so each
        // test starts with nothing in it.
        map_ = fs::temp_directory_path() / ("exporteer-" + std::to_string(::getpid()));
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    TAfloop Draai(const std::vector<std::string>& args) { return DraaiProces(Programma, args); }

    // Reads kas.FLB through the core's own reader, so the expected texts below come from the
    // library and not from literals. EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT
    // macros only work in functions returning void.
    TFuzzyModel KasModel() {
        TFuzzyModel m{};
        EXPECT_TRUE(LeesBestand(m, LeesAlles(Kas)));
        return m;
    }

    fs::path map_;
};

TEST_F(ExporteerProces, NaarDeStandaarduitvoerEnNaarEenBestand) {
    const TFuzzyModel m = KasModel();
    const struct {
        const char* formaat;
        TExportFormaat f;
    } gevallen[] = {{"c", TExportFormaat::C},
                    {"fll", TExportFormaat::Fll},
                    {"fis", TExportFormaat::Fis},
                    {"fcl", TExportFormaat::Fcl}};
    for (const auto& g : gevallen) {
        // The expected text is the core's export named "kas", so the process output matches only
        // if the tool gives kas.FLB's export that same name.
        const std::string verwacht = Exporteer(m, g.f, "kas").tekst;
        const TAfloop a = Draai({Kas, "--exporteer", g.formaat});
        EXPECT_EQ(a.code, 0) << a.fout;
        EXPECT_EQ(a.uit, verwacht) << g.formaat;
        const fs::path doel = map_ / (std::string("kas.") + g.formaat);
        // The --exporteer=FORMAT spelling with --uit: the export goes only to the file, so
        // standard output stays empty.
        const TAfloop b =
            Draai({Kas, std::string("--exporteer=") + g.formaat, "--uit", doel.string()});
        EXPECT_EQ(b.code, 0) << b.fout;
        EXPECT_EQ(b.uit, "");
        EXPECT_EQ(LeesAlles(doel), verwacht) << g.formaat;
    }
    // --methode chooses the method written into the file.
    TFuzzyModel maxima = m;
    // Method 0 is what --methode maxima must put into the exported model; every other field stays
    // that of kas.FLB.
    maxima.DefuzzificatieMethode = 0;
    EXPECT_EQ(Draai({Kas, "--exporteer", "fll", "--methode", "maxima"}).uit,
              ExporteerFll(maxima, "kas").tekst);
}

TEST_F(ExporteerProces, Fouten) {
    // A folder where --uit expects a file. Writing to it fails, as does writing into the missing
    // folder "geen" below; both are status 1, while the argument mistakes are status 2.
    fs::create_directories(map_ / "map");
    const struct {
        std::vector<std::string> args;
        int code;
        std::string melding;
    } gevallen[] = {
        {{Kas, "--exporteer", "xml"}, 2, "onbekend formaat 'xml'; kies c, fll, fis of fcl"},
        {{Kas, "--exporteer"}, 2, "--exporteer verwacht een waarde"},
        {{Kas, "--uit", "x.c"}, 2, "--uit hoort bij --exporteer"},
        {{Kas, "--exporteer", "c", "--csv"}, 2, "kies één modus (zie --help)"},
        {{Kas, "--exporteer", "c", "Temp=3"}, 2, "een export neemt geen NAAM=WAARDE"},
        {{Kas, "--exporteer", "c", "--uit="}, 2, "--uit verwacht een bestandsnaam"},
        {{Kas, "--exporteer", "c", "--uit", (map_ / "map").string()},
         1,
         "bestand '" + (map_ / "map").string() + "' kan niet worden geschreven: "},
        {{Kas, "--exporteer", "c", "--uit", (map_ / "geen" / "x.c").string()},
         1,
         "bestand '" + (map_ / "geen" / "x.c").string() + "' kan niet worden geschreven: "},
    };
    for (const auto& g : gevallen) {
        std::string args;
        for (const std::string& a : g.args) args += " " + a;
        const TAfloop a = Draai(g.args);
        EXPECT_EQ(a.code, g.code) << args;
        // Only the start of standard error is compared, because the write failures end with a
        // system reason after ": " that the cases don't fix.
        EXPECT_EQ(a.fout.rfind("fuzzy-evalueer: " + g.melding, 0), 0u) << args << "\n" << a.fout;
        EXPECT_EQ(a.uit, "") << args;
    }
}

// --uit naming the project itself, by any path, would replace the project by its export.
TEST_F(ExporteerProces, UitIsNooitHetProjectZelf) {
    const fs::path project = map_ / "p.FLB";
    fs::copy_file(Kas, project);
    // A second name for the same file, so writing through either name would replace the project.
    fs::create_hard_link(project, map_ / "hard.FLB");
    // A relative link resolved inside the test folder; its .c name shows the check doesn't go by
    // extension.
    fs::create_symlink("p.FLB", map_ / "zacht.c");
    const std::string p = project.string();
    const struct {
        std::vector<std::string> args;
        std::string uit;  // as the message names it
    } gevallen[] = {
        {{p, "--exporteer", "c", "--uit", p}, p},
        {{p, "--exporteer", "fll", "--uit", (map_ / "." / "p.FLB").string()},
         (map_ / "." / "p.FLB").string()},
        {{p, "--exporteer", "c", "--uit", (map_ / "hard.FLB").string()},
         (map_ / "hard.FLB").string()},
        {{p, "--exporteer", "c", "--uit", (map_ / "zacht.c").string()},
         (map_ / "zacht.c").string()},
        // The project found by its name without ".FLB".
        {{(map_ / "p").string(), "--exporteer", "c", "--uit=" + p}, p},
    };
    for (const auto& g : gevallen) {
        const TAfloop a = Draai(g.args);
        // A refusal is status 2, like an argument mistake, and no export is written.
        EXPECT_EQ(a.code, 2) << g.uit;
        // The message quotes --uit as given but names the project by its full name p, even in the
        // last case, where the project was given without .FLB.
        EXPECT_EQ(a.fout, "fuzzy-evalueer: --uit '" + g.uit + "' is het projectbestand '" + p +
                              "' zelf; kies een ander uitbestand\n");
        EXPECT_EQ(a.uit, "");
        EXPECT_TRUE(LeesAlles(project) == LeesAlles(Kas)) << g.uit;
    }
    // The link is still a link, not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(map_ / "zacht.c"));
    // A copy of the project is another file.
    fs::copy_file(Kas, map_ / "kopie.FLB");
    // Same bytes but a different file: the check goes by file identity, not content, so this
    // export succeeds.
    EXPECT_EQ(Draai({p, "--exporteer", "c", "--uit", (map_ / "kopie.FLB").string()}).code, 0);
}

// A refusal of the format names the file and the reason.
TEST_F(ExporteerProces, WeigeringVanHetFormaat) {
    // Two labels of one input in one rule: one FIS column cannot hold both.
    const fs::path project = map_ / "dubbel.FLB";
    // The temporary stream is flushed and closed at the end of this statement, before the process
    // reads the file.
    std::ofstream(project) << SchrijfBestand(
        MaakModel()
            .Input("T", 0, 10)
            .Label("a", 0, 0, 5, 10)
            .Label("b", 0, 5, 5, 10)
            .Output("U", 0, 10)
            .Label("c", 0, 0, 5, 10)
            .Regel({{0, 0, KoppelEN}, {0, 1, KoppelDAN}, {1, 0, KoppelGeen}}));
    const TAfloop a = Draai({project.string(), "--exporteer", "fis"});
    EXPECT_EQ(a.code, 1);
    EXPECT_EQ(a.fout, "fuzzy-evalueer: bestand '" + project.string() +
                          "' is niet te exporteren: Regel 1 noemt een inputvariabele twee keer "
                          "met verschillende labels; FIS kan dat niet uitdrukken.\n");
    // The same model exports to FLL, so the refusal belongs to FIS and not to the file.
    EXPECT_EQ(Draai({project.string(), "--exporteer", "fll"}).code, 0);
}

}  // namespace
