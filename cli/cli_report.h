// The report command: every report of the Print menu and the golfer rankings, as the printer
// receives them, written to standard output or a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/cli_data.h"
#include "stats/rankings.h"

namespace tlh {

// What a report needs selected before it can be printed.
enum class ReportNeeds : uint8_t { Nothing, Golfer, Course, GolferAndCourse };

// What a report is built from besides the tables, which hold the golf and the selection as
// the start-up load leaves them.
struct ReportRequest {
    std::string date;              // "mm-dd-yyyy", for the header's "Printed On:"
    int16_t rankedBy = kUnsorted;  // the rankings' sort criterion, 1 to 8
};

// The report's text in code page 437, lines ended by "\n", as the printer's paper shows it.
using ReportBuilder = std::string (*)(const ReportRequest& request);

struct ReportEntry {
    const char* name;         // as --list shows it and the command takes it
    const char* menuText;     // the Print menu item, which the command takes too
    const char* description;  // the menu's description of the item
    ReportNeeds needs;
    ReportBuilder build;
};

// The report the typed name stands for: its name or its Print menu item, without regard to
// case, surrounding blanks, or hyphens and underscores for blanks. nullptr for no report.
const ReportEntry* FindReport(std::string_view typed);

// The lines of report --list, and the reports' names for a message, `between` each two.
std::string ReportList();
std::string ReportNames(std::string_view between = ", ");

// Puts the golf into the tables and the selection as the start-up load does, the golfer and
// the course by their places in the lists (-1: none), and the golfer's rounds into the round
// table.
void LoadReportTables(const GolfData& data, int golfer, int course);

}  // namespace tlh
