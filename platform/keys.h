// Turns the bytes a terminal sends for keys and mouse reports into input events in BIOS terms
// (ascii, scan), as the PC keyboard gave them. Owns only the bytes of a sequence not yet complete.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace tlh {

// How long a lone ESC waits for the rest of a sequence before it counts as the Esc key.
inline constexpr int kEscapeDelayMs = 35;

class KeyDecoder {
public:
    // Decodes the bytes, appending each complete event to `out`. A sequence cut short by the
    // end of the bytes waits for the next call, or for Flush.
    void Feed(std::string_view bytes, std::deque<InputEvent>& out);
    // Whether bytes are waiting for the rest of a sequence.
    bool Pending() const { return !pending.empty(); }
    // No byte came within the escape delay: what waits is complete as it stands (a lone ESC is
    // the Esc key, ESC + letter an Alt key; an unfinished sequence is dropped).
    void Flush(std::deque<InputEvent>& out);

private:
    void Decode(bool atEnd, std::deque<InputEvent>& out);
    std::string pending;
};

}  // namespace tlh
