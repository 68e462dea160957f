// The golfer and course pick lists over the data store's tables.
#include "entry/pickers.h"

#include <vector>

#include "data/files.h"
#include "ui/picklist.h"
#include "ui/statusline.h"

namespace tlh {

namespace {

// Names go in from slot 1 and slot 0 stays empty, so a list position equals its table slot and the
// result can index GolferTable or CourseTable directly.
template <typename NameOf>
int16_t PickName(const std::string& title, int16_t listed, NameOf nameOf) {
    std::vector<std::string> items(static_cast<size_t>(listed) + 1);
    const std::vector<std::string> descriptions(items.size());
    for (size_t slot = 1; slot < items.size(); ++slot) {
        items[slot] = nameOf(slot);
    }
    // Goes in as the list size with slot 0 counted, so 3 names give 4, and comes back from
    // PickList as the picked slot.
    auto count = static_cast<int16_t>(listed + 1);
    PickList(4, 24, 19, 22, title, descriptions, count, items);
    return count;
}

}  // namespace

int16_t PickGolfer(const std::string& title) {
    return PickName(title, GolferCount(),
                    [](size_t slot) -> const std::string& { return GolferTable[slot].name; });
}

int16_t PickCourse(const std::string& title) {
    return PickName(title, CourseCount(),
                    [](size_t slot) -> const std::string& { return CourseTable[slot].name; });
}

// Reads CurrentSelection at the moment of the call, so a new golfer must be stored there first, as
// NextGolfer does.
void ShowSelectedGolfer() {
    ShowStatusGolfer(CurrentSelection.golferName);
}

void ShowSelectedCourse() {
    ShowStatusCourse(CurrentSelection.courseName);
}

}  // namespace tlh
