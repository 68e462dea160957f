// The runs of the statistics report: every course of the selected golfer, every golfer of the
// selected course, the rounds listing, the rounds summary and the summary of all golfers. The
// runs over many golfers or courses read each golfer's round file into a table of their own,
// so the selection and the round table stay as they are, and tell how far they are.
#include <string>

#include "data/files.h"
#include "data/rules.h"
#include "reports/golferstats.h"
#include "reports/print.h"
#include "reports/runs.h"
#include "stats/roundstats.h"
#include "ui/state.h"

namespace tlh {

namespace {

// Summaries on a page: the runs count them, they do not measure lines.
constexpr int kCourseSummariesPerPage = 2;
constexpr int kGolferSummariesPerPage = 4;

// The run's progress to whoever shows it, if anyone does.
struct Progress {
    ReportProgress* shown;
    void Begin() const {
        if (shown != nullptr) {
            shown->Begin();
        }
    }
    void Step(const std::string& what, int16_t done, int16_t total) const {
        if (shown != nullptr) {
            shown->Step(what, done, total);
        }
    }
    void End() const {
        if (shown != nullptr) {
            shown->End();
        }
    }
};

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
                       bool onlyWithRounds, const ReportRequest& request) {
    const StatisticsInput selected = MakeSelectionInput();
    const int16_t golfers = GolferCount();
    const Progress progress{request.progress};
    RoundTableType rounds;
    int16_t added = 0;
    progress.Begin();
    for (size_t slot = 1; slot <= kMaxGolfers && !IsBlankText(GolferTable[slot].name); ++slot) {
        progress.Step("Golfer", static_cast<int16_t>(slot), golfers);
        ReadGolferRounds(GolferTable[slot].fileName, rounds);
        const StatisticsInput input{rounds, selected.courses, selected.courseName,
                                    selected.courseSlot, selected.options};
        if (onlyWithRounds && !HasRoundOnCourse(rounds, input.courseName)) {
            continue;
        }
        if (AddGolferStatistics(report, form, title, request.date, input, GolferTable[slot].name) &&
            ++added % perPage == 0) {
            PrintFormFeed(report);
        }
    }
    progress.End();
    return added;
}

}  // namespace

BuiltReport BuildAllCoursesForGolfer(const ReportRequest& request) {
    if (IsBlankText(CurrentSelection.golferName)) {
        return {{}, "Golfer Not Selected"};
    }
    RoundTableType rounds;
    ReadGolferRounds(CurrentSelection.golferFile, rounds);
    const StatisticsInput selected = MakeSelectionInput();
    const StatisticsInput golfer{rounds, selected.courses, selected.courseName, selected.courseSlot,
                                 selected.options};
    const int16_t courses = CourseCount();
    const Progress progress{request.progress};
    BuiltReport built;
    int16_t added = 0;
    progress.Begin();
    for (int16_t slot = 1;
         slot <= kMaxCourses && !IsBlankText(CourseTable[static_cast<size_t>(slot)].name); ++slot) {
        progress.Step("Course", slot, courses);
        const StatisticsInput input = ChooseCourse(golfer, slot);
        if (HasRoundOnCourse(rounds, input.courseName) &&
            AddGolferStatistics(built.report, kCourseSummaryForm, "All Courses - Selected Golfer",
                                request.date, input, CurrentSelection.golferName) &&
            ++added % kCourseSummariesPerPage == 0) {
            PrintFormFeed(built.report);
        }
    }
    progress.End();
    if (added > 0) {
        PrintFormFeed(built.report);
    }
    return built;
}

BuiltReport BuildAllGolfersForCourse(const ReportRequest& request) {
    if (IsBlankText(CurrentSelection.courseName)) {
        return {{}, "Course Not Selected"};
    }
    BuiltReport built;
    if (AddEveryGolfer(built.report, kCourseSummaryForm, "All Golfers - Selected Course",
                       kCourseSummariesPerPage, true, request) > 0) {
        PrintFormFeed(built.report);
    }
    return built;
}

BuiltReport BuildRoundsListing(const ReportRequest& request) {
    BuiltReport built;
    AddGolferStatistics(built.report, kRoundsListingForm, "Rounds Listing", request.date,
                        MakeSelectionInput(), CurrentSelection.golferName);
    return built;
}

BuiltReport BuildRoundsSummary(const ReportRequest& request) {
    bool found = false;
    for (size_t slot = 1; slot <= kLastRoundSlot; ++slot) {
        found = found || RoundTable[slot].course == CurrentSelection.courseName;
    }
    if (!found) {
        return {{}, "No Rounds Entered"};
    }
    BuiltReport built;
    AddGolferStatistics(built.report, kCourseSummaryForm, "Rounds Summary", request.date,
                        MakeSelectionInput(), CurrentSelection.golferName);
    PrintFormFeed(built.report);
    return built;
}

BuiltReport BuildAllGolfersSummary(const ReportRequest& request) {
    if (IsBlankText(CurrentSelection.courseName)) {
        return {{}, "Course Not Selected"};
    }
    BuiltReport built;
    AddEveryGolfer(built.report, kAllCoursesForm, "All Rounds Summary", kGolferSummariesPerPage,
                   false, request);
    PrintFormFeed(built.report);
    return built;
}

}  // namespace tlh
