// The three files the command line exports and imports, courses.csv, golfers.csv and
// rounds.csv: their header rows, and the text forms of the values that are not plain whole
// numbers (dates, ratings, round-file names). Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/dates.h"
#include "data/files.h"

namespace tlh {

enum class CsvKind : uint8_t { Courses, Golfers, Rounds };

// Letters A to Z made small; blanks at either end dropped.
std::string Lower(std::string_view text);
std::string Trimmed(std::string_view text);

// The file name of each kind: "courses.csv", "golfers.csv", "rounds.csv".
const char* CsvFileName(CsvKind kind);

// The header row of each, UTF-8. The rounds file names the six counters as default.dft does,
// then says where each round is kept: in the round file or in the history.
std::vector<std::string> CourseColumns();
std::vector<std::string> GolferColumns();
std::vector<std::string> RoundColumns(const ProgramSettings& defaults);

// The words of the rounds' last column, "round file" and "history". A rounds file may end at
// the counters, as exports did before the column: its rounds are placed by the rule.
inline constexpr std::string_view kKeptColumn = "kept";
inline constexpr std::string_view kKeptInRoundFile = "round file";
inline constexpr std::string_view kKeptInHistory = "history";
bool HasKeptColumn(const std::vector<std::string>& header);

// Which file a header row is: the columns before the counters, without regard to case and
// surrounding blanks (the counters' names may be any; the rounds' kept column, when there, is
// named as RoundColumns names it). A courses.csv may end at the slope, as
// exports did before the 18 stroke-index columns. Nothing for a header of no kind.
std::optional<CsvKind> KindOfHeader(const std::vector<std::string>& header);

// The stored form of an ISO date of 1980 to 2079; empty for anything else.
std::string StoredDate(std::string_view iso);

// The course rating in the shortest text that reads back as the same single-precision number.
std::string RatingText(float rating);
bool ParseRating(std::string_view text, float& rating);

}  // namespace tlh
