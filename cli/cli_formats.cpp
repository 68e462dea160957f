// Columns and value forms of the command line's CSV files.
#include "cli/cli_formats.h"

#include <array>
#include <charconv>
#include <cmath>

#include "data/dates.h"
#include "data/rules.h"
#include "platform/cp437.h"

namespace tlh {

namespace {

void AppendNumbered(std::vector<std::string>& columns, const char* stem, int count) {
    for (int i = 1; i <= count; ++i) {
        columns.push_back(stem + std::to_string(i));
    }
}

// Whether the text is digits only, and its value.
bool Digits(std::string_view text, int& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && text[0] != '-' &&
           text[0] != '+';
}

int DaysIn(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<size_t>(month - 1)];
}

bool IsCalendarDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month);
}

// Splits "a-b-c" whose parts have the given widths into their values.
bool DateParts(std::string_view text, int yearWidth, int& year, int& month, int& day) {
    const auto width = static_cast<size_t>(yearWidth);
    if (text.size() != width + 6 || text[width] != '-' || text[width + 3] != '-') {
        return false;
    }
    return Digits(text.substr(0, width), year) && Digits(text.substr(width + 1, 2), month) &&
           Digits(text.substr(width + 4, 2), day);
}

std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

}  // namespace

std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text) {
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
    return out;
}

std::string Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(begin, text.find_last_not_of(' ') + 1 - begin));
}

const char* CsvFileName(CsvKind kind) {
    switch (kind) {
    case CsvKind::Courses: return "courses.csv";
    case CsvKind::Golfers: return "golfers.csv";
    case CsvKind::Rounds: return "rounds.csv";
    }
    return "";
}

std::vector<std::string> CourseColumns() {
    std::vector<std::string> columns = {"course", "holes"};
    AppendNumbered(columns, "par", kHoles);
    columns.insert(columns.end(), {"rating", "slope"});
    AppendNumbered(columns, "si", kHoles);
    return columns;
}

std::vector<std::string> GolferColumns() {
    return {"golfer", "round_file"};
}

std::vector<std::string> RoundColumns(const ProgramSettings& defaults) {
    std::vector<std::string> columns = {"golfer", "course", "date", "iso_date", "holes", "nine"};
    AppendNumbered(columns, "hole", kHoles);
    for (int counter = 1; counter <= kCounters; ++counter) {
        columns.push_back(Cp437ToUtf8(defaults.statisticNames[static_cast<size_t>(counter)]));
    }
    columns.emplace_back(kKeptColumn);
    return columns;
}

bool HasKeptColumn(const std::vector<std::string>& header) {
    return header.size() == RoundColumns(DefaultProgramSettings()).size() &&
           Lower(Trimmed(header.back())) == kKeptColumn;
}

std::optional<CsvKind> KindOfHeader(const std::vector<std::string>& header) {
    const auto matches = [&](const std::vector<std::string>& columns, size_t named) {
        if (header.size() != columns.size()) {
            return false;
        }
        for (size_t i = 0; i < named; ++i) {
            if (Lower(Trimmed(header[i])) != columns[i]) {
                return false;
            }
        }
        return true;
    };
    std::vector<std::string> rounds = RoundColumns(DefaultProgramSettings());
    std::vector<std::string> courses = CourseColumns();
    if (matches(courses, courses.size())) {
        return CsvKind::Courses;
    }
    // An export from before the stroke indexes ends at the slope.
    courses.resize(courses.size() - kHoles);
    if (matches(courses, courses.size())) {
        return CsvKind::Courses;
    }
    if (matches(GolferColumns(), GolferColumns().size())) {
        return CsvKind::Golfers;
    }
    if (HasKeptColumn(header) && matches(rounds, rounds.size() - kCounters - 1)) {
        return CsvKind::Rounds;
    }
    // An export from before the kept column ends at the counters.
    rounds.pop_back();
    if (matches(rounds, rounds.size() - kCounters)) {
        return CsvKind::Rounds;
    }
    return std::nullopt;
}

std::string StoredDate(std::string_view iso) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (!DateParts(iso, 4, year, month, day) || year < 1900 + kCenturyPivot ||
        year >= 2000 + kCenturyPivot || !IsCalendarDate(year, month, day)) {
        return {};
    }
    return TwoDigits(year % 100) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

std::string RatingText(float rating) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rating);
    return std::string(buffer.data(), result.ptr);
}

bool ParseRating(std::string_view text, float& rating) {
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty()) {
        rating = 0.0F;
        return true;
    }
    float value = 0.0F;
    const char* end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return false;
    }
    rating = value;
    return true;
}

}  // namespace tlh
