// The checks of a course, a golfer and a round, in two kinds kept apart. What may be stored is
// what a list or round file, an import or a service of the data layer may hold: a date of
// eight digits and dashes that no calendar has (26-02-30) included, and a rating or slope with
// a minus, as the course screen stores one. What a user may type now is the screens' own
// stricter say, in the words the screen shows. Each check gives why a value is refused, or ""
// when it passes. Pure functions over the limits of data/rules.h; no state.
#pragma once

#include <string>
#include <string_view>

#include "data/records.h"

namespace tlh {

// ---- What may be stored -----------------------------------------------------------------
// A field's rule and, for a value it refuses (or a field that holds no value of its kind),
// what the field needs, in words that follow the field's name: `par of hole 3 "6": a par is 3,
// 4 or 5`.

inline constexpr std::string_view kCourseHolesNeed = "a course has 9 or 18 holes";
inline constexpr std::string_view kRoundHolesNeed = "a round has 9 or 18 holes";
bool StorableHoles(int holes);

inline constexpr std::string_view kParNeed = "a par is 3, 4 or 5";
bool StorablePar(int par);

// A rating or slope the course screen stores: up to 99.9 and 999, and with a minus as low as
// its fields hold, -999 and -99.
inline constexpr std::string_view kRatingNeed = "a number from -999 to 99.9 is needed";
inline constexpr std::string_view kSlopeNeed = "a whole number from -99 to 999 is needed";
bool StorableRating(float rating);
bool StorableSlope(int slope);

// "N" for eighteen holes; a nine is "F" (holes 1 to 9) or "B" (10 to 18).
inline constexpr std::string_view kNineNeed =
    "N for eighteen holes, F or B for a front or back nine";
bool StorableNine(int holes, std::string_view nine);
// Whether the round's nine plays the hole (1 to 18).
bool NinePlays(std::string_view nine, int hole);

// A played hole holds 0 to 99 strokes (the round screens can leave a 0); one not played, 0.
inline constexpr std::string_view kScoreNeed = "a score from 0 to 99 is needed";
inline constexpr std::string_view kUnplayedScoreNeed = "the hole is not played";
bool StorableScore(int score, bool played);

// A counter is 0 to 999, on a nine twice that, as the round screen doubles a nine's counters.
int HighestCounter(int holes);
std::string CounterNeed(int holes);  // "a whole number from 0 to 999 is needed"
bool StorableCounter(int value, int holes);

// A "yy-mm-dd" date as the round screen takes one: eight digits and dashes, a day the
// calendar lacks included.
inline constexpr std::string_view kStoredDateNeed =
    "a date yy-mm-dd of eight digits and dashes is needed";
bool StorableDate(std::string_view date);

// A round-file field: 1 to 8 letters, digits or blanks (not all blanks) and ".GLF"
// (IsRoundFileName).
inline constexpr std::string_view kRoundFileNeed =
    "1 to 8 letters, digits or blanks are needed, and .GLF";

// A name as the tables hold it: not blank, at most 20 characters, no control character and no
// double quote (the selection file cannot hold one).
std::string StorableNameTrouble(std::string_view cp437);

// A whole record: the first field refused, named, with its need ("par of hole 3: a par is 3, 4
// or 5"), or "" when every field may be stored. A round's golfer and course must be named.
std::string StorableCourseTrouble(const CourseRecord& course);
std::string StorableGolferTrouble(const GolferRecord& golfer);
std::string StorableRoundTrouble(const RoundRecord& round);

// ---- What a user may type now ------------------------------------------------------------
// The screens' words for what they refuse.

// "Course Must Have a Name", "Golfer Must Have A Name".
std::string TypedCourseNameTrouble(std::string_view name);
std::string TypedGolferNameTrouble(std::string_view name);
// The round-file base name: the characters the field takes and "Golfer's File Must Have A
// Name" for a blank one. The blank is among the characters so that a base name shorter than
// eight passes: the editor checks the filling blanks too.
inline constexpr std::string_view kRoundFileCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
std::string TypedRoundFileTrouble(std::string_view base);
// A typed rating above 99.9; the screen takes the field again without a word.
std::string TypedRatingTrouble(double rating);
// A typed score is 1 to 99: a hole is not left at 0 on the screens.
std::string TypedScoreTrouble(int score);
// A typed round date is a day of the calendar, 1980 to 2079 (IsCalendarDay), though a stored
// date of eight digits and dashes may be none.
inline constexpr std::string_view kInvalidDate = "Invalid Date";
std::string TypedDateTrouble(std::string_view date);

}  // namespace tlh
