// The pick list: a framed, scrolling list to choose one entry from, with the keys, letter
// search and the mouse. It is also the engine of every pull-down menu (MenuMode 1).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tlh {

// Items and descriptions are numbered from 1 (entry 0 unused). On entry `count` is the number
// of items plus one; on return the item chosen, or 0 when the user left without choosing
// (MenuMode 1: also after Left or Right, with NeighbourRequest set; either mode: after a click
// on the menu bar, with BarClickRequest set). The window stays open: the caller closes it.
void PickList(int16_t row, int16_t col, int16_t height, int16_t width, const std::string& title,
              std::span<const std::string> descriptions, int16_t& count,
              std::span<const std::string> items);

}  // namespace tlh
