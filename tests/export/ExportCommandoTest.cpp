// Extra → Exporteren... as plain logic with scripted dialogues: what the dialog is offered, which
// format a chosen name gives, the file the safe save writes, and the refusals and failures that
// reach the message box.
#include <gtest/gtest.h>
#include <unistd.h>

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
    EXPECT_TRUE(d.meldingen.empty());

    d.teExporteren.push_back(TBestandKeuze{map.Bestand("kachel.fcl"), 0});
    EXPECT_TRUE(ExporteerMenukeuze(Kachel(), map.Bestand("kachel.FLB"), d, Echt));
    EXPECT_EQ(LeesAlles(map.Bestand("kachel.fcl")), ExporteerFcl(Kachel(), "kachel").tekst);
}

TEST(ExportCommando, WeigeringEnMislukkingInDeMelding) {
    TWerkmap map;
    TGescripteDialogen d;
    const TFuzzyModel zonderOutput = MaakModel().Input("Temp", 0, 40).Label("Koud", 0, 0, 10, 20);
    d.teExporteren.push_back(TBestandKeuze{map.Bestand("x.c"), 0});
    EXPECT_FALSE(ExporteerMenukeuze(zonderOutput, "", d, Echt));
    EXPECT_EQ(d.meldingen,
              (std::vector<std::string>{
                  "Het model heeft geen outputvariabele; er is niets te exporteren."}));
    EXPECT_FALSE(std::ifstream(map.Bestand("x.c")).good());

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
