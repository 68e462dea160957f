// The reports the command line prints: the names it takes, the tables it fills.
#include "cli/cli_report.h"

#include <array>

#include "cli/cli_commands.h"
#include "data/files.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "reports/catalog.h"
#include "stats/rankings.h"

namespace tlh {

namespace {

constexpr const char* kRankings = "Golfer Rankings";

// A name in the form names are compared in: lower case, one blank between words.
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool gap = c == ' ' || c == '-' || c == '_' || c == '\t';
        if (gap) {
            if (!out.empty() && out.back() != ' ') {
                out.push_back(' ');
            }
            continue;
        }
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

const char* NeedsText(ReportNeeds needs) {
    switch (needs) {
    case ReportNeeds::Nothing: return "";
    case ReportNeeds::Golfer: return " (a golfer)";
    case ReportNeeds::Course: return " (a course)";
    case ReportNeeds::GolferAndCourse: return " (a golfer and a course)";
    }
    return "";
}

}  // namespace

const ReportEntry* FindReport(std::string_view typed) {
    const std::string wanted = Folded(typed);
    for (const ReportEntry& entry : ReportTable()) {
        if (wanted == Folded(entry.name) || wanted == Folded(entry.menuText)) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ReportList() {
    std::string text;
    for (const ReportEntry& entry : ReportTable()) {
        std::string name = entry.name;
        name.resize(20, ' ');
        std::string description = entry.description;
        StripText(description);
        text += name + description + NeedsText(entry.needs) + "\n";
    }
    return text;
}

std::string ReportNames(std::string_view between) {
    std::string text;
    for (const ReportEntry& entry : ReportTable()) {
        text += (text.empty() ? "" : std::string(between)) + std::string(entry.name);
    }
    return text;
}

namespace {

int Usage(CommandOutput& output, const std::string& what) {
    return Fail(output, "report", what, kExitUsageError);
}

// Whether the selection holds what the report needs; if not, says so.
bool SelectionServes(const ReportEntry& entry, const GolfData& data, CommandOutput& output) {
    const bool needsGolfer =
        entry.needs == ReportNeeds::Golfer || entry.needs == ReportNeeds::GolferAndCourse;
    const bool needsCourse =
        entry.needs == ReportNeeds::Course || entry.needs == ReportNeeds::GolferAndCourse;
    if (needsGolfer && IsBlankText(CurrentSelection.golferName)) {
        Usage(output, std::string(entry.name) + " needs a golfer and none is selected: give " +
                          "--golfer NAME (" + GolferChoices(data) + ")");
        return false;
    }
    if (needsCourse && IsBlankText(CurrentSelection.courseName)) {
        Usage(output, std::string(entry.name) + " needs a course and none is selected: give " +
                          "--course NAME (" + CourseChoices(data) + ")");
        return false;
    }
    return true;
}

bool TakeRankedBy(const CommandArgs& parsed, const ReportEntry& entry, ReportRequest& request,
                  CommandOutput& output) {
    if (!parsed.Has("--ranked-by")) {
        return true;
    }
    const std::string& text = parsed.Value("--ranked-by");
    if (std::string_view(entry.name) != kRankings) {
        Usage(output, "--ranked-by goes with Golfer Rankings only");
        return false;
    }
    if (text.size() != 1 || text[0] < '1' || text[0] > '8') {
        Usage(output, "--ranked-by takes a criterion from 1 to 8, not " + text);
        return false;
    }
    request.rankedBy = static_cast<int16_t>(text[0] - '0');
    return true;
}

// Why a report that prints nothing has nothing: the runs over rounds find none in the window.
std::string NothingToPrint(const ReportEntry& entry) {
    switch (entry.needs) {
    case ReportNeeds::Golfer: return "the golfer has no round in the date window";
    case ReportNeeds::Course: return "no golfer has a round on the course in the date window";
    case ReportNeeds::GolferAndCourse:
        return "the golfer has no round on the course in the date window";
    case ReportNeeds::Nothing: break;
    }
    return "the report holds no line";
}

// The report's text to standard output, or replacing the file -o names.
int WriteReport(const std::string& text, const CommandArgs& parsed, CommandOutput& output) {
    if (!parsed.Has("--output")) {
        output.out += text;
        return kExitSuccess;
    }
    return WriteNamedOutput("report", parsed.Value("--output"), text, output);
}

}  // namespace

bool TakeChoices(const CommandArgs& parsed, const GolfData& data, const std::string& command,
                 int& golfer, int& course, CommandOutput& output) {
    for (const bool isGolfer : {true, false}) {
        const std::string option = isGolfer ? "--golfer" : "--course";
        int& place = isGolfer ? golfer : course;
        place = -1;
        if (!parsed.Has(option)) {
            continue;
        }
        const std::string& typed = parsed.Value(option);
        const NameFound found = isGolfer ? FindGolfer(data, typed) : FindCourse(data, typed);
        place = found.place;
        if (place < 0) {
            Fail(output, command,
                 isGolfer ? GolferUnfound(data, typed, found) : CourseUnfound(data, typed, found),
                 kExitUsageError);
            return false;
        }
    }
    return true;
}

int ReportCommand(const CommandArgs& parsed, CommandOutput& output) {
    if (parsed.Has("--list") && parsed.operands.empty()) {
        output.out += ReportList();
        return kExitSuccess;
    }
    if (parsed.operands.size() != 1 || parsed.Has("--list")) {
        return Usage(output, "needs one report NAME (tallyholm report --list)");
    }
    const ReportEntry* entry = FindReport(parsed.operands[0]);
    if (entry == nullptr) {
        return Usage(output,
                     "no report " + parsed.operands[0] + " (reports: " + ReportNames() + ")");
    }
    ReportRequest request;
    if (!TakeRankedBy(parsed, *entry, request, output)) {
        return kExitUsageError;
    }
    GolfData data;
    if (std::string error; !ReadGolfData(data, error)) {
        return Fail(output, "report", error, kExitDataError);
    }
    WarnOfStrokeIndexes(data, "report", output);
    int golfer = -1;
    int course = -1;
    if (!TakeChoices(parsed, data, "report", golfer, course, output)) {
        return kExitUsageError;
    }
    LoadGolfTables(data, golfer, course);
    if (!SelectionServes(*entry, data, output)) {
        return kExitUsageError;
    }
    if (entry->freshRounds) {
        ReadSelectedRoundsAfresh();
    }
    request.date = SystemDate();
    const BuiltReport built = entry->build(request);
    if (built.notice != nullptr) {
        return Fail(output, "report", built.notice, kExitDataError);
    }
    const std::string& text = built.report.text;
    if (text.empty()) {
        return Fail(output, "report", "nothing to print: " + NothingToPrint(*entry),
                    kExitDataError);
    }
    // The bytes a printer file gets: UTF-8, LF line ends, the form feeds as they are.
    return WriteReport(PrinterBytes(text, false), parsed, output);
}

}  // namespace tlh
