// A fresh data store over a headless machine with the mouse driver reset, lists put on disk
// and loaded as the program loads them, a par card for the course form, and snapshots of the
// screen taken where a screen waits in a field or a message box.
#pragma once

#include <string>
#include <vector>

#include "data/files.h"
#include "platform/cp437.h"
#include "platform/services.h"
#include "platform/video.h"
#include "tests/data/record_bytes.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh::testing {

// The pars of a course whose two nines are alike and not all fours.
inline const std::string kNinePars = Words({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4});

class EntryTest : public DataTest {
protected:
    EntryTest() {
        MouseButtons = MouseReset();
        // F1 in a field or a message box opens the help topics: here it takes a snapshot.
        HelpTopicsHook = [this] { shots.push_back(machine.video); };
    }

    // Scripts F1 at a point where the screen waits in EditLine or a message box.
    HeadlessConsole& Look() { return console.Extended(59); }

    std::string Seen(size_t shot, int row, int col, int count) const {
        return Cp437ToUtf8(shots.at(shot).Bytes(row, col, count));
    }
    uint8_t SeenAttr(size_t shot, int row, int col) const {
        return shots.at(shot).At(row, col).attr;
    }
    // The text of the message box in the snapshot: row 21 between the box's side frames.
    std::string MessageIn(size_t shot) const {
        const std::string row = shots.at(shot).Bytes(21, 1, 80);
        const size_t left = row.find('\xB3');
        const size_t right = row.rfind('\xB3');
        if (left == std::string::npos || right <= left) {
            return "";
        }
        std::string text = row.substr(left + 1, right - left - 1);
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        return Cp437ToUtf8(text);
    }

    // Puts the list on disk and loads it, as the start-up load does.
    void PutGolferList(const std::string& bytes) {
        data.Write("Golfer.lst", bytes);
        LoadGolferList();
    }
    void PutCourseList(const std::string& bytes) {
        data.Write("Course.lst", bytes);
        LoadCourseList();
    }

    // A screen library holding only the par card under the course dialog, at its place in
    // the library: dots in light grey on blue over rows 7..13, columns 3..77.
    void WriteParCardLibrary() {
        std::string library(35658, '\0');
        std::string image(32, '\0');
        image[18] = 2;   // left column - 1
        image[19] = 6;   // top row - 1
        image[20] = 76;  // right column - 1
        image[21] = 12;  // bottom row - 1
        for (int cell = 0; cell < 7 * 75; ++cell) {
            image += "\xFA\x17";
        }
        data.Write("tlh.hlp", library + image);
    }

    std::vector<VideoMemory> shots;
};

inline std::string Blanks(size_t count) {
    return std::string(count, ' ');
}

inline std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

}  // namespace tlh::testing
