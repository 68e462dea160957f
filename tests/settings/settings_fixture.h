// A fresh data store over a headless machine for the settings screens, with a way to see the
// screen while a dialog waits: F1 in a field or at a message shows the screen to the test.
#pragma once

#include <string>
#include <vector>

#include "platform/keycodes.h"
#include "tests/data/record_bytes.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {

inline constexpr uint8_t kF1 = Scan::F1;

// default.dft as the program writes it with every setting at its default.
inline const std::string kDefaultLine =
    "\"Fairways\",\"Proximity\",\"Putts\",\"Trouble\",\"BadChips\",\"Penalties\",\"Y\",\"Y\","
    "\"0\",\"Y\",\"Y\",\"B\",\"00-01-01\",\"99-12-31\",\"\"\r\n";

class SettingsTest : public DataTest {
protected:
    SettingsTest() {
        HelpTopicsHook = [this] { seen.push_back(Block(seenFirst, seenLast, seenCol, seenCount)); };
    }

    // The part of the screen each F1 takes a look at.
    void Look(int first, int last, int col, int count) {
        seenFirst = first;
        seenLast = last;
        seenCol = col;
        seenCount = count;
    }
    HeadlessConsole& F1() { return console.Extended(kF1); }

    // Columns col..col + count - 1 of rows first..last, one line per row.
    std::string Block(int first, int last, int col, int count) const {
        std::string out;
        for (int row = first; row <= last; ++row) {
            out += ScreenAt(row, col, count) + (row < last ? "\n" : "");
        }
        return out;
    }

    std::vector<std::string> seen;

private:
    int seenFirst = 1;
    int seenLast = 25;
    int seenCol = 1;
    int seenCount = 80;
};

}  // namespace tlh::testing
