// The import's reading from raw bytes: the CSV reader and the checks of every row against a
// small database. What must hold for any bytes: the rows come out the same however the bytes
// arrive (one at a time or in large blocks); no row held is longer than the reader takes; the
// import gathers no more refusals than its limit and stops reading there; every refusal, as
// the command line shows it, is one line with no control byte; and every file the plan would
// write is whole records of its kind.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_csv.h"
#include "cli/cli_data.h"
#include "cli/cli_import.h"
#include "data/records.h"
#include "fuzz/harness.h"
#include "platform/cp437.h"

namespace tlh::fuzz {

namespace {

constexpr size_t kLongestRow = 4096;
constexpr size_t kMostBytes = size_t{1} << 20;

// Held text handed out at most `most` bytes a read.
class Trickle final : public CsvSource {
public:
    Trickle(std::string_view textIn, size_t mostIn) : text(textIn), most(mostIn) {}
    int16_t Read(std::span<char> block, size_t& got) override {
        got = std::min({block.size(), most, text.size() - at});
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(at), got, block.begin());
        at += got;
        return 0;
    }

private:
    std::string_view text;
    size_t most;
    size_t at = 0;
};

struct Read {
    CsvRead what;
    CsvRow row;
    bool operator==(const Read& other) const {
        return what == other.what && row.line == other.row.line && row.fields == other.row.fields;
    }
};

std::vector<Read> AllRows(std::string_view text, size_t most) {
    CsvReader reader(std::make_unique<Trickle>(text, most), kLongestRow, kMostBytes);
    std::vector<Read> reads;
    while (true) {
        Read read{CsvRead::End, {}};
        read.what = reader.Next(read.row);
        reads.push_back(read);
        if (read.what != CsvRead::Row && read.what != CsvRead::LongRow) {
            return reads;
        }
    }
}

// Two courses, two golfers and a round, as the command line reads them.
GolfData SmallGolf() {
    GolfData golf;
    CourseRecord river{"RIVER               ", {}, 70.0F, 120, 18};
    CourseRecord pine{"PINE                ", {}, 35.5F, 118, 9};
    for (size_t h = 1; h <= 18; ++h) {
        river.par[h] = 4;
        pine.par[h] = 4;
    }
    golf.courses = {pine, river};
    golf.golfers = {{"ANN                 ", "ANN     .GLF"},
                    {"BOB                 ", "BOB     .GLF"}};
    RoundRecord round;
    round.course = "RIVER               ";
    round.date = "26-05-01";
    round.golfer = "ANN                 ";
    round.holes = 18;
    round.nine = "N";
    round.scores.fill(5);
    golf.rounds = {{round}, {}};
    golf.history = {{}, {}};
    return golf;
}

bool HasControlByte(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

size_t RecordSizeOf(const std::string& file) {
    if (file == "Course.lst") {
        return kCourseRecordSize;
    }
    if (file == "Golfer.lst") {
        return kGolferRecordSize;
    }
    return file.ends_with(".GLF") || file.ends_with(".GLH") ? kRoundRecordSize : 1;
}

}  // namespace

}  // namespace tlh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tlh;
    using namespace tlh::fuzz;
    if (size == 0) {
        return 0;
    }
    constexpr std::array<size_t, 4> kTrickles = {1, 7, 4096, size_t{1} << 20};
    const size_t trickle = kTrickles[data[0] % kTrickles.size()];
    const std::string_view text = Bytes(data + 1, size - 1);

    const std::vector<Read> whole = AllRows(text, size_t{1} << 20);
    Require(AllRows(text, trickle) == whole, "the rows are the same however the bytes come");
    for (const Read& read : whole) {
        size_t bytes = 0;
        for (const std::string& field : read.row.fields) {
            bytes += field.size();
        }
        Require(read.what != CsvRead::Row || bytes <= kLongestRow, "no row past the longest");
    }

    StartInput();
    std::string stopped;
    const ImportPlan plan = PlanImport(
        SmallGolf(), {ImportFile{"in.csv", std::string(text)}},
        [](const std::string&) { return false; }, stopped);
    Require(plan.refusals.size() <= 20, "no more refusals than the limit");
    for (const std::string& refusal : plan.refusals) {
        Require(!HasControlByte(EscapedText(refusal)), "a refusal shown is one plain line");
    }
    Require(!HasControlByte(EscapedText(stopped)), "where it stopped is one plain line");
    for (const PlannedWrite& write : plan.writes) {
        if (write.bytes && write.file != "Course.hcp") {
            Require(write.bytes->size() % RecordSizeOf(write.file) == 0,
                    "a planned file is whole records");
        }
    }
    return 0;
}
