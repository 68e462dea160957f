// The input line editor: one fixed-width field on one screen row, with overwrite and insert
// modes, word jumps and the mouse. Owns the insert mode, which lasts between calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tlh {

// Off when the program starts; the Insert key toggles it in any field.
inline bool InsertMode = false;

// Edits `text` at (row, col) in a field of maxLength characters, in the colours given as
// ScreenPrint takes them (the field is written in `foreground` on `background`, the text being
// edited in its bright form). On return `text` holds the field padded to maxLength, `exitKey`
// 13, 9, 15 or 27, and `result` "Good" or "Bad" after 13, 9 and 15 (left as it was after 27).
// An empty `allowed` accepts every character; otherwise every character of the field, its
// filling blanks too, must be one of `allowed`, and a "Bad" field gives back the text it
// started with.
void EditLine(int16_t row, int16_t col, int16_t foreground, int16_t background, std::string& text,
              int16_t maxLength, int16_t& exitKey, std::string_view allowed, std::string& result);

// Walks a dialog's fields 1..count, `editField(i)` editing field i and answering its exit key:
// Shift+Tab goes back one field (never before the first), Esc leaves, any other key goes on.
// False when the user left with Esc.
bool EditFieldsInTurn(int16_t count, const std::function<int16_t(int16_t)>& editField);

}  // namespace tlh
