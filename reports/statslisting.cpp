// The statistics listing and the name titles form laid out from the round table and the
// counter names.
#include "reports/statslisting.h"

#include <algorithm>
#include <string>

#include "data/dates.h"
#include "data/rules.h"
#include "platform/strip.h"
#include "ui/numform.h"

namespace tlh {

namespace {

// The line count of a page starts at 13; a page is full when it passes 59, and a summary that
// would pass 55 goes to a page of its own.
constexpr int kFirstListingLine = 13;
constexpr int kListingPageEnd = 59;
constexpr int kSummaryRoom = 55;
const std::string kListingRule(80, '-');

// The counters' figures over the listed rounds.
struct CounterTallies {
    std::array<int16_t, kCounters + 1> highest{};
    std::array<int16_t, kCounters + 1> lowest{};
    std::array<float, kCounters + 1> sum{};
    int16_t rounds = 0;
};

std::string CounterLabel(const std::string& name) {
    std::string label = name;
    PadLeft10(label);
    return label;
}

void PrintListingPageStart(Report& report, const StatisticsListingData& data,
                           const std::string& date) {
    PrintReportHeader(report, "Statistics Listing", date);
    PrintLine(report, "");
    PrintLine(report, "Course:  " + data.courseName);
    PrintLine(report, "Par: " + PlainNumber(CoursePar(data.course, 1, 18)) +
                          "Rating: " + PlainNumber(static_cast<double>(data.course.rating)) +
                          "Slope: " + PlainNumber(data.course.slope));
    PrintLine(report, "Golfer:  " + data.golferName);
    PrintLine(report, "");
    PrintLine(report, "");
    PrintLine(report, "");
    std::string heading = "--Date--";
    for (size_t k = 1; k <= kCounters; ++k) {
        heading += CounterLabel(data.statisticNames[k]) + " ";
    }
    PrintLine(report, heading);
    PrintLine(report, kListingRule);
}

void PrintRoundCounters(Report& report, const RoundRecord& round, CounterTallies& tallies) {
    PrintUnended(report, round.date + "    ");
    for (size_t k = 1; k <= kCounters; ++k) {
        const int16_t value = round.statistics[k];
        PrintUnended(report, FormatNumber("####", value) + "       ");
        tallies.sum[k] += static_cast<float>(value);
        tallies.highest[k] = std::max(tallies.highest[k], value);
        tallies.lowest[k] = std::min(tallies.lowest[k], value);
    }
    PrintLine(report, "");
    ++tallies.rounds;
}

// The figure in the pattern; one too large for it (a total of many rounds of three-digit
// counters) drops its decimal rather than push the columns after it to the right.
std::string SummaryFigure(const std::string& pattern, double value) {
    const std::string figure = FormatNumber(pattern, value);
    if (figure.starts_with("%") && pattern.find('.') != std::string::npos) {
        const std::string whole = FormatNumber(std::string(pattern.size(), '#'), value);
        return whole.starts_with("%") ? figure : whole;
    }
    return figure;
}

// One summary line: each counter's figure in the pattern, then the blanks.
template <typename Value>
std::string SummaryLine(const std::string& pattern, const std::string& blanks, Value value) {
    std::string line;
    for (size_t k = 1; k <= kCounters; ++k) {
        line += SummaryFigure(pattern, static_cast<double>(value(k))) + blanks;
    }
    return line;
}

void PrintCounterSummary(Report& report, const CounterTallies& t) {
    PrintLine(report, kListingRule);
    PrintUnended(report, "Highest =   ");
    PrintLine(report, SummaryLine("####", "       ", [&t](size_t k) { return t.highest[k]; }));
    PrintLine(report, "Lowest  =   " +
                          SummaryLine("####", "       ", [&t](size_t k) { return t.lowest[k]; }));
    // No round listed (a round flagged with counters in an unexpected way) leaves no average.
    PrintLine(report, "Average =  " + SummaryLine("###.#", "      ", [&t](size_t k) {
                          return t.rounds == 0 ? 0.0F : t.sum[k] / static_cast<float>(t.rounds);
                      }));
    PrintLine(report,
              "Totals  = " + SummaryLine("####.#", "     ", [&t](size_t k) { return t.sum[k]; }));
    PrintLine(report, kListingRule);
    PrintFormFeed(report);
}

}  // namespace

bool HasStatisticsInWindow(const RoundTableType& rounds, const std::string& courseName,
                           const std::string& oldestDate, const std::string& newestDate) {
    for (size_t slot = 1; slot < rounds.size(); ++slot) {
        const RoundRecord& round = rounds[slot];
        if (round.course == courseName && round.statisticsPresent != 0 &&
            InDateWindow(round.date, oldestDate, newestDate)) {
            return true;
        }
    }
    return false;
}

Report StatisticsListingReport(const RoundTableType& rounds, const StatisticsListingData& data,
                               const std::string& date) {
    Report report;
    PrintLine(report, "");
    CounterTallies tallies;
    tallies.lowest.fill(999);
    PrintListingPageStart(report, data, date);
    int line = kFirstListingLine;
    for (size_t slot = 1; slot <= kMaxRounds && !IsBlankText(rounds[slot].golfer); ++slot) {
        const RoundRecord& round = rounds[slot];
        if (round.course != data.courseName || round.statisticsPresent != 1) {
            continue;
        }
        PrintRoundCounters(report, round, tallies);
        if (++line > kListingPageEnd) {
            PrintFormFeed(report);
            PrintListingPageStart(report, data, date);
            line = kFirstListingLine;
        }
    }
    if (line > kSummaryRoom) {
        PrintFormFeed(report);
        PrintListingPageStart(report, data, date);
    }
    PrintCounterSummary(report, tallies);
    return report;
}

Report NameTitlesFormReport(const std::array<std::string, kCounters + 1>& statisticNames) {
    Report report;
    for (int block = 0; block < 7; ++block) {
        for (size_t k = 1; k <= kCounters; ++k) {
            const std::string title = CounterLabel(statisticNames[k]) + ": _____________";
            PrintLine(report, title + "  " + title + "  " + title);
        }
        PrintLine(report, "");
        PrintLine(report, "");
    }
    PrintFormFeed(report);
    return report;
}

}  // namespace tlh
