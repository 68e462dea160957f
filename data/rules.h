// The rules of golf and of the files that the whole program keeps to: how many counters a
// round carries, how many entries each table holds, and how far each field reaches. They are
// named here once; the checks (data/checks.h), the screens, the reports and the command line
// take them from here.
#pragma once

#include <cstdint>

namespace tlh {

// ---- A card -----------------------------------------------------------------------------------

// The holes of a card: a course or round of eighteen, or a nine played as holes 1 to 9 (front)
// or 10 to 18 (back). Holes are numbered from 1.
inline constexpr int16_t kHoles = 18;
inline constexpr int16_t kHolesInNine = 9;

// The per-round counters (the statistics whose names default.dft holds), numbered 1 to 6.
inline constexpr int16_t kCounters = 6;

// ---- Tables -----------------------------------------------------------------------------------
// Used entries fill slots 1 to n; slot 0 stages an entry being added, and the slot after the
// limit always stays free, so a walk over the used entries ends at a free slot at the latest.

inline constexpr int16_t kMaxCourses = 64;
inline constexpr int16_t kMaxGolfers = 96;
inline constexpr int16_t kMaxRounds = 99;  // per golfer, all courses together

// The last slot of each table, the always-free one.
inline constexpr int16_t kLastCourseSlot = kMaxCourses + 1;  // 65
inline constexpr int16_t kLastGolferSlot = kMaxGolfers + 1;  // 97
inline constexpr int16_t kLastRoundSlot = kMaxRounds + 1;    // 100

// ---- Fields -----------------------------------------------------------------------------------

inline constexpr int16_t kNameWidth = 20;      // course and golfer names
inline constexpr int16_t kFileNameWidth = 12;  // "ANN     .GLF"
inline constexpr int16_t kBaseNameWidth = 8;
inline constexpr int16_t kDateWidth = 8;  // "yy-mm-dd"
// A counter's name: the round screens right-align it in 10 columns before its ":", so 9 fit.
inline constexpr int16_t kCounterNameWidth = 9;

// A par is 3, 4 or 5 (the par card takes no other key).
inline constexpr int16_t kLowestPar = 3;
inline constexpr int16_t kHighestPar = 5;

// The course screen's rating field of four characters and slope field of three; the screen
// refuses a rating above 99.9. A minus sign fits in either, so "-999" and "-99" are stored as
// readily as the highest values.
inline constexpr int16_t kRatingWidth = 4;
inline constexpr int16_t kSlopeWidth = 3;
inline constexpr double kLowestRating = -999.0;
inline constexpr double kHighestRating = 99.9;
inline constexpr int16_t kLowestCourseSlope = -99;
inline constexpr int16_t kHighestCourseSlope = 999;

// The round screens' score field of two characters and counter field of three. A counter of a
// nine doubled for the statistics may reach twice the field.
inline constexpr int16_t kScoreWidth = 2;
inline constexpr int16_t kCounterWidth = 3;
inline constexpr int16_t kHighestScore = 99;
inline constexpr int16_t kHighestCounter = 999;

}  // namespace tlh
