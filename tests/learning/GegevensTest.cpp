// Reading a table of measurements: what is taken (separators, blank lines, scaled decimals rounded
// half away from zero, names made valid) and what is refused, each refusal naming its line or
// column.
#include <gtest/gtest.h>

#include <string>

#include "learning/Gegevens.h"

namespace {

// Builds a table text from a header line and the same row repeated, ten times by default. With an
// empty header the text starts with an empty line, which lets callers append rows after their own
// header and put a blank line between the two.
std::string Rijen(const std::string& kop, const std::string& rij, int aantal = 10) {
    std::string t = kop + "\n";
    for (int i = 0; i < aantal; ++i) t += rij + "\n";
    return t;
}

TEST(LeesGegevens, NeemtKomma_PuntkommaEnLegeRegels) {
    TGegevens g;
    std::string fout;
    // The text has a leading byte sequence, CRLF endings, a blank line after the header, spaces
    // around fields, a plus sign, and an extra empty line after every row. With ';' as the
    // separator, all ten rows must still give three numbers each.
    ASSERT_TRUE(
        LeesGegevens("\xEF\xBB\xBF"
                     "a;b;y\r\n\r\n" +
                         Rijen("", " 1 ; -2;+3\r\n", 10),
                     0, 10, g, fout))
        << fout;
    EXPECT_EQ(g.AantalInputs, 2);
    EXPECT_EQ(g.AantalRijen(), 10);
    // Waarde is indexed by column first, then by row: Waarde[1][9] is column b of the tenth row
    // and Waarde[2][4] is column y.
    EXPECT_EQ(g.Waarde[0][0], 1);
    EXPECT_EQ(g.Waarde[1][9], -2);
    EXPECT_EQ(g.Waarde[2][4], 3);
    // The names a, b and y are already valid, so nothing is renamed.
    EXPECT_TRUE(g.Hernoemingen.empty());
}

TEST(LeesGegevens, SchaalRondtHalfVanNulAf) {
    struct Geval {
        const char* veld;
        int schaal;
        std::int32_t waarde;
    };
    // Each field is multiplied by its scale and rounded half away from zero. Examples: 2.5 x 1
    // gives 3 and -2.5 gives -3; 1.2345 x 1000 = 1234.5 gives 1235; -.5 x 3 = -1.5 gives -2;
    // 0.00049 x 1000 = 0.49 gives 0.
    const Geval gevallen[] = {
        {"2.5", 1, 3},         {"-2.5", 1, -3},      {"2.4999", 1, 2},       {"0.0005", 1000, 1},
        {"-0.0005", 1000, -1}, {"0.00049", 1000, 0}, {"1.2345", 1000, 1235}, {"7", 1000, 7000},
        {"-.5", 3, -2},        {"12.", 10, 120},
    };
    for (const Geval& c : gevallen) {
        TGegevens g;
        std::string fout;
        ASSERT_TRUE(LeesGegevens(Rijen("x,y", std::string(c.veld) + ",0"), c.schaal, 10, g, fout))
            << c.veld << ": " << fout;
        EXPECT_EQ(g.Waarde[0][0], c.waarde) << c.veld << " x " << c.schaal;
    }
    // A decimal comma only where ';' separates.
    TGegevens g;
    std::string fout;
    // With ';' separating fields, '1,25' is a single field read as 1.25, and times 100 it gives
    // 125. Every row holds the same value, so any row index would do.
    ASSERT_TRUE(LeesGegevens(Rijen("x;y", "1,25;0"), 100, 10, g, fout)) << fout;
    EXPECT_EQ(g.Waarde[0][3], 125);
}

TEST(LeesGegevens, WeigertMetPlaatsInDeMelding) {
    struct Geval {
        std::string tekst;
        int schaal;
        std::string melding;  // a part of the message
    };
    const std::string tien = Rijen("a,b,y", "1,2,3", 9);
    const Geval gevallen[] = {
        {"a,b,y\n1,2,3\n\n1.5,2,3\n" + tien, 0,
         "CSV-regel 4: kolom 1 ('a'): '1.5' is geen geheel getal; geef --schaal"},
        {"a,b,y\n1,2,3\n1,2\n" + tien, 0, "CSV-regel 3: 2 waarden, verwacht 3"},
        {"a,b,y\n1,2,3\n1,2,3,4\n" + tien, 0, "CSV-regel 3: 4 waarden, verwacht 3"},
        {"a,b,y\n1,x,3\n" + tien, 0, "CSV-regel 2: kolom 2 ('b'): 'x' is geen getal"},
        {"a,b,y\n1,1e3,3\n" + tien, 0, "kolom 2 ('b'): '1e3' is geen getal"},
        {"a,b,y\n1,,3\n" + tien, 0, "kolom 2 ('b'): '' is geen getal"},
        {"a,b,y\n1,2,3.5.1\n" + tien, 5, "kolom 3 ('y'): '3.5.1' is geen getal"},
        {"a,,y\n" + tien, 0, "CSV-regel 1: kolom 2 heeft geen naam"},
        {"a,b,a\n" + tien, 0, "CSV-regel 1: kolom 3 'a' komt al voor als kolom 1"},
        {Rijen("a,b,y", "1,2,3", 9), 0, "te weinig rijen: 9, minstens 10"},
        {Rijen("a,b,c,d,e,f,y", "1,2,3,4,5,6,7"), 0, "7 kolommen: hoogstens 5 inputs"},
        {Rijen("y", "1"), 0, "1 kolom"},
        {"\n\n", 0, "geen kopregel"},
        {"a,y\n99999999999,1\n" + Rijen("", "1,1"), 0, "te groot"},
        {"a,y\n2147483647,1\n" + Rijen("", "1,1"), 0, "te dicht bij de grens"},
        {"a,y\n3000000,1\n" + Rijen("", "1,1"), 1000, "te groot"},
    };
    for (const Geval& c : gevallen) {
        TGegevens g;
        std::string fout;
        // Every case must fail, and its message must contain the expected piece; the rest of the
        // message is not checked.
        EXPECT_FALSE(LeesGegevens(c.tekst, c.schaal, 10, g, fout)) << c.tekst;
        EXPECT_NE(fout.find(c.melding), std::string::npos) << fout << "\n  verwacht: " << c.melding;
    }
}

TEST(LeesGegevens, MaaktNamenGeldigEnUniek) {
    TGegevens g;
    std::string fout;
    // Names are cut to ten characters. 'Temperatuur buiten' clashes with the first name once cut,
    // so it keeps nine characters and gets the digit 2.
    ASSERT_TRUE(LeesGegevens(Rijen("Temperatuur binnen,Temperatuur buiten,x\xC3\xA9\xE2\x82\xAC,"
                                   "y",
                                   "1,2,3,4"),
                             0, 10, g, fout))
        << fout;
    ASSERT_EQ(g.Namen.size(), 4u);
    EXPECT_EQ(g.Namen[0], "Temperatuu");
    EXPECT_EQ(g.Namen[1], "Temperatu2");
    EXPECT_EQ(g.Namen[2], "x\xE9\x80");  // UTF-8 e-acute and euro sign in Windows-1252
    EXPECT_EQ(g.Namen[3], "y");
    ASSERT_EQ(g.Hernoemingen.size(), 2u);  // the third is the same name in another encoding
    EXPECT_NE(g.Hernoemingen[1].find("kolom 2 'Temperatuur buiten' heet in het model 'Temperatu2'"),
              std::string::npos)
        << g.Hernoemingen[1];
    // A comma, a space and a tab in a name each become '_'.
    EXPECT_EQ(GeldigeNaam("a,b c\td"), "a_b_c_d");
}

TEST(ZelfdeKolommen, NoemtDeAfwijkendeKolom) {
    TGegevens a, b;
    std::string fout;
    ASSERT_TRUE(LeesGegevens(Rijen("p,q,y", "1,2,3"), 0, 10, a, fout));
    // The third argument is the minimum row count, so b may hold a single data row.
    ASSERT_TRUE(LeesGegevens(Rijen("p,r,y", "1,2,3", 1), 0, 1, b, fout));
    EXPECT_TRUE(ZelfdeKolommen(a, a, fout));
    EXPECT_FALSE(ZelfdeKolommen(a, b, fout));
    // The message names the first differing column by its position, counted from 1, and gives both
    // names.
    EXPECT_EQ(fout, "kolom 2 van het toetsbestand heet 'r', verwacht 'q'");
}

}  // namespace
