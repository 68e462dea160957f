// The statistics report of one golfer on one course in its three forms, and the figures it is
// laid out from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "reports/report.h"
#include "stats/roundstats.h"
#include "stats/summary.h"

namespace tlh {

// The forms of the report.
inline constexpr int16_t kRoundsListingForm = 0;  // course block, round lines, statistics
inline constexpr int16_t kCourseSummaryForm = 1;  // course block and statistics
inline constexpr int16_t kAllCoursesForm = 2;     // the all-courses summary only

// Everything the report prints, gathered before it is laid out.
struct GolferReportData {
    std::string golferName;  // 20 characters
    std::string courseName;  // 20 characters
    CourseRecord course;     // the course of courseName
    std::string compareTo;   // "P", "B" or "D"
    // The rounds-listing form's round lines: the golfer's rounds of the course inside the date
    // window, in the order of the round table.
    std::vector<RoundRecord> rounds;
    RoundStatistics statistics;        // the course
    std::string handicapText;          // "All/Selected"
    std::string nineHandicapText;      // "/Nines"
    CourseSummaryTableType summary{};  // all courses
    // All courses and the date window: 1 eagles, 2 birdies, 3 pars, 4 bogeys, 5 double and
    // 6 triple bogeys, 7 others.
    std::array<float, 9> typePercents{};
};

// The report of the form with the title as its header's second line. The rounds-listing form
// ends with a form feed of its own; the other two leave their placing on pages to the caller.
Report GolferStatisticsReport(int16_t form, const std::string& title, const std::string& date,
                              const GolferReportData& data);

// The statistics block (ten lines) and the all-courses summary (nine lines), each line without
// its line end.
std::vector<std::string> StatisticsBlockLines(const RoundStatistics& statistics);
std::vector<std::string> AllCoursesSummaryLines(const GolferReportData& data);

}  // namespace tlh
