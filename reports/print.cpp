// The reports of the Print menu that print one thing of the selection: the two listings, the
// statistics report of the selected golfer and course, the statistics listing and the name
// titles form. Each checks the printer first and sends its text as one job.
#include "reports/print.h"

#include "data/files.h"
#include "platform/services.h"
#include "reports/figures.h"
#include "reports/golferstats.h"
#include "reports/listings.h"
#include "reports/runs.h"
#include "reports/sink.h"
#include "reports/statslisting.h"
#include "stats/roundstats.h"
#include "ui/prompts.h"

namespace tlh {

namespace {

// Whether the input's rounds hold one of the golfer on the input's course inside the date
// window, both days included.
bool HasRoundInWindow(const StatisticsInput& input, const std::string& golferName) {
    for (const RoundRecord& round : input.rounds) {
        if (round.golfer == golferName && IsIncludedRound(round, input)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PrintCourseListing() {
    if (CheckPrinter()) {
        SendReport(CourseListingReport(CourseTable, SystemDate()));
    }
}

void PrintGolferListing() {
    if (CheckPrinter()) {
        SendReport(GolferListingReport(GolferTable, SystemDate()));
    }
}

bool AddGolferStatistics(Report& report, int16_t form, const std::string& title,
                         const std::string& date, const StatisticsInput& input,
                         const std::string& golferName) {
    if (IsBlankText(golferName) || IsBlankText(input.courseName) ||
        (form == kRoundsListingForm && !HasRoundInWindow(input, golferName))) {
        return false;
    }
    AppendReport(report, GolferStatisticsReport(form, title, date,
                                                GatherGolferReportData(form, input, golferName)));
    return true;
}

void PrintGolferStatistics(int16_t form, const std::string& title) {
    if (CheckRoundsAvailable() == 1 || !CheckPrinter()) {
        return;
    }
    Report report;
    if (AddGolferStatistics(report, form, title, SystemDate(), MakeSelectionInput(),
                            CurrentSelection.golferName)) {
        SendReport(report);
    }
}

void PrintStatisticsListing() {
    if (CheckRoundsAvailable() == 1 || !CheckPrinter()) {
        return;
    }
    const SelectionState& selection = CurrentSelection;
    if (!HasStatisticsInWindow(RoundTable, selection.courseName, ProgramDefaults.oldestDate,
                               ProgramDefaults.newestDate)) {
        ShowNotice("No Statistics Available");
        return;
    }
    const StatisticsListingData data{selection.golferName, selection.courseName,
                                     CourseTable[static_cast<size_t>(selection.courseSlot)],
                                     ProgramDefaults.statisticNames};
    SendReport(StatisticsListingReport(RoundTable, data, SystemDate()));
}

void PrintNameTitlesForm() {
    if (CheckPrinter()) {
        SendReport(NameTitlesFormReport(ProgramDefaults.statisticNames));
    }
}

}  // namespace tlh
