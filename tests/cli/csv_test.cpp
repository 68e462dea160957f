// The CSV form of the export and import files, and the text forms of dates and ratings.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "cli/cli_csv.h"
#include "cli/cli_formats.h"
#include "platform/error_codes.h"

namespace tlh {
namespace {

// The rows of text held whole, each as the reader gives it; false, with `error` saying where,
// for a quote left open or text after a closing quote.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
    rows.clear();
    CsvReader reader(std::make_unique<CsvText>(text), SIZE_MAX, SIZE_MAX);
    CsvRow row;
    while (true) {
        const CsvRead read = reader.Next(row);
        if (read == CsvRead::End) {
            return true;
        }
        if (read != CsvRead::Row) {
            error = "line " + std::to_string(row.line) +
                    ": a quoted field is not closed where it should be";
            return false;
        }
        rows.push_back(std::move(row));
    }
}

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

// A source that hands out one byte a read, so that every line end, quote and byte-order mark
// falls across the end of a block.
class ByteAtATime final : public CsvSource {
public:
    explicit ByteAtATime(std::string textIn) : text(std::move(textIn)) {}
    int16_t Read(std::span<char> block, size_t& got) override {
        got = at < text.size() ? 1 : 0;
        if (got == 1) {
            block[0] = text[at++];
        }
        return 0;
    }

private:
    std::string text;
    size_t at = 0;
};

TEST(CsvReader, ShouldReadTheSameRowsWhereverTheBlocksEnd) {
    for (const std::string& text : {std::string("\xEF\xBB\xBF"
                                                "a,b\r\nc,\"d\r\n\"\"e\"\r\n\r\n\"\"\rf"),
                                    std::string("x\r\r\ny\n")}) {
        std::vector<CsvRow> whole;
        std::string error;
        ASSERT_TRUE(ParseCsv(text, whole, error)) << error;
        CsvReader reader(std::make_unique<ByteAtATime>(text), 100, 1000);
        CsvRow row;
        for (const CsvRow& expected : whole) {
            ASSERT_EQ(reader.Next(row), CsvRead::Row);
            EXPECT_EQ(row.line, expected.line);
            EXPECT_EQ(row.fields, expected.fields);
        }
        EXPECT_EQ(reader.Next(row), CsvRead::End);
    }
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::pair<CsvRead, int>> reads;  // each read, with the line of its row
};

// A row past the longest the reader takes is passed over, quoted line ends and all, and the
// rows after it are read; a source past its size ends the reading, as a broken quote does.
TEST(CsvReader, ShouldPassOverALongRowAndStopAtTheSizeOrABrokenQuote) {
    const std::string longRow = std::string(30, 'x') + ",\"" + std::string(30, '\n') + "\"";
    const ReadCase cases[] = {
        {"a long row between two",
         "a,b\n" + longRow + "\nc\n",
         {{CsvRead::Row, 1}, {CsvRead::LongRow, 2}, {CsvRead::Row, 33}, {CsvRead::End, 34}}},
        {"a row of exactly the longest",
         std::string(16, 'y') + "\n",
         {{CsvRead::Row, 1}, {CsvRead::End, 2}}},
        {"a quote left open", "a\n\"open,b\nc\n", {{CsvRead::Row, 1}, {CsvRead::Broken, 2}}},
        {"text after a closing quote", "\"x\"y\n", {{CsvRead::Broken, 1}}},
        {"the most bytes or more",
         "a\n" + std::string(200, '\n') + "b\n",
         {{CsvRead::Row, 1}, {CsvRead::TooLarge, 128}}},
    };
    for (const ReadCase& c : cases) {
        CsvReader reader(std::make_unique<CsvText>(c.text), 16, 128);
        CsvRow row;
        for (const auto& [read, line] : c.reads) {
            EXPECT_EQ(reader.Next(row), read) << c.name;
            EXPECT_EQ(row.line, line) << c.name;
            if (read == CsvRead::LongRow) {
                EXPECT_TRUE(row.fields.empty()) << c.name;
            }
        }
    }
}

TEST(CsvReader, ShouldGiveTheErrorCodeOfASourceThatFails) {
    struct Failing final : public CsvSource {
        int16_t Read(std::span<char>, size_t& got) override {
            got = 0;
            return ErrorCode::DiskMediaError;
        }
    };
    CsvReader reader(std::make_unique<Failing>(), 100, 1000);
    CsvRow row;
    EXPECT_EQ(reader.Next(row), CsvRead::Failed);
    EXPECT_EQ(reader.FailureCode(), ErrorCode::DiskMediaError);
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
    renamed.statisticNames[1] = "Greens";
    EXPECT_EQ(KindOfHeader(CourseColumns()), CsvKind::Courses);
    EXPECT_EQ(KindOfHeader({" Golfer ", "ROUND_FILE"}), CsvKind::Golfers);
    EXPECT_EQ(KindOfHeader(RoundColumns(renamed)), CsvKind::Rounds);
    EXPECT_EQ(KindOfHeader({"golfer"}), std::nullopt);
    EXPECT_EQ(KindOfHeader({"name", "round_file"}), std::nullopt);
    // Rounds of an older export end at the counters, a sixth of which may be called "kept";
    // a last column of another name is no rounds file.
    std::vector<std::string> older = RoundColumns(renamed);
    older.pop_back();
    EXPECT_EQ(KindOfHeader(older), CsvKind::Rounds);
    EXPECT_FALSE(HasKeptColumn(older));
    older.back() = "Kept";
    EXPECT_EQ(KindOfHeader(older), CsvKind::Rounds);
    EXPECT_FALSE(HasKeptColumn(older));
    std::vector<std::string> other = RoundColumns(renamed);
    other.back() = "where";
    EXPECT_EQ(KindOfHeader(other), std::nullopt);
    other.back() = " KEPT ";
    EXPECT_TRUE(HasKeptColumn(other));
}

}  // namespace
}  // namespace tlh
