// The runs of the statistics report: every course of the selected golfer, every golfer of the
// selected course, the rounds listing, the rounds summary and the summary of all golfers. The
// runs over many golfers or courses read each golfer's round file into a table of their own,
// so the selection and the round table stay as they are, and build the whole job first,
// showing how far they are.
#include <string>

#include "data/files.h"
#include "data/rules.h"
#include "platform/services.h"
#include "reports/golferstats.h"
#include "reports/print.h"
#include "reports/runs.h"
#include "reports/sink.h"
#include "stats/roundstats.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// Summaries on a page: the runs count them, they do not measure lines.
constexpr int kCourseSummariesPerPage = 2;
constexpr int kGolferSummariesPerPage = 4;

// A small window that tells how far a run over the database has got.
void OpenWorkingWindow() {
    OpenWindow(11, 25, 3, 32, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Printing"));
}

void ShowWorking(const std::string& what, int16_t done, int16_t total) {
    WindowPrint(1, 2, what + " " + std::to_string(done) + " of " + std::to_string(total) + "   ");
    ShowProgress();
}

// Whether the rounds hold one of the course before their first slot without a course.
bool HasRoundOnCourse(const RoundTableType& rounds, const std::string& courseName) {
    for (size_t slot = 1; slot < rounds.size() && !IsBlankText(rounds[slot].course); ++slot) {
        if (rounds[slot].course == courseName) {
            return true;
        }
    }
    return false;
}

// The golfer's rounds from the round file. A file that cannot be read has been reported by
// the file error handler; the golfer then has no rounds in the report.
void ReadGolferRounds(const std::string& fileName, RoundTableType& rounds) {
    ReadRoundFile(fileName, rounds);
    FileErrorFlag = 0;
}

// The statistics report of every golfer of the table in the form on the selected course,
// with a form feed after every `perPage` reports added; `onlyWithRounds` passes over golfers
// without a round of the course.
int16_t AddEveryGolfer(Report& report, int16_t form, const std::string& title, int perPage,
                       bool onlyWithRounds) {
    const StatisticsInput selected = MakeSelectionInput();
    const std::string date = SystemDate();
    const int16_t golfers = GolferCount();
    RoundTableType rounds;
    int16_t added = 0;
    OpenWorkingWindow();
    for (size_t slot = 1; slot <= kMaxGolfers && !IsBlankText(GolferTable[slot].name); ++slot) {
        ShowWorking("Golfer", static_cast<int16_t>(slot), golfers);
        ReadGolferRounds(GolferTable[slot].fileName, rounds);
        const StatisticsInput input{rounds, selected.courses, selected.courseName,
                                    selected.courseSlot, selected.options};
        if (onlyWithRounds && !HasRoundOnCourse(rounds, input.courseName)) {
            continue;
        }
        if (AddGolferStatistics(report, form, title, date, input, GolferTable[slot].name) &&
            ++added % perPage == 0) {
            PrintFormFeed(report);
        }
    }
    CloseWindow();
    return added;
}

// The runs over every golfer need a selected course and a ready printer.
bool ReadyForEveryGolfer() {
    if (IsBlankText(CurrentSelection.courseName)) {
        ShowNotice("Course Not Selected");
        return false;
    }
    return CheckPrinter();
}

}  // namespace

void PrintAllCoursesForGolfer() {
    if (!CheckPrinter()) {
        return;
    }
    if (IsBlankText(CurrentSelection.golferName)) {
        ShowNotice("Golfer Not Selected");
        return;
    }
    RoundTableType rounds;
    ReadGolferRounds(CurrentSelection.golferFile, rounds);
    const StatisticsInput selected = MakeSelectionInput();
    const StatisticsInput golfer{rounds, selected.courses, selected.courseName, selected.courseSlot,
                                 selected.options};
    const std::string date = SystemDate();
    const int16_t courses = CourseCount();
    Report report;
    int16_t added = 0;
    OpenWorkingWindow();
    for (int16_t slot = 1;
         slot <= kMaxCourses && !IsBlankText(CourseTable[static_cast<size_t>(slot)].name); ++slot) {
        ShowWorking("Course", slot, courses);
        const StatisticsInput input = ChooseCourse(golfer, slot);
        if (HasRoundOnCourse(rounds, input.courseName) &&
            AddGolferStatistics(report, kCourseSummaryForm, "All Courses - Selected Golfer", date,
                                input, CurrentSelection.golferName) &&
            ++added % kCourseSummariesPerPage == 0) {
            PrintFormFeed(report);
        }
    }
    CloseWindow();
    if (added > 0) {
        PrintFormFeed(report);
    }
    SendReport(report);
}

void PrintAllGolfersForCourse() {
    if (!ReadyForEveryGolfer()) {
        return;
    }
    Report report;
    if (AddEveryGolfer(report, kCourseSummaryForm, "All Golfers - Selected Course",
                       kCourseSummariesPerPage, true) > 0) {
        PrintFormFeed(report);
    }
    SendReport(report);
}

void PrintRoundsListing() {
    CurrentSelection.golferChanged = true;
    ReloadRounds();
    PrintGolferStatistics(kRoundsListingForm, "Rounds Listing");
}

void PrintRoundsSummary() {
    if (CheckRoundsAvailable() == 1) {
        ShowNotice("Golfer/Course Not Selected");
        return;
    }
    CurrentSelection.golferChanged = true;
    ReloadRounds();
    if (!CheckPrinter()) {
        return;
    }
    bool found = false;
    for (size_t slot = 1; slot <= kLastRoundSlot; ++slot) {
        found = found || RoundTable[slot].course == CurrentSelection.courseName;
    }
    if (!found) {
        ShowNotice("No Rounds Entered");
        return;
    }
    Report report;
    AddGolferStatistics(report, kCourseSummaryForm, "Rounds Summary", SystemDate(),
                        MakeSelectionInput(), CurrentSelection.golferName);
    PrintFormFeed(report);
    SendReport(report);
}

void PrintAllGolfersSummary() {
    if (!ReadyForEveryGolfer()) {
        return;
    }
    Report report;
    AddEveryGolfer(report, kAllCoursesForm, "All Rounds Summary", kGolferSummariesPerPage, false);
    PrintFormFeed(report);
    SendReport(report);
}

}  // namespace tlh
