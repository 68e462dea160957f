// The course and golfer listings: the tables as they are in memory, laid out for the printer.
#include "reports/listings.h"

#include <string>

#include "data/rules.h"
#include "ui/numform.h"

namespace tlh {

namespace {

constexpr const char* kCourseHeading =
    "----Course Name--------------Front------Out--------Back---------In-Tot--Rat--Slp";

// Courses on a page: the line count starts at 11 and a page is full when it reaches 60.
constexpr int kCourseFirstLine = 11;
constexpr int kCoursePageEnd = 60;
// Golfers: the count starts at 11 and a page is full when it passes 55.
constexpr int kGolferFirstLine = 11;
constexpr int kGolferPageEnd = 55;

void CoursePageStart(Report& report, const std::string& date) {
    PrintReportHeader(report, "Course Listing", date);
    PrintLine(report, "");
    PrintLine(report, "");
    PrintLine(report, "");
    PrintLine(report, kCourseHeading);
    PrintLine(report, "");
}

// The pars of nine holes, each with a leading blank.
std::string NinePars(const CourseRecord& course, size_t first) {
    std::string text;
    for (size_t hole = first; hole < first + 9; ++hole) {
        text += " " + std::to_string(course.par[hole]);
    }
    return text;
}

// From column 22 to 80: the figures under the heading's words.
std::string CourseLine(const CourseRecord& course) {
    const int front = CoursePar(course, 1, 9);
    const int back = CoursePar(course, 10, 18);
    return NinePars(course, 1) + "  " + FormatNumber("##", front) + " " + NinePars(course, 10) +
           "  " + FormatNumber("##", back) + "  " + FormatNumber("##", front + back) + " " +
           FormatNumber("##.#", static_cast<double>(course.rating)) + "  " +
           FormatNumber("###", course.slope);
}

void GolferPageStart(Report& report, const std::string& date) {
    PrintReportHeader(report, "Golfer Listing", date);
    PrintLine(report, "");
    PrintLine(report, "");
    PrintLine(report, "");
    PrintLine(report, AtColumn(AtColumn("", 20, "Golfer Name"), 50, "Golfer File Name"));
    PrintLine(report, AtColumn(AtColumn("", 20, "-----------"), 50, "----------------"));
    PrintLine(report, "");
}

}  // namespace

Report CourseListingReport(const CourseTableType& courses, const std::string& date) {
    Report report;
    PrintLine(report, "");
    CoursePageStart(report, date);
    int line = kCourseFirstLine;
    for (size_t slot = 1; slot <= kMaxCourses && !IsBlankText(courses[slot].name); ++slot) {
        PrintUnended(report, courses[slot].name);
        // The line fills the printer's width exactly: the printer ends it.
        PrintUnended(report, " " + CourseLine(courses[slot]));
        if (++line == kCoursePageEnd) {
            PrintFormFeed(report);
            CoursePageStart(report, date);
            line = kCourseFirstLine;
        }
    }
    PrintFormFeed(report);
    return report;
}

Report GolferListingReport(const GolferTableType& golfers, const std::string& date) {
    Report report;
    PrintLine(report, "");
    GolferPageStart(report, date);
    int line = kGolferFirstLine;
    for (size_t slot = 1; slot <= kMaxGolfers && !IsBlankText(golfers[slot].name); ++slot) {
        PrintLine(report,
                  AtColumn(AtColumn("", 20, golfers[slot].name), 50, golfers[slot].fileName));
        if (++line > kGolferPageEnd) {
            PrintFormFeed(report);
            GolferPageStart(report, date);
            line = kGolferFirstLine;
        }
    }
    // The listing's last page ends with the form feed alone, no line end after it.
    PrintUnended(report, std::string(1, kFormFeed));
    return report;
}

}  // namespace tlh
