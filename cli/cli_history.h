// The history command: a golfer's rounds of the history file and the round file together,
// oldest first, a line each with the World Handicap System figures of its day, as a listing or
// as CSV, and the Handicap Index over time as an SVG picture. Private to the command line's
// files.
#pragma once

#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_commands.h"
#include "cli/cli_data.h"
#include "data/records.h"
#include "stats/whs.h"

namespace tlh {

// What the commands on one golfer's WHS figures work from: the data directory read, the
// tables filled as the start-up load fills them, and the golfer's whole record (history and
// round file, oldest first) with its WHS record.
struct GolferFigures {
    GolfData data;
    std::vector<RoundRecord> rounds;
    HandicapIndexRecord record;
};

// Reads the data and takes the golfer --golfer names (or the selected one) and the course
// --course names; the command's error written and its exit status when it cannot, else 0.
int TakeGolferFigures(const std::string& command, const CommandArgs& parsed, CommandOutput& output,
                      GolferFigures& figures);

}  // namespace tlh
