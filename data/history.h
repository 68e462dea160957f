// A golfer's history file: the rounds moved out of the round file once it holds its 99, so that
// no round is ever lost for lack of room. Beside the round file, of the same base name with the
// extension .GLH ("ALEE    .GLF" has ALEE.GLH), the same 101-byte round records, oldest first
// in the calendar order, of any length; absent until a round first moves there. Only what wants
// the whole record reads it: the WHS index, export and import, the history listing. The screens'
// figures keep to the round file's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"

namespace tlh {

// The most rounds a history file may hold: a round a day for over 270 years. A longer file is
// refused (it is no history this program wrote), as a round file past its 99 is.
inline constexpr size_t kMostHistoryRounds = 100000;

// The history file of a round-file field, in the field's form ("ALEE    .GLH"); empty when the
// field names no round file.
std::string HistoryFileOf(const std::string& roundFile);

// The golfer's history, oldest first in the calendar order (rounds of one date in the order of
// the file), empty records passed over. 0, also when there is no history file; else the error
// code: a file that is no regular file (75), one that ends in part of a record (62), one of
// more than kMostHistoryRounds (63), or one that cannot be read. The rounds read are kept.
int16_t ReadHistory(const std::string& roundFile, std::vector<RoundRecord>& rounds);

// The bytes of a history file holding the rounds, in their order.
std::string HistoryBytes(const std::vector<RoundRecord>& rounds);

// A golfer's whole record: the history's rounds, then the round file's, in the calendar order
// (a round of the history before a round of the round file of the same date).
std::vector<RoundRecord> WholeRecordOf(std::vector<RoundRecord> history,
                                       std::span<const RoundRecord> rounds);

}  // namespace tlh
