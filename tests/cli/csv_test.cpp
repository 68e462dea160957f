// The CSV form of the export and import files, and the text forms of dates and ratings.
#include <gtest/gtest.h>

#include "shell/cli_csv.h"
#include "shell/cli_formats.h"

namespace tlh {
namespace {

// Checks the text forms that export and import share: writing and parsing CSV lines, turning
// stored dates and ratings into text and back, and telling a file's kind from its header. The
// functions are called directly with literal values, so no database is needed. Dates and ratings
// are taken both ways, since an exported file must import to the same values.
TEST(CsvLine, ShouldQuoteOnlyFieldsThatNeedIt) {
    EXPECT_EQ(CsvLine({"ANN", "PINE, OAK", "say \"hi\"", "two\nlines", " edge", ""}),
              "ANN,\"PINE, OAK\",\"say \"\"hi\"\"\",\"two\nlines\",\" edge\",\n");
}

struct ParseCase {
    const char* name;
    std::string text;
    // The line counts from 1 and is where the row starts, so a row after a quoted line end or
    // after empty lines has a number higher than its place in the list.
    std::vector<std::pair<int, std::vector<std::string>>> rows;  // line, fields
};

TEST(ParseCsv, ShouldReadRowsWithTheLineEachStartsOn) {
    const ParseCase cases[] = {
        {"LF line ends", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"CR LF, no end on the last line", "a,b\r\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"a byte-order mark", "\xEF\xBB\xBFgolfer\n", {{1, {"golfer"}}}},
        {"quotes, doubled quotes, commas and a line end inside",
         "\"a,\"\"b\"\"\",\"x\ny\"\nz\n",
         {{1, {"a,\"b\"", "x\ny"}}, {3, {"z"}}}},
        {"empty fields", ",,\n", {{1, {"", "", ""}}}},
        {"empty lines left out", "a\n\n\r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
    };
    for (const ParseCase& c : cases) {
        std::vector<CsvRow> rows;
        std::string error;
        ASSERT_TRUE(ParseCsv(c.text, rows, error)) << c.name << ": " << error;
        // An ASSERT, because the loop below indexes the expected rows by the parsed count.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].first) << c.name;
            EXPECT_EQ(rows[i].fields, c.rows[i].second) << c.name;
        }
    }
}

TEST(ParseCsv, ShouldRefuseAQuoteLeftOpenOrTextAfterAClosingQuote) {
    for (const char* text : {"a\n\"open,b\n", "a\n\"x\"y,b\n"}) {
        std::vector<CsvRow> rows;
        std::string error;
        EXPECT_FALSE(ParseCsv(text, rows, error)) << text;
        EXPECT_EQ(error, "line 2: a quoted field is not closed where it should be") << text;
    }
}

TEST(Dates, ShouldGiveEveryStoredDateOfTheCalendarItsIsoFormAndBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"26-05-01", "2026-05-01"},
        {"80-01-01", "1980-01-01"},
        {"79-12-31", "2079-12-31"},
        {"00-02-29", "2000-02-29"},
        {"96-02-29", "1996-02-29"},
        {"26-02-29", ""},
        {"26-13-01", ""},
        {"26-04-31", ""},
        {"26-5-01", ""},
        {"2605-01", ""},
        {"  -  -  ", ""},
        {"26-05-0a", ""},
    };
    for (auto [stored, iso] : cases) {
        EXPECT_EQ(IsoDate(stored), iso) << stored;
        // A refused date has an empty ISO form, so there is nothing to turn back.
        if (*iso != '\0') {
            EXPECT_EQ(StoredDate(iso), stored) << iso;
        }
    }
    // Two-digit years run from 1980 to 2079. One day outside either end is refused, since
    // 1979-12-31 stored as 79-12-31 would read back as 2079.
    EXPECT_EQ(StoredDate("1979-12-31"), "");
    EXPECT_EQ(StoredDate("2080-01-01"), "");
    EXPECT_EQ(StoredDate("26-05-01"), "");
}

TEST(Ratings, ShouldReadBackTheSameSinglePrecisionNumber) {
    for (float rating : {72.5F, 68.0F, 71.3F, 99.9F, 0.0F, 35.15F}) {
        // Starts at a value no case uses, so a parse that leaves it untouched fails even for 0.
        float back = -1.0F;
        ASSERT_TRUE(ParseRating(RatingText(rating), back)) << RatingText(rating);
        // Exact equality, not nearness: 35.15 has no exact binary form, so the text must carry
        // enough digits to give the same float.
        EXPECT_EQ(back, rating) << RatingText(rating);
    }
    EXPECT_EQ(RatingText(71.3F), "71.3");
    EXPECT_EQ(RatingText(68.0F), "68");
    float rating = 1.0F;
    // A blank rating is accepted and sets 0, replacing the 1 put there before.
    EXPECT_TRUE(ParseRating("  ", rating));
    EXPECT_EQ(rating, 0.0F);
    EXPECT_FALSE(ParseRating("72,5", rating));
    EXPECT_FALSE(ParseRating("nan", rating));
}

TEST(Headers, ShouldTellTheFileByItsHeaderWhateverTheCountersAreCalled) {
    ProgramSettings renamed = DefaultProgramSettings();
    // Renaming a counter changes the header RoundColumns gives, and it must still be known as a
    // rounds file.
    renamed.statisticNames[1] = "Greens";
    EXPECT_EQ(KindOfHeader(CourseColumns()), CsvKind::Courses);
    EXPECT_EQ(KindOfHeader({" Golfer ", "ROUND_FILE"}), CsvKind::Golfers);
    EXPECT_EQ(KindOfHeader(RoundColumns(renamed)), CsvKind::Rounds);
    EXPECT_EQ(KindOfHeader({"golfer"}), std::nullopt);
    EXPECT_EQ(KindOfHeader({"name", "round_file"}), std::nullopt);
}

}  // namespace
}  // namespace tlh
