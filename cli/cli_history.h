// The history command: a golfer's rounds of the history file and the round file together,
// oldest first, a line each with the World Handicap System figures of its day, as a listing or
// as CSV, and the Handicap Index over time as an SVG picture. Private to the command line's
// files.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_data.h"
#include "data/records.h"

namespace tlh {

// The whole record (history and round file, oldest first) of the golfer the selection names
// once LoadReportTables has filled the tables; empty when no golfer is selected.
std::vector<RoundRecord> SelectedWholeRecord(const GolfData& data);

int HistoryCommand(std::span<const std::string> args, CommandOutput& output);

}  // namespace tlh
