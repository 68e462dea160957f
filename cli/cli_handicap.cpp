// The handicap command: a golfer's World Handicap System index, the Course Handicap it gives on
// a course, and the differentials it rests on, as the Handicap Index window of List Rounds
// shows them, over the golfer's whole record: the history file and the round file.
#include <array>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_data.h"
#include "cli/cli_history.h"
#include "cli/cli_report.h"
#include "data/files.h"
#include "platform/cp437.h"
#include "stats/whs.h"

namespace tlh {

int HandicapCommand(const CommandArgs& parsed, CommandOutput& output) {
    if (!parsed.operands.empty()) {
        return Fail(output, "handicap", "takes no " + parsed.operands[0], kExitUsageError);
    }
    GolferFigures figures;
    if (const int status = TakeGolferFigures("handicap", parsed, output, figures); status != 0) {
        return status;
    }
    const CourseRecord* shown =
        IsBlankText(CurrentSelection.courseName)
            ? nullptr
            : &CourseTable[static_cast<size_t>(CurrentSelection.courseSlot)];
    for (const std::string& line : HandicapIndexLines(figures.record, figures.rounds, shown)) {
        output.out += Cp437ToUtf8(line) + "\n";
    }
    return kExitSuccess;
}

}  // namespace tlh
