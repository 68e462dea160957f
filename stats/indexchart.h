// The program's one writer of SVG pictures, and the figures of the index chart: the index chart
// of `history --svg` and the web page, and the web page's bar charts. the figures it shows, taken
// from a golfer's WHS record, and the one writer that turns them into an SVG picture. The writer
// reads nothing but the figures it is given, so whatever has them can draw the same chart. No
// state.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "stats/whs.h"

namespace tlh {

// A day with a round, as data/dates.h numbers days, and the index once it was over (none
// before the golfer had one).
struct IndexChartDay {
    int32_t day = 0;
    std::optional<int32_t> index;
};

// A differential on the day it was made, in tenths; `used` when the present index rests on it.
struct IndexChartDot {
    int32_t day = 0;
    int32_t differential = 0;
    bool used = false;
};

struct IndexChart {
    std::string title;                // UTF-8: "Handicap Index of ANN LEE"
    std::string current;              // UTF-8: the present index as the handicap command writes it
    std::vector<IndexChartDay> days;  // oldest first
    std::vector<IndexChartDot> dots;
};

// The chart's figures of the record computed over these rounds, for the golfer of that name
// (code page 437).
IndexChart IndexChartOf(const HandicapIndexRecord& record, std::span<const RoundRecord> rounds,
                        const std::string& golfer);

// A bar chart's figures: a bar for each label, of one series, or the series stacked.
struct BarSeries {
    std::string name;  // UTF-8, for the key
    const char* colour = "#1f5fa8";
    std::vector<double> values;  // one for each label
};

struct BarChart {
    std::string title;                // UTF-8
    std::string unit;                 // UTF-8: what the values count, beside the value axis
    std::vector<std::string> labels;  // UTF-8, one under each bar (thinned when many)
    std::vector<BarSeries> series;
};

// The bar chart as an SVG picture of 800 x 400 in the index chart's look: the value axis from
// 0 (or the lowest value below it) to the highest bar, a key of the series when they stack.
std::string BarChartSvg(const BarChart& chart);

// UTF-8 text fit to stand in XML or HTML text or a quoted attribute: & < > " ' escaped.
std::string XmlEscaped(std::string_view utf8);

// The chart as an SVG picture of 800 x 400: the index as steps, since it changes only at the end
// of a day with a score; each differential a dot, filled for those the index rests on; a tick
// for each month along the bottom when the record spans under two years, else for the years;
// and a gap of more than a year between two days drawn as a break in the time axis, so that the
// seasons on either side keep their width.
std::string IndexChartSvg(const IndexChart& chart);

}  // namespace tlh
