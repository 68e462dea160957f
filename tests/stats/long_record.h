// A golfer's record longer than a round file holds, for the tests of the whole record: rounds
// of ANN, oldest first, 30 a season from April 1995 on (a record of 250 runs into 2003, across
// 2000), on the courses given in turn, every seventh round a nine (front and back in turn), the
// scores of 3 to 8 a hole from a fixed sequence so that the differentials vary.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/records.h"

namespace tlh::testing {

inline std::vector<RoundRecord> LongRecord(int count, const std::vector<std::string>& courses) {
    std::vector<RoundRecord> rounds;
    uint32_t sequence = 12345;
    for (int i = 0; i < count; ++i) {
        RoundRecord round;
        round.golfer = "ANN                 ";
        round.course = courses[static_cast<size_t>(i) % courses.size()];
        round.course.resize(20, ' ');
        char date[16];
        std::snprintf(date, sizeof date, "%02d-%02d-%02d", (95 + i / 30) % 100, 4 + (i % 30) / 6,
                      1 + (i % 6) * 5);
        round.date = date;
        const bool nine = i % 7 == 6;
        round.holes = nine ? 9 : 18;
        round.nine = nine ? (i % 2 == 0 ? "F" : "B") : "N";
        const size_t first = round.nine == "B" ? 10 : 1;
        for (size_t h = first; h < first + static_cast<size_t>(round.holes); ++h) {
            sequence = sequence * 1103515245U + 12345U;
            round.scores[h] = static_cast<int16_t>(3 + (sequence >> 16) % 4 + (h % 3 == 0 ? 1 : 0));
        }
        rounds.push_back(round);
    }
    return rounds;
}

}  // namespace tlh::testing
