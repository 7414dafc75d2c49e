// Exporting to FLL, FIS or FCL and importing the result gives back the same project file, on
// random models as the editors make them (vertical flanks, four equal points, wide and negative
// ranges, labels shared by several rules, repeated conditions), apart from what a format cannot
// carry: the variable order beyond inputs first and the output last, the reserve fields, the
// implication setting, and in FIS the order of a rule's conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "export/Bemonstering.h"
#include "export/Export.h"
#include "export/Regelaar.h"
#include "import/Bron.h"
#include "import/Import.h"
#include "model/Bestand.h"
#include "support/MaakModel.h"

namespace {

class TGenerator {
  public:
    explicit TGenerator(unsigned zaad) : rng_(zaad) {}
    int Tussen(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Kans(int procent) { return Tussen(0, 99) < procent; }

    TFuzzyModel Model() {
        TFuzzyModel m{};
        m.AantalVariabelen = Tussen(2, MaxVariabelen);
        const int uit = Tussen(0, m.AantalVariabelen - 1);
        for (int v = 0; v < m.AantalVariabelen; ++v) {
            TVariabele& var = m.VariabeleLijst[v];
            var.IsOutput = v == uit ? SoortOutput : SoortInput;
            (v == uit ? m.AantalOutputs : m.AantalInputs)++;
            const std::int64_t breedte = Kans(70)   ? Tussen(0, 300)
                                         : Kans(50) ? Tussen(0, 2000000)
                                                    : std::int64_t{Tussen(0, INT32_MAX)} * 2;
            const std::int64_t lo = std::uniform_int_distribution<std::int64_t>(
                std::max<std::int64_t>(INT32_MIN, -breedte),
                std::min<std::int64_t>(INT32_MAX - breedte, breedte))(rng_);
            var.Min = static_cast<std::int32_t>(lo);
            var.Max = static_cast<std::int32_t>(lo + breedte);
            var.Reserve = static_cast<std::int8_t>(Tussen(-5, 5));
            MaakModel::ZetNaam(var.Naam, (v % 2 ? "Var" : "Ingang") + std::to_string(v));
            // An input without labels is what a new variable is.
            var.AantalLabels = v != uit && Kans(10) ? 0 : Tussen(1, MaxLabels);
            for (int l = 0; l < var.AantalLabels; ++l) {
                TFuzzyLabel& lab = var.Labels[l];
                MaakModel::ZetNaam(lab.Naam, std::string(1, static_cast<char>('a' + l)) + "Lab");
                std::int64_t p[4];
                for (std::int64_t& x : p)
                    x = std::uniform_int_distribution<std::int64_t>(var.Min, var.Max)(rng_);
                std::sort(p, p + 4);
                if (Kans(20)) p[1] = p[0];               // vertical left flank
                if (Kans(20)) p[3] = p[2];               // vertical right flank
                if (Kans(8)) p[1] = p[2] = p[3] = p[0];  // a new label's four equal points
                lab.A = static_cast<std::int32_t>(p[0]);
                lab.B = static_cast<std::int32_t>(p[1]);
                lab.C = static_cast<std::int32_t>(p[2]);
                lab.D = static_cast<std::int32_t>(p[3]);
            }
        }
        std::vector<int> metLabels;
        for (int v = 0; v < m.AantalVariabelen; ++v)
            if (v != uit && m.VariabeleLijst[v].AantalLabels > 0) metLabels.push_back(v);
        if (metLabels.empty()) return Model();
        m.AantalRegels = Tussen(1, MaxRegels);
        for (int r = 0; r < m.AantalRegels; ++r) {
            TRegel& regel = m.RegelLijst[r];
            // Mostly each input once, as FIS can write it; sometimes one twice.
            const bool herhaal = Kans(25);
            const int condities =
                herhaal ? Tussen(1, MaxTermen - 1) : Tussen(1, static_cast<int>(metLabels.size()));
            std::shuffle(metLabels.begin(), metLabels.end(), rng_);
            regel.AantalTermen = condities + 1;
            for (int t = 0; t < condities; ++t) {
                const int v = herhaal ? metLabels[static_cast<std::size_t>(
                                            Tussen(0, static_cast<int>(metLabels.size()) - 1))]
                                      : metLabels[static_cast<std::size_t>(t)];
                regel.Termen[t] = {v, Tussen(0, m.VariabeleLijst[v].AantalLabels - 1),
                                   t + 1 == condities ? KoppelDAN : KoppelEN};
            }
            regel.Termen[condities] = {uit, Tussen(0, m.VariabeleLijst[uit].AantalLabels - 1),
                                       KoppelGeen};
        }
        m.ImplicatieMethode = Tussen(0, 2);
        m.Reserve1 = Tussen(-3, 3);
        m.Reserve2 = Tussen(-3, 3);
        m.DefuzzificatieMethode = Tussen(0, 1);
        return m;
    }

  private:
    std::mt19937 rng_;
};

// The model as an import gives it back from `formaat`: inputs in their order, then the output,
// the fields no format carries at their defaults, and for FIS each rule's conditions in input
// order, a repeated one once.
TFuzzyModel Verwacht(const TFuzzyModel& m, TBronFormaat formaat) {
    TFuzzyModel uit{};
    int nieuw[MaxVariabelen];
    int n = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int v = 0; v < m.AantalVariabelen; ++v)
            if ((m.VariabeleLijst[v].IsOutput == SoortOutput) == (pass == 1)) {
                nieuw[v] = n;
                uit.VariabeleLijst[n] = m.VariabeleLijst[v];
                uit.VariabeleLijst[n++].Reserve = 0;
            }
    uit.AantalVariabelen = n;
    uit.AantalInputs = m.AantalInputs;
    uit.AantalOutputs = 1;
    uit.AantalRegels = m.AantalRegels;
    uit.DefuzzificatieMethode = m.DefuzzificatieMethode;
    for (int r = 0; r < m.AantalRegels; ++r) {
        const TRegel& bron = m.RegelLijst[r];
        std::vector<std::pair<int, int>> c;
        for (int t = 0; t + 1 < bron.AantalTermen; ++t)
            c.push_back({nieuw[bron.Termen[t].Variabele], bron.Termen[t].Label});
        if (formaat == TBronFormaat::Fis) {
            std::sort(c.begin(), c.end());
            c.erase(std::unique(c.begin(), c.end()), c.end());
        }
        TRegel& regel = uit.RegelLijst[r];
        regel.AantalTermen = static_cast<std::int32_t>(c.size() + 1);
        for (std::size_t t = 0; t < c.size(); ++t)
            regel.Termen[t] = {c[t].first, c[t].second, t + 1 == c.size() ? KoppelDAN : KoppelEN};
        const TRegelTerm& concl = bron.Termen[bron.AantalTermen - 1];
        regel.Termen[c.size()] = {nieuw[concl.Variabele], concl.Label, KoppelGeen};
    }
    return uit;
}

// True when the export writes one of the output's labels as a triangle the sampling sees (a
// conclusion of four equal points, or one narrower than a sampling step): its own points come
// back only from the comment after it.
bool MetDriehoek(const TFuzzyModel& m, TExportFormaat f) {
    TRegelaar r;
    std::string melding;
    if (!MaakRegelaar(m, "rondgang", r, melding) || r.output < 0) return false;
    const TExportVariabele& uit = r.variabelen[static_cast<std::size_t>(r.output)];
    for (const TExportLabel& l : uit.labels)
        if (AlsDriehoekGeschreven(l, uit, f)) return true;
    return false;
}

// Each export samples its own deviation into its comment, which makes an export take a while.
constexpr int Modellen = 40;

TEST(Rondgang, EigenExportTerugGelijkBytevoorByte) {
    TGenerator gen(20261213);
    int gelukt[3] = {}, driehoek[3] = {};
    for (int i = 0; i < Modellen; ++i) {
        const TFuzzyModel m = gen.Model();
        for (const TBronFormaat f : {TBronFormaat::Fll, TBronFormaat::Fis, TBronFormaat::Fcl}) {
            const TExportFormaat ef = f == TBronFormaat::Fll   ? TExportFormaat::Fll
                                      : f == TBronFormaat::Fis ? TExportFormaat::Fis
                                                               : TExportFormaat::Fcl;
            const TExport e = Exporteer(m, ef, "rondgang");
            // FIS cannot hold a rule that names an input twice with two labels.
            if (!e.gelukt) {
                ASSERT_EQ(f, TBronFormaat::Fis) << e.melding;
                continue;
            }
            TBron bron;
            TBronFout fout;
            ASSERT_TRUE(LeesBron(f, e.tekst, bron, fout)) << BronFoutTekst(fout) << "\n" << e.tekst;
            EXPECT_TRUE(bron.eigenExport);
            const TImport im = Importeer(bron, {});
            ASSERT_TRUE(im.gelukt) << ImportVerslag(im) << e.tekst;
            EXPECT_TRUE(im.exact);
            EXPECT_TRUE(im.hernoemd.empty());
            for (const TSchaal& s : im.schalen) EXPECT_EQ(s.factor, 1);
            ASSERT_EQ(SchrijfBestand(im.model), SchrijfBestand(Verwacht(m, f)))
                << "model " << i << " in " << BronFormaatNaam(f) << "\n"
                << SchrijfBestand(m) << "\n"
                << e.tekst;
            ++gelukt[static_cast<int>(f)];
            if (MetDriehoek(m, ef)) ++driehoek[static_cast<int>(f)];
        }
    }
    // FLL and FCL carry every model, FIS all but the rules it cannot write; conclusions written
    // as triangles came back in each.
    EXPECT_EQ(gelukt[0], Modellen);
    EXPECT_EQ(gelukt[2], Modellen);
    EXPECT_GT(gelukt[1], Modellen / 4);
    for (const int n : driehoek) EXPECT_GT(n, 0);
}

// A conclusion of four equal points is written as a triangle fuzzylite sees, with its own points
// in the comment after it; the import takes them back, but only while the term is that triangle:
// a term edited since is taken as it stands, and the report says the comment did not fit.
TEST(Rondgang, DriehoekVanDeExportTerugUitHetCommentaar) {
    const TFuzzyModel m = MaakModel()
                              .Input("Temp", 0, 40)
                              .Label("Warm", 0, 10, 20, 30)
                              .Output("Uit", 0, 1000)
                              .Label("Punt", 500, 500, 500, 500)
                              .Label("Hoog", 600, 700, 800, 900)
                              .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
    const struct {
        TBronFormaat formaat;
        TExportFormaat export_;
        const char* term;     // as written, the comment on the line after it
        const char* bewerkt;  // the same term edited by hand
    } gevallen[] = {
        {TBronFormaat::Fll, TExportFormaat::Fll,
         "  term: Punt Trapezoid 490 500 500 510\n"
         "  # werkbank: term Punt van Uit is 500 500 500 500 ",
         "  term: Punt Trapezoid 480 500 500 510\n"},
        {TBronFormaat::Fis, TExportFormaat::Fis,
         "MF1='Punt':'trapmf',[490 500 500 510]\n"
         "% werkbank: term Punt van Uit is 500 500 500 500 ",
         "MF1='Punt':'trapmf',[480 500 500 510]\n"},
        {TBronFormaat::Fcl, TExportFormaat::Fcl,
         "    TERM Punt := (490, 0) (500, 1) (510, 0);\n"
         "    // werkbank: term Punt van Uit is 500 500 500 500 ",
         "    TERM Punt := (480, 0) (500, 1) (510, 0);\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(BronFormaatNaam(g.formaat));
        const TExport e = Exporteer(m, g.export_, "punt");
        ASSERT_TRUE(e.gelukt);
        const std::size_t plek = e.tekst.find(g.term);
        ASSERT_NE(plek, std::string::npos) << e.tekst;
        // Only the label written otherwise has a comment.
        EXPECT_EQ(e.tekst.find("werkbank: term Hoog"), std::string::npos);
        TBron bron;
        TBronFout fout;
        ASSERT_TRUE(LeesBron(g.formaat, e.tekst, bron, fout)) << BronFoutTekst(fout);
        TImport im = Importeer(bron, {});
        ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
        EXPECT_TRUE(im.opmerkingen.empty()) << ImportVerslag(im);
        const TFuzzyLabel& punt = im.model.VariabeleLijst[1].Labels[0];
        EXPECT_EQ((std::vector<int>{punt.A, punt.B, punt.C, punt.D}),
                  (std::vector<int>{500, 500, 500, 500}));

        std::string bewerkt = e.tekst;
        const std::size_t einde = bewerkt.find('\n', plek);
        bewerkt.replace(plek, einde + 1 - plek, g.bewerkt);
        ASSERT_TRUE(LeesBron(g.formaat, bewerkt, bron, fout)) << BronFoutTekst(fout);
        im = Importeer(bron, {});
        ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
        const TFuzzyLabel& zoals = im.model.VariabeleLijst[1].Labels[0];
        EXPECT_EQ((std::vector<int>{zoals.A, zoals.B, zoals.C, zoals.D}),
                  (std::vector<int>{480, 500, 500, 510}));
        EXPECT_NE(ImportVerslag(im).find("term Punt van Uit: het commentaar van de export past "
                                         "niet bij de term"),
                  std::string::npos)
            << ImportVerslag(im);
    }
}

TEST(Rondgang, NamenDieDeExportVeranderdeWordenGemeld) {
    // "Temperatuur" is too long for the model, "a b" no identifier: the export writes "a_b",
    // the import cuts "Temperatuur" to ten characters and says so.
    const TFuzzyModel m = MaakModel()
                              .Input("a b", 0, 10)
                              .Label("Koud", 0, 0, 5, 10)
                              .Output("Uit", 0, 100)
                              .Label("Hoog", 50, 60, 100, 100)
                              .Regel({{0, 0, KoppelDAN}, {1, 0, KoppelGeen}});
    TExport e = ExporteerFll(m, "namen");
    ASSERT_TRUE(e.gelukt);
    const std::size_t plek = e.tekst.find("OutputVariable: Uit");
    ASSERT_NE(plek, std::string::npos);
    e.tekst.replace(plek, 19, "OutputVariable: Temperatuur");
    const std::size_t regel = e.tekst.find("then Uit is");
    ASSERT_NE(regel, std::string::npos);
    e.tekst.replace(regel, 11, "then Temperatuur is");
    TBron bron;
    TBronFout fout;
    ASSERT_TRUE(LeesFll(e.tekst, bron, fout)) << BronFoutTekst(fout);
    const TImport im = Importeer(bron, {});
    ASSERT_TRUE(im.gelukt) << ImportVerslag(im);
    ASSERT_EQ(im.hernoemd.size(), 1u);
    EXPECT_EQ(im.hernoemd[0].first, "Temperatuur");
    EXPECT_EQ(im.hernoemd[0].second, "Temperatuu");
    EXPECT_STREQ(im.model.VariabeleLijst[0].Naam, "a_b");
    EXPECT_NE(ImportVerslag(im).find("Temperatuur -> Temperatuu"), std::string::npos);
}

}  // namespace
