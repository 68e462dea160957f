// The menu bar's geometry on row 1, the one place that knows it: the main-menu items, each
// written as a blank, its text and a blank, one after another from column 3, and "F1=Help"
// at column 74; and which item or help a click on the bar means. The bar itself and a list
// open under it answer clicks by different rules, as the DOS program did: the bar counts one
// column past each item and takes F1 from column 72, a list counts the item's own columns and
// takes F1 from column 73.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlh {

inline constexpr int16_t kMenuBarRow = 1;
inline constexpr int16_t kBarFirstCol = 3;
inline constexpr int16_t kBarHelpCol = 74;
inline constexpr std::string_view kBarHelpText = "F1=Help";

// The main menu's items in bar order: 1 Golfer .. 6 Quit.
inline constexpr std::array<std::string_view, 6> kMainMenuItems = {"Golfer",   "Course", "Rounds",
                                                                   "Defaults", "Print",  "Quit"};

// One item of a bar: its padded text and the column it starts at.
struct BarItem {
    std::string text;
    int16_t col;
};

// The items padded with a blank on each side, placed one after another from the column.
std::vector<BarItem> LayOutBar(const std::vector<std::string>& items, int16_t firstCol);

// The bar's own rule: the item whose columns col .. col + padded length hold the click (the
// left one first, so a shared column is the left item's), 0 for none.
int16_t BarItemAt(const std::vector<BarItem>& items, int16_t col);
// Columns 72..80 of the bar open the help topics when no item is hit.
bool IsBarHelpClick(int16_t col);

// A click on the bar while a pick list is open: the main-menu item whose padded text covers
// the column, 0 for none.
int16_t ListBarItemAt(int16_t col);
// Columns 73..80 of the bar are F1 to an open pick list.
bool IsListHelpClick(int16_t col);

}  // namespace tlh
