// Private to the terminal console: how the PC's attribute bytes and CP437 bytes show on the
// terminal, as curses colour pairs and attributes, monochrome styles and glyphs.
#pragma once

#include <array>
#include <cstdint>

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#include <ncursesw/curses.h>

namespace tlh {

// How one attribute byte shows: curses attributes and a colour pair, or nothing at all.
struct Style {
    attr_t attrs = A_NORMAL;
    short pair = 0;
    bool blank = false;
};

// The monochrome display: reverse, bright and underline, as the MDA showed attributes.
Style MonoStyle(uint8_t attribute);

// Which colour pair shows a foreground / background combination; pair 0 is light grey on black.
struct Palette {
    int foregrounds = 0;  // 16: bright colours drawn directly; 8: bright as bold

    int Combination(int fg, int bg) const;
    short PairOf(int combination) const;
    Style ColourStyle(uint8_t attribute) const;
};

// The curses colour of a BIOS colour (0 to 15) on a terminal of that many colours.
short CursesColour(int bios, int colours);

// Sets up the colour pairs; false when the terminal cannot show the PC's colours.
bool StartColours(Palette& palette);

struct Glyph {
    wchar_t ch = L' ';
    attr_t attrs = A_NORMAL;
};

// Whether the terminal has the glyph of that letter of curses' alternate character set (lines,
// arrows, blocks), once curses has started.
bool TerminalHasAltChar(char acs);

// The glyph of every CP437 byte: its Unicode character on a UTF-8 terminal; otherwise the
// alternate character set's where `hasAltChar` says the terminal has it, else an ASCII likeness.
std::array<Glyph, 256> BuildGlyphs(bool utf8, bool (*hasAltChar)(char acs));

}  // namespace tlh
