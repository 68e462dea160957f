// The export: the golf of the data directory as courses.csv, golfers.csv and rounds.csv.
#pragma once

#include <string>

#include "cli/cli_data.h"
#include "cli/cli_formats.h"

namespace tlh {

// One file of the export, UTF-8 with a header row and LF line ends: every course, and the
// golfers and rounds of every golfer or of the golfer at `golfer` alone (-1: every golfer).
// Rounds come golfer by golfer in list order, each golfer's in the order of the round file.
// Pure.
std::string ExportCsv(const GolfData& data, CsvKind kind, int golfer);

}  // namespace tlh
