// The one-line message box and the key reader, the program's ways of asking for one key.
#pragma once

#include <string>

namespace tlh {

// Shows the text (trimmed in place) in a box at row 20 centred on the screen. With accepted
// "" any key closes it; otherwise only an accepted key does, letters counting as capitals,
// Enter answering the first accepted key and Esc answering Esc.
void MessageBox(std::string& text, std::string& answer, const std::string& accepted);

// One key as a one-character text: a left click gives Enter (13), a right click Esc (27), an
// extended key 0. F1 opens the help topics and the wait goes on.
void GetKey(std::string& key);

}  // namespace tlh
