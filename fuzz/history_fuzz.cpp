// A golfer's history file from raw bytes through the program's reader. What must hold for any
// bytes: the reader asks nothing and leaves the file as it was; it keeps every whole record
// whose golfer is not blank, normalised, in the calendar order of their dates (rounds of one
// date as in the file), also when it refuses a file that ends in part of a record; and the
// bytes written from what it read read back, without a refusal, to the same rounds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/dates.h"
#include "data/history.h"
#include "data/records.h"
#include "fuzz/harness.h"
#include "platform/error_codes.h"

namespace {

constexpr const char* kRoundField = "FUZZ    .GLF";
constexpr const char* kHistoryFile = "FUZZ.GLH";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    const std::string_view input = Bytes(data, size);
    StartInput();
    WriteDataFile(kHistoryFile, input);

    const size_t records = input.size() / kRoundRecordSize;
    std::vector<std::string> kept;
    for (size_t i = 0; i < std::min(records, kMostHistoryRounds); ++i) {
        const Canonical c = CanonicalRound(input.substr(i * kRoundRecordSize, kRoundRecordSize));
        if (!c.free) {
            kept.push_back(c.bytes);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
        return DateBefore(std::string_view(a).substr(20, 8), std::string_view(b).substr(20, 8));
    });
    std::string expected;
    for (const std::string& record : kept) {
        expected += record;
    }
    const int16_t refusal = records > kMostHistoryRounds           ? ErrorCode::BadRecordNumber
                            : input.size() % kRoundRecordSize != 0 ? ErrorCode::InputPastEnd
                                                                   : int16_t{0};

    std::vector<RoundRecord> rounds;
    Require(ReadHistory(kRoundField, rounds) == refusal,
            "a file is refused only when it ends in part of a record or holds too many");
    Require(TakePrompts() == 0, "the reader asks nothing: its caller says what failed");
    Require(ReadDataFile(kHistoryFile) == input, "the reader leaves the file as it was");
    const std::string read = HistoryBytes(rounds);
    Require(read == expected, "the rounds are the used records, normalised, in date order");

    WriteDataFile(kHistoryFile, read);
    std::vector<RoundRecord> again;
    Require(ReadHistory(kRoundField, again) == 0, "the history written is read without refusal");
    Require(HistoryBytes(again) == read, "the history written reads back to the same rounds");
    return 0;
}
