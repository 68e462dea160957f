// The calendar order of "yy-mm-dd" dates and the date window's tests.
#include "data/dates.h"

namespace tlh {

namespace {

// 0 for the 1900s, 1 for the 2000s.
int Century(std::string_view date) {
    return date.substr(0, 2) >= std::string_view("80") ? 0 : 1;
}

int32_t TwoDigits(std::string_view date, size_t at) {
    int32_t value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = i < date.size() ? date[i] : '0';
        value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsCalendarDay(std::string_view date) {
    if (date.size() != 8 || date[2] != '-' || date[5] != '-') {
        return false;
    }
    for (const size_t at : {0U, 1U, 3U, 4U, 6U, 7U}) {
        if (!IsDigit(date[at])) {
            return false;
        }
    }
    const int year = FullYear(TwoDigits(date, 0));
    const int32_t month = TwoDigits(date, 3);
    const int32_t day = TwoDigits(date, 6);
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

int CompareDates(std::string_view a, std::string_view b) {
    const int centuries = Century(a) - Century(b);
    if (centuries != 0) {
        return centuries;
    }
    const int text = a.compare(b);
    return text < 0 ? -1 : (text > 0 ? 1 : 0);
}

bool FromOldest(std::string_view date, std::string_view oldest, WindowDay day) {
    if (oldest == kOpenOldestDate) {
        return true;
    }
    const int order = CompareDates(date, oldest);
    return day == WindowDay::Included ? order >= 0 : order > 0;
}

bool UpToNewest(std::string_view date, std::string_view newest, WindowDay day) {
    if (newest == kOpenNewestDate) {
        return true;
    }
    // A newest date cut short names a year or a month ("02", "02-05", filled with blanks as
    // Change Dates takes them) and the window runs to its end: only as much of the date is
    // compared as the newest date holds. A shorter oldest date already means its start.
    const size_t named = newest.find_last_not_of(' ') + 1;
    if (named >= 2 && named < date.size()) {
        newest = newest.substr(0, named);
        date = date.substr(0, named);
    }
    const int order = CompareDates(date, newest);
    return day == WindowDay::Included ? order <= 0 : order < 0;
}

int32_t DayNumber(std::string_view date) {
    int32_t year = FullYear(TwoDigits(date, 0));
    const int32_t month = TwoDigits(date, 3);
    const int32_t day = TwoDigits(date, 6);
    if (month <= 2) {
        --year;
    }
    const int32_t era = year / 400;
    const int32_t yearOfEra = year - era * 400;
    const int32_t shifted = month > 2 ? month - 3 : month + 9;
    const int32_t dayOfYear = (153 * shifted + 2) / 5 + day - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

std::string IsoDate(std::string_view stored) {
    if (!IsCalendarDay(stored)) {
        return {};
    }
    const int year = FullYear((stored[0] - '0') * 10 + (stored[1] - '0'));
    return std::to_string(year) + std::string(stored.substr(2));
}

}  // namespace tlh
