// In-place text utilities for names and labels.
#pragma once

#include <cstdint>
#include <string>

namespace tlh {

// A text of fewer than 2 characters is left alone; otherwise characters of code 32 or less
// are removed at both ends.
void StripText(std::string& text);

// The name normaliser: characters of code 32 or less trimmed at both ends, padded with blanks
// on the right to the width, letters a..z made capitals (other bytes stay as they are).
void FitText(std::string& text, int16_t width);

// A name or a slot that begins with a blank is a free slot.
inline bool BeginsBlank(const std::string& name) {
    return name.empty() || name[0] == ' ';
}

// Trimmed at both ends, then blanks added on the left up to 10 characters.
void PadLeft10(std::string& text);

}  // namespace tlh
