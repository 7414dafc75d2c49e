// Numbers for people: a decimal comma, and the three forms the reports use.
#include <gtest/gtest.h>

#include <string>

#include "model/Decimaal.h"

namespace {

TEST(Decimaal, DrieVormenMetEenKomma) {
    struct Geval {
        std::string uit, verwacht;
    };
    const Geval gevallen[] = {
        {Decimaal(0.5, 2), "0,50"},
        {Decimaal(-1.234, 2), "-1,23"},
        {Decimaal(12.125, 2), "12,12"},  // exactly half: to even, as the value is held
        {Decimaal(3, 0), "3"},
        {DecimaalKort(88.22000000000001, 4), "88,22"},
        {DecimaalKort(35.99999, 4), "36"},
        {DecimaalKort(2.0, 4), "2"},
        {DecimaalKort(-0.00001, 4), "0"},
        {DecimaalKort(-2.5, 4), "-2,5"},
        {DecimaalKort(100.0, 4), "100"},  // zeros before the comma stay
        {DecimaalKort(1.5e60, 4), "1,5e+60"},
        {DecimaalExact(0.1), "0,1"},
        {DecimaalExact(35.99999), "35,99999"},
        {DecimaalExact(1e300), "1e+300"},
        {DecimaalExact(-7), "-7"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(g.uit, g.verwacht);
}

}  // namespace
