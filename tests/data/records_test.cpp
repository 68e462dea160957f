// The byte forms of the three records, the round-file name rule and the quoted-field line.
#include <gtest/gtest.h>

#include <vector>

#include "data/records.h"
#include "data/textline.h"
#include "tests/data/record_bytes.h"

namespace tlh {
namespace {

using namespace tlh::testing;

// Each record test builds its expected bytes with a helper from record_bytes.h and compares them
// with what the decoder or encoder makes, so a moved offset or changed width shows up as a
// mismatch. Text fields come back padded with blanks to their full width, and the hole arrays
// count from 1. The last tests leave the records and check two text rules: which names may serve
// as round files, and how a line of quoted fields is written and read back.
TEST(CourseRecordBytes, ShouldReadEveryFieldAtItsOffset) {
    // Par words with a stray high byte: only the low byte counts, as in the DOS program.
    const std::string pars = Words({0x0104, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5, 4, 3, 4, 3});
    // The slope 0x0183 (387) does not fit in one byte, so reading just its low byte, as is done
    // for the pars, would give 131 and fail.
    const std::string bytes = CourseBytes("Pebble Beach", pars, kRating725, 0x0183, 18);
    ASSERT_EQ(bytes.size(), kCourseRecordSize);

    const CourseRecord course = DecodeCourseRecord(bytes);
    EXPECT_EQ(course.name, "Pebble Beach        ");
    EXPECT_EQ(course.par[1], 4);
    EXPECT_EQ(course.par[5], 5);
    EXPECT_EQ(course.par[18], 3);
    EXPECT_FLOAT_EQ(course.rating, 72.5F);
    EXPECT_EQ(course.slope, 0x0183);
    EXPECT_EQ(course.holes, 18);
}

TEST(CourseRecordBytes, ShouldWriteTheLayoutOfTheCourseList) {
    CourseRecord course;
    course.name = "AUGUSTA";
    const int pars[] = {4, 5, 4, 3, 4, 3, 4, 5, 4};
    // The index (hole - 1) % 9 makes hole 10 start again at pars[0], so both nines hold the same
    // pars, as the nine + nine of the expected bytes requires.
    for (int hole = 1; hole <= 18; ++hole) {
        course.par[static_cast<size_t>(hole)] = static_cast<int16_t>(pars[(hole - 1) % 9]);
    }
    course.rating = 68.0F;
    course.slope = -2;
    course.holes = 9;
    const std::string nine = Words({4, 5, 4, 3, 4, 3, 4, 5, 4});
    EXPECT_EQ(EncodeCourseRecord(course), CourseBytes("AUGUSTA", nine + nine, kRating680, -2, 9));
}

TEST(GolferRecordBytes, ShouldHoldTheNameAndTheFilledFileName) {
    const std::string bytes = GolferBytes("ANN SMITH", "ANN     .GLF");
    ASSERT_EQ(bytes.size(), kGolferRecordSize);
    const GolferRecord golfer = DecodeGolferRecord(bytes);
    EXPECT_EQ(golfer.name, "ANN SMITH           ");
    EXPECT_EQ(golfer.fileName, "ANN     .GLF");
    // Encoding the decoded record again also catches bytes that the decoder dropped or trimmed,
    // such as the blanks inside the file name.
    EXPECT_EQ(EncodeGolferRecord(golfer), bytes);
}

TEST(RoundRecordBytes, ShouldReadAndWriteEveryField) {
    const std::string bytes = RoundBytes("PEBBLE BEACH", "99-07-04", "ANN SMITH", 4, "F");
    ASSERT_EQ(bytes.size(), kRoundRecordSize);

    const RoundRecord round = DecodeRoundRecord(bytes);
    EXPECT_EQ(round.course, "PEBBLE BEACH        ");
    EXPECT_EQ(round.date, "99-07-04");
    EXPECT_EQ(round.golfer, "ANN SMITH           ");
    EXPECT_EQ(round.scores[1], 5);
    EXPECT_EQ(round.scores[2], 6);
    EXPECT_EQ(round.scores[18], 4);
    EXPECT_EQ(round.holes, 18);
    EXPECT_EQ(round.statistics[1], 2);
    EXPECT_EQ(round.statistics[3], 30);
    EXPECT_EQ(round.statistics[6], 0);
    EXPECT_EQ(round.statisticsPresent, 1);
    EXPECT_EQ(round.nine, "F");
    EXPECT_EQ(EncodeRoundRecord(round), bytes);
}

TEST(RoundRecordBytes, ShouldKeepNegativeCountersAndCutOverlongText) {
    RoundRecord round;
    round.course = "A COURSE NAME OF TWENTY-SIX";
    round.date = "00-01-01";
    round.golfer = "BO";
    round.statistics[2] = -3;
    round.nine = "N";
    const std::string bytes = EncodeRoundRecord(round);
    ASSERT_EQ(bytes.size(), kRoundRecordSize);
    EXPECT_EQ(bytes.substr(0, 20), "A COURSE NAME OF TWE");
    EXPECT_EQ(bytes.substr(28, 20), Field("BO", 20));
    // As a 16-bit two's complement number -3 is 0xFFFD, stored low byte first as FD FF.
    EXPECT_EQ(bytes.substr(88, 2), "\xFD\xFF");
    EXPECT_EQ(DecodeRoundRecord(bytes).statistics[2], -3);
}

// The one reading of a file's records, as every loader and the command line take them.
TEST(RecordFileBytes, ShouldDecodeWholeRecordsNormalisedKeepingFreeOnesInPlace) {
    const std::string bytes = GolferBytes(" ann lee", "ann     .glf") + GolferBytes("", "") +
                              GolferBytes("bob", "BOB.GLF") + GolferBytes("carl", "C.GLF");
    const std::vector<GolferRecord> golfers = DecodeGolferRecords(bytes + "CUT", 3);
    ASSERT_EQ(golfers.size(), 3U);
    EXPECT_EQ(golfers[0].name, "ANN LEE             ");
    EXPECT_EQ(golfers[0].fileName, "ANN     .GLF");
    EXPECT_TRUE(GolferFree(golfers[1]));
    EXPECT_EQ(golfers[2].name, "BOB                 ");
    EXPECT_TRUE(EndsInPartOfRecord(bytes + "CUT", kGolferRecordSize));
    EXPECT_FALSE(EndsInPartOfRecord(bytes, kGolferRecordSize));

    const std::vector<RoundRecord> rounds =
        DecodeRoundRecords(RoundBytes("oaks", "98-05-01", "ann", 5, "f"), 99);
    ASSERT_EQ(rounds.size(), 1U);
    EXPECT_EQ(rounds[0].course, "OAKS                ");
    EXPECT_EQ(rounds[0].golfer, "ANN                 ");
    EXPECT_EQ(rounds[0].nine, "F");
    EXPECT_TRUE(DecodeCourseRecords(CourseBytes("x").substr(1), 64).empty());
}

TEST(RoundFileName, ShouldAcceptOnlyABaseNameOfLettersDigitsAndBlanksWithGlf) {
    // Trailing blanks and lower case are accepted, and the base name may have eight characters but
    // not nine. A blank base name, path characters, control bytes and bytes above ASCII are
    // refused.
    const std::pair<const char*, bool> cases[] = {
        {"ANN     .GLF", true},
        {"ANN.GLF", true},
        {"A B     .GLF", true},
        {"12345678.GLF", true},
        {"ann     .glf", true},
        {"ANN     .GLF  ", true},
        {"", false},
        {"            ", false},
        {"        .GLF", false},
        {"../TLH.GLF  ", false},
        {"A/B.GLF     ", false},
        {"..\\A.GLF    ", false},
        {"COURSE.LST  ", false},
        {"SELECT.DFT  ", false},
        {"AN\x01.GLF    ", false},
        {"123456789.GLF", false},
        {"ANN.GLF.GLF", false},
        {"ANN     .GL ", false},
        {"\x8E"
         "NN     .GLF",
         false},
    };
    for (const auto& [field, usable] : cases) {
        // The quotes around the field make trailing blanks visible in a failure message.
        EXPECT_EQ(IsRoundFileName(field), usable) << '"' << field << '"';
    }
}

TEST(QuotedLine, ShouldQuoteEveryFieldAndEndWithCarriageReturnLineFeed) {
    EXPECT_EQ(QuotedLine({"ANN ", "", "A"}), "\"ANN \",\"\",\"A\"\r\n");
    // A double quote cannot be written in this form; it would shift every later field.
    EXPECT_EQ(QuotedLine({"6\" Putts", "Y"}), "\"6' Putts\",\"Y\"\r\n");
}

TEST(QuotedLine, ShouldReadFieldsAsTheDosProgramReadsThem) {
    struct Case {
        const char* text;
        size_t count;
        int16_t error;
        std::vector<std::string> fields;
    };
    // Quoted fields keep their blanks and commas, while plain ones are trimmed. Text between a
    // closing quote and the next comma is dropped. The error is 62 when the text, or a 0x1A byte
    // in it, ends before the asked count is reached; an unclosed quote takes the rest without an
    // error.
    const Case cases[] = {
        {"\"a, b\",\"\",\"  c  \"\r\n", 3, 0, {"a, b", "", "  c  "}},
        {"\"a\",\"b\"\n", 2, 0, {"a", "b"}},
        {" plain , \"q\"\r\n", 2, 0, {"plain", "q"}},
        {"\"a\"junk,\"b\"\r\n", 2, 0, {"a", "b"}},
        {"\"a\",\"b\"\r\n", 3, 62, {"a", "b"}},
        {"\"a\"\r\n\x1A", 2, 62, {"a"}},
        {"", 1, 62, {}},
        {"\"a\",\"unclosed", 2, 0, {"a", "unclosed"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        EXPECT_EQ(ReadQuotedFields(c.text, c.count, fields), c.error) << c.text;
        // The fields are compared in the error cases too, because those read before the end must
        // still be handed back.
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}

}  // namespace
}  // namespace tlh
