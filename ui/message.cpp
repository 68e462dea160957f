// The message box and the key reader.
#include "ui/message.h"

#include <cstdint>

#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/strip.h"
#include "ui/numform.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// With an accepted list, keys outside it are dropped and the wait goes on. The list must hold
// capitals, because a typed "y" (121) becomes "Y" (89) before the search.
std::string AwaitAnswer(const std::string& accepted) {
    std::string key;
    if (accepted.empty()) {
        GetKey(key);
        return key;
    }
    while (true) {
        GetKey(key);
        char k = key[0];
        if (k >= 'a' && k <= 'z') {
            k = static_cast<char>(k - 32);
        }
        // GetKey turns a left click into Enter too, so with "YN" a click answers "Y".
        if (k == 13) {
            return accepted.substr(0, 1);
        }
        if (k == 27 || (k != 0 && accepted.find(k) != std::string::npos)) {
            return std::string(1, k);
        }
    }
}

}  // namespace

void MessageBox(std::string& text, std::string& answer, const std::string& accepted) {
    // Trimming comes before measuring, so that outer blanks neither widen the box nor shift its
    // centre.
    StripText(text);
    const auto length = static_cast<int16_t>(text.size());
    // A text of 11 characters gives 40 - 5.5 = 34.5, which rounds to the even column 34.
    const int16_t col = RoundHalfEven(40.0 - length / 2.0);
    OpenWindow(20, col, 3, static_cast<int16_t>(length + 2), ColourAttribute(0, 7), 1, 1,
               ExplodeWindows);
    WindowCentre(1, text);
    answer = AwaitAnswer(accepted);
    CloseWindow();
}

KeyCode GetKeyCode() {
    while (true) {
        int16_t ascii = 0;
        int16_t scan = 0;
        int16_t left = 0;
        int16_t right = 0;
        WaitKeyOrMouse(MouseButtons, ascii, scan, left, right);
        if (left > 0) {
            return {Ascii::Enter, 0};
        }
        if (right > 0) {
            return {Ascii::Esc, 0};
        }
        if (ascii == 0 && scan == Scan::F1) {
            if (HelpTopicsHook) {
                HelpTopicsHook();
            }
            continue;
        }
        return {ascii, scan};
    }
}

void GetKey(std::string& key) {
    key = std::string(1, static_cast<char>(GetKeyCode().ascii));
}

// The key that starts the pause is used up by the poll, so an Esc there only pauses; the next key
// decides.
bool GoOnAfterAnyPause() {
    const UserInput input = PollKeyboard();
    if (input.ascii == 0 && input.scan == 0) {
        return true;
    }
    std::string key;
    GetKey(key);
    return key.empty() || key[0] != Ascii::Esc;
}

UserInput PollKeyboard() {
    UserInput input;
    PollKeyOrMouse(0, input.ascii, input.scan, input.left, input.right);
    return input;
}

UserInput AwaitUserInput() {
    UserInput input;
    if (MouseButtons != 0) {
        ShowMousePointer();
    }
    WaitKeyOrMouse(MouseButtons, input.ascii, input.scan, input.left, input.right);
    if (MouseButtons != 0) {
        // Without a mouse this is skipped and row and col stay 0.
        MousePosition(input.row, input.col);
        HideMousePointer();
    }
    return input;
}

}  // namespace tlh
