// The ids of the rounds the web page has stored, kept in a small side file of the data
// directory so that a round the page sends again (its answer lost on the way) is stored once.
// The file is written in the same change as the round. Pure functions and the file's reading;
// no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace tlh {

// The side file: a line "ID FINGERPRINT\n" per round stored, oldest first, the newest
// kKeptRoundIds of them. The fingerprint tells the same round sent again from another round
// sent under the same id.
inline constexpr std::string_view kRoundIdsFile = ".tallyholm.ids";
inline constexpr size_t kKeptRoundIds = 10000;
// An id is 1 to 64 letters, digits, '-' and '_' (the page makes one of 32 hex digits).
inline constexpr size_t kLongestRoundId = 64;
bool IsRoundId(std::string_view id);

struct RoundIdEntry {
    std::string id;
    std::string fingerprint;  // 16 lower-case hex digits
    bool operator==(const RoundIdEntry&) const = default;
};

// 16 hex digits of a 64-bit FNV-1a hash of the round's record bytes (golfer, course, date,
// holes, nine, scores and counters as stored).
std::string RoundFingerprint(const RoundRecord& round);

// The entries of the file's bytes; a line that is not "ID FINGERPRINT" is passed over.
std::vector<RoundIdEntry> ParseRoundIds(std::string_view bytes);
// The file's bytes for the entries: the newest kKeptRoundIds.
std::string RoundIdsBytes(const std::vector<RoundIdEntry>& entries);

// The entries of the data directory's side file (none when there is none); 0 or the error
// code of the reading.
int16_t ReadRoundIds(std::vector<RoundIdEntry>& entries);

// What an id already stands for: nothing, this very round, or another one.
enum class RoundIdUse : uint8_t { Unused, SameRound, OtherRound };
RoundIdUse FindRoundId(const std::vector<RoundIdEntry>& entries, std::string_view id,
                       std::string_view fingerprint);

}  // namespace tlh
