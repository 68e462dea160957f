// Reading and writing a golfer's history file; no state of its own.
#include "data/history.h"

#include <algorithm>

#include "data/dates.h"
#include "platform/dos.h"
#include "ui/strip.h"

namespace tlh {

namespace {

// A record as the loaders hold it: its text fields filled to their widths. A blank golfer
// field marks an empty record.
bool NormalisedRound(RoundRecord& round) {
    FitText(round.golfer, kNameWidth);
    FitText(round.course, kNameWidth);
    FitText(round.date, kDateWidth);
    FitText(round.nine, 1);
    return !IsBlankText(round.golfer);
}

}  // namespace

std::string HistoryFileOf(const std::string& roundFile) {
    if (!IsRoundFileName(roundFile)) {
        return {};
    }
    std::string name = roundFile;
    const size_t dot = name.rfind('.');
    name.replace(dot + 1, 3, "GLH");
    return name;
}

int16_t ReadHistory(const std::string& roundFile, std::vector<RoundRecord>& rounds) {
    rounds.clear();
    const std::string name = HistoryFileOf(roundFile);
    if (name.empty()) {
        return 0;
    }
    std::string bytes;
    const int16_t code = ReadWholeFile(name, bytes, (kMostHistoryRounds + 1) * kRoundRecordSize);
    if (code == ErrorCode::FileNotFound) {
        return 0;
    }
    if (code != 0) {
        return code;
    }
    const size_t records = std::min(bytes.size() / kRoundRecordSize, kMostHistoryRounds);
    rounds.reserve(records);
    for (size_t record = 0; record < records; ++record) {
        RoundRecord round =
            DecodeRoundRecord(std::string_view(bytes).substr(record * kRoundRecordSize));
        if (NormalisedRound(round)) {
            rounds.push_back(std::move(round));
        }
    }
    std::stable_sort(rounds.begin(), rounds.end(), PlayedBefore);
    if (bytes.size() / kRoundRecordSize > kMostHistoryRounds) {
        NoteFileFailure(DiskFileName(name), "more rounds than a history file may hold");
        return ErrorCode::BadRecordNumber;
    }
    if (bytes.size() % kRoundRecordSize != 0) {
        NoteFileFailure(DiskFileName(name), "the file ends in part of a record");
        return ErrorCode::InputPastEnd;
    }
    return 0;
}

std::string HistoryBytes(const std::vector<RoundRecord>& rounds) {
    std::string bytes;
    bytes.reserve(rounds.size() * kRoundRecordSize);
    for (const RoundRecord& round : rounds) {
        bytes += EncodeRoundRecord(round);
    }
    return bytes;
}

std::vector<RoundRecord> WholeRecordOf(std::vector<RoundRecord> history,
                                       std::span<const RoundRecord> rounds) {
    history.insert(history.end(), rounds.begin(), rounds.end());
    std::stable_sort(history.begin(), history.end(), PlayedBefore);
    return history;
}

}  // namespace tlh
