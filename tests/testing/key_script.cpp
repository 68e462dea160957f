// The readable steps of a key script.
#include "tests/testing/key_script.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>

namespace tlh::testing {

namespace {

// Turns lines of text into keys and clicks on the headless console's script. AddScript strips
// leading blanks and hands each line that counts to AddScriptStep, stopping at the first one
// refused; the steps before it are then already on the script. AddScriptStep tries the words that
// take arguments first and treats what is left as a key name with an optional repeat count.
struct ExtendedKey {
    const char* name;
    uint8_t scan;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {"f1", 59},    {"f2", 60},  {"f3", 61},   {"f4", 62},   {"f5", 63},  {"f6", 64},   {"f7", 65},
    {"f8", 66},    {"f9", 67},  {"f10", 68},  {"home", 71}, {"up", 72},  {"pgup", 73}, {"left", 75},
    {"right", 77}, {"end", 79}, {"down", 80}, {"pgdn", 81}, {"ins", 82}, {"del", 83},
};

}  // namespace

bool AddScriptStep(const std::string& line, HeadlessConsole& console) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "type") {
        // The text starts after the four letters and one separator, and further blanks belong to
        // it. A bare "type" has size 4 and at is 5, where substr would throw, so it types nothing.
        const size_t at = line.find("type") + 5;
        console.Type(at <= line.size() ? line.substr(at) : "");
        return true;
    }
    if (word == "click" || word == "right-click") {
        int row = 0;
        int col = 0;
        if (!(words >> row >> col)) {
            return false;
        }
        word == "click" ? console.LeftClick(row, col) : console.RightClick(row, col);
        return true;
    }
    if (word == "pause" || word == "alt" || word == "ctrl") {
        std::string arg;
        if (!(words >> arg)) {
            return false;
        }
        if (word == "pause") {
            console.Pause(std::stoll(arg));
        } else {
            word == "alt" ? console.Alt(arg[0]) : console.Ctrl(arg[0]);
        }
        return true;
    }
    int times = 1;
    // Without a count the stream is already at its end and times stays 1; "enter 3" presses Enter
    // three times.
    words >> times;
    for (int i = 0; i < times; ++i) {
        if (word == "enter") {
            console.Enter();
        } else if (word == "esc") {
            console.Esc();
        } else if (word == "tab") {
            console.Tab();
        } else if (word == "shift-tab") {
            console.ShiftTab();
        } else if (word == "backspace") {
            console.Backspace();
        } else {
            const auto* key = std::find_if(std::begin(kExtendedKeys), std::end(kExtendedKeys),
                                           [&](const ExtendedKey& k) { return word == k.name; });
            // An unknown word is refused in the first round, before it has put a key on the
            // script.
            if (key == std::end(kExtendedKeys)) {
                return false;
            }
            console.Extended(key->scan);
        }
    }
    return true;
}

int AddScript(const std::string& steps, HeadlessConsole& console) {
    std::istringstream lines(steps);
    std::string line;
    // Blank and comment lines are counted too, so the result is the line's place in the text;
    // counting from 1 leaves 0 free for success.
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] != '#' &&
            !AddScriptStep(line.substr(first), console)) {
            return number;
        }
    }
    return 0;
}

}  // namespace tlh::testing
