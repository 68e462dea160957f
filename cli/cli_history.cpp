// The history command: every round of the golfer, the history file's and the round file's,
// oldest first, with the WHS figures of its day (the adjusted score, the Course Handicap, the
// net score and Stableford points, the differential and the index once the day was over); as a
// listing of 80 columns, as CSV, or as the index chart (stats/indexchart.h). The figures are
// those of the handicap command's record (stats/whs.h); no state of its own.
#include "cli/cli_history.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_csv.h"
#include "cli/cli_formats.h"
#include "cli/cli_report.h"
#include "data/files.h"
#include "platform/cp437.h"
#include "stats/historyrows.h"
#include "stats/indexchart.h"
#include "stats/whs.h"

namespace tlh {

namespace {

// ---- The listing ------------------------------------------------------------------------------

std::string Left(std::string text, size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string Right(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The columns: the date and course, then right-aligned figures, the adjusted score and the
// points each with a place for "~" after it. 79 characters at most, a nine left without a pair
// the longest:
//   "2025-10-11 ASHFORD LINKS           18    92  88~ 14  78  32~ 14.9  12.3 9+9"
//   "2025-10-04 ASHFORD LINKS            9    47  45~  7  40  15~       12.3 no pair"
std::string ListingLine(const HistoryRow& row) {
    std::string line =
        Left(row.date, 10) + " " + Left(row.course, 20) + Right(row.holes, 6) + Right(row.gross, 6);
    if (!row.unpaired && row.note.starts_with("not counted")) {
        return line + "  " + row.note;
    }
    const std::string mark = row.approximate ? "~" : " ";
    line += Right(row.adjusted, 4) + mark + Right(row.courseHandicap, 3) + Right(row.net, 4) +
            Right(row.points, 4) + (row.points.empty() ? " " : mark) + Right(row.differential, 5) +
            Right(row.index ? IndexText(*row.index) : "NH", 6);
    const std::string note = row.unpaired ? "no pair" : row.note;
    if (!note.empty()) {
        line += " " + note;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string ListingHeader() {
    return Left("Date", 10) + " " + Left("Course", 20) + Right("Holes", 6) + Right("Gross", 6) +
           Right("Adj", 4) + " " + Right("CH", 3) + Right("Net", 4) + Right("Pts", 4) + " " +
           Right("Diff", 5) + Right("Index", 6);
}

std::string Listing(const std::vector<HistoryRow>& rows) {
    std::string text = ListingHeader() + "\n";
    for (const HistoryRow& row : rows) {
        text += Cp437ToUtf8(ListingLine(row)) + "\n";
    }
    return text;
}

// ---- CSV --------------------------------------------------------------------------------------

// Numbers as a spreadsheet reads them: a plus index or Course Handicap is negative here.
std::string Csv(const std::vector<HistoryRow>& rows) {
    std::string text =
        CsvLine({"date", "course", "holes", "gross", "adjusted", "course_handicap", "net",
                 "stableford", "approximate", "differential", "index", "note"});
    for (const HistoryRow& row : rows) {
        std::string handicap = row.courseHandicap;
        if (handicap.starts_with('+')) {
            handicap[0] = '-';
        }
        text +=
            CsvLine({Cp437ToUtf8(row.date), Cp437ToUtf8(row.course), row.holes, row.gross,
                     row.adjusted, handicap, row.net, row.points, row.approximate ? "yes" : "",
                     row.differential, row.index ? DifferentialText(*row.index) : "", row.note});
    }
    return text;
}

}  // namespace

int TakeGolferFigures(const std::string& command, const CommandArgs& parsed, CommandOutput& output,
                      GolferFigures& figures) {
    std::string error;
    if (!ReadGolfData(figures.data, error)) {
        return Fail(output, command, error, kExitDataError);
    }
    WarnOfStrokeIndexes(figures.data, command, output);
    int golfer = -1;
    int course = -1;
    if (!TakeChoices(parsed, figures.data, command, golfer, course, output)) {
        return kExitUsageError;
    }
    LoadGolfTables(figures.data, golfer, course);
    if (IsBlankText(CurrentSelection.golferName)) {
        return Fail(output, command,
                    "needs a golfer and none is selected: give --golfer NAME (" +
                        GolferChoices(figures.data) + ")",
                    kExitUsageError);
    }
    figures.rounds = SelectedWholeRecord(figures.data);
    figures.record = ComputeHandicapIndex(figures.rounds, CourseTable, figures.data.strokeIndexes);
    return kExitSuccess;
}

int HistoryCommand(const CommandArgs& parsed, CommandOutput& output) {
    if (!parsed.operands.empty()) {
        return Fail(output, "history", "takes no " + parsed.operands[0], kExitUsageError);
    }
    GolferFigures figures;
    if (const int status = TakeGolferFigures("history", parsed, output, figures); status != 0) {
        return status;
    }
    const std::vector<RoundRecord>& rounds = figures.rounds;
    const HandicapIndexRecord& record = figures.record;
    if (parsed.Has("--svg")) {
        const int status = WriteNamedOutput(
            "history", parsed.Value("--svg"),
            IndexChartSvg(IndexChartOf(record, rounds, CurrentSelection.golferName)), output);
        if (status != kExitSuccess || !parsed.Has("--csv")) {
            return status;
        }
    }
    const std::vector<HistoryRow> rows = HistoryRows(record, rounds);
    output.out += parsed.Has("--csv") ? Csv(rows) : Listing(rows);
    return kExitSuccess;
}

}  // namespace tlh
