// The course and golfer listings as they reach the paper: header, headings, a line per entry,
// the page breaks and the form feeds.
#include "reports/listings.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/report.h"
#include "tests/reports/report_fixture.h"

namespace tlh {
namespace {

constexpr const char* kDate = "12-20-2026";

using testing::kCourseListingTop;

// These ten lines open every page of the golfer listing, so a full page of 45 golfers comes to 55
// lines.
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
    // The table has a fixed size and is used from slot 1; slot 0 gets a blank name like the unused
    // ones.
    CourseTableType courses;
    for (auto& course : courses) {
        // A name of 20 spaces marks an empty slot. Slots past count keep it and give no line in
        // the listing.
        course.name = std::string(20, ' ');
    }
    for (int i = 1; i <= count; ++i) {
        // Adding 100 and dropping the first digit pads the number to two places: 7 becomes "107"
        // and then "07". This holds for counts up to 99.
        courses[static_cast<size_t>(i)] =
            testing::TestCourse("COURSE " + std::to_string(100 + i).substr(1));
    }
    return courses;
}

// The printed lines of courses first..last: 80 characters each, the printer ending them.
std::string CourseLines(int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) {
        // The name is padded to 20 columns and the rest is the same for all test courses, so only
        // the number changes from line to line.
        lines += "COURSE " + std::to_string(100 + i).substr(1) +
                 "             4 4 3 4 5 4 3 4 5  36  4 4 3 4 5 4 3 4 5  36  72 71.2  125\n";
    }
    return lines;
}

// Columns counted from 1, as the heading's words stand above them.
TEST(CourseListing, TheFiguresOfACourseLineStandInTheirColumns) {
    // The line comes from the helper and not from the report. This test ties the helper to the
    // column positions, and the tests below compare the report with the helper.
    const std::string line = CourseLines(1, 1);
    // 80 printed characters and the newline.
    ASSERT_EQ(line.size(), 81U);
    // Turns a range counted from 1, both ends included, into a start and a length: columns 42 to
    // 43 become substr(41, 2).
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

// The page top is printed before any course is looked for, so an empty table still gives a page.
TEST(CourseListing, AnEmptyListPrintsTheHeaderTheHeadingAndAFormFeed) {
    EXPECT_EQ(CourseListingReport(Courses(0), kDate).text, "\n" + kCourseListingTop + "\f\n");
}

// The page breaks as soon as the 49th line is out, without looking for another course, so an exact
// fit leaves a second page with headings alone.
TEST(CourseListing, FortyNineCoursesFillAPageAndASecondPageHasOnlyItsHeadings) {
    EXPECT_EQ(CourseListingReport(Courses(49), kDate).text, "\n" + kCourseListingTop +
                                                                CourseLines(1, 49) + "\f\n" +  //
                                                                kCourseListingTop + "\f\n");
}

TEST(CourseListing, SixtyFourCoursesGoFortyNineAndFifteenToAPage) {
    EXPECT_EQ(CourseListingReport(Courses(64), kDate).text,
              "\n" + kCourseListingTop + CourseLines(1, 49) + "\f\n" +  //
                  kCourseListingTop + CourseLines(50, 64) + "\f\n");
}

GolferTableType Golfers(int count) {
    GolferTableType golfers;
    for (auto& golfer : golfers) {
        golfer.name = std::string(20, ' ');
    }
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(100 + i).substr(1);
        GolferRecord& golfer = golfers[static_cast<size_t>(i)];
        // "GOLFER 01" is 9 characters, and 11 spaces bring it to the 20 of a name in the table.
        golfer.name = "GOLFER " + number + std::string(11, ' ');
        // The base name is padded to 8 characters before the extension, and the listing prints it
        // with those spaces in place.
        golfer.fileName = "GOLF" + number + "  .GLF";
    }
    return golfers;
}

std::string GolferLines(int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) {
        const std::string number = std::to_string(100 + i).substr(1);
        // The 21 spaces are the 11 that pad the name and a gap of 10. The file name then starts in
        // column 50, under its heading.
        lines += "                   GOLFER " + number + "                     GOLF" + number +
                 "  .GLF\n";
    }
    return lines;
}

// The break between pages is a form feed and a newline, but the report's last form feed has no
// newline after it, unlike the course listing's.
TEST(GolferListing, FortyFiveGolfersFillAPageAndTheLastEndsWithAFormFeedAlone) {
    EXPECT_EQ(GolferListingReport(Golfers(45), kDate).text, "\n" + kGolferPageTop +
                                                                GolferLines(1, 45) + "\f\n" +  //
                                                                kGolferPageTop + "\f");
}

TEST(GolferListing, AShortListFitsOnePage) {
    EXPECT_EQ(GolferListingReport(Golfers(2), kDate).text,
              "\n" + kGolferPageTop +
                  "                   GOLFER 01                     GOLF01  .GLF\n"
                  "                   GOLFER 02                     GOLF02  .GLF\n"
                  "\f");
}

}  // namespace
}  // namespace tlh
