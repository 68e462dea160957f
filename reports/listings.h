// The course and golfer listings as the printer receives them.
#pragma once

#include <string>

#include "data/files.h"
#include "reports/report.h"

namespace tlh {

// Every course of the table, 49 to a page, each on one line of exactly 80 columns.
Report CourseListingReport(const CourseTableType& courses, const std::string& date);

// Every golfer of the table with the round-file name, 45 to a page.
Report GolferListingReport(const GolferTableType& golfers, const std::string& date);

}  // namespace tlh
