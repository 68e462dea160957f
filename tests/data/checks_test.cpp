// The checks of what may be stored and of what a user may type now: the edges of each rule,
// and a whole record refused by its first wrong field.
#include <gtest/gtest.h>

#include <string>

#include "data/checks.h"

namespace tlh {
namespace {

CourseRecord EighteenHoles() {
    CourseRecord course;
    course.name = "OAKS";
    course.holes = 18;
    for (size_t hole = 1; hole <= 18; ++hole) {
        course.par[hole] = 4;
    }
    course.rating = 72.5F;
    course.slope = 130;
    return course;
}

RoundRecord FrontNine() {
    RoundRecord round;
    round.golfer = "ANN";
    round.course = "OAKS";
    round.date = "26-02-30";  // no day of the calendar, but what the round screen takes
    round.holes = 9;
    round.nine = "F";
    for (size_t hole = 1; hole <= 9; ++hole) {
        round.scores[hole] = 5;
    }
    return round;
}

TEST(StorableChecks, ShouldTakeWhatTheScreensStoreAndNothingPastTheFields) {
    EXPECT_TRUE(StorableHoles(9) && StorableHoles(18));
    EXPECT_FALSE(StorableHoles(10) || StorableHoles(0));
    EXPECT_TRUE(StorablePar(3) && StorablePar(5));
    EXPECT_FALSE(StorablePar(2) || StorablePar(6));
    // The course screen stores a rating or slope typed with a minus.
    EXPECT_TRUE(StorableRating(99.9F) && StorableRating(-5.0F) && StorableRating(-999.0F));
    EXPECT_FALSE(StorableRating(99.95F) || StorableRating(-999.5F));
    EXPECT_TRUE(StorableSlope(999) && StorableSlope(-99));
    EXPECT_FALSE(StorableSlope(1000) || StorableSlope(-100));
    EXPECT_TRUE(StorableScore(0, true) && StorableScore(99, true) && StorableScore(0, false));
    EXPECT_FALSE(StorableScore(100, true) || StorableScore(4, false) || StorableScore(-1, true));
    // A nine's counters may be doubled.
    EXPECT_TRUE(StorableCounter(999, 18) && StorableCounter(1998, 9));
    EXPECT_FALSE(StorableCounter(1000, 18) || StorableCounter(1999, 9) || StorableCounter(-1, 18));
    EXPECT_EQ(CounterNeed(9), "a whole number from 0 to 1998 is needed");
}

TEST(StorableChecks, ShouldKnowWhichNineAHoleBelongsTo) {
    EXPECT_TRUE(StorableNine(18, "N") && StorableNine(9, "F") && StorableNine(9, "B"));
    EXPECT_FALSE(StorableNine(18, "F") || StorableNine(9, "N") || StorableNine(9, ""));
    EXPECT_TRUE(NinePlays("F", 9) && NinePlays("B", 10) && NinePlays("N", 1));
    EXPECT_FALSE(NinePlays("F", 10) || NinePlays("B", 9));
}

TEST(StorableChecks, ShouldTakeDatesOfEightDigitsAndDashesOnly) {
    for (const char* date : {"26-02-30", "98-05-01", "00-00-00"}) {
        EXPECT_TRUE(StorableDate(date)) << date;
    }
    for (const char* date : {"26-2-30", "26-02-30 ", "26/02/30", "", "26-02-3x"}) {
        EXPECT_FALSE(StorableDate(date)) << date;
    }
}

TEST(StorableChecks, ShouldSayWhyANameCannotBeStored) {
    struct Case {
        std::string name;
        std::string trouble;
    };
    const Case cases[] = {
        {"ANN LEE             ", ""},
        {"  ANN  ", ""},
        {"12345678901234567890", ""},
        {"123456789012345678901", "longer than 20 characters"},
        {"   ", "no name"},
        {"ANN \"LEE\"", "a character the program cannot store"},
        {"ANN\tLEE", "a character the program cannot store"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StorableNameTrouble(c.name), c.trouble) << c.name;
    }
}

TEST(StorableChecks, ShouldNameTheFirstFieldOfARecordThatCannotBeStored) {
    EXPECT_EQ(StorableCourseTrouble(EighteenHoles()), "");
    CourseRecord course = EighteenHoles();
    course.par[7] = 6;
    EXPECT_EQ(StorableCourseTrouble(course), "par of hole 7: a par is 3, 4 or 5");
    course = EighteenHoles();
    course.rating = 100.0F;
    EXPECT_EQ(StorableCourseTrouble(course), "rating: a number from -999 to 99.9 is needed");
    course.name = "";
    EXPECT_EQ(StorableCourseTrouble(course), "course name: no name");

    EXPECT_EQ(StorableGolferTrouble({"ANN", "ANN     .GLF"}), "");
    EXPECT_EQ(StorableGolferTrouble({"ANN", "../X.GLF"}),
              "round file: 1 to 8 letters, digits or blanks are needed, and .GLF");

    EXPECT_EQ(StorableRoundTrouble(FrontNine()), "");
    RoundRecord round = FrontNine();
    round.scores[12] = 4;  // the back nine of a front nine
    EXPECT_EQ(StorableRoundTrouble(round), "hole 12: the hole is not played");
    round = FrontNine();
    round.statistics[3] = 2000;
    EXPECT_EQ(StorableRoundTrouble(round), "counter 3: a whole number from 0 to 1998 is needed");
    round.nine = "N";
    EXPECT_EQ(StorableRoundTrouble(round),
              "nine: N for eighteen holes, F or B for a front or back nine");
    round.date = "26-2-30";
    EXPECT_EQ(StorableRoundTrouble(round),
              "date: a date yy-mm-dd of eight digits and dashes is needed");
    round.golfer = std::string(20, ' ');
    EXPECT_EQ(StorableRoundTrouble(round), "golfer: no name");
}

TEST(TypedChecks, ShouldRefuseWhatTheScreensRefuseInTheirWords) {
    EXPECT_EQ(TypedCourseNameTrouble("    "), "Course Must Have a Name");
    EXPECT_EQ(TypedCourseNameTrouble("OAKS"), "");
    EXPECT_EQ(TypedGolferNameTrouble(""), "Golfer Must Have A Name");
    EXPECT_EQ(TypedRoundFileTrouble("        "), "Golfer's File Must Have A Name");
    EXPECT_EQ(TypedRoundFileTrouble("ANN.X   "), "Invalid Character");
    EXPECT_EQ(TypedRoundFileTrouble("ann     "), "");
    EXPECT_EQ(TypedRatingTrouble(99.9), "");
    EXPECT_NE(TypedRatingTrouble(99.95), "");
    EXPECT_EQ(TypedRatingTrouble(-5.0), "");
    // The round screens take only a day of the calendar, which a stored date need not be.
    EXPECT_EQ(TypedDateTrouble("26-02-30"), "Invalid Date");
    EXPECT_EQ(TypedDateTrouble("28-02-29"), "");
    EXPECT_TRUE(StorableDate("26-02-30"));
    // A hole left at 0 is typed again; the stored kind takes it.
    EXPECT_NE(TypedScoreTrouble(0), "");
    EXPECT_EQ(TypedScoreTrouble(1), "");
    EXPECT_EQ(TypedScoreTrouble(99), "");
    EXPECT_TRUE(StorableScore(0, true));
}

}  // namespace
}  // namespace tlh
