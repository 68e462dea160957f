// The Golfer menu's screens: adding a golfer with the golfer's round file, choosing the
// golfer the round commands work on, and deleting a golfer with the golfer's rounds.
#pragma once

namespace tlh {

// "Add a New Golfer": the name and the round file's name; the new golfer becomes the selected
// golfer and gets an empty round file.
void AddGolfer();
// "Select a Golfer": picks the golfer from the list.
void SelectGolfer();
// "Delete a Golfer": picks a golfer, asks, and takes the golfer and the golfer's round file
// away.
void DeleteGolfer();

}  // namespace tlh
