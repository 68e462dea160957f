// The counter screens: the six per-round counters of the selected golfer on the selected
// course as a table of rounds and as six bar charts, one of which can fill the screen. No
// state outlives a screen but StatsGraphOpen (ui/state.h) while the charts are up.
#pragma once

#include <cstdint>
#include <span>

namespace tlh {

// "List Stats": a line per round with its counters and stroke total, then the averages,
// totals, highest and lowest values. A key pauses the listing; Esc in the pause leaves.
void ShowStatisticsTable();

// "Graph Stats": a small chart per counter; Alt 1 to Alt 6 (or a click on the key hint) zoom
// one of them, any other key or click leaves.
void ShowStatisticsGraph();

// A 10-row chart of the values, the last 19 of them when there are more, with its scale at
// leftCol - 5 and a bar per value at leftCol + 1, leftCol + 2, ...
void BarChart(std::span<const int16_t> values, int16_t bottomRow, int16_t leftCol);

// Counter 1 to 6 over the last 71 rounds of the round table, full screen, until a key.
void ZoomStatisticsGraph(int16_t counter);

}  // namespace tlh
