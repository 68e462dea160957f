// The statistics report of the selection added to a report being built, for the runs that
// put many of them into one print job.
#pragma once

#include <cstdint>
#include <string>

#include "reports/report.h"

namespace tlh {

// Adds the statistics report of the form for the selected golfer (whose rounds the round
// table holds) on the selected course, unless no golfer or course is selected or, in the
// rounds-listing form, no round lies in the date window. True when it was added.
bool AddGolferStatistics(Report& report, int16_t form, const std::string& title,
                         const std::string& date);

}  // namespace tlh
