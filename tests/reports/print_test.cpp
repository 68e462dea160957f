// The reports on the headless machine: the printer-ready test, a printer that fails in the
// middle of a report, the runs over every golfer, and the Print menu.
#include "reports/print.h"
#include "platform/keycodes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/files.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "tests/reports/report_fixture.h"
#include "tests/testing/headless_fixture.h"
#include "ui/errors.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {
namespace {

constexpr uint8_t kF1 = Scan::F1;
const std::string kRule(79, '-');

// FitText changes the string it is given, so the text is taken by value and the changed copy
// returned.
std::string Padded(std::string text, int16_t width = 20) {
    FitText(text, width);
    return text;
}

class PrintTest : public testing::HeadlessTest {
protected:
    PrintTest() {
        // The date range must enclose the rounds AddGolfer makes in May 2026.
        ProgramDefaults.oldestDate = "20-01-01";
        ProgramDefaults.newestDate = "29-12-31";
        // With bogey as the target, the extra stroke on hole 1 still counts as at target, so the
        // percentages come out at 100.
        ProgramDefaults.compareTo = "B";
        // Every message box shows its text to the test before it is answered.
        HelpTopicsHook = [this] {
            // Reads the message row between the window's first and last columns, hence left + 1
            // and width - 2.
            messages.push_back(ScreenAt(21, TopWindow().left + 1, TopWindow().width - 2));
        };
    }
    // Courses OAK HILL, PINE VALLEY, ...: pars 4 4 3 4 5 4 3 4 5 on both nines.
    static int16_t AddCourse(const std::string& name) {
        // Courses fill the table from slot 1 without gaps, so the count plus one is the next free
        // slot.
        const auto slot = static_cast<size_t>(CourseCount() + 1);
        CourseTable[slot] = testing::TestCourse(name);
        return static_cast<int16_t>(slot);
    }

    // A golfer with eighteen-hole rounds of par plus one on hole 1, on the courses given, one a
    // day from 26-05-01; the round file is written to the data directory.
    void AddGolfer(const std::string& name, const std::string& base,
                   const std::vector<std::string>& courses) {
        const auto slot = static_cast<size_t>(GolferCount() + 1);
        // The table holds the file name with its base padded to 8 characters, while the file
        // written at the end uses the plain base: "ANN     .GLF" in the table stands for ANN.GLF
        // on the disk.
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
                // The pars come from the first course whatever course the round is on. That works
                // because the test courses share their pars, but a course must be added before a
                // golfer.
                round.scores[h] = CourseTable[1].par[h];
            }
            // One bogey in 18 holes gives the expected figures: 17 / 18 prints as 94 percent pars
            // and 1 / 18 as 6 percent bogeys. The ten par 4s take 41 strokes, an average of 4.1,
            // and the round is 37 + 36 = 73.
            ++round.scores[1];
            bytes += EncodeRoundRecord(round);
        }
        // The file is written even when there are no courses, so such a golfer has an empty round
        // file and not a missing one.
        data.Write(base + ".GLF", bytes);
    }

    // Sets the golfer, the file and the course together before loading the rounds, so that the
    // round table belongs to the selection when printing starts.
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

    std::string Printed() const { return data.Read("printer.txt"); }

    // Prints the report of that name as its Print menu item does.
    static void PrintNamed(std::string_view name) {
        for (const ReportEntry& entry : ReportTable()) {
            if (name == entry.name) {
                PrintReportEntry(entry);
            }
        }
    }

    std::vector<std::string> messages;
};

const std::string kCourseTop = "\n" + testing::kCourseListingTop;

TEST_F(PrintTest, APrinterNotReadyPrintsNothing) {
    AddCourse("Oak Hill");
    machine.config.printer = data.File("no such directory/printer.txt");
    Answer("\r");
    PrintNamed("Course Listing");
    EXPECT_EQ(messages, std::vector<std::string>{"Printer Not Ready"});
    EXPECT_FALSE(data.Has("no such directory"));
}

// The course list as the printer: not ready, the list left whole, and the reason said once the
// screens are left.
TEST_F(PrintTest, APrinterSetToADataFileIsNotReadyAndLeavesItWhole) {
    AddCourse("Oak Hill");
    const std::string list = data.Read("Course.lst");
    machine.config.printer = data.File("COURSE.LST");
    Answer("\r");
    PrintNamed("Course Listing");
    EXPECT_EQ(messages, std::vector<std::string>{"Printer Not Ready"});
    EXPECT_EQ(data.Read("Course.lst"), list);
    ASSERT_EQ(machine.exitNotes.size(), 1U);
    EXPECT_TRUE(machine.exitNotes[0].ends_with(
        "COURSE.LST: the printer is a file Tallyholm keeps in the data directory; set "
        "TALLYHOLM_PRINTER to another"));
}

// A printer command that keeps the first 300 bytes and fails: the question, No, and the
// report has ended there. The printer keeps what reached it.
TEST_F(PrintTest, APrinterFailingMidReportAnsweredNoEndsTheReport) {
    AddCourse("Oak Hill");
    AddCourse("Pine Valley");
    AddCourse("Quail Run");
    machine.config.printer = "|head -c 300 >'" + data.File("kept.txt") + "'; exit 1";
    Answer("n");
    PrintNamed("Course Listing");
    EXPECT_EQ(messages, std::vector<std::string>{"Device I/O Error - Return to DOS? (Yes/no)"});
    EXPECT_EQ(data.Read("kept.txt"),
              (kCourseTop +
               "OAK HILL              4 4 3 4 5 4 3 4 5  36  4 4 3 4 5 4 3 4 5  36  72 71.2  125\n"
               "PINE VALLEY           4 4 3 4 5 4 3 4 5  36  4 4 3 4 5 4 3 4 5  36  72 71.2  125\n"
               "QUAIL RUN             4 4 3 4 5 4 3 4 5  36  4 4 3 4 5 4 3 4 5  36  72 71.2  125\n"
               "\f\n")
                  .substr(0, 300));
    EXPECT_EQ(FileErrorFlag, 0);
    EXPECT_EQ(ErrorHandlerInForce(), ErrorHandlerKind::File);
}

TEST_F(PrintTest, AllGolfersForACourseWithAnEvenNumberOfSummariesEndsWithTwoFormFeeds) {
    AddCourse("Oak Hill");
    AddCourse("Pine Valley");
    AddGolfer("Ann Lee", "ANN", {"Oak Hill"});
    AddGolfer("Bob Ray", "BOB", {"Pine Valley"});
    AddGolfer("Cy Dunn", "CY", {"Oak Hill", "Pine Valley"});
    Select(1, 1);
    PrintNamed("Golfer Summaries");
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
    PrintNamed("Database Summaries");
    EXPECT_TRUE(Printed().ends_with("\n" + testing::kAllRoundsSummaryTop +
                                    testing::ZeroSummary("DEE FOX") + "\f\n"));
}

TEST_F(PrintTest, PInThePrintMenuPrintsAllRoundsNeverAllStats) {
    AddCourse("Oak Hill");
    AddGolfer("Ann Lee", "ANN", {"Oak Hill"});
    Select(1, 1);
    // The p picks the item and prints, and Esc then closes the menu, which is still open after the
    // report.
    console.Type("p").Esc();
    PrintMenu();
    EXPECT_NE(Printed().find("Rounds Listing"), std::string::npos);
    EXPECT_EQ(Printed().find("Statistics Listing"), std::string::npos);
    // No window may stay open once the menu has returned.
    EXPECT_EQ(WindowCount, 0);
}

TEST_F(PrintTest, EveryPrintItemNeedsAGolferAndACourse) {
    AddCourse("Oak Hill");
    // A course exists but Select was not called, so the choice is refused before the printer file
    // is made. No Esc is queued: the menu ends by itself once the message is answered.
    console.Type("c");
    Answer("\r");
    PrintMenu();
    EXPECT_EQ(messages, std::vector<std::string>{"Golfer/Course Not Selected"});
    EXPECT_FALSE(data.Has("printer.txt"));
    EXPECT_EQ(WindowCount, 0);
}

}  // namespace
}  // namespace tlh
