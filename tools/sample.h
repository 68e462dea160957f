// The sample golf database: golfers, courses and seasons of rounds made up by a fixed recipe
// (its own random numbers from a fixed seed), so every run writes the same bytes. Used by the
// sample tool, the tests and the benchmarks; no state of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "data/files.h"

namespace tlh {

struct SampleSize {
    int16_t golfers = 6;
    int16_t courses = 8;
    int16_t roundsPerGolfer = 40;
    // Whether the first golfer of the list also brings the seasons of 96 to 03, carried over
    // from the DOS program, before the recent ones.
    bool carriedOver = false;
};

// A handful of golfers with two seasons each, the first with rounds back to 96 as well, and
// the database at every limit.
inline constexpr SampleSize kSmallSample{6, 8, 40, true};
inline constexpr SampleSize kFullSample{kMaxGolfers, kMaxCourses, kMaxRounds};

// "small", "full", or golfers, courses and rounds per golfer as "GxCxR" (for example
// "20x10x50"), each within the data store's limits (at least one golfer and one course), with
// no seasons carried over. False for anything else, leaving `size` as it was.
bool ParseSampleSize(std::string_view text, SampleSize& size);

// Puts the sample into the data store and writes it into the active machine's data
// directory: Course.lst, Course.hcp (a stroke index for every course, replacing any file
// there), Golfer.lst, one round file per golfer and Select.dft, which selects the first golfer
// of the list on that golfer's home course. default.dft is not written: the program's defaults
// apply. The rounds fall in the seasons of 25 and 26, except two of every golfer with ten or
// more, played in 24: a date window set to the two seasons leaves them out. With `carriedOver`
// the first golfer's file begins with two to four rounds of each season from 96 to 03, oldest
// first in the calendar order, the recent rounds after them as without. False when a write
// failed (the file error handler has asked already); the store is left as far as it got.
bool WriteSampleDatabase(const SampleSize& size);

// The file that marks a directory the sample tool wrote, so that a later run may replace the
// golf files in it. Its name lies outside the program's temporary-file names (".tallyholm-"
// and six letters or digits), which every start and import removes as a leftover.
inline constexpr const char* kSampleMarkerFile = ".tallyholm.sample";
// The marker as samples written before had it: a temporary-file name, so only a directory no
// start has run in since still holds it.
inline constexpr const char* kOldSampleMarkerFile = ".tallyholm-sample";

// Whether the directory holds the marker, under either name.
bool HasSampleMarker(const std::filesystem::path& dir);
// Writes the marker into the directory, taking out one under the old name; false when it
// could not be written.
bool WriteSampleMarker(const std::filesystem::path& dir);

}  // namespace tlh
