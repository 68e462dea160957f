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
        {0x00, " "}, {0x10, "►"}, {0x18, "↑"}, {0x19, "↓"},      {'A', "A"},  {0x7F, "⌂"},
        {0xB0, "░"}, {0xB1, "▒"}, {0xB2, "▓"}, {0xB3, "│"},      {0xB5, "╡"}, {0xC6, "╞"},
        {0xC9, "╔"}, {0xCD, "═"}, {0xDB, "█"}, {0xDC, "▄"},      {0xFA, "·"}, {0xF9, "∙"},
        {0xE1, "ß"}, {0xF8, "°"}, {0xFE, "■"}, {0xFF, "\u00A0"},
    };
    for (const GlyphCase& c : cases) {
        std::string bytes(1, static_cast<char>(c.byte));
        std::string shown;
        AppendUtf8(shown, kCp437ToUnicode[c.byte]);
        EXPECT_EQ(shown, c.utf8) << "byte " << int(c.byte);
    }
}

TEST(Cp437, ShouldRoundTripEveryGlyphThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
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

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string cp437;  // malformed bytes as '#'
};

// Only well-formed UTF-8 is read: every byte of a malformed sequence stands for nothing, so an
// overlong "/" is no slash and no surrogate or code past U+10FFFF is taken for a character.
TEST(Cp437, ShouldReadOnlyWellFormedUtf8) {
    const Utf8Case cases[] = {
        {"an overlong slash", "a\xC0\xAF", "a##"},
        {"an overlong NUL", "\xC0\x80", "##"},
        {"an overlong three-byte slash", "\xE0\x80\xAF", "###"},
        {"an overlong four-byte slash", "\xF0\x80\x80\xAF", "####"},
        {"the first surrogate", "\xED\xA0\x80", "###"},
        {"the last surrogate", "\xED\xBF\xBF", "###"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "####"},
        {"a lead byte past F4", "\xF5\x80\x80\x80", "####"},
        {"a stray continuation byte", "\x80z", "#z"},
        {"a sequence cut short", "\xE2\x82", "##"},
        {"the last two-byte form", "\xDF\xBF", "#"},  // U+07FF, well formed, no byte
        {"the highest code point", "\xF4\x8F\xBF\xBF", "#"},
        {"the character before the surrogates", "\xED\x9F\xBF", "#"},
        {"the non-breaking blank",
         "A\xC2\xA0"
         "B",
         "A\xFF"
         "B"},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(Utf8ToCp437(c.utf8, '#'), c.cp437) << c.name;
        const bool wellFormed = c.cp437.size() == 1 || c.cp437.find('#') == std::string::npos;
        EXPECT_EQ(IsValidUtf8(c.utf8), wellFormed) << c.name;
    }
}

TEST(Cp437, ShouldMapTheNonBreakingBlankToByte255BothWays) {
    EXPECT_EQ(Cp437ToUtf8("A\xFF"), "A\u00A0");
    EXPECT_EQ(UnicodeToCp437(U'\u00A0'), uint8_t{255});
    EXPECT_EQ(UnicodeToCp437(U' '), uint8_t{32});
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string shown;
};

TEST(EscapedText, ShouldEscapeControlsAndMalformedBytesAndLeaveTheRest) {
    const EscapeCase cases[] = {
        {"plain text", "PINE, ÖSTRA ½ ∙", "PINE, ÖSTRA ½ ∙"},
        {"the line controls", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"an escape sequence", "\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"DEL", "a\x7F", "a\\x7f"},
        {"a C1 control",
         "a\xC2\x9B"
         "2J",
         "a\\xc2\\x9b2J"},
        {"a backslash", "C:\\x1b", "C:\\\\x1b"},
        {"an overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
        {"a surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"a cut-off sequence before text", "\xE2\x82z", "\\xe2\\x82z"},
        {"the non-breaking blank", "a\u00A0b", "a\u00A0b"},
        {"a right-to-left override", "evil\u202Etxt.exe", "evil\\xe2\\x80\\xaetxt.exe"},
        {"each end of the embeddings and overrides", "\u202A\u202E",
         "\\xe2\\x80\\xaa\\xe2\\x80\\xae"},
        {"each end of the isolates", "\u2066\u2069", "\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},
        {"the line and paragraph separators", "a\u2028b\u2029", "a\\xe2\\x80\\xa8b\\xe2\\x80\\xa9"},
        {"their neighbours", "\u2027\u202F\u2065\u206A", "\u2027\u202F\u2065\u206A"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(EscapedText(c.text), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace tlh
