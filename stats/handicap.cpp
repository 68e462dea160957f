// The handicaps: the golfer's newest differentials in the handicap date window, the lowest of
// them averaged and scaled by 0.96. No state between calls.
#include "stats/handicap.h"

#include <algorithm>
#include <utility>

#include "data/files.h"
#include "data/records.h"
#include "ui/numform.h"

namespace tlh {

namespace {

// Held as a single, as the DOS program held it: the product is rounded in single precision.
constexpr float kHandicapFactor = 0.96F;
constexpr int16_t kEighteenCap = 40;
constexpr int16_t kNineCap = 20;
// Collection stops once more than 20 are held, so a handicap rests on at most 21 differentials.
constexpr int16_t kCollectLimit = 20;
constexpr int16_t kTableLimit = 21;
// A course rating further than this from the course's par is taken as never entered.
constexpr int32_t kRatingReach = 10;

// How many of the lowest differentials count, by the number collected (0 to 21).
constexpr std::array<int16_t, kTableLimit + 1> kEighteenUsed = {
    0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 10};
constexpr std::array<int16_t, kTableLimit + 1> kNineUsed = {
    0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 10, 10};

int16_t UsedCount(const std::array<int16_t, kTableLimit + 1>& table, int16_t n) {
    return table[static_cast<size_t>(std::clamp<int16_t>(n, 0, kTableLimit))];
}

// Unlike the statistics, a handicap leaves out a round dated on oldestDate itself.
bool InHandicapWindow(const RoundRecord& round) {
    return round.date > ProgramDefaults.oldestDate && round.date <= ProgramDefaults.newestDate;
}

int32_t ParSum(const CourseRecord& course, size_t first, size_t last) {
    int32_t sum = 0;
    for (size_t h = first; h <= last; ++h) {
        sum += course.par[h];
    }
    return sum;
}

int32_t ScoreSum(const RoundRecord& round, size_t first, size_t last) {
    int32_t sum = 0;
    for (size_t h = first; h <= last; ++h) {
        sum += round.scores[h];
    }
    return sum;
}

// The course rating when it lies within 10 strokes of par, else par: a rating never entered
// (0) falls back to par.
float Reference(const CourseRecord& course) {
    const int32_t par = ParSum(course, 1, 18);
    const float rating = course.rating;
    if (static_cast<float>(par - kRatingReach) <= rating &&
        rating <= static_cast<float>(par + kRatingReach)) {
        return rating;
    }
    return static_cast<float>(par);
}

// The newest rounds are at the end of the date-ordered table.
size_t LastRoundSlot() {
    return static_cast<size_t>(std::min(RoundCount(), kMaxRounds));
}

size_t CourseEnd() {
    size_t end = 1;
    while (end < CourseTable.size() && !IsBlankText(CourseTable[end].name)) {
        ++end;
    }
    return end;
}

void Append(DifferentialList& list, int16_t& n, float differential) {
    // Only a course list holding one name many times could fill the list.
    if (static_cast<size_t>(n) + 1 < list.size()) {
        list[static_cast<size_t>(++n)] = differential;
    }
}

int16_t CollectEighteens(bool selectedOnly, DifferentialList& list) {
    int16_t n = 0;
    const size_t courseEnd = CourseEnd();
    for (size_t slot = LastRoundSlot(); slot >= 1; --slot) {
        const RoundRecord& round = RoundTable[slot];
        if (round.holes != 18 || !InHandicapWindow(round)) {
            continue;
        }
        if (n > kCollectLimit) {
            break;
        }
        for (size_t c = 1; c < courseEnd; ++c) {
            const CourseRecord& course = CourseTable[c];
            if (course.name != round.course ||
                (selectedOnly && course.name != CurrentSelection.courseName)) {
                continue;
            }
            Append(list, n, static_cast<float>(ScoreSum(round, 1, 18)) - Reference(course));
        }
    }
    return n;
}

// An eighteen gives its front differential, then its back one; nines compare with par only.
int16_t CollectNines(DifferentialList& list) {
    int16_t n = 0;
    const size_t courseEnd = CourseEnd();
    for (size_t slot = LastRoundSlot(); slot >= 1; --slot) {
        const RoundRecord& round = RoundTable[slot];
        if (!InHandicapWindow(round)) {
            continue;
        }
        const int32_t front = round.nine != "B" ? ScoreSum(round, 1, 9) : 0;
        const int32_t back = round.nine != "F" ? ScoreSum(round, 10, 18) : 0;
        for (size_t c = 1; c < courseEnd; ++c) {
            const CourseRecord& course = CourseTable[c];
            if (course.name != round.course) {
                continue;
            }
            if (front > 0 && n <= kCollectLimit) {
                Append(list, n, static_cast<float>(front - ParSum(course, 1, 9)));
            }
            if (back > 0 && n <= kCollectLimit) {
                Append(list, n, static_cast<float>(back - ParSum(course, 10, 18)));
            }
        }
    }
    return n;
}

// The m lowest of n differentials, averaged, scaled and rounded half to even, then capped.
std::string LowestAverageText(DifferentialList& list, int16_t n, int16_t m, int16_t cap) {
    SortAscending(list, n);
    float sum = 0.0F;
    for (size_t i = 1; i <= static_cast<size_t>(m); ++i) {
        sum += list[i];
    }
    const float product = sum / static_cast<float>(m) * kHandicapFactor;
    // Only an upper cap: a golfer playing below the reference keeps a negative handicap.
    return std::to_string(std::min(RoundHalfEven(static_cast<double>(product)), cap));
}

}  // namespace

void HandicapText(std::string& text) {
    text.clear();
    for (const bool selectedOnly : {false, true}) {
        DifferentialList list{};
        const int16_t n = CollectEighteens(selectedOnly, list);
        const int16_t m = UsedCount(kEighteenUsed, n);
        text += "/";
        text += m == 0 ? "NA" : LowestAverageText(list, n, m, kEighteenCap);
    }
    text.erase(0, 1);
}

void NineHandicapText(std::string& text) {
    DifferentialList list{};
    const int16_t n = CollectNines(list);
    const int16_t m = UsedCount(kNineUsed, n);
    text = "/";
    text += m == 0 ? "NA" : LowestAverageText(list, n, m, kNineCap);
}

void SortAscending(DifferentialList& list, int16_t n) {
    const auto count = static_cast<size_t>(std::clamp<int16_t>(n, 0, 100));
    for (size_t gap = count / 2; gap > 0; gap /= 2) {
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (size_t i = 1; i + gap <= count; ++i) {
                if (list[i] > list[i + gap]) {
                    std::swap(list[i], list[i + gap]);
                    swapped = true;
                }
            }
        }
    }
}

}  // namespace tlh
