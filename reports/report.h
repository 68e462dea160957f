// A report as the printer is to receive it, and the pieces every report is laid out with (the
// header, the plain numbers, the per-hole fields). Pure functions and values; no state.
#pragma once

#include <cstddef>
#include <string>

#include "data/records.h"

namespace tlh {

// The printer's line: a line of 80 characters is ended by the printer itself.
inline constexpr int kPrinterWidth = 80;
inline constexpr char kFormFeed = '\f';

// The text that reaches the paper: code page 437, line ends as "\n", a page ended by a line
// holding a form feed. The printer's column is kept as the text grows: a character that would
// stand in column 81 goes to a new line first, and a line end right after the 80th character
// ends that line only, so a line of exactly 80 characters makes one printed line whether the
// report ends it or not.
struct Report {
    std::string text;
    int column = 0;
};

// Prints the text followed by a line end, or without one.
void PrintLine(Report& report, const std::string& text);
void PrintUnended(Report& report, const std::string& text);
// A line holding the form feed that ends a page.
void PrintFormFeed(Report& report);
// Appends the other report, which begins with a line end of its own.
void AppendReport(Report& report, const Report& other);

// The four header lines of a page, each centred on the 80-column line: "Tallyholm", the title,
// "Printed On: " and the date (mm-dd-yyyy), 18 hyphens.
void PrintReportHeader(Report& report, const std::string& title, const std::string& date);

// The text preceded by blanks so that it starts at column 40 - round(length / 2), halves to
// the even neighbour.
std::string CentredLine(const std::string& text);

// The line with blanks added up to the column, then the text, as a tab stop places it.
std::string AtColumn(const std::string& line, int column, const std::string& text);

// A number printed without a pattern: a blank or a minus sign, the digits (at most 7
// significant, no trailing zeros), a trailing blank: 72 gives " 72 ", 71.2 gives " 71.2 ".
std::string PlainNumber(double value);

// The par of the course over the holes first to last.
int CoursePar(const CourseRecord& course, size_t first, size_t last);

// FormatNumber of the value, except that a text of exactly "100" becomes " ::": a per-hole
// field of three has no room for 100 beside its neighbour.
std::string FormatHoleField(const std::string& pattern, double value);

}  // namespace tlh
