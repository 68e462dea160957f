// The round statistics engine: one walk over the round table gathers per-hole, per-nine and
// per-score-type counts, from which the averages and shares are taken. No state between calls.
#include "stats/roundstats.h"

#include <cmath>

#include "data/dates.h"
#include "data/files.h"
#include "data/records.h"
#include "data/rules.h"
#include "ui/numform.h"

namespace tlh {

namespace {

enum Nine : size_t { kFront = 1, kBack = 2, kEighteen = 3 };

// The front, back and eighteen totals of one round, 0 for a part not played.
using RoundTotals = std::array<int32_t, 4>;

// The counts of one computation. Counts are 16-bit as the DOS program kept them; stroke sums
// are 32-bit because 99 rounds of large hole scores would overflow 16 bits.
struct Tally {
    std::array<int32_t, 19> holeSum{};
    std::array<int16_t, 19> holeCount{};  // scores above 0
    std::array<int16_t, 19> holeAtOrUnder{};
    std::array<int16_t, 4> nineAtOrUnder{};  // fronts, backs, eighteens
    std::array<int16_t, 4> roundCount{};     // front-nine rounds, back-nine rounds, eighteens
    std::array<int32_t, 4> totalSum{};       // fronts, backs, eighteens
    std::array<int16_t, 7> typeCount{};
    int16_t holesPlayed = 0;
    std::array<int16_t, 4> parCount{};  // par-3, par-4, par-5 holes
    std::array<int32_t, 4> parSum{};
    std::array<RoundTotals, kMaxRounds + 1> roundTotals{};
    size_t roundTotalsCount = 0;
};

// A round's stroke totals and the totals of its hole targets.
struct RoundSums {
    RoundTotals score{};
    RoundTotals target{};
};

const CourseRecord& CourseOf(const StatisticsInput& input) {
    static const CourseRecord noCourse{};
    const int16_t slot = input.courseSlot;
    if (slot < 0 || static_cast<size_t>(slot) >= input.courses.size()) {
        return noCourse;
    }
    return input.courses[static_cast<size_t>(slot)];
}

void TallyHole(int16_t hole, int16_t score, int16_t par, int16_t allowance, bool eighteen, Tally& t,
               RoundSums& sums, RoundStatistics& stats) {
    const auto h = static_cast<size_t>(hole);
    const int16_t target = static_cast<int16_t>(par + allowance);
    if (score > 0) {
        t.holeSum[h] += score;
        ++t.holeCount[h];
    }
    if (score <= target) {
        ++t.holeAtOrUnder[h];
    }
    const size_t nine = hole <= 9 ? kFront : kBack;
    sums.score[nine] += score;
    sums.target[nine] += target;
    if (eighteen) {
        sums.score[kEighteen] += score;
        sums.target[kEighteen] += target;
    }
    // Eagle (two under) to triple bogey (three over); anything further off has no type but
    // still counts as a hole played, so the six shares may add up to less than 100.
    const int diff = score - par;
    if (diff >= -2 && diff <= 3) {
        ++t.typeCount[static_cast<size_t>(diff + 3)];
    }
    ++t.holesPlayed;
    // Course entry accepts only pars 3 to 5; a damaged course list gives no par type.
    if (par >= 3 && par <= 5) {
        ++t.parCount[static_cast<size_t>(par - 2)];
        t.parSum[static_cast<size_t>(par - 2)] += score;
    }
    if (score < stats.bestHole[h]) {
        stats.bestHole[h] = score;  // a recorded 0 is a best score too
    }
}

void TallyRound(const RoundRecord& round, const CourseRecord& course, int16_t allowance, Tally& t,
                RoundStatistics& stats) {
    // An eighteen starts at hole 1; a nine starts at 10 when marked "B" and at 1 otherwise,
    // as the round list shows it, so a nine with a damaged marker counts as a front.
    const bool eighteen = round.holes == 18;
    const bool back = !eighteen && round.nine == "B";
    const int16_t first = back ? 10 : 1;
    const int16_t last = eighteen ? 18 : static_cast<int16_t>(first + 8);
    ++t.roundCount[eighteen ? kEighteen : (back ? kBack : kFront)];

    RoundSums sums;
    for (int16_t hole = first; hole <= last; ++hole) {
        const auto h = static_cast<size_t>(hole);
        TallyHole(hole, round.scores[h], course.par[h], allowance, eighteen, t, sums, stats);
    }
    // A nine or eighteen is at or under target on its totals, whatever its single holes did.
    for (size_t k = kFront; k <= kEighteen; ++k) {
        if (sums.score[k] != 0 && sums.target[k] >= sums.score[k]) {
            ++t.nineAtOrUnder[k];
        }
        t.totalSum[k] += sums.score[k];
    }
    t.roundTotals[t.roundTotalsCount++] = sums.score;
}

// Percent of `count` in `of`, rounded down; the exact quotient is taken, so 2 of 3 gives 66.
int16_t PercentDown(int16_t count, int16_t of) {
    return static_cast<int16_t>(static_cast<int32_t>(count) * 100 / of);
}

void SumBestHoles(RoundStatistics& stats) {
    for (size_t h = 1; h <= 18; ++h) {
        if (stats.bestHole[h] != kNeverPlayed) {
            stats.bestHole[21] = static_cast<int16_t>(stats.bestHole[21] + stats.bestHole[h]);
            const size_t nineSum = h <= 9 ? 19 : 20;
            stats.bestHole[nineSum] =
                static_cast<int16_t>(stats.bestHole[nineSum] + stats.bestHole[h]);
        }
    }
}

void TakeAverages(const Tally& t, RoundStatistics& stats) {
    for (size_t h = 1; h <= 18; ++h) {
        if (t.holeCount[h] > 0) {
            // The average is held as a single first, then rounded half to even (4.5 gives 4).
            const float average =
                static_cast<float>(t.holeSum[h]) / static_cast<float>(t.holeCount[h]);
            stats.holeAverage[h] = RoundHalfEven(static_cast<double>(average));
        }
    }
    for (size_t k = 1; k <= 3; ++k) {
        if (t.parCount[k] > 0) {
            stats.parTypeAverage[k] =
                static_cast<float>(t.parSum[k]) / static_cast<float>(t.parCount[k]);
        }
        if (stats.playedCount[k] > 0) {
            stats.averageScore[k] =
                static_cast<float>(t.totalSum[k]) / static_cast<float>(stats.playedCount[k]);
        }
    }
}

void TakeTargetPercents(const Tally& t, RoundStatistics& stats) {
    for (size_t k = kFront; k <= kEighteen; ++k) {
        if (stats.playedCount[k] > 0) {
            stats.targetPercent[18 + k] = PercentDown(t.nineAtOrUnder[k], stats.playedCount[k]);
        }
    }
    for (size_t h = 1; h <= 18; ++h) {
        const int16_t nines = stats.playedCount[h <= 9 ? kFront : kBack];
        if (nines > 0) {
            stats.targetPercent[h] = PercentDown(t.holeAtOrUnder[h], nines);
        }
    }
}

void TakeDeviations(const Tally& t, RoundStatistics& stats) {
    for (size_t k = kFront; k <= kEighteen; ++k) {
        // Accumulated in a single, rounded after every addition, as the DOS program summed.
        float deviation = 0.0F;
        for (size_t r = 0; r < t.roundTotalsCount; ++r) {
            const int32_t total = t.roundTotals[r][k];
            if (total != 0) {
                deviation += std::fabs(static_cast<float>(total) - stats.averageScore[k]);
            }
        }
        if (stats.playedCount[k] > 0) {
            stats.averageDeviation[k] = deviation / static_cast<float>(stats.playedCount[k]);
        }
    }
}

void TakeScoreTypes(const Tally& t, RoundStatistics& stats) {
    if (t.holesPlayed == 0) {
        return;
    }
    for (size_t k = 1; k <= 6; ++k) {
        // Rounded half to even: 1 of 8 gives 12, 3 of 8 gives 38.
        const float percent = static_cast<float>(static_cast<int32_t>(t.typeCount[k]) * 100) /
                              static_cast<float>(t.holesPlayed);
        stats.scoreTypePercent[k] = RoundHalfEven(static_cast<double>(percent));
    }
}

}  // namespace

int16_t CompareAllowance(const std::string& compareTo) {
    if (compareTo == "P") {
        return 0;
    }
    return compareTo == "D" ? 2 : 1;
}

StatisticsInput MakeSelectionInput() {
    return StatisticsInput{RoundTable, CourseTable, CurrentSelection.courseName,
                           CurrentSelection.courseSlot,
                           StatisticsOptions{ProgramDefaults.compareTo, ProgramDefaults.oldestDate,
                                             ProgramDefaults.newestDate}};
}

StatisticsInput ChooseCourse(const StatisticsInput& input, int16_t courseSlot) {
    StatisticsInput chosen = input;
    chosen.courseName = input.courses[static_cast<size_t>(courseSlot)].name;
    chosen.courseSlot = courseSlot;
    return chosen;
}

bool IsIncludedRound(const RoundRecord& round, const StatisticsInput& input) {
    return round.course == input.courseName &&
           InDateWindow(round.date, input.options.oldestDate, input.options.newestDate);
}

bool IsIncludedRound(int16_t slot) {
    return IsIncludedRound(RoundTable[static_cast<size_t>(slot)], MakeSelectionInput());
}

RoundStatistics ComputeRoundStatistics(const StatisticsInput& input) {
    RoundStatistics stats;
    for (size_t h = 1; h <= 18; ++h) {
        stats.bestHole[h] = kNeverPlayed;
    }
    const CourseRecord& course = CourseOf(input);
    const int16_t allowance = CompareAllowance(input.options.compareTo);
    Tally t;
    for (size_t slot = 1; slot <= kMaxRounds && !IsBlankText(input.rounds[slot].golfer); ++slot) {
        if (IsIncludedRound(input.rounds[slot], input)) {
            TallyRound(input.rounds[slot], course, allowance, t, stats);
        }
    }
    SumBestHoles(stats);
    // An eighteen is a front, a back and an eighteen at once.
    const int16_t eighteens = t.roundCount[kEighteen];
    stats.playedCount[kFront] = static_cast<int16_t>(eighteens + t.roundCount[kFront]);
    stats.playedCount[kBack] = static_cast<int16_t>(eighteens + t.roundCount[kBack]);
    stats.playedCount[kEighteen] = eighteens;
    TakeAverages(t, stats);
    TakeTargetPercents(t, stats);
    TakeDeviations(t, stats);
    TakeScoreTypes(t, stats);
    return stats;
}

void ComputeRoundStatistics(RoundStatistics& stats) {
    stats = ComputeRoundStatistics(MakeSelectionInput());
}

int16_t CheckRoundsAvailable() {
    const SelectionState& sel = CurrentSelection;
    if (IsBlankText(sel.golferName) || IsBlankText(sel.courseName)) {
        return 1;
    }
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        const RoundRecord& round = RoundTable[slot];
        if (round.golfer == sel.golferName && round.course == sel.courseName) {
            return 4;
        }
    }
    return 0;
}

}  // namespace tlh
