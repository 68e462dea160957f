// The golfer and course pick lists the entry screens choose with, and the selection they show
// on the status line.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// The pick list at (4, 24, 19, 22) over the listed golfer or course names under the title;
// the picked slot, or 0. Its window stays open for the caller to close.
int16_t PickGolfer(const std::string& title);
int16_t PickCourse(const std::string& title);

// The selected golfer and course of CurrentSelection on the status line.
void ShowSelectedGolfer();
void ShowSelectedCourse();

}  // namespace tlh
