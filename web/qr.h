// The pairing address as a QR code a phone can read off the terminal. No state.
#pragma once

#include <string>
#include <string_view>

namespace tlh {

// The code as UTF-8 lines of half blocks, two rows of modules a line, with a quiet zone
// around it; light modules are drawn, for a terminal of light text on a dark ground. "" when
// the text cannot be encoded.
std::string QrCodeText(std::string_view text);

}  // namespace tlh
