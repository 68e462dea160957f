// Number pictures and the in-place text utilities.
#include <gtest/gtest.h>

#include <string>

#include "platform/strip.h"
#include "ui/numform.h"

namespace tlh {
namespace {

struct PictureCase {
    std::string pattern;
    double value;
    std::string shown;
};

TEST(FormatNumber, FillsThePicture) {
    const PictureCase cases[] = {
        {"##", 5, " 5"},
        {"##", 123, "%123"},  // too wide: written in full after a percent sign
        {"##", 0, " 0"},
        {"####", 1234, "1234"},
        {"###.#", 12.34, " 12.3"},
        {"###.#", 0.5, "  0.5"},  // a free position gets the 0 before the point
        {"#.#", -0.5, "-.5"},     // the sign takes the only position: no 0
        {"##.#", -0.5, "-0.5"},
        {"###", -5, " -5"},
        {"##", -12, "%-12"},  // the sign needs a digit position too
        {"+##", 5, " +5"},
        {"+##", -5, " -5"},
        {"+##", 12, "+12"},
        {"+##", 123, "%+123"},
        {"#### ", 42, "  42 "},               // what follows the last # is copied
        {"###.#     ", 99.96, "100.0     "},  // rounding carries into the integer digits
        {"##.#", 99.96, "%100.0"},
        {"##.#", -0.04, " 0.0"},  // what rounds to zero has no sign
        {"####.#", 1234.5, "1234.5"},
        // Every decimal of a long picture, and every digit of a value too wide for it.
        {"#." + std::string(70, '#'), 0.5, "0.5" + std::string(69, '0')},
        {"##", 0x1p240,
         "%1766847064778384329583297500742918515827483896875618958121606201292619776"},
    };
    for (const PictureCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.pattern, c.value), c.shown)
            << "pattern \"" << c.pattern << "\" value " << c.value;
    }
}

TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(19.5), 20);
    EXPECT_EQ(RoundHalfEven(20.5), 20);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

struct TextCase {
    std::string in;
    std::string out;
};

TEST(StripText, TrimsBlanksAndControlsButLeavesOneCharacterAlone) {
    const TextCase cases[] = {
        {" ", " "}, {"", ""}, {"  a  ", "a"}, {"\t x y\r\n", "x y"}, {"  ", ""},
    };
    for (TextCase c : cases) {
        StripText(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(FitText, TrimsPadsAndCapitalisesOnlyPlainLetters) {
    std::string name = "  ann smith\t";
    FitText(name, 20);
    EXPECT_EQ(name, "ANN SMITH           ");
    std::string accented = "\x82t\xA4";  // é t ñ in code page 437 stay as they are
    FitText(accented, 4);
    EXPECT_EQ(accented, "\x82T\xA4 ");
    std::string tooLong = "abcdef";
    FitText(tooLong, 3);
    EXPECT_EQ(tooLong, "ABC");  // never wider than its field
}

TEST(PadLeft10, RightAlignsTrimmedLabels) {
    const TextCase cases[] = {
        {" Putts ", "     Putts"},
        {"Penalties", " Penalties"},
        {"LongerThan10", "LongerThan10"},
    };
    for (TextCase c : cases) {
        PadLeft10(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

}  // namespace
}  // namespace tlh
