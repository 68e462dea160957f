// The layout of the menu bar and the columns its clicks answer.
#include "ui/menubar.h"

namespace tlh {

// Each item starts right after the padding of the one before, with no gap. From column 3, "Golfer"
// takes 8 cells, so "Course" starts at column 11.
std::vector<BarItem> LayOutBar(const std::vector<std::string>& items, int16_t firstCol) {
    std::vector<BarItem> laid;
    int16_t col = firstCol;
    for (const std::string& item : items) {
        laid.push_back({" " + item + " ", col});
        col = static_cast<int16_t>(static_cast<size_t>(col) + item.size() + 2);
    }
    return laid;
}

int16_t BarItemAt(const std::vector<BarItem>& items, int16_t col) {
    for (size_t i = 0; i < items.size(); ++i) {
        // One past the item's last cell: "Golfer" covers 3..10 but answers through 11, and the
        // left-to-right search gives 11 to it, not to "Course".
        const auto last = static_cast<int16_t>(items[i].col + std::ssize(items[i].text));
        if (col >= items[i].col && col <= last) {
            return static_cast<int16_t>(i + 1);
        }
    }
    return 0;
}

bool IsBarHelpClick(int16_t col) {
    return col >= 72;
}

int16_t ListBarItemAt(int16_t col) {
    const std::vector<BarItem> items =
        LayOutBar({kMainMenuItems.begin(), kMainMenuItems.end()}, kBarFirstCol);
    for (size_t i = 0; i < items.size(); ++i) {
        // The - 1 ends the range on the trailing blank, so column 11 is "Course" here.
        const auto last = static_cast<int16_t>(items[i].col + std::ssize(items[i].text) - 1);
        if (col >= items[i].col && col <= last) {
            return static_cast<int16_t>(i + 1);
        }
    }
    return 0;
}

bool IsListHelpClick(int16_t col) {
    return col >= 73 && col <= 80;
}

}  // namespace tlh
