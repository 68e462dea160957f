// The score types' counting, shares and the all-courses figures.
#include "stats/scoretypes.h"

#include "platform/strip.h"
#include "ui/numform.h"

namespace tlh {

namespace {

void AddCounts(const ScoreTypeCounts& part, ScoreTypeCounts& sum) {
    for (size_t t = 1; t <= kScoreTypeCount; ++t) {
        sum.count[t] = static_cast<int16_t>(sum.count[t] + part.count[t]);
    }
    sum.total = static_cast<int16_t>(sum.total + part.total);
}

}  // namespace

ScoreTypeCounts AllCoursesScoreTypes(const StatisticsInput& input,
                                     const std::function<void(const ScoreTypeCounts&)>& progress) {
    ScoreTypeCounts all;
    for (size_t slot = 1; slot < input.courses.size(); ++slot) {
        if (BeginsBlank(input.courses[slot].name)) {
            continue;
        }
        const ScoreTypeCounts counts =
            CourseScoreTypes(ChooseCourse(input, static_cast<int16_t>(slot)));
        if (progress && counts.total > 0) {
            progress(counts);
        }
        AddCounts(counts, all);
    }
    return all;
}

TypeFractions FractionsOf(const ScoreTypeCounts& counts) {
    TypeFractions fractions{};
    if (counts.total > 0) {
        for (size_t t = 1; t <= kScoreTypeCount; ++t) {
            fractions[t] = static_cast<float>(counts.count[t]) / static_cast<float>(counts.total);
        }
    }
    return fractions;
}

int16_t ScoreTypeOf(int16_t score, int16_t par) {
    const int diff = score - par;
    if (diff < -3) {
        return 0;
    }
    return static_cast<int16_t>(diff >= 4 ? kScoreTypeCount : diff + 4);
}

void CountRoundScoreTypes(const RoundRecord& round, const CourseRecord& course,
                          ScoreTypeCounts& counts) {
    for (size_t h = 1; h <= 18; ++h) {
        const int16_t score = round.scores[h];
        if (score <= 0) {
            continue;
        }
        const int16_t type = ScoreTypeOf(score, course.par[h]);
        if (type > 0) {
            ++counts.count[static_cast<size_t>(type)];
        }
        ++counts.total;
    }
}

ScoreTypeCounts CourseScoreTypes(const StatisticsInput& input) {
    ScoreTypeCounts counts;
    if (input.courseSlot < 1 || static_cast<size_t>(input.courseSlot) >= input.courses.size()) {
        return counts;  // no course, so no par to count against
    }
    const CourseRecord& course = input.courses[static_cast<size_t>(input.courseSlot)];
    for (size_t slot = 1; slot < input.rounds.size(); ++slot) {
        const RoundRecord& round = input.rounds[slot];
        if (!BeginsBlank(round.golfer) && IsIncludedRound(round, input)) {
            CountRoundScoreTypes(round, course, counts);
        }
    }
    return counts;
}

void AllCoursesScoreTypePercents(const StatisticsInput& input, AllCoursesTypePercents& percents) {
    // Double eagles are not reported: element 1 is the eagles.
    const TypeFractions fractions = FractionsOf(AllCoursesScoreTypes(input));
    for (size_t i = 1; i <= 7; ++i) {
        percents[i] = RoundHalfEven(static_cast<double>(fractions[i + 1] * 100.0F));
    }
}

}  // namespace tlh
