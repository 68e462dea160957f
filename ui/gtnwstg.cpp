// The input line editor. Each call edits its own field; only the insert mode is kept.
#include "ui/gtnwstg.h"

#include <algorithm>

#include "platform/keycodes.h"
#include "platform/services.h"
#include "platform/textout.h"
#include "ui/help.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace tlh {

namespace {

// An exit key, or 0 while editing goes on.
constexpr int16_t kGoOn = 0;

struct Field {
    int16_t row;
    int16_t col;
    int16_t length;
    int16_t brightAttr;
    std::string text;
    std::string entry;
    int16_t cursor = 0;
    bool typed = false;
};

struct Input {
    int16_t ascii = 0;
    int16_t scan = 0;
    int16_t left = 0;
    int16_t right = 0;
};

// The offset just after the last character that is not a blank.
int16_t TextEnd(const Field& f) {
    const size_t last = f.text.find_last_not_of(' ');
    return static_cast<int16_t>(last == std::string::npos ? 0 : last + 1);
}

int16_t EndPosition(const Field& f) {
    return std::min<int16_t>(TextEnd(f), static_cast<int16_t>(f.length - 1));
}

void ShowEditCursor() {
    const bool colour = ColourDisplay != 0;
    const int16_t first = colour ? (InsertMode ? 5 : 7) : (InsertMode ? 9 : 12);
    SetCursorShape(first, colour ? 7 : 13);
    ShowCursor(true);
    if (MouseButtons != 0) {
        ShowMousePointer();
    }
}

// Nothing is drawn while the field waits, so it waits on the input rather than polling.
Input NextInput() {
    Input in;
    do {
        WaitKeyOrMouse(MouseButtons, in.ascii, in.scan, in.left, in.right);
    } while (in.ascii == 0 && in.scan == 0 && in.left == 0 && in.right == 0);
    return in;
}

bool IsPrintable(const Input& in) {
    return in.left == 0 && in.right == 0 && in.ascii >= 32 && in.ascii <= 128;
}

// The rest of the field moves left over the position; a blank comes in at the end.
void DeleteAt(Field& f, int16_t pos) {
    f.text.erase(static_cast<size_t>(pos), 1);
    f.text.push_back(' ');
}

void TypeCharacter(Field& f, char ch) {
    if (!f.typed) {
        f.text.assign(static_cast<size_t>(f.length), ' ');
        f.cursor = 0;
        f.typed = true;
    }
    if (InsertMode) {
        f.text.insert(static_cast<size_t>(f.cursor), 1, ch);
        f.text.pop_back();
    } else {
        f.text[static_cast<size_t>(f.cursor)] = ch;
    }
    if (f.cursor < f.length - 1) {
        ++f.cursor;
    }
}

void WordRight(Field& f) {
    const size_t space = f.text.find(' ', static_cast<size_t>(f.cursor));
    if (space == std::string::npos || space + 1 >= static_cast<size_t>(f.length)) {
        f.cursor = 0;
    } else {
        f.cursor = static_cast<int16_t>(space + 1);
    }
}

// Back over the word under the cursor to the end of the one before; from the first word the
// cursor wraps to the last position.
void WordLeft(Field& f) {
    while (f.cursor != 0 && f.text[static_cast<size_t>(f.cursor)] != ' ') {
        --f.cursor;
    }
    f.cursor =
        f.cursor == 0 ? static_cast<int16_t>(f.length - 1) : static_cast<int16_t>(f.cursor - 1);
}

void HandleExtended(Field& f, int16_t scan) {
    switch (scan) {
    case Scan::Del: DeleteAt(f, f.cursor); break;
    case Scan::Left: f.cursor = std::max<int16_t>(static_cast<int16_t>(f.cursor - 1), 0); break;
    case Scan::Right:
        f.cursor = std::min<int16_t>(static_cast<int16_t>(f.cursor + 1),
                                     static_cast<int16_t>(f.length - 1));
        break;
    case Scan::Home: f.cursor = 0; break;
    case Scan::End: f.cursor = EndPosition(f); break;
    case Scan::CtrlRight: WordRight(f); break;
    case Scan::CtrlLeft: WordLeft(f); break;
    case Scan::Insert: InsertMode = !InsertMode; break;
    case Scan::F1: FormHelp(); break;
    case Scan::F2:
        if (EditorF2Hook) {
            EditorF2Hook();
        }
        break;
    default: break;
    }
}

int16_t HandleKey(Field& f, const Input& in) {
    switch (in.ascii) {
    case 13: return 13;
    case 9: return 9;
    case 27: return 27;
    case 8:
        f.cursor = std::max<int16_t>(static_cast<int16_t>(f.cursor - 1), 0);
        DeleteAt(f, f.cursor);
        return kGoOn;
    case 0: break;
    default:
        if (IsPrintable(in)) {
            TypeCharacter(f, static_cast<char>(in.ascii));
        }
        return kGoOn;
    }
    if (in.scan == Scan::ShiftTab) {
        return 15;
    }
    HandleExtended(f, in.scan);
    return kGoOn;
}

// A click off the field ends the entry as Enter does; one on the text moves the cursor there.
int16_t HandleClick(Field& f) {
    int16_t row = 0;
    int16_t col = 0;
    MousePosition(row, col);
    const int offset = col - f.col;
    if (row != f.row || offset < 0 || offset > f.length) {
        return 13;
    }
    if (offset <= TextEnd(f)) {
        f.cursor = static_cast<int16_t>(std::min(offset, f.length - 1));
    }
    return kGoOn;
}

void Redraw(const Field& f) {
    PutText(f.text, f.row, f.col, f.brightAttr);
    SetCursorPosition(f.row, static_cast<int16_t>(f.col + f.cursor));
}

void Validate(Field& f, std::string_view allowed, std::string& result) {
    if (allowed.empty()) {
        result = "Good";
        return;
    }
    const bool good = f.text.find_first_not_of(allowed) == std::string::npos;
    result = good ? "Good" : "Bad";
    if (!good) {
        f.text = f.entry;
    }
}

int16_t EditRound(Field& f) {
    ShowEditCursor();
    const Input in = NextInput();
    if (!IsPrintable(in)) {
        f.typed = true;
    }
    if (MouseButtons != 0) {
        HideMousePointer();
    }
    ShowCursor(false);
    if (in.left != 0) {
        return HandleClick(f);
    }
    if (in.right != 0) {
        return 27;
    }
    return HandleKey(f, in);
}

}  // namespace

void EditLine(int16_t row, int16_t col, int16_t foreground, int16_t background, std::string& text,
              int16_t maxLength, int16_t& exitKey, std::string_view allowed, std::string& result) {
    const auto length = std::max<int16_t>(maxLength, 1);
    // A text longer than its field is cut to the field; the screens never pass one.
    text.resize(std::min(text.size(), static_cast<size_t>(length)));
    SetTextColour(foreground, background);
    PutText(text, row, col, TextAttribute());
    text.resize(static_cast<size_t>(length), ' ');
    Field f{row,  col, length, PackAttribute(static_cast<int16_t>(foreground + 8), background),
            text, text};
    f.cursor = EndPosition(f);
    SetCursorPosition(row, static_cast<int16_t>(col + f.cursor));
    int16_t key = kGoOn;
    while ((key = EditRound(f)) == kGoOn) {
        Redraw(f);
    }
    exitKey = key;
    if (key == 27) {
        text = f.entry;
        return;
    }
    Validate(f, allowed, result);
    text = f.text;
}

bool EditFieldsInTurn(int16_t count, const std::function<int16_t(int16_t)>& editField) {
    int16_t i = 1;
    while (i <= count) {
        const int16_t exitKey = editField(i);
        if (exitKey == Ascii::Esc) {
            return false;
        }
        if (exitKey != Scan::ShiftTab) {
            ++i;
        } else if (i > 1) {
            --i;
        }
    }
    return true;
}

}  // namespace tlh
