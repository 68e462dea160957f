// The report model and the layout pieces every report shares.
#include "reports/report.h"

#include "ui/numform.h"
#include "ui/prompts.h"

namespace tlh {

// A line end inside the text would be counted as a column like any other character, so line ends
// belong to PrintLine, which resets the count.
void PrintUnended(Report& report, const std::string& text) {
    for (const char c : text) {
        if (report.column == kPrinterWidth) {
            report.text.push_back('\n');
            report.column = 0;
        }
        report.text.push_back(c);
        ++report.column;
    }
}

void PrintLine(Report& report, const std::string& text) {
    PrintUnended(report, text);
    report.text.push_back('\n');
    report.column = 0;
}

void PrintFormFeed(Report& report) {
    PrintLine(report, std::string(1, kFormFeed));
}

// The other's column replaces this one instead of adding to it, because the line end it begins
// with closes whatever line was open here.
void AppendReport(Report& report, const Report& other) {
    report.text += other.text;
    report.column = other.column;
}

void PrintReportHeader(Report& report, const std::string& title, const std::string& date) {
    for (const std::string& line :
         {std::string("Tallyholm"), title, "Printed On: " + date, std::string(18, '-')}) {
        PrintLine(report, CentredLine(line));
    }
}

std::string CentredLine(const std::string& text) {
    // The 9 characters of "Tallyholm" give 4.5, rounded to 4, so the text starts at column 36
    // after 35 blanks.
    const int start = 40 - RoundHalfEven(static_cast<double>(text.size()) / 2.0);
    return AtColumn("", start, text);
}

std::string AtColumn(const std::string& line, int column, const std::string& text) {
    std::string result = line;
    // A line that already reaches the column is never cut; the text then follows it directly.
    if (static_cast<int>(result.size()) < column - 1) {
        result.resize(static_cast<size_t>(column - 1), ' ');
    }
    return result + text;
}

std::string PlainNumber(double value) {
    // NumberText brings the minus sign itself.
    return (value < 0 ? "" : " ") + NumberText(value) + " ";
}

int CoursePar(const CourseRecord& course, size_t first, size_t last) {
    int total = 0;
    for (size_t hole = first; hole <= last; ++hole) {
        total += course.par[hole];
    }
    return total;
}

std::string FormatHoleField(const std::string& pattern, double value) {
    std::string field = FormatNumber(pattern, value);
    // The formatted text is compared, not the value, so " 100" or "100.0" stays as it is.
    return field == "100" ? " ::" : field;
}

}  // namespace tlh
