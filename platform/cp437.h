// Code page 437, the character set of the program's text, its files and its screen.
// Conversion to and from UTF-8 happens only where text leaves or enters the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlh {

// The glyph each byte shows on the PC screen, control range included (1 is ☺, 16 is ►, 250 is ∙).
// Byte 0 shows as a blank, as it does in video memory.
extern const std::array<char32_t, 256> kCp437ToUnicode;

// The code page 437 byte that shows the character, if there is one.
std::optional<uint8_t> UnicodeToCp437(char32_t c);

// Encodes code page 437 bytes as UTF-8 (every byte has a glyph).
std::string Cp437ToUtf8(std::string_view cp437);

// Decodes UTF-8 and maps each character to its code page 437 byte; a character with no byte,
// or a malformed sequence, becomes `missing`.
std::string Utf8ToCp437(std::string_view utf8, char missing = '?');

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tlh
