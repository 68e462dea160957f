// "Delete a Round For a Golfer" and "Modify a Round": the selected golfer's rounds of every
// course in a pick list, then the picked round deleted after a question or edited in place.
#pragma once

#include <cstdint>

namespace tlh {

// Shows the golfer's rounds in date order. `slot` receives the picked round's slot, or 0 when
// the list was left without a choice; the list's window stays open for the caller to close.
// Without any round it returns at once, opening nothing and leaving `slot` as it was.
void PickRound(int16_t& slot);

// Asks and deletes the round in the slot, rewriting the round file; nothing for slot 0.
void DeleteRound(int16_t slot);

// Edits the date, the strokes of the holes played and the six counters of the round in the
// slot, and stores it again at its place by date; nothing for slot 0. Esc anywhere leaves the
// round as it was.
void ModifyRound(int16_t slot);

}  // namespace tlh
