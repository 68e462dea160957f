// Small hand-built course and round tables for the statistics tests; every test starts and
// ends with an empty data store and the golfer ANN selected.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "data/files.h"
#include "platform/strip.h"
#include "stats/state.h"
#include "stats/summary.h"

namespace tlh::testing {

// The pars of every test course unless a test says otherwise: 4 3 5 4 4 3 5 4 4 on both nines
// (par 36 + 36 = 72; par 3s on holes 2, 6, 11, 15 and par 5s on 3, 7, 12, 16).
inline constexpr std::array<int16_t, 9> kNinePars = {4, 3, 5, 4, 4, 3, 5, 4, 4};

using Nine = std::array<int16_t, 9>;

inline std::string Padded(std::string text) {
    FitText(text, 20);
    return text;
}

// Adds a course after the last one and returns its slot.
inline int16_t AddCourse(const std::string& name, float rating = 0.0F,
                         const Nine& front = kNinePars, const Nine& back = kNinePars) {
    const auto slot = static_cast<size_t>(CourseCount() + 1);
    CourseRecord& course = CourseTable[slot];
    course.name = Padded(name);
    for (size_t h = 0; h < 9; ++h) {
        course.par[h + 1] = front[h];
        course.par[h + 10] = back[h];
    }
    course.rating = rating;
    course.holes = 18;
    return static_cast<int16_t>(slot);
}

inline void SelectCourse(int16_t slot) {
    CurrentSelection.courseSlot = slot;
    CurrentSelection.courseName = CourseTable[static_cast<size_t>(slot)].name;
}

// A golfer's rounds away from the program-wide round table: every slot free.
inline RoundTableType EmptyRounds() {
    RoundTableType rounds{};
    for (RoundRecord& round : rounds) {
        round.golfer = std::string(20, ' ');
    }
    return rounds;
}

// Adds a round of ANN after the last one of the table (RoundTable unless a test says
// otherwise); tests add rounds in date order, as the table keeps them.
inline RoundRecord& AddRound(const std::string& course, const std::string& date, int16_t holes,
                             const std::string& nine, RoundTableType& rounds = RoundTable) {
    size_t slot = 1;
    while (slot + 1 < rounds.size() && !IsBlankText(rounds[slot].golfer)) {
        ++slot;
    }
    RoundRecord& round = rounds[slot];
    round.course = Padded(course);
    round.date = date;
    round.golfer = Padded("Ann");
    round.holes = holes;
    round.nine = nine;
    return round;
}

inline void AddEighteen(const std::string& course, const std::string& date, const Nine& front,
                        const Nine& back, RoundTableType& rounds = RoundTable) {
    RoundRecord& round = AddRound(course, date, 18, "N", rounds);
    for (size_t h = 0; h < 9; ++h) {
        round.scores[h + 1] = front[h];
        round.scores[h + 10] = back[h];
    }
}

// A front ("F") or back ("B") nine; the other nine's holes hold 0, as round entry stores them.
inline void AddNine(const std::string& course, const std::string& date, const std::string& nine,
                    const Nine& scores, RoundTableType& rounds = RoundTable) {
    RoundRecord& round = AddRound(course, date, 9, nine, rounds);
    const size_t first = nine == "B" ? 10 : 1;
    for (size_t h = 0; h < 9; ++h) {
        round.scores[first + h] = scores[h];
    }
}

// Par on every hole of the test pars but the first, which takes up the rest of the total.
inline Nine NineOfTotal(int total) {
    Nine scores = kNinePars;
    scores[0] = static_cast<int16_t>(scores[0] + total - 36);
    return scores;
}

inline void AddEighteenOfTotal(const std::string& course, const std::string& date, int total,
                               RoundTableType& rounds = RoundTable) {
    AddEighteen(course, date, NineOfTotal(total - 36), kNinePars, rounds);
}

// An eighteen of par plus `over` strokes spread over the holes, the first holes taking one
// more, so that no hole stands out from the rest.
inline void AddEighteenOver(const std::string& course, const std::string& date, int over,
                            RoundTableType& rounds = RoundTable) {
    RoundRecord& round = AddRound(course, date, 18, "N", rounds);
    const int each = over >= 0 ? over / 18 : -((-over + 17) / 18);
    const int rest = over - 18 * each;
    for (size_t h = 1; h <= 18; ++h) {
        round.scores[h] = static_cast<int16_t>(kNinePars[(h - 1) % 9] + each +
                                               (static_cast<int>(h) <= rest ? 1 : 0));
    }
}

// The k-th of a run of dates in 2024 (k from 0), in ascending order.
inline std::string DateOf(int k) {
    const int month = 1 + k / 28;
    const int day = 1 + k % 28;
    return "24-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-" +
           std::string(day < 10 ? "0" : "") + std::to_string(day);
}

// Empty tables, comparison to bogey, a window over the 2020s and the golfer ANN selected.
inline void ResetStatsData() {
    ResetProgramState();
    ProgramDefaults.compareTo = "B";
    ProgramDefaults.oldestDate = "20-01-01";
    ProgramDefaults.newestDate = "29-12-31";
    CurrentSelection.golferName = Padded("Ann");
}

class StatsTest : public ::testing::Test {
protected:
    StatsTest() { ResetStatsData(); }
    ~StatsTest() override { ResetStatsData(); }

    static void Reset() { ResetStatsData(); }
};

}  // namespace tlh::testing
