// A fresh machine with the mouse driver reset.
#pragma once

#include <string>

#include "platform/services.h"
#include "tests/testing/headless_fixture.h"
#include "ui/state.h"

namespace tlh::testing {

class UiTest : public HeadlessTest {
protected:
    UiTest() : UiTest(HeadlessConsole::Options{}) {}
    explicit UiTest(HeadlessConsole::Options options) : HeadlessTest(options) {
        MouseButtons = MouseReset();
    }

    // Columns col..col + count - 1 of rows first..last, one line per row.
    std::string Block(int first, int last, int col, int count) const {
        std::string out;
        for (int row = first; row <= last; ++row) {
            out += ScreenAt(row, col, count) + (row < last ? "\n" : "");
        }
        return out;
    }

    // Fills the screen with dots in a colour per row, so that what a window covers can be
    // told apart.
    void FillPattern() {
        for (int16_t row = 1; row <= 25; ++row) {
            PutText(std::string(80, '.'), row, 1, static_cast<int16_t>(row + 0x40));
        }
    }

    // Whether every cell is as it was.
    bool ScreenIs(const VideoMemory& before) const {
        for (int row = 1; row <= 25; ++row) {
            for (int col = 1; col <= 80; ++col) {
                if (!(machine.video.At(row, col) == before.At(row, col))) {
                    return false;
                }
            }
        }
        return true;
    }
};

}  // namespace tlh::testing
