// The Print menu and the reports it prints. Each report checks the printer, builds its text
// from the tables and the selection, and sends it as one print job.
#pragma once

#include <cstdint>
#include <string>

#include "ui/pulldown.h"

namespace tlh {

// The Print pull-down of the main menu, until the user leaves it.
void PrintMenu();
// Its ten items, hot keys and descriptions.
const MenuTable& PrintMenuTable();

void PrintCourseListing();
void PrintGolferListing();

// The statistics report of the selected golfer on the selected course in one of its forms
// (kRoundsListingForm, kCourseSummaryForm, kAllCoursesForm) with the title as header line 2.
void PrintGolferStatistics(int16_t form, const std::string& title);

// The five runs of the statistics report.
void PrintAllCoursesForGolfer();
void PrintAllGolfersForCourse();
void PrintRoundsListing();
void PrintRoundsSummary();
void PrintAllGolfersSummary();

void PrintStatisticsListing();
void PrintNameTitlesForm();

}  // namespace tlh
