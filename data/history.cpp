// Reading and writing a golfer's history file; no state of its own.
#include "data/history.h"

#include <algorithm>

#include "data/dates.h"
#include "platform/dos.h"
#include "platform/error_codes.h"
#include "platform/whole_files.h"

namespace tlh {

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
    rounds = DecodeRoundRecords(bytes, kMostHistoryRounds);
    std::erase_if(rounds, RoundFree);
    std::stable_sort(rounds.begin(), rounds.end(), PlayedBefore);
    if (bytes.size() / kRoundRecordSize > kMostHistoryRounds) {
        NoteFileFailure(DiskFileName(name), "more rounds than a history file may hold");
        return ErrorCode::BadRecordNumber;
    }
    if (EndsInPartOfRecord(bytes, kRoundRecordSize)) {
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
