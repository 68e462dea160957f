// BASIC's reading and writing of numbers as the screens use them: VAL's reading of a typed
// text, its rounding to a 16-bit value, and STR$'s writing without the leading blank.
#include <gtest/gtest.h>

#include <string>

#include "ui/prompts.h"

namespace tlh {
namespace {

TEST(NumberFormsTest, ShouldReadATypedTextAsBasicsValDoes) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12", 12.0}, {" 1 2", 12.0}, {"-5", -5.0},   {"+3", 3.0},     {"72x", 72.0},
        {"1.5", 1.5}, {".5", 0.5},    {"1e2", 100.0}, {"1D2", 100.0},  {"12E", 12.0},
        {"abc", 0.0}, {"", 0.0},      {"--1", 0.0},   {"6 8.2", 68.2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberFormsTest, ShouldRoundHalvesToEvenAndHoldValuesBeyondSixteenBits) {
    struct Case {
        const char* text;
        int16_t value;
    };
    const Case cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"113", 113}, {"99999", 32767}, {"-99999", -32768},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumberFormsTest, ShouldWriteANumberAsBasicsStrDoesWithoutTheBlank) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.5, ".5"}, {-0.5, "-.5"},  {72.5, "72.5"}, {113, "113"},
        {0, "0"},    {35.5, "35.5"}, {-4, "-4"},     {1e7, "1E+07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace tlh
