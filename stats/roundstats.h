// The round statistics engine: a golfer's included rounds on one course turned into the
// figures every statistics screen, graph and report shows. No state of its own: the tables,
// the course and the settings come in as arguments, and the program-wide names below run it
// over the selected golfer, course and defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"

namespace tlh {

// The best score of a hole that no included round played.
inline constexpr int16_t kNeverPlayed = 999;

// The figures of one course. Elements are numbered as the screens and reports refer to them;
// element 0 of every array is unused.
struct RoundStatistics {
    // 1-18 lowest score per hole, kNeverPlayed for a hole never played; 19 front, 20 back,
    // 21 all 18 holes: sums of the played holes' best scores.
    std::array<int16_t, 22> bestHole{};
    // 1-9 percent of fronts, 10-18 of backs, at or under the hole target; 19 fronts, 20 backs,
    // 21 eighteens whose total was at or under the total target. Always rounded down.
    std::array<int16_t, 22> targetPercent{};
    std::array<float, 4> averageScore{};      // 1 fronts, 2 backs, 3 eighteens
    std::array<float, 4> parTypeAverage{};    // 1 par-3, 2 par-4, 3 par-5 holes
    std::array<int16_t, 4> playedCount{};     // 1 fronts, 2 backs, 3 eighteens
    std::array<int16_t, 19> holeAverage{};    // 1-18, over the scores above 0
    std::array<float, 4> averageDeviation{};  // 1 fronts, 2 backs, 3 eighteens
    // 1 eagles, 2 birdies, 3 pars, 4 bogeys, 5 double, 6 triple bogeys, of all holes played.
    std::array<int16_t, 7> scoreTypePercent{};
};

// The compare setting and the date window the figures are taken under, as ProgramDefaults
// holds them: "P", "B" or "D", and two "yy-mm-dd" dates.
struct StatisticsOptions {
    std::string compareTo;
    std::string oldestDate;
    std::string newestDate;
};

// What one computation reads: one golfer's round table, the course table, the course the
// figures are of (its name as the rounds hold it, 20 characters, and its slot in the course
// table; the two name the same course) and the options. The tables are read, never changed,
// and must outlive the input.
struct StatisticsInput {
    const RoundTableType& rounds;
    const CourseTableType& courses;
    std::string courseName;
    int16_t courseSlot = 0;
    StatisticsOptions options;
};

// RoundTable and CourseTable, the course of CurrentSelection and the options of
// ProgramDefaults, as they are at the moment of the call.
StatisticsInput MakeSelectionInput();

// The same input on the course of another slot of its course table.
StatisticsInput ChooseCourse(const StatisticsInput& input, int16_t courseSlot);

// What is added to a hole's par to give its target: 0 for "P", 1 for "B", 2 for "D".
int16_t CompareAllowance(const std::string& compareTo);

// Whether the round enters the statistics: the input's course, dated from oldestDate to
// newestDate with both days included. The list-rounds screen lists the same rounds.
bool IsIncludedRound(const RoundRecord& round, const StatisticsInput& input);
// The same for the round of a slot of RoundTable, on the selection and ProgramDefaults.
bool IsIncludedRound(int16_t slot);

// The figures of the input's rounds on the input's course.
RoundStatistics ComputeRoundStatistics(const StatisticsInput& input);
// Fills the record from RoundTable, the course at CurrentSelection.courseSlot and the compare
// setting and date window of ProgramDefaults. The record is cleared first.
void ComputeRoundStatistics(RoundStatistics& stats);

// 1 when no golfer or no course is selected; else 4 when some round slot (1 to 100, free or
// not) holds the selected golfer on the selected course; else 0.
int16_t CheckRoundsAvailable();

}  // namespace tlh
