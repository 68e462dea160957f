// Code page 437 conversions at the program's edges.
#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace tlh {
namespace {

// Checks the conversions between code page 437 and UTF-8 from three sides: fixed bytes against the
// glyph expected for them, bytes sent to UTF-8 and back, and text that has no byte in the code
// page. The tests share no state.
struct GlyphCase {
    uint8_t byte;
    const char* utf8;
};

TEST(Cp437, ShouldShowThePcGlyphOfEveryKindOfByte) {
    const GlyphCase cases[] = {
        {0x00, " "}, {0x10, "►"}, {0x18, "↑"}, {0x19, "↓"}, {'A', "A"},  {0x7F, "⌂"}, {0xB0, "░"},
        {0xB1, "▒"}, {0xB2, "▓"}, {0xB3, "│"}, {0xB5, "╡"}, {0xC6, "╞"}, {0xC9, "╔"}, {0xCD, "═"},
        {0xDB, "█"}, {0xDC, "▄"}, {0xFA, "·"}, {0xF9, "∙"}, {0xE1, "ß"}, {0xF8, "°"}, {0xFE, "■"},
    };
    for (const GlyphCase& c : cases) {
        std::string bytes(1, static_cast<char>(c.byte));
        std::string shown;
        AppendUtf8(shown, kCp437ToUnicode[c.byte]);
        EXPECT_EQ(shown, c.utf8) << "byte " << int(c.byte);
    }
}

TEST(Cp437, ShouldRoundTripEveryGlyphThroughUtf8) {
    // Byte 0 shows as a blank, as the table above has it, so it could not come back as itself.
    for (int b = 1; b < 255; ++b) {
        if (b == '\n' || b == '\r' || b == '\t' || b == '\f') {
            continue;
        }
        const std::string bytes(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(bytes)), bytes) << "byte " << b;
    }
}

TEST(Cp437, ShouldMarkCharactersWithoutAByte) {
    EXPECT_EQ(Utf8ToCp437("a€b"), "a?b");
    // 0xC3 opens a two-byte sequence whose second byte is absent; the fragment gives one mark.
    EXPECT_EQ(Utf8ToCp437("x\xC3"), "x?");  // cut-off sequence
    EXPECT_EQ(Utf8ToCp437("\xFFz", '#'), "#z");
    EXPECT_EQ(Utf8ToCp437("╡Golfer╞"), "\xB5Golfer\xC6");
}

}  // namespace
}  // namespace tlh
