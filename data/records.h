// The three fixed-width records of the course list, the golfer list and a golfer's round file,
// as the tables hold them, and their byte forms on disk. Pure functions; no state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/rules.h"

namespace tlh {

inline constexpr size_t kCourseRecordSize = 64;
inline constexpr size_t kGolferRecordSize = 32;
inline constexpr size_t kRoundRecordSize = 101;

// One course. Pars are indexed by hole number, 1 to 18; a nine-hole course repeats holes 1 to 9
// as holes 10 to 18.
struct CourseRecord {
    std::string name;
    std::array<int16_t, 21> par{};
    float rating = 0.0F;
    int16_t slope = 0;
    int16_t holes = 0;
};

// One golfer and the round-file field: the base name filled with blanks to 8, then ".GLF".
struct GolferRecord {
    std::string name;
    std::string fileName;
};

// One round. Scores are indexed by hole number (1 to 18, 0 for holes not played) and the
// statistics by counter number (1 to kCounters).
struct RoundRecord {
    std::string course;
    std::string date;
    std::string golfer;
    std::array<int16_t, 20> scores{};
    int16_t holes = 0;
    std::array<int16_t, kCounters + 1> statistics{};
    int16_t statisticsPresent = 0;
    std::string nine;  // "N" eighteen holes, "F" front nine, "B" back nine
};

// The record's bytes: text left-justified and filled with blanks (cut at the field's width),
// 16-bit words little-endian, the rating as a little-endian IEEE single.
std::string EncodeCourseRecord(const CourseRecord& course);
std::string EncodeGolferRecord(const GolferRecord& golfer);
std::string EncodeRoundRecord(const RoundRecord& round);

// The record held in the bytes, which are at least the record's size. Text comes as it is
// stored, blanks included. Of each par word only the low byte is taken, as the DOS program
// read it: pars 3 to 5 fit in it.
CourseRecord DecodeCourseRecord(std::string_view bytes);
GolferRecord DecodeGolferRecord(std::string_view bytes);
RoundRecord DecodeRoundRecord(std::string_view bytes);

// Whether a text is empty or all blanks: a blank name marks a free slot.
bool IsBlankText(std::string_view text);

// A record in the form the tables hold it: each text field with characters of code 32 or less
// trimmed at both ends, a..z capitalised and filled with blanks to its width (FitText), so that
// names compare as the program compares them.
void NormaliseRecord(CourseRecord& course);
void NormaliseRecord(GolferRecord& golfer);
void NormaliseRecord(RoundRecord& round);

// Whether a (normalised) record is a free slot: a blank course or golfer name, a blank golfer
// for a round.
inline bool CourseFree(const CourseRecord& course) {
    return IsBlankText(course.name);
}

inline bool GolferFree(const GolferRecord& golfer) {
    return IsBlankText(golfer.name);
}

inline bool RoundFree(const RoundRecord& round) {
    return IsBlankText(round.golfer);
}

// The one reading of a list, round or history file's bytes: its whole records in the file's
// order, at most `most` of them, each decoded and normalised, free ones included (where each
// stood matters to a loader). The bytes past the last whole record are no record.
std::vector<CourseRecord> DecodeCourseRecords(std::string_view bytes, size_t most);
std::vector<GolferRecord> DecodeGolferRecords(std::string_view bytes, size_t most);
std::vector<RoundRecord> DecodeRoundRecords(std::string_view bytes, size_t most);
// Whether the bytes end in part of a record of that size.
inline bool EndsInPartOfRecord(std::string_view bytes, size_t recordSize) {
    return bytes.size() % recordSize != 0;
}

// Whether a round-file field names a file this program may open: a base name of 1 to 8
// letters, digits or blanks (not all blanks) followed by ".GLF". A field read from a damaged
// or hand-edited golfer list could otherwise name another data file or reach outside the
// data directory.
bool IsRoundFileName(std::string_view field);

}  // namespace tlh
