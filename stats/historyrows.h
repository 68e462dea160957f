// A golfer's rounds as the history command and the web page list them: each round of the whole
// record, oldest first, with the World Handicap System figures of its day. No state.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"
#include "stats/whs.h"

namespace tlh {

// One round of the record with what its line shows; texts in code page 437. A figure the round
// does not have (no Course Handicap before the golfer had an index, no differential for an
// earlier nine) is empty.
struct HistoryRow {
    std::string date;  // ISO, or the stored text when it is no date of the calendar
    std::string course;
    std::string holes;
    std::string gross;
    std::string adjusted;
    std::string courseHandicap;
    std::string net;
    std::string points;
    bool approximate = false;  // capped and counted without the course's stroke index
    std::string differential;
    std::optional<int32_t> index;  // in force once the round's day was over
    std::string note;              // "9+9", "waits", or why it is not counted
    // A nine left without a pair: the figures of its day are kept, and the listing writes its
    // note short.
    bool unpaired = false;
};

// The rows of the record computed over these rounds (oldest first).
std::vector<HistoryRow> HistoryRows(const HandicapIndexRecord& record,
                                    std::span<const RoundRecord> rounds);

}  // namespace tlh
