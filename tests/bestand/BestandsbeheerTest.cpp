// The file commands over a real temporary folder with scripted dialogues.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "bestand/Bestandsbeheer.h"
#include "model/Bestand.h"
#include "support/GescripteDialogen.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/Werkmap.h"

namespace {

// Written as sjabloon.fld before each test; FormCreate, and New or an editor's "Nee" with no
// current file, read it, so a model whose SchrijfBestand equals this text shows it came from the
// template.
const std::string Sjabloon = "0,1,0,0,0,0,0,Leeg,0,0,10,0,0";
// A complete project; tests that open it compare SchrijfBestand(model) with this text, so it must
// pass through the reader and the writer unchanged, byte for byte.
const std::string Oven =
    "0,1,1,1,0,0,1,Temp,0,0,40,2,0,Koud,0,0,10,20,Warm,10,20,40,40,Kachel,1,0,100,1,0,Laag,0,0,20,"
    "50,2,0,1,2,1,0,0";

// The question New, Open and Exit put before dropping the current work; tests compare
// dialogen.vragen with exactly this text.
const std::string Bewaren = "Huidige file bewaren ?";

// Members are built in declaration order, so model and dialogen exist before bestanden, which is
// given both and works on them for the whole test.
class Bestandscommandos : public ::testing::Test {
  protected:
    // Runs after the members are built, so every test starts with the template present; tests that
    // need it empty, broken or missing overwrite or remove it themselves.
    void SetUp() override { TWerkmap::Schrijf("sjabloon.fld", Sjabloon); }

    // Starts the program and opens `naam` as the current file.
    void StartMet(const std::string& naam) {
        // An ASSERT in a helper returns only from the helper, so a caller of StartMet goes on
        // after a failure here.
        ASSERT_TRUE(bestanden.FormCreate());
        // Scripts the answer of the open dialog that BestandOpenen shows.
        dialogen.teOpenen.push_back(naam);
        ASSERT_TRUE(bestanden.BestandOpenen(false));
    }

    // The temporary folder; map.Bestand gives a full path inside it and map.Pad the folder itself.
    TWerkmap map;
    TFuzzyModel model{};
    TGescripteDialogen dialogen;
    TBestandsbeheer bestanden{model, dialogen};
    // Every title passed to BijTitelWijziging, in order; filled only after SetUpTitels.
    std::vector<std::string> titels;
    // Must run before FormCreate to catch the first title, as OpstartenLeestHetSjabloon does.
    void SetUpTitels() {
        bestanden.BijTitelWijziging = [this](const std::string& t) { titels.push_back(t); };
    }
};

TEST_F(Bestandscommandos, OpstartenLeestHetSjabloon) {
    SetUpTitels();
    // Non-zero values before start, so the zeros checked afterwards come from reading the
    // template.
    model.AantalInputs = 4;
    model.GekozenVariabele = 3;
    ASSERT_TRUE(bestanden.FormCreate());
    EXPECT_EQ(SchrijfBestand(model), Sjabloon);
    EXPECT_EQ(model.GekozenVariabele, 0);
    // No current file yet: the name is empty, the title is "Nieuw Bestand", and it was reported
    // exactly once.
    EXPECT_EQ(bestanden.HuidigBestand(), "");
    EXPECT_EQ(bestanden.Titel(), "Nieuw Bestand");
    EXPECT_EQ(titels, std::vector<std::string>{"Nieuw Bestand"});
    EXPECT_TRUE(dialogen.meldingen.empty());
}

// An empty template is accepted, unlike a malformed one, and replaces a filled model with one
// whose counts and methods are all zero.
TEST_F(Bestandscommandos, OpstartenMetLeegSjabloonGeeftHetLegeModel) {
    TWerkmap::Schrijf("sjabloon.fld", "");
    model = MaakModel().Input("Oud", 0, 1).Methoden(2, 1);
    ASSERT_TRUE(bestanden.FormCreate());
    EXPECT_EQ(model.AantalVariabelen, 0);
    EXPECT_EQ(model.AantalRegels, 0);
    EXPECT_EQ(model.ImplicatieMethode, 0);
    EXPECT_EQ(model.DefuzzificatieMethode, 0);
}

// Both a missing and a malformed template make start-up fail: FormCreate returns false, exactly
// one message is shown, and the dialogues and TBestandsbeheer both report the end of the program.
TEST_F(Bestandscommandos, OpstartenZonderBruikbaarSjabloonBeeindigtHetProgramma) {
    struct Geval {
        bool aanwezig;
        std::string inhoud;
        std::string melding;
    };
    for (const Geval& g :
         {Geval{false, "",
                "File open error bij default testbestand openen\r\nBestand bestaat niet"},
          Geval{true, "0,1,x", "File formaat error bij default testbestand openen"}}) {
        // Removed first so the missing case holds although SetUp wrote the template; removing a
        // file that is not there is not an error.
        std::filesystem::remove("sjabloon.fld");
        if (g.aanwezig) TWerkmap::Schrijf("sjabloon.fld", g.inhoud);
        // Fresh objects per case, so no message or ended state carries over from the previous
        // case.
        TGescripteDialogen d;
        TFuzzyModel m{};
        TBestandsbeheer b(m, d);
        EXPECT_FALSE(b.FormCreate());
        EXPECT_EQ(d.meldingen, std::vector<std::string>{g.melding});
        EXPECT_TRUE(d.beeindigd);
        EXPECT_TRUE(b.Beeindigd());
    }
}

// With no current file, New asks nothing even after edits, and the model is read from the template
// again.
TEST_F(Bestandscommandos, NieuwVanafHetSjabloonVraagtNiets) {
    ASSERT_TRUE(bestanden.FormCreate());
    model.AantalRegels = 0;
    model.VariabeleLijst[0].Max = 99;
    bestanden.bestandNieuwClick();
    EXPECT_TRUE(dialogen.vragen.empty());
    EXPECT_EQ(SchrijfBestand(model), Sjabloon);
}

TEST_F(Bestandscommandos, NieuwMetEenHuidigBestandVraagt) {
    TWerkmap::Schrijf("oven.FLB", Oven);
    // Annuleren keeps the model and the current name; Nee and Ja both reset to the template, and
    // only Ja writes the edit to oven.FLB.
    for (Antwoord a : {Antwoord::Annuleren, Antwoord::Nee, Antwoord::Ja}) {
        // Rewritten each round because a Ja round saves the edited model over it.
        TWerkmap::Schrijf("oven.FLB", Oven);
        StartMet(map.Bestand("oven.FLB"));
        model.VariabeleLijst[0].Max = 41;  // an unsaved change
        // A copy to show that Annuleren leaves the model exactly as it was.
        const TFuzzyModel voor = model;
        // Cleared so only the question of this New is counted.
        dialogen.vragen.clear();
        dialogen.antwoorden.push_back(a);
        bestanden.bestandNieuwClick();
        EXPECT_EQ(dialogen.vragen, std::vector<std::string>{Bewaren});
        if (a == Antwoord::Annuleren) {
            EXPECT_TRUE(model == voor);
            EXPECT_EQ(bestanden.HuidigBestand(), map.Bestand("oven.FLB"));
        } else {
            EXPECT_EQ(SchrijfBestand(model), Sjabloon);
            EXPECT_EQ(bestanden.Titel(), "Nieuw Bestand");
            // Oven contains no "0,0,41,", so finding it proves the edited maximum was saved, which
            // must happen only after Ja.
            const bool bewaard = LeesAlles("oven.FLB").find("0,0,41,") != std::string::npos;
            EXPECT_EQ(bewaard, a == Antwoord::Ja);
        }
    }
}

// With no current file, Open asks nothing; the model then equals the file, and its path becomes
// the title and the last reported title.
TEST_F(Bestandscommandos, OpenenLeestHetGekozenBestandEnZetDeTitel) {
    TWerkmap::Schrijf("oven.FLB", Oven);
    SetUpTitels();
    ASSERT_TRUE(bestanden.FormCreate());
    dialogen.teOpenen.push_back(map.Bestand("oven.FLB"));
    bestanden.BestandOpenClick();
    EXPECT_TRUE(dialogen.vragen.empty());
    EXPECT_EQ(SchrijfBestand(model), Oven);
    EXPECT_EQ(bestanden.Titel(), map.Bestand("oven.FLB"));
    EXPECT_EQ(titels.back(), map.Bestand("oven.FLB"));
}

TEST_F(Bestandscommandos, OpenenZonderLezenVerandertNiets) {
    // The text stops after a few fields, so reading fails partway; the model must still equal its
    // earlier state, so a failed read may leave nothing behind.
    TWerkmap::Schrijf("kapot.FLB", "0,1,1,1,0,0,1,Temp,0");
    struct Geval {
        std::optional<std::string> keuze;
        std::vector<std::string> meldingen;
    };
    // A cancelled dialog shows nothing; a broken file shows one format message; neither ends the
    // program, unlike a bad template at start.
    for (const Geval& g :
         {Geval{std::nullopt, {}},
          Geval{map.Bestand("kapot.FLB"), {"File formaat error bij testbestand openen"}}}) {
        TGescripteDialogen d;
        TFuzzyModel m{};
        TBestandsbeheer b(m, d);
        ASSERT_TRUE(b.FormCreate());
        const TFuzzyModel voor = m;
        d.teOpenen.push_back(g.keuze);
        b.BestandOpenClick();
        EXPECT_TRUE(m == voor);
        EXPECT_EQ(b.HuidigBestand(), "");
        EXPECT_EQ(d.meldingen, g.meldingen);
        EXPECT_FALSE(d.beeindigd);
    }
}

// A missing file gives an open error but the program goes on, and the edited model is kept rather
// than reset.
TEST_F(Bestandscommandos, OpenenVanOntbrekendBestandBeeindigtNiets) {
    ASSERT_TRUE(bestanden.FormCreate());
    model.VariabeleLijst[0].Max = 55;
    const TFuzzyModel gewijzigd = model;
    dialogen.teOpenen.push_back(map.Bestand("weg.FLB"));
    bestanden.BestandOpenClick();
    EXPECT_EQ(
        dialogen.meldingen,
        std::vector<std::string>{"File open error bij testbestand openen\r\nBestand bestaat niet"});
    EXPECT_FALSE(dialogen.beeindigd);
    EXPECT_FALSE(bestanden.Beeindigd());
    EXPECT_TRUE(model == gewijzigd);
    EXPECT_EQ(bestanden.HuidigBestand(), "");
}

// With no current name Save becomes Save As; a cancelled dialog writes nothing, a chosen name
// writes the model and becomes the current file.
TEST_F(Bestandscommandos, OpslaanZonderNaamWordtOpslaanAls) {
    ASSERT_TRUE(bestanden.FormCreate());
    dialogen.opTeSlaan.push_back(std::nullopt);
    EXPECT_EQ(bestanden.BestandOpslaanClick(), Opslag::Geannuleerd);
    // The Save As dialog is offered an empty name because there is no current file.
    EXPECT_EQ(dialogen.opslaanVoorstellen, std::vector<std::string>{""});
    EXPECT_EQ(TWerkmap::AantalBestanden(map.Pad()), 1);  // only the template

    dialogen.opTeSlaan.push_back(map.Bestand("nieuw.FLB"));
    EXPECT_EQ(bestanden.BestandOpslaanClick(), Opslag::Opgeslagen);
    EXPECT_EQ(LeesAlles("nieuw.FLB"), Sjabloon);
    EXPECT_EQ(bestanden.HuidigBestand(), map.Bestand("nieuw.FLB"));
}

// Saving to the current file overwrites it in place and makes no .BAK, unlike Save As over an
// existing file.
TEST_F(Bestandscommandos, OpslaanSchrijftHetHuidigeBestandZonderReserve) {
    TWerkmap::Schrijf("oven.FLB", Oven);
    StartMet(map.Bestand("oven.FLB"));
    // The expected text is taken from the model after this change, so the file must show it.
    model.DefuzzificatieMethode = 0;
    EXPECT_EQ(bestanden.BestandOpslaanClick(), Opslag::Opgeslagen);
    EXPECT_EQ(LeesAlles("oven.FLB"), SchrijfBestand(model));
    EXPECT_FALSE(std::filesystem::exists("oven.BAK"));
}

TEST_F(Bestandscommandos, OpslaanAlsMaaktEenmaalReserveInDeWerkmap) {
    // The folder's name is UTF-8 on disk; the question shows it in the messages' Windows-1252.
    std::filesystem::create_directory("projecten-\xC3\xAB");
    const std::string doel = map.Bestand("projecten-\xC3\xAB/oven.FLB");
    const std::string doelInMelding = map.Bestand("projecten-\xEB/oven.FLB");
    // The earlier bytes that the backup must keep.
    TWerkmap::Schrijf(doel, "oud");
    ASSERT_TRUE(bestanden.FormCreate());

    dialogen.opTeSlaan.push_back(doel);
    EXPECT_EQ(bestanden.BestandOpslaanAlsClick(), Opslag::Opgeslagen);
    EXPECT_EQ(LeesAlles("oven.BAK"), "oud");  // in the working folder, not beside the file
    EXPECT_EQ(LeesAlles(doel), Sjabloon);

    EXPECT_TRUE(dialogen.jaNeeVragen.empty());  // a backup was made: nothing to ask

    // The backup name is taken now: the first backup is kept, and replacing the file without a
    // backup of it is asked first. Nee saves nothing.
    const std::string vraag = "Er kan geen reservekopie van " + doelInMelding +
                              " gemaakt worden (oven.BAK bestaat al).\r\nToch vervangen ?";
    // An edit, so a save that went through despite Nee would show in the file.
    model.VariabeleLijst[0].Max = 12;
    dialogen.opTeSlaan.push_back(doel);
    dialogen.antwoorden.push_back(Antwoord::Nee);
    // Nee to the backup question counts as cancelled, not failed, and shows no message.
    EXPECT_EQ(bestanden.BestandOpslaanAlsClick(), Opslag::Geannuleerd);
    EXPECT_EQ(dialogen.jaNeeVragen, std::vector<std::string>{vraag});
    EXPECT_EQ(LeesAlles(doel), Sjabloon);
    EXPECT_EQ(LeesAlles("oven.BAK"), "oud");

    dialogen.opTeSlaan.push_back(doel);
    dialogen.antwoorden.push_back(Antwoord::Ja);
    // Ja replaces the file without a new backup, so oven.BAK still holds "oud".
    EXPECT_EQ(bestanden.BestandOpslaanAlsClick(), Opslag::Opgeslagen);
    EXPECT_EQ(dialogen.jaNeeVragen, (std::vector<std::string>{vraag, vraag}));
    EXPECT_EQ(LeesAlles("oven.BAK"), "oud");
    EXPECT_EQ(LeesAlles(doel), SchrijfBestand(model));
    // After the first save the dialog is offered the current file as its suggestion.
    EXPECT_EQ(dialogen.opslaanVoorstellen.back(), doel);
    // Only the saved file stands beside itself: no backup or temporary file is left in the project
    // folder.
    EXPECT_EQ(TWerkmap::AantalBestanden(map.Pad() / "projecten-\xC3\xAB"), 1);
    EXPECT_TRUE(dialogen.meldingen.empty());
    // Every scripted answer and name was used, so no expected dialog was skipped.
    EXPECT_TRUE(dialogen.AllesGebruikt());
}

// A failed save keeps the old file's bytes, leaves no temporary file, changes neither the model
// nor the current name, reports the right message and lets the program go on.
TEST_F(Bestandscommandos, MisluktOpslaanVerliestNiets) {
    struct Geval {
        const char* naam;
        std::string doel;
        long schrijfLimiet;  // bytes the disk takes before it fails; -1 never fails
        std::string melding;
    };
    // Holds the existing file, and is itself the target that is a folder in one case.
    std::filesystem::create_directory("map");
    const std::string bestaand = map.Bestand("map/oven.FLB");
    // Two failures to create the file and two full disks: one failing the first write, one after
    // 20 bytes, so a partial write must never reach the old file.
    for (const Geval& g : {
             Geval{"folderGone", map.Bestand("weg/oven.FLB"), -1,
                   "File creatie error bij testbestand opslaan\r\nMap bestaat niet"},
             Geval{"targetIsAFolder", map.Bestand("map"), -1,
                   "File creatie error bij testbestand opslaan\r\nIs een map"},
             Geval{"diskFullAtOnce", bestaand, 0,
                   "File schrijf error bij testbestand opslaan\r\nSchijf vol"},
             Geval{"diskFullPartWay", bestaand, 20,
                   "File schrijf error bij testbestand opslaan\r\nSchijf vol"},
         }) {
        SCOPED_TRACE(g.naam);
        // Rewritten each case so every case starts from the same bytes.
        TWerkmap::Schrijf(bestaand, Oven);
        TGescripteDialogen d;
        TFuzzyModel m{};
        TBestandsbeheer b(m, d);
        ASSERT_TRUE(b.FormCreate());
        d.teOpenen.push_back(bestaand);
        // Opened so the current name is bestaand, which must survive the failed save.
        ASSERT_TRUE(b.BestandOpenen(false));
        // An edit, so a failed save that touched the model would show.
        m.VariabeleLijst[0].Max = 77;
        const TFuzzyModel voor = m;
        // The byte budget, counted down by the writer below through a reference; it lives for the
        // whole loop body, as do b and its writer.
        long over = g.schrijfLimiet;
        // Only the full-disk cases replace Schrijf; the others keep the default writer.
        if (over >= 0)
            b.Schrijf = [&over](int fd, const void* data, std::size_t n) -> ssize_t {
                // Once the budget is spent, the call fails the way a full disk does: -1 with errno
                // ENOSPC, which the expected message reports as "Schijf vol".
                if (over <= 0) {
                    errno = ENOSPC;
                    return -1;
                }
                // A short write: with 20 bytes left and 60 asked, 20 are written and 20 returned,
                // leaving 0, so the next call fails.
                const std::size_t stuk = std::min<std::size_t>(n, static_cast<std::size_t>(over));
                over -= static_cast<long>(stuk);
                return ::write(fd, data, stuk);
            };
        d.opTeSlaan.push_back(g.doel);
        // Mislukt is kept apart from Geannuleerd, the result of a cancelled dialog.
        EXPECT_EQ(b.BestandOpslaanAlsClick(), Opslag::Mislukt);
        EXPECT_EQ(d.meldingen, std::vector<std::string>{g.melding});
        EXPECT_FALSE(d.beeindigd);
        EXPECT_TRUE(m == voor);
        EXPECT_EQ(b.HuidigBestand(), bestaand);
        EXPECT_EQ(LeesAlles(bestaand), Oven);
        // Only the original file remains in the folder, so no temporary file is left behind.
        EXPECT_EQ(TWerkmap::AantalBestanden(map.Pad() / "map"), 1);
        // No backup is made when the save fails.
        EXPECT_FALSE(std::filesystem::exists("oven.BAK"));
    }
}

// Exit goes on only when "Ja" saved or "Nee" was answered: a save that did not happen (the dialog
// cancelled, the backup question answered Nee, the save failed) keeps the program and its model.
TEST_F(Bestandscommandos, AfsluitenAlleenNaOpslaanOfNee) {
    // With x.BAK taken, saving over x.FLB cannot make a backup and raises "Toch vervangen ?";
    // y.FLB needs no backup.
    TWerkmap::Schrijf("x.FLB", Oven);
    TWerkmap::Schrijf("x.BAK", "bezet");
    struct Geval {
        const char* naam;
        Antwoord antwoord;
        std::optional<std::string> opslaanAls;
        std::optional<Antwoord> backupVraag;  // the answer to "Toch vervangen ?"
        bool magSluiten;
    };
    for (const Geval& g :
         {Geval{"cancel", Antwoord::Annuleren, std::nullopt, std::nullopt, false},
          Geval{"no", Antwoord::Nee, std::nullopt, std::nullopt, true},
          Geval{"yesSaveAsCancelled", Antwoord::Ja, std::nullopt, std::nullopt, false},
          Geval{"yesNoBackupThenNo", Antwoord::Ja, map.Bestand("x.FLB"), Antwoord::Nee, false},
          Geval{"yesSaveFails", Antwoord::Ja, map.Bestand("weg/x.FLB"), std::nullopt, false},
          Geval{"yesNoBackupThenYes", Antwoord::Ja, map.Bestand("x.FLB"), Antwoord::Ja, true},
          Geval{"yesSaved", Antwoord::Ja, map.Bestand("y.FLB"), std::nullopt, true}}) {
        SCOPED_TRACE(g.naam);
        TGescripteDialogen d;
        TFuzzyModel m{};
        TBestandsbeheer b(m, d);
        ASSERT_TRUE(b.FormCreate());
        // An edit, so Exit asks the Bewaren question.
        m.VariabeleLijst[0].Max = 55;
        const TFuzzyModel gewijzigd = m;
        d.antwoorden.push_back(g.antwoord);
        // There is no current file, so only Ja leads to the Save As dialog and uses a scripted
        // name.
        if (g.antwoord == Antwoord::Ja) d.opTeSlaan.push_back(g.opslaanAls);
        // Queued after the first answer, in the order the questions come.
        if (g.backupVraag) d.antwoorden.push_back(*g.backupVraag);
        EXPECT_EQ(b.FormCloseQuery(), g.magSluiten);
        EXPECT_EQ(d.vragen, std::vector<std::string>{Bewaren});
        EXPECT_EQ(d.jaNeeVragen.size(), g.backupVraag ? 1u : 0u);
        EXPECT_TRUE(d.AllesGebruikt());
        // The exit query never changes the model, even when closing is allowed.
        EXPECT_TRUE(m == gewijzigd);
        EXPECT_FALSE(d.beeindigd);
    }
}

// New and Open after "Ja" whose save failed stop there: the template or another file is not read.
TEST_F(Bestandscommandos, NieuwEnOpenenStoppenAlsNietIsOpgeslagen) {
    for (const bool nieuw : {true, false}) {
        SCOPED_TRACE(nieuw ? "new" : "open");
        // The current file is opened inside weg, then weg is removed, so the Ja save to the
        // current file cannot create it.
        std::filesystem::create_directory("weg");
        TWerkmap::Schrijf("weg/oven.FLB", Oven);
        TWerkmap::Schrijf("ander.FLB", Sjabloon);
        TGescripteDialogen d;
        TFuzzyModel m{};
        TBestandsbeheer b(m, d);
        ASSERT_TRUE(b.FormCreate());
        d.teOpenen.push_back(map.Bestand("weg/oven.FLB"));
        ASSERT_TRUE(b.BestandOpenen(false));
        m.VariabeleLijst[0].Max = 55;
        const TFuzzyModel gewijzigd = m;
        std::filesystem::remove_all("weg");
        d.antwoorden.push_back(Antwoord::Ja);
        if (nieuw) {
            b.bestandNieuwClick();
        } else {
            // Queued but must stay unused: the open dialog count stays at the single one used for
            // the first open.
            d.teOpenen.push_back(map.Bestand("ander.FLB"));
            b.BestandOpenClick();
        }
        EXPECT_EQ(d.meldingen,
                  std::vector<std::string>{
                      "File creatie error bij testbestand opslaan\r\nMap bestaat niet"});
        EXPECT_TRUE(m == gewijzigd);
        EXPECT_EQ(b.HuidigBestand(), map.Bestand("weg/oven.FLB"));
        EXPECT_EQ(d.openDialogen, 1) << "the open dialog was shown after the failed save";
        EXPECT_FALSE(d.beeindigd);
    }
}

// "Nee" when an editor closes reads the current file again, dropping the edit; the current name
// stays.
TEST_F(Bestandscommandos, NeeBijSluitenVanEenEditorLeestHetOpgeslagene) {
    TWerkmap::Schrijf("oven.FLB", Oven);
    StartMet(map.Bestand("oven.FLB"));
    model.AantalRegels = 0;
    dialogen.antwoorden.push_back(Antwoord::Nee);
    EXPECT_TRUE(bestanden.MagEditorSluiten());
    // Editors ask a different question than New, Open and Exit.
    EXPECT_EQ(dialogen.vragen, std::vector<std::string>{"Wijzigingen opslaan ?"});
    EXPECT_EQ(SchrijfBestand(model), Oven);
    EXPECT_EQ(bestanden.HuidigBestand(), map.Bestand("oven.FLB"));
}

// An editor leaves the model in memory, so unlike Exit it may close after a cancelled Save As;
// a failed save, or a "Nee" whose re-read failed, keeps it open with the changes.
TEST_F(Bestandscommandos, AntwoordenBijSluitenVanEenEditor) {
    // Designated initializers leave each field not named in a case at these defaults.
    struct Geval {
        const char* naam;
        Antwoord antwoord;
        std::optional<std::string> opslaanAls = std::nullopt;
        bool sjabloonWeg = false;
        bool magSluiten = false;
        bool opgeslagen = false;
        std::vector<std::string> meldingen = {};
    };
    for (const Geval& g : {
             Geval{.naam = "yes",
            .antwoord = Antwoord::Ja,
            .opslaanAls = map.Bestand("e.FLB"),
            .magSluiten = true,
            .opgeslagen = true},
             Geval{.naam = "yesSaveAsCancelled", .antwoord = Antwoord::Ja, .magSluiten = true},
             Geval{.naam = "yesSaveFails",
             .antwoord = Antwoord::Ja,
             .opslaanAls = map.Bestand("weg/e.FLB"),
             .meldingen = {"File creatie error bij testbestand opslaan\r\nMap bestaat niet"}},
             Geval{.naam = "no", .antwoord = Antwoord::Nee, .magSluiten = true},
             Geval{.naam = "noTemplateGone",
             .antwoord = Antwoord::Nee,
             .sjabloonWeg = true,
             .meldingen = {"File open error bij default testbestand openen\r\n"
                           "Bestand bestaat niet"}},
             Geval{.naam = "cancel", .antwoord = Antwoord::Annuleren},
         }) {
        SCOPED_TRACE(g.naam);
        // Removed so a file saved by an earlier "yes" case is not counted here.
        std::filesystem::remove("e.FLB");
        // Restored each round because noTemplateGone removes it.
        TWerkmap::Schrijf("sjabloon.fld", Sjabloon);
        TGescripteDialogen d;
        TFuzzyModel m{};
        TBestandsbeheer b(m, d);
        ASSERT_TRUE(b.FormCreate());
        m.VariabeleLijst[0].Max = 55;
        const TFuzzyModel gewijzigd = m;
        // Removed after FormCreate, so only the re-read after "Nee" misses it.
        if (g.sjabloonWeg) std::filesystem::remove("sjabloon.fld");
        d.antwoorden.push_back(g.antwoord);
        if (g.antwoord == Antwoord::Ja) d.opTeSlaan.push_back(g.opslaanAls);
        EXPECT_EQ(b.MagEditorSluiten(), g.magSluiten);
        EXPECT_EQ(d.vragen, std::vector<std::string>{"Wijzigingen opslaan ?"});
        EXPECT_TRUE(d.AllesGebruikt());
        EXPECT_EQ(d.meldingen, g.meldingen);
        EXPECT_EQ(std::filesystem::exists("e.FLB"), g.opgeslagen);
        // Only a "Nee" whose template read succeeded resets the model; every other case keeps the
        // edit.
        if (g.antwoord == Antwoord::Nee && !g.sjabloonWeg)
            EXPECT_EQ(SchrijfBestand(m), Sjabloon);
        else
            EXPECT_TRUE(m == gewijzigd);
        EXPECT_FALSE(d.beeindigd);
    }
}

// A gate returns nullopt when the menu may open, otherwise the message; rules need a variable,
// inference needs a rule and then an output.
TEST(Menupoorten, RegelsVragenEenVariabeleEnInferentieEenRegel) {
    const TFuzzyModel leeg = MaakModel();
    const TFuzzyModel metVariabele = MaakModel().Input("A", 0, 1);
    // A rule with no terms is enough to pass the rule check.
    const TFuzzyModel metRegel = MaakModel().Input("A", 0, 1).Regel({});
    EXPECT_EQ(RegelsPoort(leeg), "Er zijn nog geen lidmaatschapsfuncties gedefinieerd");
    EXPECT_EQ(RegelsPoort(metVariabele), std::nullopt);
    EXPECT_EQ(InferentiePoort(metVariabele), "Er zijn nog geen regels gedefinieerd");
    // The rule gate comes first; then the window needs an output for its outcome.
    EXPECT_EQ(InferentiePoort(MaakModel().Input("A", 0, 1)),
              "Er zijn nog geen regels gedefinieerd");
    // With a rule but only an input, the output check is the one that fails.
    EXPECT_EQ(InferentiePoort(metRegel), "Er is nog geen outputvariabele gedefinieerd");
    const TFuzzyModel metOutput = MaakModel().Input("A", 0, 1).Output("U", 0, 1).Regel({});
    EXPECT_EQ(InferentiePoort(metOutput), std::nullopt);
}

// Variables are asked for before the output; rules are not needed at all.
TEST(Menupoorten, AnalyseVraagtVariabelenEnEenOutput) {
    struct Geval {
        const char* naam;
        TFuzzyModel model;
        std::optional<std::string> melding;
    };
    // "alleen een output" passes too, so the variable check also counts outputs.
    const Geval gevallen[] = {
        {"leeg", MaakModel(), "Er zijn nog geen lidmaatschapsfuncties gedefinieerd"},
        {"alleen een input", MaakModel().Input("A", 0, 1),
         "Er is nog geen outputvariabele gedefinieerd"},
        {"zonder regels", MaakModel().Input("A", 0, 1).Output("U", 0, 1), std::nullopt},
        {"alleen een output", MaakModel().Output("U", 0, 1), std::nullopt},
        {"met regel", MaakModel().Input("A", 0, 1).Output("U", 0, 1).Regel({}), std::nullopt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(AnalysePoort(g.model), g.melding);
    }
}

}  // namespace
