// The rankings as values: a row from the summary and the handicap texts, its line, the sort
// of every criterion with the order it leaves equal values in, and the report's pages.
#include "stats/rankings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tlh::testing {
namespace {

RankingRow Row(const std::string& name) {
    std::string padded = name;
    padded.resize(20, ' ');
    RankingRow row;
    row.golferName = padded;
    return row;
}

std::string Names(const RankingRows& rows) {
    std::string out;
    for (const RankingRow& row : rows) {
        out += row.golferName.substr(0, row.golferName.find(' '));
    }
    return out;
}

// Plus or minus par in whole strokes, halves to even; "NA" in each handicap's own width.
TEST(RankingRowTest, ShowsItsLineInSeventySevenColumns) {
    struct Case {
        std::array<float, 3> plusMinus;
        float all;
        float nine;
        const char* line;
    };
    const Case cases[] = {
        {{2.5F, -0.5F, 12.4F},
         8.0F,
         0.0F,
         "ANN                 \xB3   2   0  12\xB3  3.1  4.5  5.0\xB3  1.0  0.5 12.3\xB3"
         "  8.0   0.0"},
        {{3.5F, -1.5F, -10.6F},
         kNoHandicap,
         kNoHandicap,
         "ANN                 \xB3   4  -2 -11\xB3  3.1  4.5  5.0\xB3  1.0  0.5 12.3\xB3"
         "   NA    NA"},
        {{0.0F, 0.0F, 0.0F},
         -4.0F,
         -12.0F,
         "ANN                 \xB3   0   0   0\xB3  3.1  4.5  5.0\xB3  1.0  0.5 12.3\xB3"
         " -4.0 -12.0"},
    };
    for (const Case& c : cases) {
        RankingRow row = Row("ANN");
        for (size_t k = 1; k <= 3; ++k) {
            row.summary[1][k] = c.plusMinus[k - 1];
        }
        row.summary[2] = {0.0F, 3.125F, 4.5F, 5.0F};
        row.summary[3] = {0.0F, 1.0F, 0.5F, 12.3F};
        row.allHandicap = c.all;
        row.nineHandicap = c.nine;
        EXPECT_EQ(RankingLine(row), c.line);
        EXPECT_EQ(RankingLine(row).size(), 77U);
    }
}

// Each criterion sorts on its own value. Values 2, 2, 1, 3 for A, B, C, D end as C, B, A, D:
// the first pass (gap 2) moves C in front of B, the two equal values never meet again.
TEST(SortRankingsTest, EachCriterionSortsOnItsValueAndLeavesEqualValuesInTheShellSortsOrder) {
    const std::array<float, 4> values = {2.0F, 2.0F, 1.0F, 3.0F};
    for (int16_t criterion = 1; criterion <= kSortCriteria; ++criterion) {
        RankingRows rows;
        for (size_t i = 0; i < 4; ++i) {
            RankingRow row = Row(std::string(1, static_cast<char>('A' + i)));
            // Every other figure runs against the criterion's, so a wrong field shows.
            for (size_t k = 1; k <= 3; ++k) {
                row.summary[1][k] = row.summary[3][k] = static_cast<float>(10 - i);
            }
            row.allHandicap = row.nineHandicap = static_cast<float>(10 - i);
            const auto c = static_cast<size_t>(criterion);
            if (c <= 3) {
                row.summary[1][c] = values[i];
            } else if (c <= 6) {
                row.summary[3][c - 3] = values[i];
            } else {
                (c == 7 ? row.allHandicap : row.nineHandicap) = values[i];
            }
            rows.push_back(row);
        }
        SortRankings(rows, criterion);
        EXPECT_EQ(Names(rows), "CBAD") << RankingCriterionName(criterion);
    }
}

// "NA" is 99 and sorts after every real handicap, two of them in the order the sort leaves.
TEST(SortRankingsTest, AMissingHandicapSortsLast) {
    const std::array<float, 5> all = {kNoHandicap, 5.0F, -2.0F, kNoHandicap, 10.0F};
    RankingRows rows;
    for (size_t i = 0; i < all.size(); ++i) {
        rows.push_back(Row(std::string(1, static_cast<char>('A' + i))));
        rows.back().allHandicap = all[i];
    }
    SortRankings(rows, 7);
    EXPECT_EQ(Names(rows), "CBEDA");
    RankingRows none;
    SortRankings(none, 7);
    EXPECT_TRUE(none.empty());
}

// Golfers without a round in the window follow, in the order they stood, every golfer with
// one, whose part alone is sorted; their figures of 0 would otherwise rank first.
TEST(SortRankingsTest, GolfersWhoDidNotPlayInTheWindowFollowInTheirOrder) {
    struct Case {
        const char* what;
        const char* played;  // "1" for each golfer with a round in the window, A, B, C, ...
        std::array<float, 5> values;
        int16_t criterion;
        const char* order;
    };
    const Case cases[] = {
        {"none played", "00000", {0, 0, 0, 0, 0}, 1, "ABCDE"},
        {"all played", "11111", {5, 4, 3, 2, 1}, 1, "EDCBA"},
        {"two did not play", "10110", {5, 0, 3, 2, 0}, 1, "DCABE"},
        {"one who did not play first", "01111", {0, 4, -3, 2, 1}, 3, "CEDBA"},
        {"by a handicap", "11001", {kNoHandicap, 5, 0, 0, 2}, 7, "EBACD"},
    };
    for (const Case& c : cases) {
        RankingRows rows;
        for (size_t i = 0; i < c.values.size(); ++i) {
            RankingRow row = Row(std::string(1, static_cast<char>('A' + i)));
            row.playedInWindow = c.played[i] == '1';
            row.summary[1][static_cast<size_t>(std::min<int16_t>(c.criterion, 3))] = c.values[i];
            row.allHandicap = c.values[i];
            rows.push_back(row);
        }
        SortRankings(rows, c.criterion);
        EXPECT_EQ(Names(rows), c.order) << c.what;
    }
}

TEST(RankingCriterionTest, NamesTheCriteriaAndUnsorted) {
    EXPECT_EQ(RankingCriterionName(1), "Front + - Par");
    EXPECT_EQ(RankingCriterionName(6), "Eighteen Average Deviation");
    EXPECT_EQ(RankingCriterionName(8), "Nine Hole Handicap");
    EXPECT_EQ(RankingCriterionName(kUnsorted), "Unsorted");
}

// The header, centred on 80 columns; every "│" of the screen is "|" on paper.
constexpr const char* kHeader =
    "                                   Tallyholm\n"
    "                               Golfer Rankings\n"
    "                            Printed On: 12-20-2026\n"
    "                         Ranked By: Eighteen + - Par\n"
    "                         ---------------------------\n"
    "\n"
    "Golfer Name:        |   + - Par  |    Avgerage   | Avg. Deviation|  Handicaps\n"
    "                    | Fnt Bak Tot|  3's  4,s  5's|  Fnt  Bak  Tot|  All  Nines\n"
    "--------------------|------------|---------------|---------------|------------\n";

TEST(GolferRankingsReportTest, PrintsAHeaderAndTheRowsAndEndsThePageWithAFormFeed) {
    RankingRows rows = {Row("ANN"), Row("BOB")};
    rows[0].summary[1][3] = 1.0F;
    rows[1].allHandicap = 12.0F;
    EXPECT_EQ(GolferRankingsReport(rows, "Eighteen + - Par", "12-20-2026"),
              std::string(kHeader) +
                  "ANN                 |   0   0   1|  0.0  0.0  0.0|  0.0  0.0  0.0|   NA    NA\n"
                  "BOB                 |   0   0   0|  0.0  0.0  0.0|  0.0  0.0  0.0| 12.0    NA\n"
                  "\f\n");
}

// A page holds 47 rows and ends with a form feed line; the header comes again with the next
// row, so 47 rows end with two form feeds and 48 put one row on a second page.
TEST(GolferRankingsReportTest, APageHoldsFortySevenRows) {
    const std::string row =
        "X                   |   0   0   0|  0.0  0.0  0.0|  0.0  0.0  0.0|   NA    NA\n";
    std::string page;
    for (int r = 0; r < 47; ++r) {
        page += row;
    }
    struct Case {
        size_t rows;
        std::string text;
    };
    const Case cases[] = {
        {0, std::string(kHeader) + "\f\n"},
        {47, kHeader + page + "\f\n\f\n"},
        {48, kHeader + page + "\f\n" + kHeader + row + "\f\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            GolferRankingsReport(RankingRows(c.rows, Row("X")), "Eighteen + - Par", "12-20-2026"),
            c.text)
            << c.rows;
    }
}

}  // namespace
}  // namespace tlh::testing
