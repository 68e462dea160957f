// The list command: the names of the golfers, the courses or the reports, one a line, for
// scripts and shell completion.
#include <algorithm>
#include <array>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_data.h"
#include "cli/cli_report.h"

namespace tlh {

int ListCommand(const CommandArgs& parsed, CommandOutput& output) {
    constexpr std::array kKinds = {"golfers", "courses", "reports"};
    if (parsed.operands.size() != 1 ||
        std::find(kKinds.begin(), kKinds.end(), parsed.operands[0]) == kKinds.end()) {
        return Fail(output, "list", "takes golfers, courses or reports", kExitUsageError);
    }
    const std::string& kind = parsed.operands[0];
    if (kind == "reports") {
        output.out += ReportNames("\n") + "\n";
        return kExitSuccess;
    }
    GolfData data;
    if (std::string error; !ReadGolfData(data, error)) {
        return Fail(output, "list", error, kExitDataError);
    }
    if (kind == "golfers") {
        for (const GolferRecord& golfer : data.golfers) {
            output.out += NameText(golfer.name) + "\n";
        }
    } else {
        for (const CourseRecord& course : data.courses) {
            output.out += NameText(course.name) + "\n";
        }
    }
    return kExitSuccess;
}

}  // namespace tlh
