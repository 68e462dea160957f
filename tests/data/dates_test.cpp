// The program's one calendar order of "yy-mm-dd" dates across 2000, the date window's ends
// (the DOS calendar's first and last day as open ends), and a DOS round file in text order
// taken into the calendar order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "tests/data/record_bytes.h"

namespace tlh {
namespace {

using namespace tlh::testing;

TEST(DateOrderTest, ShouldOrderTwoDigitYearsFrom1980To2079) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // of a against b
    };
    const Case cases[] = {
        {"79-12-31", "80-01-01", 1},   // 2079 after 1980
        {"99-12-31", "00-01-01", -1},  // the last day of 1999, then 2000
        {"98-05-01", "24-05-01", -1},
        {"24-05-01", "24-05-01", 0},
        {"24-05-01", "24-05-02", -1},
        {"95      ", "95-01-01", -1},  // a short date comes before every day of its year
        {"95      ", "94-12-31", 1},
        {"05      ", "99-12-31", 1},
        {"8       ", "80-01-01", 1},  // "8" is below "80": the year is of the 2000s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CompareDates(c.a, c.b), c.order);
        EXPECT_EQ(CompareDates(c.b, c.a), -c.order);
    }
}

TEST(DateOrderTest, ShouldTestTheWindowInTheCalendarWithTheDosEndsOpen) {
    struct Case {
        const char* date;
        const char* oldest;
        const char* newest;
        bool bothIn;     // both end days included
        bool neitherIn;  // both end days left out
    };
    const Case cases[] = {
        // The DOS window, carried over in a default.dft, admits this century.
        {"26-03-14", "80-01-01", "99-12-31", true, true},
        {"80-01-01", "80-01-01", "99-12-31", true, false},
        {"99-12-31", "80-01-01", "99-12-31", true, true},
        // The window used without a default.dft admits its own end days too.
        {"00-01-01", "00-01-01", "99-12-31", true, true},
        {"79-12-31", "00-01-01", "99-12-31", true, true},
        // A window across 2000.
        {"96-06-01", "95-01-01", "05-12-31", true, true},
        {"05-12-31", "95-01-01", "05-12-31", true, false},
        {"06-01-01", "95-01-01", "05-12-31", false, false},
        {"94-12-31", "95-01-01", "05-12-31", false, false},
        // A short oldest date admits its whole year.
        {"95-01-01", "95      ", "99-12-31", true, true},
        {"94-12-31", "95      ", "99-12-31", false, false},
        // A short newest date runs to the end of the year or month it names.
        {"02-12-31", "95-01-01", "02      ", true, false},
        {"02-06-15", "95-01-01", "02", true, false},
        {"03-01-01", "95-01-01", "02      ", false, false},
        {"01-12-31", "95-01-01", "02      ", true, true},
        {"02-05-31", "95-01-01", "02-05   ", true, false},
        {"02-06-01", "95-01-01", "02-05", false, false},
        {"99-12-31", "95-01-01", "99      ", true, false},
        // Each DOS end at the other end of the window is a day like any other.
        {"99-12-30", "99-12-31", "99-12-31", false, false},
        {"00-01-01", "99-12-31", "05-12-31", true, true},
        {"99-12-31", "00-01-01", "00-01-01", true, true},
        {"00-01-01", "80-01-01", "00-01-01", true, false},
        {"00-01-02", "80-01-01", "00-01-01", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " in " + c.oldest + " .. " + c.newest);
        EXPECT_EQ(InDateWindow(c.date, c.oldest, c.newest), c.bothIn);
        EXPECT_EQ(FromOldest(c.date, c.oldest, WindowDay::Excluded) &&
                      UpToNewest(c.date, c.newest, WindowDay::Excluded),
                  c.neitherIn);
    }
}

TEST(DateOrderTest, ShouldCountDaysAcross2000) {
    EXPECT_EQ(DayNumber("00-01-01") - DayNumber("99-12-31"), 1);
    EXPECT_EQ(DayNumber("00-03-01") - DayNumber("00-02-28"), 2);  // 2000 was a leap year
    EXPECT_EQ(DayNumber("26-05-01") - DayNumber("25-05-01"), 365);
    EXPECT_EQ(DayNumber("79-12-31") - DayNumber("80-01-01"), 100 * 365 + 24);
}

class RoundFileOrderTest : public DataTest {};

// The DOS program wrote rounds in the text order of their dates: the 2000s first.
TEST(DateOrderTest, ShouldTakeOnlyDaysOfTheCalendarAsTypedDates) {
    const std::pair<const char*, bool> cases[] = {
        {"26-05-17", true},  {"80-01-01", true},   {"79-12-31", true},  {"24-02-29", true},
        {"00-02-29", true},  // 2000 is a leap year
        {"26-02-29", false}, {"26-02-30", false},  {"26-04-31", false}, {"26-13-01", false},
        {"26-00-10", false}, {"26-05-00", false},  {"26-5-17 ", false}, {"26-5-17", false},
        {"26/05/17", false}, {"2026-05-", false},  {"        ", false}, {"", false},
        {"26-05-1x", false}, {"26-05-171", false},
    };
    for (const auto& [date, day] : cases) {
        EXPECT_EQ(IsCalendarDay(date), day) << date;
    }
}

TEST_F(RoundFileOrderTest, ShouldLoadADosFileInTextOrderIntoTheCalendarAndWriteItBackSo) {
    const std::vector<std::pair<std::string, std::string>> inFile = {
        {"02-05-01", "LATER A"}, {"02-05-01", "LATER B"}, {"24-06-01", "NEWEST"},
        {"97-07-01", "OLDEST"},  {"99-12-31", "OLD B"},   {"99-12-31", "OLD C"},
    };
    std::string bytes;
    for (const auto& [date, course] : inFile) {
        bytes += RoundBytes(course, date, "ANN");
    }
    data.Write("ANN.GLF", bytes);
    CurrentSelection.golferFile = "ANN     .GLF";
    LoadRoundFile(CurrentSelection.golferFile);

    const std::vector<std::string> inOrder = {"OLDEST",  "OLD B",   "OLD C",
                                              "LATER A", "LATER B", "NEWEST"};
    std::vector<std::string> loaded;
    for (int16_t slot = 1; slot <= RoundCount(); ++slot) {
        const std::string& course = RoundTable[static_cast<size_t>(slot)].course;
        loaded.push_back(course.substr(0, course.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(loaded, inOrder);
    EXPECT_EQ(data.Read("ANN.GLF"), bytes) << "loading leaves the file as it is";

    WriteRoundFile();
    std::string written;
    for (const std::string& course : inOrder) {
        for (const auto& [date, name] : inFile) {
            if (name == course) {
                written += RoundBytes(course, date, "ANN");
            }
        }
    }
    EXPECT_EQ(data.Read("ANN.GLF"), written);
}

TEST_F(RoundFileOrderTest, ShouldReadAnotherGolfersFileIntoTheCalendarToo) {
    data.Write("BOB.GLF",
               RoundBytes("NEW", "01-01-01", "BOB") + RoundBytes("OLD", "99-01-01", "BOB"));
    RoundTableType table;
    ReadRoundFile("BOB     .GLF", table);
    EXPECT_EQ(table[1].course, Field("OLD", 20));
    EXPECT_EQ(table[2].course, Field("NEW", 20));
    EXPECT_TRUE(IsBlankText(table[3].golfer));
}

}  // namespace
}  // namespace tlh
