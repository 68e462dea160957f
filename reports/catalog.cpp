// The table of the reports: the Print menu's nine in the order of its items, then the golfer
// rankings, which the rankings screen prints.
#include "reports/catalog.h"

#include <array>

#include "data/files.h"
#include "reports/print.h"

namespace tlh {

namespace {

// Ctrl-letters as the keyboard gives them.
constexpr char kCtrlC = 3;
constexpr char kCtrlG = 7;
constexpr char kCtrlP = 16;

using enum ReportNeeds;

// Items 5 and 7 share the hot key P: the pull-down takes the first, so P prints all rounds
// and "Print All Stats" is reached with the arrows or the mouse. The name titles form's
// description ends in two blanks, as the Print menu always showed it.
constexpr std::array kReports = {
    ReportEntry{"Course Listing", "Course Listing", 'C', "Print All Courses", Nothing, true, false,
                BuildCourseListing},
    ReportEntry{"Course Summaries", "Course Summaries", kCtrlC, "Print all Courses for Golfer",
                Golfer, true, false, BuildAllCoursesForGolfer},
    ReportEntry{"Golfer Listing", "Golfer Listing", 'G', "Print All Golfers", Nothing, true, false,
                BuildGolferListing},
    ReportEntry{"Golfer Summaries", "Golfer Summaries", kCtrlG, "Print all Golfers for Course",
                Course, true, false, BuildAllGolfersForCourse},
    ReportEntry{"All Rounds", "Print All Rounds", 'P', "Print All Rounds", GolferAndCourse, true,
                true, BuildRoundsListing},
    ReportEntry{"Rounds Summary", "Print Rounds Summary", kCtrlP, "Selected Course/Golfer Only",
                GolferAndCourse, true, true, BuildRoundsSummary},
    ReportEntry{"All Stats", "Print All Stats", 'P', "Print Statistics for Rounds", GolferAndCourse,
                true, false, BuildStatisticsListing},
    ReportEntry{"Name Form", "Name Stats Print", 'N', "Print Page of Name Titles  ", Nothing, true,
                false, BuildNameTitlesForm},
    ReportEntry{"Database Summaries", "Database Summaries", 'D', "Print Summaries-All Golfers",
                Course, true, false, BuildAllGolfersSummary},
    ReportEntry{"Golfer Rankings", "Golfer Rankings", '\0', "All golfers on all courses, ranked",
                Course, false, false, BuildGolferRankings},
};

}  // namespace

std::span<const ReportEntry> ReportTable() {
    return kReports;
}

void ReadSelectedRoundsAfresh() {
    CurrentSelection.golferChanged = true;
    ReloadRounds();
}

}  // namespace tlh
