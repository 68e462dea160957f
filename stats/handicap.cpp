// The handicaps: the golfer's newest differentials in the handicap date window, the lowest of
// them averaged and scaled by 0.96, by the rules of one table. No state between calls.
#include "stats/handicap.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/dates.h"
#include "data/files.h"
#include "data/records.h"
#include "ui/numform.h"

namespace tlh {

namespace {

// Held as a single, as the DOS program held it: the product is rounded in single precision.
constexpr float kHandicapFactor = 0.96F;
// Collection stops once more than 20 are held, so a handicap rests on at most 21 differentials.
constexpr int16_t kCollectLimit = 20;
constexpr int16_t kMostCollected = kCollectLimit + 1;
// A course rating further than this from the course's par is taken as never entered.
constexpr int32_t kRatingReach = 10;

enum HandicapKind : size_t { kEighteenHoles, kNineHoles };

// The rules of a kind of handicap: how many of the lowest differentials count, by how many
// were collected, and the highest handicap given. There is no lowest: a golfer playing below
// the reference keeps a negative handicap.
struct HandicapRule {
    std::array<int16_t, kMostCollected + 1> lowestUsed;
    int16_t cap;
};

// clang-format off
constexpr std::array<HandicapRule, 2> kHandicapRules = {{
    // collected: 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21    cap
    /* 18 */ {{   0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9,10,10},  40},
    /*  9 */ {{   0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9,10,10,10},  20},
}};
// clang-format on

// Unlike the statistics, a handicap leaves out a round dated on oldestDate itself.
bool InHandicapWindow(const RoundRecord& round, const StatisticsOptions& options) {
    return FromOldest(round.date, options.oldestDate, WindowDay::Excluded) &&
           UpToNewest(round.date, options.newestDate, WindowDay::Included);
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

// The newest rounds are at the end of the date-ordered table; rounds stand in slots 1 to 99.
size_t LastRoundSlot(const RoundTableType& rounds) {
    size_t last = 0;
    while (last < static_cast<size_t>(kMaxRounds) && !IsBlankText(rounds[last + 1].golfer)) {
        ++last;
    }
    return last;
}

size_t CourseEnd(const CourseTableType& courses) {
    size_t end = 1;
    while (end < courses.size() && !IsBlankText(courses[end].name)) {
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

int16_t CollectEighteens(const StatisticsInput& input, HandicapCourses which,
                         DifferentialList& list) {
    int16_t n = 0;
    const size_t courseEnd = CourseEnd(input.courses);
    for (size_t slot = LastRoundSlot(input.rounds); slot >= 1; --slot) {
        const RoundRecord& round = input.rounds[slot];
        if (round.holes != 18 || !InHandicapWindow(round, input.options)) {
            continue;
        }
        if (n > kCollectLimit) {
            break;
        }
        for (size_t c = 1; c < courseEnd; ++c) {
            const CourseRecord& course = input.courses[c];
            if (course.name != round.course ||
                (which == HandicapCourses::Selected && course.name != input.courseName)) {
                continue;
            }
            Append(list, n, static_cast<float>(ScoreSum(round, 1, 18)) - Reference(course));
        }
    }
    return n;
}

// An eighteen gives its front differential, then its back one; nines compare with par only.
int16_t CollectNines(const StatisticsInput& input, DifferentialList& list) {
    int16_t n = 0;
    const size_t courseEnd = CourseEnd(input.courses);
    for (size_t slot = LastRoundSlot(input.rounds); slot >= 1; --slot) {
        const RoundRecord& round = input.rounds[slot];
        if (!InHandicapWindow(round, input.options)) {
            continue;
        }
        const int32_t front = round.nine != "B" ? ScoreSum(round, 1, 9) : 0;
        const int32_t back = round.nine != "F" ? ScoreSum(round, 10, 18) : 0;
        for (size_t c = 1; c < courseEnd; ++c) {
            const CourseRecord& course = input.courses[c];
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

// The lowest of n differentials, as many as the rule says, averaged, scaled and rounded half
// to even, then capped.
Handicap LowestAverage(DifferentialList& list, int16_t n, const HandicapRule& rule) {
    const auto collected = static_cast<size_t>(std::clamp<int16_t>(n, 0, kMostCollected));
    const int16_t m = rule.lowestUsed[collected];
    if (m == 0) {
        return std::nullopt;
    }
    SortAscending(list, n);
    float sum = 0.0F;
    for (size_t i = 1; i <= static_cast<size_t>(m); ++i) {
        sum += list[i];
    }
    const float product = sum / static_cast<float>(m) * kHandicapFactor;
    return std::min(RoundHalfEven(static_cast<double>(product)), rule.cap);
}

std::string TextOf(const Handicap& handicap) {
    return handicap ? std::to_string(*handicap) : std::string("NA");
}

}  // namespace

Handicap EighteenHoleHandicap(const StatisticsInput& input, HandicapCourses courses) {
    DifferentialList list{};
    const int16_t n = CollectEighteens(input, courses, list);
    return LowestAverage(list, n, kHandicapRules[kEighteenHoles]);
}

Handicap NineHoleHandicap(const StatisticsInput& input) {
    DifferentialList list{};
    const int16_t n = CollectNines(input, list);
    return LowestAverage(list, n, kHandicapRules[kNineHoles]);
}

std::string HandicapText(const StatisticsInput& input) {
    return TextOf(EighteenHoleHandicap(input, HandicapCourses::All)) + "/" +
           TextOf(EighteenHoleHandicap(input, HandicapCourses::Selected));
}

std::string NineHandicapText(const StatisticsInput& input) {
    return "/" + TextOf(NineHoleHandicap(input));
}

void HandicapText(std::string& text) {
    text = HandicapText(MakeSelectionInput());
}

void NineHandicapText(std::string& text) {
    text = NineHandicapText(MakeSelectionInput());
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
