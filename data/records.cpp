// Byte forms of the course, golfer and round records.
#include "data/records.h"

#include <algorithm>
#include <bit>

#include "data/rules.h"
#include "platform/strip.h"

namespace tlh {

namespace {

// Appends exactly width bytes whatever the text's length, which keeps all later fields at their
// offsets. With width 8, "ANN" gains five blanks and a ten-character text loses its last two.
void PutText(std::string& out, std::string_view text, size_t width) {
    const size_t used = text.size() < width ? text.size() : width;
    out.append(text.substr(0, used));
    out.append(width - used, ' ');
}

// Low byte first: 300 is 0x012C and goes out as 2C 01. The unsigned copy lets negative values
// split into bytes the same way, -1 giving FF FF.
void PutWord(std::string& out, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    out.push_back(static_cast<char>(bits & 0xFFU));
    out.push_back(static_cast<char>(bits >> 8U));
}

// Sends the float's bit pattern, not a rounded number, so SingleAt restores the identical value.
// 72.0 is 0x42900000 and goes out as 00 00 90 42.
void PutSingle(std::string& out, float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    for (unsigned shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFU));
    }
}

// Plain char may be signed; without this cast a byte such as 0xFF would widen to -1 and overwrite
// the high bits when bytes are combined. The position must lie inside the bytes, as it is not
// checked.
uint8_t ByteAt(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]);
}

int16_t WordAt(std::string_view bytes, size_t at) {
    const auto bits = static_cast<uint16_t>(ByteAt(bytes, at) | (ByteAt(bytes, at + 1) << 8U));
    return static_cast<int16_t>(bits);
}

float SingleAt(std::string_view bytes, size_t at) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Widened to 32 bits before the shift, since a byte promoted to int could be shifted into
        // the sign bit by 24.
        bits |= static_cast<uint32_t>(ByteAt(bytes, at + i)) << (8U * i);
    }
    return std::bit_cast<float>(bits);
}

std::string TextAt(std::string_view bytes, size_t at, size_t width) {
    return std::string(bytes.substr(at, width));
}

bool IsBaseNameChar(char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <typename Record>
std::vector<Record> DecodeRecords(std::string_view bytes, size_t most, size_t recordSize,
                                  Record (*decode)(std::string_view bytes)) {
    const size_t count = std::min(bytes.size() / recordSize, most);
    std::vector<Record> records;
    records.reserve(count);
    for (size_t record = 0; record < count; ++record) {
        records.push_back(decode(bytes.substr(record * recordSize)));
        NormaliseRecord(records.back());
    }
    return records;
}

}  // namespace

std::string EncodeCourseRecord(const CourseRecord& course) {
    std::string out;
    out.reserve(kCourseRecordSize);
    PutText(out, course.name, static_cast<size_t>(kNameWidth));
    // Starts at 1 because element 0 of the array is not stored; elements 19 and 20 are not either.
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        PutWord(out, course.par[hole]);
    }
    PutSingle(out, course.rating);
    PutWord(out, course.slope);
    PutWord(out, course.holes);
    return out;
}

std::string EncodeGolferRecord(const GolferRecord& golfer) {
    std::string out;
    out.reserve(kGolferRecordSize);
    PutText(out, golfer.name, static_cast<size_t>(kNameWidth));
    PutText(out, golfer.fileName, static_cast<size_t>(kFileNameWidth));
    return out;
}

std::string EncodeRoundRecord(const RoundRecord& round) {
    std::string out;
    out.reserve(kRoundRecordSize);
    PutText(out, round.course, static_cast<size_t>(kNameWidth));
    PutText(out, round.date, static_cast<size_t>(kDateWidth));
    PutText(out, round.golfer, static_cast<size_t>(kNameWidth));
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        PutWord(out, round.scores[hole]);
    }
    PutWord(out, round.holes);
    for (size_t counter = 1; counter <= kCounters; ++counter) {
        PutWord(out, round.statistics[counter]);
    }
    PutWord(out, round.statisticsPresent);
    // An empty text still takes its one byte, as a blank, so the record keeps its 101 bytes.
    PutText(out, round.nine, 1);
    return out;
}

CourseRecord DecodeCourseRecord(std::string_view bytes) {
    CourseRecord course;
    course.name = TextAt(bytes, 0, static_cast<size_t>(kNameWidth));
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        // Hole 1 is at 20 and hole 18 at 54, so the pars end just before the rating at 56.
        course.par[hole] = ByteAt(bytes, 20 + 2 * (hole - 1));
    }
    course.rating = SingleAt(bytes, 56);
    course.slope = WordAt(bytes, 60);
    course.holes = WordAt(bytes, 62);
    return course;
}

GolferRecord DecodeGolferRecord(std::string_view bytes) {
    GolferRecord golfer;
    golfer.name = TextAt(bytes, 0, static_cast<size_t>(kNameWidth));
    golfer.fileName = TextAt(bytes, 20, static_cast<size_t>(kFileNameWidth));
    return golfer;
}

RoundRecord DecodeRoundRecord(std::string_view bytes) {
    RoundRecord round;
    round.course = TextAt(bytes, 0, static_cast<size_t>(kNameWidth));
    round.date = TextAt(bytes, 20, static_cast<size_t>(kDateWidth));
    round.golfer = TextAt(bytes, 28, static_cast<size_t>(kNameWidth));
    for (size_t hole = 1; hole <= kHoles; ++hole) {
        // Texts of 20, 8 and 20 bytes put the first score at 48; hole 18 is at 82, followed by the
        // hole count at 84.
        round.scores[hole] = WordAt(bytes, 48 + 2 * (hole - 1));
    }
    round.holes = WordAt(bytes, 84);
    for (size_t counter = 1; counter <= kCounters; ++counter) {
        round.statistics[counter] = WordAt(bytes, 86 + 2 * (counter - 1));
    }
    round.statisticsPresent = WordAt(bytes, 98);
    round.nine = TextAt(bytes, 100, 1);
    return round;
}

void NormaliseRecord(CourseRecord& course) {
    FitText(course.name, kNameWidth);
}

void NormaliseRecord(GolferRecord& golfer) {
    FitText(golfer.name, kNameWidth);
    FitText(golfer.fileName, kFileNameWidth);
}

void NormaliseRecord(RoundRecord& round) {
    FitText(round.golfer, kNameWidth);
    FitText(round.course, kNameWidth);
    FitText(round.date, kDateWidth);
    FitText(round.nine, 1);
}

std::vector<CourseRecord> DecodeCourseRecords(std::string_view bytes, size_t most) {
    return DecodeRecords(bytes, most, kCourseRecordSize, DecodeCourseRecord);
}

std::vector<GolferRecord> DecodeGolferRecords(std::string_view bytes, size_t most) {
    return DecodeRecords(bytes, most, kGolferRecordSize, DecodeGolferRecord);
}

std::vector<RoundRecord> DecodeRoundRecords(std::string_view bytes, size_t most) {
    return DecodeRecords(bytes, most, kRoundRecordSize, DecodeRoundRecord);
}

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool IsRoundFileName(std::string_view field) {
    // Only blanks at the end go; those between base name and extension, as in "ANN     .GLF", stay
    // and count towards the eight.
    while (!field.empty() && field.back() == ' ') {
        field.remove_suffix(1);
    }
    constexpr std::string_view kExtension = ".GLF";
    // Requiring more than the extension's four characters guarantees a base name and keeps the
    // subtraction below from wrapping around.
    if (field.size() <= kExtension.size() ||
        field.size() > static_cast<size_t>(kBaseNameWidth) + kExtension.size()) {
        return false;
    }
    const std::string_view base = field.substr(0, field.size() - kExtension.size());
    const std::string_view extension = field.substr(base.size());
    for (size_t i = 0; i < kExtension.size(); ++i) {
        if (Capital(extension[i]) != kExtension[i]) {
            return false;
        }
    }
    // A dot, colon or slash fails here, so "A.B.GLF" is refused because its base is "A.B".
    for (char c : base) {
        if (!IsBaseNameChar(c)) {
            return false;
        }
    }
    return !IsBlankText(base);
}

}  // namespace tlh
