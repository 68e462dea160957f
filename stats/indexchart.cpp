// The index chart: where days and tenths of a stroke fall in the picture, the time axis with
// its breaks and ticks, the value axis, and the steps and dots of the figures. No state.
#include "stats/indexchart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "data/dates.h"
#include "data/golfdata.h"
#include "platform/cp437.h"

namespace tlh {

namespace {

// The picture: 800 x 400, the plot inside these margins.
constexpr double kSvgWidth = 800;
constexpr double kSvgHeight = 400;
constexpr double kPlotLeft = 64;
constexpr double kPlotRight = kSvgWidth - 24;
constexpr double kPlotTop = 56;
constexpr double kPlotBottom = kSvgHeight - 44;
constexpr const char* kIndexColour = "#1f5fa8";
constexpr const char* kDotColour = "#c0392b";
constexpr const char* kAxisColour = "#333333";
// Days further apart than a year have a break of the axis between them, this wide.
constexpr int32_t kLongestGap = 365;
constexpr double kBreakWidth = 24;
// A record that spans fewer days has a tick for each month.
constexpr int32_t kMonthTicksUnder = 730;
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Number(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

std::string SvgText(double x, double y, const char* anchor, const std::string& utf8,
                    const char* size = "12") {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
           "\" font-size=\"" + size + "\">" + XmlEscaped(utf8) + "</text>\n";
}

std::string SvgLine(double x1, double y1, double x2, double y2, const char* colour,
                    const std::string& more = "") {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" stroke=\"" + colour + "\"" + more + "/>\n";
}

// The name the picture's title and description go by: the title's letters and digits in lower
// case, the rest as hyphens, so that the charts of one page, whose titles differ, never share
// one.
std::string ChartId(const std::string& title) {
    std::string id = "chart-";
    for (const char c : title) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            id += c;
        } else if (c >= 'A' && c <= 'Z') {
            id += static_cast<char>(c - 'A' + 'a');
        } else if (id.back() != '-') {
            id += '-';
        }
    }
    if (id.back() == '-') {
        id.pop_back();
    }
    return id;
}

// The picture's opening: the XML prolog, the root as one image named by its title and
// described by its figures' range, which is what a screen reader reads of it, and the white
// ground, which reads in a light and a dark page alike.
std::string SvgStart(const std::string& title, const std::string& description) {
    const std::string id = ChartId(title);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"400\" "
           "viewBox=\"0 0 800 400\" font-family=\"sans-serif\" role=\"img\" "
           "aria-labelledby=\"" +
           id + "-title\" aria-describedby=\"" + id + "-desc\">\n<title id=\"" + id + "-title\">" +
           XmlEscaped(title) + "</title>\n<desc id=\"" + id + "-desc\">" + XmlEscaped(description) +
           "</desc>\n"
           "<rect width=\"800\" height=\"400\" fill=\"#ffffff\"/>\n";
}

// ---- The calendar of the time axis -----------------------------------------------------------

// The first day of a month of 1980 to 2079, as data/dates.h numbers days.
int32_t MonthStart(int year, int month) {
    const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return DayNumber(twoDigits(year % 100) + "-" + twoDigits(month) + "-01");
}

// The year and month (1 to 12) of a day, inside that calendar.
std::pair<int, int> MonthOf(int32_t day) {
    int year = 1980;
    while (year < 2079 && MonthStart(year + 1, 1) <= day) {
        ++year;
    }
    int month = 1;
    while (month < 12 && MonthStart(year, month + 1) <= day) {
        ++month;
    }
    return {year, month};
}

// A day as the page writes dates: "2021-03-04".
std::string DayText(int32_t day) {
    const auto [year, month] = MonthOf(day);
    std::array<char, 40> text{};  // room for any three numbers, as the Release build checks
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", year, month,
                  day - MonthStart(year, month) + 1);
    return text.data();
}

// ---- Where things fall --------------------------------------------------------------------------

// A stretch of the time axis without a gap of more than a year: the days from `first` to `last`
// (a little past the rounds at either end) drawn from x0 to x1. Every stretch has the same
// width a day.
struct Stretch {
    int32_t first = 0;
    int32_t last = 1;
    double x0 = kPlotLeft;
    double x1 = kPlotRight;

    double X(int32_t day) const { return x0 + (x1 - x0) * (day - first) / (last - first); }
    double PerDay() const { return (x1 - x0) / (last - first); }
};

// The stretches of the days, oldest first; one of the whole width when there is no day.
std::vector<Stretch> TimeAxisOf(const IndexChart& chart) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (const IndexChartDay& day : chart.days) {
        if (runs.empty() || day.day - runs.back().second > kLongestGap) {
            runs.emplace_back(day.day, day.day);
        } else {
            runs.back().second = std::max(runs.back().second, day.day);
        }
    }
    if (runs.empty()) {
        return {Stretch{}};
    }
    int32_t span = 0;
    for (const auto& [first, last] : runs) {
        span += last - first;
    }
    const int32_t pad = std::max(7, span / 60);
    const double perDay =
        (kPlotRight - kPlotLeft - kBreakWidth * static_cast<double>(runs.size() - 1)) /
        (span + 2 * pad * static_cast<int32_t>(runs.size()));
    std::vector<Stretch> stretches;
    double x = kPlotLeft;
    for (const auto& [first, last] : runs) {
        const Stretch stretch{first - pad, last + pad, x, x + perDay * (last - first + 2 * pad)};
        stretches.push_back(stretch);
        x = stretch.x1 + kBreakWidth;
    }
    return stretches;
}

// The stretch that holds the day: every day of the figures has one.
const Stretch& StretchOf(const std::vector<Stretch>& stretches, int32_t day) {
    for (const Stretch& stretch : stretches) {
        if (day <= stretch.last) {
            return stretch;
        }
    }
    return stretches.back();
}

// Where tenths of a stroke fall: from 0 (or the lowest plus figure) to the highest, in whole
// steps of 1, 2, 5, 10 or 20 strokes, at most eight.
struct Scale {
    int32_t lowest = 0;  // tenths, at the bottom
    int32_t highest = 400;
    int32_t step = 100;  // between the lines of the axis

    double Y(int32_t tenths) const {
        return kPlotBottom - (kPlotBottom - kPlotTop) * (tenths - lowest) / (highest - lowest);
    }
};

Scale ScaleOf(const IndexChart& chart) {
    int32_t low = 0;
    int32_t high = 10;
    for (const IndexChartDay& day : chart.days) {
        if (day.index) {
            low = std::min(low, *day.index);
            high = std::max(high, *day.index);
        }
    }
    for (const IndexChartDot& dot : chart.dots) {
        low = std::min(low, dot.differential);
        high = std::max(high, dot.differential);
    }
    Scale scale;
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

// ---- The axes -----------------------------------------------------------------------------------

// A whole number of strokes on the axis: "10", a plus figure "+5".
std::string AxisLabel(int32_t tenths) {
    const std::string text = IndexText(tenths);
    return text.substr(0, text.size() - 2);
}

// The axis of index values at the left with a light line across for each.
std::string ValueAxis(const Scale& scale) {
    std::string svg;
    for (int32_t value = scale.lowest; value <= scale.highest; value += scale.step) {
        const double y = scale.Y(value);
        svg += SvgLine(kPlotLeft, y, kPlotRight, y, value == 0 ? "#999999" : "#e4e4e4");
        svg += SvgText(kPlotLeft - 6, y + 4, "end", AxisLabel(value));
    }
    return svg + SvgLine(kPlotLeft, kPlotTop, kPlotLeft, kPlotBottom, kAxisColour);
}

// The smallest of the choices at which marks that far apart are at least `room` wide.
int Every(double width, std::initializer_list<int> choices, double room) {
    int every = 1;
    for (const int choice : choices) {
        every = choice;
        if (width * choice >= room) {
            break;
        }
    }
    return every;
}

std::string Tick(double x) {
    return SvgLine(x, kPlotBottom, x, kPlotBottom + 5, kAxisColour);
}

// A tick at the first of each month, its name under every first, second, third or sixth as
// room allows, and the year under January and under the first name of the stretch.
std::string MonthTicks(const Stretch& stretch) {
    const int every = Every(stretch.PerDay() * 30.44, {1, 2, 3, 6, 12}, 30);
    std::string svg;
    bool named = false;
    for (auto [year, month] = MonthOf(stretch.first);; ++month) {
        if (month > 12) {
            month = 1;
            ++year;
        }
        const int32_t day = MonthStart(year, month);
        if (day > stretch.last || year > 2079) {
            break;
        }
        if (day < stretch.first) {
            continue;
        }
        const double x = stretch.X(day);
        svg += Tick(x);
        if ((month - 1) % every != 0) {
            continue;
        }
        svg += SvgText(x, kPlotBottom + 18, "middle", kMonthNames[static_cast<size_t>(month - 1)]);
        if (month == 1 || !named) {
            svg += SvgText(x, kPlotBottom + 32, "middle", std::to_string(year));
        }
        named = true;
    }
    if (!named) {
        const auto [year, month] = MonthOf((stretch.first + stretch.last) / 2);
        svg += SvgText(
            (stretch.x0 + stretch.x1) / 2, kPlotBottom + 18, "middle",
            std::string(kMonthNames[static_cast<size_t>(month - 1)]) + " " + std::to_string(year));
    }
    return svg;
}

// A tick at the first of January. Where a year has room its number stands under the middle of
// what the stretch shows of it; else under every second, fifth, tenth or twentieth tick as room
// allows. A stretch without either is named by its year under its middle.
std::string YearTicks(const Stretch& stretch) {
    const double perYear = stretch.PerDay() * 365.25;
    const int every = Every(perYear, {1, 2, 5, 10, 20}, 40);
    std::string svg;
    bool named = false;
    for (int year = MonthOf(stretch.first).first; year <= 2079; ++year) {
        const int32_t day = MonthStart(year, 1);
        if (day > stretch.last) {
            break;
        }
        if (day >= stretch.first) {
            svg += Tick(stretch.X(day));
        }
        const double from = stretch.X(std::max(day, stretch.first));
        const double to =
            stretch.X(year < 2079 ? std::min(MonthStart(year + 1, 1), stretch.last) : stretch.last);
        if (perYear >= 40 && to - from >= 30) {
            svg += SvgText((from + to) / 2, kPlotBottom + 18, "middle", std::to_string(year));
            named = true;
        } else if (perYear < 40 && day >= stretch.first && year % every == 0) {
            svg += SvgText(stretch.X(day), kPlotBottom + 18, "middle", std::to_string(year));
            named = true;
        }
    }
    if (!named) {
        svg += SvgText((stretch.x0 + stretch.x1) / 2, kPlotBottom + 18, "middle",
                       std::to_string(MonthOf((stretch.first + stretch.last) / 2).first));
    }
    return svg;
}

// The time axis, a line for each stretch, with a light band and a pair of slanted marks for
// each break between them.
std::string TimeAxis(const std::vector<Stretch>& stretches, bool months) {
    std::string svg;
    for (size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        if (i > 0) {
            const double from = stretches[i - 1].x1;
            svg += "<rect class=\"break\" x=\"" + Number(from) + "\" y=\"" + Number(kPlotTop) +
                   "\" width=\"" + Number(stretch.x0 - from) + "\" height=\"" +
                   Number(kPlotBottom - kPlotTop) + "\" fill=\"#f4f4f4\"/>\n";
            for (const double x : {from, stretch.x0}) {
                svg += SvgLine(x - 3, kPlotBottom + 5, x + 3, kPlotBottom - 5, kAxisColour);
            }
        }
        svg += SvgLine(stretch.x0, kPlotBottom, stretch.x1, kPlotBottom, kAxisColour);
        svg += months ? MonthTicks(stretch) : YearTicks(stretch);
    }
    return svg;
}

std::string Key() {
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

// ---- The figures ------------------------------------------------------------------------------

// The index as it stood each day: level from the end of a day with a score to the end of the
// next, where it steps; level across a break too, dashed there, and on to the end of the
// newest stretch.
std::string Steps(const IndexChart& chart, const std::vector<Stretch>& stretches,
                  const Scale& scale) {
    std::string path;
    std::string across;
    const Stretch* at = nullptr;
    std::optional<int32_t> standing;
    for (const IndexChartDay& day : chart.days) {
        if (!day.index) {
            continue;
        }
        const Stretch& stretch = StretchOf(stretches, day.day);
        const double x = stretch.X(day.day);
        if (!standing) {
            path += "M" + Number(x) + "," + Number(scale.Y(*day.index));
        } else {
            if (&stretch != at) {
                const double y = scale.Y(*standing);
                path += "H" + Number(at->x1) + "M" + Number(stretch.x0) + "," + Number(y);
                across += SvgLine(at->x1, y, stretch.x0, y, kIndexColour,
                                  " stroke-width=\"2\" stroke-dasharray=\"3 3\"");
            }
            if (*day.index != *standing) {
                path += "H" + Number(x) + "V" + Number(scale.Y(*day.index));
            }
        }
        standing = day.index;
        at = &stretch;
    }
    if (at == nullptr) {
        return "";
    }
    path += "H" + Number(at->x1);
    return "<path class=\"index\" d=\"" + path + "\" fill=\"none\" stroke=\"" + kIndexColour +
           "\" stroke-width=\"2\"/>\n" + across;
}

std::string Dots(const IndexChart& chart, const std::vector<Stretch>& stretches,
                 const Scale& scale) {
    std::string svg;
    for (const IndexChartDot& dot : chart.dots) {
        svg += "<circle class=\"dot\" cx=\"" + Number(StretchOf(stretches, dot.day).X(dot.day)) +
               "\" cy=\"" + Number(scale.Y(dot.differential)) + "\" r=\"3.5\" fill=\"" +
               (dot.used ? kDotColour : "#ffffff") + "\" stroke=\"" + kDotColour + "\"/>\n";
    }
    return svg;
}

// What the index chart shows, in words: the days it spans, the range of the index and of the
// differentials.
std::string IndexChartDescription(const IndexChart& chart) {
    if (chart.days.empty()) {
        return "No rounds yet.";
    }
    std::string text =
        "From " + DayText(chart.days.front().day) + " to " + DayText(chart.days.back().day);
    std::optional<std::pair<int32_t, int32_t>> index;
    for (const IndexChartDay& day : chart.days) {
        if (day.index) {
            index = index ? std::pair(std::min(index->first, *day.index),
                                      std::max(index->second, *day.index))
                          : std::pair(*day.index, *day.index);
        }
    }
    text += index
                ? ": the index from " + IndexText(index->first) + " to " + IndexText(index->second)
                : ": no index yet";
    if (!chart.dots.empty()) {
        const auto [low, high] =
            std::minmax_element(chart.dots.begin(), chart.dots.end(),
                                [](const IndexChartDot& a, const IndexChartDot& b) {
                                    return a.differential < b.differential;
                                });
        text += "; " + std::to_string(chart.dots.size()) + " differentials from " +
                DifferentialText(low->differential) + " to " + DifferentialText(high->differential);
    }
    return text + ".";
}

}  // namespace

IndexChart IndexChartOf(const HandicapIndexRecord& record, std::span<const RoundRecord> rounds,
                        const std::string& golfer) {
    IndexChart chart;
    chart.title = "Handicap Index of " + NameText(golfer);
    chart.current = Cp437ToUtf8(HandicapIndexText(record));
    const auto dayOf = [&](const WhsRound& whs) {
        return DayNumber(rounds[static_cast<size_t>(whs.place - 1)].date);
    };
    for (size_t i = 0; i < record.rounds.size(); ++i) {
        const int32_t day = dayOf(record.rounds[i]);
        if (i + 1 == record.rounds.size() || dayOf(record.rounds[i + 1]) != day) {
            chart.days.push_back({day, record.rounds[i].indexAfterDay});
        }
    }
    for (const WhsDifferential& d : record.differentials) {
        chart.dots.push_back(
            {DayNumber(rounds[static_cast<size_t>(d.place - 1)].date), d.differential, d.used});
    }
    return chart;
}

std::string IndexChartSvg(const IndexChart& chart) {
    const std::vector<Stretch> stretches = TimeAxisOf(chart);
    const Scale scale = ScaleOf(chart);
    const bool months =
        chart.days.empty() || chart.days.back().day - chart.days.front().day < kMonthTicksUnder;
    std::string svg = SvgStart(chart.title, IndexChartDescription(chart));
    svg += SvgText(kPlotLeft, 24, "start", chart.title + ": " + chart.current, "16");
    svg += Key();
    svg += ValueAxis(scale);
    if (!chart.days.empty()) {
        svg += TimeAxis(stretches, months);
    } else {
        svg += SvgLine(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, kAxisColour);
    }
    svg += Steps(chart, stretches, scale);
    svg += Dots(chart, stretches, scale);
    if (chart.dots.empty()) {
        svg += SvgText((kPlotLeft + kPlotRight) / 2, (kPlotTop + kPlotBottom) / 2, "middle",
                       "no differentials yet");
    }
    return svg + "</svg>\n";
}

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

namespace {

// The value axis of a bar chart: from `low` to `high`, in steps of 1, 2 or 5 times a power of
// ten, about five of them.
struct BarScale {
    double low = 0;
    double high = 1;
    double step = 1;
    double Y(double value) const {
        return kPlotBottom - (value - low) / (high - low) * (kPlotBottom - kPlotTop);
    }
};

BarScale BarScaleOf(const BarChart& chart) {
    double low = 0;
    double high = 0;
    for (size_t i = 0; i < chart.labels.size(); ++i) {
        double up = 0;
        double down = 0;
        for (const BarSeries& series : chart.series) {
            const double value = i < series.values.size() ? series.values[i] : 0;
            (value < 0 ? down : up) += value;
        }
        high = std::max(high, up);
        low = std::min(low, down);
    }
    const double span = high - low > 0 ? high - low : 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(span / 5)));
    double step = 10 * magnitude;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (span / (m * magnitude) <= 6) {
            step = m * magnitude;
            break;
        }
    }
    BarScale scale;
    scale.step = step;
    scale.low = std::floor(low / step) * step;
    scale.high = std::max(std::ceil(high / step) * step, scale.low + step);
    return scale;
}

// A value as the value axis writes it: "18", "0.25".
std::string BarValueText(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", std::round(value * 100) / 100);
    return text.data();
}

// What a bar chart shows, in words: how many bars, the first and last label, and the range of
// the bars (of their stacks, when the series stack).
std::string BarChartDescription(const BarChart& chart) {
    const size_t count = chart.labels.size();
    if (count == 0) {
        return "Nothing to show.";
    }
    double low = 0;
    double high = 0;
    for (size_t i = 0; i < count; ++i) {
        double bar = 0;
        for (const BarSeries& series : chart.series) {
            bar += i < series.values.size() ? series.values[i] : 0;
        }
        low = i == 0 ? bar : std::min(low, bar);
        high = i == 0 ? bar : std::max(high, bar);
    }
    std::string text = std::to_string(count) + (count == 1 ? " bar, " : " bars, ") +
                       chart.labels.front() + (count == 1 ? "" : " to " + chart.labels.back());
    text += chart.series.size() > 1 ? ", stacks of " : ", ";
    for (size_t s = 0; s < chart.series.size(); ++s) {
        text += (s == 0                         ? ""
                 : s + 1 == chart.series.size() ? " and "
                                                : ", ") +
                chart.series[s].name;
    }
    return text +
           (low == high ? ", each " + BarValueText(high)
                        : " from " + BarValueText(low) + " to " + BarValueText(high)) +
           " " + chart.unit + ".";
}

std::string BarKey(const BarChart& chart) {
    std::string key;
    double x = kPlotRight;
    for (auto series = chart.series.rbegin(); series != chart.series.rend(); ++series) {
        x -= 12 + 7.0 * static_cast<double>(series->name.size()) + 24;
        key += "<rect x=\"" + Number(x) + "\" y=\"34\" width=\"10\" height=\"10\" fill=\"" +
               series->colour + "\"/>\n" + SvgText(x + 14, 43, "start", series->name);
    }
    return key;
}

}  // namespace

std::string BarChartSvg(const BarChart& chart) {
    const BarScale scale = BarScaleOf(chart);
    std::string svg = SvgStart(chart.title, BarChartDescription(chart));
    svg += SvgText(kPlotLeft, 24, "start", chart.title, "16");
    if (chart.series.size() > 1) {
        svg += BarKey(chart);
    }
    for (double v = scale.low; v <= scale.high + scale.step / 1000; v += scale.step) {
        const double y = scale.Y(v);
        svg += SvgLine(kPlotLeft, y, kPlotRight, y, "#dddddd");
        svg += SvgText(kPlotLeft - 6, y + 4, "end", BarValueText(v));
    }
    svg += "<text x=\"16\" y=\"" + Number((kPlotTop + kPlotBottom) / 2) +
           "\" text-anchor=\"middle\" font-size=\"12\" transform=\"rotate(-90 16 " +
           Number((kPlotTop + kPlotBottom) / 2) + ")\">" + XmlEscaped(chart.unit) + "</text>\n";
    const size_t count = chart.labels.size();
    const double width = (kPlotRight - kPlotLeft) / static_cast<double>(std::max<size_t>(count, 1));
    const size_t every = count / 12 + 1;  // at most a dozen labels under the bars
    for (size_t i = 0; i < count; ++i) {
        const double x = kPlotLeft + width * static_cast<double>(i);
        double up = 0;
        double down = 0;
        for (const BarSeries& series : chart.series) {
            const double value = i < series.values.size() ? series.values[i] : 0;
            double& base = value < 0 ? down : up;
            const double top = scale.Y(base + value);
            const double bottom = scale.Y(base);
            base += value;
            if (value != 0) {
                svg += "<rect x=\"" + Number(x + width * 0.1) + "\" y=\"" +
                       Number(std::min(top, bottom)) + "\" width=\"" + Number(width * 0.8) +
                       "\" height=\"" + Number(std::abs(bottom - top)) + "\" fill=\"" +
                       series.colour + "\"/>\n";
            }
        }
        if (i % every == 0) {
            svg += SvgText(x + width / 2, kPlotBottom + 18, "middle", chart.labels[i], "11");
        }
    }
    svg += SvgLine(kPlotLeft, scale.Y(0), kPlotRight, scale.Y(0), kAxisColour);
    if (count == 0) {
        svg += SvgText((kPlotLeft + kPlotRight) / 2, (kPlotTop + kPlotBottom) / 2, "middle",
                       "nothing to show");
    }
    return svg + "</svg>\n";
}

}  // namespace tlh
