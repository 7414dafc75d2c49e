// Every project file that ships with the workbench loads, and writes back byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/Bestand.h"
#include "support/LeesAlles.h"

namespace {

TEST(Voorbeelden, ElkMeegeleverdProjectLaadtEnKomtOngeschondenTerug) {
    const std::filesystem::path bron(WERKBANK_BRON);
    std::vector<std::filesystem::path> bestanden{bron / "sjabloon.fld"};
    for (const auto& e : std::filesystem::directory_iterator(bron / "voorbeelden"))
        if (e.path().extension() == ".FLB") bestanden.push_back(e.path());
    ASSERT_GE(bestanden.size(), 3u);
    for (const auto& pad : bestanden) {
        SCOPED_TRACE(pad.string());
        const std::string tekst = LeesAlles(pad);
        TFuzzyModel m{};
        ASSERT_TRUE(LeesBestand(m, tekst));
        EXPECT_EQ(SchrijfBestand(m), tekst);
        EXPECT_EQ(m.AantalVariabelen, m.AantalInputs + m.AantalOutputs);
        // As the membership editor lets a person make them: points in order within the range.
        for (int v = 0; v < m.AantalVariabelen; ++v) {
            const TVariabele& var = m.VariabeleLijst[v];
            for (int l = 0; l < var.AantalLabels; ++l) {
                const TFuzzyLabel& lab = var.Labels[l];
                EXPECT_TRUE(var.Min <= lab.A && lab.A <= lab.B && lab.B <= lab.C &&
                            lab.C <= lab.D && lab.D <= var.Max)
                    << "variabele " << v << ", label " << l;
            }
        }
    }
}

}  // namespace
