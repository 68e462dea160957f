// The pieces every report is laid out with, and the printer's own line ending at column 80.
#include "reports/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlh {
namespace {

// Statements of a report: the text and whether a line end follows it.
struct Printed {
    std::string text;
    bool lineEnd;
};

struct PaperCase {
    const char* name;
    std::vector<Printed> statements;
    std::string paper;
};

// Exactly one printed line of 80 columns; k79 stops one column short, so the next character
// printed lands in column 80.
const std::string k80(80, 'x');
const std::string k79(79, 'x');

// Filling column 80 ends the line by itself, and a line end that follows directly adds no second
// one: k80 gives a single "\n" whether ended or not. From column 79, "ab" puts its "a" in column
// 80 and its "b" on the next line.
TEST(Report, ALineOfEightyCharactersIsOnePrintedLineEndedOrNot) {
    const std::vector<PaperCase> cases = {
        {"eighty, ended", {{k80, true}, {"next", true}}, k80 + "\nnext\n"},
        {"eighty, not ended", {{k80, false}, {"next", true}}, k80 + "\nnext\n"},
        {"eighty in two statements", {{"x", false}, {k79, false}, {"\f", true}}, k80 + "\n\f\n"},
        {"seventy-nine, not ended", {{k79, false}, {"ab", true}}, k79 + "a\nb\n"},
        {"longer than the line", {{k80 + "yz", true}}, k80 + "\nyz\n"},
        {"empty lines stay", {{"", true}, {"", true}}, "\n\n"},
    };
    for (const PaperCase& c : cases) {
        Report report;
        for (const Printed& s : c.statements) {
            s.lineEnd ? PrintLine(report, s.text) : PrintUnended(report, s.text);
        }
        EXPECT_EQ(report.text, c.paper) << c.name;
    }
}

// The start column is (80 - length) / 2, with halves going to the even number: 9 characters give
// 35.5, so column 36 after 35 blanks; 11 give 34.5, so column 34 after 33. The 22 characters of
// the date line give 29 exactly.
TEST(CentredLine, AnOddLengthTakesTheHalfRoundedToEven) {
    EXPECT_EQ(CentredLine("123456789"), std::string(35, ' ') + "123456789");      // column 36
    EXPECT_EQ(CentredLine("12345678901"), std::string(33, ' ') + "12345678901");  // column 34
    EXPECT_EQ(CentredLine("Tallyholm"), std::string(35, ' ') + "Tallyholm");
    EXPECT_EQ(CentredLine("Printed On: 12-20-2026"),
              std::string(28, ' ') + "Printed On: 12-20-2026");
}

TEST(PrintReportHeader, FourCentredLines) {
    Report report;
    PrintReportHeader(report, "Rounds Summary", "01-02-2027");
    EXPECT_EQ(report.text,
              "                                   Tallyholm\n"
              "                                Rounds Summary\n"
              "                            Printed On: 01-02-2027\n"
              "                              ------------------\n");
}

TEST(PlainNumber, ABlankOrMinusTheDigitsAndABlank) {
    EXPECT_EQ(PlainNumber(72), " 72 ");
    // Widened to double, 71.2F is about 71.199997, so the number has to be rounded to single
    // precision digits to print as 71.2.
    EXPECT_EQ(PlainNumber(static_cast<double>(71.2F)), " 71.2 ");
    EXPECT_EQ(PlainNumber(-3), "-3 ");
    EXPECT_EQ(PlainNumber(0), " 0 ");
    // A fraction below one prints without its leading zero, while a plain 0 keeps its digit.
    EXPECT_EQ(PlainNumber(static_cast<double>(0.5F)), " .5 ");
}

// The colons depend on both field width and value: 100 in "###" gives " ::", but 66 prints
// normally there, and the wider fields print 100 right-aligned.
TEST(FormatHoleField, OnlyAThreeDigitHundredBecomesColons) {
    EXPECT_EQ(FormatHoleField("###", 100), " ::");
    EXPECT_EQ(FormatHoleField("###", 66), " 66");
    EXPECT_EQ(FormatHoleField("#####", 100), "  100");
    EXPECT_EQ(FormatHoleField("######", 100), "   100");
}

}  // namespace
}  // namespace tlh
