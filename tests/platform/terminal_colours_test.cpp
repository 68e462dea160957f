// How attribute bytes and CP437 bytes show on a terminal: the monochrome styles, the colour
// pairs of the palette, the BIOS-to-curses colours and the glyphs without a UTF-8 locale.
#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cp437.h"

namespace tlh {
namespace {

// The blank flag stands apart from the curses attributes because a cell can carry both: 0x80
// blinks and is still not shown.
struct MonoCase {
    const char* name;
    uint8_t attribute;
    attr_t attrs;
    bool blank;
};

TEST(TerminalColours, MonochromeShowsAttributesAsTheMdaDid) {
    // In an attribute byte bits 0 to 2 are the foreground, bit 3 makes it bright, bits 4 to 6 are
    // the background and bit 7 blinks. Thus 0x31 is foreground 1 on background 3, and foreground 1
    // is what brings the underline.
    const MonoCase cases[] = {
        {"light grey on black is plain", 0x07, A_NORMAL, false},
        {"black on black is not shown", 0x00, A_NORMAL, true},
        {"dark grey on black is not shown either", 0x08, A_NORMAL, true},
        {"black on grey is reverse", 0x70, A_REVERSE, false},
        {"bright black on grey is bright reverse", 0x78, A_REVERSE | A_BOLD, false},
        {"blue is underlined", 0x01, A_UNDERLINE, false},
        {"bright blue is bright and underlined", 0x09, A_UNDERLINE | A_BOLD, false},
        {"blue on cyan is underlined too", 0x31, A_UNDERLINE, false},
        {"bright white is bright", 0x0f, A_BOLD, false},
        {"the top bit blinks", 0x87, A_BLINK, false},
        {"a blinking blank is still blank", 0x80, A_BLINK, true},
    };
    for (const MonoCase& c : cases) {
        const Style style = MonoStyle(c.attribute);
        EXPECT_EQ(style.attrs, c.attrs) << c.name;
        EXPECT_EQ(style.blank, c.blank) << c.name;
        EXPECT_EQ(style.pair, 0) << c.name;
    }
}

// The foregrounds field is the number of foreground colours the palette is built for; the same
// attribute can give another pair and style for 8 than for 16.
struct ColourCase {
    const char* name;
    int foregrounds;
    uint8_t attribute;
    short pair;
    attr_t attrs;
};

TEST(TerminalColours, ColourAttributesPickTheirPairAndShowBrightAsBoldOnEightColours) {
    // A combination is background times foregrounds plus foreground. Curses reserves pair 0 for
    // its default colours, so the plain combination 7 takes it, those below 7 move up one and
    // those above stay: 0 becomes 1, 6 becomes 7, 8 stays 8. Attribute 0x1e is 1 * 16 + 14 = 30
    // with 16 foregrounds; with 8 the bright bit turns into bold, leaving 1 * 8 + 6 = 14.
    const ColourCase cases[] = {
        {"light grey on black is pair 0", 16, 0x07, 0, A_NORMAL},
        {"black on black comes first", 16, 0x00, 1, A_NORMAL},
        {"grey on black moves up one past the plain pair", 16, 0x06, 7, A_NORMAL},
        {"dark grey on black keeps its place", 16, 0x08, 8, A_NORMAL},
        {"yellow on blue", 16, 0x1e, 30, A_NORMAL},
        {"bright white on white, the last", 16, 0x7f, 127, A_NORMAL},
        {"blinking", 16, 0x9f, 31, A_BLINK},
        {"eight colours: yellow on blue is brown, bold", 8, 0x1e, 14, A_BOLD},
        {"eight colours: bright white is plain and bold", 8, 0x0f, 0, A_BOLD},
        {"eight colours: dark grey is black, bold", 8, 0x08, 1, A_BOLD},
    };
    for (const ColourCase& c : cases) {
        const Palette palette{c.foregrounds};
        const Style style = palette.ColourStyle(c.attribute);
        EXPECT_EQ(style.pair, c.pair) << c.name;
        EXPECT_EQ(style.attrs, c.attrs) << c.name;
        EXPECT_FALSE(style.blank) << c.name;
    }
}

TEST(TerminalColours, EveryCombinationButThePlainOneHasAPairOfItsOwn) {
    for (const int foregrounds : {8, 16}) {
        const Palette palette{foregrounds};
        // A set drops duplicates, so two combinations sharing a pair would make it too small.
        std::set<short> pairs;
        for (int bg = 0; bg < 8; ++bg) {
            for (int fg = 0; fg < foregrounds; ++fg) {
                pairs.insert(palette.PairOf(palette.Combination(fg, bg)));
            }
        }
        // Together the size, the lowest and the highest value prove that the pairs run without a
        // gap: 0 to 63 for 8 foregrounds, 0 to 127 for 16.
        EXPECT_EQ(pairs.size(), static_cast<size_t>(8 * foregrounds)) << foregrounds;
        EXPECT_EQ(*pairs.begin(), 0) << foregrounds;
        EXPECT_EQ(*pairs.rbegin(), 8 * foregrounds - 1) << foregrounds;
    }
}

struct CursesColourCase {
    int bios;
    int colours;
    short curses;
};

TEST(TerminalColours, BiosColoursSwapRedAndBlueAndBrightenOnSixteenColours) {
    // The BIOS has blue in bit 0 and red in bit 2, curses the other way round: BIOS 1 becomes
    // COLOR_BLUE, which is 4, and BIOS 4 becomes COLOR_RED, which is 1. With 16 colours a bright
    // colour adds 8, so 12 gives 9; with 8 the bright bit is dropped and 9 is plain blue.
    const CursesColourCase cases[] = {
        {0, 8, COLOR_BLACK},     {1, 8, COLOR_BLUE},       {2, 8, COLOR_GREEN},
        {3, 8, COLOR_CYAN},      {4, 8, COLOR_RED},        {5, 8, COLOR_MAGENTA},
        {6, 8, COLOR_YELLOW},    {7, 8, COLOR_WHITE},      {9, 8, COLOR_BLUE},
        {9, 16, COLOR_BLUE + 8}, {12, 16, COLOR_RED + 8},  {15, 16, COLOR_WHITE + 8},
        {4, 16, COLOR_RED},      {8, 16, COLOR_BLACK + 8}, {14, 8, COLOR_YELLOW},
    };
    for (const CursesColourCase& c : cases) {
        EXPECT_EQ(CursesColour(c.bios, c.colours), c.curses)
            << "BIOS " << c.bios << " of " << c.colours;
    }
}

// These three functions play the terminal's answer when BuildGlyphs asks whether it can draw a
// given letter of the alternate character set.
bool NoAltChars(char) {
    return false;
}

bool AllAltChars(char) {
    return true;
}

// In the VT100 line drawing set the letter q is the horizontal line.
bool OnlyHorizontalLine(char acs) {
    return acs == 'q';
}

// A byte's glyph without a UTF-8 locale: its ASCII likeness, or the letter of the alternate
// character set the terminal draws it with where it has one (0: it has none).
struct GlyphCase {
    uint8_t byte;
    char ascii;
    char altChar;
};

const GlyphCase kGlyphCases[] = {
    {0x00, ' ', 0},   {0x01, 'o', 0},   {0x10, '>', '+'}, {'A', 'A', 0},    {0x7f, '^', 0},
    {0x80, 'C', 0},   {0xb0, '#', 'a'}, {0xb3, '|', 'x'}, {0xc4, '-', 'q'}, {0xc9, '+', 'l'},
    {0xcd, '=', 'q'}, {0xdb, '#', '0'}, {0xf8, 'o', 'f'}, {0xff, ' ', 0},
};

TEST(TerminalColours, WithoutUtf8OrAlternateCharactersGlyphsAreAsciiLikenesses) {
    const std::array<Glyph, 256> glyphs = BuildGlyphs(false, NoAltChars);
    for (const GlyphCase& c : kGlyphCases) {
        // The cast to int makes a failure show the byte's number; a uint8_t would be printed as a
        // character.
        EXPECT_EQ(glyphs[c.byte].ch, static_cast<wchar_t>(c.ascii)) << "byte " << int(c.byte);
        EXPECT_EQ(glyphs[c.byte].attrs, A_NORMAL) << "byte " << int(c.byte);
    }
}

TEST(TerminalColours, WithoutUtf8TheTerminalsAlternateCharactersDrawWhatTheyHave) {
    const std::array<Glyph, 256> glyphs = BuildGlyphs(false, AllAltChars);
    for (const GlyphCase& c : kGlyphCases) {
        const char shown = c.altChar != 0 ? c.altChar : c.ascii;
        EXPECT_EQ(glyphs[c.byte].ch, static_cast<wchar_t>(shown)) << "byte " << int(c.byte);
        // Letter and attribute must go together: without A_ALTCHARSET the terminal would show a
        // plain q in place of a line, and with it an ASCII likeness could turn into a line.
        EXPECT_EQ(glyphs[c.byte].attrs, c.altChar != 0 ? A_ALTCHARSET : A_NORMAL)
            << "byte " << int(c.byte);
    }
    // The choice is made glyph by glyph, so one missing letter does not push the others back to
    // ASCII.
    const std::array<Glyph, 256> someLines = BuildGlyphs(false, OnlyHorizontalLine);
    EXPECT_EQ(someLines[0xcd].ch, L'q');
    EXPECT_EQ(someLines[0xcd].attrs, A_ALTCHARSET);
    EXPECT_EQ(someLines[0xc9].ch, L'+') << "a corner the terminal lacks is drawn in ASCII";
    EXPECT_EQ(someLines[0xc9].attrs, A_NORMAL);
}

TEST(TerminalColours, WithUtf8EveryByteIsItsUnicodeCharacter) {
    // The terminal claims to have all alternate characters here, yet none may be used: with UTF-8
    // the Unicode character comes first.
    const std::array<Glyph, 256> glyphs = BuildGlyphs(true, AllAltChars);
    // Byte 0 is checked apart because it is shown as a space; the comparison with the table starts
    // at byte 1.
    EXPECT_EQ(glyphs[0].ch, L' ');
    for (size_t b = 1; b < glyphs.size(); ++b) {
        EXPECT_EQ(glyphs[b].ch, static_cast<wchar_t>(kCp437ToUnicode[b])) << "byte " << b;
        EXPECT_EQ(glyphs[b].attrs, A_NORMAL) << "byte " << b;
    }
}

}  // namespace
}  // namespace tlh
