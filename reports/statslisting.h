// The statistics listing (the six counters of every round of a course, with their highest,
// lowest, average and total) and the name titles form, as the printer receives them.
#pragma once

#include <array>
#include <string>

#include "data/files.h"
#include "data/rules.h"
#include "reports/report.h"

namespace tlh {

struct StatisticsListingData {
    std::string golferName;                                 // 20 characters
    std::string courseName;                                 // 20 characters
    CourseRecord course;                                    // the course of courseName
    std::array<std::string, kCounters + 1> statisticNames;  // counters 1 to kCounters
};

// Whether a round of the course with counters lies inside the date window, either end day
// included, as the counter screens count it; only then is there a listing to print.
bool HasStatisticsInWindow(const RoundTableType& rounds, const std::string& courseName,
                           const std::string& oldestDate, const std::string& newestDate);

// Every round of the course that has counters, whatever its date, 47 to a page, and the
// summary of the six counters.
Report StatisticsListingReport(const RoundTableType& rounds, const StatisticsListingData& data,
                               const std::string& date);

// Seven blocks of the six counter names, three blanks to fill in beside each, on one page.
Report NameTitlesFormReport(const std::array<std::string, kCounters + 1>& statisticNames);

}  // namespace tlh
