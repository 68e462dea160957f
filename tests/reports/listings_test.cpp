// The course and golfer listings as they reach the paper: header, headings, a line per entry,
// the page breaks and the form feeds.
#include "reports/listings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reports/report.h"

namespace tlh {
namespace {

constexpr const char* kDate = "12-20-2026";

const std::string kCoursePageTop =
    "                                   Tallyholm\n"
    "                                Course Listing\n"
    "                            Printed On: 12-20-2026\n"
    "                              ------------------\n"
    "\n"
    "\n"
    "\n"
    "----Course Name--------------Front------Out--------Back---------In-Tot--Rat--Slp\n"
    "\n";

const std::string kGolferPageTop =
    "                                   Tallyholm\n"
    "                                Golfer Listing\n"
    "                            Printed On: 12-20-2026\n"
    "                              ------------------\n"
    "\n"
    "\n"
    "\n"
    "                   Golfer Name                   Golfer File Name\n"
    "                   -----------                   ----------------\n"
    "\n";

// Courses "COURSE 01", "COURSE 02", ...: pars 4 4 3 4 5 4 3 4 5 on both nines, rating 71.2,
// slope 125.
CourseTableType Courses(int count) {
    CourseTableType courses;
    for (auto& course : courses) {
        course.name = std::string(20, ' ');
    }
    constexpr int16_t kPars[9] = {4, 4, 3, 4, 5, 4, 3, 4, 5};
    for (int i = 1; i <= count; ++i) {
        CourseRecord& course = courses[static_cast<size_t>(i)];
        char name[21];
        std::snprintf(name, sizeof name, "%-20s", ("COURSE " + std::to_string(100 + i).substr(1)).c_str());
        course.name = name;
        for (size_t h = 0; h < 9; ++h) {
            course.par[h + 1] = kPars[h];
            course.par[h + 10] = kPars[h];
        }
        course.rating = 71.2F;
        course.slope = 125;
        course.holes = 18;
    }
    return courses;
}

// The printed lines of courses first..last: 80 characters each, the printer ending them.
std::string CourseLines(int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) {
        lines += "COURSE " + std::to_string(100 + i).substr(1) +
                 "             4 4 3 4 5 4 3 4 5  36  4 4 3 4 5 4 3 4 5  36  72 71.2  125\n";
    }
    return lines;
}

// Columns counted from 1, as the heading's words stand above them.
TEST(CourseListing, TheFiguresOfACourseLineStandInTheirColumns) {
    const std::string line = CourseLines(1, 1);
    ASSERT_EQ(line.size(), 81U);
    const auto columns = [&line](size_t first, size_t last) {
        return line.substr(first - 1, last - first + 1);
    };
    EXPECT_EQ(columns(22, 39), " 4 4 3 4 5 4 3 4 5");
    EXPECT_EQ(columns(42, 43), "36");
    EXPECT_EQ(columns(45, 62), " 4 4 3 4 5 4 3 4 5");
    EXPECT_EQ(columns(65, 66), "36");
    EXPECT_EQ(columns(69, 70), "72");
    EXPECT_EQ(columns(72, 75), "71.2");
    EXPECT_EQ(columns(78, 80), "125");
}

TEST(CourseListing, AnEmptyListPrintsTheHeaderTheHeadingAndAFormFeed) {
    EXPECT_EQ(ReportText(CourseListingReport(Courses(0), kDate)),
              "\n" + kCoursePageTop + "\f\n");
}

TEST(CourseListing, FortyNineCoursesFillAPageAndASecondPageHasOnlyItsHeadings) {
    EXPECT_EQ(ReportText(CourseListingReport(Courses(49), kDate)),
              "\n" + kCoursePageTop + CourseLines(1, 49) + "\f\n" +  //
                  kCoursePageTop + "\f\n");
}

TEST(CourseListing, SixtyFourCoursesGoFortyNineAndFifteenToAPage) {
    EXPECT_EQ(ReportText(CourseListingReport(Courses(64), kDate)),
              "\n" + kCoursePageTop + CourseLines(1, 49) + "\f\n" +  //
                  kCoursePageTop + CourseLines(50, 64) + "\f\n");
}

GolferTableType Golfers(int count) {
    GolferTableType golfers;
    for (auto& golfer : golfers) {
        golfer.name = std::string(20, ' ');
    }
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(100 + i).substr(1);
        GolferRecord& golfer = golfers[static_cast<size_t>(i)];
        golfer.name = "GOLFER " + number + std::string(11, ' ');
        golfer.fileName = "GOLF" + number + "  .GLF";
    }
    return golfers;
}

std::string GolferLines(int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) {
        const std::string number = std::to_string(100 + i).substr(1);
        lines += "                   GOLFER " + number + "                     GOLF" + number +
                 "  .GLF\n";
    }
    return lines;
}

TEST(GolferListing, FortyFiveGolfersFillAPageAndTheLastEndsWithAFormFeedAlone) {
    EXPECT_EQ(ReportText(GolferListingReport(Golfers(45), kDate)),
              "\n" + kGolferPageTop + GolferLines(1, 45) + "\f\n" +  //
                  kGolferPageTop + "\f");
}

TEST(GolferListing, AShortListFitsOnePage) {
    EXPECT_EQ(ReportText(GolferListingReport(Golfers(2), kDate)),
              "\n" + kGolferPageTop +
                  "                   GOLFER 01                     GOLF01  .GLF\n"
                  "                   GOLFER 02                     GOLF02  .GLF\n"
                  "\f");
}

}  // namespace
}  // namespace tlh
