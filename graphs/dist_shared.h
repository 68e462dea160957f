// Small pieces the graph screens share: free slots, the wait for a command key or a
// click on the key hint, and F1 in their key waits showing the screen's own help topic.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tlh {

// Help topics of the graph screens.
inline constexpr int16_t kHelpBellCurve = 2;
inline constexpr int16_t kHelpHighLowGraph = 10;
inline constexpr int16_t kHelpAltKeys = 19;  // the score distribution and the rounds chart

// A name or a slot that begins with a blank is a free slot.
inline bool BeginsBlank(const std::string& name) {
    return name.empty() || name[0] == ' ';
}

// Waits for a key or a click with the mouse pointer shown: the scan code of an extended key,
// the key a left click on the menu bar row stands for (keyOfBarClick by column, 0 for none),
// or 0 for every other key and click (the right button included), which leaves the screen.
int16_t AwaitCommand(const std::function<int16_t(int16_t col)>& keyOfBarClick);

// While it lives, F1 in the key reader (and so in the message box) shows the topic instead of
// the help-topic list; the list comes back when it ends.
class HelpInKeyWaits {
public:
    explicit HelpInKeyWaits(int16_t topic);
    ~HelpInKeyWaits();
    HelpInKeyWaits(const HelpInKeyWaits&) = delete;
    HelpInKeyWaits& operator=(const HelpInKeyWaits&) = delete;

private:
    std::function<void()> saved;
};

}  // namespace tlh
