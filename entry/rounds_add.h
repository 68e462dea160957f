// "Add a Golf Round": one round of the selected golfer on the selected course, hole by hole,
// with the six counters, stored in the golfer's round file in date order.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// The screen. The round is built in staging slot 0 of RoundTable and stored at once. For a
// golfer with 99 rounds it first asks whether the oldest moves to the golfer's history file.
void AddRound();

// Makes the golfer after the selected one the selected golfer (after the last, the first),
// loads that golfer's rounds and shows the name on the status line: the holes question's
// "N=Next".
void NextGolfer();

// Counter i's name (1 to 6) right-aligned to 10 characters and followed by ":", the label of
// the round screens.
std::string StatisticLabel(int16_t counter);

}  // namespace tlh
