// The score types: every hole scored sorted into eight types against its par, counted over a
// course's rounds or over every course, for the score distribution screen and the statistics
// report. Pure computation over the tables it is given.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "data/records.h"
#include "stats/roundstats.h"

namespace tlh {

// A hole score against its par: 1 double eagle (three under) .. 7 triple bogey (three over),
// 8 four or more over. Four or more under has no type but counts in the total.
inline constexpr int16_t kScoreTypeCount = 8;

struct ScoreTypeCounts {
    std::array<int16_t, kScoreTypeCount + 1> count{};  // by score type, entry 0 unused
    int16_t total = 0;                                 // every hole scored above 0, typed or not
};

// Each type's share of the total (0 to 1), entry 0 unused; all 0 when nothing was counted.
using TypeFractions = std::array<float, kScoreTypeCount + 1>;

// Filled by the all-courses figures: 1 eagles, 2 birdies, 3 pars, 4 bogies, 5 double bogies,
// 6 triple bogies, 7 others, each a whole percentage of all holes counted. Entries 0 and 8 are
// left as the caller gave them.
using AllCoursesTypePercents = std::array<float, 9>;

// The score type of a score above 0 on a hole of that par; 0 for none.
int16_t ScoreTypeOf(int16_t score, int16_t par);

// Adds holes 1..18 of the round to the counts against the course's pars; holes not above 0
// are passed over.
void CountRoundScoreTypes(const RoundRecord& round, const CourseRecord& course,
                          ScoreTypeCounts& counts);

// The counts over the input's rounds on the input's course within its date window. Rounds
// whose golfer name is blank are free slots and skipped.
ScoreTypeCounts CourseScoreTypes(const StatisticsInput& input);

// The counts of every listed course of the input's course table added up; `progress` is told
// the counts of each course with holes counted, in course-table order.
ScoreTypeCounts AllCoursesScoreTypes(
    const StatisticsInput& input, const std::function<void(const ScoreTypeCounts&)>& progress = {});

TypeFractions FractionsOf(const ScoreTypeCounts& counts);

// The all-courses figures over every listed course of the input's course table: any golfer's
// round table, any course table, any date window. The input's own course is not looked at.
void AllCoursesScoreTypePercents(const StatisticsInput& input, AllCoursesTypePercents& percents);

}  // namespace tlh
