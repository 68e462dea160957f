// The Print menu and the builders of its reports. A builder reads the tables and the
// selection and gives the report's text; the Print menu checks the printer, builds the
// report and sends it as one print job.
#pragma once

#include "reports/catalog.h"
#include "ui/pulldown.h"

namespace tlh {

// The Print pull-down of the main menu, until the user leaves it.
void PrintMenu();
// Its ten items, hot keys and descriptions.
const MenuTable& PrintMenuTable();

// Prints the report as its Print menu item does: reads the golfer's rounds afresh when it
// wants them, checks the printer, builds the report, then sends it or shows its notice.
void PrintReportEntry(const ReportEntry& entry);

BuiltReport BuildCourseListing(const ReportRequest& request);
BuiltReport BuildGolferListing(const ReportRequest& request);
BuiltReport BuildStatisticsListing(const ReportRequest& request);
BuiltReport BuildNameTitlesForm(const ReportRequest& request);
BuiltReport BuildGolferRankings(const ReportRequest& request);

// The runs of the statistics report.
BuiltReport BuildAllCoursesForGolfer(const ReportRequest& request);
BuiltReport BuildAllGolfersForCourse(const ReportRequest& request);
BuiltReport BuildRoundsListing(const ReportRequest& request);
BuiltReport BuildRoundsSummary(const ReportRequest& request);
BuiltReport BuildAllGolfersSummary(const ReportRequest& request);

}  // namespace tlh
