// The golfer rankings screen: every golfer with rounds, a line each with the all-courses
// summary and the handicaps, sorted by the user's choice and printed as "Golfer Rankings".
#pragma once

#include "stats/rankings.h"

namespace tlh {

// Opened with Alt G from the score distribution. Visits every golfer of the list (their round
// file loaded in turn) and gives the selected golfer and their rounds back on leaving.
void ShowGolferRankings();

// Writes the rows in their order from screen row 7 on, scrolling rows 7 to 19 once they are
// full. False when Esc was pressed meanwhile.
bool ShowRankingRows(const RankingRows& rows);

}  // namespace tlh
