// The reports that print one thing of the tables or the selection: the two listings, the
// statistics listing, the name titles form and the golfer rankings.
#include "reports/print.h"

#include "data/files.h"
#include "reports/figures.h"
#include "reports/golferstats.h"
#include "reports/listings.h"
#include "reports/runs.h"
#include "reports/statslisting.h"
#include "stats/rankings.h"
#include "stats/roundstats.h"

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

BuiltReport BuildCourseListing(const ReportRequest& request) {
    return {CourseListingReport(CourseTable, request.date)};
}

BuiltReport BuildGolferListing(const ReportRequest& request) {
    return {GolferListingReport(GolferTable, request.date)};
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

BuiltReport BuildStatisticsListing(const ReportRequest& request) {
    const SelectionState& selection = CurrentSelection;
    if (!HasStatisticsInWindow(RoundTable, selection.courseName, ProgramDefaults.oldestDate,
                               ProgramDefaults.newestDate)) {
        return {{}, "No Statistics Available"};
    }
    const StatisticsListingData data{selection.golferName, selection.courseName,
                                     CourseTable[static_cast<size_t>(selection.courseSlot)],
                                     ProgramDefaults.statisticNames};
    return {StatisticsListingReport(RoundTable, data, request.date)};
}

BuiltReport BuildNameTitlesForm(const ReportRequest&) {
    return {NameTitlesFormReport(ProgramDefaults.statisticNames)};
}

// The golfer rankings as the rankings screen prints them after sorting once by the criterion:
// every listed golfer with rounds, each row from the golfer's round file.
BuiltReport BuildGolferRankings(const ReportRequest& request) {
    RankingRows rows;
    RankListedGolfers([&rows](const RankingRow& row) {
        rows.push_back(row);
        return true;
    });
    if (request.rankedBy != kUnsorted) {
        SortRankings(rows, request.rankedBy);
    }
    return {
        Report{GolferRankingsReport(rows, RankingCriterionName(request.rankedBy), request.date)}};
}

}  // namespace tlh
