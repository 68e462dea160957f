// Code page 437, the character set of the program's text, its files and its screen.
// Conversion to and from UTF-8 happens only where text leaves or enters the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlh {

// The glyph each byte shows on the PC screen, control range included (1 is ☺, 16 is ►, 250 is ∙).
// Byte 0 shows as a blank, as it does in video memory; byte 255 is the non-breaking blank.
extern const std::array<char32_t, 256> kCp437ToUnicode;

// The code page 437 byte that shows the character, if there is one.
std::optional<uint8_t> UnicodeToCp437(char32_t c);

// Encodes code page 437 bytes as UTF-8 (every byte has a glyph).
std::string Cp437ToUtf8(std::string_view cp437);

// Decodes UTF-8 and maps each character to its code page 437 byte; a character with no byte,
// or each byte of a malformed sequence, becomes `missing`.
std::string Utf8ToCp437(std::string_view utf8, char missing = '?');

// Reads the character at `at` (before the end) and moves past it. False, leaving `at` where it
// is, for bytes that are no well-formed UTF-8: a continuation byte out of place, a sequence cut
// short, an overlong form ("C0 AF" for "/"), a surrogate (U+D800 to U+DFFF) or a code point
// past U+10FFFF.
bool NextUtf8(std::string_view utf8, size_t& at, char32_t& c);
// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view utf8);

// Text from a file or the command line made safe to print in a message line: control
// characters (C0, DEL and C1), the bidirectional overrides and isolates (U+202A to U+202E,
// U+2066 to U+2069), the line and paragraph separators (U+2028, U+2029) and bytes that are no
// well-formed UTF-8 are written as escapes,
// "\n", "\r" and "\t" for the line controls and "\xHH" for every other byte ("\x1b",
// "\x00", the two bytes "\xc2\x85" of U+0085), a backslash as "\\". The rest is left as it
// is, so the message stays one line and the text cannot steer the terminal.
std::string EscapedText(std::string_view utf8);

// Appends the UTF-8 form of one character.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tlh
