// The program's one calendar order of its "yy-mm-dd" dates. A two-digit year from 80 up is of
// the 1900s and one below 80 of the 2000s, so the calendar runs from 1980 to 2079 and a round
// of 98-05-01 comes before one of 24-05-01. Whatever orders rounds or tests them against the
// date window compares dates here, never as text. Pure functions; no state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records.h"

namespace tlh {

// The first two-digit year of the 1900s.
inline constexpr int kCenturyPivot = 80;

// The two ends of the DOS program's calendar, whose window "80-01-01" to "99-12-31" admitted
// every round it could hold. As a window's end each still means "no limit": an oldest date of
// "00-01-01" admits every round, the one dated that day included, and a newest date of
// "99-12-31" likewise, so a default.dft carried over from DOS keeps admitting every round of
// this century too. Any other date limits the window in the calendar order.
inline constexpr std::string_view kOpenOldestDate = "00-01-01";
inline constexpr std::string_view kOpenNewestDate = "99-12-31";

// The full year of a two-digit year 0 to 99.
constexpr int FullYear(int twoDigitYear) {
    return twoDigitYear + (twoDigitYear >= kCenturyPivot ? 1900 : 2000);
}

// Below 0 when a comes before b in the calendar, 0 when they are the same text, above 0 after.
// The century is told by the first two bytes ("80" and up is the 1900s), then the dates
// compare as text; so a shorter date with blanks, as Change Dates takes it ("95" and six
// blanks), comes before every day of its year.
int CompareDates(std::string_view a, std::string_view b);

inline bool DateBefore(std::string_view a, std::string_view b) {
    return CompareDates(a, b) < 0;
}

// Whether the round comes before the other in the calendar; rounds of one date are neither.
inline bool PlayedBefore(const RoundRecord& a, const RoundRecord& b) {
    return DateBefore(a.date, b.date);
}

// Whether a window's end day itself is inside the window: the screens and reports differ.
enum class WindowDay : uint8_t { Included, Excluded };

// Whether the date passes the window's oldest end: on or after it, or strictly after it.
bool FromOldest(std::string_view date, std::string_view oldest, WindowDay day);
// Whether the date passes the window's newest end: on or before it, or strictly before it. A
// newest date cut short is the end of what it names: "02" is through 02-12-31, "02-05" through
// 02-05-31.
bool UpToNewest(std::string_view date, std::string_view newest, WindowDay day);

// Inside the window with both end days included.
inline bool InDateWindow(std::string_view date, std::string_view oldest, std::string_view newest) {
    return FromOldest(date, oldest, WindowDay::Included) &&
           UpToNewest(date, newest, WindowDay::Included);
}

// Whether a date typed for a round is a day of the calendar: eight characters "yy-mm-dd", the
// month 1 to 12 and the day one of that month (29 February in a leap year only) of 1980 to
// 2079. Dates already stored are not held to it: a round file may hold a 26-02-30 and keeps
// loading, listing and moving as it is.
bool IsCalendarDay(std::string_view date);

// A stored "yy-mm-dd" date as "yyyy-mm-dd": years 80 to 99 are 1980 to 1999, 00 to 79 are
// 2000 to 2079. Empty for a text that is no day of the calendar (the round screen stores any
// eight digits and hyphens).
std::string IsoDate(std::string_view stored);

// The day of a "yy-mm-dd" date counted from 1 March of year 0, a digit that is not one read as
// 0: what spans of days (the 365 of the Low Handicap Index) are counted in.
int32_t DayNumber(std::string_view date);

}  // namespace tlh
