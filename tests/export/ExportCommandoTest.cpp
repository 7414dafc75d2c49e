// Extra → Exporteren... as plain logic with scripted dialogues: what the dialog is offered, which
// format a chosen name gives, the file the safe save writes, the refusals and failures that reach
// the message box, and what it says after a success.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "export/ExportCommando.h"
#include "support/GescripteDialogen.h"
#include "support/LeesAlles.h"
#include "support/MaakModel.h"
#include "support/Werkmap.h"

namespace {

const TSchrijfFunctie Echt = [](int fd, const void* data, std::size_t lengte) {
    return ::write(fd, data, lengte);
};

TFuzzyModel Kachel() {
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 20)
        .Output("Kachel", 0, 100)
        .Label("Hoog", 50, 80, 100, 100)
        .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}})
        .Methoden(0, 1);
}

TEST(ExportCommando, DialoogVoorstelEnFilters) {
    TWerkmap map;
    TGescripteDialogen d;
    d.teExporteren.push_back(std::nullopt);  // cancelled: nothing written, nothing said
    EXPECT_FALSE(ExporteerMenukeuze(Kachel(), map.Bestand("kachel.FLB"), d, Echt));
    ASSERT_EQ(d.exportVragen.size(), 1u);
    EXPECT_EQ(d.exportVragen[0].voorstel, map.Bestand("kachel.c"));
    EXPECT_EQ(d.exportVragen[0].filters,
              (std::vector<std::string>{"C-bron (*.c)", "fuzzylite (*.fll)", "MATLAB FIS (*.fis)",
                                        "IEC 61131-7 FCL (*.fcl)"}));
    EXPECT_EQ(d.exportVragen[0].filter, 0);
    EXPECT_TRUE(d.meldingen.empty());
    EXPECT_EQ(ExportVoorstel("", TExportFormaat::Fcl), "regelaar.fcl");
    EXPECT_EQ(ExportVoorstel("/a.b/kas", TExportFormaat::Fll), "/a.b/kas.fll");
}

TEST(ExportCommando, NaamEnFilterKiezenHetFormaat) {
    const struct {
        const char* pad;
        int filter;
        TExportFormaat formaat;
        const char* wordt;
    } gevallen[] = {
        {"/m/kas", 0, TExportFormaat::C, "/m/kas.c"},
        {"/m/kas", 2, TExportFormaat::Fis, "/m/kas.fis"},
        {"/m/kas.FLL", 0, TExportFormaat::Fll, "/m/kas.FLL"},  // the typed extension decides
        {"/m/kas.v2", 3, TExportFormaat::Fcl, "/m/kas.v2.fcl"},
        {"/m.d/kas", 1, TExportFormaat::Fll, "/m.d/kas.fll"},
    };
    for (const auto& g : gevallen) {
        TBestandKeuze k{g.pad, g.filter};
        EXPECT_EQ(ExportKeuze(k), g.formaat) << g.pad;
        EXPECT_EQ(k.pad, g.wordt);
    }
}

TEST(ExportCommando, SchrijftHetBestandVeilig) {
    TWerkmap map;
    TGescripteDialogen d;
    // An unsaved project: the C functions take the chosen file's name.
    d.teExporteren.push_back(TBestandKeuze{map.Bestand("oven"), 0});
    TWerkmap::Schrijf(map.Bestand("oven.c"), "oud");
    EXPECT_TRUE(ExporteerMenukeuze(Kachel(), "", d, Echt));
    EXPECT_EQ(LeesAlles(map.Bestand("oven.c")), ExporteerC(Kachel(), "oven").tekst);
    EXPECT_EQ(d.meldingen, std::vector<std::string>{"Ge\xEB"
                                                    "xporteerd naar " +
                                                    map.Bestand("oven.c")});

    d.teExporteren.push_back(TBestandKeuze{map.Bestand("kachel.fcl"), 0});
    EXPECT_TRUE(ExporteerMenukeuze(Kachel(), map.Bestand("kachel.FLB"), d, Echt));
    EXPECT_EQ(LeesAlles(map.Bestand("kachel.fcl")), ExporteerFcl(Kachel(), "kachel").tekst);
    ASSERT_EQ(d.meldingen.size(), 2u);
    EXPECT_EQ(d.meldingen[1].rfind("Ge\xEB"
                                   "xporteerd naar " +
                                       map.Bestand("kachel.fcl") + "\r\nLet op: fuzzylite ",
                                   0),
              0u)
        << d.meldingen[1];
}

// A model with nothing to export is refused before the dialog opens.
TEST(ExportCommando, LeegModelGeweigerdVoorDeDialoog) {
    const struct {
        TFuzzyModel model;
        const char* melding;
    } gevallen[] = {
        {MaakModel(), "Het model heeft geen outputvariabele; er is niets te exporteren."},
        {MaakModel().Input("Temp", 0, 40).Label("Koud", 0, 0, 10, 20),
         "Het model heeft geen outputvariabele; er is niets te exporteren."},
        {MaakModel().Input("Temp", 0, 40).Output("Kachel", 0, 100).Label("Hoog", 50, 80, 100, 100),
         "Het model heeft geen regels; er is niets te exporteren."},
    };
    for (const auto& g : gevallen) {
        TWerkmap map;
        TGescripteDialogen d;
        d.teExporteren.push_back(TBestandKeuze{map.Bestand("x.c"), 0});
        EXPECT_EQ(ExportPoort(g.model), std::optional<std::string>(g.melding));
        EXPECT_FALSE(ExporteerMenukeuze(g.model, "", d, Echt));
        EXPECT_TRUE(d.exportVragen.empty()) << g.melding;
        EXPECT_EQ(d.meldingen, std::vector<std::string>{g.melding});
        EXPECT_FALSE(std::ifstream(map.Bestand("x.c")).good());
    }
    EXPECT_EQ(ExportPoort(Kachel()), std::nullopt);
}

// The figure after an FLL, FIS or FCL export is the one the file's header gives for the model's
// method: the rows, where both fire, the mean and largest deviation, and where only one fires.
TEST(ExportCommando, GeluktNoemtDeAfwijkingUitDeKop) {
    // A flank wider than 100: near its foot fuzzylite fires where the workbench's whole percent
    // is still 0.
    const TFuzzyModel breed = MaakModel()
                                  .Input("X", 0, 1000)
                                  .Label("Hoog", 0, 500, 1000, 1000)
                                  .Output("Y", 0, 100)
                                  .Label("Veel", 20, 60, 70, 90)
                                  .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
    // The figures of the header's last lines, whatever the format's comment mark.
    auto Cijfers = [](const std::string& kop) {
        std::size_t p = kop.find("Op dit project");
        std::vector<std::string> cijfers;
        for (const char* na : {", over ", "beide vuren op ", "wijkt fuzzylite gemiddeld ",
                               " en hoogstens ", "af;\n"}) {
            p = kop.find(na, p);
            if (p == std::string::npos) return std::vector<std::string>{};
            p += std::strlen(na);
            if (na[0] == 'a') p = kop.find(" op ", p) + 4;  // the next line's count
            cijfers.push_back(kop.substr(p, kop.find(' ', p) - p));
        }
        return cijfers;  // rows, both fired, mean, largest, only one fired
    };
    int alleenEen = 0;
    for (const TFuzzyModel& basis : {Kachel(), breed})
        for (int methode : {MethodeZwaartepunt, 0})
            for (TExportFormaat formaat :
                 {TExportFormaat::Fll, TExportFormaat::Fis, TExportFormaat::Fcl}) {
                TFuzzyModel model = basis;
                model.DefuzzificatieMethode = methode;
                const TExport e = Exporteer(model, formaat, "x");
                const std::string& kop = e.tekst;
                const std::vector<std::string> c = Cijfers(kop);
                ASSERT_EQ(c.size(), 5u) << kop;
                std::string verwacht =
                    std::string(
                        "Ge\xEB"
                        "xporteerd naar /m/x\r\nLet op: fuzzylite berekent \"") +
                    (methode == MethodeZwaartepunt ? "Zwaartepunt" : "Gemiddelde van maxima") +
                    "\" anders (bemonsterd in 100 punten, over het maximum van de afgesneden "
                    "verzamelingen); op dit model vuren beide op " +
                    c[1] + " van de " + c[0] + " rijen hele invoerwaarden";
                if (c[1] != "0")
                    verwacht +=
                        " en wijkt het daar gemiddeld " + c[2] + " en hoogstens " + c[3] + " af";
                if (c[4] != "0") {
                    verwacht += "; op " + c[4] + " rijen vuurt maar \xE9\xE9n van de twee";
                    ++alleenEen;
                }
                EXPECT_EQ(ExportGeluktTekst(model, e, "/m/x"), verwacht + ".") << kop;
            }
    EXPECT_GT(alleenEen, 0);  // the wide flank shows the clause
}

TEST(ExportCommando, WeigeringEnMislukkingInDeMelding) {
    TWerkmap map;
    TGescripteDialogen d;
    // A refusal of the format after the dialog: FLL needs an input.
    const TFuzzyModel zonderInput = MaakModel()
                                        .Output("Kachel", 0, 100)
                                        .Label("Hoog", 50, 80, 100, 100)
                                        .Regel({{0, 0, KoppelGeen}});
    d.teExporteren.push_back(TBestandKeuze{map.Bestand("x.fll"), 1});
    EXPECT_FALSE(ExporteerMenukeuze(zonderInput, "", d, Echt));
    ASSERT_EQ(d.meldingen.size(), 1u);
    EXPECT_EQ(d.meldingen[0], Exporteer(zonderInput, TExportFormaat::Fll, "x").melding);
    EXPECT_FALSE(std::ifstream(map.Bestand("x.fll")).good());

    // A write that fails half-way leaves the file that was there whole.
    TWerkmap::Schrijf(map.Bestand("kachel.fll"), "oud");
    d.teExporteren.push_back(TBestandKeuze{map.Bestand("kachel.fll"), 1});
    const TSchrijfFunctie vol = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(ExporteerMenukeuze(Kachel(), map.Bestand("kachel.FLB"), d, vol));
    ASSERT_EQ(d.meldingen.size(), 2u);
    EXPECT_EQ(d.meldingen[1].rfind("Exporteren is mislukt.\r\n", 0), 0u) << d.meldingen[1];
    EXPECT_GT(d.meldingen[1].size(), std::string("Exporteren is mislukt.\r\n").size());
    EXPECT_EQ(LeesAlles(map.Bestand("kachel.fll")), "oud");
    EXPECT_TRUE(d.AllesGebruikt());
}

}  // namespace
