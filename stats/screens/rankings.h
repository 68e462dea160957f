// The golfer rankings screen: every golfer with rounds, a line each with the all-courses
// summary and the handicaps, sorted by the user's choice and printed as "Golfer Rankings".
#pragma once

namespace tlh {

// Opened with Alt G from the score distribution. Visits every golfer of the list (their round
// file loaded in turn) and gives the selected golfer and their rounds back on leaving.
void ShowGolferRankings();

}  // namespace tlh
