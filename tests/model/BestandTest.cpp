// The project text: byte-exact writing, reading into the model, and refusing damaged texts whole.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "model/Bestand.h"
#include "support/MaakModel.h"

namespace {

// The fields are separated by commas, with no line end. Seven header fields come first. Each
// variable then has its name, kind, min, max, label count and Reserve, followed by its labels as a
// name and four points. Each rule has a term count and three fields per term: variable, label and
// coupling. The rule here has the terms (0,1,2) and (1,0,0), so KoppelDAN is written as 2 and
// KoppelGeen as 0.
const std::string Voorbeeld =
    "0,1,1,1,0,0,1,Temp,0,0,40,2,0,Koud,0,0,10,20,Warm,10,20,40,40,Kachel,1,0,100,1,0,Laag,0,0,20,"
    "50,2,0,1,2,1,0,0";

// This is the model the example encodes, built field by field. Methoden(0, 1) supplies header
// fields 5 and 7.
TFuzzyModel VoorbeeldModel() {
    return MaakModel()
        .Input("Temp", 0, 40)
        .Label("Koud", 0, 0, 10, 20)
        .Label("Warm", 10, 20, 40, 40)
        .Output("Kachel", 0, 100)
        .Label("Laag", 0, 0, 20, 50)
        .Regel({{0, 1, KoppelDAN}, {1, 0, KoppelGeen}})
        .Methoden(0, 1);
}

TEST(SchrijfBestand, UitgewerktVoorbeeldIsPreciesZijnTekens) {
    // Checking the length, 109 characters, guards the literal itself.
    EXPECT_EQ(Voorbeeld.size(), 109u);
    EXPECT_EQ(SchrijfBestand(VoorbeeldModel()), Voorbeeld);
}

TEST(LeesBestand, UitgewerktVoorbeeldVultElkVeld) {
    // Reading into a zeroed model must fill every field the text carries.
    TFuzzyModel m{};
    ASSERT_TRUE(LeesBestand(m, Voorbeeld));
    EXPECT_TRUE(m == VoorbeeldModel());
}

// Texts that the writer produces: write -> read -> write gives the same text, and reading
// reproduces the model that wrote it.
struct TekstGeval {
    const char* naam;
    TFuzzyModel model;
    std::string tekst;
};

class Rondgang : public ::testing::TestWithParam<TekstGeval> {};

// The second write shows that the read kept everything the first write put out.
TEST_P(Rondgang, SchrijvenLezenSchrijvenIsStabiel) {
    const TekstGeval& g = GetParam();
    EXPECT_EQ(SchrijfBestand(g.model), g.tekst);
    TFuzzyModel gelezen{};
    ASSERT_TRUE(LeesBestand(gelezen, g.tekst));
    EXPECT_EQ(SchrijfBestand(gelezen), g.tekst);
}

TFuzzyModel MetReserves() {
    // The model has negative bounds and points, an empty label name written as nothing between two
    // commas, and nonzero reserves. Reserve1 becomes field 1, Reserve2 becomes field 6, and the
    // variable's Reserve follows its label count.
    TFuzzyModel m = MaakModel().Input("X", -5, 5).Label("", -5, -5, 0, 5).Methoden(-1, 0);
    m.Reserve1 = 7;
    m.Reserve2 = -3;
    m.VariabeleLijst[0].Reserve = -56;
    return m;
}

// The empty model is its seven header fields, all 0. A rule with no terms is written as its count
// 0 alone, and KoppelLeeg is written as 3.
INSTANTIATE_TEST_SUITE_P(
    Teksten, Rondgang,
    ::testing::Values(
        TekstGeval{"voorbeeld", VoorbeeldModel(), Voorbeeld},
        TekstGeval{"leeg", MaakModel(), "0,0,0,0,0,0,0"},
        TekstGeval{"variabeleZonderLabels", MaakModel().Input("A", 0, 1).Output("B", 0, 1),
                   "0,1,1,0,0,0,0,A,0,0,1,0,0,B,1,0,1,0,0"},
        TekstGeval{"regelZonderTermen",
                   MaakModel().Input("A", 0, 1).Regel({}).Regel({{0, -1, KoppelLeeg}}),
                   "0,1,0,2,0,0,0,A,0,0,1,0,0,0,1,0,-1,3"},
        TekstGeval{"negatiefEnLeegeNaamEnReserves", MetReserves(),
                   "7,1,0,0,-1,-3,0,X,0,-5,5,1,-56,,-5,-5,0,5"}),
    [](const auto& info) { return std::string(info.param.naam); });

// Reserve and Koppel keep only their low byte: 200 is read as -56 (200 - 256) and -130 as 126
// (-130 + 256). Writing prints the stored values.
TEST(LeesBestand, AchtBitsveldenHoudenHunLaagsteByte) {
    TFuzzyModel m{};
    ASSERT_TRUE(LeesBestand(m, "0,1,0,1,0,0,0,A,0,0,1,0,200,1,0,0,-130"));
    EXPECT_EQ(m.VariabeleLijst[0].Reserve, -56);
    EXPECT_EQ(m.RegelLijst[0].Termen[0].Koppel, 126);
    EXPECT_EQ(SchrijfBestand(m), "0,1,0,1,0,0,0,A,0,0,1,0,-56,1,0,0,126");
}

TEST(LeesBestand, PlaatsenVoorbijDeAantallenBlijvenOngemoeid) {
    // Starting from sentinel bytes shows which slots reading writes: only those inside the counts
    // it reads.
    TFuzzyModel m = SchildwachtModel();
    const TFuzzyModel voor = m;
    ASSERT_TRUE(LeesBestand(m, Voorbeeld));
    // Temp has two labels: its third label slot keeps the sentinel bytes, as do variables 2..5,
    // rules 1..9 and the terms beyond the rule's two.
    EXPECT_EQ(std::memcmp(&m.VariabeleLijst[0].Labels[2], &voor.VariabeleLijst[0].Labels[2],
                          sizeof(TFuzzyLabel)),
              0);
    for (int v = 2; v < MaxVariabelen; ++v)
        EXPECT_EQ(std::memcmp(&m.VariabeleLijst[v], &voor.VariabeleLijst[v], sizeof(TVariabele)),
                  0);
    for (int r = 1; r < MaxRegels; ++r)
        EXPECT_EQ(std::memcmp(&m.RegelLijst[r], &voor.RegelLijst[r], sizeof(TRegel)), 0);
    EXPECT_EQ(std::memcmp(&m.RegelLijst[0].Termen[2], &voor.RegelLijst[0].Termen[2],
                          sizeof(TRegelTerm) * 4),
              0);
    // GekozenVariabele is not in the text, so reading leaves it alone.
    EXPECT_EQ(m.GekozenVariabele, voor.GekozenVariabele);
}

// Texts the reader takes although the writer never produces them.
struct Aanvaard {
    const char* naam;
    std::string tekst;
    std::string herschreven;
};

class LeesBestandAanvaardt : public ::testing::TestWithParam<Aanvaard> {};

TEST_P(LeesBestandAanvaardt, EnSchrijftDeNormaalvorm) {
    TFuzzyModel m{};
    // The reason is preset so the test can check that a successful read leaves it untouched.
    TLeesFout reden{7, 9, "eerder", "eerder"};
    ASSERT_TRUE(LeesBestand(m, GetParam().tekst, &reden));
    EXPECT_EQ(SchrijfBestand(m), GetParam().herschreven);
    EXPECT_EQ(reden, (TLeesFout{7, 9, "eerder", "eerder"}));
}

// The reader accepts a closing LF or CRLF, spaces, tabs and a plus sign before numbers, and the
// 32-bit extremes. It does not check term indices or couplings against the model, so variable 5,
// label 99 and coupling -4 are kept and written back. Name bytes above 127 pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Teksten, LeesBestandAanvaardt,
    ::testing::Values(Aanvaard{"regeleindeLF", Voorbeeld + "\n", Voorbeeld},
                      Aanvaard{"regeleindeCRLF", Voorbeeld + "\r\n", Voorbeeld},
                      Aanvaard{"witEnPlusVoorGetallen", "0, 0,+0,0,\t-1,0,  1", "0,0,0,0,-1,0,1"},
                      Aanvaard{"indicesBuitenBereikEnVreemdeKoppel",
                               "0,1,0,1,0,0,0,A,0,0,1,0,0,2,-1,7,9,5,99,-4",
                               "0,1,0,1,0,0,0,A,0,0,1,0,0,2,-1,7,9,5,99,-4"},
                      Aanvaard{"grenzenVan32Bit", "-2147483648,0,0,0,2147483647,0,0",
                               "-2147483648,0,0,0,2147483647,0,0"},
                      Aanvaard{"naamVanTienTekens", "0,1,0,0,0,0,0,Abcdefghij,0,0,1,0,0",
                               "0,1,0,0,0,0,0,Abcdefghij,0,0,1,0,0"},
                      Aanvaard{"naamMetWindows1252", "0,1,0,0,0,0,0,W\xe4rme \x80,0,0,1,0,0",
                               "0,1,0,0,0,0,0,W\xe4rme \x80,0,0,1,0,0"}),
    [](const auto& info) { return std::string(info.param.naam); });

// Empty or white-only text replaces the whole model with the empty one: the earlier variables go
// and Reserve1 drops from 9 to 0.
TEST(LeesBestand, LegeOfWitteTekstIsHetLegeModel) {
    for (const char* tekst : {"", "  \r\n"}) {
        TFuzzyModel m = VoorbeeldModel();
        m.Reserve1 = 9;
        ASSERT_TRUE(LeesBestand(m, tekst)) << '"' << tekst << '"';
        EXPECT_EQ(SchrijfBestand(m), "0,0,0,0,0,0,0");
        EXPECT_EQ(m.AantalVariabelen, 0);
    }
}

// The example with field `veld` (1-based) replaced.
std::string MetVeld(int veld, const std::string& waarde) {
    // Skips veld - 1 commas to reach the field's start. For the last field find returns npos, so
    // replace runs to the end of the text. For example, veld 36 is the first term's variable, 0.
    std::string tekst = Voorbeeld;
    std::size_t begin = 0;
    for (int k = 1; k < veld; ++k) begin = tekst.find(',', begin) + 1;
    return tekst.replace(begin, tekst.find(',', begin) - begin, waarde);
}

// Texts that do not follow the format: refused whole, the model untouched to the last byte, and
// the first field that does not fit named with what is wrong with it.
struct Geweigerd {
    const char* naam;
    std::string tekst;
    int veld;
    std::string betekenis;
    std::string wat;
};

// On failure gtest prints only the case name, not its long text.
void PrintTo(const Geweigerd& g, std::ostream* os) { *os << g.naam; }

class LeesBestandWeigert : public ::testing::TestWithParam<Geweigerd> {};

// Numbers must be whole and may be signed, with white space allowed only in front. A value shown
// in a message is cut to 32 characters plus "...", and a closing line end is left out of it.
// Anything after a line end joins the last field, and a trailing comma opens a field that is one
// too many.
TEST_P(LeesBestandWeigert, EnLaatHetModelOngemoeidEnZegtWaarom) {
    const Geweigerd& g = GetParam();
    TFuzzyModel m = SchildwachtModel();
    // The whole model is compared, so a partial read before the refusal would show.
    const TFuzzyModel voor = m;
    TLeesFout reden;
    EXPECT_FALSE(LeesBestand(m, g.tekst, &reden));
    EXPECT_TRUE(m == voor);
    EXPECT_EQ(reden.veld, g.veld);
    EXPECT_EQ(reden.betekenis, g.betekenis);
    EXPECT_EQ(reden.wat, g.wat);
    // The field starts after its predecessor's comma; a missing one at the end of the text.
    std::size_t begin = 0;
    // The expected positie is the byte where the field starts. For "0,1,1,1,0,0", five commas
    // bring the start of field 6 to offset 10. The next search fails, so field 7, which is
    // missing, gets positie 11, the length of the text.
    for (int k = 1; k < g.veld && begin < g.tekst.size(); ++k) {
        const std::size_t komma = g.tekst.find(',', begin);
        begin = komma == std::string::npos ? g.tekst.size() : komma + 1;
    }
    EXPECT_EQ(reden.positie, begin);
    // Without a place for the reason the verdict is the same.
    EXPECT_FALSE(LeesBestand(m, g.tekst));
    EXPECT_TRUE(m == voor);
}

using namespace std::string_literals;

// Example fields: 1-7 the header; Temp 8-13 with Koud 14-18 and Warm 19-23; Kachel 24-29 with
// Laag 30-34; the rule 35-41.
INSTANTIATE_TEST_SUITE_P(
    Teksten, LeesBestandWeigert,
    ::testing::Values(
        // The header, field by field.
        Geweigerd{"reserveLeeg", MetVeld(1, ""), 1, "Eerste reserveveld", "is leeg"},
        Geweigerd{"witVoorKomma", "0 ,0,0,0,0,0,0", 1, "Eerste reserveveld",
                  "'0 ' is geen geheel getal"},
        Geweigerd{"negatiefAantalInputs", "0,-1,0,0,0,0,0", 2, "Aantal inputvariabelen",
                  "'-1' ligt buiten 0..5"},
        Geweigerd{"teveelInputs", "0,6,0,0,0,0,0", 2, "Aantal inputvariabelen",
                  "'6' ligt buiten 0..5"},
        Geweigerd{"teveelOutputs", "0,0,2,0,0,0,0", 3, "Aantal outputvariabelen",
                  "'2' ligt buiten 0..1"},
        Geweigerd{"teveelRegels", "0,0,0,11,0,0,0", 4, "Aantal regels", "'11' ligt buiten 0..10"},
        Geweigerd{"negatiefAantalRegels", "0,0,0,-1,0,0,0", 4, "Aantal regels",
                  "'-1' ligt buiten 0..10"},
        Geweigerd{"getalBovenBereik", "0,0,0,0,2147483648,0,0", 5, "Implicatiemethode",
                  "'2147483648' ligt buiten -2147483648..2147483647"},
        Geweigerd{"getalOnderBereik", "0,0,0,0,-2147483649,0,0", 5, "Implicatiemethode",
                  "'-2147483649' ligt buiten -2147483648..2147483647"},
        Geweigerd{"heelGrootGetal", "0,0,0,0,99999999999999999999999,0,0", 5, "Implicatiemethode",
                  "'99999999999999999999999' ligt buiten -2147483648..2147483647"},
        Geweigerd{"tekstOpPlaatsVanGetal", "0,1,0,0,0,x,0,A,0,0,1,0,0", 6, "Tweede reserveveld",
                  "'x' is geen geheel getal"},
        Geweigerd{"teWeinigKopvelden", "0,1,1,1,0,0", 7, "Defuzzificatiemethode", "ontbreekt"},
        Geweigerd{"alleenTeken", "0,0,0,0,0,0,+", 7, "Defuzzificatiemethode",
                  "'+' is geen geheel getal"},
        Geweigerd{"tekenNaGetal", "0,0,0,0,0,0,0x", 7, "Defuzzificatiemethode",
                  "'0x' is geen geheel getal"},
        // The line end that may close the text is not part of the value shown.
        Geweigerd{"tekenNaGetalVoorRegeleinde", "0,0,0,0,0,0,0x\r\n", 7, "Defuzzificatiemethode",
                  "'0x' is geen geheel getal"},
        // A variable.
        Geweigerd{"naamTeLang", "0,1,0,0,0,0,0,Abcdefghijk,0,0,1,0,0", 8, "Naam van variabele 1",
                  "'Abcdefghijk' is te lang: een naam heeft hoogstens 10 tekens"},
        Geweigerd{"naamMetBesturingsteken", "0,1,0,0,0,0,0,A\0B,0,0,1,0,0"s, 8,
                  "Naam van variabele 1", "'A\0B' bevat een stuurteken"s},
        Geweigerd{"naamMetDel", MetVeld(24, "Kach\x7F"), 24, "Naam van variabele 2",
                  "'Kach\x7F' bevat een stuurteken"},
        Geweigerd{"variabeleOntbreekt", "0,1,0,0,0,0,0", 8, "Naam van variabele 1", "ontbreekt"},
        // The name is whole; what follows it is missing.
        Geweigerd{"naamZonderKomma", "0,1,0,0,0,0,0,Temp", 9, "Input/output van variabele 1",
                  "ontbreekt"},
        Geweigerd{"naamEnRegeleindeZonderKomma", "0,1,0,0,0,0,0,Temp\r\n", 9,
                  "Input/output van variabele 1", "ontbreekt"},
        Geweigerd{"soortGeenGetal", MetVeld(25, "uit"), 25, "Input/output van variabele 2",
                  "'uit' is geen geheel getal"},
        Geweigerd{"minLeeg", MetVeld(26, ""), 26, "Min van variabele 2", "is leeg"},
        Geweigerd{"maxGeenGetal", MetVeld(27, "x"), 27, "Max van variabele 2",
                  "'x' is geen geheel getal"},
        Geweigerd{"teveelLabels", "0,1,0,0,0,0,0,A,0,0,1,4,0", 12, "Aantal labels van variabele 1",
                  "'4' ligt buiten 0..3"},
        Geweigerd{"negatiefAantalLabels", "0,1,0,0,0,0,0,A,0,0,1,-1,0", 12,
                  "Aantal labels van variabele 1", "'-1' ligt buiten 0..3"},
        Geweigerd{"witEnTekenVoorTeGrootAantal", MetVeld(28, " +4"), 28,
                  "Aantal labels van variabele 2", "'+4' ligt buiten 0..3"},
        Geweigerd{"reserveMetPunt", MetVeld(29, "1.5"), 29, "Reserveveld van variabele 2",
                  "'1.5' is geen geheel getal"},
        // A label.
        Geweigerd{"labelnaamTeLang", MetVeld(19, "Warm en nat"), 19,
                  "Naam van label 2 van variabele 1",
                  "'Warm en nat' is te lang: een naam heeft hoogstens 10 tekens"},
        Geweigerd{"labelnaamMetTab", MetVeld(30, "La\tag"), 30, "Naam van label 1 van variabele 2",
                  "'La\tag' bevat een stuurteken"},
        Geweigerd{"aLeeg", MetVeld(31, " "), 31, "A van label 1 van variabele 2", "is leeg"},
        Geweigerd{"bAlleenMin", MetVeld(32, "-"), 32, "B van label 1 van variabele 2",
                  "'-' is geen geheel getal"},
        Geweigerd{"cTeGroot", MetVeld(33, "4294967296"), 33, "C van label 1 van variabele 2",
                  "'4294967296' ligt buiten -2147483648..2147483647"},
        Geweigerd{"dMetExponent", MetVeld(34, "1e3"), 34, "D van label 1 van variabele 2",
                  "'1e3' is geen geheel getal"},
        // A long value is cut short.
        Geweigerd{"heelLangeWaarde", MetVeld(11, std::string(40, '7')), 11, "Max van variabele 1",
                  "'" + std::string(32, '7') + "...' ligt buiten -2147483648..2147483647"},
        Geweigerd{"afgekapt", Voorbeeld.substr(0, 60), 24, "Naam van variabele 2", "ontbreekt"},
        // A rule.
        Geweigerd{"teveelTermen", "0,1,0,1,0,0,0,A,0,0,1,0,0,7", 14, "Aantal termen van regel 1",
                  "'7' ligt buiten 0..6"},
        Geweigerd{"negatiefAantalTermen", "0,1,0,1,0,0,0,A,0,0,1,0,0,-2", 14,
                  "Aantal termen van regel 1", "'-2' ligt buiten 0..6"},
        Geweigerd{"regelOntbreekt", "0,1,0,2,0,0,0,A,0,0,1,0,0,0", 15, "Aantal termen van regel 2",
                  "ontbreekt"},
        Geweigerd{"termVariabele", MetVeld(36, "Temp"), 36, "Variabele van term 1 van regel 1",
                  "'Temp' is geen geheel getal"},
        Geweigerd{"termLabelLeeg", MetVeld(37, ""), 37, "Label van term 1 van regel 1", "is leeg"},
        Geweigerd{"koppelTeGroot", MetVeld(38, "99999999999"), 38, "EN/DAN na term 1 van regel 1",
                  "'99999999999' ligt buiten -2147483648..2147483647"},
        Geweigerd{"laatsteTermOnvolledig", Voorbeeld.substr(0, Voorbeeld.size() - 2), 41,
                  "EN/DAN na term 2 van regel 1", "ontbreekt"},
        // After the last field.
        Geweigerd{"restNaLaatsteVeld", Voorbeeld + ",5", 42, "na het laatste veld",
                  "te veel velden"},
        Geweigerd{"kommaAanHetEind", "0,0,0,0,0,0,0,", 8, "na het laatste veld", "te veel velden"},
        Geweigerd{"afvalNaRegeleinde", Voorbeeld + "\nx", 41, "EN/DAN na term 2 van regel 1",
                  "'0\nx' is geen geheel getal"},
        Geweigerd{"tweedeRegelInHetBestand", Voorbeeld + "\r\n" + Voorbeeld, 41,
                  "EN/DAN na term 2 van regel 1", "'0\r\n0' is geen geheel getal"}),
    [](const auto& info) { return std::string(info.param.naam); });

// Field 17 is the Max of the second variable, Kachel: after 7 header fields and 6 fields for A,
// which has no labels, come Kachel's name, kind, min and max. positie is the byte offset of the x.
TEST(LeesFoutTekst, NoemtVeldBetekenisEnFout) {
    TFuzzyModel m{};
    TLeesFout reden;
    const std::string tekst = "0,1,1,0,0,0,1,A,0,0,10,0,0,Kachel,1,0,x,0,0";
    ASSERT_FALSE(LeesBestand(m, tekst, &reden));
    EXPECT_EQ(LeesFoutTekst(reden), "veld 17 (Max van variabele 2): 'x' is geen geheel getal");
    EXPECT_EQ(reden.positie, tekst.find('x'));
}

}  // namespace
