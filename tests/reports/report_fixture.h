// What the report tests share: the test course, and pieces of printed pages written out as
// the paper shows them (line ends as "\n", the header dated 12-20-2026).
#pragma once

#include <string>

#include "data/records.h"
#include "platform/strip.h"

namespace tlh::testing {

// A course of pars 4 4 3 4 5 4 3 4 5 on both nines (par 72), rating 71.2 and slope 125.
inline CourseRecord TestCourse(const std::string& name) {
    CourseRecord course;
    course.name = name;
    FitText(course.name, 20);
    constexpr int16_t kPars[9] = {4, 4, 3, 4, 5, 4, 3, 4, 5};
    for (size_t h = 0; h < 9; ++h) {
        course.par[h + 1] = kPars[h];
        course.par[h + 10] = kPars[h];
    }
    course.rating = 71.2F;
    course.slope = 125;
    course.holes = 18;
    return course;
}

inline const std::string kCourseListingTop =
    "                                   Tallyholm\n"
    "                                Course Listing\n"
    "                            Printed On: 12-20-2026\n"
    "                              ------------------\n"
    "\n"
    "\n"
    "\n"
    "----Course Name--------------Front------Out--------Back---------In-Tot--Rat--Slp\n"
    "\n";

inline const std::string kAllRoundsSummaryTop =
    "                                   Tallyholm\n"
    "                              All Rounds Summary\n"
    "                            Printed On: 12-20-2026\n"
    "                              ------------------\n";

// The all-courses summary of a golfer without rounds (or handicaps) on any course.
inline std::string ZeroSummary(const std::string& golfer) {
    return "\n"
           "Summary including all courses for: " +
           golfer +
           "\n"
           "-------------------------------------------------------------------------------\n"
           "Average +- Par: Front Nine:   0.0     Back Nine:    0.0  Eighteen:     0.0\n"
           "Avg. Deviation: Front Nine:   0.0     Back Nine:    0.0  Eighteen:     0.0\n"
           "   Performance:    Par 3's:   0.0       Par 4's:    0.0   Par 5's:     0.0\n"
           "      Handicap:        All:    NA      Selected:     NA Nine Hole:      NA\n"
           "Percent:Eagles:   0  Birdies:  0  Pars:  0  Bogeys:  0  Doubles:  0 Triples:  0\n"
           "-------------------------------------------------------------------------------\n";
}

}  // namespace tlh::testing
