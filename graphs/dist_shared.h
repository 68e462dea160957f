// Small pieces the graph screens share: the wait for a command key or a click on the key
// hint, and F1 showing the help-topic list.
#pragma once

#include <cstdint>
#include <functional>

namespace tlh {

// Waits for a key or a click with the mouse pointer shown: the scan code of an extended key,
// the key a left click on the menu bar row stands for (keyOfBarClick by column, 0 for none),
// or 0 for every other key and click (the right button included), which leaves the screen.
int16_t AwaitCommand(const std::function<int16_t(int16_t col)>& keyOfBarClick);

// F1 on a graph: the help-topic list, as F1 gives it in the key reader and the line editor, so
// every topic stays one choice away; the topic of each graph describes its keys and marks.
void ShowHelpTopicList();

}  // namespace tlh
