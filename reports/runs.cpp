// The runs of the statistics report: every course of the selected golfer, every golfer of the
// selected course, the rounds listing, the rounds summary and the summary of all golfers. The
// runs over many golfers or courses build the whole job first, showing how far they are, and
// put the selection back as it was before they send it.
#include <string>

#include "data/files.h"
#include "entry/prompts.h"
#include "platform/services.h"
#include "reports/golferstats.h"
#include "reports/print.h"
#include "reports/runs.h"
#include "reports/sink.h"
#include "stats/roundstats.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// Summaries on a page: the runs count them, they do not measure lines.
constexpr int kCourseSummariesPerPage = 2;
constexpr int kGolferSummariesPerPage = 4;

void AddFormFeed(Report& report) {
    StartPart(report);
    PrintLine(report, std::string(1, kFormFeed));
}

// A small window that tells how far a run over the database has got.
void OpenWorkingWindow() {
    OpenWindow(11, 25, 3, 32, ColourAttribute(0, 7), 1, 1, ExplodeWindows);
    WindowTitle(2, FrameTitle("Printing"));
}

void ShowWorking(const std::string& what, int16_t done, int16_t total) {
    WindowPrint(1, 2, what + " " + std::to_string(done) + " of " + std::to_string(total) + "   ");
    ShowProgress();
}

// Whether the round table holds a round of the course before its first slot without a course.
bool HasRoundOnCourse(const std::string& courseName) {
    for (size_t slot = 1; slot < RoundTable.size() && !IsBlankText(RoundTable[slot].course);
         ++slot) {
        if (RoundTable[slot].course == courseName) {
            return true;
        }
    }
    return false;
}

void SelectGolfer(const std::string& name, const std::string& file) {
    CurrentSelection.golferName = name;
    CurrentSelection.golferFile = file;
    CurrentSelection.golferChanged = true;
    ReloadRounds();
}

// The statistics report of every golfer of the table in the form, with a form feed after
// every `perPage` reports added; `onlyWithRounds` passes over golfers without a round of the
// selected course. The selected golfer and their rounds are back in place afterwards.
int16_t AddEveryGolfer(Report& report, int16_t form, const std::string& title, int perPage,
                       bool onlyWithRounds) {
    const std::string name = CurrentSelection.golferName;
    const std::string file = CurrentSelection.golferFile;
    const std::string date = SystemDate();
    const int16_t golfers = GolferCount();
    int16_t added = 0;
    OpenWorkingWindow();
    for (size_t slot = 1; slot < 97 && !IsBlankText(GolferTable[slot].name); ++slot) {
        ShowWorking("Golfer", static_cast<int16_t>(slot), golfers);
        SelectGolfer(GolferTable[slot].name, GolferTable[slot].fileName);
        if (onlyWithRounds && !HasRoundOnCourse(CurrentSelection.courseName)) {
            continue;
        }
        if (AddGolferStatistics(report, form, title, date) && ++added % perPage == 0) {
            AddFormFeed(report);
        }
    }
    CloseWindow();
    SelectGolfer(name, file);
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
    LoadRoundFile(CurrentSelection.golferFile);
    const int16_t selected = CurrentSelection.courseSlot;
    const std::string date = SystemDate();
    const int16_t courses = CourseCount();
    Report report;
    int16_t added = 0;
    OpenWorkingWindow();
    for (int16_t slot = 1; slot < 65 && !IsBlankText(CourseTable[static_cast<size_t>(slot)].name);
         ++slot) {
        ShowWorking("Course", slot, courses);
        CurrentSelection.courseSlot = slot;
        CurrentSelection.courseName = CourseTable[static_cast<size_t>(slot)].name;
        if (!HasRoundOnCourse(CurrentSelection.courseName)) {
            continue;
        }
        if (AddGolferStatistics(report, kCourseSummaryForm, "All Courses - Selected Golfer",
                                date) &&
            ++added % kCourseSummariesPerPage == 0) {
            AddFormFeed(report);
        }
    }
    CloseWindow();
    if (added > 0) {
        AddFormFeed(report);
    }
    CurrentSelection.courseSlot = selected;
    CurrentSelection.courseName = CourseTable[static_cast<size_t>(selected)].name;
    SendReport(report);
}

void PrintAllGolfersForCourse() {
    if (!ReadyForEveryGolfer()) {
        return;
    }
    Report report;
    if (AddEveryGolfer(report, kCourseSummaryForm, "All Golfers - Selected Course",
                       kCourseSummariesPerPage, true) > 0) {
        AddFormFeed(report);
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
    for (size_t slot = 1; slot <= 100; ++slot) {
        found = found || RoundTable[slot].course == CurrentSelection.courseName;
    }
    if (!found) {
        ShowNotice("No Rounds Entered");
        return;
    }
    Report report;
    AddGolferStatistics(report, kCourseSummaryForm, "Rounds Summary", SystemDate());
    AddFormFeed(report);
    SendReport(report);
}

void PrintAllGolfersSummary() {
    if (!ReadyForEveryGolfer()) {
        return;
    }
    Report report;
    AddEveryGolfer(report, kAllCoursesForm, "All Rounds Summary", kGolferSummariesPerPage,
                   false);
    AddFormFeed(report);
    SendReport(report);
}

}  // namespace tlh
