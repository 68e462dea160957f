// The one-line message box and the key reader, the program's ways of asking for one key.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// Shows the text (trimmed in place) in a box at row 20 centred on the screen. With accepted
// "" any key closes it; otherwise only an accepted key does, letters counting as capitals,
// Enter answering the first accepted key and Esc answering Esc.
void MessageBox(std::string& text, std::string& answer, const std::string& accepted);

// One key as a one-character text: a left click gives Enter (13), a right click Esc (27), an
// extended key 0. F1 opens the help topics and the wait goes on.
void GetKey(std::string& key);
// The same key with its scan code kept, for a wait that also takes extended keys: the ASCII
// code (Enter or Esc for a click) and the scan code of the key.
struct KeyCode {
    int16_t ascii = 0;
    int16_t scan = 0;
};
KeyCode GetKeyCode();

// For a listing that draws line by line: a key pressed meanwhile (buttons do not count) pauses
// it until the next key. Answers false when that key is Esc, the user's way out of the listing.
bool GoOnAfterAnyPause();

// One key or button as a screen reads it: the mouse pointer shown while waiting (when there is
// a mouse), the pointer's cell taken at the wait's end, the pointer hidden again.
struct UserInput {
    int16_t ascii = 0;
    int16_t scan = 0;
    int16_t left = 0;  // press counts; a key comes with both 0
    int16_t right = 0;
    int16_t row = 0;  // the pointer's cell, with a mouse
    int16_t col = 0;
};
UserInput AwaitUserInput();
// A key taken only when one is waiting, the mouse buttons not looked at; a UserInput of zeros
// when none waits. For listings and passes that go on while they listen for a key.
UserInput PollKeyboard();

}  // namespace tlh
