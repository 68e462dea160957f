// A report as the printer is to receive it: the statements it prints, in order, with the points
// where it looks at FileErrorFlag, and the pieces every report is laid out with (the header,
// the plain numbers, the per-hole fields). Pure functions and values; no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"

namespace tlh {

// The printer's line: a line of 80 characters is ended by the printer itself.
inline constexpr int kPrinterWidth = 80;
inline constexpr char kFormFeed = '\f';

// What a report does when it finds FileErrorFlag set after a statement. Either way the flag is
// cleared first.
enum class FlagTest : uint8_t {
    None,    // the flag is not looked at here
    Stop,    // nothing more of the part is printed, its closing lines neither
    Finish,  // the part goes on with its closing lines
};

// One printed statement: code page 437 text, with or without a line end after it.
struct PrintStatement {
    std::string text;
    bool lineEnd = true;
    FlagTest test = FlagTest::None;
};

// A listing is one part; a run of summaries is one part for every summary and for every form
// feed between them, so a failure in one summary ends that summary and the run goes on.
struct ReportPart {
    std::vector<PrintStatement> body;
    std::vector<PrintStatement> closing;  // printed after the body, also when a test finished it
};

struct Report {
    std::vector<ReportPart> parts;
};

// ---- Building ---------------------------------------------------------------------------

// Starts a new part; the statements that follow go into it.
void StartPart(Report& report);
// Appends a statement to the last part's body (starting a part if there is none).
void PrintLine(Report& report, std::string text, FlagTest test = FlagTest::None);
// Without a line end.
void PrintUnended(Report& report, std::string text, FlagTest test = FlagTest::None);
// Makes the last statement of the last part's body test the flag.
void TestFlag(Report& report, FlagTest test);
// Appends a line to the last part's closing lines.
void PrintClosingLine(Report& report, std::string text);
// Appends every part of the other report.
void AppendReport(Report& report, const Report& other);

// ---- What reaches the paper ---------------------------------------------------------------

// The printer's column as it takes a statement: a character that would stand in column 81
// goes to a new line first, and a line end right after the 80th character ends that line only.
// So a line of exactly 80 characters makes one printed line, ended or not.
struct PaperColumn {
    int column = 0;
};
// The statement's bytes as the paper shows them, line ends as "\n".
std::string PaperBytes(PaperColumn& paper, const PrintStatement& statement);

// The whole report as it reaches the paper when every statement is printed, line ends as "\n".
std::string ReportText(const Report& report);

// ---- Shared layout -----------------------------------------------------------------------

// The four header lines of a page, each centred on the 80-column line: "Tallyholm", the title,
// "Printed On: " and the date (mm-dd-yyyy), 18 hyphens. After each line the flag is tested
// with `test`: a failed header prints no further header line.
void PrintReportHeader(Report& report, const std::string& title, const std::string& date,
                       FlagTest test);

// The text preceded by blanks so that it starts at column 40 - round(length / 2), halves to
// the even neighbour.
std::string CentredLine(const std::string& text);

// The text preceded by blanks so that it starts at the column, as a tab stop places it; a text
// already past the column goes on where it is.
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
