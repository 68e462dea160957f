// The World Handicap System index on hand-built round tables: each step of the arithmetic in a
// table of cases worked by hand, then whole scoring records (caps, exceptional scores, nines,
// the order played), and the published worked examples of the governing bodies.
#include "stats/whs.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/stats/long_record.h"
#include "tests/stats/stats_fixture.h"

namespace tlh::testing {
namespace {

// ---- The arithmetic ---------------------------------------------------------------------------

TEST(WhsArithmeticTest, TheDifferentialIsRoundedToTheTenthWithHalvesUpward) {
    const struct {
        int16_t adjusted;
        int32_t rating;
        int16_t slope;
        int32_t differential;
    } cases[] = {
        {95, 715, 125, 212},                                            // 23.5 x 113 / 125 = 21.24
        {69, 715, 125, -23},                                            // -2.5 x 113 / 125 = -2.26
        {94, 730, 125, 190},                                            // 21 x 113 / 125 = 18.98
        {72, 720, 113, 0},   {70, 715, 113, -15}, {85, 700, 155, 109},  // 15 x 113 / 155 = 10.935
        {85, 700, 55, 308},                                             // 15 x 113 / 55 = 30.818
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adjusted);
        EXPECT_EQ(ScoreDifferential(c.adjusted, c.rating, c.slope), c.differential);
    }
}

// The record's rating is a float: 72.4 is held as 72.40000153 and 70.1 as 70.09999847; both are
// taken at their tenth.
TEST(WhsArithmeticTest, TheRatingIsTakenToItsTenth) {
    EXPECT_EQ(RatingTenths(72.4F), 724);
    EXPECT_EQ(RatingTenths(70.1F), 701);
    EXPECT_EQ(RatingTenths(0.0F), 0);
}

TEST(WhsArithmeticTest, TheCourseHandicapIsRoundedToTheStrokeWithHalvesUpward) {
    const struct {
        int32_t index;
        int32_t rating;
        int16_t slope;
        int16_t par;
        int16_t courseHandicap;
    } cases[] = {
        {123, 720, 113, 72, 12},  // 12.3
        {125, 720, 113, 72, 13},  // 12.5
        {100, 721, 130, 72, 12},  // 11.504 + 0.1
        {277, 711, 129, 72, 31},  // 31.622 - 0.9 = 30.72
        {0, 695, 120, 72, -2},    // 0 + (69.5 - 72) = -2.5 goes up to -2
        {-20, 720, 113, 72, -2},  // a plus index of 2.0
        {540, 760, 155, 72, 78},  // 74.07 + 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(CourseHandicap(c.index, c.rating, c.slope, c.par), c.courseHandicap);
    }
}

// Strokes by stroke index among 18 holes, and among the nine of a nine-hole round.
TEST(WhsArithmeticTest, StrokesGoToTheLowestStrokeIndexesFirst) {
    const struct {
        int16_t courseHandicap;
        int16_t holes;
        std::array<int16_t, 5> strokes;  // at stroke indexes 1, 2, 3, 17, 18 (or 1, 2, 3, 8, 9)
    } cases[] = {
        {0, 18, {0, 0, 0, 0, 0}},  {18, 18, {1, 1, 1, 1, 1}},       {20, 18, {2, 2, 1, 1, 1}},
        {36, 18, {2, 2, 2, 2, 2}}, {-2, 18, {0, 0, 0, -1, -1}},     {1, 18, {1, 0, 0, 0, 0}},
        {40, 18, {3, 3, 3, 2, 2}}, {-20, 18, {-1, -1, -1, -2, -2}}, {4, 9, {1, 1, 1, 0, 0}},
        {10, 9, {2, 1, 1, 1, 1}},  {-1, 9, {0, 0, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.courseHandicap);
        const int16_t high = c.holes;
        const std::array<int16_t, 5> indexes = {1, 2, 3, static_cast<int16_t>(high - 1), high};
        for (size_t i = 0; i < indexes.size(); ++i) {
            EXPECT_EQ(StrokesReceived(c.courseHandicap, indexes[i], c.holes), c.strokes[i]) << i;
        }
    }
}

TEST(WhsArithmeticTest, WithoutAStrokeIndexEveryHoleGetsTheStrokesRoundedUp) {
    const struct {
        int16_t courseHandicap;
        int16_t holes;
        int16_t strokes;
    } cases[] = {{0, 18, 0},  {1, 18, 1},  {18, 18, 1},   {20, 18, 2}, {36, 18, 2},
                 {37, 18, 3}, {-2, 18, 0}, {-20, 18, -1}, {10, 9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.courseHandicap);
        EXPECT_EQ(StrokesWithoutIndex(c.courseHandicap, c.holes), c.strokes);
    }
}

// Differentials 1.0, 2.0, ... n.0 (given newest first, so the lowest are the oldest): the
// lowest-N table and its adjustments at every count from 3 to 20.
TEST(WhsArithmeticTest, TheLowestNTableAtEveryCount) {
    const std::array<int32_t, 21> expected = {
        0,   0,  0,
        -10,          // 3: lowest 1 - 2.0
        0,            // 4: lowest 1 - 1.0
        10,           // 5: lowest 1
        5,            // 6: average of the lowest 2 (1.5) - 1.0
        15,  15,      // 7, 8: lowest 2
        20,  20, 20,  // 9 to 11: lowest 3
        25,  25, 25,  // 12 to 14: lowest 4
        30,  30,      // 15, 16: lowest 5
        35,  35,      // 17, 18: lowest 6
        40,           // 19: lowest 7
        45,           // 20: lowest 8
    };
    EXPECT_FALSE(IndexFromDifferentials(nullptr, 0));
    const std::array<int32_t, 2> two = {10, 20};
    EXPECT_FALSE(IndexFromDifferentials(two.data(), 2));
    for (int16_t n = 3; n <= 20; ++n) {
        SCOPED_TRACE(n);
        std::vector<int32_t> differentials;
        for (int32_t k = n; k >= 1; --k) {
            differentials.push_back(10 * k);
        }
        EXPECT_EQ(IndexFromDifferentials(differentials.data(), n),
                  expected[static_cast<size_t>(n)]);
    }
}

// The average as calculated: the 54.0 maximum is on the index issued.
TEST(WhsArithmeticTest, TheIndexRestsOnTheNewest20RoundedUpward) {
    // 21 given: the oldest, lowest of all, is no longer among the 20.
    std::vector<int32_t> record(21, 300);
    record[0] = 10;
    EXPECT_EQ(IndexFromDifferentials(record.data(), 21), 300);
    const struct {
        std::vector<int32_t> differentials;
        int32_t index;
    } cases[] = {
        {{123, 124, 300, 300, 300, 300, 300}, 124},            // 12.35 rounds up to 12.4
        {{-13, -12, 300, 300, 300, 300, 300}, -12},            // -1.25 rounds up to -1.2
        {{100, 100, 101, 300, 300, 300, 300, 300, 300}, 100},  // 10.033
        {{600, 610, 620}, 580},                                // 60.0 - 2.0, not yet held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(IndexFromDifferentials(c.differentials.data(),
                                         static_cast<int16_t>(c.differentials.size())),
                  c.index);
    }
}

// The index issued: the caps work from the calculated average, and 54.0 is the most issued.
TEST(WhsArithmeticTest, TheIndexIssuedIsCappedAndThenAtMost54) {
    const struct {
        int32_t calculated;
        std::optional<int32_t> low;
        int32_t issued;
        IndexCap cap;
    } cases[] = {
        {563, 480, 530, IndexCap::Hard},  // soft-capped 53.7 is 5.7 over: 53.0, not 52.5
        {580, std::nullopt, 540, IndexCap::None},
        {563, 560, 540, IndexCap::None},  // 0.3 over: free, then held at 54.0
        {600, 530, 540, IndexCap::Soft},  // soft-capped 58.0, then held at 54.0
        {170, 100, 150, IndexCap::Soft},  // 3.0 + 2.0 is no more than the hard cap
        {-12, std::nullopt, -12, IndexCap::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calculated);
        IndexCap cap = IndexCap::Hard;
        EXPECT_EQ(IssuedIndex(c.calculated, c.low, cap), c.issued);
        EXPECT_EQ(cap, c.cap);
    }
}

TEST(WhsArithmeticTest, TheCapsHoldTheIncreaseOverTheLowIndex) {
    const struct {
        int32_t index;
        int32_t low;
        int32_t capped;
        IndexCap cap;
    } cases[] = {
        {130, 100, 130, IndexCap::None},  // 3.0 exactly is free
        {131, 100, 131, IndexCap::Soft},  // half of 0.1 off, rounded up again
        {140, 100, 135, IndexCap::Soft},
        {170, 100, 150, IndexCap::Soft},  // 3.0 + 2.0 = 5.0 is no more than the hard cap
        {172, 100, 150, IndexCap::Hard},  // 3.0 + 2.1 held at 5.0
        {90, 100, 90, IndexCap::None},    // going down is never held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        IndexCap cap = IndexCap::Hard;
        EXPECT_EQ(CappedIndex(c.index, c.low, cap), c.capped);
        EXPECT_EQ(cap, c.cap);
    }
}

TEST(WhsArithmeticTest, TextsWriteAPlusIndexWithItsPlusSign) {
    EXPECT_EQ(IndexText(123), "12.3");
    EXPECT_EQ(IndexText(0), "0.0");
    EXPECT_EQ(IndexText(-12), "+1.2");
    EXPECT_EQ(IndexText(540), "54.0");
    EXPECT_EQ(DifferentialText(-12), "-1.2");
    EXPECT_EQ(DifferentialText(5), "0.5");
    EXPECT_EQ(CourseHandicapText(14), "14");
    EXPECT_EQ(CourseHandicapText(-2), "+2");
}

// ---- Whole records ------------------------------------------------------------------------------

// Courses of par 72 (the test pars) with stroke index = hole number where given one; ANN's
// rounds in RoundTable. The date window of the statistics tests, the 2020s, is no limit to the
// index.
class WhsRecordTest : public StatsTest {
protected:
    static int16_t Course(const std::string& name, float rating, int16_t slope = 113,
                          int16_t holes = 18) {
        const int16_t slot = AddCourse(name, rating);
        CourseTable[static_cast<size_t>(slot)].slope = slope;
        CourseTable[static_cast<size_t>(slot)].holes = holes;
        return slot;
    }

    void GiveStrokeIndexByHole(const std::string& name) {
        CourseStrokeIndex entry{Padded(name), {}};
        for (int16_t h = 1; h <= 18; ++h) {
            entry.strokeIndex[static_cast<size_t>(h)] = h;
        }
        strokeIndexes.push_back(entry);
    }

    static void Eighteen(const std::string& course, const std::string& date,
                         const std::array<int16_t, 18>& scores) {
        RoundRecord& round = AddRound(course, date, 18, "N");
        for (size_t h = 0; h < 18; ++h) {
            round.scores[h + 1] = scores[h];
        }
    }

    // An eighteen `over` strokes above par 72: on a course rated 72.0 at slope 113 its
    // differential is `over`.
    static void EighteenOver(const std::string& course, const std::string& date, int over) {
        AddEighteenOver(course, date, over);
    }

    // Par on every hole but those given, which take their strokes more.
    static std::array<int16_t, 18> ParWith(std::initializer_list<std::pair<size_t, int>> extra) {
        std::array<int16_t, 18> scores{};
        for (size_t i = 0; i < 18; ++i) {
            scores[i] = kNinePars[i % 9];
        }
        for (const auto& [hole, strokes] : extra) {
            scores[hole - 1] = static_cast<int16_t>(scores[hole - 1] + strokes);
        }
        return scores;
    }

    HandicapIndexRecord Compute() const {
        return ComputeHandicapIndex(MakeSelectionInput(), strokeIndexes);
    }

    StrokeIndexList strokeIndexes;
};

TEST_F(WhsRecordTest, AnEmptyRecordHasNoIndex) {
    Course("Flat", 72.0F);
    const HandicapIndexRecord record = Compute();
    EXPECT_FALSE(record.index);
    EXPECT_EQ(HandicapIndexText(record), "NH (0 of 54 holes)");
}

// Before 54 holes every hole is capped at par + 5: a 12 on the par-4 first hole counts 9.
// The third eighteen gives the first index; until then "NH" tells the holes so far.
TEST_F(WhsRecordTest, BeforeAnIndexEveryHoleIsCappedAtParPlusFive) {
    Course("Flat", 72.0F);
    GiveStrokeIndexByHole("Flat");
    for (int k = 0; k < 3; ++k) {
        // 12 on the par-4 first hole, and 8 on the par-3 second: exactly par + 5, kept.
        Eighteen("Flat", DateOf(k), ParWith({{1, 8}, {2, 5}}));
        const HandicapIndexRecord record = Compute();
        EXPECT_EQ(record.rounds[static_cast<size_t>(k)].adjustedScore, 72 + 5 + 5);
        EXPECT_FALSE(record.rounds[static_cast<size_t>(k)].courseHandicap);
        if (k < 2) {
            EXPECT_EQ(HandicapIndexText(record),
                      "NH (" + std::to_string(18 * (k + 1)) + " of 54 holes)");
        } else {
            EXPECT_EQ(HandicapIndexText(record), "8.0");  // lowest 10.0 - 2.0
        }
    }
}

// Three eighteens give the index (lowest - 2.0) and so the Course Handicap; the fourth has
// par + 6 on the holes of stroke index 1, 2, 3 and 18 and par elsewhere, each capped at par + 2
// plus its strokes.
TEST_F(WhsRecordTest, NetDoubleBogeyAtEachCourseHandicap) {
    const struct {
        int over;  // of the first three: the index is this - 2.0
        int16_t courseHandicap;
        int16_t adjusted;
    } cases[] = {
        {2, 0, 72 + 4 * 2},            // 2 over par on each
        {20, 18, 72 + 4 * 3},          // one stroke on every hole
        {22, 20, 72 + 4 + 4 + 3 + 3},  // a second stroke on indexes 1 and 2
        {38, 36, 72 + 4 * 4},          // two on every hole
        {0, -2, 72 + 2 + 2 + 2 + 1},   // +2 gives back a stroke on 17 and 18
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.courseHandicap);
        Reset();
        Course("Flat", 72.0F);
        strokeIndexes.clear();
        GiveStrokeIndexByHole("Flat");
        for (int k = 0; k < 3; ++k) {
            EighteenOver("Flat", DateOf(k), c.over);
        }
        Eighteen("Flat", DateOf(3), ParWith({{1, 6}, {2, 6}, {3, 6}, {18, 6}}));
        const HandicapIndexRecord record = Compute();
        EXPECT_EQ(record.rounds[3].courseHandicap, c.courseHandicap);
        EXPECT_EQ(record.rounds[3].adjustedScore, c.adjusted);
        EXPECT_FALSE(record.rounds[3].approximate);
    }
}

// The same fourth round on a course without a stroke index: at Course Handicap 20 every hole
// takes two strokes, so the four holes count par + 4 each, and the index is marked.
TEST_F(WhsRecordTest, ACourseWithoutStrokeIndexGivesTheHigherStrokesAndIsApproximate) {
    Course("Flat", 72.0F);
    Course("Open", 72.0F);
    GiveStrokeIndexByHole("Flat");
    for (int k = 0; k < 3; ++k) {
        EighteenOver("Flat", DateOf(k), 22);
    }
    EXPECT_EQ(HandicapIndexText(Compute()), "20.0");
    Eighteen("Open", DateOf(3), ParWith({{1, 6}, {2, 6}, {3, 6}, {18, 6}}));
    const HandicapIndexRecord record = Compute();
    EXPECT_EQ(record.rounds[3].adjustedScore, 72 + 4 * 4);
    EXPECT_TRUE(record.rounds[3].approximate);
    EXPECT_TRUE(record.differentials[3].approximate);
    EXPECT_TRUE(record.approximate);
    EXPECT_EQ(HandicapIndexText(record), "15.0~");  // four scores: the lowest, 16.0, less 1.0
}

// Course.hcp holds a double quote of a name as an apostrophe; the course still finds its line.
TEST_F(WhsRecordTest, ACourseNamedWithAQuoteFindsItsStrokeIndex) {
    Course("The \"Old\" One", 72.0F);
    GiveStrokeIndexByHole("The 'Old' One");
    for (int k = 0; k < 4; ++k) {
        EighteenOver("The \"Old\" One", DateOf(k), 20);
    }
    EXPECT_FALSE(Compute().rounds[3].approximate);
}

// A hole left at 0 inside a played round counts as net par.
TEST_F(WhsRecordTest, AHoleWithoutAScoreCountsAsNetPar) {
    Course("Flat", 72.0F);
    GiveStrokeIndexByHole("Flat");
    for (int k = 0; k < 3; ++k) {
        EighteenOver("Flat", DateOf(k), 20);  // index 18.0, Course Handicap 18
    }
    Eighteen("Flat", DateOf(3), ParWith({{5, -4}}));
    EXPECT_EQ(Compute().rounds[3].adjustedScore, 73);
}

// Rounds outside the course list or on courses without rating or slope are listed, with the
// reason, and give nothing; a nine waits for the next nine.
TEST_F(WhsRecordTest, RoundsThatCannotCountAreListedWithTheirReason) {
    Course("Flat", 72.0F);
    Course("Unrated", 0.0F);
    Course("Unsloped", 70.0F, 0);
    Course("Steep", 70.0F, 156);
    EighteenOver("Gone", DateOf(0), 10);
    EighteenOver("Unrated", DateOf(1), 10);
    EighteenOver("Unsloped", DateOf(2), 10);
    EighteenOver("Steep", DateOf(3), 10);
    AddRound("Flat", DateOf(4), 18, "N");  // no scores at all
    EighteenOver("Flat", DateOf(5), 10);
    const HandicapIndexRecord record = Compute();
    ASSERT_EQ(record.rounds.size(), 6U);
    const WhsExclusion expected[] = {WhsExclusion::CourseNotListed, WhsExclusion::NoRating,
                                     WhsExclusion::SlopeOutOfRange, WhsExclusion::SlopeOutOfRange,
                                     WhsExclusion::NoScores,        WhsExclusion::None};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(record.rounds[i].exclusion, expected[i]) << i;
    }
    EXPECT_EQ(ExclusionText(record.rounds[2].exclusion), "slope not 55-155");
    EXPECT_EQ(NotCountedLine(record.rounds[0], TableRounds(RoundTable)),
              DateOf(0) + "  GONE                  not counted: course not listed");
    EXPECT_EQ(record.differentials.size(), 1U);
    EXPECT_EQ(record.holesCounted, 18);
}

// Two nines on two eighteen-hole courses, each nine rated at half its course: 34 against
// 35.25 is -1.25 and 36 against 36.0 is 0. Their unrounded sum -1.25 rounds toward zero to
// -1.2. The third nine waits, unpaired; the fourth joins it, dated on the later of the two.
TEST_F(WhsRecordTest, NinesArePairedInTheOrderPlayedAndAnUnpairedNineWaits) {
    Course("Half Tenths", 70.5F);
    Course("Flat", 72.0F);
    AddNine("Half Tenths", DateOf(0), "F", NineOfTotal(34));
    AddNine("Flat", DateOf(1), "B", NineOfTotal(36));
    AddNine("Flat", DateOf(2), "F", NineOfTotal(40));
    HandicapIndexRecord record = Compute();
    ASSERT_EQ(record.differentials.size(), 1U);
    EXPECT_EQ(record.differentials[0].differential, -12);
    EXPECT_EQ(record.differentials[0].place, 2);
    EXPECT_EQ(record.differentials[0].pairedPlace, 1);
    EXPECT_EQ(record.differentials[0].adjustedScore, 70);
    EXPECT_EQ(record.rounds[0].differential, 0);
    EXPECT_EQ(record.rounds[2].differential, -1);  // waiting
    EXPECT_EQ(record.holesCounted, 27);
    AddNine("Flat", DateOf(3), "B", NineOfTotal(38));
    record = Compute();
    ASSERT_EQ(record.differentials.size(), 2U);
    EXPECT_EQ(record.differentials[1].differential, 60);  // 4 + 2
    EXPECT_EQ(record.differentials[1].place, 4);
    EXPECT_EQ(record.rounds[2].differential, 1);
}

// A front nine of 40 (4.0 over the nine's 36.0), then eighteens of 10.0, then a back nine of 37
// (1.0). After 19 eighteens the nines pair into the 20th differential, 4.0 + 1.0 = 5.0. The
// 20th eighteen leaves the waiting nine older than the newest 20: it is dropped, and the back
// nine waits for a pair of its own. Of the holes only those of the 20 eighteens and the nine
// still waiting count.
TEST_F(WhsRecordTest, ANineOlderThanTheNewest20DifferentialsIsLeftWithoutAPair) {
    const struct {
        int eighteens;
        bool paired;
    } cases[] = {{19, true}, {20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eighteens);
        Reset();
        Course("Flat", 72.0F);
        AddNine("Flat", DateOf(0), "F", NineOfTotal(40));
        for (int k = 1; k <= c.eighteens; ++k) {
            EighteenOver("Flat", DateOf(k), 10);
        }
        AddNine("Flat", DateOf(c.eighteens + 1), "B", NineOfTotal(37));
        const HandicapIndexRecord record = Compute();
        const WhsRound& later = record.rounds[static_cast<size_t>(c.eighteens + 1)];
        ASSERT_EQ(record.differentials.size(), 20U);
        const WhsDifferential& newest = record.differentials[19];
        if (c.paired) {
            EXPECT_EQ(record.rounds[0].exclusion, WhsExclusion::None);
            EXPECT_EQ(newest.pairedPlace, 1);
            EXPECT_EQ(newest.differential, 50);
            EXPECT_EQ(later.differential, 19);
            continue;
        }
        EXPECT_EQ(record.rounds[0].exclusion, WhsExclusion::NineWithoutPair);
        EXPECT_EQ(record.rounds[0].differential, -1);
        EXPECT_EQ(newest.pairedPlace, 0);
        EXPECT_EQ(later.exclusion, WhsExclusion::None);
        EXPECT_EQ(later.differential, -1);  // waiting
        EXPECT_EQ(record.holesCounted, 20 * 18 + 9);
        EXPECT_EQ(HandicapIndexLines(record, TableRounds(RoundTable), nullptr).back(),
                  DateOf(0) + "  FLAT                  not counted: nine without a pair");
    }
}

// A nine-hole course at slope 121 rated 35.3 for its nine, or 70.6 for going round twice as
// the classic handicaps read its rating (against the par of its nine stored twice): either
// way a nine there is against 35.3 and an eighteen against 70.6. Its Course Handicap is over
// nine holes.
TEST_F(WhsRecordTest, ANineHoleCourseIsRatedForItsNineOrForGoingRoundTwice) {
    for (const float rating : {35.3F, 70.6F}) {
        SCOPED_TRACE(rating);
        Reset();
        const int16_t slot = Course("Nine", rating, 121, 9);
        Course("Flat", 72.0F);
        AddNine("Nine", DateOf(0), "F", NineOfTotal(40));
        AddNine("Nine", DateOf(1), "F", NineOfTotal(41));
        EighteenOver("Nine", DateOf(2), 10);
        EighteenOver("Flat", DateOf(3), 10);
        const HandicapIndexRecord record = Compute();
        ASSERT_EQ(record.differentials.size(), 3U);
        // (4.7 + 5.7) x 113 / 121 = 9.712; (82 - 70.6) x 113 / 121 = 10.646.
        EXPECT_EQ(record.differentials[0].differential, 97);
        EXPECT_EQ(record.differentials[1].differential, 106);
        EXPECT_EQ(record.index, 97 - 20);
        // Half of 7.7 is 3.85, to its tenth 3.9: 3.9 x 121 / 113 + (35.3 - 36) = 3.476.
        EXPECT_EQ(CourseHandicapOn(record, CourseTable[static_cast<size_t>(slot)]), 3);
    }
}

// The file order is the order of the dates as text, so "26-..." comes before "98-..."; played
// first was the one of 1998. Rounds of one date keep the table's order. The index is the
// golfer's: neither the statistics tests' window of the 2020s, which leaves 1998 out, nor one
// of a single day leaves a round out. Three give the lowest, 10.0, less 2.0.
TEST_F(WhsRecordTest, EveryRoundCountsInTheOrderPlayedWhateverTheDateWindow) {
    Course("Flat", 72.0F);
    EighteenOver("Flat", "26-05-01", 10);
    EighteenOver("Flat", "26-05-01", 11);
    EighteenOver("Flat", "98-06-01", 12);
    const std::pair<const char*, const char*> windows[] = {{"20-01-01", "29-12-31"},
                                                           {"26-05-01", "26-05-01"}};
    for (const auto& [oldest, newest] : windows) {
        SCOPED_TRACE(oldest);
        ProgramDefaults.oldestDate = oldest;
        ProgramDefaults.newestDate = newest;
        const HandicapIndexRecord record = Compute();
        ASSERT_EQ(record.rounds.size(), 3U);
        EXPECT_EQ(record.rounds[0].place, 3);
        EXPECT_EQ(record.rounds[1].place, 1);
        EXPECT_EQ(record.rounds[2].place, 2);
        EXPECT_EQ(record.index, 80);
    }
}

// What the command line prints: the index, the Course Handicap on the course given, the
// differentials, and the rounds that could not count.
TEST_F(WhsRecordTest, TheLinesOfTheCommandLine) {
    const int16_t flat = Course("Flat", 72.0F);
    const int16_t unsloped = Course("Unsloped", 72.0F, 0);
    EighteenOver("Flat", DateOf(0), 10);
    EighteenOver("Unsloped", DateOf(1), 10);
    HandicapIndexRecord record = Compute();
    EXPECT_EQ(HandicapIndexLines(record, TableRounds(RoundTable), nullptr),
              (std::vector<std::string>{
                  "Handicap Index: NH (18 of 54 holes)",
                  DateOf(0) + "  FLAT                     82   10.0",
                  DateOf(1) + "  UNSLOPED              not counted: slope not 55-155"}));
    EighteenOver("Flat", DateOf(2), 12);
    EighteenOver("Flat", DateOf(3), 8);
    record = Compute();
    const std::vector<std::string> lines = HandicapIndexLines(
        record, TableRounds(RoundTable), &CourseTable[static_cast<size_t>(flat)]);
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[0], "Handicap Index: 6.0");
    EXPECT_EQ(lines[1], "Course Handicap: 6 (FLAT)");
    EXPECT_EQ(lines[4], DateOf(3) + "  FLAT                     80 *  8.0");
    EXPECT_EQ(HandicapIndexLines(record, TableRounds(RoundTable),
                                 &CourseTable[static_cast<size_t>(unsloped)])[1],
              "Course Handicap: NH (UNSLOPED)");
}

TEST_F(WhsRecordTest, ThreeVeryHighScoresGiveAnIndexOf54) {
    Course("Flat", 72.0F);
    for (int k = 0; k < 3; ++k) {
        EighteenOver("Flat", DateOf(k), 60);
    }
    EXPECT_EQ(HandicapIndexText(Compute()), "54.0");
}

// 24 differentials of 20.0 give 20.0 (the Low Handicap Index, 18.0 from the third score, holds
// nothing back). A 25th 7.0 below takes 1.0 off each of the newest 20 (itself included):
// 12.0 and seven 19.0 average 18.1. 10.0 below takes 2.0 off: 8.0 and seven 18.0 give 16.8.
// 6.0 below is no exceptional score: 14.0 and seven 20.0 give 19.3.
TEST_F(WhsRecordTest, AnExceptionalScoreLowersTheNewest20) {
    const struct {
        int over;
        int32_t exceptional;
        int32_t index;
    } cases[] = {{13, 10, 181}, {10, 20, 168}, {14, 0, 193}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        Reset();
        Course("Flat", 72.0F);
        for (int k = 0; k < 24; ++k) {
            EighteenOver("Flat", DateOf(k), 20);
        }
        EighteenOver("Flat", DateOf(24), c.over);
        const HandicapIndexRecord record = Compute();
        ASSERT_EQ(record.differentials.size(), 25U);
        EXPECT_EQ(record.differentials[24].exceptional, c.exceptional);
        EXPECT_EQ(record.differentials[4].reduction, 0);
        EXPECT_EQ(record.differentials[5].reduction, c.exceptional);
        EXPECT_EQ(record.differentials[24].reduction, c.exceptional);
        EXPECT_EQ(record.index, c.index);
        if (c.exceptional == 10) {
            // Flat has no stroke index: the score was capped by the approximate rule.
            EXPECT_EQ(DifferentialLine(record.differentials[24], TableRounds(RoundTable)),
                      DateOf(24) + "  FLAT                     85 * 12.0  ~ exceptional -1.0");
        }
    }
}

// An exceptional score is tested on the differential before it is rounded. 24 differentials
// of 20.0 give 20.0. On TIGHT (72.2, slope 111) an 85 is 12.8 x 113 / 111 = 13.03: rounded
// 13.0, 7.0 below, but 6.97 below as it is, so no exceptional score, and 13.0 with seven 20.0
// give 153 / 8 = 19.1. So for two nines there of 42 and 43 (against 36.1 each, 6.006 and
// 7.024), whose sum is the same 13.03 and rounds to the same 13.0. An 84 is 12.01, 7.99 below:
// 1.0 off each of the newest 20, 11.0 with seven 19.0, 144 / 8 = 18.0.
TEST_F(WhsRecordTest, AnExceptionalScoreIsTestedOnTheUnroundedDifferential) {
    // Par with a stroke more on the first `over` holes of the nine.
    const auto nineOver = [](int over) {
        Nine scores = kNinePars;
        for (int h = 0; h < over; ++h) {
            scores[static_cast<size_t>(h)] =
                static_cast<int16_t>(scores[static_cast<size_t>(h)] + 1);
        }
        return scores;
    };
    const struct {
        const char* name;
        std::vector<int> nines;  // over par on each nine; an eighteen when one number
        int32_t differential;
        int32_t exceptional;
        int32_t index;
    } cases[] = {
        {"an eighteen 6.97 below", {13}, 130, 0, 191},
        {"two nines 6.97 below", {6, 7}, 130, 0, 191},
        {"an eighteen 7.99 below", {12}, 120, 10, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Course("Flat", 72.0F);
        Course("Tight", 72.2F, 111);
        for (int k = 0; k < 24; ++k) {
            EighteenOver("Flat", DateOf(k), 20);
        }
        if (c.nines.size() == 1) {
            EighteenOver("Tight", DateOf(24), c.nines[0]);
        } else {
            AddNine("Tight", DateOf(24), "F", nineOver(c.nines[0]));
            AddNine("Tight", DateOf(25), "B", nineOver(c.nines[1]));
        }
        const HandicapIndexRecord record = Compute();
        ASSERT_EQ(record.differentials.size(), 25U);
        EXPECT_EQ(record.differentials[24].differential, c.differential);
        EXPECT_EQ(record.differentials[24].exceptional, c.exceptional);
        EXPECT_EQ(record.index, c.index);
    }
}

// Eight differentials of 5.0 in January 2024, then twelve of 20.0 from March 2025: the index
// is 5.0, and the indexes of the 365 days before (all 5.0) make the Low Handicap Index.
// Each later 20.0 pushes one 5.0 out of the newest 20:
//   21st: 7 x 5 + 20 = 55 / 8 = 6.9, 1.9 over the low: free
//   22nd: 8.8, 3.8 over: 0.4 off by the soft cap, 8.4
//   23rd: 10.6, 5.6 over: 1.3 off, 9.3
//   24th: 12.5, 7.5 over: 2.25 off, 10.3, held by the hard cap at 10.0
TEST_F(WhsRecordTest, TheSoftAndTheHardCapHoldTheIndexToTheLowIndex) {
    Course("Flat", 72.0F);
    for (int k = 0; k < 8; ++k) {
        EighteenOver("Flat", "24-01-0" + std::to_string(k + 1), 5);
    }
    for (int k = 0; k < 16; ++k) {
        EighteenOver("Flat", "25-03-" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1), 20);
    }
    const HandicapIndexRecord record = Compute();
    ASSERT_EQ(record.differentials.size(), 24U);
    const struct {
        size_t at;
        int32_t index;
        IndexCap cap;
    } cases[] = {{19, 50, IndexCap::None},
                 {20, 69, IndexCap::None},
                 {21, 84, IndexCap::Soft},
                 {22, 93, IndexCap::Soft},
                 {23, 100, IndexCap::Hard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(record.differentials[c.at].indexAfter, c.index);
        EXPECT_EQ(record.differentials[c.at].cap, c.cap);
    }
    EXPECT_EQ(record.index, 100);
    EXPECT_EQ(record.lowIndex, 50);
    EXPECT_EQ(record.cap, IndexCap::Hard);
    EXPECT_EQ(DifferentialLine(record.differentials[23], TableRounds(RoundTable)),
              "25-03-16  FLAT                     92   20.0  ~ hard cap");
    // The eight lowest of the newest 20: the four 5.0 left and the oldest four of 20.0.
    int used = 0;
    for (size_t k = 4; k < 24; ++k) {
        used += record.differentials[k].used ? 1 : 0;
    }
    EXPECT_EQ(used, 8);
    EXPECT_TRUE(record.differentials[4].used);
    EXPECT_TRUE(record.differentials[11].used);
    EXPECT_FALSE(record.differentials[12].used);
}

// The Low Handicap Index of a revision is the lowest index issued in the 365 days before the
// day of the previous score, that day included, as the Interpretations of the Rules show it
// with their dates. ANN's differentials (strokes over par on FLAT): 10.0, 10.0, 10.0 and five
// of 11.0 in April 2018, eleven of 30.0 in May; then
//   20-03-01, 30.0: the lowest 8 are those of April, 85 / 8 = 10.6;
//   21-01-01, 23.0: the first 10.0 leaves the 20, 98 / 8 = 12.3, 1.7 over the 10.6;
//   21-04-01, 29.0: 117 / 8 = 14.6. The previous score was on 21-01-01, so the days are
//     20-01-02 to 21-01-01, and the 10.6 counts though it is more than 365 days old (5.7/1):
//     4.0 over it, half of 1.0 is taken off, 14.1.
// Next, 30.0 on 21-05-01, or after a break of more than a year on 22-07-01: 137 / 8 = 17.1.
// The previous score was on 21-04-01: 20-04-01 to 21-04-01 saw 12.3 and 14.1 issued, and the
// 10.6 issued before is not carried in: 4.8 over 12.3, 0.9 off, 16.2. Back on 22-08-01, 30.0
// again: 156 / 8 = 19.5. The 365 days before 22-07-01 saw only the 16.2 issued that day, which
// is now the Low Index (5.7/2): 3.3 over, half of 0.3 off, 19.35, 19.4.
TEST_F(WhsRecordTest, TheLowIndexIsTheLowestIssuedInTheYearBeforeThePreviousScore) {
    const struct {
        std::vector<std::pair<const char*, int>> later;  // the rounds after 21-04-01
        std::vector<int32_t> indexes;                    // issued after each of them
        int32_t low;                                     // the newest revision's
    } cases[] = {
        {{{"21-05-01", 30}}, {162}, 123},
        {{{"22-07-01", 30}, {"22-08-01", 30}}, {162, 194}, 162},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later.back().first);
        Reset();
        Course("Flat", 72.0F);
        const std::array<int, 8> april = {10, 10, 10, 11, 11, 11, 11, 11};
        for (size_t k = 0; k < april.size(); ++k) {
            EighteenOver("Flat", "18-04-0" + std::to_string(k + 1), april[k]);
        }
        for (int k = 1; k <= 11; ++k) {
            EighteenOver("Flat", std::string(k < 10 ? "18-05-0" : "18-05-") + std::to_string(k),
                         30);
        }
        EighteenOver("Flat", "20-03-01", 30);
        EighteenOver("Flat", "21-01-01", 23);
        EighteenOver("Flat", "21-04-01", 29);
        for (const auto& [date, over] : c.later) {
            EighteenOver("Flat", date, over);
        }
        const HandicapIndexRecord record = Compute();
        ASSERT_EQ(record.differentials.size(), 22 + c.later.size());
        EXPECT_EQ(record.differentials[19].indexAfter, 106);
        EXPECT_EQ(record.differentials[20].indexAfter, 123);
        EXPECT_EQ(record.differentials[21].indexAfter, 141);
        EXPECT_EQ(record.differentials[21].cap, IndexCap::Soft);
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            EXPECT_EQ(record.differentials[22 + i].indexAfter, c.indexes[i]) << i;
            EXPECT_EQ(record.differentials[22 + i].cap, IndexCap::Soft) << i;
        }
        EXPECT_EQ(record.lowIndex, c.low);
    }
}

// The days of the Low Handicap Index run from 365 days before the previous score's day to that
// day. Eight differentials of 10.0 and twelve of 30.0 from 24-01-01 issue 8.0 on 24-01-03 (the
// lowest less 2.0) and 9.0 on 24-01-04, then no less. A 30.0 on day P: 100 / 8 = 12.5, held
// against 8.0 to 11.8. Another 30.0 the day after: 120 / 8 = 15.0. On P = 25-01-02 the days
// from 24-01-03 hold the 8.0: 7.0 over, 13.0. On P = 25-01-03 they begin at 24-01-04: 6.0
// over 9.0, 13.5.
TEST_F(WhsRecordTest, TheLowIndexLooksBack365DaysFromTheDayOfThePreviousScore) {
    const struct {
        const char* previous;
        const char* next;
        int32_t low;
        int32_t index;
    } cases[] = {{"25-01-02", "25-01-03", 80, 130}, {"25-01-03", "25-01-04", 90, 135}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        Reset();
        Course("Flat", 72.0F);
        for (int k = 0; k < 20; ++k) {
            EighteenOver("Flat", DateOf(k), k < 8 ? 10 : 30);
        }
        EighteenOver("Flat", c.previous, 30);
        EighteenOver("Flat", c.next, 30);
        const HandicapIndexRecord record = Compute();
        EXPECT_EQ(record.differentials[2].indexAfter, 80);
        EXPECT_EQ(record.differentials[3].indexAfter, 90);
        EXPECT_EQ(record.differentials[20].indexAfter, 118);
        EXPECT_EQ(record.lowIndex, c.low);
        EXPECT_EQ(record.index, c.index);
    }
}

// The 54.0 maximum holds the index issued, after the caps: three differentials of 50.0 and
// then seventeen of 60.0. The third issues 48.0 (50.0 - 2.0), the lowest of the record. The
// 19th calculates 390 / 7 = 55.7 and, without a Low Index before 20 differentials, uncapped,
// issues 54.0. The 20th calculates 450 / 8 = 56.3, 8.3 over the Low Index of 48.0: the soft
// cap gives 53.65, 53.7, more than 5.0 over, so the hard cap holds it at 53.0. (Held at 54.0
// first, it would have been 6.0 over and soft-capped to 52.5.)
TEST_F(WhsRecordTest, The54MaximumIsAppliedAfterTheCaps) {
    Course("Flat", 72.0F);
    for (int k = 0; k < 20; ++k) {
        EighteenOver("Flat", DateOf(k), k < 3 ? 50 : 60);
    }
    const HandicapIndexRecord record = Compute();
    ASSERT_EQ(record.differentials.size(), 20U);
    EXPECT_EQ(record.differentials[2].indexAfter, 480);
    EXPECT_EQ(record.differentials[18].indexAfter, 540);
    EXPECT_EQ(record.differentials[18].cap, IndexCap::None);
    EXPECT_EQ(record.lowIndex, 480);
    EXPECT_EQ(record.index, 530);
    EXPECT_EQ(record.cap, IndexCap::Hard);
}

// Three eighteens of 10.0 give 8.0, a Course Handicap of 8. Two rounds on 24-01-04 both play
// off that 8.0, though the first brings the running index down at once:
//   72, 0.0: 8.0 below, exceptional, 1.0 off the four; 9.0 x 3 and -1.0 give -1.0 - 1.0, +2.0;
//   par but 10 on the first hole (stroke index 1) and birdies on the par-5 3rd and 7th: at
//   Course Handicap 8 the 10 counts par + 3, 73, 1.0: 7.0 below 8.0, exceptional again. (At the
//   running +2.0, Course Handicap +2, it would count par + 2, 72, and not be exceptional.)
// The five count 8.0 x 3, -2.0 and 0.0: the lowest, +2.0. On 24-01-05 that index is in force: a
// 10 on the first hole counts par + 2, 74, at Course Handicap +2.
TEST_F(WhsRecordTest, RoundsOfOneDayPlayOffTheIndexTheDayBeganWith) {
    Course("Flat", 72.0F);
    GiveStrokeIndexByHole("Flat");
    for (int k = 0; k < 3; ++k) {
        EighteenOver("Flat", DateOf(k), 10);
    }
    Eighteen("Flat", DateOf(3), ParWith({}));
    Eighteen("Flat", DateOf(3), ParWith({{1, 6}, {3, -1}, {7, -1}}));
    Eighteen("Flat", DateOf(4), ParWith({{1, 6}}));
    const HandicapIndexRecord record = Compute();
    ASSERT_EQ(record.differentials.size(), 6U);
    EXPECT_EQ(record.differentials[3].indexAfter, -20);  // as it runs, shown on its line
    const struct {
        size_t at;
        int16_t courseHandicap;
        int16_t adjusted;
        int32_t exceptional;
    } cases[] = {{3, 8, 72, 10}, {4, 8, 73, 10}, {5, -2, 74, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(record.rounds[c.at].courseHandicap, c.courseHandicap);
        EXPECT_EQ(record.rounds[c.at].adjustedScore, c.adjusted);
        EXPECT_EQ(record.differentials[c.at].exceptional, c.exceptional);
    }
    EXPECT_EQ(record.differentials[4].Counted(), 0);
    EXPECT_EQ(HandicapIndexText(record), "+2.0");
}

// Three eighteens give the index, and so the Course Handicap of the fourth, whose net
// Stableford points are two a hole for net par, none below net double bogey or for a hole
// without a score. With the stroke index (hole number) the strokes go by it; without one the
// odd strokes are spread over every hole as their chances are, and the points rounded:
//   18 strokes, one a hole: 7 on the par-4 first (0), a birdie on the second (4), par (3).
//   20 strokes, two more on indexes 1 and 2: 8 on the first (0), 7 on the par-5 18th (0).
//   Without the index each hole has 2 chances in 18 of the odd strokes: the 18th gets 2 / 18,
//   every par hole 3 + 2 / 18: 898 / 18 = 49.9, 50.
//   A plus 2 gives a stroke back on indexes 17 and 18; without the index the same in all.
TEST_F(WhsRecordTest, StablefordPointsAreNetOfTheCourseHandicapOfTheDay) {
    const struct {
        int over;  // of the first three
        bool strokeIndex;
        std::vector<std::pair<size_t, int>> extra;
        int16_t courseHandicap;
        int16_t points;
    } cases[] = {
        {20, true, {}, 18, 54},
        {20, true, {{1, 3}, {2, -1}}, 18, 52},
        {20, false, {{1, 3}, {2, -1}}, 18, 52},  // no odd strokes: exact
        {20, true, {{5, -4}}, 18, 51},           // the fifth hole left without a score
        {22, true, {{1, 4}, {18, 3}}, 20, 49},
        {22, false, {{1, 4}, {18, 3}}, 20, 50},
        {0, true, {}, -2, 34},
        {0, false, {}, -2, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.courseHandicap << (c.strokeIndex ? " SI" : ""));
        Reset();
        strokeIndexes.clear();
        Course("Flat", 72.0F);
        if (c.strokeIndex) {
            GiveStrokeIndexByHole("Flat");
        }
        for (int k = 0; k < 3; ++k) {
            EighteenOver("Flat", DateOf(k), c.over);
        }
        std::array<int16_t, 18> scores = ParWith({});
        for (const auto& [hole, strokes] : c.extra) {
            scores[hole - 1] = static_cast<int16_t>(scores[hole - 1] + strokes);
        }
        Eighteen("Flat", DateOf(3), scores);
        const HandicapIndexRecord record = Compute();
        EXPECT_EQ(record.rounds[3].courseHandicap, c.courseHandicap);
        EXPECT_EQ(record.rounds[3].stableford, c.points);
        EXPECT_EQ(record.rounds[3].approximate, !c.strokeIndex);
    }
}

// A whole record longer than a round table holds: the index of its first n rounds is the one
// the whole record has in force after the n-th round's day (each round has a day of its own),
// at a round table's 99 and past it alike; the index after each day is the one its newest
// differential made. A list given out of order counts in the order played.
TEST_F(WhsRecordTest, AWholeRecordOfAnyLengthCountsInTheOrderPlayed) {
    Course("Flat", 72.0F);
    Course("Hills", 74.1F, 131);
    GiveStrokeIndexByHole("Hills");
    const std::vector<RoundRecord> rounds = LongRecord(250, {"FLAT", "HILLS"});
    const HandicapIndexRecord whole = ComputeHandicapIndex(rounds, CourseTable, strokeIndexes);
    ASSERT_EQ(whole.rounds.size(), 250U);
    ASSERT_TRUE(whole.index);
    for (const size_t n : {3U, 98U, 99U, 100U, 151U, 250U}) {
        SCOPED_TRACE(n);
        const HandicapIndexRecord part =
            ComputeHandicapIndex(std::span(rounds).first(n), CourseTable, strokeIndexes);
        EXPECT_EQ(part.index, whole.rounds[n - 1].indexAfterDay);
    }
    const std::vector<RoundRecord> reversed(rounds.rbegin(), rounds.rend());
    const HandicapIndexRecord again = ComputeHandicapIndex(reversed, CourseTable, strokeIndexes);
    EXPECT_EQ(again.rounds.front().place, 250);
    EXPECT_EQ(HandicapIndexLines(again, reversed, nullptr),
              HandicapIndexLines(whole, rounds, nullptr));
}

// ---- Published worked examples ------------------------------------------------------------------

// R&A, Rules of Handicapping, Interpretations on Rule 5 (the allocation of an initial Handicap
// Index): differentials 15.3, 15.2 and 16.6 give 15.2 - 2 = 13.2; 40.7, 42.4 and 36.1 give
// 34.1, and after three more of 45.9, 43.6 and 45.0 the average of the lowest two less 1 is
// 37.4 (on the way, four scores give 36.1 - 1 and five 36.1). Each round is 90 or 120 on a
// par-72 course rated to give that differential at slope 113.
TEST_F(WhsRecordTest, ThePublishedInitialIndexExamples) {
    const struct {
        std::vector<int32_t> differentials;
        std::vector<const char*> indexes;  // after the third score on
    } cases[] = {
        {{153, 152, 166}, {"13.2"}},
        {{407, 424, 361, 459, 436, 450}, {"34.1", "35.1", "36.1", "37.4"}},
    };
    for (const auto& c : cases) {
        Reset();
        int k = 0;
        for (int32_t differential : c.differentials) {
            const int over = differential >= 300 ? 48 : 18;
            const float rating = static_cast<float>(720 + 10 * over - differential) / 10.0F;
            const std::string name = "Rated " + std::to_string(k);
            Course(name, rating);
            EighteenOver(name, DateOf(k), over);
            ++k;
        }
        const HandicapIndexRecord record = Compute();
        ASSERT_EQ(record.differentials.size(), c.differentials.size());
        for (size_t i = 0; i < c.differentials.size(); ++i) {
            EXPECT_EQ(record.differentials[i].differential, c.differentials[i]) << i;
        }
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            EXPECT_EQ(IndexText(*record.differentials[i + 2].indexAfter), c.indexes[i]) << i;
        }
    }
}

// USGA, Rules of Handicapping, Cap Examples (Soft Cap and Hard Cap): an average of the lowest
// 8 of 11.6 against a Low Handicap Index of 6.5 is soft-capped to 10.55, rounded 10.6; 18.2
// against 10.2 is held by the hard cap at 15.2.
TEST(WhsPublishedExampleTest, TheSoftAndHardCapExamples) {
    IndexCap cap = IndexCap::None;
    EXPECT_EQ(CappedIndex(116, 65, cap), 106);
    EXPECT_EQ(cap, IndexCap::Soft);
    EXPECT_EQ(CappedIndex(182, 102, cap), 152);
    EXPECT_EQ(cap, IndexCap::Hard);
}

// USGA, Local Guidance for Rule 6 (Course Handicap and Playing Handicap Calculation), 9-hole
// Course Handicap example: Handicap Index 8.7, halved to 4.4; rating 35.3, slope 121, par 36:
// 4.4 x 121 / 113 + (35.3 - 36) = 4.011, a 9-hole Course Handicap of 4.
TEST(WhsPublishedExampleTest, TheNineHoleCourseHandicapExample) {
    EXPECT_EQ(NineCourseHandicap(87, 706, 121, 36), 4);
}

}  // namespace
}  // namespace tlh::testing
