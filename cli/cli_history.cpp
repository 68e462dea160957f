// The history command: every round of the golfer, the history file's and the round file's,
// oldest first, with the WHS figures of its day (the adjusted score, the Course Handicap, the
// net score and Stableford points, the differential and the index once the day was over); as a
// listing of 80 columns, as CSV, or as an SVG picture of the index over time. The figures are
// those of the handicap command's record (stats/whs.h); no state of its own.
#include "cli/cli_history.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_csv.h"
#include "cli/cli_formats.h"
#include "cli/cli_report.h"
#include "data/dates.h"
#include "data/files.h"
#include "platform/cp437.h"
#include "platform/dos.h"
#include "stats/whs.h"

namespace tlh {

namespace {

// ---- The figures of each round -----------------------------------------------------------------

// One round of the record with what its line shows; texts in code page 437. A figure the round
// does not have (no Course Handicap before the golfer had an index, no differential for an
// earlier nine) is empty.
struct HistoryRow {
    std::string date;  // ISO, or the stored text when it is no date of the calendar
    std::string course;
    std::string holes;
    std::string gross;
    std::string adjusted;
    std::string courseHandicap;
    std::string net;
    std::string points;
    bool approximate = false;  // capped and counted without the course's stroke index
    std::string differential;
    std::optional<int32_t> index;  // in force once the round's day was over
    std::string note;              // "9+9", "waits", or why it is not counted
    // A nine left without a pair: the figures of its day are kept, and the listing writes its
    // note short.
    bool unpaired = false;
};

// The strokes of the holes played: a nine's own nine, all 18 for a round of other holes.
int16_t GrossScore(const RoundRecord& round) {
    const size_t first = round.holes == 9 && round.nine == "B" ? 10 : 1;
    const size_t count = round.holes == 9 ? 9 : 18;
    int32_t gross = 0;
    for (size_t h = first; h < first + count; ++h) {
        gross += std::max<int16_t>(round.scores[h], 0);
    }
    return static_cast<int16_t>(gross);
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

HistoryRow RowOf(const HandicapIndexRecord& record, const WhsRound& whs, const RoundRecord& round) {
    HistoryRow row;
    row.date = IsoDate(round.date);
    if (row.date.empty()) {
        row.date = Trimmed(round.date);
    }
    row.course = Trimmed(round.course);
    row.holes = std::to_string(round.holes);
    const int16_t gross = GrossScore(round);
    row.gross = std::to_string(gross);
    row.index = whs.indexAfterDay;
    row.unpaired = whs.exclusion == WhsExclusion::NineWithoutPair;
    if (whs.exclusion != WhsExclusion::None) {
        row.note = "not counted: " + ExclusionText(whs.exclusion);
        if (!row.unpaired) {
            return row;
        }
    }
    row.adjusted = std::to_string(whs.adjustedScore);
    if (whs.courseHandicap) {
        row.courseHandicap = CourseHandicapText(*whs.courseHandicap);
        row.net = std::to_string(gross - *whs.courseHandicap);
        row.points = std::to_string(whs.stableford);
        row.approximate = whs.approximate;
    }
    if (whs.differential < 0) {
        if (!row.unpaired) {
            row.note = "waits";  // a nine that no later nine has paired yet
        }
        return row;
    }
    const WhsDifferential& made = record.differentials[static_cast<size_t>(whs.differential)];
    if (made.place == whs.place) {
        row.differential = DifferentialText(made.differential);
        row.note = made.pairedPlace != 0 ? "9+9" : "";
    }
    return row;
}

std::vector<HistoryRow> HistoryRows(const HandicapIndexRecord& record,
                                    std::span<const RoundRecord> rounds) {
    std::vector<HistoryRow> rows;
    rows.reserve(record.rounds.size());
    for (const WhsRound& whs : record.rounds) {
        rows.push_back(RowOf(record, whs, rounds[static_cast<size_t>(whs.place - 1)]));
    }
    return rows;
}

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

// ---- SVG --------------------------------------------------------------------------------------

// The picture: 800 x 400, the plot inside these margins.
constexpr double kSvgWidth = 800;
constexpr double kSvgHeight = 400;
constexpr double kPlotLeft = 64;
constexpr double kPlotRight = kSvgWidth - 24;
constexpr double kPlotTop = 56;
constexpr double kPlotBottom = kSvgHeight - 44;
constexpr const char* kIndexColour = "#1f5fa8";
constexpr const char* kDotColour = "#c0392b";

std::string XmlEscaped(std::string_view utf8) {
    std::string text;
    for (const char c : utf8) {
        switch (c) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\'': text += "&apos;"; break;
        default: text += c;
        }
    }
    return text;
}

std::string Number(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

// Where days and tenths of a stroke fall in the plot.
struct Scale {
    int32_t firstDay = 0;
    int32_t lastDay = 1;
    int32_t lowest = 0;  // tenths, at the bottom
    int32_t highest = 400;
    int32_t step = 100;  // between the lines of the axis

    double X(int32_t day) const {
        return kPlotLeft + (kPlotRight - kPlotLeft) * (day - firstDay) / (lastDay - firstDay);
    }
    double Y(int32_t tenths) const {
        return kPlotBottom - (kPlotBottom - kPlotTop) * (tenths - lowest) / (highest - lowest);
    }
};

// The days run a little past the first and the newest round; the values from 0 (or the lowest
// plus figure) to the highest, in whole steps of 1, 2, 5, 10 or 20 strokes, at most eight.
Scale ScaleOf(const std::vector<int32_t>& days, const std::vector<int32_t>& values) {
    Scale scale;
    if (!days.empty()) {
        const auto [first, last] = std::minmax_element(days.begin(), days.end());
        const int32_t margin = std::max(1, (*last - *first) / 50);
        scale.firstDay = *first - margin;
        scale.lastDay = *last + margin;
    }
    int32_t low = 0;
    int32_t high = 10;
    for (const int32_t value : values) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    for (const int32_t step : {10, 20, 50, 100, 200}) {
        scale.step = step;
        scale.lowest = -((-low + step - 1) / step) * step;
        scale.highest = (high + step - 1) / step * step;
        if ((scale.highest - scale.lowest) / step <= 8) {
            break;
        }
    }
    return scale;
}

int YearOf(std::string_view date) {
    const bool digits =
        date.size() >= 2 && date[0] >= '0' && date[0] <= '9' && date[1] >= '0' && date[1] <= '9';
    return FullYear(digits ? (date[0] - '0') * 10 + (date[1] - '0') : 0);
}

int32_t NewYearsDay(int year) {
    const int yy = year % 100;
    return DayNumber(std::string(yy < 10 ? "0" : "") + std::to_string(yy) + "-01-01");
}

// A whole number of strokes on the axis: "10", a plus figure "+5".
std::string AxisLabel(int32_t tenths) {
    const std::string text = IndexText(tenths);
    return text.substr(0, text.size() - 2);
}

std::string SvgText(double x, double y, const char* anchor, const std::string& utf8,
                    const char* size = "12") {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
           "\" font-size=\"" + size + "\">" + XmlEscaped(utf8) + "</text>\n";
}

std::string SvgLine(double x1, double y1, double x2, double y2, const char* colour) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" stroke=\"" + colour + "\"/>\n";
}

// The axis of index values at the left with a light line across for each, and the years
// along the bottom, at the first of January of each (every second, fifth or tenth when there
// are many), or the one year under the middle.
std::string SvgAxes(const Scale& scale, int firstYear, int lastYear) {
    std::string svg;
    for (int32_t value = scale.lowest; value <= scale.highest; value += scale.step) {
        const double y = scale.Y(value);
        svg += SvgLine(kPlotLeft, y, kPlotRight, y, value == 0 ? "#999999" : "#e4e4e4");
        svg += SvgText(kPlotLeft - 6, y + 4, "end", AxisLabel(value));
    }
    svg += SvgLine(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, "#333333");
    svg += SvgLine(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, "#333333");
    int every = 1;
    for (const int candidate : {1, 2, 5, 10, 20}) {
        every = candidate;
        if ((lastYear - firstYear) / candidate < 12) {
            break;
        }
    }
    bool labelled = false;
    for (int year = firstYear; year <= lastYear + 1; ++year) {
        const int32_t day = NewYearsDay(year);
        if (year % every != 0 || day < scale.firstDay || day > scale.lastDay) {
            continue;
        }
        const double x = scale.X(day);
        svg += SvgLine(x, kPlotBottom, x, kPlotBottom + 5, "#333333");
        svg += SvgText(x, kPlotBottom + 18, "middle", std::to_string(year));
        labelled = true;
    }
    if (!labelled) {
        svg += SvgText((kPlotLeft + kPlotRight) / 2, kPlotBottom + 18, "middle",
                       std::to_string(firstYear));
    }
    return svg;
}

std::string SvgKey() {
    const double y = kPlotTop - 14;
    const std::string used = kDotColour;
    return "<polyline points=\"430," + Number(y - 4) + " 450," + Number(y - 4) +
           "\" fill=\"none\" stroke=\"" + kIndexColour + "\" stroke-width=\"2\"/>\n" +
           SvgText(456, y, "start", "Handicap Index") + "<circle class=\"key\" cx=\"572\" cy=\"" +
           Number(y - 4) + "\" r=\"4\" fill=\"" + used + "\" stroke=\"" + used + "\"/>\n" +
           SvgText(580, y, "start", "used") + "<circle class=\"key\" cx=\"628\" cy=\"" +
           Number(y - 4) + "\" r=\"4\" fill=\"#ffffff\" stroke=\"" + used + "\"/>\n" +
           SvgText(636, y, "start", "other differentials");
}

// The Handicap Index over time as a line (its value once each day was over), each
// differential a dot on the day it was made, filled for those the index now rests on.
std::string Svg(const HandicapIndexRecord& record, std::span<const RoundRecord> rounds,
                const std::string& golfer) {
    std::vector<int32_t> days;
    std::vector<int32_t> values;
    for (const WhsRound& whs : record.rounds) {
        days.push_back(DayNumber(rounds[static_cast<size_t>(whs.place - 1)].date));
        if (whs.indexAfterDay) {
            values.push_back(*whs.indexAfterDay);
        }
    }
    for (const WhsDifferential& d : record.differentials) {
        values.push_back(d.differential);
    }
    const Scale scale = ScaleOf(days, values);
    const auto yearOf = [&](const WhsRound& whs) {
        return YearOf(rounds[static_cast<size_t>(whs.place - 1)].date);
    };
    const int firstYear = record.rounds.empty() ? 2000 : yearOf(record.rounds.front());
    const int lastYear = record.rounds.empty() ? firstYear : yearOf(record.rounds.back());
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"400\" "
        "viewBox=\"0 0 800 400\" font-family=\"sans-serif\">\n";
    const std::string title = "Handicap Index of " + NameText(golfer);
    svg += "<title>" + XmlEscaped(title) + "</title>\n";
    svg += "<rect width=\"800\" height=\"400\" fill=\"#ffffff\"/>\n";
    svg += SvgText(kPlotLeft, 24, "start", title + ": " + Cp437ToUtf8(HandicapIndexText(record)),
                   "16");
    svg += SvgKey();
    svg += SvgAxes(scale, firstYear, lastYear);
    std::string points;
    for (size_t i = 0; i < record.rounds.size(); ++i) {
        const bool lastOfDay = i + 1 == record.rounds.size() || days[i + 1] != days[i];
        if (lastOfDay && record.rounds[i].indexAfterDay) {
            points += Number(scale.X(days[i])) + "," +
                      Number(scale.Y(*record.rounds[i].indexAfterDay)) + " ";
        }
    }
    if (!points.empty()) {
        points.pop_back();
        svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + kIndexColour +
               "\" stroke-width=\"2\"/>\n";
    }
    for (const WhsDifferential& d : record.differentials) {
        const int32_t day = DayNumber(rounds[static_cast<size_t>(d.place - 1)].date);
        svg += "<circle class=\"dot\" cx=\"" + Number(scale.X(day)) + "\" cy=\"" +
               Number(scale.Y(d.differential)) + "\" r=\"3.5\" fill=\"" +
               (d.used ? kDotColour : "#ffffff") + "\" stroke=\"" + kDotColour + "\"/>\n";
    }
    if (record.differentials.empty()) {
        svg += SvgText((kPlotLeft + kPlotRight) / 2, (kPlotTop + kPlotBottom) / 2, "middle",
                       "no differentials yet");
    }
    return svg + "</svg>\n";
}

}  // namespace

namespace {

// The whole record of the golfer the selection names once LoadReportTables has filled the
// tables; empty when no golfer is selected.
std::vector<RoundRecord> SelectedWholeRecord(const GolfData& data) {
    if (IsBlankText(CurrentSelection.golferName)) {
        return {};
    }
    for (size_t g = 0; g < data.golfers.size(); ++g) {
        if (data.golfers[g].fileName == CurrentSelection.golferFile) {
            return WholeRecord(data, g);
        }
    }
    return {};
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
    LoadReportTables(figures.data, golfer, course);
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
        const int status =
            WriteNamedOutput("history", parsed.Value("--svg"),
                             Svg(record, rounds, CurrentSelection.golferName), output);
        if (status != kExitSuccess || !parsed.Has("--csv")) {
            return status;
        }
    }
    const std::vector<HistoryRow> rows = HistoryRows(record, rounds);
    output.out += parsed.Has("--csv") ? Csv(rows) : Listing(rows);
    return kExitSuccess;
}

}  // namespace tlh
