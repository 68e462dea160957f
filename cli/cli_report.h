// The report command: every report of the table of reports (reports/catalog.h), as the
// printer receives it, written to standard output or a file.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_data.h"
#include "reports/catalog.h"

namespace tlh {

// The report the typed name stands for: its name or its Print menu item, without regard to
// case, surrounding blanks, or hyphens and underscores for blanks. nullptr for no report.
const ReportEntry* FindReport(std::string_view typed);

// The lines of report --list, and the reports' names for a message, `between` each two.
std::string ReportList();
std::string ReportNames(std::string_view between = ", ");

}  // namespace tlh
