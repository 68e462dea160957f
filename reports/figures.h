// The figures of the statistics report gathered from a golfer's rounds on a course, through
// the statistics engine, the handicaps and the all-courses summary.
#pragma once

#include "data/files.h"
#include "reports/golferstats.h"
#include "stats/roundstats.h"

namespace tlh {

// The golfer's figures on the input's course: its round statistics, the handicaps, the
// all-courses summary and score types, and (with the rounds-listing form) the round lines.
GolferReportData GatherGolferReportData(int16_t form, const StatisticsInput& input,
                                        const std::string& golferName);

}  // namespace tlh
