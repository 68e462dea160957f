// Adding, changing and removing a round of the selected golfer with his round file and history
// file in one calendar order, and the placing of a whole record for import.
#include "data/rounds.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "data/checks.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/history.h"
#include "data/list_io.h"
#include "platform/failure.h"

namespace tlh {

namespace {

std::vector<RoundRecord> TableRoundsWithout(size_t leftOut) {
    std::vector<RoundRecord> rounds;
    const auto count = static_cast<size_t>(RoundCount());
    for (size_t slot = 1; slot <= count; ++slot) {
        if (slot != leftOut) {
            rounds.push_back(RoundTable[slot]);
        }
    }
    return rounds;
}

// The record, in the calendar order, split so that the round file holds its newest rounds.
SplitRecord SplitAt(std::vector<RoundRecord> whole, size_t roundFileRounds) {
    const auto older =
        static_cast<std::ptrdiff_t>(whole.size() - std::min(whole.size(), roundFileRounds));
    SplitRecord split;
    split.rounds.reserve(whole.size() - static_cast<size_t>(older));
    for (auto round = whole.begin() + older; round != whole.end(); ++round) {
        split.rounds.push_back(std::move(*round));
    }
    whole.erase(whole.begin() + older, whole.end());
    split.history = std::move(whole);
    return split;
}

// The rounds into slots 1, 2, ... of the table, the slots after them free.
void PutInTable(const std::vector<RoundRecord>& rounds) {
    const RoundRecord blank = RoundTable.back();  // the last slot always stays free
    for (size_t slot = 1; slot < RoundTable.size(); ++slot) {
        RoundTable[slot] = slot <= rounds.size() ? rounds[slot - 1] : blank;
    }
}

// Why the record may not be changed (GolferRecordUnchangeable), with the history read.
FileFailure ReadChangeableRecord(std::vector<RoundRecord>& history) {
    if (FileFailure failure = RoundTableUnchangeable(); failure.code != 0) {
        return failure;
    }
    return ToldStep(ReadHistory(CurrentSelection.golferFile, history));
}

// Writes the record after a change: its newest `roundFileRounds` to the round file and the
// older ones to the history. The history is written only when its rounds change, and then
// with the round file as one change; else the round file alone is written, as every save of
// the screens writes it. `keepTableOnFailure`: a failed write of the round file alone leaves
// the table changed (the next write brings the file in line); a failed change of both files
// always puts the table back, as its round would otherwise be in neither file nor table.
FileFailure WriteRecord(const std::vector<RoundRecord>& history, std::vector<RoundRecord> whole,
                        size_t roundFileRounds, bool keepTableOnFailure,
                        const std::vector<FileChange>& alongside = {}) {
    const SplitRecord split = SplitAt(std::move(whole), roundFileRounds);
    const RoundTableType before = RoundTable;
    PutInTable(split.rounds);
    std::optional<std::string> historyBytes = HistoryBytes(split.history);
    if (*historyBytes == HistoryBytes(history)) {
        historyBytes.reset();
    }
    if (!historyBytes && alongside.empty()) {
        FileFailure failure = WriteRoundFile();
        if (failure.code != 0 && !keepTableOnFailure) {
            RoundTable = before;
        }
        return failure;
    }
    FileFailure failure = WriteRoundFileAndHistory(historyBytes, alongside);
    if (failure.code != 0) {
        RoundTable = before;
    }
    return failure;
}

// The round placed into the record of `history` and the round file's `rounds` (see
// StoreRoundInRecord).
RoundStored PlaceRound(const std::vector<RoundRecord>& history,
                       const std::vector<RoundRecord>& rounds, const RoundRecord& round,
                       bool mayMoveOldest, bool keepTableOnFailure,
                       const std::vector<FileChange>& alongside = {}) {
    const bool older = !history.empty() && PlayedBefore(round, history.back());
    size_t roundFileRounds = rounds.size() + (older ? 0 : 1);
    if (roundFileRounds > static_cast<size_t>(kMaxRounds)) {
        if (!mayMoveOldest) {
            return {};
        }
        roundFileRounds = kMaxRounds;
    }
    std::vector<RoundRecord> whole = WholeRecordOf(history, rounds);
    const auto at = std::upper_bound(whole.begin(), whole.end(), round, PlayedBefore);
    const auto place = static_cast<size_t>(at - whole.begin());
    whole.insert(at, round);
    const bool inHistory = place < whole.size() - roundFileRounds;
    if (FileFailure failure =
            WriteRecord(history, std::move(whole), roundFileRounds, keepTableOnFailure, alongside);
        failure.code != 0) {
        return {.place = RoundPlace::NotStored, .failure = failure};
    }
    return {.place = inHistory ? RoundPlace::History : RoundPlace::RoundFile, .failure = {}};
}

bool UsedSlot(int16_t slot) {
    return slot >= 1 && slot <= RoundCount();
}

}  // namespace

SplitRecord PlaceWholeRecord(std::vector<RoundRecord> record, size_t roundFileRounds) {
    std::stable_sort(record.begin(), record.end(), PlayedBefore);
    return SplitAt(std::move(record), std::min(roundFileRounds, static_cast<size_t>(kMaxRounds)));
}

FileFailure GolferRecordUnchangeable() {
    std::vector<RoundRecord> history;
    return ReadChangeableRecord(history);
}

RoundStored StoreRoundInRecord(const RoundRecord& round, bool mayMoveOldest,
                               const std::vector<FileChange>& alongside) {
    if (!StorableRoundTrouble(round).empty()) {
        return {};
    }
    std::vector<RoundRecord> history;
    if (FileFailure failure = ReadChangeableRecord(history); failure.code != 0) {
        return {.place = RoundPlace::NotStored, .failure = failure};
    }
    return PlaceRound(history, TableRoundsWithout(0), round, mayMoveOldest, false, alongside);
}

RoundStored ReplaceRoundInRecord(int16_t slot, const RoundRecord& round) {
    if (!UsedSlot(slot)) {
        return {};
    }
    std::vector<RoundRecord> history;
    if (FileFailure failure = ReadChangeableRecord(history); failure.code != 0) {
        return {.place = RoundPlace::NotStored, .failure = failure};
    }
    return PlaceRound(history, TableRoundsWithout(static_cast<size_t>(slot)), round, false, true);
}

FileFailure RemoveRoundFromRecord(int16_t slot) {
    if (!UsedSlot(slot)) {
        return {};
    }
    std::vector<RoundRecord> history;
    if (FileFailure failure = ReadChangeableRecord(history); failure.code != 0) {
        return failure;
    }
    std::vector<RoundRecord> rounds = TableRoundsWithout(static_cast<size_t>(slot));
    const size_t roundFileRounds = rounds.size();
    return WriteRecord(history, WholeRecordOf(history, rounds), roundFileRounds, true);
}

}  // namespace tlh
