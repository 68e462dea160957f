// The reports on the headless machine: the printer-ready test, a printer that fails in the
// middle of a report, the runs over every golfer, and the Print menu.
#include "reports/print.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "data/files.h"
#include "platform/services.h"
#include "tests/reports/report_fixture.h"
#include "tests/testing/headless_fixture.h"
#include "ui/errors.h"
#include "ui/state.h"
#include "ui/strip.h"
#include "ui/windows.h"

namespace tlh {
namespace {

constexpr uint8_t kF1 = 59;
const std::string kRule(79, '-');

std::string Padded(std::string text, int16_t width = 20) {
    FitText(text, width);
    return text;
}

class PrintTest : public testing::HeadlessTest {
protected:
    PrintTest() {
        ResetProgramState();
        ResetDataStore();
        ProgramDefaults.oldestDate = "20-01-01";
        ProgramDefaults.newestDate = "29-12-31";
        ProgramDefaults.compareTo = "B";
        // Every message box shows its text to the test before it is answered.
        HelpTopicsHook = [this] {
            messages.push_back(ScreenAt(21, TopWindow().left + 1, TopWindow().width - 2));
        };
    }
    ~PrintTest() override {
        ResetDataStore();
        ResetProgramState();
    }

    // Courses OAK HILL, PINE VALLEY, ...: pars 4 4 3 4 5 4 3 4 5 on both nines.
    static int16_t AddCourse(const std::string& name) {
        const auto slot = static_cast<size_t>(CourseCount() + 1);
        CourseTable[slot] = testing::TestCourse(name);
        return static_cast<int16_t>(slot);
    }

    // A golfer with eighteen-hole rounds of par plus one on hole 1, on the courses given, one a
    // day from 26-05-01; the round file is written to the data directory.
    void AddGolfer(const std::string& name, const std::string& base,
                   const std::vector<std::string>& courses) {
        const auto slot = static_cast<size_t>(GolferCount() + 1);
        GolferTable[slot] = GolferRecord{Padded(name), Padded(base, 8) + ".GLF"};
        std::string bytes;
        int day = 1;
        for (const std::string& course : courses) {
            RoundRecord round;
            round.golfer = Padded(name);
            round.course = Padded(course);
            round.date = "26-05-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
            ++day;
            round.holes = 18;
            round.nine = "N";
            for (size_t h = 1; h <= 18; ++h) {
                round.scores[h] = CourseTable[1].par[h];
            }
            ++round.scores[1];
            bytes += EncodeRoundRecord(round);
        }
        data.Write(base + ".GLF", bytes);
    }

    static void Select(size_t golfer, int16_t course) {
        CurrentSelection.golferName = GolferTable[golfer].name;
        CurrentSelection.golferFile = GolferTable[golfer].fileName;
        CurrentSelection.courseSlot = course;
        CurrentSelection.courseName = CourseTable[static_cast<size_t>(course)].name;
        CurrentSelection.golferChanged = true;
        ReloadRounds();
    }

    // Shows the next message box's text to the test, then answers it with the key.
    void Answer(const std::string& key) { console.Extended(kF1).Type(key); }

    // Fails the n-th printed line (counted from 1) of the job with an I/O error.
    void FailPrintedLine(int n) {
        machine.dos.failStep = [n, count = 0](std::string_view step) mutable {
            return step == "print" && ++count == n ? EIO : 0;
        };
    }

    std::string Printed() const { return data.Read("printer.txt"); }

    std::vector<std::string> messages;
};

const std::string kCourseTop = "\n" + testing::kCourseListingTop;

TEST_F(PrintTest, APrinterNotReadyPrintsNothing) {
    AddCourse("Oak Hill");
    machine.config.printer = data.File("no such directory/printer.txt");
    Answer("\r");
    PrintCourseListing();
    EXPECT_EQ(messages, std::vector<std::string>{"Printer Not Ready"});
    EXPECT_FALSE(data.Has("no such directory"));
}

// The printer fails on the second course's line; N goes on, and the listing stops at its
// next look at the flag. The printer keeps what reached it.
TEST_F(PrintTest, APrinterFailingMidReportAnsweredNoStopsTheListing) {
    AddCourse("Oak Hill");
    AddCourse("Pine Valley");
    AddCourse("Quail Run");
    // 10 lines of header and headings, the first course in 2, the second's line end and name.
    FailPrintedLine(15);
    Answer("n");
    PrintCourseListing();
    EXPECT_EQ(messages, std::vector<std::string>{"Device I/O Error - Return to DOS? (Yes/no)"});
    EXPECT_EQ(Printed(),
              kCourseTop +
                  "OAK HILL              4 4 3 4 5 4 3 4 5  36  4 4 3 4 5 4 3 4 5  36  72 71.2  125\n"
                  "PINE VALLEY         ");
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(ErrorHandlerInForce(), ErrorHandlerKind::File);
}

// 11 lines of header, course block and round heading come before the first round line.
class RoundsListingFailureTest : public PrintTest {
protected:
    RoundsListingFailureTest() {
        AddCourse("Oak Hill");
        AddGolfer("Ann Lee", "ANN", {"Oak Hill", "Oak Hill", "Oak Hill"});
        Select(1, 1);
    }
};

const std::string kFirstRound =
    "26-05-01  5  4  3  4  5  4  3  4  5   37   4  4  3  4  5  4  3  4  5   36    73\n";

// A failed round line ends the round lines; the page still gets its form feed.
TEST_F(RoundsListingFailureTest, AFailedRoundLineGoesOnToTheClosingFormFeed) {
    FailPrintedLine(13);
    Answer("n");
    PrintRoundsListing();
    EXPECT_EQ(messages, std::vector<std::string>{"Device I/O Error - Return to DOS? (Yes/no)"});
    EXPECT_TRUE(Printed().ends_with(
        "--Date--------------Front------------Out--------------Back-------------In-Total\n" +
        kFirstRound + "\f\n"))
        << Printed();
}

// The statistics are tested once, after their last line: the lines after a failure are
// still sent, and a second failure in the same job asks no second question.
TEST_F(RoundsListingFailureTest, AJobAsksOnceAndGoesOnToItsNextLookAtTheFlag) {
    machine.dos.failStep = [count = 0](std::string_view step) mutable {
        return step == "print" && ++count >= 16 && count <= 17 ? EIO : 0;
    };
    Answer("n");
    PrintRoundsListing();
    EXPECT_EQ(messages, std::vector<std::string>{"Device I/O Error - Return to DOS? (Yes/no)"});
    const std::string printed = Printed();
    EXPECT_NE(printed.find(
                  "26-05-03  5  4  3  4  5  4  3  4  5   37   4  4  3  4  5  4  3  4  5   36    73\n"
                  "\n"
                  "Best:     5  4  3  4  5  4  3  4  5   37"),
              std::string::npos)
        << printed;
    EXPECT_TRUE(printed.ends_with(kRule + "\n\f\n"));
}

TEST_F(PrintTest, AllGolfersForACourseWithAnEvenNumberOfSummariesEndsWithTwoFormFeeds) {
    AddCourse("Oak Hill");
    AddCourse("Pine Valley");
    AddGolfer("Ann Lee", "ANN", {"Oak Hill"});
    AddGolfer("Bob Ray", "BOB", {"Pine Valley"});
    AddGolfer("Cy Dunn", "CY", {"Oak Hill", "Pine Valley"});
    Select(1, 1);
    PrintAllGolfersForCourse();
    const std::string printed = Printed();
    EXPECT_NE(printed.find("Summary including all courses for: ANN LEE\n"), std::string::npos);
    EXPECT_EQ(printed.find("BOB RAY"), std::string::npos);
    // Cy's summary counts both courses; the page is full after it.
    EXPECT_TRUE(printed.ends_with(
        "Golfer:  CY DUNN                            Handicap, Nines: 0\n"
        "--------------------Front------------Out--------------Back-------------In-Total\n"
        "Average:  5  4  3  4  5  4  3  4  5   37   4  4  3  4  5  4  3  4  5   36    73\n"
        "Best:     5  4  3  4  5  4  3  4  5   37   4  4  3  4  5  4  3  4  5   36    73\n"
        "Percent: :: :: :: :: :: :: :: :: ::  100  :: :: :: :: :: :: :: :: ::  100   100\n" +
        kRule + "\n" +
        "Avg. Deviation: Front Nine:   0.0     Back Nine:    0.0     Total:     0.0\n"
        "   Performance:    Par 3's:   3.0       Par 4's:    4.1   Par 5's:     5.0\n" +
        kRule + "\n" +
        "Percent: Eagles:  0  Birdies:  0  Pars: 94  Bogeys:  6  Doubles:  0 Triples:  0\n" +
        kRule + "\n" +
        "\n"
        "Summary including all courses for: CY DUNN\n" +
        kRule + "\n" +
        "Average +- Par: Front Nine:   1.0     Back Nine:    0.0  Eighteen:     1.0\n"
        "Avg. Deviation: Front Nine:   0.0     Back Nine:    0.0  Eighteen:     0.0\n"
        "   Performance:    Par 3's:   3.0       Par 4's:    4.1   Par 5's:     5.0\n"
        "      Handicap:        All:    NA      Selected:     NA Nine Hole:     0.0\n"
        "Percent:Eagles:   0  Birdies:  0  Pars: 94  Bogeys:  6  Doubles:  0 Triples:  0\n" +
        kRule + "\n" +
        "\f\n"
        "\f\n"))
        << printed;
    EXPECT_EQ(CurrentSelection.golferName, Padded("ANN LEE"));
    EXPECT_EQ(RoundTable[1].golfer, Padded("ANN LEE"));
    EXPECT_EQ(RoundCount(), 1);
}

TEST_F(PrintTest, AGolferWithoutRoundsStillGetsASummaryOfTheDatabase) {
    AddCourse("Oak Hill");
    AddGolfer("Ann Lee", "ANN", {"Oak Hill"});
    AddGolfer("Dee Fox", "DEE", {});
    Select(1, 1);
    PrintAllGolfersSummary();
    EXPECT_TRUE(Printed().ends_with("\n" + testing::kAllRoundsSummaryTop +
                                    testing::ZeroSummary("DEE FOX") + "\f\n"));
}

TEST_F(PrintTest, PInThePrintMenuPrintsAllRoundsNeverAllStats) {
    AddCourse("Oak Hill");
    AddGolfer("Ann Lee", "ANN", {"Oak Hill"});
    Select(1, 1);
    console.Type("p").Esc();
    PrintMenu();
    EXPECT_NE(Printed().find("Rounds Listing"), std::string::npos);
    EXPECT_EQ(Printed().find("Statistics Listing"), std::string::npos);
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(PrintTest, EveryPrintItemNeedsAGolferAndACourse) {
    AddCourse("Oak Hill");
    console.Type("c");
    Answer("\r");
    PrintMenu();
    EXPECT_EQ(messages, std::vector<std::string>{"Golfer/Course Not Selected"});
    EXPECT_FALSE(data.Has("printer.txt"));
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
