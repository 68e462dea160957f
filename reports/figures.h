// The figures of the statistics report gathered from a golfer's rounds on a course, through
// the statistics engine, the handicaps and the all-courses summary.
#pragma once

#include <array>

#include "data/files.h"
#include "reports/golferstats.h"
#include "stats/roundstats.h"

namespace tlh {

// The golfer's figures on the input's course: its round statistics, the handicaps, the
// all-courses summary and score types, and (with the rounds-listing form) the round lines.
GolferReportData GatherGolferReportData(int16_t form, const StatisticsInput& input,
                                        const std::string& golferName);

// Percent of the holes played on every course inside the date window by score type against
// par: 1 eagles, 2 birdies, 3 pars, 4 bogeys, 5 double, 6 triple bogeys, 7 four or more over.
// Double eagles are counted in the total but not reported; element 0 is not used.
std::array<float, 9> AllCoursesTypePercents(const RoundTableType& rounds,
                                            const CourseTableType& courses,
                                            const std::string& oldestDate,
                                            const std::string& newestDate);

}  // namespace tlh
