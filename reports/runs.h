// The statistics report of one golfer on one course added to a report being built, for the
// runs that put many of them into one print job.
#pragma once

#include <cstdint>
#include <string>

#include "reports/report.h"
#include "stats/roundstats.h"

namespace tlh {

// Adds the statistics report of the form for the golfer whose rounds the input holds, on the
// input's course, unless the golfer or the course is blank or, in the rounds-listing form, no
// round of the golfer on the course lies in the date window. True when it was added.
bool AddGolferStatistics(Report& report, int16_t form, const std::string& title,
                         const std::string& date, const StatisticsInput& input,
                         const std::string& golferName);

}  // namespace tlh
