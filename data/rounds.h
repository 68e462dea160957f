// A golfer's record kept whole: the one service that adds, changes and removes a round of the
// selected golfer, in one calendar order across his round file and his history file, and its
// batch form that places a whole record at once. No state of its own: it works on RoundTable
// and the selected golfer's files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/records.h"
#include "data/rules.h"
#include "platform/change.h"
#include "platform/failure.h"

namespace tlh {

// Where a stored round went: not stored (a failure, or no room), into the round file, or into
// the history, being older than the history's newest round.
enum class RoundPlace : uint8_t { NotStored, RoundFile, History };

// What storing a round came to: its place, and the failure told to the handler in force when
// a failed file step kept it out (none when it was stored, or there was no room for it, or it
// may not be stored).
struct RoundStored {
    RoundPlace place = RoundPlace::NotStored;
    FileFailure failure;
};

// A golfer's record split between his two files, each oldest first.
struct SplitRecord {
    std::vector<RoundRecord> history;
    std::vector<RoundRecord> rounds;  // the round file's, at most kMaxRounds
};

// The batch form: the record put into the calendar order by one stable sort (rounds of one
// date keep their order), the newest 99 (or the fewer given) for the round file and the older
// ones for the history.
SplitRecord PlaceWholeRecord(std::vector<RoundRecord> record, size_t roundFileRounds = kMaxRounds);

// Why the selected golfer's record may not be changed, told to the handler in force: a round
// file the table may not be written to, or a history that cannot be read; nothing when it may
// be. Nothing is written either way. The screens ask it where the user agrees that the oldest round
// moves to history, so that a history that cannot be read is told before the round is typed.
FileFailure GolferRecordUnchangeable();

// Adds the round to the selected golfer's record, as one change of his round file and history
// file when both change. A round that may not be stored (StorableRoundTrouble, data/checks.h)
// is not, and nothing is told. A round dated before the newest round of the history goes into
// the history; any other goes into the round file at its place by date, after rounds of the same
// date. With 99 rounds in the round file the oldest moves to the history to make room when
// `mayMoveOldest` (the user said so), else nothing is stored. A record whose two files were out
// of order (a round of the history newer than one of the round file) is put in order: the
// round file keeps the newest of the record. The files `alongside` (the web page's round ids)
// are written in the same change as the round, so a kill leaves both or neither. On a failure
// the table and every file are as they were, and the failure is given (FileErrorFlag is left
// set for the caller too).
RoundStored StoreRoundInRecord(const RoundRecord& round, bool mayMoveOldest,
                               const std::vector<FileChange>& alongside = {});

// The round of the table's slot replaced by the round given (its date may have changed), which
// is placed as StoreRoundInRecord places a new one. When only the round file changes, a failed
// write leaves the change in the table, and the next write brings the file in line; a failed
// change of both files leaves the table as it was.
RoundStored ReplaceRoundInRecord(int16_t slot, const RoundRecord& round);

// The round of the table's slot taken out of the record, the round file rewritten (a record
// out of order put in order too). A failed write of the round file alone leaves the change in
// the table, as ReplaceRoundInRecord does. The failure told, or nothing; a slot that holds no
// round changes nothing.
FileFailure RemoveRoundFromRecord(int16_t slot);

}  // namespace tlh
