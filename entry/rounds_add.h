// "Add a Golf Round": one round of the selected golfer on the selected course, hole by hole,
// with the six counters, stored in the golfer's round file in date order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tlh {

// The screen. The round is built in staging slot 0 of RoundTable and stored at once. For a
// golfer with 99 rounds it first asks whether the oldest moves to the golfer's history file.
void AddRound();

// Makes the golfer after the selected one the selected golfer (after the last, the first),
// loads that golfer's rounds and shows the name on the status line: the holes question's
// "N=Next".
void NextGolfer();

// Edits a round's date in the field at (row, col), starting with `date`, until it is a day of
// the calendar or the date the round was `stored` with, which passes as it is. Any other date,
// and one the editor refuses (a blank in it, so any shorter date), is answered "Invalid Date"
// and edited again, from the text typed or, when refused, from the start. Esc leaves when
// `leave` agrees: false then, and `date` as it was.
bool EditRoundDate(int16_t row, int16_t col, std::string& date, std::string_view stored,
                   const std::function<bool()>& leave);

// Counter i's name (1 to 6) right-aligned to 10 characters and followed by ":", the label of
// the round screens.
std::string StatisticLabel(int16_t counter);

}  // namespace tlh
