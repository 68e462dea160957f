// A golfer's page: the index now and its chart over the whole record, the charts of the score
// mix, the par types and a counter, the List Rounds figures of a course in the date window,
// and the history table as `history` lists it.
#include <array>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/files.h"
#include "platform/cp437.h"
#include "stats/handicap.h"
#include "stats/historyrows.h"
#include "stats/indexchart.h"
#include "stats/roundstats.h"
#include "stats/scoretypes.h"
#include "stats/whs.h"
#include "web/html.h"
#include "web/pages.h"

namespace tlh {

namespace {

// The newest rounds the per-round charts show: more would not read on a phone.
constexpr size_t kChartRounds = 40;

std::string Cell(const std::string& html) {
    return "<td>" + html + "</td>";
}

std::string Figure(const std::string& svg) {
    return "<figure>" + InlineSvg(svg) + "</figure>\n";
}

const CourseRecord* CourseOf(const RoundRecord& round) {
    for (size_t slot = 1; slot < CourseTable.size(); ++slot) {
        if (!IsBlankText(CourseTable[slot].name) && CourseTable[slot].name == round.course) {
            return &CourseTable[slot];
        }
    }
    return nullptr;
}

std::span<const RoundRecord> Newest(const std::vector<RoundRecord>& rounds) {
    const size_t from = rounds.size() > kChartRounds ? rounds.size() - kChartRounds : 0;
    return std::span(rounds).subspan(from);
}

std::string ShortDate(const RoundRecord& round) {
    const std::string iso = IsoDate(round.date);
    return iso.empty() ? Cp437ToUtf8(round.date) : iso.substr(2);
}

// Eagles (or better), birdies, pars, bogeys, doubles and worse of each round, by its course.
std::string ScoreMixChart(const std::vector<RoundRecord>& rounds) {
    BarChart chart;
    chart.title = "Score mix of the newest rounds";
    chart.unit = "holes";
    chart.series = {{"eagles", "#7b3fa0", {}},
                    {"birdies", "#1f6f43", {}},
                    {"pars", "#1f5fa8", {}},
                    {"bogeys", "#d9a400", {}},
                    {"doubles+", "#c0392b", {}}};
    for (const RoundRecord& round : Newest(rounds)) {
        ScoreTypeCounts counts;
        if (const CourseRecord* course = CourseOf(round); course != nullptr) {
            CountRoundScoreTypes(round, *course, counts);
        }
        const auto& n = counts.count;
        const std::array<int, 5> mix = {n[1] + n[2], n[3], n[4], n[5], n[6] + n[7] + n[8]};
        chart.labels.push_back(ShortDate(round));
        for (size_t s = 0; s < mix.size(); ++s) {
            chart.series[s].values.push_back(mix[s]);
        }
    }
    return Figure(BarChartSvg(chart));
}

std::string CounterChart(const std::vector<RoundRecord>& rounds, int16_t counter,
                         const std::string& name) {
    BarChart chart;
    chart.title = name + " of the newest rounds";
    chart.unit = name;
    chart.series = {{name, "#1f5fa8", {}}};
    std::vector<RoundRecord> counted;
    for (const RoundRecord& round : rounds) {
        if (round.statisticsPresent == 1) {
            counted.push_back(round);
        }
    }
    for (const RoundRecord& round : Newest(counted)) {
        chart.labels.push_back(ShortDate(round));
        chart.series[0].values.push_back(round.statistics[static_cast<size_t>(counter)]);
    }
    return Figure(BarChartSvg(chart));
}

std::string HistoryTable(const HandicapIndexRecord& record,
                         const std::vector<RoundRecord>& rounds) {
    std::string html =
        "<div class=\"scroll\"><table>\n<thead><tr><th>Date</th><th>Course</th><th>Holes</th>"
        "<th>Gross</th><th>Adj</th><th>CH</th><th>Net</th><th>Pts</th><th>Diff</th>"
        "<th>Index</th><th>Note</th></tr></thead>\n<tbody>\n";
    for (const HistoryRow& row : HistoryRows(record, rounds)) {
        const std::string mark = row.approximate ? "~" : "";
        html += "<tr>" + Cell(HtmlText(row.date)) + Cell(HtmlText(row.course)) + Cell(row.holes) +
                Cell(row.gross) + Cell(row.adjusted + mark) + Cell(HtmlText(row.courseHandicap)) +
                Cell(row.net) + Cell(row.points.empty() ? "" : row.points + mark) +
                Cell(row.differential) + Cell(row.index ? IndexText(*row.index) : "NH") +
                Cell(HtmlUtf8(row.unpaired ? "no pair" : row.note)) + "</tr>\n";
    }
    return html + "</tbody></table></div>\n";
}

// The List Rounds figures of the selected course in the date window, and its par types.
std::string CourseFigures(const GolfData& data) {
    const StatisticsInput input = MakeSelectionInput();
    const RoundStatistics stats = ComputeRoundStatistics(input);
    const CourseRecord& course = CourseTable[static_cast<size_t>(CurrentSelection.courseSlot)];
    std::string html = "<h2>" + HtmlUtf8(NameText(course.name)) + "</h2>\n<p>Rounds from " +
                       HtmlText(data.defaults.oldestDate) + " to " +
                       HtmlText(data.defaults.newestDate) + ". Handicap " +
                       HtmlText(HandicapText(input) + NineHandicapText(input)) + ".</p>\n";
    html +=
        "<div class=\"scroll\"><table>\n<tr><th></th><th>Front</th><th>Back</th>"
        "<th>18</th></tr>\n<tr><th>Played</th>";
    for (size_t k = 1; k <= 3; ++k) {
        html += Cell(std::to_string(stats.playedCount[k]));
    }
    html += "</tr>\n<tr><th>Average score</th>";
    for (size_t k = 1; k <= 3; ++k) {
        html += Cell(OneDecimal(static_cast<double>(stats.averageScore[k])));
    }
    html += "</tr>\n<tr><th>Average deviation</th>";
    for (size_t k = 1; k <= 3; ++k) {
        html += Cell(OneDecimal(static_cast<double>(stats.averageDeviation[k])));
    }
    html += "</tr>\n</table></div>\n<div class=\"scroll\"><table>\n<tr><th>Hole</th>";
    std::string par = "<tr><th>Par</th>";
    std::string best = "<tr><th>Best</th>";
    std::string average = "<tr><th>Average</th>";
    std::string target = "<tr><th>At target %</th>";
    const size_t holes = course.holes == 9 ? 9 : 18;
    for (size_t h = 1; h <= holes; ++h) {
        html += "<th>" + std::to_string(h) + "</th>";
        par += Cell(std::to_string(course.par[h]));
        best += Cell(stats.bestHole[h] == kNeverPlayed ? "-" : std::to_string(stats.bestHole[h]));
        average += Cell(std::to_string(stats.holeAverage[h]));
        target += Cell(std::to_string(stats.targetPercent[h]));
    }
    html += "</tr>\n" + par + "</tr>\n" + best + "</tr>\n" + average + "</tr>\n" + target +
            "</tr>\n</table></div>\n";
    BarChart chart;
    chart.title = "Average over par by par type";
    chart.unit = "strokes over par";
    chart.labels = {"par 3", "par 4", "par 5"};
    chart.series = {{"over par", "#1f6f43", {}}};
    for (size_t k = 1; k <= 3; ++k) {
        const double average3 = static_cast<double>(stats.parTypeAverage[k]);
        chart.series[0].values.push_back(average3 > 0 ? average3 - static_cast<double>(k + 2) : 0);
    }
    return html + Figure(BarChartSvg(chart));
}

// The form that chooses the course and the counter: a GET, so the page stays a read.
std::string ChoiceForm(const GolfData& data, const std::string& golfer, int16_t counter) {
    std::string html =
        "<form method=\"get\" action=\"/golfer\"><input type=\"hidden\" "
        "name=\"name\" value=\"" +
        HtmlUtf8(golfer) + "\"><label>Course <select name=\"course\">";
    for (const CourseRecord& course : data.courses) {
        const std::string name = HtmlUtf8(NameText(course.name));
        html += "<option" +
                std::string(course.name == CurrentSelection.courseName ? " selected" : "") + ">" +
                name + "</option>";
    }
    html += "</select></label><label>Counter <select name=\"counter\">";
    for (int16_t c = 1; c <= kCounters; ++c) {
        html += "<option value=\"" + std::to_string(c) + "\"" + (c == counter ? " selected" : "") +
                ">" + HtmlUtf8(NameText(data.defaults.statisticNames[static_cast<size_t>(c)])) +
                "</option>";
    }
    return html + "</select></label><button>Show</button></form>\n";
}

}  // namespace

HttpResponse GolferPage(const GolfData& data, const HttpRequest& request) {
    const std::string name = request.Argument("name");
    const int golfer = GolferNamed(data, name);
    if (golfer < 0) {
        return MessagePage(404, "No such golfer", "No golfer of that name is listed.");
    }
    const int asked = CourseNamed(data, request.Argument("course"));
    LoadGolfTables(data, golfer, asked >= 0 || data.courses.empty() ? asked : -1);
    if (IsBlankText(CurrentSelection.courseName) && !data.courses.empty()) {
        LoadGolfTables(data, golfer, 0);
    }
    const std::string counterText = request.Argument("counter");
    int16_t counter = 1;
    if (counterText.size() == 1 && counterText[0] >= '1' && counterText[0] <= '0' + kCounters) {
        counter = static_cast<int16_t>(counterText[0] - '0');
    }
    const std::vector<RoundRecord> rounds = SelectedWholeRecord(data);
    HttpResponse response;
    if (rounds.empty()) {
        response.body = PageHtml(name, "<p>" + HtmlUtf8(name) + " has no rounds yet.</p>\n");
        return response;
    }
    const HandicapIndexRecord record =
        ComputeHandicapIndex(rounds, CourseTable, data.strokeIndexes);
    std::string body = "<p>Handicap Index <span class=\"big\">" +
                       HtmlUtf8(HandicapIndexText(record)) + "</span> Low Index " +
                       (record.lowIndex ? IndexText(*record.lowIndex) : "-") + ", " +
                       std::to_string(rounds.size()) + " rounds.</p>\n";
    body += Figure(IndexChartSvg(
        IndexChartOf(record, rounds, data.golfers[static_cast<size_t>(golfer)].name)));
    body += ChoiceForm(data, name, counter);
    body += ScoreMixChart(rounds);
    body += CounterChart(rounds, counter,
                         NameText(data.defaults.statisticNames[static_cast<size_t>(counter)]));
    if (!IsBlankText(CurrentSelection.courseName)) {
        body += CourseFigures(data);
    }
    body += "<h2>History</h2>\n" + HistoryTable(record, rounds);
    response.body = PageHtml(name, body);
    return response;
}

}  // namespace tlh
